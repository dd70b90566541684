// A socket that another user plants where the program once looked for its own: it listens at the path it
// is given, open to everyone, says "listening" once it does, and prints every byte it hears.
#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc < 2)
        return 2;
    QLocalServer server;
    server.setSocketOptions(QLocalServer::WorldAccessOption);
    if (!server.listen(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "%s\n", qPrintable(server.errorString()));
        return 1;
    }
    QObject::connect(&server, &QLocalServer::newConnection, [&server] {
        while (QLocalSocket *socket = server.nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket] {
                std::fputs(socket->readAll().constData(), stdout);
                std::fflush(stdout);
            });
        }
    });
    std::puts("listening");
    std::fflush(stdout);
    return application.exec();
}
