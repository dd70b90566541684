#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM (the desktop's shut-down, a service manager's stop) and SIGINT (Ctrl+C in a terminal) handed to the
// event loop as received(), so that the program ends as its own Quit ends it rather than at whatever instant
// the signal falls. The handler only writes a byte into a socket that the event loop watches, the one thing
// a signal handler may safely do here. One per process; its end gives the signals their default action back.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals &) = delete;
    TerminationSignals &operator=(const TerminationSignals &) = delete;

    // False when the signals could not be caught: they end the process as they did without it.
    bool isCatching() const { return m_notifier != nullptr; }

signals:
    // Once per signal, in the GUI thread; the signal's number.
    void received(int signal);

private:
    void readPending();

    QSocketNotifier *m_notifier = nullptr;
};
