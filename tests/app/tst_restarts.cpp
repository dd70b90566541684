#include "CacheFileFaults.h"
#include "FolderFault.h"
#include "RestartTestCase.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QScopeGuard>
#include <QTest>
#include <cstdio>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool setMode(const QString &path, int mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0;
}

int modeOf(const QString &path)
{
    struct stat status = {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
}

} // namespace

// The program killed at the worst moments of a send and started again: the send persisted before the kill
// is delivered once, whether the kill came before its call, after its reply, or took the reply with it.
class RestartsTest : public RestartTestCase
{
    Q_OBJECT

private:
    // How many SMS with this text the service was asked to send, and so made: a call dropped unread made none.
    int sentWith(const QString &content)
    {
        int found = 0;
        for (const QJsonValue &request : requests("sendSmsAsynchronous")) {
            if (request["params"]["info"]["content"].toString() == content &&
                request["reply"]["injected"].toString() != QLatin1String("drop"))
                ++found;
        }
        return found;
    }

    enum class Lost { None, BothCut, FirstDropped, FirstDroppedSecondCut };
    // What the account's next two SMS calls lose: both answers, or the first call dropped unread (and the
    // second's answer, by the fault armed for any account, which the account's own goes before). Armed again,
    // the account's fault takes the place of one left unused.
    bool loseAnswers(Lost lost)
    {
        const QString operation = QStringLiteral("sendSmsAsynchronous");
        const bool dropped = lost == Lost::FirstDropped || lost == Lost::FirstDroppedSecondCut;
        const QJsonObject own{{"kind", dropped ? "drop" : "close"}, {"times", dropped ? 1 : 2}, {"email", m_email}};
        if (lost != Lost::None && !m_standin.inject(operation, own).value("ok").toBool())
            return false;
        return lost != Lost::FirstDroppedSecondCut ||
               m_standin.inject(operation, {{"kind", "close"}, {"times", 1}}).value("ok").toBool();
    }

    // The program's wall clock set that many seconds ahead of the computer's, as the next start reads it.
    static bool setClockShift(const QString &file, int seconds)
    {
        QSaveFile shift(file);
        return shift.open(QIODevice::WriteOnly) && shift.write(QByteArray::number(seconds)) > 0 && shift.commit();
    }

    // Three sends and a contact, the changes two copies on one data folder must not both make.
    bool persistChanges()
    {
        if (!learntStamps())
            return false;
        for (int i = 0; i < 3; ++i) {
            if (persistSend() == 0)
                return false;
        }
        return persistContact() != 0;
    }

    // A start on the user's folders with a runtime folder of its own, as from a shell without the
    // session's runtime folder or from another machine sharing the home.
    std::unique_ptr<ClientProcess> clientWithOwnRuntime(const QString &runtime)
    {
        ClientProcess::Folders folders = ClientProcess::foldersUnder(m_root->path());
        folders.runtime = m_root->filePath(runtime);
        if (!QDir().mkpath(folders.runtime) ||
            !QFile::setPermissions(folders.runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return nullptr;
        return std::make_unique<ClientProcess>(folders, m_standin.caFile());
    }

private slots:
    void initTestCase()
    {
        // The build's service host is reached through the proxy; its name must be one the stand-in's
        // certificate bears.
        if (!startStandin())
            QSKIP("the build's service host is not the loopback address");
    }

    // Like SMS (one text to one number) go out together once the service is reached, their answers lost; the
    // cache keeps how the service dates its items, as an earlier run learnt it, so that each is found, not asked.
    void sendIsDeliveredOnceAcrossKills_data()
    {
        QTest::addColumn<int>("sends");
        QTest::addColumn<Lost>("lost");
        QTest::newRow("one SMS") << 1 << Lost::None;
        QTest::newRow("two like SMS, both answers cut") << 2 << Lost::BothCut;
        QTest::newRow("two like SMS, the first dropped unread, the second cut") << 2 << Lost::FirstDroppedSecondCut;
    }

    void sendIsDeliveredOnceAcrossKills()
    {
        QFETCH(int, sends);
        QFETCH(Lost, lost);
        QList<int> taskIds;
        for (int send = 0; send < sends; ++send)
            taskIds << persistSend();
        QVERIFY(taskIds.first() >= 1000);
        QVERIFY(lost == Lost::None || learntStamps());

        // Out of reach: the program tries, fails, waits; then it dies with the send still to do.
        m_proxy.setReachable(false);
        const int before = m_proxy.connections();
        startClient();
        QTRY_VERIFY_WITH_TIMEOUT(m_proxy.connections() > before, runTimeoutMs);
        m_client->kill();
        QCOMPARE(persistedTasks(), taskIds);

        m_proxy.setReachable(true);
        QVERIFY(loseAnswers(lost));
        startClient();
        QTRY_VERIFY_WITH_TIMEOUT(persistedTasks().isEmpty(), runTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(storedTimestamp() > 0, runTimeoutMs);
        QCOMPARE(sentWith("Survives a crash"), sends);
        // The dropped call went again once; no other.
        QCOMPARE(count("sendSmsAsynchronous"), sends + int(lost == Lost::FirstDroppedSecondCut));

        // Killed after the result was applied: the next run has nothing left to send.
        m_client->kill();
        m_standin.control("clear-log");
        startClient();
        QVERIFY(ranACycle());
        QVERIFY(m_client->isRunning());
        QCOMPARE(count("sendSmsAsynchronous"), 0);
    }

    // A start that logs in by itself checks its cache while it builds its window: a damaged file is still
    // found before it is opened, set aside once, and the send it held goes once.
    void damagedCacheIsRescuedAtAStartThatLogsInByItself()
    {
        const QString content = QStringLiteral("Kept through a damaged cache");
        QVERIFY(persistSend(content) >= 1000);
        const QString path = SettingsStore::instance().cacheDatabasePath();
        QVERIFY(damageCache(path, "page3"));

        startClient();
        QTRY_COMPARE_WITH_TIMEOUT(sentWith(content), 1, runTimeoutMs);
        // The rebuilt cache is filled from the service, and the send is not made again meanwhile.
        QTRY_VERIFY_WITH_TIMEOUT(storedTimestamp() > 0 && persistedTasks().isEmpty(), runTimeoutMs);
        QCOMPARE(count("reviewObjects"), 1);
        QCOMPARE(sentWith(content), 1);
        // The date and the time, apart: "??-" would read as a trigraph.
        const QString kept = QStringLiteral("cache.db.damaged-????????") + QStringLiteral("-??????");
        QCOMPARE(QFileInfo(path).dir().entryList({kept}, QDir::AllEntries).size(), 1);
        QVERIFY(m_client->isRunning());
    }

    // The program's clock is off when it is killed with a send's call out, and put right (or set an hour on)
    // before the next start, as time synchronisation at boot does: the next run finds what the service made
    // and sends nothing again.
    void lostSendFoundWithTheClockSetAcrossAKill_data()
    {
        QTest::addColumn<int>("shiftAtKill");
        QTest::addColumn<int>("shiftAfter");
        QTest::newRow("10 minutes fast, put right") << 600 << 0;
        QTest::newRow("10 minutes slow, put right") << -600 << 0;
        QTest::newRow("right, set an hour on") << 0 << 3600;
    }

    void lostSendFoundWithTheClockSetAcrossAKill()
    {
        QFETCH(int, shiftAtKill);
        QFETCH(int, shiftAfter);
        const QString shiftFile = m_root->filePath("clock-shift");
        const int taskId = persistSend();
        QVERIFY(taskId >= 1000);
        // An earlier run learnt how the service dates its items: else the lost send is only asked about.
        QVERIFY(learntStamps());
        QVERIFY(m_standin.inject("sendSmsAsynchronous", {{"kind", "hold"}, {"times", 1}}).value("ok").toBool());
        QVERIFY(setClockShift(shiftFile, shiftAtKill));
        startClient(shiftFile);
        QTRY_COMPARE_WITH_TIMEOUT(count("sendSmsAsynchronous"), 1, runTimeoutMs);
        m_client->kill();
        m_standin.control("release");

        QVERIFY(setClockShift(shiftFile, shiftAfter));
        startClient(shiftFile);
        QTRY_VERIFY_WITH_TIMEOUT(persistedTasks().isEmpty(), runTimeoutMs);
        QCOMPARE(count("sendSmsAsynchronous"), 1);
        QCOMPARE(cachedObjects().smsessent.size(), 1);
    }

    // The program killed over and over while it sends, its clock set right or 10 minutes fast before each
    // start (as time synchronisation at boot may leave it): every SMS reaches the service once. A hundred kills
    // in four runs, each within a test function's time in the sanitizer's build too. In the last, each round's
    // two SMS are alike (one text to one number), and the service now and then cuts both answers or drops the
    // first call unread: two of each text, made once each.
    void sendsOnceWithTheClockSetBetweenKills_data()
    {
        QTest::addColumn<int>("kills");
        QTest::addColumn<bool>("like");
        for (int run = 1; run <= 4; ++run)
            QTest::addRow("run %d", run) << 25 << false;
        QTest::newRow("run 5, like sends") << 25 << true;
    }

    void sendsOnceWithTheClockSetBetweenKills()
    {
        QFETCH(int, kills);
        QFETCH(bool, like);
        const QString shiftFile = m_root->filePath("clock-shift");
        const quint32 seed = QRandomGenerator::global()->generate();
        qInfo() << "clock and kill seed" << seed;
        QRandomGenerator random(seed);
        QVERIFY(learntStamps());
        // Slow enough that kills fall within calls.
        QVERIFY(m_standin.inject("sendSmsAsynchronous", {{"kind", "delay"}, {"delayMs", 300}}).value("ok").toBool());
        QMap<QString, int> texts;
        QElapsedTimer took;
        took.start();
        for (int round = 0; round < kills; ++round) {
            for (int send = 0; send < 2; ++send) {
                const QString text = like ? QStringLiteral("Round %1").arg(round)
                                          : QStringLiteral("Round %1, send %2").arg(round).arg(send);
                ++texts[text];
                QVERIFY(persistSend(text) >= 1000);
            }
            // The account's own fault goes before the delay armed for any account, which stays for the others.
            if (like)
                QVERIFY(loseAnswers(Lost(random.bounded(3))));
            QVERIFY(setClockShift(shiftFile, random.bounded(2) * 600));
            const int sent = count("sendSmsAsynchronous");
            startClient(shiftFile);
            // Two kills in three within or between sends, once one has gone out; else anywhere in the start.
            const bool amongSends = random.bounded(3) > 0;
            if (amongSends) {
                // Polled gently: each look reads the stand-in's whole log.
                const QDeadlineTimer due(runTimeoutMs);
                while (count("sendSmsAsynchronous") == sent && !due.hasExpired())
                    QTest::qWait(100);
                QVERIFY(count("sendSmsAsynchronous") > sent);
            }
            QTest::qWait(int(amongSends ? random.bounded(700) : 100 + random.bounded(1500)));
            m_client->kill();
        }
        qInfo() << kills << "kills in" << took.elapsed() / 1000 << "s," << count("sendSmsAsynchronous") << "sends";
        QVERIFY(setClockShift(shiftFile, random.bounded(2) * 600));
        startClient(shiftFile);
        QTRY_VERIFY_WITH_TIMEOUT(persistedTasks().isEmpty(), 3 * runTimeoutMs);
        for (auto text = texts.cbegin(); text != texts.cend(); ++text)
            QVERIFY2(sentWith(text.key()) == text.value(), qPrintable(QStringLiteral("%1: %2 made for %3 sends")
                                                                          .arg(text.key())
                                                                          .arg(sentWith(text.key()))
                                                                          .arg(text.value())));
    }

    // Two starts on one data folder that do not share a runtime folder: one of them runs the session, the
    // other hands it its "show" and ends; a copy killed with the data locked does not stop the next one.
    void copiesSharingTheDataRunOneSession()
    {
        QVERIFY(persistChanges());
        std::unique_ptr<ClientProcess> first = clientWithOwnRuntime("runtime-a");
        std::unique_ptr<ClientProcess> second = clientWithOwnRuntime("runtime-b");
        std::unique_ptr<ClientProcess> next = clientWithOwnRuntime("runtime-c");
        QVERIFY(first && second && next);
        const auto showOutput = qScopeGuard([&] {
            if (QTest::currentTestFailed()) {
                for (ClientProcess *client : {first.get(), second.get(), next.get()})
                    qInfo().noquote() << client->output();
            }
        });
        QVERIFY(first->start());
        QVERIFY(second->start());

        QTRY_VERIFY_WITH_TIMEOUT(persistedTasks().isEmpty(), runTimeoutMs);
        QVERIFY(ranACycle());
        QTRY_VERIFY_WITH_TIMEOUT(first->isRunning() != second->isRunning(), runTimeoutMs);
        ClientProcess &owner = first->isRunning() ? *first : *second;
        const ClientProcess &other = first->isRunning() ? *second : *first;
        QCOMPARE(other.exitCode(), 0);
        QCOMPARE(count("getShiftTime"), 1);
        QCOMPARE(count("sendSmsAsynchronous"), 3);
        QCOMPARE(count("updateContactInfo"), 1);

        owner.kill();
        m_standin.control("clear-log");
        QVERIFY(next->start());
        QVERIFY(ranACycle());
        QVERIFY(next->isRunning());
        QCOMPARE(count("getShiftTime"), 1);
    }

    // The data folder's disk full while two starts that do not share a runtime folder meet: the lock is
    // taken all the same, so one session runs and each change goes once the disk has room again.
    void copiesStartedOnAFullDiskRunOneSession()
    {
        QVERIFY(persistChanges());
        FolderFault disk(m_root->filePath("data"));
        if (!disk.mountSmallDisk(8 << 20) || !disk.fill(0))
            QSKIP(qPrintable(disk.error()));
        std::unique_ptr<ClientProcess> first = clientWithOwnRuntime("runtime-a");
        std::unique_ptr<ClientProcess> second = clientWithOwnRuntime("runtime-b");
        QVERIFY(first && second);
        const auto showOutput = qScopeGuard([&] {
            if (QTest::currentTestFailed()) {
                for (ClientProcess *client : {first.get(), second.get()})
                    qInfo().noquote() << client->output();
            }
        });
        QVERIFY(first->start());
        QVERIFY(second->start());

        QTRY_VERIFY_WITH_TIMEOUT(first->isRunning() != second->isRunning(), runTimeoutMs);
        ClientProcess &other = first->isRunning() ? *second : *first;
        // Handed over where the owner could note its channel; else told that the data is in use.
        const QString told = other.output();
        QVERIFY2(other.exitCode() == 0 || (other.exitCode() == 1 &&
                                           told.contains("is in use by another running copy of the program")),
                 qPrintable(told));
        QTRY_VERIFY_WITH_TIMEOUT(count("getShiftTime") >= 1, runTimeoutMs);
        QCOMPARE(count("sendSmsAsynchronous"), 0);
        QVERIFY(disk.makeRoom());
        QTRY_VERIFY_WITH_TIMEOUT(persistedTasks().isEmpty(), 3 * runTimeoutMs);
        QCOMPARE(count("sendSmsAsynchronous"), 3);
        QCOMPARE(count("updateContactInfo"), 1);
        QVERIFY(first->isRunning() != second->isRunning());
    }

    // The data's lock file removed, or replaced by a rename, while a copy runs with changes queued, then a
    // second copy started with a runtime folder of its own: whichever holds the data then sends, the other
    // sends nothing; the first, let in again once the second has ended, sends nothing the second did.
    void lockFileRemovedOrReplacedLetsNoChangeGoTwice_data()
    {
        QTest::addColumn<bool>("renamedOver");
        QTest::newRow("removed") << false;
        QTest::newRow("replaced by a rename") << true;
    }

    void lockFileRemovedOrReplacedLetsNoChangeGoTwice()
    {
        QFETCH(bool, renamedOver);
        QVERIFY(persistChanges());
        std::unique_ptr<ClientProcess> first = clientWithOwnRuntime("runtime-a");
        std::unique_ptr<ClientProcess> second = clientWithOwnRuntime("runtime-b");
        QVERIFY(first && second);
        QString firstOutput;
        const auto showOutput = qScopeGuard([&] {
            if (QTest::currentTestFailed())
                qInfo().noquote() << firstOutput + first->output() << second->output();
        });
        const QString lock = m_root->filePath("data/Qelvox/qelvoxdesk.lock");
        m_proxy.setReachable(false);
        const int before = m_proxy.connections();
        QVERIFY(first->start());
        // It holds the data and has tried the service, which it will try again after its back-off.
        QTRY_VERIFY_WITH_TIMEOUT(m_proxy.connections() > before, runTimeoutMs);
        if (renamedOver) {
            QFile other(lock + ".new");
            QVERIFY(other.open(QIODevice::WriteOnly));
            other.close();
            QVERIFY(::rename(QFile::encodeName(other.fileName()).constData(), QFile::encodeName(lock).constData()) == 0);
        } else {
            QVERIFY(QFile::remove(lock));
        }
        QVERIFY(second->start());
        m_proxy.setReachable(true);

        QTRY_VERIFY_WITH_TIMEOUT(persistedTasks().isEmpty(), 3 * runTimeoutMs);
        if (second->isRunning()) {
            // The second took the data: the first, at its next task, finds that and holds its changes.
            QTRY_VERIFY_WITH_TIMEOUT((firstOutput += first->output()).contains("another copy of the program holds"),
                                     3 * runTimeoutMs);
            QVERIFY(first->isRunning());
            second->kill();
            // Let in again, it finds its changes carried out.
            QTRY_VERIFY_WITH_TIMEOUT((firstOutput += first->output()).count("carried out by another copy") == 4,
                                     3 * runTimeoutMs);
        } else {
            // The first took its lock again in time, and the second showed it.
            QCOMPARE(second->exitCode(), 0);
        }
        QVERIFY(ranACycle());
        QCOMPARE(count("sendSmsAsynchronous"), 3);
        QCOMPARE(count("updateContactInfo"), 1);
    }

    // A data folder where no lock can be taken: on a file system without locks, or over its quota so that the
    // lock file cannot be made. Two copies that do not share a runtime folder both run, each says why and holds
    // its changes; a later copy that can lock the data sends each change once.
    void copiesWithoutTheDataLockHoldTheirChanges_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("error");
        QTest::newRow("file system without locks") << "flock" << "ENOLCK";
        QTest::newRow("over its quota") << "openat" << "EDQUOT";
    }

    void copiesWithoutTheDataLockHoldTheirChanges()
    {
        QFETCH(QString, call);
        QFETCH(QString, error);
        // strace stands in for the file system that refuses the lock.
        const QString whyNot = ClientProcess::whyStraceCannotTrace();
        if (!whyNot.isEmpty())
            QSKIP(qPrintable(whyNot));
        QVERIFY(persistChanges());
        std::unique_ptr<ClientProcess> first = clientWithOwnRuntime("runtime-a");
        std::unique_ptr<ClientProcess> second = clientWithOwnRuntime("runtime-b");
        std::unique_ptr<ClientProcess> next = clientWithOwnRuntime("runtime-c");
        QVERIFY(first && second && next);
        QStringList outputs(2);
        const auto showOutput = qScopeGuard([&] {
            if (QTest::currentTestFailed())
                qInfo().noquote() << outputs << (next->isRunning() ? next->output() : QString());
        });
        const QString lock = m_root->filePath("data/Qelvox/qelvoxdesk.lock");
        for (ClientProcess *client : {first.get(), second.get()}) {
            client->failCallOn(lock, call, error);
            QVERIFY(client->start());
        }
        const QString told = "No lock can be made in " + m_root->filePath("data/Qelvox");
        QTRY_VERIFY_WITH_TIMEOUT((outputs[0] += first->output()).contains(told) &&
                                     (outputs[1] += second->output()).contains(told),
                                 runTimeoutMs);
        // Both logged in and went through their start-up tasks, after which a change would go; a while more
        // for one that sent regardless.
        QTRY_VERIFY_WITH_TIMEOUT(count("getObjects") >= 2, runTimeoutMs);
        QTest::qWait(3000);
        QVERIFY(first->isRunning() && second->isRunning());
        QCOMPARE(count("sendSmsAsynchronous"), 0);
        QCOMPARE(count("updateContactInfo"), 0);
        QCOMPARE(persistedTasks().size(), 4);

        first->kill();
        second->kill();
        QVERIFY(next->start());
        QTRY_VERIFY_WITH_TIMEOUT(persistedTasks().isEmpty(), runTimeoutMs);
        QCOMPARE(count("sendSmsAsynchronous"), 3);
        QCOMPARE(count("updateContactInfo"), 1);
    }

    // What another program or the user left in the place of a file or folder the program writes: nothing is
    // written or narrowed through it, and the start runs, or ends saying what is in the way.
    void plantedFilesAreNotWrittenThrough_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("plant");
        QTest::addColumn<QString>("told");
        const QString notALock = "is in the place of the program's lock file and is not a plain file";
        QTest::newRow("note: link") << "note" << "link" << QString();
        QTest::newRow("note: second name") << "note" << "hard link" << QString();
        QTest::newRow("note: FIFO") << "note" << "FIFO" << QString();
        QTest::newRow("lock: link") << "lock" << "link" << notALock;
        QTest::newRow("lock: second name") << "lock" << "hard link" << notALock;
        QTest::newRow("lock: FIFO") << "lock" << "FIFO" << notALock;
        const QString notSettings = "is in the place of the program's settings file and is not a plain file";
        QTest::newRow("settings: link") << "settings" << "link" << notSettings;
        QTest::newRow("settings: second name") << "settings" << "hard link" << notSettings;
        QTest::newRow("settings: FIFO") << "settings" << "FIFO" << notSettings;
        QTest::newRow("cache: link") << "cache" << "link" << QString();
        QTest::newRow("cache: second name") << "cache" << "hard link" << QString();
        QTest::newRow("cache: FIFO") << "cache" << "FIFO" << QString();
        QTest::newRow("cache's log: link") << "cache log" << "link" << QString();
        QTest::newRow("cache's log: second name") << "cache log" << "hard link" << QString();
        QTest::newRow("cache's log index: link") << "cache index" << "link" << QString();
        QTest::newRow("cache's log index: second name") << "cache index" << "hard link" << QString();
        QTest::newRow("channel folder: link")
            << "channel" << "link" << QString("cannot hold the channel of the program");
        QTest::newRow("autostart folders open to all") << "autostart" << "0777" << QString();
    }

    void plantedFilesAreNotWrittenThrough()
    {
        QFETCH(QString, place);
        QFETCH(QString, plant);
        QFETCH(QString, told);
        ClientProcess::Folders folders = ClientProcess::foldersUnder(m_root->path());
        // The user's own file and folder that a plant leads to, as they must stay.
        const QString target = folders.home + "/notes.txt";
        const QByteArray content = QByteArray(600, 'u');
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
        file.close();
        const QString targetFolder = folders.home + "/projects";
        QVERIFY(QDir().mkpath(targetFolder));
        QVERIFY(setMode(target, 0644) && setMode(targetFolder, 0755));

        const QString customer =
            SettingsStore::dataPath() + QString::number(SettingsStore::instance().customerId());
        const QMap<QString, QString> paths{{"note", customer + "/session-end.note"},
                                           {"lock", SettingsStore::dataPath() + "qelvoxdesk.lock"},
                                           {"settings", SettingsStore::settingsFilePath()},
                                           {"cache", customer + "/cache.db"},
                                           {"cache log", customer + "/cache.db-wal"},
                                           {"cache index", customer + "/cache.db-shm"},
                                           {"channel", folders.home + "/.cache/qelvoxdesk"}};
        const QString path = paths.value(place);
        QVERIFY(path.isEmpty() || QDir().mkpath(QFileInfo(path).path()));
        if (!path.isEmpty())
            QFile::remove(path);
        if (plant == "link")
            QVERIFY(QFile::link(place == "channel" ? targetFolder : target, path));
        else if (plant == "hard link")
            QVERIFY(::link(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()) == 0);
        else if (plant == "FIFO")
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        // A runtime folder too deep for a socket: the channel goes to the cache folder.
        if (place == "channel") {
            folders.runtime = m_root->filePath(QString(110, QLatin1Char('r')));
            QVERIFY(QDir().mkpath(folders.runtime) && setMode(folders.runtime, 0700));
        }
        const QStringList openToAll{folders.home + "/.config", folders.home + "/.config/autostart"};
        if (place == "autostart") {
            folders.config = openToAll.first();
            for (const QString &folder : openToAll)
                QVERIFY(QDir().mkpath(folder) && setMode(folder, 0777));
        }

        m_client = std::make_unique<ClientProcess>(folders, m_standin.caFile());
        QVERIFY(m_client->start());
        if (told.isEmpty()) {
            // Logged in: the note has been taken and made ready for the session's end.
            QTRY_VERIFY_WITH_TIMEOUT(count("reviewObjects") >= 1, runTimeoutMs);
            QVERIFY(m_client->isRunning());
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!m_client->isRunning(), runTimeoutMs);
            QCOMPARE(m_client->exitCode(), 1);
            const QString output = m_client->output();
            QVERIFY2(output.contains(told), qPrintable(output));
        }
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content);
        QCOMPARE(modeOf(target), 0644);
        QCOMPARE(modeOf(targetFolder), 0755);
        if (place == "note" || place.startsWith("cache")) {
            // The file is the program's own now, the user's file keeps its one name.
            struct stat own = {};
            QVERIFY(::lstat(QFile::encodeName(path).constData(), &own) == 0);
            QVERIFY(S_ISREG(own.st_mode) && own.st_nlink == 1 && (own.st_mode & 0777) == 0600);
            QCOMPARE(QFileInfo(target).size(), content.size());
        }
        // Others can no longer add an entry; nothing else of the folders changed.
        for (const QString &folder : openToAll) {
            if (place == "autostart")
                QCOMPARE(modeOf(folder), 0775);
        }
    }

    // Under umask 000, the customer's folder and the cache files a run makes are the user's alone.
    void cacheOfARunUnderUmask000IsTheUsersAlone()
    {
        // The path only: asking the settings for the cache's path would make the folder here.
        const QString customer =
            SettingsStore::dataPath() + QString::number(SettingsStore::instance().customerId());
        QVERIFY(!QFileInfo::exists(customer));
        m_client =
            std::make_unique<ClientProcess>(ClientProcess::foldersUnder(m_root->path()), m_standin.caFile());
        m_client->setUmask(0);
        QVERIFY(m_client->start());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(customer + "/cache.db-wal"), runTimeoutMs);
        // The review's result stored: the log and its index have been written.
        QTRY_VERIFY_WITH_TIMEOUT(storedTimestamp() > 0, runTimeoutMs);
        const QStringList made =
            QDir(customer).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QVERIFY2(made.contains("cache.db") && made.contains("cache.db-wal"), qPrintable(made.join(' ')));
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(QFileInfo(customer).permissions() & others, QFile::Permissions());
        for (const QString &name : made)
            QVERIFY2((QFileInfo(customer + '/' + name).permissions() & others) == QFile::Permissions(),
                     qPrintable(name));
    }

    // Killed after the call went out and before its success was stored: the next run finds what the service
    // made and makes nothing again.
    void creationWhoseReplyIsLostIsLookedUp_data()
    {
        QTest::addColumn<bool>("contact");
        QTest::newRow("SMS") << false;
        QTest::newRow("contact") << true;
    }

    void creationWhoseReplyIsLostIsLookedUp()
    {
        QFETCH(bool, contact);
        const QString operation = contact ? "updateContactInfo" : "sendSmsAsynchronous";
        const int taskId = contact ? persistContact() : persistSend();
        QVERIFY(taskId >= 1000);
        QVERIFY(learntStamps());
        QVERIFY(m_standin.inject(operation, {{"kind", "hold"}, {"times", 1}}).value("ok").toBool());

        startClient();
        QTRY_COMPARE_WITH_TIMEOUT(count(operation), 1, runTimeoutMs);
        m_client->kill();
        m_standin.control("release");
        QCOMPARE(persistedTasks(), QList<int>{taskId});

        startClient();
        // Done only once what the service made is stored as the task's result.
        QTRY_VERIFY_WITH_TIMEOUT(persistedTasks().isEmpty(), runTimeoutMs);
        QCOMPARE(count(operation), 1);
        const qtObjectsInfo objects = cachedObjects();
        if (contact) {
            QCOMPARE(objects.contacts.size(), 1);
            QCOMPARE(objects.contacts.first().name, QStringLiteral("Made before a crash"));
        } else {
            QCOMPARE(objects.smsessent.size(), 1);
            QCOMPARE(objects.smsessent.first().content, QStringLiteral("Survives a crash"));
        }
    }

    // The service dates its items 2 hours behind UTC. A run learns that from a send whose answer came, once
    // it fetches its item (here at once, for a contact whose answer was lost), and the account's cache keeps
    // it: a later run, started after one killed while a second send's reply was held, reads it back, takes
    // the item dated 2 hours behind for that send's and sends nothing again.
    void zoneLearntByAnEarlierRunFindsALostSend()
    {
        QVERIFY(m_standin.control("stamp-offset", {{"minutes", -120}}).value("ok").toBool());
        auto cleanup = qScopeGuard([this] { m_standin.control("stamp-offset", {{"minutes", 0}}); });
        QVERIFY(persistSend("Tells the zone") >= 1000);
        QVERIFY(persistContact() >= 1000);
        QVERIFY(m_standin.inject("updateContactInfo", {{"kind", "close"}, {"times", 1}}).value("ok").toBool());
        startClient();
        // The zone is learnt from the item before it is stored.
        QTRY_COMPARE_WITH_TIMEOUT(cachedObjects().smsessent.size(), 1, runTimeoutMs);
        m_client->kill();

        const int taskId = persistSend();
        QVERIFY(taskId >= 1000);
        QVERIFY(m_standin.inject("sendSmsAsynchronous", {{"kind", "hold"}, {"times", 1}}).value("ok").toBool());
        startClient();
        QTRY_COMPARE_WITH_TIMEOUT(count("sendSmsAsynchronous"), 2, runTimeoutMs);
        m_client->kill();
        m_standin.control("release");
        QCOMPARE(persistedTasks(), QList<int>{taskId});

        startClient();
        QTRY_VERIFY_WITH_TIMEOUT(persistedTasks().isEmpty(), runTimeoutMs);
        QCOMPARE(count("sendSmsAsynchronous"), 2);
        QCOMPARE(cachedObjects().smsessent.size(), 2);
    }
};

QTEST_MAIN(RestartsTest)
#include "tst_restarts.moc"
