#include "FaultInjector.h"

#include <QJsonArray>
#include <algorithm>

namespace {

// Pairs a kind with the name that control requests use for it; the same table serves both fromJson
// and kindName.
struct KindName
{
    Injection::Kind kind;
    const char *name;
};

const KindName kindNames[] = {
    {Injection::Kind::Soap11Fault, "soap11-fault"},
    {Injection::Kind::Soap12Fault, "soap12-fault"},
    {Injection::Kind::HttpStatus, "http-status"},
    {Injection::Kind::Drop, "drop"},
    {Injection::Kind::CloseMidReply, "close"},
    {Injection::Kind::Delay, "delay"},
    {Injection::Kind::Hold, "hold"},
    {Injection::Kind::Malformed, "malformed"},
    {Injection::Kind::Empty, "empty"},
    {Injection::Kind::Trickle, "trickle"},
    {Injection::Kind::Flood, "flood"},
};

// Whether any "object" member of the decoded parameters, at any depth, is the id.
bool namesObject(const QJsonValue &value, int id)
{
    // Arrays are searched item by item, so {"items":[{"object":7}]} names 7.
    if (value.isArray()) {
        const QJsonArray items = value.toArray();
        return std::any_of(items.begin(), items.end(),
                           [id](const QJsonValue &item) { return namesObject(item, id); });
    }
    if (!value.isObject())
        return false;
    const QJsonObject object = value.toObject();
    for (auto member = object.begin(); member != object.end(); ++member) {
        // An "object" member is only compared, never searched inside; a value that is not an
        // integral number reads as -1 and so names no non-negative id.
        const bool named = member.key() == QLatin1String("object") ? member.value().toInt(-1) == id
                                                                   : namesObject(member.value(), id);
        if (named)
            return true;
    }
    return false;
}

// toHtmlEscaped escapes <, >, & and the double quote, so test text cannot break the XML it is put
// into.
QByteArray escaped(const QString &text)
{
    return text.toHtmlEscaped().toUtf8();
}

// The prefix that the fault's envelope binds to its namespace; "SOAP-ENV" by default.
QByteArray prefixOf(const Injection &injection)
{
    return escaped(injection.prefix.isEmpty() ? "SOAP-ENV" : injection.prefix);
}

// Wraps the fault content in Envelope, Body and Fault elements of prefix p, binding p to the
// namespace ns on the Envelope.
QByteArray envelope(const QByteArray &p, const char *ns, const QByteArray &fault)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + p + ":Envelope xmlns:" + p + "=\"" + ns +
           "\"><" + p + ":Body><" + p + ":Fault>" + fault + "</" + p + ":Fault></" + p + ":Body></" + p +
           ":Envelope>";
}

// <p:name>content</p:name>
QByteArray element(const QByteArray &p, const char *name, const QByteArray &content)
{
    const QByteArray tag = p + ':' + name;
    return '<' + tag + '>' + content + "</" + tag + '>';
}

// SOAP 1.1 fault: unqualified faultcode and faultstring children; the code defaults to
// "SOAP-ENV:Client" and is otherwise written as given.
QByteArray soap11Fault(const Injection &injection)
{
    return envelope(prefixOf(injection), "http://schemas.xmlsoap.org/soap/envelope/",
                    "<faultcode>" + escaped(injection.code.isEmpty() ? "SOAP-ENV:Client" : injection.code) +
                        "</faultcode><faultstring>" + escaped(injection.reason) + "</faultstring>");
}

// SOAP 1.2 fault: a Code with a Value (default "SOAP-ENV:Sender") and an optional Subcode, then a
// Reason whose Text is marked English.
QByteArray soap12Fault(const Injection &injection)
{
    const QByteArray p = prefixOf(injection);
    // The Subcode is left out entirely when not given, so Code then holds only its Value.
    const QByteArray subcode = injection.subcode.isEmpty()
                                   ? QByteArray()
                                   : element(p, "Subcode", element(p, "Value", escaped(injection.subcode)));
    const QByteArray code = escaped(injection.code.isEmpty() ? "SOAP-ENV:Sender" : injection.code);
    return envelope(
        p, "http://www.w3.org/2003/05/soap-envelope",
        element(p, "Code", element(p, "Value", code) + subcode) +
            element(p, "Reason",
                    '<' + p + ":Text xml:lang=\"en\">" + escaped(injection.reason) + "</" + p + ":Text>"));
}

// The reply's own content type: a document goes in a multipart reply, whose parts the filler must not lose.
QByteArray contentTypeOf(const QByteArray &reply)
{
    const QByteArray name = "content-type:";
    // Looks only at the head, up to the first blank line. Lines are split on LF and trimmed, so
    // the CR and any spaces around the value drop away, and the header name matches in any case.
    for (const QByteArray &line : reply.left(reply.indexOf("\r\n\r\n")).split('\n')) {
        if (line.toLower().startsWith(name))
            return line.mid(name.size()).trimmed();
    }
    return "text/xml; charset=utf-8";
}

} // namespace

// These four kinds need no real reply to build on; every other kind alters one.
bool Injection::replacesOperation() const
{
    return kind == Kind::Soap11Fault || kind == Kind::Soap12Fault || kind == Kind::HttpStatus || kind == Kind::Drop;
}

// The SOAP faults carry the injection's status, which is 500 unless the test gave one.
HttpReply Injection::reply() const
{
    switch (kind) {
    case Kind::Soap11Fault:
        return HttpReply::make(status, "text/xml; charset=utf-8", soap11Fault(*this));
    case Kind::Soap12Fault:
        return HttpReply::make(status, "text/xml; charset=utf-8", soap12Fault(*this));
    // Status 0 and no bytes: the connection is aborted without an answer, after delayMs if one was
    // set.
    case Kind::Drop: {
        HttpReply dropped;
        dropped.status = 0;
        dropped.closeWithoutReply = true;
        dropped.delayMs = delayMs;
        return dropped;
    }
    // HttpStatus lands here: the given status with the test's body, or a small HTML page when that
    // body is empty.
    default:
        return HttpReply::make(status, "text/html",
                               body.isEmpty() ? "<html><body>injected</body></html>" : body);
    }
}

HttpReply Injection::alter(const HttpReply &real) const
{
    HttpReply reply = real;
    // This is the offset of the body's first byte. Example: a head of 120 bytes, including its
    // blank line, gives 120.
    const qsizetype headEnd = real.bytes.indexOf("\r\n\r\n") + 4;
    switch (kind) {
    case Kind::Delay:
        reply.delayMs = delayMs;
        break;
    case Kind::Hold:
        reply.held = true;
        break;
    case Kind::CloseMidReply:
        // By default the head and half the body go out, so the body ends short of its Content-Length.
        if (cutAfterHead)
            reply.cutAfter = headEnd;
        else
            reply.cutAfter = cutAfter >= 0 ? cutAfter : headEnd + (real.bytes.size() - headEnd) / 2;
        break;
    case Kind::Malformed: {
        // The malformed reply is always status 200. Example: a 40-byte real body becomes its first
        // 20 bytes followed by "<</>", unless the test supplied its own body.
        const QByteArray realBody = real.bytes.mid(headEnd);
        reply = HttpReply::make(200, "text/xml; charset=utf-8",
                                body.isEmpty() ? realBody.left(realBody.size() / 2) + "<</>" : body);
        break;
    }
    // Sends a 200 with Content-Length 0, whatever the operation answered.
    case Kind::Empty:
        reply = HttpReply::make(200, "text/xml; charset=utf-8", QByteArray());
        break;
    case Kind::Trickle:
        // At least one millisecond between bytes, so a zero or negative interval still trickles.
        reply.trickleMs = std::max(intervalMs, 1);
        break;
    case Kind::Flood:
        reply = flooded(real);
        break;
    default:
        break;
    }
    return reply;
}

HttpReply Injection::flooded(const HttpReply &real) const
{
    // Takes the real body and rebuilds the reply around it, with a fresh head that keeps the real
    // status and content type.
    const QByteArray body = real.bytes.mid(real.bytes.indexOf("\r\n\r\n") + 4);
    // Without a marker, or when the marker is not in the body, the filler goes right at the body's
    // start.
    const qsizetype marker = after.isEmpty() ? -1 : body.indexOf(after);
    HttpReply reply = HttpReply::make(real.status, contentTypeOf(real.bytes), body);
    // The head announces the swollen length, so that the client reads on past the real end.
    reply.bytes.replace("Content-Length: " + QByteArray::number(body.size()),
                        "Content-Length: " + QByteArray::number(body.size() + bytes));
    // This is where the connection starts writing filler, counted from the reply's first byte.
    // Example: a 150-byte head and the marker "<Body>" at body offset 40 give 150 + 40 + 6 = 196.
    reply.fillAt = reply.bytes.indexOf("\r\n\r\n") + 4 + (marker >= 0 ? marker + after.size() : 0);
    reply.fillBytes = bytes;
    reply.fillRate = rate;
    reply.fillChar = filler;
    return reply;
}

// Unset members take the defaults below; an unknown or absent kind is the only case refused.
std::optional<Injection> Injection::fromJson(const QJsonObject &json, QString *error)
{
    Injection injection;
    const QString kind = json.value("kind").toString();
    bool known = false;
    for (const KindName &entry : kindNames)
        if (kind == QLatin1String(entry.name)) {
            injection.kind = entry.kind;
            known = true;
        }
    if (!known) {
        *error = "unknown kind \"" + kind + "\"";
        return std::nullopt;
    }
    injection.code = json.value("code").toString();
    injection.prefix = json.value("prefix").toString();
    injection.subcode = json.value("subcode").toString();
    injection.reason = json.value("reason").toString("Injected fault");
    injection.status = json.value("status").toInt(500);
    injection.delayMs = json.value("delayMs").toInt(0);
    injection.intervalMs = json.value("intervalMs").toInt(1000);
    injection.bytes = json.value("bytes").toInteger(0);
    injection.rate = json.value("rate").toInteger(0);
    // Only the first Latin-1 character of "filler" counts; an empty value gives 'x'.
    const QByteArray filler = json.value("filler").toString().toLatin1();
    injection.filler = filler.isEmpty() ? 'x' : filler.at(0);
    injection.after = json.value("after").toString().toUtf8();
    // "cutAfter" is either the word "head" or a byte offset into the whole reply; with "head", the
    // integer read below yields -1.
    injection.cutAfterHead = json.value("cutAfter").toString() == QLatin1String("head");
    injection.cutAfter = json.value("cutAfter").toInteger(-1);
    injection.body = json.value("body").toString().toUtf8();
    // "times" sets the number of uses; without it the injection stays until cleared. A value of
    // zero or below is never counted down in take, so it never runs out either.
    injection.remaining = json.value("times").toInt(-1);
    injection.objectId = json.value("objectId").toInt(-1);
    injection.email = json.value("email").toString();
    return injection;
}

QString Injection::kindName(Kind kind)
{
    for (const KindName &entry : kindNames)
        if (entry.kind == kind)
            return entry.name;
    return {};
}

// Tries the operation and then "*"; for each, it tries the caller's account and then any account.
// The first armed entry found wins.
std::optional<Injection> FaultInjector::take(const QString &operation, const QString &email,
                                            const QJsonObject &params)
{
    auto found = armed.end();
    for (const QString &name : {operation, QStringLiteral("*")}) {
        for (const QString &account : {email, QString()}) {
            if (found == armed.end())
                found = armed.find({name, account});
        }
    }
    if (found == armed.end())
        return std::nullopt;
    // A call about other objects runs as if nothing were armed, and uses up nothing.
    if (found->objectId >= 0 && !namesObject(params, found->objectId))
        return std::nullopt;
    // The copy is taken first, because erasing frees the stored entry.
    const Injection injection = *found;
    // Only a positive count is used up; the call that takes the last use still gets the injection.
    if (found->remaining > 0 && --found->remaining == 0)
        armed.erase(found);
    return injection;
}
