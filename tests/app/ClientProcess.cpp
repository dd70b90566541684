/*
 * Starts the program under test in a QProcess with its own per-user folders, the offscreen
 * platform and the given CA file. Before start(), a test may change how it starts: a clock shift
 * through a preloaded library, a umask, or running under strace to log writes or to inject
 * failures. setUmask builds the child modifier from m_umask and m_traced, so runUnderStrace calls
 * it again after setting m_traced. When traced, kill() signals the whole process group, since the
 * modifier makes strace lead a group of its own.
 */
#include "ClientProcess.h"

#include <csignal>
#include <unistd.h>
#include <sys/prctl.h>
#include <sys/stat.h>

ClientProcess::Folders ClientProcess::foldersUnder(const QString &root)
{
    // The cache folder stays empty, so the constructor removes XDG_CACHE_HOME instead of passing
    // the test's own value on.
    return {root + "/home", root + "/data", root + "/config", root + "/runtime", QString()};
}

ClientProcess::ClientProcess(const Folders &folders, const QString &caFile)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("HOME", folders.home);
    environment.insert("XDG_DATA_HOME", folders.data);
    environment.insert("XDG_CONFIG_HOME", folders.config);
    environment.insert("XDG_RUNTIME_DIR", folders.runtime);
    if (folders.cache.isEmpty())
        environment.remove("XDG_CACHE_HOME");
    else
        environment.insert("XDG_CACHE_HOME", folders.cache);
    environment.insert("SSL_CERT_FILE", caFile);
    process.setProcessEnvironment(environment);
    process.setProgram(QStringLiteral(QELVOXDESK_EXECUTABLE));
    process.setProcessChannelMode(QProcess::MergedChannels);
    // Called with -1 so the modifier, and with it the death signal, is installed even when no
    // umask is ever set.
    setUmask(-1);
}

void ClientProcess::setUmask(int mask)
{
    m_umask = mask;
    // Captured by value when the modifier is made, so a later change of m_traced counts only after
    // another setUmask call.
    const bool group = m_traced;
    process.setChildProcessModifier([mask, group] {
        // A test that dies must not leave the program running.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // When traced, the child here is strace; leading its own group lets kill() reach strace
        // and the program with one negative pid.
        if (group)
            ::setpgid(0, 0);
        // -1 keeps the umask inherited from the test.
        if (mask >= 0)
            ::umask(mode_t(mask));
    });
}

ClientProcess::~ClientProcess()
{
    kill();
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

void ClientProcess::traceWrites(const QStringList &files, int killAt, const QString &log)
{
    // -f follows every thread and child so writes from any of them are seen; -o sends the log to
    // the given file.
    QStringList arguments{"-f", "-qq", "-e", "signal=none", "-e", "trace=pwrite64", "-o", log};
    for (const QString &file : files)
        arguments << "-P" << file;
    if (killAt > 0)
        arguments << "-e" << QStringLiteral("inject=pwrite64:signal=KILL:when=%1").arg(killAt);
    runUnderStrace(arguments);
}

void ClientProcess::failCallOn(const QString &path, const QString &call, const QString &error)
{
    // Without a when= step the injected error applies to every matching call; the trace itself
    // goes nowhere.
    runUnderStrace({"-f", "-o", "/dev/null", "-P", path, "-e", "trace=" + call,
                    "-e", "inject=" + call + ":error=" + error});
}

void ClientProcess::runUnderStrace(const QStringList &options)
{
    // The program path is read before setProgram replaces it, so the original program follows
    // strace's "--".
    process.setArguments(options + QStringList{"--", process.program()});
    process.setProgram(QStringLiteral("strace"));
    m_traced = true;
    // Rebuilds the modifier so that strace now gets a process group of its own.
    setUmask(m_umask);
}

void ClientProcess::markBoxes()
{
    QProcessEnvironment environment = process.processEnvironment();
    environment.insert("QELVOXDESK_BOX_MARK", "1");
    process.setProcessEnvironment(environment);
}

bool ClientProcess::endWith(int signal, int timeoutMs)
{
    // Under strace the pid is strace's, so a traced run is refused rather than signalled.
    if (process.state() != QProcess::Running || m_traced)
        return false;
    ::kill(pid_t(process.processId()), signal);
    // True only if it finished within the timeout and exitCode reports a normal exit with code 0.
    return process.waitForFinished(timeoutMs) && exitCode() == 0;
}

bool ClientProcess::start()
{
    process.start();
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
