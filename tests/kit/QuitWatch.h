#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <functional>

// quit() is heard only inside the application's own event loop. The watch runs that loop, counts every
// quit and swallows it, so that the test goes on.
class QuitWatch : public QObject
{
public:
    int quits = 0;

    // Runs the loop until the condition holds (bounded).
    bool runUntil(const std::function<bool()> &done, int timeoutMs = 20000)
    {
        const QDeadlineTimer deadline(timeoutMs);
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            if (done() || deadline.hasExpired())
                QCoreApplication::exit(0);
        });
        poll.start(10);
        runLoop();
        return done();
    }

    // Runs the action as a slot runs, inside the loop, which ends with it.
    void runInLoop(const std::function<void()> &action)
    {
        QTimer::singleShot(0, this, [&] {
            action();
            QCoreApplication::exit(0);
        });
        runLoop();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::Quit)
            return false;
        ++quits;
        return true;
    }

private:
    void runLoop()
    {
        qApp->installEventFilter(this);
        QCoreApplication::exec();
        qApp->removeEventFilter(this);
    }
};
