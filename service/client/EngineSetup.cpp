#include "EngineSetup.h"

#include "ExchangeBound.h"
#include "ServiceEndpoints.h"
#include "ServiceProxy.h"
#include "SettingsStore.h"
#include "ToService.h"

#include <QUrl>
#include <stdsoap2.h>
#include <sys/socket.h>

namespace {

const char *const accountPath = "/index.php?service=Qelvox";
const char *const signupPath = "/index.php?service=Client";

// A stalled or trickling peer must not hold the facade for ever: each wait has its limit, and the whole
// exchange its allowance, which grows with the bytes of a large fax going out or of a document coming in at
// a usable rate.
const int connectTimeoutSeconds = 20;
const int stallTimeoutSeconds = 60;

} // namespace

EngineSetup::EngineSetup()
    : account(ServiceEndpoints::account), signup(ServiceEndpoints::signup),
      caFile(ServiceEndpoints::caFile() ? ServiceEndpoints::caFile() : ""), callAllowance(ExchangeBound::defaultAllowance)
{
}

void EngineSetup::loadProxy()
{
    proxy = SettingsStore::instance().proxy();
    const bool used = proxy.isUsed();
    const bool credentials = used && proxy.hasCredentials();
    proxyHost = used ? utf8(proxy.host) : std::string();
    proxyPort = used ? proxy.port : 0;
    proxyUserId = credentials ? utf8(proxy.userId) : std::string();
    proxyPassword = credentials ? utf8(proxy.password) : std::string();
}

void EngineSetup::setServiceOrigin(const QByteArray &origin, const QByteArray &caFile)
{
    account = origin.toStdString() + accountPath;
    signup = origin.toStdString() + signupPath;
    this->caFile = caFile.toStdString();
}

int EngineSetup::apply(ServiceProxy *engine) const
{
    soap_set_mode(engine, SOAP_C_UTFSTRING);
    soap_set_namespaces(engine, namespaces);
    engine->setTimeouts(connectTimeoutSeconds, stallTimeoutSeconds, callAllowance);
    // A peer that resets the connection must not end the process with SIGPIPE.
    engine->socket_flags = MSG_NOSIGNAL;
    if (!proxyHost.empty()) {
        engine->proxy_host = proxyHost.c_str();
        engine->proxy_port = proxyPort;
        if (!proxyUserId.empty()) {
            engine->proxy_userid = proxyUserId.c_str();
            engine->proxy_passwd = proxyPassword.c_str();
        }
    }
    soap_clr_mime(engine);
    // The server's certificate is checked against the system's CAs and the configured CA file, and for the
    // services' host (both services share it); a connection that fails the check fails the call.
    const int status = soap_ssl_client_context(engine, SOAP_SSL_DEFAULT, nullptr, nullptr,
                                               caFile.empty() ? nullptr : caFile.c_str(), nullptr, nullptr);
    if (status != SOAP_OK)
        return status;
    const std::string host = QUrl(QString::fromStdString(account)).host().toStdString();
    const bool bounded = engine->requireCertifiedHost(host) && engine->boundTlsConnections();
    return bounded ? SOAP_OK : engine->error = SOAP_SSL_ERROR;
}
