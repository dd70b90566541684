#pragma once

#include <QSemaphore>
#include <QThread>
#include <atomic>

// A loopback server that answers a TLS client's hello a byte at a time, for ever: the head of a handshake
// record that announces 16 KB, then one byte of it every intervalMs. No certificate is needed: the client
// waits for the whole record before it looks at any. Runs on a thread of its own, so that the test's thread
// may block in a call to it.
class TricklingPeer : public QThread
{
public:
    // Listens once the constructor returns.
    explicit TricklingPeer(int intervalMs);
    ~TricklingPeer() override;

    quint16 port() const { return listeningPort; }
    // Connections accepted, and those of them the client has closed.
    int connections() const { return accepted; }
    int closedByClient() const { return closed; }

protected:
    void run() override;

private:
    const int intervalMs;
    QSemaphore ready;
    quint16 listeningPort = 0;
    std::atomic<int> accepted{0};
    std::atomic<int> closed{0};
};
