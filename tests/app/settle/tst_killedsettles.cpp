#include "RestartTestCase.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <algorithm>
#include <QFile>

namespace {

// A change queued while the program was not running, settled by the next start. Like SMS: two of one text to
// one number, which go out together and are dated alike, every answer cut, or the first call dropped unread
// and the second's answer cut.
enum class Change { SmsAnswered, SmsAnswerLost, Contact, GroupWithContact, LikeSmsCut, LikeSmsFirstDropped };

const QString smsText = QStringLiteral("Killed at each write");

// Kill points run side by side, each on an account and folders of its own.
const int runsAtOnce = 12;

} // namespace

// The program killed at each write it makes to the account's cache, from the start that sends a queued
// change until that change is settled, then started again: whatever the instant, the service makes the
// change once and no task is left.
class KilledSettlesTest : public RestartTestCase
{
    Q_OBJECT

private:
    struct Run
    {
        User user;
        std::unique_ptr<ClientProcess> client;
    };

    QString m_whyNotTraceable;

    enum class SmsFault { Cut, FirstDropped };
    // The current account's next SMS calls: the answers of that many cut, or the first dropped unread. An
    // account holds one fault an operation; armed again, it takes the place of one left unused.
    bool armSmsFault(SmsFault fault, int calls)
    {
        const bool dropped = fault == SmsFault::FirstDropped;
        const QJsonObject armed{{"kind", dropped ? "drop" : "close"}, {"times", dropped ? 1 : calls}, {"email", m_email}};
        return m_standin.inject("sendSmsAsynchronous", armed).value("ok").toBool();
    }

    // The SMS of that round of the random kills: with a like copy every third round.
    static int sendsOf(int round) { return round % 3 == 1 ? 2 : 1; }

    // The change queued in the current user's cache, and the fault that loses its answer armed.
    void queue(Change change)
    {
        switch (change) {
        case Change::SmsAnswerLost:
            QVERIFY(armSmsFault(SmsFault::Cut, 1));
            Q_FALLTHROUGH();
        case Change::SmsAnswered:
            QVERIFY(persistSend(smsText) >= 1000);
            break;
        case Change::LikeSmsCut:
        case Change::LikeSmsFirstDropped:
            QVERIFY(armSmsFault(change == Change::LikeSmsCut ? SmsFault::Cut : SmsFault::FirstDropped, 2));
            QVERIFY(persistSend(smsText) >= 1000);
            QVERIFY(persistSend(smsText) >= 1000);
            break;
        case Change::Contact:
            QVERIFY(persistContact() >= 1000);
            break;
        case Change::GroupWithContact: {
            int group = 0;
            QVERIFY(persistGroup(&group) >= 1000);
            QVERIFY(persistContact("Behind the group", group) >= 1000);
            break;
        }
        }
    }

    // Fresh accounts without objects, each reviewed by a start of its own (killed once the review is
    // stored), then with the change queued: the next start's writes are the change's but for the log-in's.
    // The cache keeps how the service dates its items, as an earlier run learnt it: until then a like item of
    // a send whose settle was cut short is only asked about.
    std::vector<User> reviewedUsers(Change change, int count)
    {
        m_standin.control("clear-injections");
        std::vector<Run> runs;
        for (int i = 0; i < count; ++i) {
            newUser(false);
            runs.push_back({user(), client()});
            if (!runs.back().client->start())
                return {};
        }
        const bool reviewed = QTest::qWaitFor(
            [&] {
                return std::all_of(runs.begin(), runs.end(), [&](const Run &run) {
                    use(run.user);
                    return storedTimestamp() > 0;
                });
            },
            runTimeoutMs);
        std::vector<User> users;
        for (Run &run : runs) {
            run.client->kill();
            use(run.user);
            if (!learntStamps())
                return {};
            queue(change);
            users.push_back(run.user);
        }
        // An account holds one fault an operation, used up before the one armed for any account: each second
        // call after a dropped first is cut by this one.
        if (change == Change::LikeSmsFirstDropped &&
            !m_standin.inject("sendSmsAsynchronous", {{"kind", "close"}, {"times", count}}).value("ok").toBool())
            return {};
        return reviewed ? users : std::vector<User>{};
    }

    static QStringList makingOperations(Change change)
    {
        switch (change) {
        case Change::SmsAnswered:
        case Change::SmsAnswerLost:
        case Change::LikeSmsCut:
        case Change::LikeSmsFirstDropped:
            return {"sendSmsAsynchronous"};
        case Change::Contact:
            return {"updateContactInfo"};
        case Change::GroupWithContact:
            return {"updateContactGroupInfo", "updateContactInfo"};
        }
        return {};
    }

    // The current user's change is settled: no task left and its result in the cache (a sent item once the
    // change log lists it, unless it was fetched to match a lost answer).
    bool settled(Change change)
    {
        if (!persistedTasks().isEmpty())
            return false;
        const qtObjectsInfo objects = cachedObjects();
        switch (change) {
        case Change::SmsAnswered:
            return true;
        case Change::SmsAnswerLost:
            return objects.smsessent.size() == 1;
        case Change::Contact:
            return objects.contacts.size() == 1;
        case Change::GroupWithContact:
            return objects.contactgroups.size() == 1 && objects.contacts.size() == 1;
        case Change::LikeSmsCut:
        case Change::LikeSmsFirstDropped:
            return reached("sendSmsAsynchronous") >= sends(change);
        }
        return false;
    }

    // How many objects each of the change's making operations is to make.
    static int sends(Change change)
    {
        return change == Change::LikeSmsCut || change == Change::LikeSmsFirstDropped ? 2 : 1;
    }

    std::unique_ptr<ClientProcess> client()
    {
        return std::make_unique<ClientProcess>(ClientProcess::foldersUnder(m_root->path()), m_standin.caFile());
    }

    // Started under strace, which kills it at its killAt-th write into the cache (none for 0).
    Run startTraced(const User &user, int killAt, const QString &log = QStringLiteral("/dev/null"))
    {
        use(user);
        Run run{user, client()};
        const QString cache = cacheFile();
        run.client->traceWrites({cache, cache + "-wal"}, killAt, log);
        if (!run.client->start())
            qWarning("strace did not start");
        return run;
    }

    // How many writes a start makes into the cache until its change is settled (a few more as it goes on).
    int writesOfASettle(Change change)
    {
        const std::vector<User> users = reviewedUsers(change, 1);
        if (users.empty())
            return 0;
        const QString log = users.front().root->filePath("writes.log");
        Run run = startTraced(users.front(), 0, log);
        if (!QTest::qWaitFor([&] { return settled(change); }, runTimeoutMs)) {
            qInfo().noquote() << run.client->output();
            return 0;
        }
        run.client->kill();
        QFile file(log);
        return file.open(QIODevice::ReadOnly) ? int(file.readAll().count("pwrite64(")) : 0;
    }

    // Until each of the runs ended or settled its change; those still running are killed then. How many
    // had ended by themselves in *ended.
    bool awaitEnd(std::vector<Run> &runs, Change change, int *ended = nullptr)
    {
        const bool done = QTest::qWaitFor(
            [&] {
                return std::all_of(runs.begin(), runs.end(), [&](const Run &run) {
                    if (!run.client->isRunning())
                        return true;
                    use(run.user);
                    return settled(change);
                });
            },
            runTimeoutMs);
        for (Run &run : runs) {
            if (ended && !run.client->isRunning())
                ++*ended;
            run.client->kill();
        }
        return done;
    }

    // The service made each of the change's objects once (a call dropped unread made nothing), and the cache
    // holds them.
    void verifyMadeOnce(const Run &run, Change change, int write)
    {
        use(run.user);
        const QString where = QStringLiteral("killed at write %1").arg(write);
        for (const QString &operation : makingOperations(change))
            QVERIFY2(reached(operation) == sends(change),
                     qPrintable(QStringLiteral("%1: %2 made %3 times for %4, %5 calls")
                                    .arg(where, operation)
                                    .arg(reached(operation))
                                    .arg(sends(change))
                                    .arg(count(operation))));
        QVERIFY2(settled(change), qPrintable(where + ": not settled"));
        if (change == Change::GroupWithContact) {
            const qtObjectsInfo objects = cachedObjects();
            QCOMPARE(objects.contacts.first().groupid, objects.contactgroups.first().id);
        }
    }

    // Kill points 1, 1 + step, ... up to last, runsAtOnce of them side by side.
    void killAt(Change change, int step, int last)
    {
        QList<int> writes;
        for (int write = 1; write <= last; write += step)
            writes.append(write);
        int killed = 0;
        for (qsizetype batch = 0; batch < writes.size(); batch += runsAtOnce) {
            const QList<int> points = writes.mid(batch, runsAtOnce);
            const std::vector<User> users = reviewedUsers(change, int(points.size()));
            QVERIFY(!users.empty());
            std::vector<Run> runs;
            for (const User &user : users)
                runs.push_back(startTraced(user, points[qsizetype(runs.size())]));
            awaitEnd(runs, change, &killed);
            for (Run &run : runs) {
                use(run.user);
                run.client = client();
                QVERIFY(run.client->start());
            }
            const bool ended = awaitEnd(runs, change);
            for (std::size_t i = 0; i < runs.size(); ++i) {
                const auto showOutput = qScopeGuard([&] {
                    if (QTest::currentTestFailed())
                        qInfo().noquote() << runs[i].client->output();
                });
                verifyMadeOnce(runs[i], change, points[qsizetype(i)]);
            }
            QVERIFY(ended);
        }
        // Only the last few may come after the settle's writes, as a start may write a little less.
        QVERIFY2(killed >= writes.size() - 3,
                 qPrintable(QStringLiteral("%1 of %2 killed").arg(killed).arg(writes.size())));
    }

private slots:
    void initTestCase()
    {
        if (!startStandin())
            QSKIP("the build's service host is not the loopback address");
        m_whyNotTraceable = ClientProcess::whyStraceCannotTrace();
    }

    // Every write for the one SMS. Every second one for the others: a commit writes each page it changes as a
    // frame's header and then its page, and a kill at either leaves the cache in the same state after
    // recovery, so every commit is still cut short once and every state between two commits is reached.
    void killedAtEachWriteOfASettle_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<int>("step");
        QTest::newRow("SMS, answered") << Change::SmsAnswered << 1;
        QTest::newRow("SMS, answer lost and matched") << Change::SmsAnswerLost << 1;
        QTest::newRow("new contact") << Change::Contact << 2;
        QTest::newRow("new group, a contact behind it") << Change::GroupWithContact << 2;
        QTest::newRow("two like SMS, both answers cut") << Change::LikeSmsCut << 2;
        QTest::newRow("two like SMS, the first dropped unread, the second cut") << Change::LikeSmsFirstDropped << 2;
    }

    void killedAtEachWriteOfASettle()
    {
        QFETCH(Change, change);
        QFETCH(int, step);
        if (!m_whyNotTraceable.isEmpty())
            QSKIP(qPrintable(m_whyNotTraceable));
        QElapsedTimer timer;
        timer.start();
        const int writes = writesOfASettle(change);
        QVERIFY(writes > 0);
        qInfo() << "writes until settled" << writes;
        killAt(change, step, writes);
        qInfo() << "kill points took" << timer.elapsed() << "ms";
    }

    // The program killed at random moments while it sends SMS and makes contacts, on four accounts side by
    // side, the service losing the answer of some sends: 104 kills, and each change reaches the service once.
    // Every third round queues a like copy of its SMS (one text to one number, going out with it), their answers
    // now and then both cut, or the first call dropped unread: two of that text, each made once.
    void killedAtRandomWhileItSends()
    {
        // A failing run is played again with its seed in QELVOX_KILL_SEED.
        bool given = false;
        const quint32 fixedSeed = qEnvironmentVariable("QELVOX_KILL_SEED").toUInt(&given);
        const quint32 seed = given ? fixedSeed : QRandomGenerator::global()->generate();
        qInfo() << "kill seed" << seed;
        QRandomGenerator random(seed);
        const int accounts = 4;
        const int rounds = 26;
        std::vector<Run> runs;
        for (int i = 0; i < accounts; ++i) {
            newUser(false);
            QVERIFY(learntStamps());
            runs.push_back({user(), nullptr});
        }
        for (int round = 0; round < rounds; ++round) {
            for (Run &run : runs) {
                use(run.user);
                for (int copy = 0; copy < sendsOf(round); ++copy)
                    QVERIFY(persistSend(QStringLiteral("Round %1").arg(round)) >= 1000);
                if (round % 2 == 0)
                    QVERIFY(persistContact(QStringLiteral("Contact %1").arg(round)) >= 1000);
                const int lot = int(random.bounded(3));
                const bool like = sendsOf(round) > 1;
                if (like ? lot > 0 : lot == 0)
                    QVERIFY(armSmsFault(like && lot == 2 ? SmsFault::FirstDropped : SmsFault::Cut, sendsOf(round)));
                run.client = client();
                QVERIFY(run.client->start());
            }
            QTest::qWait(int(300 + random.bounded(2500)));
            for (Run &run : runs)
                run.client->kill();
        }
        for (Run &run : runs) {
            use(run.user);
            run.client = client();
            QVERIFY(run.client->start());
        }
        const bool settledAll = QTest::qWaitFor(
            [&] {
                return std::all_of(runs.begin(), runs.end(), [&](const Run &run) {
                    use(run.user);
                    return persistedTasks().isEmpty();
                });
            },
            6 * runTimeoutMs);
        QMap<QString, int> faults;
        for (const Run &run : runs) {
            use(run.user);
            QMap<QString, int> made;
            for (const QJsonValue &call : requests("sendSmsAsynchronous")) {
                const QString fault = call["reply"]["injected"].toString();
                ++faults[fault];
                // Dropped unread, it made nothing.
                if (fault != QLatin1String("drop"))
                    ++made[call["params"]["info"]["content"].toString()];
            }
            for (const QJsonValue &call : requests("updateContactInfo"))
                ++made[call["params"]["info"]["name"].toString()];
            for (int round = 0; round < rounds; ++round) {
                const int sms = made.value(QStringLiteral("Round %1").arg(round));
                QVERIFY2(sms == sendsOf(round),
                         qPrintable(m_email + QStringLiteral(": %1 SMS of round %2 made %3 times, tasks left %4")
                                                  .arg(sendsOf(round))
                                                  .arg(round)
                                                  .arg(sms)
                                                  .arg(persistedTasks().size())));
                if (round % 2 == 0)
                    QVERIFY2(made.value(QStringLiteral("Contact %1").arg(round)) == 1,
                             qPrintable(m_email + QStringLiteral(": contact of round %1").arg(round)));
            }
        }
        qInfo() << "SMS calls by the fault met (none, close, drop):" << faults;
        QVERIFY(settledAll);
    }
};

QTEST_MAIN(KilledSettlesTest)
#include "tst_killedsettles.moc"
