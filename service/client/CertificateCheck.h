#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <string>

typedef struct ssl_ctx_st SSL_CTX;

// Whether a server's certificate is the service's: its chain leads to a trusted CA, it is valid now, and it
// names the host the client asked for. A certificate that lists subject-alternative names is matched against
// them alone, never against its common name (only a certificate without any is matched by the common name);
// an IP address only matches an IP address entry. Both the SOAP engine and the downloader decide with this,
// so the two never disagree about a certificate.
class CertificateCheck
{
public:
    // Makes every handshake on the TLS context check the peer for host (a DNS name or an IP address), failing
    // the handshake before anything is sent when it does not pass. The first verification error of each
    // handshake lands in *error, which must outlive the context; the caller clears it before a connection.
    // False when host cannot be set.
    static bool requireHost(SSL_CTX *context, const std::string &host, int *error);

    // The X509 verification error of the DER chain (the peer's certificate first) for host, against the
    // system's CAs and trusted (DER); X509_V_OK (0) when it passes.
    static int verify(const QList<QByteArray> &chain, const QList<QByteArray> &trusted, const QString &host);

    // A refusal whose reason OpenSSL does not tell (X509_V_ERR_UNSPECIFIED).
    static constexpr int unspecified = 1;

    // OpenSSL's words for a verification error.
    static QString reason(int error);
};
