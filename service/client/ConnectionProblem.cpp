/*
 * Turns a failed call's ServiceResult into words that point the user at its cause. certificateText
 * and proxyText each give a text for their own kinds of result, and an empty string for any other.
 * causeTextOr asks the certificate first, then the proxy, and otherwise returns the caller's text;
 * unreachedText and explain build on it. proxyText reads the proxy from SettingsStore at each
 * call, so it names the proxy set now and says nothing while no proxy is used.
 */
#include "ConnectionProblem.h"

#include "SettingsStore.h"

#include <stdsoap2.h>

QString ConnectionProblem::proxyText(const ServiceResult &result)
{
    const ProxySettings proxy = SettingsStore::instance().proxy();
    if (!proxy.isUsed())
        return QString();
    switch (result.kind()) {
    case ServiceResult::Kind::ProxyCredentialsRefused:
        return tr("The proxy %1 refused the user name or password. Check them in Preferences, Connection.")
            .arg(proxy.name());
    case ServiceResult::Kind::ProxyConnectionRefused:
        return tr("The proxy %1 refused the connection.").arg(proxy.name());
    // Through a proxy, the connection that fails is the one to the proxy.
    case ServiceResult::Kind::NotReached:
        if (result.status() == SOAP_TCP_ERROR)
            return tr("The proxy %1 could not be reached.").arg(proxy.name());
        return QString();
    default:
        return QString();
    }
}

QString ConnectionProblem::certificateText(const ServiceResult &result)
{
    if (result.kind() != ServiceResult::Kind::CertificateRefused)
        return QString();
    return tr("The service's certificate could not be verified: %1").arg(result.reason());
}

QString ConnectionProblem::causeTextOr(const ServiceResult &result, const QString &otherwise)
{
    // The two texts answer different kinds of result, so at most one of them is non-empty.
    const QString certificate = certificateText(result);
    if (!certificate.isEmpty())
        return certificate;
    const QString proxy = proxyText(result);
    return proxy.isEmpty() ? otherwise : proxy;
}

QString ConnectionProblem::unreachedText(const ServiceResult &result)
{
    return causeTextOr(result, tr("The service could not be reached. Check the internet connection."));
}

QString ConnectionProblem::explain(const QString &what, const ServiceResult &result)
{
    const QString cause = causeTextOr(result, QString());
    // With no cause, what comes back unchanged, with no trailing line break.
    return cause.isEmpty() ? what : what + u'\n' + cause;
}
