/*
 * Runs a tool with stdout and stderr merged, waits up to 30 seconds, and turns anything but a
 * normal exit with code 0 into an error holding the command line and its output.
 */
#include "SystemTool.h"

#include <QProcess>

bool runSystemTool(const QString &program, const QStringList &arguments, QString &error, int &exitCode)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool ended = process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit;
    // A crash, a timeout or a failed start all give -1.
    exitCode = ended ? process.exitCode() : -1;
    if (exitCode == 0)
        return true;
    error = QStringLiteral("%1 %2 failed: %3")
                .arg(program, arguments.join(' '), QString::fromLocal8Bit(process.readAll()).trimmed());
    return false;
}
