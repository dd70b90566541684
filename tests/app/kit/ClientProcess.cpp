/*
 * Starts and drives the program under test in a QProcess, with its own per-user folders, the
 * offscreen platform and the given CA file. Before start(), a test adds changes to the launch: a
 * clock shift through a preloaded library, a umask, running under strace with an injected fault,
 * and flags for marking or answering boxes; strace's options go before the program and its
 * arguments already set, so these may come in any order. While it runs, a second QProcess can
 * attach strace to it, confirmed by the TracerPid of every thread in /proc, and detach again. A
 * test ends it by a signal, awaits its exit code or kills it, with strace's whole process group
 * when strace started it.
 */
#include "ClientProcess.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QTest>
#include <algorithm>
#include <csignal>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

ClientProcess::Folders ClientProcess::foldersUnder(const QString &root)
{
    return {root + "/home", root + "/data", root + "/config", root + "/runtime", QString()};
}

ClientProcess::ClientProcess(const Folders &folders, const QString &caFile)
{
    // Starts from the test's own environment, so sanitizer and library settings carry over, then
    // points each per-user folder at the test's.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("HOME", folders.home);
    environment.insert("XDG_DATA_HOME", folders.data);
    environment.insert("XDG_CONFIG_HOME", folders.config);
    environment.insert("XDG_RUNTIME_DIR", folders.runtime);
    // An empty cache folder removes an inherited XDG_CACHE_HOME instead of passing an empty one.
    if (folders.cache.isEmpty())
        environment.remove("XDG_CACHE_HOME");
    else
        environment.insert("XDG_CACHE_HOME", folders.cache);
    environment.insert("SSL_CERT_FILE", caFile);
    process.setProcessEnvironment(environment);
    process.setProgram(QStringLiteral(QELVOXDESK_OBSERVED_EXECUTABLE));
    process.setProcessChannelMode(QProcess::MergedChannels);
    // -1 still installs the modifier, and with it the death signal, when no umask is ever set.
    setUmask(-1);
}

void ClientProcess::setUmask(int mask)
{
    m_umask = mask;
    // Captured when the modifier is made, so runUnderStrace calls setUmask again after setting
    // m_traced.
    const bool group = m_traced;
    process.setChildProcessModifier([mask, group] {
        // A test that dies must not leave the program running.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Where the kernel lets only a process's ancestors trace it, strace may attach all the same.
        ::prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY);
        // When traced, the child is strace; its own process group lets kill() end strace and the
        // program with one negative pid.
        if (group)
            ::setpgid(0, 0);
        if (mask >= 0)
            ::umask(mode_t(mask));
    });
}

ClientProcess::~ClientProcess()
{
    kill();
    // An attacher still running is ended too, so no strace outlives this object.
    if (attacher.state() != QProcess::NotRunning) {
        attacher.kill();
        attacher.waitForFinished();
    }
}

void ClientProcess::shiftClockBy(const QString &secondsFile)
{
    QProcessEnvironment environment = process.processEnvironment();
    environment.insert("LD_PRELOAD", QStringLiteral(QELVOX_CLOCKSHIFT_LIBRARY));
    environment.insert("CLOCK_SHIFT_FILE", secondsFile);
    // The sanitizers' runtime would otherwise refuse to come after a preloaded library.
    const QString sanitizer = environment.value("ASAN_OPTIONS");
    // Appends to options already set, joined by ':', e.g. "halt_on_error=1" becomes
    // "halt_on_error=1:verify_asan_link_order=0".
    environment.insert("ASAN_OPTIONS",
                       (sanitizer.isEmpty() ? QString() : sanitizer + ':') + "verify_asan_link_order=0");
    process.setProcessEnvironment(environment);
}

namespace {

// strace's options that trace the call on the files only and inject the fault into it (none when empty):
// "signal=KILL:when=3", "error=ENOSPC".
QStringList straceOptions(const QStringList &files, const QString &call, const QString &fault,
                          const QString &log)
{
    // -f covers every thread, so a call from any of them is caught, and each -P below limits the
    // trace to calls on that path.
    QStringList options{"-f", "-qq", "-e", "signal=none", "-e", "trace=" + call, "-o", log};
    for (const QString &file : files)
        options << "-P" << file;
    if (!fault.isEmpty())
        options << "-e"
                << "inject=" + call + ':' + fault;
    return options;
}

} // namespace

void ClientProcess::traceWrites(const QStringList &files, int killAt, const QString &log)
{
    // killAt 3 gives "signal=KILL:when=3", killing at the third traced pwrite64; 0 adds no inject
    // and only logs.
    runUnderStrace(straceOptions(
        files, "pwrite64", killAt > 0 ? QStringLiteral("signal=KILL:when=%1").arg(killAt) : QString(), log));
}

void ClientProcess::failCallOn(const QString &path, const QString &call, const QString &error)
{
    // With no when= step the error applies to every matching call on the path.
    runUnderStrace(straceOptions({path}, call, "error=" + error, "/dev/null"));
}

QString ClientProcess::whyStraceCannotTrace()
{
    QProcess probe;
    probe.setProcessChannelMode(QProcess::MergedChannels);
    // Traces a trivial command; where ptrace is refused, strace itself fails and its own output
    // gives the reason.
    probe.start("strace", {"-f", "-qq", "-o", "/dev/null", "--", "true"});
    if (!probe.waitForStarted())
        return QStringLiteral("strace cannot be started: ") + probe.errorString();
    // A probe not finished within waitForFinished's default timeout is reported as unable to
    // trace.
    if (probe.waitForFinished() && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
        return QString();
    return QStringLiteral("strace cannot trace here: ") + QString::fromLocal8Bit(probe.readAll()).trimmed();
}

ClientProcess::Attach ClientProcess::failNextCallsOn(const QStringList &files, const QString &call, int calls,
                                                     const QString &error, const QString &log, QString *why,
                                                     int timeoutMs)
{
    // E.g. ENOSPC and 2 give "error=ENOSPC:when=1..2": the first two matching calls after
    // attaching fail, later ones are only logged.
    return attachFault(files, call, QStringLiteral("error=%1:when=1..%2").arg(error).arg(calls), log, why,
                       timeoutMs);
}

ClientProcess::Attach ClientProcess::attachFault(const QStringList &files, const QString &call,
                                                 const QString &fault, const QString &log, QString *why,
                                                 int timeoutMs)
{
    // A process takes one tracer, so a traced start or a running attacher rules out another; this
    // case reports TimedOut, not Refused.
    if (process.state() != QProcess::Running || m_traced || attacher.state() != QProcess::NotRunning) {
        *why = QStringLiteral("the program is not running, or is traced already");
        return Attach::TimedOut;
    }
    attacher.setProgram(QStringLiteral("strace"));
    // -p attaches to the running pid with the same filters as a traced start.
    attacher.setArguments(straceOptions(files, call, fault, log) +
                          QStringList{"-p", QString::number(process.processId())});
    attacher.setProcessChannelMode(QProcess::MergedChannels);
    attacher.start();
    if (!attacher.waitForStarted()) {
        *why = QStringLiteral("strace cannot be started: ") + attacher.errorString();
        return Attach::Refused;
    }
    // Its calls are caught only once strace holds each of its threads.
    if (QTest::qWaitFor([this] { return tracedByAttacher() || attacher.state() == QProcess::NotRunning; },
                        timeoutMs) &&
        tracedByAttacher())
        return Attach::Attached;
    // An exited strace means the attach was refused; one still running past the timeout has not
    // caught every thread.
    const bool ended = attacher.state() == QProcess::NotRunning;
    *why =
        QStringLiteral("strace cannot attach here: ") + QString::fromLocal8Bit(attacher.readAll()).trimmed();
    return ended ? Attach::Refused : Attach::TimedOut;
}

bool ClientProcess::detach()
{
    if (attacher.state() == QProcess::NotRunning)
        return true;
    // Ended by a signal it handles, strace detaches from every thread before it exits.
    attacher.terminate();
    if (!attacher.waitForFinished())
        return false;
    // Waits up to 5 s for every thread to show TracerPid 0; a status file that cannot be opened
    // belongs to a thread that ended and counts as released.
    return QTest::qWaitFor(
        [this] {
            const QString tasks = QStringLiteral("/proc/%1/task").arg(process.processId());
            const QStringList threads = QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
            return std::all_of(threads.begin(), threads.end(), [&](const QString &thread) {
                QFile status(tasks + '/' + thread + QStringLiteral("/status"));
                return !status.open(QIODevice::ReadOnly) || status.readAll().contains("TracerPid:\t0\n");
            });
        },
        5000);
}

bool ClientProcess::tracedByAttacher() const
{
    // An attacher that has ended has no process id: 0, the tracer of every thread that nobody traces.
    const qint64 tracerId = attacher.processId();
    if (tracerId <= 0 || attacher.state() != QProcess::Running)
        return false;
    // Every thread, not only the main one, must name the attacher; an empty list, as when the
    // program is gone, counts as not traced.
    const QString tasks = QStringLiteral("/proc/%1/task").arg(process.processId());
    const QStringList threads = QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // The trailing newline keeps pid 12 from matching a thread traced by 123.
    const QByteArray tracer = "TracerPid:\t" + QByteArray::number(tracerId) + '\n';
    return !threads.isEmpty() && std::all_of(threads.begin(), threads.end(), [&](const QString &thread) {
        QFile status(tasks + '/' + thread + QStringLiteral("/status"));
        return status.open(QIODevice::ReadOnly) && status.readAll().contains(tracer);
    });
}

void ClientProcess::runUnderStrace(const QStringList &options)
{
    // Keeps arguments already set after the program, e.g. with --mark-boxes first: strace OPTIONS
    // -- program --mark-boxes.
    process.setArguments(options + QStringList{"--", process.program()} + process.arguments());
    process.setProgram(QStringLiteral("strace"));
    m_traced = true;
    // Rebuilds the modifier so that strace leads its own process group.
    setUmask(m_umask);
}

void ClientProcess::markBoxes()
{
    // The program's own arguments follow strace's, whichever is set first.
    process.setArguments(process.arguments() << QStringLiteral("--mark-boxes"));
}

void ClientProcess::answerBoxes()
{
    process.setArguments(process.arguments() << QStringLiteral("--answer-boxes"));
}

bool ClientProcess::answer(const QString &command)
{
    // One newline-ended line per command, as the answerer splits its input on newlines.
    const QByteArray line = command.toUtf8() + '\n';
    // False if it is not running, the write fell short, or the line did not leave within 5 s.
    return process.state() == QProcess::Running && process.write(line) == line.size() &&
           process.waitForBytesWritten(5000);
}

void ClientProcess::endsUnderTrace()
{
    QProcessEnvironment environment = process.processEnvironment();
    const QString sanitizer = environment.value("ASAN_OPTIONS");
    // Appended to options already set with ':', as in shiftClockBy.
    environment.insert("ASAN_OPTIONS", (sanitizer.isEmpty() ? QString() : sanitizer + ':') + "detect_leaks=0");
    process.setProcessEnvironment(environment);
}

bool ClientProcess::endWith(int signal, int timeoutMs)
{
    // Under strace the pid is strace's, so a traced run returns false without any signal.
    if (process.state() != QProcess::Running || m_traced)
        return false;
    sendSignal(signal);
    return awaitEnd(timeoutMs);
}

void ClientProcess::sendSignal(int signal)
{
    // Does nothing once the program has ended, so a test may call it at any time.
    if (process.state() == QProcess::Running)
        ::kill(pid_t(process.processId()), signal);
}

bool ClientProcess::awaitEnd(int timeoutMs)
{
    // An ended program is judged at once, otherwise after the wait; exitCode is -1 after a crash,
    // so only a normal exit with 0 counts.
    return (process.state() == QProcess::NotRunning || process.waitForFinished(timeoutMs)) && exitCode() == 0;
}

bool ClientProcess::start()
{
    process.start();
    // Blocks until the process has started or failed to; false means it could not be launched.
    return process.waitForStarted();
}

void ClientProcess::kill()
{
    if (process.state() == QProcess::NotRunning)
        return;
    // Under strace, the program is in strace's process group, which it leads.
    const auto pid = pid_t(process.processId());
    ::kill(m_traced ? -pid : pid, SIGKILL);
    process.waitForFinished();
}
