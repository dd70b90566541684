#include "TricklingPeer.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {

// A handshake record (22) of TLS 1.2's version that announces 16384 bytes, the most a record may hold.
const QByteArray recordHead = QByteArray::fromHex("1603034000");

} // namespace

TricklingPeer::TricklingPeer(int intervalMs) : intervalMs(intervalMs)
{
    start();
    ready.acquire();
}

TricklingPeer::~TricklingPeer()
{
    quit();
    wait();
}

void TricklingPeer::run()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    listeningPort = server.serverPort();
    QObject::connect(&server, &QTcpServer::newConnection, &server, [this, &server] {
        QTcpSocket *client = server.nextPendingConnection();
        ++accepted;
        auto *timer = new QTimer(client);
        QObject::connect(client, &QTcpSocket::disconnected, client, [this, client] {
            ++closed;
            client->deleteLater();
        });
        QObject::connect(timer, &QTimer::timeout, client, [client] {
            client->write(QByteArray(1, '\x02'));
        });
        // The hello comes first; the answer's head goes at once, the rest a byte at a time.
        QObject::connect(client, &QTcpSocket::readyRead, client, [client, timer, this] {
            client->readAll();
            if (timer->isActive())
                return;
            client->write(recordHead);
            timer->start(intervalMs);
        });
    });
    ready.release();
    exec();
}
