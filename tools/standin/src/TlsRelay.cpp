#include "TlsRelay.h"

#include <QTcpSocket>
#include <openssl/err.h>
#include <openssl/ssl.h>

TlsRelay::TlsRelay(QTcpSocket *client, ssl_st *connection, quint16 innerPort, QObject *parent)
    : QObject(parent), client(client), inner(new QTcpSocket(this)), connection(connection)
{
    client->setParent(this);
    SSL_set_bio(connection, BIO_new(BIO_s_mem()), BIO_new(BIO_s_mem()));
    SSL_set_accept_state(connection);
    connect(client, &QTcpSocket::readyRead, this, &TlsRelay::fromClient);
    connect(client, &QTcpSocket::disconnected, this, [this] {
        // Nothing more can reach the client: the inner side's end has nothing left to pass on.
        inner->disconnect(this);
        inner->abort();
        deleteLater();
    });
    connect(inner, &QTcpSocket::readyRead, this, &TlsRelay::fromInner);
    connect(inner, &QTcpSocket::disconnected, this, &TlsRelay::innerClosed);
    connect(inner, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError failure) {
        // The inner side closing after its reply is its way of ending the exchange.
        if (failure != QAbstractSocket::RemoteHostClosedError)
            fail();
    });
    // What the client sends before the inner connection is made waits in the socket's buffer.
    inner->connectToHost(QHostAddress::LocalHost, innerPort);
    fromClient();
}

TlsRelay::~TlsRelay()
{
    SSL_free(connection);
}

void TlsRelay::fromClient()
{
    const QByteArray received = client->readAll();
    if (!received.isEmpty() &&
        BIO_write(SSL_get_rbio(connection), received.constData(), int(received.size())) <= 0) {
        fail();
        return;
    }
    if (!SSL_is_init_finished(connection)) {
        const int done = SSL_do_handshake(connection);
        const int reason = done == 1 ? SSL_ERROR_NONE : SSL_get_error(connection, done);
        if (reason != SSL_ERROR_NONE && reason != SSL_ERROR_WANT_READ) {
            flush();
            fail();
            return;
        }
    }
    char plain[16384];
    while (SSL_is_init_finished(connection)) {
        const int read = SSL_read(connection, plain, int(sizeof plain));
        if (read > 0) {
            inner->write(plain, read);
            continue;
        }
        const int reason = SSL_get_error(connection, read);
        // The client's close_notify ends nothing yet: the inner side's reply may still be on its way.
        if (reason != SSL_ERROR_WANT_READ && reason != SSL_ERROR_ZERO_RETURN) {
            fail();
            return;
        }
        break;
    }
    ERR_clear_error();
    flush();
}

void TlsRelay::fromInner()
{
    const QByteArray plain = inner->readAll();
    if (plain.isEmpty())
        return;
    innerAnswered = true;
    if (SSL_write(connection, plain.constData(), int(plain.size())) != int(plain.size())) {
        fail();
        return;
    }
    flush();
}

void TlsRelay::innerClosed()
{
    fromInner();
    // An inner side that closed without a word aborted the exchange; the client sees it aborted too.
    if (!innerAnswered) {
        client->abort();
        return;
    }
    SSL_shutdown(connection);
    ERR_clear_error();
    flush();
    client->disconnectFromHost();
}

void TlsRelay::flush()
{
    BIO *out = SSL_get_wbio(connection);
    char encrypted[16384];
    int taken = 0;
    while ((taken = BIO_read(out, encrypted, int(sizeof encrypted))) > 0)
        client->write(encrypted, taken);
}

void TlsRelay::fail()
{
    ERR_clear_error();
    inner->abort();
    client->abort();
}
