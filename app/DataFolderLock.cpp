#include "DataFolderLock.h"

#include "LocalInstanceChannel.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

const int decisionTimeoutMs = 5000;
const int retryMs = 100;

} // namespace

DataFolderLock::DataFolderLock(const QString &folder)
    : m_folder(QDir::cleanPath(folder)), m_lock(QDir(folder).filePath(QStringLiteral("qelvoxdesk.lock")))
{
    // A lock held for the whole run would otherwise count as stale after its age alone.
    m_lock.setStaleLockTime(0);
}

DataFolderLock::~DataFolderLock()
{
    // The record goes first: once the lock is released, the next owner writes its own.
    if (m_lock.isLocked())
        QFile::remove(channelFilePath());
}

QString DataFolderLock::channelFilePath() const
{
    return QDir(m_folder).filePath(QStringLiteral("qelvoxdesk.channel"));
}

QString DataFolderLock::ownerChannel() const
{
    QFile file(channelFilePath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

void DataFolderLock::recordChannel(const QString &channel)
{
    // Without the record a later start says that the data is in use instead of showing this copy.
    QSaveFile file(channelFilePath());
    if (!file.open(QIODevice::WriteOnly) || file.write(channel.toUtf8()) < 0 || !file.commit())
        qWarning("The channel of this copy could not be recorded in %s", qPrintable(m_folder));
}

DataFolderLock::Claim DataFolderLock::claim(const QString &channel)
{
    const QDeadlineTimer deadline(decisionTimeoutMs);
    do {
        if (m_lock.tryLock(retryMs)) {
            recordChannel(channel);
            return Claim::Owner;
        }
        if (m_lock.error() != QLockFile::LockFailedError) {
            m_error = tr("No lock can be made in %1.").arg(QDir::toNativeSeparators(m_folder));
            return Claim::NoLock;
        }
        // The owner may not have recorded its channel yet; a record of an earlier owner answers nobody.
        const QString owner = ownerChannel();
        if (!owner.isEmpty() && owner != channel && LocalInstanceChannel::askToShow(owner))
            return Claim::Forwarded;
    } while (!deadline.hasExpired());
    qint64 pid = 0;
    QString host;
    QString application;
    m_lock.getLockInfo(&pid, &host, &application);
    m_error = tr("The data in %1 is in use by another running copy of the program (process %2 on %3).")
                  .arg(QDir::toNativeSeparators(m_folder))
                  .arg(pid)
                  .arg(host);
    return Claim::InUse;
}
