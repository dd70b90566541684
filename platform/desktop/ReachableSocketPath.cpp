#include "ReachableSocketPath.h"

#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <sys/un.h>
#include <unistd.h>

ReachableSocketPath::ReachableSocketPath(const QString &path)
{
    if (fits(path)) {
        m_path = path;
        return;
    }
    const QFileInfo info(path);
    m_folder = ::open(QFile::encodeName(info.path()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (m_folder < 0)
        return;
    const QString throughFolder = QStringLiteral("/proc/self/fd/%1/").arg(m_folder) + info.fileName();
    if (fits(throughFolder))
        m_path = throughFolder;
}

ReachableSocketPath::~ReachableSocketPath()
{
    if (m_folder >= 0)
        ::close(m_folder);
}

bool ReachableSocketPath::fits(const QString &path)
{
    // Qt's local sockets keep room for the leading NUL of an abstract name besides the closing one, for a
    // path too: a path that takes all but one byte of the address is refused by both listen and connect.
    const qsizetype terminators = 2;
    return QFile::encodeName(path).size() + terminators <= qsizetype(sizeof(sockaddr_un::sun_path));
}
