#include "TerminationSignals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <cstring>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const int caught[] = {SIGTERM, SIGINT};

// The handler's end, written, and the event loop's, read. Both do not block: a burst of signals that fills
// the socket loses bytes, not the handler's return.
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
    // Calls the signal interrupts go on; the event loop learns of it through the socket.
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

TerminationSignals::TerminationSignals(QObject *parent) : QObject(parent)
{
    Q_ASSERT(sockets[0] < 0);
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, sockets) != 0) {
        qWarning("SIGTERM and SIGINT end the program at once: no socket for them (%s)", strerror(errno));
        return;
    }
    m_notifier = new QSocketNotifier(sockets[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readPending);
    if (!setAction(handle)) {
        qWarning("SIGTERM and SIGINT end the program at once: they cannot be caught (%s)", strerror(errno));
        setAction(SIG_DFL);
        delete m_notifier;
        m_notifier = nullptr;
        closeSockets();
    }
}

TerminationSignals::~TerminationSignals()
{
    if (m_notifier)
        setAction(SIG_DFL);
    closeSockets();
}

void TerminationSignals::readPending()
{
    unsigned char byte = 0;
    while (::read(sockets[1], &byte, 1) == 1)
        emit received(byte);
}
