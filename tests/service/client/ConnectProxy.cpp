/*
 * Runs a loopback CONNECT proxy whose sockets all live on its own thread. run() owns the
 * QTcpServer and the event loop, while the test's thread steers it through atomic flags and
 * mutex-guarded fields. Each client's bytes gather until the blank line that ends the request
 * head; the head is then recorded, and the client is cut, refused or tunnelled to a loopback
 * upstream. The constructor returns only once run() has set the port, the listener and the loop,
 * and the calls that touch sockets are posted to that thread.
 */
#include "ConnectProxy.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

// Lines are split on '\n', so each keeps its '\r' until trimmed. The first line whose text before
// its first colon matches case-insensitively wins: "Proxy-Authorization: Basic abc\r" gives "Basic
// abc". The request line's "CONNECT host" never matches, and no match gives an empty array.
QByteArray headerValue(const QByteArray &head, const QByteArray &name)
{
    for (const QByteArray &line : head.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

// Bytes from one side go to the other; when either side closes, the other is closed once its bytes are out.
void pipe(QTcpSocket *from, QTcpSocket *to)
{
    QObject::connect(from, &QTcpSocket::readyRead, to, [from, to] { to->write(from->readAll()); });
    // disconnectFromHost closes only after pending writes are sent, so the last relayed bytes
    // still arrive.
    QObject::connect(from, &QTcpSocket::disconnected, to, [to] { to->disconnectFromHost(); });
}

// A refusal as a real proxy words it: a short page, and the scheme it wants when it asks for credentials.
QByteArray refusalReply(const QByteArray &status)
{
    const QByteArray page = "<html><body>" + status + "</body></html>";
    QByteArray reply = "HTTP/1.1 " + status + "\r\nContent-Type: text/html\r\nConnection: close\r\n";
    if (status.startsWith("407"))
        reply += "Proxy-Authenticate: Basic realm=\"test proxy\"\r\n";
    // Content-Length counts the page: 12 + 33 + 14 = 59 bytes for "407 Proxy Authentication
    // Required".
    return reply + "Content-Length: " + QByteArray::number(page.size()) + "\r\n\r\n" + page;
}

} // namespace

ConnectProxy::ConnectProxy()
{
    start();
    // Blocks until run() has set listeningPort, listener and loop, so port() is right once this
    // returns.
    ready.acquire();
}

ConnectProxy::~ConnectProxy()
{
    quit();
    // run()'s stack owns the server and every socket, so waiting for it ends them before the
    // members go.
    wait();
}

QList<ConnectProxy::Tunnel> ConnectProxy::tunnels() const
{
    QMutexLocker locker(&mutex);
    return opened;
}

void ConnectProxy::clear()
{
    QMutexLocker locker(&mutex);
    opened.clear();
}

void ConnectProxy::record(const Tunnel &tunnel)
{
    QMutexLocker locker(&mutex);
    opened.append(tunnel);
}

void ConnectProxy::refuseWith(const QByteArray &status)
{
    QMutexLocker locker(&mutex);
    refusalStatus = status;
}

QByteArray ConnectProxy::refusal() const
{
    QMutexLocker locker(&mutex);
    return refusalStatus;
}

void ConnectProxy::cutOpenConnections()
{
    // Blocks the caller until the lambda has run on the proxy's thread, so it must be called from
    // another thread.
    QMetaObject::invokeMethod(
        listener,
        [this] {
            // The clients' sockets are the server's children, each with its tunnel's upstream socket.
            for (QTcpSocket *client : listener->findChildren<QTcpSocket *>(Qt::FindDirectChildrenOnly))
                client->abort();
        },
        Qt::BlockingQueuedConnection);
}

void ConnectProxy::run()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    listeningPort = server.serverPort();
    listener = &server;
    QObject::connect(&server, &QTcpServer::newConnection, &server, [this, &server] {
        QTcpSocket *client = server.nextPendingConnection();
        // Counted before the reachability check, so connections cut at once count too.
        ++accepted;
        if (!open) {
            client->abort();
            client->deleteLater();
            return;
        }
        // On the heap because it must outlive this slot; the client's destruction frees it.
        auto *head = new QByteArray;
        QObject::connect(client, &QObject::destroyed, [head] { delete head; });
        QObject::connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
        QObject::connect(client, &QTcpSocket::readyRead, client, [this, client, head] {
            *head += client->readAll();
            if (!head->contains("\r\n\r\n"))
                return;
            // Bytes that arrive later stay in the client's buffer for the tunnel.
            QObject::disconnect(client, &QTcpSocket::readyRead, client, nullptr);
            // For "CONNECT a.test:443 HTTP/1.1" the target is "a.test:443"; a line of one word
            // gives an empty target.
            const QList<QByteArray> requestLine = head->left(head->indexOf('\r')).split(' ');
            const QByteArray target = requestLine.value(1);
            // Recorded before any answer, so refused and unanswered requests are listed too.
            record({target, headerValue(*head, "Proxy-Authorization")});
            if (!answers) {
                client->abort();
                return;
            }
            if (const QByteArray status = refusal(); !status.isEmpty()) {
                // Guarded, since a held refusal may run after the client has gone.
                const auto send = [client = QPointer<QTcpSocket>(client), status] {
                    if (!client)
                        return;
                    client->write(refusalReply(status));
                    client->disconnectFromHost();
                };
                if (holding)
                    heldRefusals.append(send);
                else
                    send();
                return;
            }
            auto *upstream = new QTcpSocket(client);
            QObject::connect(upstream, &QTcpSocket::connected, client, [client, upstream] {
                // From here on a closing upstream ends the tunnel through the pipe.
                QObject::disconnect(upstream, &QTcpSocket::errorOccurred, client, nullptr);
                client->write("HTTP/1.0 200 Connection established\r\n\r\n");
                pipe(client, upstream);
                pipe(upstream, client);
                // Bytes the client sent after its head, before upstream connected, have waited in
                // its buffer.
                if (client->bytesAvailable())
                    upstream->write(client->readAll());
            });
            QObject::connect(upstream, &QTcpSocket::errorOccurred, client, [client] {
                client->write("HTTP/1.0 502 Bad Gateway\r\n\r\n");
                client->disconnectFromHost();
            });
            // The digits after the last colon; a target without one gives 0.
            const quint16 asked = target.mid(target.lastIndexOf(':') + 1).toUShort();
            upstream->connectToHost(QHostAddress::LocalHost, upstreamPort ? quint16(upstreamPort) : asked);
        });
    });
    QObject context;
    // releaseRefusals posts to this object, so its lambda runs on the proxy's thread.
    loop = &context;
    ready.release();
    exec();
    loop = nullptr;
}

void ConnectProxy::releaseRefusals()
{
    // Cleared first, so refusals arriving from now on go out at once while the held ones are
    // posted to the proxy's thread; this returns without waiting for them.
    holding = false;
    QMetaObject::invokeMethod(loop, [this] {
        for (const std::function<void()> &send : std::as_const(heldRefusals))
            send();
        heldRefusals.clear();
    });
}
