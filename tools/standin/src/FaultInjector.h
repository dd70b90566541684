#pragma once

#include "HttpReply.h"

#include <QHash>
#include <QPair>
#include <QJsonObject>
#include <QString>
#include <optional>

// Faults that tests arm per operation name (or "*" for any operation).
struct Injection
{
    enum class Kind {
        Soap11Fault,
        Soap12Fault,
        HttpStatus,
        Drop,
        CloseMidReply,
        Delay,
        Hold,
        Malformed,
        Empty,
        Trickle,
        Flood
    };

    Kind kind = Kind::Soap11Fault;
    QString code;    // fault code as written, e.g. "SOAP-ENV:Client"
    QString prefix;  // the prefix that the fault's envelope binds to the envelope namespace
    QString subcode; // SOAP 1.2 only
    QString reason;
    int status = 500; // HTTP status
    int delayMs = 0;
    int intervalMs = 1000; // trickle: between two bytes
    qint64 bytes = 0;      // flood: the filler's size
    qint64 rate = 0;       // flood: bytes a second; 0 as fast as the client reads
    char filler = 'x';     // flood: the filler's character
    QByteArray after;      // flood: the filler follows the first occurrence of this in the body
    qint64 cutAfter = -1;
    bool cutAfterHead = false; // close: the whole head goes out, then nothing of the body
    QByteArray body;           // replaces the reply body (HTTP status, malformed)
    int remaining = -1;        // uses left; -1 for no limit
    int objectId = -1; // only calls that name this object (an "object" member of the request); -1: any call
    QString email;     // only calls of this account; empty: any account's

    // True when the operation is not carried out: the request gets only the fault.
    bool replacesOperation() const;
    // Builds the whole reply for a fault that replaces the operation.
    HttpReply reply() const;
    // Alters the real reply of an operation that ran.
    HttpReply alter(const HttpReply &real) const;

    // The real reply with bytes of filler after the marker (or at the body's start).
    HttpReply flooded(const HttpReply &real) const;

    // Parses a control request; an error text when it is not understood.
    static std::optional<Injection> fromJson(const QJsonObject &json, QString *error);
    static QString kindName(Kind kind);
};

class FaultInjector
{
public:
    // One injection per operation and account: an account's own goes before the one for any account.
    void arm(const QString &operation, const Injection &injection)
    {
        armed.insert({operation, injection.email}, injection);
    }
    void clear() { armed.clear(); }
    // The injection for this call of the operation by that account with these decoded parameters, counting
    // one use of it.
    std::optional<Injection> take(const QString &operation, const QString &email, const QJsonObject &params);

private:
    QHash<QPair<QString, QString>, Injection> armed;
};
