/*
 * Its whole run and exit code come from QelApplication.
 */
#include "QelApplication.h"

int main(int argc, char **argv)
{
    return QelApplication::run(argc, argv);
}
