// Peers that would hold the caller for ever or fill its memory: a TLS handshake or a reply trickling in, a
// reply fed for ever, a reply far past any real one's size. Against the stand-in's injections and a peer
// that never finishes its hello.
#include "ConnectProxy.h"
#include "FacadeFixture.h"
#include "FixtureTransport.h"
#include "ProcessMemory.h"
#include "QelvoxProxy.h"
#include "QelvoxTestCase.h"
#include "SendSmsRequest.h"
#include "SettingsStore.h"
#include "TricklingPeer.h"
#include "qtFAXReceivedInfo.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <zlib.h>

namespace {

const std::chrono::milliseconds allowance(3000);

// The gzip stream of data.
QByteArray gzip(const QByteArray &data)
{
    z_stream stream{};
    QByteArray out(qsizetype(compressBound(uLong(data.size()))) + 64, '\0');
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

ServiceResult sendSms()
{
    SendSmsRequest sms;
    sms.numbers = {QStringLiteral("+3366")};
    sms.content = QStringLiteral("Trickled");
    return QelvoxAPI::sendSmsAsynchronous(&sms);
}

ServiceResult queryShift()
{
    int shift = 0;
    return QelvoxAPI::getShiftTime(&shift);
}

// The proxy the engines set up from now on take, or none.
void useProxy(quint16 port)
{
    SettingsStore &settings = SettingsStore::instance();
    QVERIFY(settings.setProxyEnabled(port != 0) &&
            settings.setProxyHost(port ? QStringLiteral("127.0.0.1") : QString()) && settings.setProxyPort(port));
    QelvoxAPI::resetConnection();
}

// An SMS sent, or a query, with how long it took in *elapsedMs, which the log shows beside the allowance.
ServiceResult timedCall(bool creation, qint64 *elapsedMs)
{
    QElapsedTimer clock;
    clock.start();
    const ServiceResult result = creation ? sendSms() : queryShift();
    *elapsedMs = clock.elapsed();
    qInfo("%s ended after %lld ms (allowance %lld ms)", QTest::currentDataTag(), *elapsedMs,
          qint64(allowance.count()));
    return result;
}

// The call ended at its deadline, well before the peer would have let it go.
bool endedAtTheDeadline(qint64 elapsedMs)
{
    return elapsedMs >= allowance.count() - 100 && elapsedMs < allowance.count() + 15000;
}

} // namespace

class HostileRepliesTest : public QelvoxTestCase
{
    Q_OBJECT

private:
    FacadeFixture fixture;

protected:
    void setUp() override { fixture.reset(); }

private slots:
    void initTestCase()
    {
        QVERIFY(fixture.start());
        QelvoxAPI::setCallAllowance(allowance);
    }

    // A byte a second would take the reply ten minutes, and a reply fed at twice the slowest rate would go
    // on until its size bound; the call ends at its deadline instead, as one whose connection was lost: not
    // reached for a query, a lost answer for a creation, whose request went out.
    void slowReplyEndsAtTheDeadline_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("creation");
        QTest::addColumn<QJsonObject>("fault");
        const QJsonObject trickle{{"kind", "trickle"}, {"intervalMs", 1000}};
        // Blanks between the body and its element, which a reader skips: 30 MB stays under the reply's bound,
        // so only the deadline can end it, after some 16 minutes.
        const QJsonObject feed{{"kind", "flood"}, {"bytes", 30 * 1024 * 1024}, {"rate", 32 * 1024},
                               {"after", "Body>"}, {"filler", " "}};
        QTest::newRow("trickled query") << "getShiftTime" << false << trickle;
        QTest::newRow("trickled creation") << "sendSmsAsynchronous" << true << trickle;
        QTest::newRow("query fed at 32 KB/s") << "getShiftTime" << false << feed;
        QTest::newRow("creation fed at 32 KB/s") << "sendSmsAsynchronous" << true << feed;
    }

    void slowReplyEndsAtTheDeadline()
    {
        QFETCH(QString, operation);
        QFETCH(bool, creation);
        QFETCH(QJsonObject, fault);
        fixture.injectOnce(operation, fault);

        qint64 elapsed = 0;
        const ServiceResult result = timedCall(creation, &elapsed);

        QVERIFY2(endedAtTheDeadline(elapsed), qPrintable(QString::number(elapsed)));
        QCOMPARE(result.kind(), creation ? ServiceResult::Kind::AnswerLost : ServiceResult::Kind::NotReached);
        // The next call has the engine to itself again.
        QCOMPARE(queryShift().kind(), ServiceResult::Kind::Done);
    }

    // A document may take the time its announced length needs at the slowest rate on top of the allowance,
    // and arrives whole though it comes slower than the allowance alone lets; a call's reply announcing the
    // same length may not.
    void announcedLengthExtendsOnlyADocument_data()
    {
        QTest::addColumn<bool>("document");
        QTest::newRow("document") << true;
        QTest::newRow("query") << false;
    }

    void announcedLengthExtendsOnlyADocument()
    {
        QFETCH(bool, document);
        // Five seconds of blanks before the reply's element: the document's bound is some 13 s.
        const QJsonObject feed{{"kind", "flood"}, {"bytes", 160 * 1024}, {"rate", 32 * 1024},
                               {"after", "Body>"}, {"filler", " "}};
        fixture.injectOnce(document ? "downloadFile" : "getShiftTime", feed);
        QTemporaryDir folder;
        const QString target = folder.filePath("fax.pdf");
        const qtFAXReceivedInfo fax(Accounts::annReceivedFax, 1);

        QElapsedTimer clock;
        clock.start();
        const ServiceResult result = document ? QelvoxAPI::downloadFile(&fax, "pdf", target) : queryShift();
        const qint64 elapsed = clock.elapsed();
        qInfo("%s ended after %lld ms (allowance %lld ms)", QTest::currentDataTag(), elapsed,
              qint64(allowance.count()));

        if (document) {
            QCOMPARE(result.kind(), ServiceResult::Kind::Done);
            QVERIFY2(elapsed > allowance.count(), qPrintable(QString::number(elapsed)));
            QFile file(target);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray::fromBase64("JVBERi0xLjQKJcOkw7zDtsOfCjEgMCBvYmoKPDwvVHlwZS9DYXRh"
                                                            "bG9nPj4KZW5kb2JqCg=="));
        } else {
            QVERIFY2(endedAtTheDeadline(elapsed), qPrintable(QString::number(elapsed)));
            QCOMPARE(result.kind(), ServiceResult::Kind::NotReached);
        }
    }

    // A peer that answers the hello a byte every 80 ms, on the way or behind a proxy's tunnel, would hold
    // the handshake for 22 minutes; the call gives the connection up at its deadline, as the service not
    // reached, and the next call reaches the service.
    void trickledHandshakeEndsAtTheDeadline_data()
    {
        QTest::addColumn<bool>("throughProxy");
        QTest::addColumn<bool>("creation");
        QTest::addColumn<int>("intervalMs");
        QTest::newRow("query, direct") << false << false << 80;
        QTest::newRow("creation, direct") << false << true << 80;
        QTest::newRow("query, through a proxy") << true << false << 80;
        QTest::newRow("query, silent after the record's head") << false << false << 3600000;
    }

    void trickledHandshakeEndsAtTheDeadline()
    {
        QFETCH(bool, throughProxy);
        QFETCH(bool, creation);
        QFETCH(int, intervalMs);
        TricklingPeer peer(intervalMs);
        ConnectProxy proxy;
        proxy.redirectTo(peer.port());
        useProxy(throughProxy ? proxy.port() : 0);
        QelvoxAPI::setServiceOrigin("https://127.0.0.1:" + QByteArray::number(peer.port()),
                                    fixture.standin.caFile().toUtf8());

        qint64 elapsed = 0;
        const ServiceResult result = timedCall(creation, &elapsed);
        fixture.useHttps();
        useProxy(0);

        QCOMPARE(peer.connections(), 1);
        QCOMPARE(proxy.tunnels().size(), throughProxy ? 1 : 0);
        QVERIFY2(endedAtTheDeadline(elapsed), qPrintable(QString::number(elapsed)));
        // Nothing went out: not even a creation is in doubt.
        QCOMPARE(result.kind(), ServiceResult::Kind::NotReached);
        QCOMPARE(queryShift().kind(), ServiceResult::Kind::Done);
    }

    // 400 MB of text in the version: read no further than the bound, and forgotten with the reply.
    void floodedReplyIsUnreadable()
    {
        // The deadline is not what this is about: a stand-in still busy with an earlier test's trickle must
        // not end the call before its bound does.
        QelvoxAPI::setCallAllowance(std::chrono::minutes(3));
        const QString version = QStringLiteral("9.9.9-flood");
        QVERIFY(fixture.standin.control("app-version", {{"version", version}}).value("ok").toBool());
        std::string read;
        QString url;
        QCOMPARE(QelvoxAPI::getAppVersion(&read, &url).status(), 0);
        QCOMPARE(QString::fromStdString(read), version);
        const qint64 before = ProcessMemory::residentMb();

        const qint64 floodMb = 400;
        fixture.injectOnce("getAppVersion", {{"kind", "flood"}, {"bytes", floodMb * 1024 * 1024}, {"after", version}});
        QCOMPARE(QelvoxAPI::getAppVersion(&read, &url).status(), int(SOAP_LENGTH));
        QVERIFY(read.empty());
        const qint64 after = ProcessMemory::residentMb();
        QCOMPARE(QelvoxAPI::getAppVersion(&read, &url).status(), 0);
        const qint64 afterNext = ProcessMemory::residentMb();
        qInfo("resident memory: %lld MB before, %lld MB after a %lld MB reply, %lld MB after the next call",
              before, after, floodMb, afterNext);
        // The bound is 32 MB of reply; what it costs to read that much stays far below the flood.
        QVERIFY2(after - before < 200, qPrintable(QString::number(after - before)));
    }

    // A small compressed reply that inflates past the bound is bound by what it inflates to.
    void compressedFloodIsBoundAsItInflates()
    {
        const QByteArray plain = soapReply("<ns1:QelvoxService.getAppVersionResponse><return xsi:type=\"ns1:AppVersion\">"
                                           "<version>" + QByteArray(200 * 1024 * 1024, '9') + "</version>"
                                           "<link>http://127.0.0.1/setup.exe</link></return>"
                                           "</ns1:QelvoxService.getAppVersionResponse>");
        const qsizetype headEnd = plain.indexOf("\r\n\r\n") + 4;
        const QByteArray body = gzip(plain.mid(headEnd));
        const QByteArray reply = "HTTP/1.1 200 OK\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Encoding: gzip\r\n"
                                 "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
        const qint64 before = ProcessMemory::residentMb();
        QelvoxProxy engine;
        FixtureTransport transport(&engine, reply);
        ns1__QelvoxService_x002egetAppVersionResponse answer{};
        const int status = engine.getAppVersion("linux", "ZQD", answer);
        const qint64 after = ProcessMemory::residentMb();
        qInfo("a %lld KB reply inflating to 200 MB: status %d, resident memory %lld MB before, %lld MB after",
              qint64(reply.size() / 1024), status, before, after);
        QCOMPARE(status, int(SOAP_LENGTH));
    }
};

QTEST_GUILESS_MAIN(HostileRepliesTest)
#include "tst_hostilereplies.moc"
