// A server whose certificate is refused, a handshake or a reply that trickles and a reply fed for ever, as
// the main window meets them: what the user reads, and what becomes of the sends queued meanwhile.
#include "FolderView.h"
#include "ListRows.h"
#include "MainWindowTestCase.h"
#include "ObjectType.h"
#include "QelvoxAPI.h"
#include "RecordingTrayIcon.h"
#include "StandinWaits.h"
#include "TaskPump.h"
#include "TestCertificates.h"
#include "TricklingPeer.h"

#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <functional>

namespace {

int sentSmsWith(const qtObjectsInfo &objects, const QString &text)
{
    return int(std::count_if(objects.smsessent.begin(), objects.smsessent.end(),
                             [&text](const qtSMSSentInfo &sms) { return sms.content == text; }));
}

} // namespace

class HostilePeersTest : public MainWindowTestCase
{
    Q_OBJECT

private:
    // The SMS stays in the queue, shown "In queue", while the tray names why the service was not reached; it
    // goes once, and only once, when answering() has let the service answer again.
    void verifyHeldUntilTheServiceAnswers(const QString &text, const QString &reason,
                                          const std::function<void()> &answering)
    {
        QSignalSpy parked(&m_session.pump().parked(), &ParkedTasks::sendParked);
        QVERIFY(m_session.sendSms(text));
        QVERIFY(m_session.waitsOutBackOff());

        const QList<QTreeWidgetItem *> pending = rowsOfType(*m_session.outbox(), ObjectType::PendingSms);
        QCOMPARE(pending.size(), 1);
        QCOMPARE(pending.first()->text(2), QStringLiteral("In queue"));
        QCOMPARE(parked.count(), 0);
        QCOMPARE(m_session.count("sendSmsAsynchronous"), 0);
        QVERIFY2(m_session.tray()->toolTip.endsWith(u'\n' + reason), qPrintable(m_session.tray()->toolTip));

        answering();
        m_session.runPump();
        QVERIFY(m_session.settle());
        QCOMPARE(m_session.count("sendSmsAsynchronous"), 1);
        QCOMPARE(m_session.lastParams("sendSmsAsynchronous").value("info").toObject().value("content").toString(),
                 text);
        QVERIFY(m_session.persistedTasks().isEmpty());
        QCOMPARE(parked.count(), 0);
    }

protected:
    void tearDown() override
    {
        m_session.standin().control("certificate");
        QelvoxAPI::setCallAllowance(std::chrono::minutes(3));
        MainWindowTestCase::tearDown();
    }

private slots:
    // A certificate the client cannot verify holds the send until the service shows its own again.
    void refusedCertificateHoldsTheSend()
    {
        QVERIFY(m_session.logInSeeded({}));
        QVERIFY(m_session.settle());
        const TestCertificates stranger;
        const TestCertificates::Issued issued = stranger.issue("127.0.0.1", {"IP:127.0.0.1"});
        QVERIFY(m_session.standin()
                    .control("certificate", {{"certificate", QString::fromLatin1(issued.certificate)},
                                             {"key", QString::fromLatin1(issued.key)}})
                    .value("ok")
                    .toBool());

        verifyHeldUntilTheServiceAnswers(
            QStringLiteral("Behind a strange certificate"),
            QStringLiteral("The service's certificate could not be verified: unable to get local issuer certificate"),
            [this] { QVERIFY(m_session.standin().control("certificate").value("ok").toBool()); });
    }

    // A peer on the way answers the hello a byte every 80 ms: each connection is given up at the call's
    // deadline, by the client.
    void trickledHandshakeHoldsTheSend()
    {
        QVERIFY(m_session.logInSeeded({}));
        QVERIFY(m_session.settle());
        QelvoxAPI::setCallAllowance(std::chrono::seconds(3));
        TricklingPeer peer(80);
        QelvoxAPI::setServiceOrigin("https://127.0.0.1:" + QByteArray::number(peer.port()),
                                    m_session.standin().caFile().toUtf8());

        verifyHeldUntilTheServiceAnswers(
            QStringLiteral("Behind a trickled hello"),
            QStringLiteral("The service could not be reached. Check the internet connection."), [&] {
                QVERIFY(peer.connections() >= 1);
                QTRY_COMPARE_WITH_TIMEOUT(peer.closedByClient(), peer.connections(), standinTimeoutMs);
                m_session.setReachable(true);
            });
    }

    // The trickled send, or one whose reply is fed at twice the slowest rate for ever, ends at its deadline
    // as a lost answer, which the pump looks up rather than sending again; the send queued behind it goes.
    void tricklingReplyLetsTheQueueGoOn_data()
    {
        QTest::addColumn<QJsonObject>("fault");
        QTest::newRow("trickled") << QJsonObject{{"kind", "trickle"}, {"intervalMs", 1000}};
        QTest::newRow("fed at 32 KB/s") << QJsonObject{{"kind", "flood"},    {"bytes", 30 * 1024 * 1024},
                                                       {"rate", 32 * 1024},  {"after", "Body>"},
                                                       {"filler", " "}};
    }

    void tricklingReplyLetsTheQueueGoOn()
    {
        QFETCH(QJsonObject, fault);
        QVERIFY(m_session.logInSeeded({}));
        QVERIFY(m_session.settle());
        QelvoxAPI::setCallAllowance(std::chrono::seconds(4));
        m_session.service().injectOnce("sendSmsAsynchronous", fault);
        QSignalSpy parked(&m_session.pump().parked(), &ParkedTasks::sendParked);

        const QString first = QStringLiteral("Trickled back");
        const QString second = QStringLiteral("Queued behind");
        QVERIFY(m_session.sendSms(first));
        QVERIFY(m_session.sendSms(second));
        QTRY_VERIFY_WITH_TIMEOUT(m_session.persistedTasks().isEmpty(), standinTimeoutMs);
        QVERIFY(m_session.settle());

        QCOMPARE(m_session.count("sendSmsAsynchronous"), 2);
        const qtObjectsInfo held = m_session.cachedObjects();
        QCOMPARE(sentSmsWith(held, first), 1);
        QCOMPARE(sentSmsWith(held, second), 1);
        QVERIFY(m_session.persistedTasks().isEmpty());
        QCOMPARE(parked.count(), 0);
    }
};

QTEST_MAIN(HostilePeersTest)
#include "tst_hostilepeers.moc"
