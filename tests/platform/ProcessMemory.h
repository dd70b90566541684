#pragma once

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>

// This process's memory in MB as the kernel counts it: resident now, and the most it has been resident.
namespace ProcessMemory {

inline qint64 statusMb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpression line(QString::fromLatin1(field) + QStringLiteral(":\\s+(\\d+) kB"));
    return line.match(QString::fromLatin1(status.readAll())).captured(1).toLongLong() / 1024;
}

inline qint64 residentMb() { return statusMb("VmRSS"); }
inline qint64 peakResidentMb() { return statusMb("VmHWM"); }

// Makes the most resident from now on start at what is resident now; false where the kernel refuses it.
inline bool resetPeak()
{
    QFile references(QStringLiteral("/proc/self/clear_refs"));
    return references.open(QIODevice::WriteOnly) && references.write("5") == 1 && references.flush();
}

} // namespace ProcessMemory
