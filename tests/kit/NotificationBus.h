#pragma once

#include <QList>
#include <QObject>
#include <QProcess>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>

// A notification server (the freedesktop interface): it hands out ids, replaces a notification when asked
// to, and records what it was asked.
class NotificationServer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Call
    {
        uint replacesId;
        QString summary;
        QString body;
        int timeoutMs;
    };

    QList<Call> calls;
    // The ids on screen.
    QSet<uint> shown;
    // Called after each call is recorded, for a test that looks at the program's state at that moment.
    std::function<void()> whenNotified;

public slots:
    uint Notify(const QString &, uint replacesId, const QString &, const QString &summary,
                const QString &body, const QStringList &, const QVariantMap &, int timeoutMs);

private:
    uint m_lastId = 0;
};

// A session bus of the test's own (dbus-daemon) with the notification server on it, reached through a
// connection of its own. start() makes it the process's session bus: call it before anything asks for one.
class NotificationBus
{
public:
    NotificationBus() = default;
    ~NotificationBus();
    NotificationBus(const NotificationBus &) = delete;
    NotificationBus &operator=(const NotificationBus &) = delete;

    // False when no bus could be started (no dbus-daemon) or the server could not be put on it.
    bool start();
    // Puts the server on the bus or takes it off; true when done.
    bool serve(bool on);
    // The server closes the notification, as its time running out or the user would, and says so.
    void close(uint id);

    NotificationServer server;

private:
    QProcess m_bus;
    bool m_connected = false;
};
