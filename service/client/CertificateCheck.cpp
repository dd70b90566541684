/*
 * Checks a server's certificate for a host in one of two ways: inside every TLS handshake of an
 * OpenSSL context, where the verify callback notes the first error for the caller, or later on a
 * DER chain handed in, verified against the system's CAs plus extra trusted ones. Both go through
 * setHost, so the two paths match a host by the same rules.
 */
#include "CertificateCheck.h"

#include <QHostAddress>
#include <memory>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace {

using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;
using Store = std::unique_ptr<X509_STORE, decltype(&X509_STORE_free)>;
using StoreContext = std::unique_ptr<X509_STORE_CTX, decltype(&X509_STORE_CTX_free)>;
using Chain = std::unique_ptr<STACK_OF(X509), void (*)(STACK_OF(X509) *)>;

// The slot of a TLS context that points at its caller's error.
int errorSlot()
{
    // Allocated once per process on the first call; every context then uses the same slot.
    static const int slot = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
    return slot;
}

// An IP address is matched against the IP entries only; a name against the DNS entries, or the common name
// when the certificate has none. A wildcard stands for one whole label at most.
bool setHost(X509_VERIFY_PARAM *param, const std::string &host)
{
    // Set before either branch, so the wildcard rule holds for names and addresses alike.
    X509_VERIFY_PARAM_set_hostflags(param, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
    // A host that parses as an address is matched as an IP; anything else is matched as a DNS
    // name.
    if (!QHostAddress(QString::fromStdString(host)).isNull())
        return X509_VERIFY_PARAM_set1_ip_asc(param, host.c_str()) == 1;
    return X509_VERIFY_PARAM_set1_host(param, host.c_str(), host.size()) == 1;
}

int recordingVerify(int ok, X509_STORE_CTX *store)
{
    // Returning ok unchanged leaves OpenSSL's own decision in place: a failure still fails the
    // handshake.
    if (ok)
        return ok;
    auto *ssl = static_cast<SSL *>(X509_STORE_CTX_get_ex_data(store, SSL_get_ex_data_X509_STORE_CTX_idx()));
    auto *error = ssl ? static_cast<int *>(SSL_CTX_get_ex_data(SSL_get_SSL_CTX(ssl), errorSlot())) : nullptr;
    // Only the first failure of a handshake is kept, since later ones are skipped while *error no
    // longer reads X509_V_OK.
    if (error && *error == X509_V_OK)
        *error = X509_STORE_CTX_get_error(store);
    return ok;
}

Certificate fromDer(const QByteArray &der)
{
    const auto *data = reinterpret_cast<const unsigned char *>(der.constData());
    // Null when the bytes are not a DER certificate; the callers skip or refuse such entries.
    return Certificate(d2i_X509(nullptr, &data, long(der.size())), X509_free);
}

void freeChain(STACK_OF(X509) * chain)
{
    sk_X509_pop_free(chain, X509_free);
}

} // namespace

bool CertificateCheck::requireHost(SSL_CTX *context, const std::string &host, int *error)
{
    if (!context || !setHost(SSL_CTX_get0_param(context), host))
        return false;
    SSL_CTX_set_ex_data(context, errorSlot(), error);
    SSL_CTX_set_verify(context, SSL_VERIFY_PEER, recordingVerify);
    return true;
}

int CertificateCheck::verify(const QList<QByteArray> &chain, const QList<QByteArray> &trusted, const QString &host)
{
    Certificate peer = chain.isEmpty() ? Certificate(nullptr, X509_free) : fromDer(chain.first());
    Store store(X509_STORE_new(), X509_STORE_free);
    StoreContext context(X509_STORE_CTX_new(), X509_STORE_CTX_free);
    Chain untrusted(sk_X509_new_null(), freeChain);
    if (!peer || !store || !context || !untrusted || X509_STORE_set_default_paths(store.get()) != 1)
        return X509_V_ERR_UNSPECIFIED;
    for (const QByteArray &der : trusted) {
        Certificate authority = fromDer(der);
        if (authority)
            X509_STORE_add_cert(store.get(), authority.get());
    }
    for (qsizetype i = 1; i < chain.size(); ++i) {
        // Once pushed, the certificate belongs to the stack and is freed by freeChain, so the
        // unique_ptr lets go of it; a failed push leaves it with the unique_ptr to free.
        if (Certificate link = fromDer(chain.at(i)); link && sk_X509_push(untrusted.get(), link.get()) > 0)
            link.release();
    }
    // A context that cannot be set up, or a host that cannot be set, is refused as unspecified
    // rather than passed.
    if (X509_STORE_CTX_init(context.get(), store.get(), peer.get(), untrusted.get()) != 1 ||
        !setHost(X509_STORE_CTX_get0_param(context.get()), host.toStdString()))
        return X509_V_ERR_UNSPECIFIED;
    // The checks a TLS client makes of its server, the purpose included.
    X509_STORE_CTX_set_purpose(context.get(), X509_PURPOSE_SSL_SERVER);
    if (X509_verify_cert(context.get()) == 1)
        return X509_V_OK;
    const int error = X509_STORE_CTX_get_error(context.get());
    // A failure with no error recorded is still reported as a failure, never as X509_V_OK.
    return error == X509_V_OK ? X509_V_ERR_UNSPECIFIED : error;
}

QString CertificateCheck::reason(int error)
{
    return QString::fromUtf8(X509_verify_cert_error_string(error));
}
