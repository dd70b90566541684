#pragma once

#include <QByteArray>
#include <QObject>

class QTcpSocket;
struct ssl_st;

// One connection through the TLS front: the client's TLS ends here, over memory buffers, and its plain bytes
// go both ways to a connection of its own to the inner port. The inner side's end (the reply written, or an
// abort) ends the client's connection the same way. Deletes itself when both are closed.
class TlsRelay : public QObject
{
    Q_OBJECT

public:
    // Takes the client socket and the TLS connection, made from the front's context.
    TlsRelay(QTcpSocket *client, ssl_st *connection, quint16 innerPort, QObject *parent);
    ~TlsRelay() override;

private:
    void fromClient();
    void fromInner();
    void innerClosed();
    // Sends the client what TLS has written into its buffer.
    void flush();
    void fail();

    QTcpSocket *client;
    QTcpSocket *inner;
    ssl_st *connection;
    bool innerAnswered = false;
};
