#pragma once

#include <QObject>
#include <functional>
#include <thread>

// SIGTERM (the desktop's shut-down, a service manager's stop) and SIGINT (Ctrl+C in a terminal) handed to the
// event loop as received(), so that the program ends as its own Quit ends it rather than at whatever instant
// the signal falls. The handler only writes a byte into a socket, the one thing a signal handler may safely do
// here; a thread of its own reads it, runs the first step of the end there at once (a call that blocks the
// event loop must not hold the end back), then posts received(). One per process; its end gives the signals
// their default action back.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    // atOnce runs on the reading thread for each signal, before received() is posted; it must be safe there.
    explicit TerminationSignals(std::function<void()> atOnce = {}, QObject *parent = nullptr);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals &) = delete;
    TerminationSignals &operator=(const TerminationSignals &) = delete;

    // False when the signals could not be caught: they end the process as they did without it.
    bool isCatching() const { return m_reader.joinable(); }

signals:
    // Once per signal, in the object's thread; the signal's number.
    void received(int signal);

private:
    void readSignals();

    std::function<void()> m_atOnce;
    std::thread m_reader;
};
