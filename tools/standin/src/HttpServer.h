#pragma once

#include "HttpConnection.h"

#include <QObject>
#include <QSslConfiguration>

class QSslServer;
class TlsFront;
class QTcpServer;

// The stand-in's listeners: plain HTTP and, when given a certificate, HTTPS,
// both on 127.0.0.1 only. HTTPS that issues session tickets goes through a front of its own (TlsFront) to an
// inner listener whose connections count as HTTPS.
class HttpServer : public QObject
{
    Q_OBJECT

public:
    HttpServer(const HttpConnection::Handler &handler, HoldGate *gate, QObject *parent = nullptr);

    // Port 0 picks a free port. Returns false and leaves a message in errorText when it cannot listen.
    bool listenHttp(quint16 port);
    bool listenHttps(quint16 port, const QSslConfiguration &tls, bool sessionTickets = false);
    bool servesHttps() const { return secure || front; }
    // The HTTPS listener's certificate and key for the connections from now on.
    // False when a front cannot make a context of them (it keeps the one it had).
    bool setTls(const QSslConfiguration &tls);
    quint16 httpPort() const;
    quint16 httpsPort() const;
    QString errorText() const { return error; }

private:
    bool listen(QTcpServer *server, quint16 port, bool https);

    HttpConnection::Handler handler;
    HoldGate *gate;
    QTcpServer *http = nullptr;
    QSslServer *secure = nullptr;
    TlsFront *front = nullptr;
    QString error;
};
