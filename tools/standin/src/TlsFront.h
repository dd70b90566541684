#pragma once

#include <QObject>
#include <QSslConfiguration>
#include <QString>
#include <memory>

class QTcpServer;
struct ssl_ctx_st;

// The HTTPS listener that issues session tickets, as a real service's front does: one TLS context for every
// connection, so that a ticket from one connection resumes the next (a Qt server socket builds a context of
// its own for each connection, whose tickets no other connection can read). Each connection's TLS ends here
// (TlsRelay) and its plain bytes go to the inner port, whose listener treats them as HTTPS.
class TlsFront : public QObject
{
    Q_OBJECT

public:
    TlsFront(quint16 innerPort, QObject *parent = nullptr);
    ~TlsFront() override;

    // False with errorText() when the certificate and key do not make a context or the port cannot be had.
    bool listen(quint16 port, const QSslConfiguration &tls);
    // The certificate and key for the connections from now on; tickets issued before no longer resume.
    bool setTls(const QSslConfiguration &tls);
    quint16 port() const;
    QString errorText() const { return error; }

private:
    struct ContextFree
    {
        void operator()(ssl_ctx_st *context) const;
    };
    using Context = std::unique_ptr<ssl_ctx_st, ContextFree>;

    void accept();

    quint16 innerPort;
    QTcpServer *server;
    Context context;
    QString error;
};
