#include "ServiceResult.h"

#include <stdsoap2.h>

bool isConnectionError(int result)
{
    return result == SOAP_EOF || result == SOAP_TCP_ERROR;
}

bool isProxyRefusal(int result)
{
    return result == proxyRefusedCredentials || result == proxyRefusedConnection;
}

bool isServiceUnreached(int result)
{
    return isConnectionError(result) || isProxyRefusal(result) || result == certificateRefused;
}

namespace {

// A fault, an HTTP error status or the proxy's refusal: an answer that was read, and that says no.
bool isStatedAnswer(int result)
{
    const bool fault = result == SOAP_CLI_FAULT || result == SOAP_SVR_FAULT || result == SOAP_FAULT;
    // A success status whose body could not be read is no answer.
    const bool httpStatus = result >= 300 && result < 600;
    return fault || httpStatus || isProxyRefusal(result);
}

} // namespace

int creationResult(int status, bool requestWentOut)
{
    return requestWentOut && status != SOAP_OK && !isStatedAnswer(status) ? answerLost : status;
}
