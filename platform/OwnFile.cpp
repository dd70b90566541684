/*
 * Opens a file by path with flags that never follow a final link or wait on a FIFO, then checks it
 * through the descriptor before keeping it. open() sorts failures of the system call into Missing,
 * Foreign or Failed. opened() checks the file with fstat and, for Create, narrows its mode. Every
 * failure in opened() closes the descriptor, so an object that did not return Open holds none.
 * replace() removes the name and makes the file anew, and release() hands the descriptor to the
 * caller.
 */
#include "OwnFile.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const mode_t ownerOnly = S_IRUSR | S_IWUSR;

int flagsFor(OwnFile::Access access)
{
    // O_NOFOLLOW turns a final link into ELOOP, which open() counts as Foreign. O_NONBLOCK keeps
    // the call from waiting on a FIFO that has no writer.
    const int always = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    switch (access) {
    case OwnFile::Access::Read:
        return always | O_RDONLY;
    case OwnFile::Access::Write:
        return always | O_RDWR;
    case OwnFile::Access::Create:
        break;
    }
    // Create ends up here after the switch, so the function returns on every path.
    return always | O_RDWR | O_CREAT;
}

} // namespace

OwnFile::~OwnFile()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

bool OwnFile::isOwn(const struct stat &status)
{
    return S_ISREG(status.st_mode) && status.st_nlink == 1 && status.st_uid == ::geteuid();
}

QByteArray OwnFile::readStart(const QString &path, qsizetype most)
{
    OwnFile file;
    if (file.open(path, Access::Read) != Status::Open)
        return QByteArray();
    // The buffer is cut to what pread returned. For example, most 100 on a 30-byte file gives 30
    // bytes, and an error (-1) gives an empty array.
    QByteArray text(most, '\0');
    const ssize_t read = ::pread(file.descriptor(), text.data(), size_t(text.size()), 0);
    text.truncate(read > 0 ? qsizetype(read) : 0);
    return text;
}

int OwnFile::release()
{
    const int descriptor = m_descriptor;
    m_descriptor = -1;
    return descriptor;
}

OwnFile::Status OwnFile::open(const QString &path, Access access)
{
    if (m_descriptor >= 0)
        ::close(release());
    // The mode is used only when O_CREAT makes a new file; opened() narrows an existing one.
    m_descriptor = ::open(QFile::encodeName(path).constData(), flagsFor(access), ownerOnly);
    if (m_descriptor < 0) {
        m_error = errno;
        switch (m_error) {
        case ENOENT:
            return Status::Missing;
        // A link (O_NOFOLLOW), a folder, or a FIFO or socket that cannot be opened as a file.
        case ELOOP:
        case EISDIR:
        case ENXIO:
        case ENODEV:
        case EOPNOTSUPP:
            return Status::Foreign;
        default:
            return Status::Failed;
        }
    }
    return opened(access);
}

OwnFile::Status OwnFile::opened(Access access)
{
    struct stat status = {};
    if (::fstat(m_descriptor, &status) != 0) {
        m_error = errno;
        ::close(release());
        return Status::Failed;
    }
    if (!isOwn(status)) {
        // EEXIST is stored because no system call failed when a foreign file is rejected.
        m_error = EEXIST;
        ::close(release());
        return Status::Foreign;
    }
    // Through the descriptor: the mode of the file opened, never of what a path may lead to.
    if (access == Access::Create && (status.st_mode & 07777) != ownerOnly &&
        ::fchmod(m_descriptor, ownerOnly) != 0) {
        m_error = errno;
        ::close(release());
        return Status::Failed;
    }
    m_error = 0;
    return Status::Open;
}

OwnFile::Status OwnFile::replace(const QString &path)
{
    if (m_descriptor >= 0)
        ::close(release());
    const QByteArray name = QFile::encodeName(path);
    // The link goes, not what it leads to; another name of a file leaves that file as it was.
    if (::unlink(name.constData()) != 0 && errno != ENOENT) {
        m_error = errno;
        return Status::Failed;
    }
    // If something takes the name between unlink and open, O_EXCL makes open fail instead of
    // opening it.
    m_descriptor = ::open(name.constData(), flagsFor(Access::Create) | O_EXCL, ownerOnly);
    if (m_descriptor < 0) {
        m_error = errno;
        return Status::Failed;
    }
    return opened(Access::Create);
}

OwnFile::Status OwnFile::openOrReplace(const QString &path)
{
    const Status status = open(path, Access::Create);
    // With Create, Missing can still come back when a parent folder is absent; only Foreign leads
    // to replace().
    return status == Status::Foreign ? replace(path) : status;
}
