#include "RestartTestCase.h"

#include <QElapsedTimer>
#include <csignal>

// The real program ended by a shut-down's SIGTERM or by Ctrl+C while the service holds the reply of a send:
// the exchange is cut rather than waited for, the program ends within seconds, a start made meanwhile waits
// for it instead of ending unseen, and the send goes once.
class EndingsTest : public RestartTestCase
{
    Q_OBJECT

private:
    static constexpr int endingBoundMs = 10000;

    // What the copy that holds the data noted in its lock file.
    QByteArray lockNote() const
    {
        QFile lock(SettingsStore::dataDirectory() + QStringLiteral("/qelvoxdesk.lock"));
        return lock.open(QIODevice::ReadOnly) ? lock.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        if (!startStandin())
            QSKIP("the build's service host is not the loopback address");
    }

    void signalCutsAHeldReply_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
    }

    void signalCutsAHeldReply()
    {
        QFETCH(int, signal);
        const int taskId = persistSend();
        QVERIFY(taskId >= 1000);
        // As an earlier run would have learnt it: the cut send's copy is then the user's, not a question.
        QVERIFY(learntStamps());
        QVERIFY(m_standin.inject("sendSmsAsynchronous", {{"kind", "hold"}, {"times", 1}}).value("ok").toBool());
        startClient();
        QTRY_COMPARE_WITH_TIMEOUT(count("sendSmsAsynchronous"), 1, runTimeoutMs);

        QElapsedTimer ending;
        ending.start();
        m_client->sendSignal(signal);
        // Once the copy says it is ending (or has ended), a new start must not be forwarded to it.
        QTRY_VERIFY_WITH_TIMEOUT(lockNote().contains("ending") || !m_client->isRunning(), endingBoundMs);
        ClientProcess second(ClientProcess::foldersUnder(m_root->path()), m_standin.caFile());
        QVERIFY(second.start());
        QVERIFY2(m_client->awaitEnd(endingBoundMs), qPrintable(m_client->output()));
        QVERIFY2(ending.elapsed() < endingBoundMs, qPrintable(QString::number(ending.elapsed())));
        QCOMPARE(persistedTasks(), QList<int>{taskId});

        // The second start runs once the first has gone, and finds the send the service made: none goes again.
        QTRY_VERIFY_WITH_TIMEOUT(persistedTasks().isEmpty(), runTimeoutMs);
        QVERIFY2(second.isRunning(), qPrintable(second.output()));
        QCOMPARE(count("sendSmsAsynchronous"), 1);
        QCOMPARE(cachedObjects().smsessent.size(), 1);
        QVERIFY(second.endWith(SIGTERM, endingBoundMs));
    }

    // A shut-down while the folder chooser is open with a folder highlighted and OK not pressed: the user
    // confirmed nothing, so nothing is stored, and the next start moves nothing.
    void signalWithTheChooserOpenMovesNothing_data() { signalCutsAHeldReply_data(); }
    void signalWithTheChooserOpenMovesNothing()
    {
        QFETCH(int, signal);
        newUser(true, {{"folders", QJsonArray{QJsonObject{{"name", "Archive"}}}}});
        startAnswered();
        QTRY_COMPARE_WITH_TIMEOUT(cachedObjects().faxesreceived.size(), 1, runTimeoutMs);
        const QList<qtFAXReceivedInfo> before = cachedObjects().faxesreceived;
        const int inbox = before.first().folderid;

        const QString move = QStringLiteral("move Archive");
        QVERIFY(m_client->answer(move));
        QTRY_VERIFY_WITH_TIMEOUT(outputLines().contains(ClientProcess::answeredMark + move) ||
                                     outputLines().contains(ClientProcess::notAnsweredMark + move),
                                 runTimeoutMs);
        QVERIFY(outputLines().contains(ClientProcess::answeredMark + move));
        m_client->sendSignal(signal);
        QVERIFY2(m_client->awaitEnd(endingBoundMs), qPrintable(m_client->output()));
        QCOMPARE(persistedTasks(), QList<int>());

        m_standin.control("clear-log");
        startClient();
        QVERIFY(ranACycle());
        QCOMPARE(count("moveToFolder"), 0);
        const QList<qtFAXReceivedInfo> after = cachedObjects().faxesreceived;
        QCOMPARE(after.size(), 1);
        QCOMPARE(after.first().folderid, inbox);
        QVERIFY(m_client->endWith(SIGTERM, endingBoundMs));
    }
};

QTEST_MAIN(EndingsTest)
#include "tst_endings.moc"
