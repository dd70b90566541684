#include "TlsFront.h"

#include "TlsRelay.h"

#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>
#include <QTcpSocket>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>

namespace {

// Takes the oldest queued OpenSSL error and then clears the queue, so the next message does not
// report stale errors.
QString openSslError(const char *what)
{
    const unsigned long code = ERR_get_error();
    char text[256] = "";
    ERR_error_string_n(code, text, sizeof text);
    ERR_clear_error();
    return QString("%1: %2").arg(what, text);
}

// Reads PEM text into an OpenSSL object; null when it holds none.
template <typename Object, typename Reader> Object *fromPem(const QByteArray &pem, Reader read)
{
    // The memory BIO reads pem's bytes in place, so pem must outlive the read; the BIO is freed
    // right after.
    BIO *bio = BIO_new_mem_buf(pem.constData(), int(pem.size()));
    if (!bio)
        return nullptr;
    Object *object = read(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    return object;
}

} // namespace

// Deleter for the context's unique pointer, so a replaced or destroyed context is released with
// SSL_CTX_free.
void TlsFront::ContextFree::operator()(ssl_ctx_st *context) const
{
    SSL_CTX_free(context);
}

TlsFront::TlsFront(quint16 innerPort, QObject *parent)
    : QObject(parent), innerPort(innerPort), server(new QTcpServer(this))
{
    connect(server, &QTcpServer::pendingConnectionAvailable, this, &TlsFront::accept);
}

TlsFront::~TlsFront() = default;

bool TlsFront::listen(quint16 port, const QSslConfiguration &tls)
{
    if (!setTls(tls))
        return false;
    if (server->listen(QHostAddress::LocalHost, port))
        return true;
    error = QString("cannot listen on 127.0.0.1:%1: %2").arg(port).arg(server->errorString());
    return false;
}

bool TlsFront::setTls(const QSslConfiguration &tls)
{
    // The new context is built aside and replaces the current one only at the end, so a failed
    // call leaves the previous context serving.
    Context made(SSL_CTX_new(TLS_server_method()));
    if (!made) {
        error = openSslError("no TLS context");
        return false;
    }
    // Tickets are on by default; a session id context lets a resumed session be accepted.
    static const unsigned char sessionContext[] = "qelvox-standin";
    // sizeof - 1 leaves out the terminating NUL, so the 14 letters of the name form the id
    // context.
    SSL_CTX_set_session_id_context(made.get(), sessionContext, sizeof sessionContext - 1);
    bool usable = !tls.localCertificateChain().isEmpty();
    for (int i = 0; usable && i < tls.localCertificateChain().size(); ++i) {
        X509 *certificate = fromPem<X509>(tls.localCertificateChain()[i].toPem(), PEM_read_bio_X509);
        // The first is the server's own; the rest go out with it (the context owns what it is given).
        usable = certificate && (i == 0 ? SSL_CTX_use_certificate(made.get(), certificate) == 1
                                        : SSL_CTX_add_extra_chain_cert(made.get(), certificate) == 1);
        // SSL_CTX_use_certificate takes its own reference, so ours is freed for the first
        // certificate. An extra chain certificate becomes the context's on success, so it is freed
        // only when adding it failed.
        if (certificate && (i == 0 || !usable))
            X509_free(certificate);
    }
    EVP_PKEY *key = usable ? fromPem<EVP_PKEY>(tls.privateKey().toPem(), PEM_read_bio_PrivateKey) : nullptr;
    usable =
        key && SSL_CTX_use_PrivateKey(made.get(), key) == 1 && SSL_CTX_check_private_key(made.get()) == 1;
    // SSL_CTX_use_PrivateKey keeps its own reference, so ours is released here; EVP_PKEY_free does
    // nothing with null.
    EVP_PKEY_free(key);
    if (!usable) {
        error = openSslError("the certificate and key make no TLS context");
        return false;
    }
    // SSL objects already created hold their own reference to the old context, so open connections
    // continue while new ones get this one.
    context = std::move(made);
    return true;
}

quint16 TlsFront::port() const
{
    return server->serverPort();
}

// Drains every pending socket in one call. If SSL_new fails, that client is aborted and the loop
// moves on. Each relay is parented to this front.
void TlsFront::accept()
{
    while (QTcpSocket *client = server->nextPendingConnection()) {
        SSL *connection = SSL_new(context.get());
        if (!connection) {
            client->abort();
            client->deleteLater();
            continue;
        }
        new TlsRelay(client, connection, innerPort, this);
    }
}
