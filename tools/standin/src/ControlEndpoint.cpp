#include "ControlEndpoint.h"

#include "PdfDocument.h"
#include "Seeder.h"

#include <QJsonDocument>
#include <QTimer>

namespace {

// Long enough for the "ok" answer to be written out before the shutdown callback runs.
constexpr int ShutdownDelayMs = 200;

HttpReply failure(int status, const QString &message)
{
    return HttpReply::json(status, {{"ok", false}, {"error", message}});
}

HttpReply ok(QJsonObject body = {})
{
    body.insert("ok", true);
    return HttpReply::json(200, body);
}

// An absent or empty mode means Serve, so sending no mode puts a file back to normal serving; any
// unknown name gives nullopt, which file() answers with 400.
std::optional<FileShelf::Mode> fileMode(const QString &name)
{
    if (name.isEmpty() || name == "serve")
        return FileShelf::Mode::Serve;
    if (name == "404")
        return FileShelf::Mode::NotFound;
    if (name == "cut")
        return FileShelf::Mode::Cut;
    if (name == "endless")
        return FileShelf::Mode::Endless;
    if (name == "trickle")
        return FileShelf::Mode::Trickle;
    return std::nullopt;
}

} // namespace

ControlEndpoint::ControlEndpoint(const Parts &parts) : parts(parts) {}

bool ControlEndpoint::isControlRequest(const HttpRequest &request)
{
    return request.path.startsWith("/control/");
}

HttpReply ControlEndpoint::handle(const HttpRequest &request)
{
    // sizeof counts the terminating null, so subtracting 1 gives the prefix length of 9:
    // "/control/seed" yields "seed".
    const QByteArray command = request.path.mid(int(sizeof "/control/") - 1);
    if (request.method == "GET" && command == "log")
        return ok({{"requests", parts.log.entries()}});
    if (request.method == "GET" && command == "ping")
        return ok();
    // A GET to any command other than log or ping lands here and gets 405.
    if (request.method != "POST")
        return failure(405, "control commands other than ping and log are POSTs");
    QJsonParseError error;
    // An empty body counts as an empty object, so commands without parameters need no body; a body
    // that parses to anything other than an object is refused.
    const QJsonDocument document =
        request.body.isEmpty() ? QJsonDocument(QJsonObject()) : QJsonDocument::fromJson(request.body, &error);
    if (!document.isObject())
        return failure(400, "the body is not a JSON object: " + error.errorString());
    const QJsonObject body = document.object();
    using Command = HttpReply (ControlEndpoint::*)(const QJsonObject &);
    // Built once on first use. value() yields a null member pointer for names not in the table, so
    // those fall through to the inline commands below.
    static const QHash<QByteArray, Command> commands = {
        {"seed", &ControlEndpoint::seed},
        {"advance", &ControlEndpoint::advance},
        {"received-fax", &ControlEndpoint::receivedFax},
        {"change", &ControlEndpoint::change},
        {"ask-review", &ControlEndpoint::askReview},
        {"inject", &ControlEndpoint::inject},
        {"file", &ControlEndpoint::file},
        {"app-version", &ControlEndpoint::appVersion},
    };
    if (const Command handler = commands.value(command))
        return (this->*handler)(body);
    if (command == "clear-injections") {
        parts.faults.clear();
        return ok();
    }
    if (command == "certificate") {
        const QString refused = parts.serveCertificate(body);
        return refused.isEmpty() ? ok() : failure(400, refused);
    }
    if (command == "release") {
        parts.holds.release();
        return ok();
    }
    if (command == "stamp-offset") {
        // Minutes and seconds are combined into one offset in seconds, each defaulting to 0; for
        // example, minutes 2 with seconds -30 gives 90.
        Mailbox::setStampOffset(body.value("minutes").toInt() * 60 + body.value("seconds").toInt());
        return ok();
    }
    if (command == "reply-date") {
        const std::optional<HttpReply::DateMode> mode = HttpReply::dateModeNamed(body.value("mode").toString());
        if (!mode)
            return failure(400, "reply-date mode is right, missing or garbled");
        // The offset defaults to 0 seconds when "offsetSeconds" is absent.
        HttpReply::setDateMode(*mode, body.value("offsetSeconds").toInt());
        return ok();
    }
    if (command == "clear-log") {
        parts.log.clear();
        return ok();
    }
    if (command == "shutdown") {
        // Leaves the connection time to send this answer before the event loop ends.
        QTimer::singleShot(ShutdownDelayMs, parts.shutdown);
        return ok();
    }
    return failure(404, "unknown control command " + QString::fromUtf8(command));
}

// Looks up the account named by the body's "email". A missing or unknown email gives nullopt,
// which each caller turns into 404.
std::optional<Account> ControlEndpoint::account(const QJsonObject &body)
{
    return parts.mailbox.store().accountByEmail(body.value("email").toString());
}

// Only SeedError is turned into a 400 with its message; on success the seeder's result object is
// returned with "ok" added.
HttpReply ControlEndpoint::seed(const QJsonObject &body)
{
    try {
        return ok(Seeder(parts.mailbox).apply(body));
    } catch (const SeedError &error) {
        return failure(400, QString::fromStdString(error.what()));
    }
}

HttpReply ControlEndpoint::advance(const QJsonObject &body)
{
    // "status" defaults to 1. A false result from advance means there is no pending sent item with
    // that id.
    if (!parts.mailbox.advance(body.value("id").toInt(), body.value("status").toInt(1)))
        return failure(404, "no pending sent item with that id");
    return ok();
}

HttpReply ControlEndpoint::receivedFax(const QJsonObject &body)
{
    const std::optional<Account> owner = account(body);
    if (!owner)
        return failure(404, "no such account");
    StoredObject fax;
    fax.sender = body.value("sender").toString();
    fax.pages = body.value("pages").toInt(1);
    fax.folder = body.value("folder").toInt(0);
    // An explicit status stands for one the service gives in odd cases (-100: deleted).
    fax.status = body.value("status").toInt(body.value("read").toBool() ? 1 : 0);
    fax.date = body.value("date").toString();
    // Given "base64", the decoded bytes are stored; otherwise a one-page PDF naming the sender is
    // made. The name defaults to "fax.pdf" and the type to "application/pdf".
    const QByteArray content = body.contains("base64")
                                   ? QByteArray::fromBase64(body.value("base64").toString().toLatin1())
                                   : PdfDocument::singlePage({"Fax from " + fax.sender});
    const int id =
        parts.mailbox.addReceivedFax(*owner, fax,
                                     {body.value("name").toString("fax.pdf"),
                                      body.value("contentType").toString("application/pdf"), content});
    return ok({{"id", id}});
}

HttpReply ControlEndpoint::change(const QJsonObject &body)
{
    const std::optional<Account> owner = account(body);
    if (!owner)
        return failure(404, "no such account");
    // "action" defaults to 1; the answer carries the timestamp the store gives the appended
    // change.
    const int timestamp = parts.mailbox.store().appendChange(
        owner->id, body.value("object").toInt(), body.value("type").toInt(), body.value("action").toInt(1));
    return ok({{"timestamp", timestamp}});
}

HttpReply ControlEndpoint::askReview(const QJsonObject &body)
{
    const std::optional<Account> owner = account(body);
    if (!owner)
        return failure(404, "no such account");
    parts.mailbox.askReview(*owner, body.value("times").toInt(1));
    return ok();
}

HttpReply ControlEndpoint::inject(const QJsonObject &body)
{
    QString error;
    const std::optional<Injection> injection = Injection::fromJson(body, &error);
    if (!injection)
        return failure(400, error);
    // Without "operation", the fault is armed under "*".
    parts.faults.arm(body.value("operation").toString("*"), *injection);
    return ok();
}

HttpReply ControlEndpoint::file(const QJsonObject &body)
{
    const QString name = body.value("name").toString();
    const std::optional<FileShelf::Mode> mode = fileMode(body.value("mode").toString());
    if (!mode)
        return failure(400, "mode is serve, 404, cut, endless or trickle");
    const int intervalMs = body.value("intervalMs").toInt(1000);
    // With "base64", the file is put with its content, mode, interval and "location"; without it,
    // only the mode of an existing file is changed. A false result from either path is answered
    // with the same 400.
    const bool done =
        body.contains("base64")
            ? parts.files.put(name, QByteArray::fromBase64(body.value("base64").toString().toLatin1()), *mode,
                              intervalMs, body.value("location").toString().toUtf8())
            : parts.files.setMode(name, *mode, intervalMs);
    return done ? ok() : failure(400, "no file of that name");
}

HttpReply ControlEndpoint::appVersion(const QJsonObject &body)
{
    // Each toString falls back to the current setting, so a key left out keeps its value.
    parts.settings.appVersion = body.value("version").toString(parts.settings.appVersion);
    parts.settings.appLink = body.value("link").toString(parts.settings.appLink);
    return ok();
}
