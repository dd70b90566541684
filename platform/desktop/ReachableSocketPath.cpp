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
    return QFile::encodeName(path).size() < qsizetype(sizeof(sockaddr_un::sun_path));
}
