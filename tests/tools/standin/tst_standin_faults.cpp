// Fault injection per operation and the plain file downloads, seen from a raw HTTP client.

#include "QelvoxTestCase.h"
#include "SoapMessages.h"
#include "StandinProcess.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QThread>
#include <QXmlStreamReader>
#include <QtTest>
#include <memory>

using namespace soapmsg;

namespace {

const Credentials demo{"demo@qelvox.test", md5("demo-fax-2029")};

// Reads the whole document token by token, because QXmlStreamReader reports a syntax error only
// once it reaches it. hasError() is true after any error met on the way.
bool wellFormed(const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

} // namespace

class StandinFaultTest : public QelvoxTestCase
{
    Q_OBJECT

protected:
    void setUp() override;

private slots:
    void initTestCase();
    void soapFaults_data();
    void soapFaults();
    void httpErrorStatus();
    void connectionClosedMidReply();
    void replyLostAfterTheOperationRan_data();
    void replyLostAfterTheOperationRan();
    void delayedReply();
    void heldReplyWaitsForRelease();
    void malformedReply();
    void injectionCountsItsUses();
    void faultReplacesTheOperation();
    void otherOperationsAreUntouched();
    void faultMatchedToOneObject();
    void unknownInjectionIsRejected();
    void fileDownloads();

private:
    // Shared by every slot and started once in initTestCase. Seeded files and created objects
    // therefore carry over from slot to slot, while injections are cleared in setUp.
    StandinProcess standin{{"--demo"}};
};

void StandinFaultTest::initTestCase()
{
    QVERIFY2(standin.start(), qPrintable(standin.errorText()));
}

// Hook of QelvoxTestCase that drops every armed injection, so that a fault left by one slot cannot
// answer a request in the next.
void StandinFaultTest::setUp()
{
    QVERIFY(standin.control("clear-injections").value("ok").toBool());
}

void StandinFaultTest::soapFaults_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("envelopeNs");
    QTest::addColumn<QString>("codeElement");
    QTest::addColumn<QString>("prefix");
    const QString soap11 = "http://schemas.xmlsoap.org/soap/envelope/";
    const QString soap12 = "http://www.w3.org/2003/05/soap-envelope";
    QTest::newRow("SOAP 1.1 Server") << "soap11-fault"
                                     << "SOAP-ENV:Server" << soap11 << "faultcode"
                                     << "";
    // A code with a trailing numbered part must come back exactly as given.
    QTest::newRow("SOAP 1.1 numbered") << "soap11-fault"
                                       << "SOAP-ENV:Client:12" << soap11 << "faultcode"
                                       << "";
    QTest::newRow("SOAP 1.2 Receiver") << "soap12-fault"
                                       << "SOAP-ENV:Receiver" << soap12 << "Value"
                                       << "";
    // A caller-chosen prefix must be used for the envelope binding as well.
    QTest::newRow("SOAP 1.1 under s") << "soap11-fault"
                                      << "s:Client" << soap11 << "faultcode"
                                      << "s";
    QTest::newRow("SOAP 1.2 under env") << "soap12-fault"
                                        << "env:Sender" << soap12 << "Value"
                                        << "env";
}

void StandinFaultTest::soapFaults()
{
    QFETCH(QString, kind);
    QFETCH(QString, code);
    QFETCH(QString, envelopeNs);
    QFETCH(QString, codeElement);
    QFETCH(QString, prefix);
    // The fault is armed on getShiftTime only, and its reason text is checked for in the body
    // further down.
    QVERIFY(standin
                .inject("getShiftTime",
                        {{"kind", kind}, {"code", code}, {"reason", "try later"}, {"prefix", prefix}})
                .value("ok")
                .toBool());
    const HttpExchange::Response reply = standin.send(accountCall("getShiftTime", {}, demo));
    // Both SOAP versions deliver their fault with HTTP status 500.
    QCOMPARE(reply.status, 500);
    const QString bound = prefix.isEmpty() ? "SOAP-ENV" : prefix;
    QVERIFY(reply.body.contains(QString("<%1:Envelope xmlns:%1=\"%2\">").arg(bound, envelopeNs).toUtf8()));
    QVERIFY(wellFormed(reply.body));
    // For SOAP 1.1 the code is read from faultcode, and for SOAP 1.2 from Value.
    QCOMPARE(text(reply.body, codeElement), code);
    QVERIFY(reply.body.contains("try later"));
    // The request log records, under reply.injected, which injection kind answered the request.
    QCOMPARE(standin.lastRequest().value("reply").toObject().value("injected").toString(), kind);
}

void StandinFaultTest::httpErrorStatus()
{
    // The result of inject is not checked here. The 503 status alone shows that it took effect.
    standin.inject("getShiftTime", {{"kind", "http-status"}, {"status", 503}});
    const HttpExchange::Response reply = standin.send(accountCall("getShiftTime", {}, demo));
    QCOMPARE(reply.status, 503);
    // A plain HTTP error carries no SOAP envelope at all.
    QVERIFY(!reply.body.contains("Envelope"));
}

void StandinFaultTest::connectionClosedMidReply()
{
    // With "close" the client gets a 200 head and only part of the body before the connection
    // ends. Hence truncated() is true while the body is not empty.
    standin.inject("reviewObjects", {{"kind", "close"}});
    const HttpExchange::Response reply = standin.send(accountCall("reviewObjects", {}, demo));
    QCOMPARE(reply.status, 200);
    QVERIFY(reply.truncated());
    QVERIFY(reply.body.size() > 0);
}

void StandinFaultTest::replyLostAfterTheOperationRan_data()
{
    QTest::addColumn<QJsonObject>("injection");
    QTest::addColumn<bool>("cut");
    // The head promises the body and nothing of it comes; or a whole reply says it has none.
    QTest::newRow("cut after the head") << QJsonObject{{"kind", "close"}, {"cutAfter", "head"}} << true;
    QTest::newRow("empty reply") << QJsonObject{{"kind", "empty"}} << false;
}

void StandinFaultTest::replyLostAfterTheOperationRan()
{
    QFETCH(QJsonObject, injection);
    QFETCH(bool, cut);
    // An id of 0 asks for a new group. The group's creation is what the change query below looks
    // for.
    const QByteArray group =
        "<info xsi:type=\"ContactGroupInfo\">" + intParam("id", 0) + stringParam("name", "Lost") + "</info>";
    // The timestamp from reviewObjects is the baseline from which getModifiedObjects reports the
    // new group.
    const int before = text(standin.send(accountCall("reviewObjects", {}, demo)).body, "timestamp").toInt();
    QVERIFY(standin.inject("updateContactGroupInfo", injection).value("ok").toBool());

    const HttpExchange::Response reply = standin.send(accountCall("updateContactGroupInfo", group, demo));
    QCOMPARE(reply.status, 200);
    // In both rows the body is empty. In the cut row the head announces a positive Content-Length,
    // so the reply counts as truncated. In the empty row the reply is complete and announces no
    // length.
    QVERIFY(reply.body.isEmpty());
    QCOMPARE(reply.truncated(), cut);
    QCOMPARE(reply.contentLength > 0, cut);
    // The group was made all the same.
    const HttpExchange::Response changes =
        standin.send(accountCall("getModifiedObjects", intParam("timestamp", before), demo));
    // A non-empty actions list shows that the update ran even though its reply was lost.
    QVERIFY(!items(changes.body, "actions").isEmpty());
    QCOMPARE(
        standin.lastRequest("updateContactGroupInfo").value("reply").toObject().value("injected").toString(),
        injection.value("kind").toString());
}

void StandinFaultTest::delayedReply()
{
    // The delay holds back an otherwise normal reply by 700 before sending it.
    standin.inject("getShiftTime", {{"kind", "delay"}, {"delayMs", 700}});
    QElapsedTimer clock;
    clock.start();
    const HttpExchange::Response reply = standin.send(accountCall("getShiftTime", {}, demo));
    // QElapsedTimer counts milliseconds, so the call must have taken at least the injected delay.
    QVERIFY(clock.elapsed() >= 700);
    QCOMPARE(reply.status, 200);
    QCOMPARE(text(reply.body, "return"), QString("3600"));
}

void StandinFaultTest::heldReplyWaitsForRelease()
{
    // With "hold" and times 1, only the first getShiftTime reply is kept back until the release
    // command.
    standin.inject("getShiftTime", {{"kind", "hold"}, {"times", 1}});
    HttpExchange::Response reply;
    const quint16 port = standin.httpPort();
    std::unique_ptr<QThread> caller(QThread::create([&reply, port] {
        reply = HttpExchange::send(port, accountCall("getShiftTime", {}, demo), {}, 60000);
    }));
    caller->start();
    // Polls until the log shows that the held request has arrived.
    QTRY_COMPARE(standin.lastRequest("getShiftTime").value("reply").toObject().value("injected").toString(),
                 QString("hold"));
    // Held, not merely slow: other requests are answered meanwhile.
    QCOMPARE(standin.send(accountCall("getShiftTime", {}, demo)).status, 200);
    // The held call must still be waiting after the second request was answered.
    QVERIFY(!caller->isFinished());

    QVERIFY(standin.control("release").value("ok").toBool());
    // After release, the held caller must finish within ten seconds.
    QVERIFY(caller->wait(10000));
    QCOMPARE(reply.status, 200);
    QCOMPARE(text(reply.body, "return"), QString("3600"));
    // The log records header names, and SOAPAction must be among them.
    QVERIFY(standin.lastRequest("getShiftTime").value("headers").toArray().contains("SOAPAction"));
}

void StandinFaultTest::malformedReply()
{
    // "malformed" answers with a complete 200 reply whose body fails XML parsing.
    standin.inject("getShiftTime", {{"kind", "malformed"}});
    const HttpExchange::Response reply = standin.send(accountCall("getShiftTime", {}, demo));
    QCOMPARE(reply.status, 200);
    QVERIFY(!reply.truncated());
    QVERIFY(!wellFormed(reply.body));
}

void StandinFaultTest::injectionCountsItsUses()
{
    // times 1 lets the injection answer one request only, after which the operation replies
    // normally.
    standin.inject("getShiftTime", {{"kind", "http-status"}, {"status", 502}, {"times", 1}});
    QCOMPARE(standin.send(accountCall("getShiftTime", {}, demo)).status, 502);
    QCOMPARE(standin.send(accountCall("getShiftTime", {}, demo)).status, 200);
}

void StandinFaultTest::faultReplacesTheOperation()
{
    // No times is given, but the fault is used only once here.
    standin.inject("updateContactGroupInfo", {{"kind", "soap11-fault"}, {"code", "SOAP-ENV:Server"}});
    const QByteArray group =
        "<info xsi:type=\"ContactGroupInfo\">" + intParam("id", 0) + stringParam("name", "Never") + "</info>";
    const int before = text(standin.send(accountCall("reviewObjects", {}, demo)).body, "timestamp").toInt();
    QCOMPARE(standin.send(accountCall("updateContactGroupInfo", group, demo)).status, 500);
    const HttpExchange::Response changes =
        standin.send(accountCall("getModifiedObjects", intParam("timestamp", before), demo));
    // No actions since the baseline means the refused update changed nothing.
    QVERIFY(items(changes.body, "actions").isEmpty());
    // The refused request is still in the log, with what it carried.
    const QJsonObject logged = standin.lastRequest("updateContactGroupInfo");
    // The logged params are decoded into nested JSON, so info.name is the group name that was
    // sent.
    QCOMPARE(logged.value("params").toObject().value("info").toObject().value("name").toString(),
             QString("Never"));
}

void StandinFaultTest::otherOperationsAreUntouched()
{
    // An injection on reviewObjects must not reach getShiftTime. The operation name "*" matches
    // every operation.
    standin.inject("reviewObjects", {{"kind", "http-status"}, {"status", 503}});
    QCOMPARE(standin.send(accountCall("getShiftTime", {}, demo)).status, 200);
    standin.inject("*", {{"kind", "http-status"}, {"status", 503}});
    QCOMPARE(standin.send(accountCall("getShiftTime", {}, demo)).status, 503);
}

void StandinFaultTest::faultMatchedToOneObject()
{
    // Builds a getObjects request for a single object of type 2 and returns only the HTTP status.
    const auto fetch = [this](int object) {
        const QByteArray wanted = "<data xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"ObjectData[1]\">"
                                  "<item xsi:type=\"ObjectData\">" +
                                  intParam("object", object) + intParam("type", 2) + "</item></data>";
        return standin.send(accountCall("getObjects", wanted, demo)).status;
    };
    // objectId narrows the fault to requests for object 777. Only those requests use up its single
    // time.
    standin.inject("getObjects", {{"kind", "soap11-fault"}, {"objectId", 777}, {"times", 1}});
    // A fetch of other objects runs and uses nothing up.
    QCOMPARE(fetch(778), 200);
    // The first fetch of 777 gets the fault, and the second runs normally because the one use is
    // spent.
    QCOMPARE(fetch(777), 500);
    QCOMPARE(fetch(777), 200);
}

void StandinFaultTest::unknownInjectionIsRejected()
{
    // An unknown kind is refused with ok false, and nothing is armed: the next call succeeds.
    const QJsonObject answer = standin.inject("getShiftTime", {{"kind", "explode"}});
    QVERIFY(!answer.value("ok").toBool());
    QCOMPARE(standin.send(accountCall("getShiftTime", {}, demo)).status, 200);
}

void StandinFaultTest::fileDownloads()
{
    // 4096 bytes of 'x' serve as the installer's content.
    const QByteArray installer(4096, 'x');
    // The file command stores the decoded bytes under the given name, and /files/ then serves them
    // unchanged.
    QVERIFY(
        standin
            .control("file", {{"name", "setup.exe"}, {"base64", QString::fromLatin1(installer.toBase64())}})
            .value("ok")
            .toBool());
    HttpExchange::Response reply = standin.send(HttpExchange::get("/files/setup.exe"));
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.body, installer);

    // mode "cut" makes the same download stop before the whole body is sent.
    standin.control("file", {{"name", "setup.exe"}, {"mode", "cut"}});
    reply = standin.send(HttpExchange::get("/files/setup.exe"));
    QCOMPARE(reply.status, 200);
    QVERIFY(reply.truncated());

    // mode "404" turns the download into a not-found reply.
    standin.control("file", {{"name", "setup.exe"}, {"mode", "404"}});
    QCOMPARE(standin.send(HttpExchange::get("/files/setup.exe")).status, 404);
    // An encoded "../" in the path is answered with 404.
    QCOMPARE(standin.send(HttpExchange::get("/files/..%2Fetc%2Fpasswd")).status, 404);
    // A stored name containing "../" is refused by the file command.
    QVERIFY(!standin.control("file", {{"name", "../escape"}, {"base64", "eA=="}}).value("ok").toBool());

    // The version check announces a link to the default installer on the plain port.
    const HttpExchange::Response version = standin.send(
        accountCall("getAppVersion", stringParam("os", "WIN") + stringParam("app", "ZQD"), demo));
    const QString link = text(version.body, "link");
    // QELVOX_VERSION is a build macro, and the version check must announce exactly that value.
    QCOMPARE(text(version.body, "version"), QStringLiteral(QELVOX_VERSION));
    QVERIFY(link.startsWith(standin.httpUrl() + "/files/"));
    // Dropping the leading httpUrl() leaves the path part of the link, starting with "/files/".
    // That path must download with status 200.
    QCOMPARE(standin.send(HttpExchange::get(link.mid(standin.httpUrl().size()).toLatin1())).status, 200);
}

QTEST_GUILESS_MAIN(StandinFaultTest)
#include "tst_standin_faults.moc"
