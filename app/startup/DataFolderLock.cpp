#include "DataFolderLock.h"

#include "LocalInstanceChannel.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QSysInfo>
#include <QThread>
#include <cstdio>
#include <utility>

namespace {

const int decisionTimeoutMs = 5000;
const int retryMs = 100;
const QByteArray endingMark = "ending";

// What the owner notes in the lock file, one line each; the fourth says that it is ending.
struct Holder
{
    qint64 pid = 0;
    QString host;
    QString channel;
    bool ending = false;

    static Holder read(const QString &path)
    {
        const QList<QByteArray> lines = FileLock::readNote(path).split('\n');
        Holder holder;
        if (lines.size() < 3)
            return holder;
        bool number = false;
        holder.pid = lines.at(0).trimmed().toLongLong(&number);
        if (!number || holder.pid <= 0)
            return Holder();
        holder.host = QString::fromUtf8(lines.at(1).trimmed());
        holder.channel = QString::fromUtf8(lines.at(2).trimmed());
        holder.ending = lines.size() > 3 && lines.at(3).trimmed() == endingMark;
        return holder;
    }

    QByteArray note() const
    {
        return QByteArray::number(pid) + '\n' + host.toUtf8() + '\n' + channel.toUtf8() + '\n' +
               (ending ? endingMark + '\n' : QByteArray());
    }
};

} // namespace

// A copy that ends cuts its exchanges with the service and lets go within seconds; the wait for it is bounded
// all the same, by far more than that.
DataFolderLock::DataFolderLock(const QString &folder, int endingWaitMs)
    : m_folder(QDir::cleanPath(folder)), m_lock(QDir(folder).filePath(QStringLiteral("qelvoxdesk.lock"))),
      m_endingWaitMs(endingWaitMs)
{
}

FileLock::Result DataFolderLock::lockAndNote()
{
    const FileLock::Result result = m_lock.tryLock();
    m_held = result == FileLock::Result::Locked;
    // Without the note a later start says that the data is in use instead of showing this copy; on a full
    // disk it goes only over an earlier one.
    if (m_held && !m_lock.writeNote(Holder{QCoreApplication::applicationPid(), QSysInfo::machineHostName(),
                                           m_channel}
                                        .note()))
        qWarning("This copy could not note its channel in %s", qPrintable(m_lock.path()));
    return result;
}

DataFolderLock::Claim DataFolderLock::claim(const QString &channel)
{
    m_channel = channel;
    QDeadlineTimer deadline(decisionTimeoutMs);
    bool waitingForEnd = false;
    do {
        switch (lockAndNote()) {
        case FileLock::Result::Locked:
            return Claim::Owner;
        case FileLock::Result::NotAFile:
            m_error = tr("%1 is in the place of the program's lock file and is not a plain file of the "
                         "program's own, so the data cannot be locked. Remove or rename it, then start the "
                         "program again.")
                          .arg(QDir::toNativeSeparators(m_lock.path()));
            return Claim::NotALock;
        case FileLock::Result::Failed:
            m_error = tr("No lock can be made in %1.").arg(QDir::toNativeSeparators(m_folder));
            return Claim::NoLock;
        case FileLock::Result::Busy:
            break;
        }
        // The owner may not have noted its channel yet; the note of an earlier owner answers nobody.
        const Holder owner = Holder::read(m_lock.path());
        if (owner.ending && !waitingForEnd) {
            waitingForEnd = true;
            deadline.setRemainingTime(m_endingWaitMs);
            std::fprintf(stderr, "%s\n", qPrintable(tr("Another copy of the program is ending; this start waits "
                                                       "for it.")));
        } else if (!owner.ending && !owner.channel.isEmpty() && owner.channel != channel &&
                   LocalInstanceChannel::askToShow(owner.channel)) {
            return Claim::Forwarded;
        }
        QThread::msleep(retryMs);
    } while (!deadline.hasExpired());
    m_error = inUseText();
    return Claim::InUse;
}

void DataFolderLock::noteEnding()
{
    if (m_held && !m_lock.writeNote(Holder{QCoreApplication::applicationPid(), QSysInfo::machineHostName(),
                                           QString(), true}
                                        .note()))
        qWarning("This copy could not note in %s that it is ending", qPrintable(m_lock.path()));
}

QString DataFolderLock::whyNotHeld()
{
    if (m_held && m_lock.isAtPath())
        return QString();
    // Removed, or replaced by a rename: the lock held keeps nobody off the file now at the path. A lock that
    // could not be had is tried again on whatever is there now.
    m_lock.unlock();
    const bool lost = std::exchange(m_held, false);
    const QString folder = QDir::toNativeSeparators(m_folder);
    switch (lockAndNote()) {
    case FileLock::Result::Locked:
        return QString();
    case FileLock::Result::Busy:
        if (lost)
            qWarning("The lock file %s was removed or replaced, and another copy of the program holds the new "
                     "one: this copy sends no change",
                     qPrintable(m_lock.path()));
        return tr("The data in %1 has been taken by another copy of the program since its lock file was "
                  "removed or replaced. This copy sends none of your changes: quit it and use the other one.")
            .arg(folder);
    case FileLock::Result::NotAFile:
        return tr("No lock can be taken on the data in %1: %2 is not a plain file of the program's own. "
                  "Another copy of the program could send the same changes.")
            .arg(folder, QDir::toNativeSeparators(m_lock.path()));
    case FileLock::Result::Failed:
        break;
    }
    return tr("No lock can be taken on the data in %1 (%2). Another copy of the program could send the "
              "same changes.")
        .arg(folder, m_lock.errorString());
}

QString DataFolderLock::inUseText() const
{
    const QString folder = QDir::toNativeSeparators(m_folder);
    const Holder holder = Holder::read(m_lock.path());
    if (holder.ending)
        return tr("Another copy of the program is still ending. Start the program again in a moment.");
    if (holder.pid == 0)
        return tr("The data in %1 is in use by another running copy of the program.").arg(folder);
    if (!holder.host.isEmpty() && holder.host != QSysInfo::machineHostName())
        return tr("The data in %1 is in use by the copy of the program on the computer %2. Quit the program "
                  "there, then start it here again.")
            .arg(folder, holder.host);
    return tr("The data in %1 is in use by another running copy of the program (process %2 on %3).")
        .arg(folder)
        .arg(holder.pid)
        .arg(holder.host);
}
