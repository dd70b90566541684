#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <optional>

// A response as it goes on the wire, and how to deliver it: at once, after a
// delay, once a test releases it, cut off after some bytes, a byte at a time,
// swollen by filler, or not at all (the connection just closes).
struct HttpReply
{
    int status = 200;
    QByteArray bytes;
    int delayMs = 0;
    bool held = false;
    qint64 cutAfter = -1;
    bool closeWithoutReply = false;
    int trickleMs = 0;     // > 0: one byte every trickleMs
    qint64 trickleAfter = 0; // the bytes before this offset go at once
    qint64 fillAt = -1;    // >= 0: fillBytes of filler go out at this offset of bytes
    qint64 fillBytes = 0;
    char fillChar = 'x';
    qint64 fillRate = 0;   // > 0: the filler goes at this many bytes a second, else as fast as it is taken

    static HttpReply make(int status, const QByteArray &contentType, const QByteArray &body);
    static HttpReply json(int status, const QJsonObject &body);
    static QByteArray reason(int status);
    // The "Date: ...\r\n" line of a reply made now, as the date mode has it: none at all when missing.
    static QByteArray dateHeader();
    // What the replies' Date says, as a proxy or a balancer node in front of a service may have it.
    enum class DateMode { Right, Missing, Garbled };
    static std::optional<DateMode> dateModeNamed(const QString &name);
    // Right: offsetSeconds ahead of the service's clock (negative: behind). Every thread's replies.
    static void setDateMode(DateMode mode, int offsetSeconds);
};
