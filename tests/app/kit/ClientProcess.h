#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// The program as users start it, in its tests' build (qelvoxdesk-observed: the same run, and the marks a test
// asks for on its output), on the per-user folders it is given, with the platform it runs on offscreen. It
// trusts the given CA file as the system's, so that it reaches the stand-in through the HTTP proxy of its
// settings when that leads every tunnel to the stand-in.
class ClientProcess
{
public:
    struct Folders
    {
        QString home;
        QString data;    // XDG_DATA_HOME
        QString config;  // XDG_CONFIG_HOME
        QString runtime; // XDG_RUNTIME_DIR
        QString cache;   // XDG_CACHE_HOME; the home's .cache when empty
    };

    // home, data, config and runtime under the root.
    static Folders foldersUnder(const QString &root);

    ClientProcess(const Folders &folders, const QString &caFile);
    // Kills a program still running.
    ~ClientProcess();
    ClientProcess(const ClientProcess &) = delete;
    ClientProcess &operator=(const ClientProcess &) = delete;

    // The umask it starts under, as a session may hand it down.
    void setUmask(int mask);
    // Its wall clock (and no one else's) reads what the file holds, in seconds, ahead of the computer's (a
    // negative number: behind), read again as it runs: a test sets the program's clock before a start, or
    // steps it while it runs. Before start().
    void shiftClockBy(const QString &secondsFile);
    // Run under strace, which logs each write (pwrite64, as the cache's library writes) that the program
    // makes into any of the files, and kills it at the killAt-th one unless that is 0. Before start().
    void traceWrites(const QStringList &files, int killAt, const QString &log = QStringLiteral("/dev/null"));
    // Each call of that system call on the path fails with the error (ENOLCK, EDQUOT), as a file system that
    // refuses it fails it. Before start().
    void failCallOn(const QString &path, const QString &call, const QString &error);
    // Why strace cannot run a program under its trace here (ptrace refused: a container without the
    // capability, a tracer already there); empty when it can. A test that needs it skips with this reason.
    static QString whyStraceCannotTrace();
    enum class Attach {
        Attached,
        // strace ended without holding the program: the machine refuses it ptrace.
        Refused,
        // strace did not take every thread of the program within the time given.
        TimedOut,
    };
    // Attaches strace to the running program, so that the next calls (that many) of that system call
    // (pwrite64, fdatasync) it makes on any of the files fail with the error (ENOSPC, EIO), as a disk that
    // fills up or fails at that instant; the calls from then on are logged. Unless attached, why holds
    // strace's own words.
    Attach failNextCallsOn(const QStringList &files, const QString &call, int calls, const QString &error,
                           const QString &log, QString *why, int timeoutMs = 30000);
    // The same with the fault as strace's inject gives it, counted from the attachment: "signal=KILL:when=3"
    // kills it at its third such call, as a crash there would.
    Attach attachFault(const QStringList &files, const QString &call, const QString &fault,
                       const QString &log, QString *why, int timeoutMs = 30000);
    // strace lets go of the running program, which goes on untraced.
    bool detach();
    // Writes the text of each message box it shows on its output, on a line that starts with boxMark. Before
    // start().
    void markBoxes();
    // For a program that is to end by itself while strace holds it: the leak check cannot run under ptrace,
    // and would turn an orderly end into exit code 1. Before start().
    void endsUnderTrace();
    static inline const QString boxMark = QStringLiteral("box shown: ");
    // Takes a user's answers and commands on its input (answer()). Before start().
    void answerBoxes();
    // One command as a user gives it at the screen: "yes", "no", "show", "esc", "close" to the box shown
    // last that is still up, "quit", "logout", "login PASSWORD" to the windows. The program confirms it on
    // its output with answeredMark (or notAnsweredMark, when there was nothing to act on) and the command.
    // False when it could not be written.
    bool answer(const QString &command);
    static inline const QString answeredMark = QStringLiteral("answered: ");
    static inline const QString notAnsweredMark = QStringLiteral("not answered: ");
    bool start();
    // As a desktop's shut-down (SIGTERM) or Ctrl+C (SIGINT) ends it; true once it has ended by itself with
    // the exit code 0, within the time given. Not under strace.
    bool endWith(int signal, int timeoutMs = 30000);
    // The signal alone, and the wait for the end it brings, between which a test may act.
    void sendSignal(int signal);
    bool awaitEnd(int timeoutMs = 30000);
    // As a crash or a power cut would end it: no destructor runs, nothing is flushed. Blocks until it ended.
    void kill();
    bool isRunning() const { return process.state() == QProcess::Running; }
    // -1 while it runs or after a crash.
    int exitCode() const
    {
        return process.state() == QProcess::NotRunning && process.exitStatus() == QProcess::NormalExit
                   ? process.exitCode()
                   : -1;
    }
    QString output() { return QString::fromLocal8Bit(process.readAll()); }

private:
    void runUnderStrace(const QStringList &options);
    bool tracedByAttacher() const;

    QProcess process;
    // strace attached to the running program; it ends when the program does.
    QProcess attacher;
    int m_umask = -1;
    // Under strace: the program and strace form a process group of their own, killed together.
    bool m_traced = false;
};
