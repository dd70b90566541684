/*
 * Builds raw HTTP/1.1 replies. make writes the status line, a Date header shaped by a process-wide
 * mode, the content type, the body's length and Connection: close, then the body. setDateMode
 * changes the Date header of every reply made after it.
 */
#include "HttpReply.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QLocale>
#include <atomic>

namespace {

// These are atomics because any thread building a reply reads them.
std::atomic<HttpReply::DateMode> dateMode{HttpReply::DateMode::Right};
std::atomic<int> dateOffsetSeconds{0};

} // namespace

QByteArray HttpReply::reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 413:
        return "Payload Too Large";
    case 500:
        return "Internal Server Error";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    default:
        // Unlisted codes still get a reason phrase: the word "Status".
        return "Status";
    }
}

QByteArray HttpReply::dateHeader()
{
    switch (dateMode.load()) {
    case DateMode::Missing:
        return {};
    case DateMode::Garbled:
        return "Date: Mon, 99 Xyz 20x6 25:61:00 GMT\r\n";
    case DateMode::Right:
        break;
    }
    // The service's clock is UTC whatever zone it stamps its items in.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // The offset shifts the clock the client sees; 3600 gives a time one hour ahead of the real
    // one.
    const QDateTime now = QDateTime::currentDateTimeUtc().addSecs(dateOffsetSeconds.load());
    return "Date: " + english.toString(now, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'")).toLatin1() + "\r\n";
}

std::optional<HttpReply::DateMode> HttpReply::dateModeNamed(const QString &name)
{
    if (name == QLatin1String("right"))
        return DateMode::Right;
    if (name == QLatin1String("missing"))
        return DateMode::Missing;
    if (name == QLatin1String("garbled"))
        return DateMode::Garbled;
    return std::nullopt;
}

void HttpReply::setDateMode(DateMode mode, int offsetSeconds)
{
    dateMode = mode;
    dateOffsetSeconds = offsetSeconds;
}

HttpReply HttpReply::make(int status, const QByteArray &contentType, const QByteArray &body)
{
    HttpReply reply;
    reply.status = status;
    // Content-Length counts the body's bytes; flooded later rewrites this header, and
    // FileShelf::get removes it for Endless.
    reply.bytes =
        "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason(status) + "\r\n" + dateHeader() +
        "Content-Type: " + contentType +
        "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    return reply;
}

HttpReply HttpReply::json(int status, const QJsonObject &body)
{
    return make(status, "application/json", QJsonDocument(body).toJson(QJsonDocument::Compact));
}
