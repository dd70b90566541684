#include "PlatformPaths.h"

#include "OwnFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr QFileDevice::Permissions ownerFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions ownerDirectory = ownerFile | QFileDevice::ExeOwner;

// The worker thread reads it while it runs the exporter.
QMutex exporterMutex;
QString exporterOverride;

// The folder itself, opened without following a link, so that a folder swapped for a link meanwhile is not
// what changes.
bool narrowToOwner(const QByteArray &name)
{
    const int folder = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return false;
    struct stat status = {};
    const bool narrowed = ::fstat(folder, &status) == 0 && status.st_uid == ::geteuid() &&
                          ((status.st_mode & 07777) == S_IRWXU || ::fchmod(folder, S_IRWXU) == 0);
    ::close(folder);
    return narrowed;
}

// The write permissions that let another user in: others', and the group's unless it is the user's own
// primary group (a group of his alone where each user has one).
mode_t othersWrite(const struct stat &status)
{
    return status.st_mode & (status.st_gid == ::getegid() ? S_IWOTH : S_IWGRP | S_IWOTH);
}

// False when others can still write into the folder (or where a link leads). Only a folder of this user
// below the home is changed.
bool closeToOthers(const QString &folder, bool mayChange)
{
    const QByteArray name = QFile::encodeName(folder);
    struct stat status = {};
    if (::stat(name.constData(), &status) != 0 || othersWrite(status) == 0 || (status.st_mode & S_ISVTX) != 0)
        return true;
    struct stat own = {};
    if (!mayChange || ::lstat(name.constData(), &own) != 0 || !S_ISDIR(own.st_mode) || own.st_uid != ::geteuid())
        return false;
    const int descriptor = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool closed = ::fstat(descriptor, &own) == 0 && own.st_uid == ::geteuid() &&
                        ::fchmod(descriptor, (own.st_mode & 07777) & ~othersWrite(own)) == 0;
    ::close(descriptor);
    return closed;
}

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
    const QByteArray name = QFile::encodeName(clean);
    struct stat status = {};
    if (::lstat(name.constData(), &status) == 0) {
        // A link is left as the user made it: its target may be any folder of his, and is never changed.
        if (!S_ISDIR(status.st_mode))
            return S_ISLNK(status.st_mode) && QFileInfo(clean).isDir();
        return narrowToOwner(name);
    }
    // One level at a time, each made owner-only: a parent made as the umask says could be open to all.
    const QString parent = QFileInfo(clean).absolutePath();
    if (parent != clean && !QFileInfo(parent).isDir())
        makePrivateDirectory(parent);
    return QDir().mkdir(clean, ownerDirectory) || QFileInfo(clean).isDir();
}

QStringList PlatformPaths::closeWayTo(const QStringList &ownFolders)
{
    const QString home = QDir::cleanPath(QDir::homePath());
    QStringList open;
    for (const QString &own : ownFolders) {
        for (QString folder = QDir::cleanPath(own); !open.contains(folder);) {
            if (!closeToOthers(folder, folder.startsWith(home + u'/')))
                open << folder;
            const QString parent = QFileInfo(folder).absolutePath();
            if (parent == folder)
                break;
            folder = parent;
        }
    }
    return open;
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
    OwnFile file;
    return file.open(path, OwnFile::Access::Create) == OwnFile::Status::Open;
}
