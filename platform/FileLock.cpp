#include "FileLock.h"

#include <QFile>
#include <QFileInfo>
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
    if (m_descriptor < 0) {
        const QByteArray name = QFile::encodeName(m_path);
        // Owner-only whatever the umask; a folder where nothing can be created may still hold the file.
        m_descriptor = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
        if (m_descriptor < 0 && (errno == EROFS || errno == EACCES || errno == ENOSPC))
            m_descriptor = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        struct stat status = {};
        if (m_descriptor >= 0 && (::fstat(m_descriptor, &status) != 0 || !S_ISREG(status.st_mode))) {
            ::close(m_descriptor);
            m_descriptor = -1;
            return Result::NotAFile;
        }
        if (m_descriptor < 0) {
            const int error = errno;
            m_error = systemError(error);
            const bool inTheWay = error == EISDIR || error == ELOOP || error == ENXIO ||
                                  (QFileInfo::exists(m_path) && !QFileInfo(m_path).isFile());
            return inTheWay ? Result::NotAFile : Result::Failed;
        }
    }
    if (::flock(m_descriptor, LOCK_EX | LOCK_NB) == 0)
        return Result::Locked;
    if (errno == EWOULDBLOCK)
        return Result::Busy;
    m_error = systemError(errno);
    return Result::Failed;
}

bool FileLock::writeNote(const QByteArray &note)
{
    QByteArray padded = note;
    if (padded.size() < noteSize)
        padded.append(noteSize - padded.size(), '\n');
    return m_descriptor >= 0 &&
           ::pwrite(m_descriptor, padded.constData(), size_t(padded.size()), 0) == ssize_t(padded.size());
}

QByteArray FileLock::readNote(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(noteSize) : QByteArray();
}
