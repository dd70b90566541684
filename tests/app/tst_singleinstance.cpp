#include "FileLock.h"
#include "LocalInstanceChannel.h"
#include "LocalUser.h"
#include "PlatformPaths.h"
#include "QelvoxTestCase.h"
#include "ReachableSocketPath.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <memory>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const int startTimeoutMs = 20000;

// The per-user folders under root, as a start of the program is given them.
QProcessEnvironment environmentUnder(const QString &root, const QString &runtime)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("HOME", root + "/home");
    environment.insert("XDG_DATA_HOME", root + "/data");
    environment.insert("XDG_CONFIG_HOME", root + "/config");
    environment.insert("XDG_RUNTIME_DIR", runtime);
    return environment;
}

// One start of the program as a user starts it, offscreen, on the folders the environment names; as
// another user where one is given, under the umask given.
class Start
{
public:
    Start(const QProcessEnvironment &environment, const QStringList &arguments,
          const LocalUser *user = nullptr, int mask = -1)
    {
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        // A test that dies must not leave the program running.
        m_process.setChildProcessModifier([mask] {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (mask >= 0)
                ::umask(mode_t(mask));
        });
        if (user) {
            user->runAs(m_process, QStringLiteral(QELVOXDESK_EXECUTABLE), arguments);
        } else {
            m_process.setProgram(QStringLiteral(QELVOXDESK_EXECUTABLE));
            m_process.setArguments(arguments);
        }
        m_process.start();
    }
    ~Start() { kill(); }

    // As a crash would end it: the socket stays behind.
    void kill()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        ::kill(pid_t(m_process.processId()), SIGKILL);
        m_process.waitForFinished();
    }
    bool isRunning() const { return m_process.state() == QProcess::Running; }
    bool hasEnded() const { return m_process.state() == QProcess::NotRunning; }
    // -1 while running or after a crash.
    int exitCode() const
    {
        return hasEnded() && m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }
    QString output() { return QString::fromLocal8Bit(m_process.readAll()); }

private:
    QProcess m_process;
};

// True when an instance listens on the channel; the probe asks it for nothing.
bool ownerAnswers()
{
    QLocalSocket probe;
    probe.connectToServer(LocalInstanceChannel::socketPath());
    return probe.waitForConnected(200);
}

} // namespace

// One instance of the program per user: real starts against an instance of the test's own, against each
// other, and after an instance that was killed.
class SingleInstanceTest : public QelvoxTestCase
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_root;
    QString m_runtime;
    QByteArray m_savedRuntime;
    std::vector<std::unique_ptr<Start>> m_starts;

    // This process shares the runtime folder of the starts, so that its own channel meets theirs.
    void useRuntime(const QString &path)
    {
        QVERIFY(QDir().mkpath(path));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        m_runtime = path;
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(path));
    }

    Start &start(const QStringList &arguments = {})
    {
        return startWith(environmentUnder(m_root->path(), m_runtime), arguments);
    }

    Start &startWith(const QProcessEnvironment &environment, const QStringList &arguments = {},
                     const LocalUser *user = nullptr, int mask = -1)
    {
        m_starts.push_back(std::make_unique<Start>(environment, arguments, user, mask));
        return *m_starts.back();
    }

    QList<Start *> ended()
    {
        QList<Start *> list;
        for (const auto &start : m_starts) {
            if (start->hasEnded())
                list << start.get();
        }
        return list;
    }

protected:
    void setUp() override
    {
        m_savedRuntime = qgetenv("XDG_RUNTIME_DIR");
        m_root = std::make_unique<QTemporaryDir>();
        for (const char *folder : {"home", "data", "config"})
            QVERIFY(QDir(m_root->path()).mkpath(folder));
        useRuntime(m_root->filePath("runtime"));
    }

    void tearDown() override
    {
        for (const auto &start : m_starts) {
            if (QTest::currentTestFailed())
                qInfo().noquote() << start->output();
        }
        m_starts.clear();
        qputenv("XDG_RUNTIME_DIR", m_savedRuntime);
        m_root.reset();
    }

private slots:
    void laterStartsAskTheRunningInstanceToShow_data()
    {
        QTest::addColumn<int>("starts");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("one start") << 1 << QStringList();
        QTest::newRow("one start with -silent") << 1 << QStringList{"-silent"};
        QTest::newRow("three starts at once") << 3 << QStringList();
    }

    void laterStartsAskTheRunningInstanceToShow()
    {
        QFETCH(int, starts);
        QFETCH(QStringList, arguments);
        LocalInstanceChannel running;
        QCOMPARE(running.claim(), InstanceChannel::Claim::Owner);
        // Nobody else may talk to the running instance.
        const QFileInfo socket(LocalInstanceChannel::socketPath());
        QCOMPARE(socket.permissions() &
                     (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
                 QFile::Permissions());
        QSignalSpy shows(&running, &InstanceChannel::showRequested);

        for (int i = 0; i < starts; ++i)
            start(arguments);
        QTRY_COMPARE_WITH_TIMEOUT(ended().size(), starts, startTimeoutMs);
        for (Start *later : ended())
            QCOMPARE(later->exitCode(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(shows.size(), starts, startTimeoutMs);
    }

    void simultaneousStartsLeaveOneInstance()
    {
        for (int i = 0; i < 3; ++i)
            start();
        QTRY_COMPARE_WITH_TIMEOUT(ended().size(), 2, startTimeoutMs);
        for (Start *later : ended())
            QCOMPARE(later->exitCode(), 0);
        QVERIFY(ownerAnswers());
    }

    void killedInstanceDoesNotStopTheNextStart()
    {
        Start &crashed = start();
        QTRY_VERIFY_WITH_TIMEOUT(ownerAnswers(), startTimeoutMs);
        crashed.kill();
        QVERIFY(QFileInfo::exists(LocalInstanceChannel::socketPath()));
        QVERIFY(!ownerAnswers());

        Start &next = start();
        QTRY_VERIFY_WITH_TIMEOUT(ownerAnswers(), startTimeoutMs);
        QVERIFY(next.isRunning());
        Start &later = start();
        QTRY_VERIFY_WITH_TIMEOUT(later.hasEnded(), startTimeoutMs);
        QCOMPARE(later.exitCode(), 0);
        QVERIFY(next.isRunning());
    }

    // Whatever a crash, a power cut or another computer leaves in the data folder's lock, the next start
    // runs, or says what stops it and what to do.
    void lockLeftoversDoNotBlockTheStart_data()
    {
        QTest::addColumn<QString>("leftover");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("empty lock file") << "empty" << QStringList();
        QTest::newRow("garbled lock file") << "garbled" << QStringList();
        QTest::newRow("directory in its place")
            << "directory" << QStringList{"qelvoxdesk.lock is in the place of the program's lock file"};
        QTest::newRow("held by a copy on another computer")
            << "other computer"
            << QStringList{"in use by the copy of the program on the computer far-away-pc",
                           "Quit the program there"};
        QTest::newRow("held by a copy here that does not answer")
            << "unanswered"
            << QStringList{QStringLiteral("(process %1 on %2)")
                               .arg(QCoreApplication::applicationPid())
                               .arg(QSysInfo::machineHostName())};
    }

    void lockLeftoversDoNotBlockTheStart()
    {
        QFETCH(QString, leftover);
        QFETCH(QStringList, told);
        const QString folder = m_root->filePath("data/Qelvox");
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + "/qelvoxdesk.lock";
        // The note a holder leaves: its process, its computer, the channel where it hears "show".
        const QMap<QString, QByteArray> notes{
            {"empty", ""},
            {"garbled", QByteArray("\x01\xff\n\n\x7f garbage\0tail", 18)},
            {"other computer", "4242\nfar-away-pc\n/nowhere/qelvoxdesk.socket\n"},
            {"unanswered", QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                               QSysInfo::machineHostName().toUtf8() + "\n/nowhere/qelvoxdesk.socket\n"}};
        FileLock held(path);
        if (leftover == "directory") {
            QVERIFY(QDir().mkpath(path));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(notes.value(leftover)) >= 0);
            file.close();
            if (leftover == "other computer" || leftover == "unanswered")
                QCOMPARE(held.tryLock(), FileLock::Result::Locked);
        }

        Start &next = start();
        if (told.isEmpty()) {
            QTRY_VERIFY_WITH_TIMEOUT(ownerAnswers(), startTimeoutMs);
            QVERIFY(next.isRunning());
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(next.hasEnded(), startTimeoutMs);
        QCOMPARE(next.exitCode(), 1);
        const QString output = next.output();
        for (const QString &text : told)
            QVERIFY2(output.contains(text), qPrintable(output));
    }

    // Another local user makes the runtime folder unusable and plants a socket and a lock where the channel
    // was once looked for when it is: the program starts all the same, and hands him nothing.
    void anotherUsersPlantsDoNotStopTheStart()
    {
        LocalUser victim("v");
        LocalUser intruder("i");
        if (!victim.isValid() || !intruder.isValid())
            QSKIP(qPrintable(victim.error() + intruder.error()));
        // A user whose programs still run cannot be removed.
        const auto endVictimsPrograms = qScopeGuard([this] {
            for (const auto &started : m_starts)
                started->kill();
        });
        const QFile::Permissions open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                        QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                        QFile::ExeOther;
        QVERIFY(QFile::setPermissions(m_root->path(), open));
        // The machine's temporary folder, where everyone may make files.
        const QString shared = m_root->filePath("shared");
        QVERIFY(QDir().mkpath(shared) && ::chmod(QFile::encodeName(shared).constData(), 01777) == 0);
        const QString home = m_root->filePath("victim");
        QVERIFY(QDir().mkpath(home) && victim.own(home));
        // The runtime folder the session names is the intruder's, and so is the one Qt falls back to.
        const QString sessionRuntime = shared + "/session";
        const QString fallbackRuntime = shared + "/runtime-" + victim.name();
        for (const QString &folder : {sessionRuntime, fallbackRuntime})
            QVERIFY(QDir().mkpath(folder) && intruder.own(folder));
        const QString planted = shared + QStringLiteral("/qelvoxdesk-%1.socket").arg(victim.uid());
        QFile lock(planted + ".lock");
        QVERIFY(lock.open(QIODevice::WriteOnly) && lock.write("garbage") == 7);
        lock.close();
        QVERIFY(intruder.own(lock.fileName()));
        QProcess listener;
        intruder.runAs(listener, QStringLiteral(FOREIGN_LISTENER_EXECUTABLE), {planted});
        listener.start();
        const auto stopListener = qScopeGuard([&] {
            listener.kill();
            listener.waitForFinished();
        });
        QByteArray heard;
        QTRY_VERIFY2_WITH_TIMEOUT((heard += listener.readAllStandardOutput()) == "listening\n",
                                  listener.readAllStandardError().constData(), startTimeoutMs);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
            environment.remove(name);
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("HOME", home);
        environment.insert("XDG_RUNTIME_DIR", sessionRuntime);
        environment.insert("TMPDIR", shared);
        Start &first = startWith(environment, {}, &victim);
        const QString channel = home + "/.cache/qelvoxdesk/" + LocalInstanceChannel::hostSocketName();
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(channel).exists(), startTimeoutMs);
        QVERIFY(first.isRunning());
        QCOMPARE(QFileInfo(channel).ownerId(), victim.uid());
        // A later start of the same user finds it there and shows it.
        Start &later = startWith(environment, {}, &victim);
        QTRY_VERIFY_WITH_TIMEOUT(later.hasEnded(), startTimeoutMs);
        QCOMPARE(later.exitCode(), 0);
        QVERIFY(first.isRunning());

        // A socket of another user is never told to show, not even by a start of root's.
        QVERIFY(!LocalInstanceChannel::askToShow(planted));
        QVERIFY(!listener.waitForReadyRead(200));
        QCOMPARE(heard + listener.readAllStandardOutput(), QByteArray("listening\n"));
    }

    // Under umask 000, every folder and file the program makes is its user's alone.
    void madeFilesAreTheUsersAloneUnderUmask000()
    {
        const QString home = m_root->filePath("fresh");
        QVERIFY(QDir().mkpath(home));
        QProcessEnvironment environment = environmentUnder(m_root->path(), m_runtime);
        for (const char *name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
            environment.remove(name);
        environment.insert("HOME", home);
        Start &started = startWith(environment, {}, nullptr, 0);
        QTRY_VERIFY_WITH_TIMEOUT(ownerAnswers(), startTimeoutMs);
        QVERIFY(started.isRunning());
        const QString data = home + "/.local/share/Qelvox";
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(data + "/qelvoxdesk.lock"), startTimeoutMs);
        QStringList made;
        for (QDirIterator it(home, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
             it.hasNext();) {
            const QFileInfo info(it.next());
            made << info.filePath();
            const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                              QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
            QVERIFY2((info.permissions() & others) == QFile::Permissions(), qPrintable(info.filePath()));
        }
        for (const QString &path : {home + "/.local", home + "/.local/share", data, data + "/Qelvoxdesk.ini",
                                    data + "/qelvoxdesk.lock"})
            QVERIFY2(made.contains(path), qPrintable(made.join('\n')));
    }

    // A data folder that another user made in the data's place is neither read nor used.
    void dataFolderOfAnotherUserIsRefused()
    {
        LocalUser other("o");
        if (!other.isValid())
            QSKIP(qPrintable(other.error()));
        const QString folder = m_root->filePath("data/Qelvox");
        QVERIFY(QDir().mkpath(folder) && other.own(folder));

        Start &refused = start();
        QTRY_VERIFY_WITH_TIMEOUT(refused.hasEnded(), startTimeoutMs);
        QCOMPARE(refused.exitCode(), 1);
        const QString output = refused.output();
        QVERIFY2(output.contains(QStringLiteral("The data folder %1 belongs to another user").arg(folder)),
                 qPrintable(output));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
    }

    void channelThatCannotBeOpenedEndsWithAMessage()
    {
        QVERIFY(QDir().mkpath(LocalInstanceChannel::socketPath()));
        Start &failed = start();
        QTRY_VERIFY_WITH_TIMEOUT(failed.hasEnded(), startTimeoutMs);
        QCOMPARE(failed.exitCode(), 1);
        const QString output = failed.output();
        QVERIFY2(output.contains(QStringLiteral("Qelvoxdesk cannot start")) &&
                     output.contains(LocalInstanceChannel::socketPath()),
                 qPrintable(output));
    }

    // A socket's path holds about a hundred bytes: under a runtime folder too deep for one, and a home whose
    // channel's path is about as long as a socket takes, or far longer, the channel stays in the user's own
    // folder, reached through a descriptor of it where it must. Another local user who made the shared
    // temporary folder's name first, where the channel once went, stops nothing.
    void deepFoldersStillHoldTheChannel_data()
    {
        QTest::addColumn<int>("socketLength");
        QTest::addColumn<bool>("intruder");
        for (int length : {105, 106, 107, 108})
            QTest::addRow("socket path of %d bytes", length) << length << false;
        QTest::newRow("far too deep") << 0 << false;
        QTest::newRow("far too deep, another user made /tmp/qelvoxdesk-<uid> first") << 0 << true;
    }
    void deepFoldersStillHoldTheChannel()
    {
        QFETCH(int, socketLength);
        QFETCH(bool, intruder);
        std::unique_ptr<LocalUser> other;
        const QString shared = QStringLiteral("/tmp/qelvoxdesk-%1").arg(::getuid());
        const auto removeShared = qScopeGuard([&] {
            if (other)
                QDir(shared).removeRecursively();
        });
        if (intruder) {
            other = std::make_unique<LocalUser>("t");
            if (!other->isValid())
                QSKIP(qPrintable(other->error()));
            QDir(shared).removeRecursively();
            QProcess mkdir;
            other->runAs(mkdir, QStringLiteral("mkdir"), {QStringLiteral("-m"), QStringLiteral("755"), shared});
            mkdir.start();
            QVERIFY(mkdir.waitForFinished() && mkdir.exitCode() == 0);
            QVERIFY(PlatformPaths::isOwnedByAnotherUser(shared));
        }
        const QString deep = m_root->filePath(QString(120, QLatin1Char('d')));
        useRuntime(deep + "/runtime");
        const QString inHome = "/.cache/qelvoxdesk/" + LocalInstanceChannel::hostSocketName();
        const QString home =
            socketLength > 0
                ? m_root->filePath(QString(socketLength - inHome.size() - m_root->path().size() - 1, u'h'))
                : deep + "/home";
        const QString channel = home + inHome;
        if (socketLength > 0)
            QCOMPARE(QFile::encodeName(channel).size(), socketLength);
        QVERIFY(QDir().mkpath(home));
        QProcessEnvironment environment = environmentUnder(m_root->path(), m_runtime);
        environment.insert("HOME", home);
        environment.remove("XDG_CACHE_HOME");
        Start &first = startWith(environment);
        const auto listens = [&channel] {
            const ReachableSocketPath reachable(channel);
            QLocalSocket probe;
            probe.connectToServer(reachable.path());
            return probe.waitForConnected(200);
        };
        QTRY_VERIFY_WITH_TIMEOUT(listens() || first.hasEnded(), startTimeoutMs);
        QVERIFY(first.isRunning());
        Start &later = startWith(environment);
        QTRY_VERIFY_WITH_TIMEOUT(later.hasEnded(), startTimeoutMs);
        QCOMPARE(later.exitCode(), 0);
        QVERIFY(first.isRunning());
        if (intruder)
            QCOMPARE(QDir(shared).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }
};

QTEST_MAIN(SingleInstanceTest)
#include "tst_singleinstance.moc"
