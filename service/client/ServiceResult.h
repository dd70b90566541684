#pragma once

#include <QObject>
#include <QString>

// What became of a call to the service, or of the installer's download, as its caller needs to know it. The
// engine's own status (0, gSOAP's error codes such as SOAP_EOF -1 and SOAP_TCP_ERROR 28, the SOAP faults, an
// HTTP status; the proxy's answer for the proxy's refusals) is kept beside the kind for the texts and the
// tests that tell them apart; the download's own failures have none (0).
class ServiceResult
{
    Q_GADGET

public:
    enum class Kind {
        // The service did what it was asked.
        Done,
        // Every other failure: the service turned the call down (a fault, whose text is the reason, or an
        // HTTP error status), or its answer to a call that is safe to repeat could not be read.
        Refused,
        // No connection to the service (or to the proxy) could be made or kept: SOAP_EOF or SOAP_TCP_ERROR.
        NotReached,
        // A call that creates something went out whole and no answer could be read: the reply was cut, empty
        // or unreadable, or the connection was lost while waiting for it. Neither done nor refused as far as
        // the client knows; it is looked up before it goes again.
        AnswerLost,
        // The server's certificate did not pass CertificateCheck, so the handshake ended before anything was
        // sent; the reason is OpenSSL's.
        CertificateRefused,
        // The configured HTTP proxy turned the call down before the service was reached: it refused the
        // credentials (407), or refused to open the connection (403, 502 or any other error to CONNECT).
        // Like a connection error such a result says nothing about the service; unlike one, it names the
        // proxy as the cause.
        ProxyCredentialsRefused,
        ProxyConnectionRefused,
        // A download given up past a bound: its body was, or was announced as, larger than it may be; it took
        // longer than its time.
        TooLarge,
        TooSlow,
        // A download that reached its server but did not arrive whole: refused, cut or not written.
        NotReceived,
    };
    Q_ENUM(Kind)

    // Done.
    ServiceResult() = default;

    // The result an engine's status tells by itself: Done, NotReached or Refused, with the service's reason
    // for a refusal when it gave one.
    static ServiceResult ofStatus(int status, const QString &reason = QString());
    // The same for a call that creates something: AnswerLost in place of a failure after the request went
    // out whole that is not the service's stated answer (a fault or an HTTP status).
    static ServiceResult ofCreation(int status, bool requestWentOut, const QString &reason = QString());
    // reason: OpenSSL's words for the verification error.
    static ServiceResult certificateRefused(int status, const QString &reason);
    // answer: the proxy's HTTP status (0 when it is not known); 407 is a refusal of the credentials, any
    // other of the connection.
    static ServiceResult proxyRefused(int answer);
    // The download's own failures.
    static ServiceResult tooLarge();
    static ServiceResult tooSlow();
    static ServiceResult notReceived();

    Kind kind() const { return m_kind; }
    int status() const { return m_status; }
    // What the service said with its refusal, or why the certificate was refused; empty otherwise.
    QString reason() const { return m_reason; }

    bool isDone() const { return m_kind == Kind::Done; }
    bool isProxyRefusal() const;
    // A connection error, a proxy refusal or a refused certificate: what the call asked for was neither done
    // nor refused by the service, so it is tried again rather than given up.
    bool isUnreached() const;

private:
    ServiceResult(Kind kind, int status, const QString &reason = QString());

    Kind m_kind = Kind::Done;
    int m_status = 0;
    QString m_reason;
};
