// Replies that would hold the caller for ever or fill its memory: a reply trickling in, a reply far past any
// real one's size. Against the stand-in's injections.
#include "FacadeFixture.h"
#include "FixtureTransport.h"
#include "QelvoxProxy.h"
#include "QelvoxTestCase.h"
#include "SendSmsRequest.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <zlib.h>

namespace {

const std::chrono::milliseconds allowance(3000);

// The process's resident memory in MB, as the kernel counts it.
qint64 residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpression rss(QStringLiteral("VmRSS:\\s+(\\d+) kB"));
    return rss.match(QString::fromLatin1(status.readAll())).captured(1).toLongLong() / 1024;
}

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

int sendSms()
{
    SendSmsRequest sms;
    sms.numbers = {QStringLiteral("+3366")};
    sms.content = QStringLiteral("Trickled");
    return QelvoxAPI::sendSmsAsynchronous(&sms);
}

int queryShift()
{
    int shift = 0;
    return QelvoxAPI::getShiftTime(&shift);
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

    // A byte a second would take the reply ten minutes; the call ends at its deadline instead, as one whose
    // connection was lost: not reached for a query, a lost answer for a creation, whose request went out.
    void tricklingReplyEndsAtTheDeadline_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("creation");
        QTest::newRow("query") << "getShiftTime" << false;
        QTest::newRow("creation") << "sendSmsAsynchronous" << true;
    }

    void tricklingReplyEndsAtTheDeadline()
    {
        QFETCH(QString, operation);
        QFETCH(bool, creation);
        fixture.injectOnce(operation, {{"kind", "trickle"}, {"intervalMs", 1000}});

        QElapsedTimer clock;
        clock.start();
        const int result = creation ? sendSms() : queryShift();
        const qint64 elapsed = clock.elapsed();
        qInfo("trickled %s ended after %lld ms (allowance %lld ms)", qPrintable(operation), elapsed,
              qint64(allowance.count()));

        QVERIFY2(elapsed >= allowance.count() - 100 && elapsed < 20000, qPrintable(QString::number(elapsed)));
        if (creation)
            QCOMPARE(result, answerLost);
        else
            QVERIFY2(isConnectionError(result), qPrintable(QString::number(result)));
        // The next call has the engine to itself again.
        QCOMPARE(queryShift(), 0);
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
        QCOMPARE(QelvoxAPI::getAppVersion(&read, &url), 0);
        QCOMPARE(QString::fromStdString(read), version);
        const qint64 before = residentMb();

        const qint64 floodMb = 400;
        fixture.injectOnce("getAppVersion", {{"kind", "flood"}, {"bytes", floodMb * 1024 * 1024}, {"after", version}});
        QCOMPARE(QelvoxAPI::getAppVersion(&read, &url), int(SOAP_LENGTH));
        QVERIFY(read.empty());
        const qint64 after = residentMb();
        QCOMPARE(QelvoxAPI::getAppVersion(&read, &url), 0);
        const qint64 afterNext = residentMb();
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
        const qint64 before = residentMb();
        QelvoxProxy engine;
        FixtureTransport transport(&engine, reply);
        ns1__QelvoxService_x002egetAppVersionResponse answer{};
        const int status = engine.getAppVersion("linux", "ZQD", answer);
        const qint64 after = residentMb();
        qInfo("a %lld KB reply inflating to 200 MB: status %d, resident memory %lld MB before, %lld MB after",
              qint64(reply.size() / 1024), status, before, after);
        QCOMPARE(status, int(SOAP_LENGTH));
    }
};

QTEST_GUILESS_MAIN(HostileRepliesTest)
#include "tst_hostilereplies.moc"
