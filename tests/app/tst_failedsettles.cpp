#include "RestartTestCase.h"

#include <QFile>

namespace {

// How the second contact's creating call goes wrong.
enum class Lost {
    // Dropped before it reaches the service: the service has not made it, and the program must.
    CallDropped,
    // Made at the service, its answer cut off: the program must find it, not make it again.
    AnswerCut,
};

const QString contactName = QStringLiteral("Ann");

} // namespace

// A new contact whose answer comes, but whose settle cannot be committed (the disk refuses its writes), and
// an identical contact whose answer is lost and looked up among what the service listed since the attempt:
// the first one's result must not pass for the second's, whether the second goes after the failed settle or
// went before it and the program is killed right after it. The service ends with both, each made once, no
// task is left after a restart, and nobody is asked. The program runs for real; the disk's refusal is
// strace's, attached while the first answer is held back, so that it hits the settle's own writes.
class FailedSettlesTest : public RestartTestCase
{
    Q_OBJECT

private:
    // What the program wrote on its output so far, over its starts.
    QString m_output;

    void setUp() override
    {
        RestartTestCase::setUp();
        m_output.clear();
    }

    QString output()
    {
        if (m_client)
            m_output += m_client->output();
        return m_output;
    }

    // The contacts the service made: its calls that reached the operation.
    int contactsMade() { return reached("updateContactInfo"); }

    // Both contacts settled: no task left, and the cache holds two of the service's.
    bool bothSettled()
    {
        if (!persistedTasks().isEmpty())
            return false;
        const QList<qtContactInfo> contacts = cachedObjects().contacts;
        return contacts.size() == 2 &&
               std::all_of(contacts.begin(), contacts.end(), [](const qtContactInfo &contact) {
                   return contact.id > 0 && contact.name == contactName;
               });
    }

    // For a failure's message: what is left and what the service was asked.
    QString state()
    {
        QStringList calls;
        for (const QJsonValue &request : m_standin.requestLog()) {
            if (request["email"].toString() == m_email)
                calls << request["operation"].toString() + '/' + request["reply"]["injected"].toString();
        }
        QStringList contacts;
        for (const qtContactInfo &contact : cachedObjects().contacts)
            contacts << QString::number(contact.id);
        QStringList tasks;
        for (int task : persistedTasks())
            tasks << QString::number(task);
        return QStringLiteral("tasks [%1], contacts [%2], calls %3")
            .arg(tasks.join(' '), contacts.join(' '), calls.join(' '));
    }

    void verifyMadeTwiceAndAskedNothing()
    {
        QVERIFY2(contactsMade() == 2,
                 qPrintable(QStringLiteral("the service made %1 contacts").arg(contactsMade())));
        const QList<qtContactInfo> contacts = cachedObjects().contacts;
        QCOMPARE(contacts.size(), 2);
        QVERIFY(contacts.first().id != contacts.last().id);
        QVERIFY2(!output().contains(ClientProcess::boxMark), qPrintable(output()));
    }

private slots:
    void initTestCase()
    {
        if (!startStandin())
            QSKIP("the build's service host is not the loopback address");
        QProcess probe;
        probe.start("strace", {"-qq", "-o", "/dev/null", "--", "true"});
        if (!probe.waitForFinished() || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
            QSKIP("strace cannot trace here");
    }

    void identicalContactAfterAFailedSettle_data()
    {
        QTest::addColumn<Lost>("lost");
        // The second contact's call goes before the first's, and is looked up only after the first's settle
        // failed; the program is killed then, before the lookup's change query is answered.
        QTest::addColumn<bool>("secondFirst");
        // The writes refused from the settle's first on: one, or the settle's and the retry's after it.
        QTest::addColumn<int>("refused");
        QTest::newRow("settle and retry refused, then one whose call is dropped")
            << Lost::CallDropped << false << 2;
        QTest::newRow("settle and retry refused, then one whose answer is cut off")
            << Lost::AnswerCut << false << 2;
        QTest::newRow("settle refused after one whose call was dropped, then killed")
            << Lost::CallDropped << true << 1;
    }

    void identicalContactAfterAFailedSettle()
    {
        QFETCH(Lost, lost);
        QFETCH(bool, secondFirst);
        QFETCH(int, refused);
        // The account reviewed by a first start, so that the next one only sends.
        startMarked();
        QTRY_VERIFY_WITH_TIMEOUT(storedTimestamp() > 0, runTimeoutMs);
        m_client->kill();

        const int earlier = persistContact(contactName);
        const int later = persistContact(contactName);
        QVERIFY(earlier >= 1000 && later > earlier);
        // The one whose answer comes and whose settle fails.
        const int first = secondFirst ? later : earlier;
        const QJsonObject lostCall{{"operation", "updateContactInfo"},
                                   {"kind", lost == Lost::CallDropped ? "drop" : "close"},
                                   {"times", 1}};
        const QJsonObject heldAnswer{{"operation", "updateContactInfo"}, {"kind", "hold"}, {"times", 1}};
        // The account's own fault goes first, and is used up by the first call; then the one for any account.
        QJsonObject firstCall = secondFirst ? lostCall : heldAnswer;
        firstCall.insert("email", m_email);
        QVERIFY(m_standin.control("inject", firstCall).value("ok").toBool());
        QVERIFY(m_standin.control("inject", secondFirst ? heldAnswer : lostCall).value("ok").toBool());
        if (secondFirst) {
            const QJsonObject heldQuery{
                {"operation", "getModifiedObjects"}, {"kind", "hold"}, {"times", 1}, {"email", m_email}};
            QVERIFY(m_standin.control("inject", heldQuery).value("ok").toBool());
        }
        const int queries = count("getModifiedObjects");

        startMarked();
        // The first contact is made and its answer held back, while the disk is made to refuse the next
        // writes into the cache: from the one that commits the answer's settle on.
        QTRY_VERIFY_WITH_TIMEOUT(count("updateContactInfo") == (secondFirst ? 2 : 1), runTimeoutMs);
        const QString cache = cacheFile();
        const QString log = m_root->filePath("writes.log");
        QVERIFY(m_client->failNextCallsOn({cache, cache + "-wal"}, "pwrite64", refused, "ENOSPC", log));
        QVERIFY(m_standin.control("release").value("ok").toBool());
        const auto refusals = [&log] {
            QFile file(log);
            return file.open(QIODevice::ReadOnly) ? int(file.readAll().count("ENOSPC")) : 0;
        };
        QTRY_COMPARE_WITH_TIMEOUT(refusals(), refused, runTimeoutMs);
        // The settle rolled back, the first contact's rows go all the same: its contact was made.
        QTRY_VERIFY_WITH_TIMEOUT(!persistedTasks().contains(first), runTimeoutMs);

        if (secondFirst) {
            QTRY_VERIFY_WITH_TIMEOUT(count("getModifiedObjects") > queries, runTimeoutMs);
            QVERIFY(persistedTasks().contains(earlier));
            m_client->kill();
            output();
            m_standin.control("clear-injections");
            startMarked();
        }
        QTRY_VERIFY2_WITH_TIMEOUT(bothSettled(), qPrintable(state()), 2 * runTimeoutMs);
        verifyMadeTwiceAndAskedNothing();

        // Started again, it finds nothing left to do.
        m_client->kill();
        output();
        const int queriesBefore = count("getModifiedObjects");
        startMarked();
        QTRY_VERIFY_WITH_TIMEOUT(count("getModifiedObjects") >= queriesBefore + 2, runTimeoutMs);
        QVERIFY2(bothSettled(), qPrintable(state()));
        verifyMadeTwiceAndAskedNothing();
    }
};

QTEST_MAIN(FailedSettlesTest)
#include "tst_failedsettles.moc"
