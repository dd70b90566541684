#include "QelApplication.h"

#include <sys/stat.h>

int main(int argc, char **argv)
{
    // Messages, faxes and credentials are the user's alone, whatever umask the session hands down; the few
    // files meant for others (the autostart entry) set their own mode.
    ::umask(S_IRWXG | S_IRWXO);
    QelApplication application(argc, argv);
    return application.runSingleInstance();
}
