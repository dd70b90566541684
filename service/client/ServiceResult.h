#pragma once

// What the result of a service call (an int: the engine's status, 0 success) tells its caller. The engine
// gives gSOAP's error codes (SOAP_EOF -1, SOAP_TCP_ERROR 28, the SOAP faults 1, 2 and 12, ...) and HTTP
// statuses; the client's own results below (the proxy's, the certificate's) collide with none of them.

// True for the results that mean the service could not be reached (as opposed to a refusal): -1 and 28.
bool isConnectionError(int result);

// The configured HTTP proxy turned the call down before the service was reached: it answered the tunnel
// request (CONNECT) with an error, or a plain HTTP request with 407. Like a connection error, such a result
// says nothing about the service; unlike one, it names the proxy as the cause.
//
// The proxy refused the configured credentials (407 Proxy Authentication Required).
constexpr int proxyRefusedCredentials = -407;
// The proxy refused to open the connection to the service (403, 502 or any other error to CONNECT).
constexpr int proxyRefusedConnection = -403;

bool isProxyRefusal(int result);

// The server's certificate did not pass the check (CertificateCheck): not the service's, or not provably,
// so the handshake ended before anything was sent. CertificateCheck::lastRefusal() holds OpenSSL's reason.
constexpr int certificateRefused = -495;

// A connection error, a proxy refusal or a refused certificate: what the call asked for was neither done nor
// refused by the service, so it is tried again rather than given up.
bool isServiceUnreached(int result);

// A request that the service may have carried out went out whole, and no answer could be read: the reply was
// cut, empty or unreadable, or the connection was lost while waiting for it. Neither done nor refused as far
// as the client knows; a call that creates something is looked up before it goes again.
constexpr int answerLost = -499;

// The result of a call that creates something at the service: answerLost in place of a failure after the
// request went out whole that is not the service's (or the proxy's) stated answer; the status otherwise.
int creationResult(int status, bool requestWentOut);
