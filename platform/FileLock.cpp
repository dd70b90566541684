/*
 * Opens the lock file through OwnFile, keeps only its descriptor, and takes a non-blocking
 * exclusive flock on it. Closing that descriptor, in unlock() or the destructor, drops the lock.
 * Notes are written at offset 0, padded to noteSize, and readNote returns the file's first
 * noteSize bytes.
 */
#include "FileLock.h"

#include "OwnFile.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Longer than any note this program writes: a later, shorter note covers an earlier one whole.
const qsizetype noteSize = 512;

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

FileLock::~FileLock()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

FileLock::Result FileLock::tryLock()
{
    // The file is opened once; a retry after Busy reuses the open descriptor, and after unlock()
    // the next call opens whatever is then at the path.
    if (m_descriptor < 0) {
        OwnFile file;
        OwnFile::Status status = file.open(m_path, OwnFile::Access::Create);
        // A folder where nothing can be made or written may still hold the file: locked for reading.
        if (status == OwnFile::Status::Failed)
            status = file.open(m_path, OwnFile::Access::Read);
        switch (status) {
        case OwnFile::Status::Open:
            m_descriptor = file.release();
            break;
        case OwnFile::Status::Foreign:
            m_error = systemError(file.error());
            return Result::NotAFile;
        case OwnFile::Status::Missing:
        case OwnFile::Status::Failed:
            m_error = systemError(file.error());
            return Result::Failed;
        }
    }
    // LOCK_NB makes flock return at once; EWOULDBLOCK means another open file holds the lock.
    if (::flock(m_descriptor, LOCK_EX | LOCK_NB) == 0)
        return Result::Locked;
    if (errno == EWOULDBLOCK)
        return Result::Busy;
    m_error = systemError(errno);
    return Result::Failed;
}

bool FileLock::isAtPath() const
{
    struct stat held = {};
    struct stat atPath = {};
    // lstat is used rather than stat, so a symlink placed at the path counts as a different inode
    // instead of resolving to the locked file.
    return m_descriptor >= 0 && ::fstat(m_descriptor, &held) == 0 &&
           ::lstat(QFile::encodeName(m_path).constData(), &atPath) == 0 && held.st_dev == atPath.st_dev &&
           held.st_ino == atPath.st_ino;
}

void FileLock::unlock()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
}

bool FileLock::writeNote(const QByteArray &note)
{
    QByteArray padded = note;
    // For example, a 40-byte note gets 472 newlines, so 512 bytes cover any earlier note. A note
    // longer than noteSize is written as it is.
    if (padded.size() < noteSize)
        padded.append(noteSize - padded.size(), '\n');
    return m_descriptor >= 0 &&
           ::pwrite(m_descriptor, padded.constData(), size_t(padded.size()), 0) == ssize_t(padded.size());
}

QByteArray FileLock::readNote(const QString &path)
{
    return OwnFile::readStart(path, noteSize);
}
