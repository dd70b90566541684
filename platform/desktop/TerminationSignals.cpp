#include "TerminationSignals.h"

#include <cerrno>
#include <cstring>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const int caught[] = {SIGTERM, SIGINT};

// The handler's end, written, and the reading thread's, read. The handler's does not block: a burst of signals
// that fills the socket loses bytes, not the handler's return.
int sockets[2] = {-1, -1};

void handle(int signal)
{
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(sockets[0], &byte, 1);
    errno = savedErrno;
}

bool setAction(void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // Calls the signal interrupts go on; the reading thread learns of it through the socket.
    action.sa_flags = SA_RESTART;
    for (const int signal : caught) {
        if (::sigaction(signal, &action, nullptr) != 0)
            return false;
    }
    return true;
}

void closeSockets()
{
    for (int &socket : sockets) {
        if (socket >= 0)
            ::close(socket);
        socket = -1;
    }
}

} // namespace

TerminationSignals::TerminationSignals(std::function<void()> atOnce, QObject *parent)
    : QObject(parent), m_atOnce(std::move(atOnce))
{
    Q_ASSERT(sockets[0] < 0);
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0 ||
        ::fcntl(sockets[0], F_SETFL, O_NONBLOCK) != 0) {
        qWarning("SIGTERM and SIGINT end the program at once: no socket for them (%s)", strerror(errno));
        closeSockets();
        return;
    }
    m_reader = std::thread(&TerminationSignals::readSignals, this);
    if (!setAction(handle)) {
        qWarning("SIGTERM and SIGINT end the program at once: they cannot be caught (%s)", strerror(errno));
        setAction(SIG_DFL);
        ::shutdown(sockets[1], SHUT_RDWR);
        m_reader.join();
        closeSockets();
    }
}

TerminationSignals::~TerminationSignals()
{
    if (m_reader.joinable()) {
        setAction(SIG_DFL);
        // The reader's read returns nothing then, and it ends.
        ::shutdown(sockets[1], SHUT_RDWR);
        m_reader.join();
    }
    closeSockets();
}

void TerminationSignals::readSignals()
{
    for (;;) {
        unsigned char byte = 0;
        const ssize_t read = ::read(sockets[1], &byte, 1);
        if (read < 0 && errno == EINTR)
            continue;
        if (read != 1)
            return;
        if (m_atOnce)
            m_atOnce();
        const int signal = byte;
        QMetaObject::invokeMethod(this, [this, signal] { emit received(signal); }, Qt::QueuedConnection);
    }
}
