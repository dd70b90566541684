// Peers that would hold the caller for ever or fill its memory: a TLS handshake or a reply trickling in, a
// reply fed for ever, a reply far past any real one's size. Against the stand-in's injections and a peer
// that never finishes its hello.
#include "ConnectProxy.h"
#include "DownloadProgress.h"
#include "ExchangeBound.h"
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
#include <QScopeGuard>
#include <QThread>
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

    // A document that comes at the slowest rate or faster is given the time it takes, and arrives whole though
    // it takes longer than the allowance alone lets; one that comes slower runs out of time whatever length it
    // announces (512 MB at 1,000 bytes a second, which the announced length would have given nine hours); a
    // call's reply fed as fast as the first gets no time for its bytes.
    void documentIsGivenTheTimeOfWhatArrives_data()
    {
        QTest::addColumn<bool>("document");
        QTest::addColumn<QJsonObject>("feed");
        // Blanks before the reply's element: five seconds of them at 32 KB/s.
        const QJsonObject fast{{"kind", "flood"}, {"bytes", 160 * 1024}, {"rate", 32 * 1024},
                               {"after", "Body>"}, {"filler", " "}};
        const QJsonObject slow{{"kind", "flood"}, {"bytes", 512 * 1024 * 1024 - 64 * 1024}, {"rate", 1000},
                               {"after", "Body>"}, {"filler", " "}};
        QTest::newRow("document at 32 KB/s") << true << fast;
        QTest::newRow("document of 512 MB at 1,000 bytes a second") << true << slow;
        QTest::newRow("query at 32 KB/s") << false << fast;
    }

    void documentIsGivenTheTimeOfWhatArrives()
    {
        QFETCH(bool, document);
        QFETCH(QJsonObject, feed);
        fixture.injectOnce(document ? "downloadFile" : "getShiftTime", feed);
        QTemporaryDir folder;
        const QString target = folder.filePath("fax.pdf");
        const qtFAXReceivedInfo fax(Accounts::annReceivedFax, 1);

        QElapsedTimer clock;
        clock.start();
        const ServiceResult result =
            document ? QelvoxAPI::downloadFile(fax.type, fax.id, "pdf", target) : queryShift();
        const qint64 elapsed = clock.elapsed();
        qInfo("%s ended after %lld ms (allowance %lld ms)", QTest::currentDataTag(), elapsed,
              qint64(allowance.count()));

        if (document && feed["rate"].toInt() > ExchangeBound::slowestRate) {
            QCOMPARE(result.kind(), ServiceResult::Kind::Done);
            QVERIFY2(elapsed > allowance.count(), qPrintable(QString::number(elapsed)));
            QFile file(target);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray::fromBase64("JVBERi0xLjQKJcOkw7zDtsOfCjEgMCBvYmoKPDwvVHlwZS9DYXRh"
                                                            "bG9nPj4KZW5kb2JqCg=="));
        } else {
            QVERIFY2(endedAtTheDeadline(elapsed), qPrintable(QString::number(elapsed)));
            QCOMPARE(result.kind(), ServiceResult::Kind::NotReached);
            QVERIFY(!QFile::exists(target));
        }
    }

    // A document of hundreds of megabytes goes to its file as it arrives: the peak of the resident memory
    // while it comes stays within a few megabytes of where it started, where holding the reply and then the
    // document would take some 1.75 times the reply. The stand-in's flood puts "A" digits (zero bytes) right
    // after the document's first Base64 group, so the file is the document with zeros in its middle.
    void largeDocumentIsWrittenAsItArrives()
    {
        const QByteArray document = QByteArray::fromBase64(
            "JVBERi0xLjQKJcOkw7zDtsOfCjEgMCBvYmoKPDwvVHlwZS9DYXRhbG9nPj4KZW5kb2JqCg==");
        const qint64 digits = 384 * 1024 * 1024;
        // The deadline is not what this is about: a stand-in still busy with an earlier test's feed must not
        // end the call.
        QelvoxAPI::setCallAllowance(std::chrono::minutes(3));
        // Over plain HTTP: the stand-in's TLS socket takes the flood faster than the client reads it, and
        // would hold it.
        QelvoxAPI::setServiceOrigin(fixture.standin.httpUrl().toUtf8(), QByteArray());
        const auto restore = qScopeGuard([this] {
            QelvoxAPI::setCallAllowance(allowance);
            fixture.useHttps();
        });
        fixture.injectOnce("downloadFile",
                           {{"kind", "flood"}, {"bytes", digits}, {"after", "JVBERi0xLjQK"}, {"filler", "A"}});
        QTemporaryDir folder;
        const QString target = folder.filePath("fax.pdf");
        const qtFAXReceivedInfo fax(Accounts::annReceivedFax, 1);
        if (!ProcessMemory::resetPeak())
            QSKIP("The kernel does not let the test reset its peak resident memory (/proc/self/clear_refs).");
        const qint64 before = ProcessMemory::peakResidentMb();

        const ServiceResult result = QelvoxAPI::downloadFile(fax.type, fax.id, "pdf", target);
        const qint64 peak = ProcessMemory::peakResidentMb();
        qInfo("a reply of %lld MB: resident memory %lld MB before, at most %lld MB while it came", digits >> 20,
              before, peak);

        QVERIFY2(result.isDone(), qPrintable(QString::number(result.status())));
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const qint64 zeros = digits / 4 * 3;
        QCOMPARE(file.size(), document.size() + zeros);
        QCOMPARE(file.read(9), document.left(9));
        QVERIFY(file.seek(9 + zeros / 2));
        QCOMPARE(file.read(4096), QByteArray(4096, '\0'));
        QVERIFY(file.seek(9 + zeros));
        QCOMPARE(file.readAll(), document.mid(9));
        QVERIFY2(peak - before < 64, qPrintable(QString::number(peak - before)));
    }

    // An exchange held by the peer (a held reply, a trickled handshake, a document fed slower than any
    // allowance lets it end) ends at once when the ending program cuts every exchange, or when its download is
    // cancelled, as one whose connection was lost. While the cut is in force a call fails before it connects;
    // once it is lifted the calls go again.
    void cutEndsTheExchangeAtOnce_data()
    {
        QTest::addColumn<QString>("call"); // "query", "creation", "handshake" or "document"
        QTest::addColumn<bool>("cancelled"); // the download's own cancellation rather than the cut of every call
        QTest::newRow("held query") << "query" << false;
        QTest::newRow("held creation") << "creation" << false;
        QTest::newRow("trickled handshake") << "handshake" << false;
        QTest::newRow("fed document") << "document" << false;
        QTest::newRow("fed document, cancelled") << "document" << true;
    }

    void cutEndsTheExchangeAtOnce()
    {
        QFETCH(QString, call);
        QFETCH(bool, cancelled);
        // Nothing but the cut ends the exchange within the test's time.
        QelvoxAPI::setCallAllowance(std::chrono::minutes(10));
        auto restore = qScopeGuard([] {
            QelvoxAPI::setCallAllowance(allowance);
            QelvoxAPI::allowExchanges();
        });
        TricklingPeer peer(80);
        if (call == "handshake")
            QelvoxAPI::setServiceOrigin("https://127.0.0.1:" + QByteArray::number(peer.port()),
                                        fixture.standin.caFile().toUtf8());
        else if (call == "document")
            fixture.injectOnce("downloadFile", {{"kind", "flood"}, {"bytes", 64 * 1024 * 1024}, {"rate", 1000},
                                                {"after", "Body>"}, {"filler", " "}});
        else
            fixture.injectOnce(call == "query" ? "getShiftTime" : "sendSmsAsynchronous", {{"kind", "hold"}});
        QTemporaryDir folder;
        DownloadProgress progress;
        ServiceResult result;
        std::unique_ptr<QThread> caller(QThread::create([&] {
            const qtFAXReceivedInfo fax(Accounts::annReceivedFax, 1);
            if (call == "document")
                result = QelvoxAPI::downloadFile(fax.type, fax.id, "pdf", folder.filePath("fax.pdf"), &progress);
            else
                result = call == "creation" ? sendSms() : queryShift();
        }));
        caller->start();
        // Under way: the peer holds it.
        QTRY_VERIFY_WITH_TIMEOUT(call == "handshake" ? peer.connections() == 1
                                 : call == "document" ? progress.received() > 0
                                                      : fixture.requests().size() == 1,
                                 10000);

        QElapsedTimer clock;
        clock.start();
        if (cancelled)
            progress.cancel();
        else
            QelvoxAPI::cutExchanges();
        QVERIFY(caller->wait(10000));
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(result.kind(), call == "creation" ? ServiceResult::Kind::AnswerLost : ServiceResult::Kind::NotReached);
        QVERIFY(!QFile::exists(folder.filePath("fax.pdf")));
        fixture.standin.control("release");
        fixture.useHttps();

        fixture.standin.control("clear-log");
        if (!cancelled) {
            QCOMPARE(queryShift().kind(), ServiceResult::Kind::NotReached);
            QCOMPARE(fixture.requests().size(), 0);
            QelvoxAPI::allowExchanges();
        }
        QCOMPARE(queryShift().kind(), ServiceResult::Kind::Done);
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
