// The program as users run it, with marks on its output that tests and benchmarks read from outside its
// process: with --mark-boxes, each message box's text as the box is shown; with --mark-paint, "list painted"
// at the first painting of the list filled at start-up. With --answer-boxes, a user's answers and commands
// read on its input (BoxAnswerer). None of these options reaches the program itself.

#include "BoxAnswerer.h"
#include "FirstPaintMark.h"
#include "Prompts.h"
#include "QelApplication.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstring>

namespace {

void writeMark(const QByteArray &line)
{
    std::fputs(line.constData(), stderr);
    std::fflush(stderr);
}

} // namespace

int main(int argc, char **argv)
{
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--mark-boxes") == 0)
            Prompts::setMessageBoxShown([](const MessageBoxRequest &request) {
                writeMark("box shown: " + request.text.toLocal8Bit() + '\n');
            });
        else if (std::strcmp(argv[i], "--mark-paint") == 0)
            FirstPaintMark::setPainted([] { writeMark("list painted\n"); });
        // Made with the application, before the program's first box can come up.
        else if (std::strcmp(argv[i], "--answer-boxes") == 0)
            qAddPreRoutine([] { new BoxAnswerer(QCoreApplication::instance()); });
        else
            argv[kept++] = argv[i];
    }
    argv[kept] = nullptr;
    argc = kept;
    return QelApplication::run(argc, argv);
}
