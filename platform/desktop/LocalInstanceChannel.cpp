#include "LocalInstanceChannel.h"

#include "FileLock.h"
#include "PlatformPaths.h"
#include "ReachableSocketPath.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const QByteArray showCommand = "show\n";
const int connectTimeoutMs = 1000;
const int decisionTimeoutMs = 5000;
const int retryMs = 50;

} // namespace

QString LocalInstanceChannel::socketPath()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString inRuntime = runtime + QStringLiteral("/qelvoxdesk-%1.socket").arg(::getuid());
    if (!runtime.isEmpty() && ReachableSocketPath::fits(inRuntime) && PlatformPaths::isPrivateDirectory(runtime))
        return inRuntime;
    // Never a folder that others can write into, where anyone could plant the name, however deep the home
    // (ReachableSocketPath). The host is in the name for a home that several computers share, as a digest,
    // so that a long host name makes it no longer.
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/qelvoxdesk");
    PlatformPaths::makePrivateDirectory(folder);
    return folder + u'/' + hostSocketName();
}

QString LocalInstanceChannel::hostSocketName()
{
    const QByteArray digest =
        QCryptographicHash::hash(QSysInfo::machineHostName().toUtf8(), QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.toHex().left(12)) + QStringLiteral(".socket");
}

InstanceChannel::Claim LocalInstanceChannel::claim()
{
    const QString path = socketPath();
    if (!PlatformPaths::isPrivateDirectory(QFileInfo(path).path())) {
        m_error = tr("The folder %1 cannot hold the channel of the program: it must be a folder of this user "
                     "that nobody else can write into.")
                      .arg(QDir::toNativeSeparators(QFileInfo(path).path()));
        return Claim::Failed;
    }
    FileLock decision(path + QStringLiteral(".lock"));
    const QDeadlineTimer deadline(decisionTimeoutMs);
    FileLock::Result locked = decision.tryLock();
    for (; locked == FileLock::Result::Busy && !deadline.hasExpired(); locked = decision.tryLock())
        QThread::msleep(retryMs);
    if (locked == FileLock::Result::Busy) {
        m_error = tr("Another start of the program did not finish in time.");
        return Claim::Failed;
    }
    // A lock that cannot be had in a folder of the user's own leaves only the rare race of two starts.
    if (locked != FileLock::Result::Locked)
        qWarning("The start lock %s cannot be taken: %s", qPrintable(decision.path()),
                 qPrintable(decision.errorString()));
    if (askToShow(path))
        return Claim::Forwarded;
    return listen() ? Claim::Owner : Claim::Failed;
}

bool LocalInstanceChannel::askToShow(const QString &path)
{
    const ReachableSocketPath reachable(path);
    QLocalSocket socket;
    socket.connectToServer(reachable.path());
    if (!socket.waitForConnected(connectTimeoutMs))
        return false;
    // A peer of another user is told nothing: the start goes on as if nobody had answered.
    struct ucred peer = {};
    socklen_t size = sizeof(peer);
    if (::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 ||
        peer.uid != ::geteuid()) {
        socket.abort();
        return false;
    }
    socket.write(showCommand);
    const bool sent = socket.waitForBytesWritten(connectTimeoutMs);
    socket.disconnectFromServer();
    return sent;
}

bool LocalInstanceChannel::listen()
{
    // Nobody answered, so a socket file still there belongs to an instance that died.
    QLocalServer::removeServer(socketPath());
    m_listening = std::make_unique<ReachableSocketPath>(socketPath());
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (m_listening->path().isEmpty() || !m_server.listen(m_listening->path())) {
        // Qt's own text can name a stale error number (a path too long for a socket); the path tells more.
        m_error = tr("The socket %1 cannot be opened: %2")
                      .arg(QDir::toNativeSeparators(socketPath()), m_server.errorString());
        return false;
    }
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                while (socket->canReadLine())
                    if (socket->readLine() == showCommand)
                        emit showRequested();
            });
        }
    });
    return true;
}
