#include "RestartTestCase.h"

#include <csignal>

namespace {

// Why the user is asked whether a change whose answer was lost goes again.
enum class Cause {
    // The service lists an SMS like the lost one, dated in a zone the program has not learnt yet.
    ZoneUnknown,
    // The service lists a group since the lost creation, and refuses its fetch until it is given up.
    GroupNotFetched,
};

// How the program ends while the question is up, unanswered.
enum class End { Quit, Kill };

const QString smsText = QStringLiteral("Asked, never answered");
const QString smsQuestion = QStringLiteral("Your SMS to +3366, sent at ");
const QString groupQuestion = QStringLiteral("The service may already have made the contact group \"Group made "
                                             "before a crash\": it listed one that could not be read. Make it "
                                             "again?");

} // namespace

// The real program ended while it asks whether a change goes again: quit (as a shut-down's SIGTERM or Ctrl+C
// ends it) or killed, it asks again at the next start, and the change is not made by itself meanwhile.
class AskedAgainTest : public RestartTestCase
{
    Q_OBJECT

private:
    // The line of the first box shown that starts with the text; empty when none came in time.
    QString awaitBox(const QString &start)
    {
        QString line;
        // The line tells whether it came.
        (void)QTest::qWaitFor(
            [&] {
                for (const QString &shown : outputLines()) {
                    if (shown.startsWith(ClientProcess::boxMark + start)) {
                        line = shown;
                        return true;
                    }
                }
                return false;
            },
            // A refused fetch is given up after three back-offs of a minute.
            start == groupQuestion ? 8 * runTimeoutMs : 2 * runTimeoutMs);
        return line;
    }

    // The change queued, with the faults that leave its outcome in doubt; the operation that makes it.
    QString queue(Cause cause)
    {
        const QJsonObject lost{{"kind", "close"}, {"times", 1}, {"email", m_email}};
        if (cause == Cause::ZoneUnknown) {
            [&] {
                QVERIFY(m_standin.control("stamp-offset", {{"minutes", 60}}).value("ok").toBool());
                QVERIFY(m_standin.inject("sendSmsAsynchronous", lost).value("ok").toBool());
                QVERIFY(persistSend(smsText) >= 1000);
            }();
            return "sendSmsAsynchronous";
        }
        [&] {
            int localId = 0;
            QVERIFY(persistGroup(&localId) >= 1000);
            QVERIFY(m_standin.inject("updateContactGroupInfo", lost).value("ok").toBool());
            QVERIFY(m_standin
                        .inject("getObjects",
                                {{"kind", "soap11-fault"}, {"code", "SOAP-ENV:Server"}, {"email", m_email}})
                        .value("ok")
                        .toBool());
        }();
        return "updateContactGroupInfo";
    }

    void end(End how)
    {
        if (how == End::Quit)
            QVERIFY(m_client->endWith(SIGTERM));
        else
            m_client->kill();
    }

private slots:
    void initTestCase()
    {
        if (!startStandin())
            QSKIP("the build's service host is not the loopback address");
    }

    // SIGTERM and SIGINT end the program as its Quit does: by itself, with the exit code 0.
    void signalEndsTheProgram_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
    }

    void signalEndsTheProgram()
    {
        QFETCH(int, signal);
        startClient();
        QVERIFY(QTest::qWaitFor([this] { return storedTimestamp() > 0; }, runTimeoutMs));
        QVERIFY(m_client->endWith(signal));
    }

    // The question left unanswered as the program is quit or killed, then each way in turn: every start asks
    // again in the same words, sends nothing by itself, and leaves the task's rows as they were.
    void unansweredQuestionIsAskedAgain_data()
    {
        QTest::addColumn<Cause>("cause");
        QTest::addColumn<QString>("question");
        QTest::addColumn<End>("first");
        QTest::newRow("zone unknown; quit, then killed") << Cause::ZoneUnknown << smsQuestion << End::Quit;
        QTest::newRow("zone unknown; killed, then quit") << Cause::ZoneUnknown << smsQuestion << End::Kill;
        QTest::newRow("listed group not fetched; quit, then killed")
            << Cause::GroupNotFetched << groupQuestion << End::Quit;
        QTest::newRow("listed group not fetched; killed, then quit")
            << Cause::GroupNotFetched << groupQuestion << End::Kill;
    }

    void unansweredQuestionIsAskedAgain()
    {
        QFETCH(Cause, cause);
        QFETCH(QString, question);
        QFETCH(End, first);
        newUser(false);
        review();
        const QString making = queue(cause);
        const QList<int> tasks = persistedTasks();
        QCOMPARE(tasks.size(), 1);

        startMarked();
        const QString asked = awaitBox(question);
        QVERIFY(!asked.isEmpty());
        QCOMPARE(count(making), 1);
        const End second = first == End::Quit ? End::Kill : End::Quit;
        end(first);
        QCOMPARE(persistedTasks(), tasks);
        m_standin.control("clear-injections");

        for (const End how : {second, first}) {
            m_standin.control("clear-log");
            startMarked();
            QCOMPARE(awaitBox(question), asked);
            // A whole cycle passes with the question up: nothing goes to the service by itself.
            QVERIFY(ranACycle());
            QCOMPARE(count(making), 0);
            QCOMPARE(persistedTasks(), tasks);
            end(how);
            QCOMPARE(persistedTasks(), tasks);
        }
    }
};

QTEST_MAIN(AskedAgainTest)
#include "tst_askedagain.moc"
