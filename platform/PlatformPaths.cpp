#include "PlatformPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr QFileDevice::Permissions ownerFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions ownerDirectory = ownerFile | QFileDevice::ExeOwner;

// The worker thread reads it while it runs the exporter.
QMutex exporterMutex;
QString exporterOverride;

} // namespace

QString PlatformPaths::dataLocation()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString PlatformPaths::configLocation()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString PlatformPaths::contactsExporter()
{
    {
        QMutexLocker locker(&exporterMutex);
        if (!exporterOverride.isEmpty())
            return exporterOverride;
    }
    return QCoreApplication::applicationDirPath() + QStringLiteral("/outlookcontacts");
}

void PlatformPaths::setContactsExporter(const QString &path)
{
    QMutexLocker locker(&exporterMutex);
    exporterOverride = path;
}

bool PlatformPaths::makePrivateDirectory(const QString &path)
{
    const QString clean = QDir::cleanPath(path);
    const QFileInfo info(clean);
    if (info.isDir())
        return QFile::setPermissions(clean, ownerDirectory);
    // One level at a time, each made owner-only: a parent made as the umask says could be open to all.
    const QString parent = info.absolutePath();
    if (parent != clean && !QFileInfo(parent).isDir())
        makePrivateDirectory(parent);
    return QDir().mkdir(clean, ownerDirectory) || QFileInfo(clean).isDir();
}

bool PlatformPaths::isPrivateDirectory(const QString &path)
{
    struct stat status = {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::geteuid() && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

bool PlatformPaths::isOwnedByAnotherUser(const QString &path)
{
    struct stat status = {};
    return ::lstat(QFile::encodeName(QDir::cleanPath(path)).constData(), &status) == 0 &&
           status.st_uid != ::geteuid();
}

bool PlatformPaths::makePrivateFile(const QString &path)
{
    const QFileInfo info(path);
    if (info.exists())
        return info.isFile() && QFile::setPermissions(path, ownerFile);
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerFile);
}
