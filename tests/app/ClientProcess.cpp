#include "ClientProcess.h"

#include <csignal>
#include <sys/prctl.h>
#include <sys/stat.h>

ClientProcess::Folders ClientProcess::foldersUnder(const QString &root)
{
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
    setUmask(-1);
}

void ClientProcess::setUmask(int mask)
{
    process.setChildProcessModifier([mask] {
        // A test that dies must not leave the program running.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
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
    environment.insert("ASAN_OPTIONS",
                       (sanitizer.isEmpty() ? QString() : sanitizer + ':') + "verify_asan_link_order=0");
    process.setProcessEnvironment(environment);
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
    ::kill(pid_t(process.processId()), SIGKILL);
    process.waitForFinished();
}
