/*
 * Turns an engine's status into the caller's ServiceResult. ofStatus gives Done for SOAP_OK,
 * NotReached for a connection error and Refused for every other status. ofCreation first turns a
 * failure after a whole request into AnswerLost, unless the failure is a fault or an HTTP status.
 * The other factories build their kinds directly.
 */
#include "ServiceResult.h"

#include <stdsoap2.h>

namespace {

bool isConnectionError(int status)
{
    // Only these two statuses count as not reaching the service; ofStatus takes every other
    // non-zero status as a refusal.
    return status == SOAP_EOF || status == SOAP_TCP_ERROR;
}

// A fault or an HTTP error status: an answer that was read, and that says no.
bool isStatedAnswer(int status)
{
    const bool fault = status == SOAP_CLI_FAULT || status == SOAP_SVR_FAULT || status == SOAP_FAULT;
    // A success status whose body could not be read is no answer.
    const bool httpStatus = status >= 300 && status < 600;
    return fault || httpStatus;
}

} // namespace

ServiceResult::ServiceResult(Kind kind, int status, const QString &reason)
    : m_kind(kind), m_status(status), m_reason(reason)
{
}

ServiceResult ServiceResult::ofStatus(int status, const QString &reason)
{
    if (status == SOAP_OK)
        return ServiceResult();
    if (isConnectionError(status))
        return ServiceResult(Kind::NotReached, status);
    return ServiceResult(Kind::Refused, status, reason);
}

ServiceResult ServiceResult::ofCreation(int status, bool requestWentOut, const QString &reason)
{
    // Example: SOAP_EOF after the request went out gives AnswerLost, while before it went out it
    // gives NotReached. A 500 status or a SOAP fault falls through to Refused.
    if (requestWentOut && status != SOAP_OK && !isStatedAnswer(status))
        return ServiceResult(Kind::AnswerLost, status);
    return ofStatus(status, reason);
}

ServiceResult ServiceResult::certificateRefused(int status, const QString &reason)
{
    return ServiceResult(Kind::CertificateRefused, status, reason);
}

ServiceResult ServiceResult::proxyRefused(int answer)
{
    // An unknown answer (0) counts as a refused connection.
    return ServiceResult(answer == 407 ? Kind::ProxyCredentialsRefused : Kind::ProxyConnectionRefused, answer);
}

ServiceResult ServiceResult::tooLarge()
{
    // The download's failures carry status 0 because no engine status belongs to them.
    return ServiceResult(Kind::TooLarge, 0);
}

ServiceResult ServiceResult::tooSlow()
{
    return ServiceResult(Kind::TooSlow, 0);
}

ServiceResult ServiceResult::notReceived()
{
    return ServiceResult(Kind::NotReceived, 0);
}

bool ServiceResult::isProxyRefusal() const
{
    return m_kind == Kind::ProxyCredentialsRefused || m_kind == Kind::ProxyConnectionRefused;
}

bool ServiceResult::isUnreached() const
{
    return m_kind == Kind::NotReached || m_kind == Kind::CertificateRefused || isProxyRefusal();
}
