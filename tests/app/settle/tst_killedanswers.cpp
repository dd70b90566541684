#include "QuestionsTestCase.h"

#include <QFile>
#include <QMap>

namespace {

// The note a task's rows keep of its attempt and of the question on it.
const QString noteParameter = QStringLiteral("GOING_OUT");

} // namespace

// Like SMS, each asked about (see QuestionsTestCase), and the program killed at each write of the user's "No"
// to the first question: the drop of that send, the claim on the item it names, and the notes of the other
// questions it pairs again are one unit. Whatever the instant, the cache holds all of the answer or none of
// it, and after the restart each send reaches the service once.
class KilledAnswersTest : public QuestionsTestCase
{
    Q_OBJECT

private:
    QString m_whyNotTraceable;

    QStringList cacheFiles() const { return {cacheFile(), cacheFile() + "-wal"}; }

    // Each persisted task's note, read beside the program.
    QMap<int, QString> notes()
    {
        QMap<int, QString> noted;
        CacheDatabase cache;
        if (!cache.open())
            return noted;
        for (const int taskId : persistedTasks())
            noted.insert(taskId, cache.getTaskParam(taskId, noteParameter));
        return noted;
    }

    // A fresh user's like SMS asked about, strace attached at the first question with the fault (none: the
    // writes only logged in the log), and "No" given to it; the notes as they were before the answer.
    QMap<int, QString> answerNoTraced(int sends, const QString &fault, const QString &log)
    {
        queueLikeSends(Kind::Sms, sends);
        startAnswered();
        if (!awaitQuestions(1))
            return {};
        const QMap<int, QString> before = notes();
        QString why;
        if (m_client->attachFault(cacheFiles(), "pwrite64", fault, log, &why) != ClientProcess::Attach::Attached) {
            qWarning().noquote() << why;
            return {};
        }
        m_client->answer("no");
        return before;
    }

    // How many writes the answer makes until its send's rows are gone (a few more as the program goes on).
    int writesOfANo(int sends)
    {
        const QString log = QDir::temp().filePath(QStringLiteral("killedanswers-%1.log").arg(QCoreApplication::applicationPid()));
        if (answerNoTraced(sends, QString(), log).size() != sends)
            return 0;
        const bool dropped = QTest::qWaitFor([&] { return tasksLeft().size() < sends; }, runTimeoutMs);
        m_client->kill();
        QFile file(log);
        const int writes = dropped && file.open(QIODevice::ReadOnly) ? int(file.readAll().count("pwrite64(")) : 0;
        file.remove();
        return writes;
    }

    // The cache after the kill: every task's rows there and its note as before the answer, or the answered
    // send's rows gone and each other send's note written anew.
    void verifyWholeOrNone(const QMap<int, QString> &before, int write)
    {
        const QMap<int, QString> after = notes();
        const QString where = QStringLiteral("killed at write %1").arg(write);
        // A send the answer released may have gone since, and its rows with it.
        const bool answered = after.size() < before.size();
        for (auto note = after.cbegin(); note != after.cend(); ++note)
            QVERIFY2((note.value() == before.value(note.key())) != answered,
                     qPrintable(QStringLiteral("%1: task %2 %3 the answer").arg(where).arg(note.key())
                                    .arg(answered ? "not noted with" : "noted without")));
    }

private slots:
    void initTestCase()
    {
        if (!startStandin())
            QSKIP("the build's service host is not the loopback address");
        m_whyNotTraceable = ClientProcess::whyStraceCannotTrace();
    }

    void cleanup() { m_standin.control("clear-injections"); }

    void killedAtEachWriteOfANo_data()
    {
        QTest::addColumn<int>("sends");
        QTest::newRow("two like SMS, one listed") << 2;
        QTest::newRow("three like SMS, two listed") << 3;
    }

    void killedAtEachWriteOfANo()
    {
        QFETCH(int, sends);
        if (!m_whyNotTraceable.isEmpty())
            QSKIP(qPrintable(m_whyNotTraceable));
        const int writes = writesOfANo(sends);
        QVERIFY(writes > 0);
        qInfo() << "writes of the answer" << writes;
        for (int write = 1; write <= writes; ++write) {
            m_standin.control("clear-injections");
            const QMap<int, QString> before =
                answerNoTraced(sends, QStringLiteral("signal=KILL:when=%1").arg(write), QStringLiteral("/dev/null"));
            QCOMPARE(before.size(), sends);
            const bool ended = QTest::qWaitFor([this] { return !m_client->isRunning(); }, runTimeoutMs);
            m_client->kill();
            verifyWholeOrNone(before, write);
            if (QTest::currentTestFailed())
                return;
            startAnswered();
            answerEachNo(operationOf(Kind::Sms), sends);
            QVERIFY2(QTest::qWaitFor([this] { return tasksLeft().isEmpty(); }, 2 * runTimeoutMs),
                     qPrintable(QStringLiteral("killed at write %1: tasks left").arg(write)));
            QCOMPARE(reached(operationOf(Kind::Sms)), sends);
            m_client->kill();
            // Only the last few writes may come after the answer's, where it ended by itself.
            QVERIFY2(ended || write > writes - 4, qPrintable(QStringLiteral("not killed at write %1").arg(write)));
        }
    }
};

QTEST_MAIN(KilledAnswersTest)
#include "tst_killedanswers.moc"
