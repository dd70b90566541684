#pragma once

#include "ServiceResult.h"

#include <QCoreApplication>
#include <QString>

// Why a call did not reach the service, in the user's words. A result of the facade (or of the installer
// download, which uses the same values) that came from the proxy names the proxy, and a refused certificate
// names OpenSSL's reason, so that the user knows where to look; otherwise the callers keep their own words.
class ConnectionProblem
{
    Q_DECLARE_TR_FUNCTIONS(ConnectionProblem)

public:
    // The proxy refused the credentials, refused the connection, or could not be reached: a text naming
    // the settings' proxy. Empty for every other result, and while no proxy is used.
    static QString proxyText(const ServiceResult &result);
    // The server's certificate was refused: a text with the reason of its refusal. Empty for every other
    // result.
    static QString certificateText(const ServiceResult &result);
    // The certificate's or the proxy's text when there is one, else otherwise.
    static QString causeTextOr(const ServiceResult &result, const QString &otherwise);
    // Why the service was not reached, for a result that says it was not (ServiceResult::isUnreached): the
    // certificate's or the proxy's text when there is one, else that the service could not be reached.
    static QString unreachedText(const ServiceResult &result);
    // what, followed on a line of its own by the certificate's or the proxy's part when there is one.
    static QString explain(const QString &what, const ServiceResult &result);
};
