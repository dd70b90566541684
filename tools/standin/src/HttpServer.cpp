#include "HttpServer.h"

#include "TlsFront.h"

#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>

HttpServer::HttpServer(const HttpConnection::Handler &handler, HoldGate *gate, QObject *parent)
    : QObject(parent), handler(handler), gate(gate)
{
}

bool HttpServer::listen(QTcpServer *server, quint16 port, bool https)
{
    // Connected before listening so that no pending connection is missed. Each connection is
    // parented to this server and told whether it came in over HTTPS.
    connect(server, &QTcpServer::pendingConnectionAvailable, this, [this, server, https] {
        while (QTcpSocket *socket = server->nextPendingConnection())
            new HttpConnection(socket, https, handler, gate, this);
    });
    if (server->listen(QHostAddress::LocalHost, port))
        return true;
    error = QString("cannot listen on 127.0.0.1:%1: %2").arg(port).arg(server->errorString());
    return false;
}

bool HttpServer::listenHttp(quint16 port)
{
    http = new QTcpServer(this);
    return listen(http, port, false);
}

bool HttpServer::listenHttps(quint16 port, const QSslConfiguration &tls, bool sessionTickets)
{
    if (sessionTickets) {
        auto *inner = new QTcpServer(this);
        if (!listen(inner, 0, true))
            return false;
        // The inner listener took port 0, so its real port is read back and handed to the front;
        // its sockets already count as HTTPS.
        front = new TlsFront(inner->serverPort(), this);
        if (front->listen(port, tls))
            return true;
        error = front->errorText();
        return false;
    }
    auto *server = new QSslServer(this);
    server->setSslConfiguration(tls);
    secure = server;
    return listen(secure, port, true);
}

bool HttpServer::setTls(const QSslConfiguration &tls)
{
    if (front && !front->setTls(tls)) {
        error = front->errorText();
        return false;
    }
    if (front)
        return true;
    secure->setSslConfiguration(tls);
    return true;
}

quint16 HttpServer::httpPort() const
{
    return http ? http->serverPort() : 0;
}

quint16 HttpServer::httpsPort() const
{
    if (front)
        return front->port();
    return secure ? secure->serverPort() : 0;
}
