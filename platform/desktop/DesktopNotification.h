#pragma once

#include <QObject>
#include <QString>
#include <optional>

class QDBusPendingCallWatcher;

// One notification of the desktop's notification server (the freedesktop interface on the session bus),
// shown again in place: each show replaces the notification shown before instead of stacking another.
// Calls do not block: the server's answers arrive through the event loop.
class DesktopNotification : public QObject
{
    Q_OBJECT

public:
    explicit DesktopNotification(QObject *parent = nullptr);

    // Shows the text, or replaces the text on screen with it. Once the server is found missing (no session
    // bus, no notification server) signalUnavailable comes and nothing more is sent.
    void show(const QString &title, const QString &text, int timeoutMs);

signals:
    // The notification is off the screen.
    void signalClosed();
    // The server could not show the notification with that title and text; the caller shows it its own way.
    void signalUnavailable(const QString &title, const QString &text, int timeoutMs);

private slots:
    void eventClosed(uint id, uint reason);

private:
    struct Pending
    {
        QString title;
        QString text;
        int timeoutMs = 0;
    };
    // Subscribes to the server's closings; false without a session bus.
    bool listen();
    void send(const Pending &message);
    void eventAnswered(QDBusPendingCallWatcher *call, const Pending &sent);

    // The bus is looked for at the first showing: a session that never announces anything never uses it.
    enum class Server { NotLookedFor, Listening, Unavailable };

    // The server's id of the notification on screen; 0 while none is.
    uint m_id = 0;
    Server m_server = Server::NotLookedFor;
    bool m_sending = false;
    // A message asked for while the server had not answered the last one yet: sent once it has, so
    // that it replaces the notification that answer names rather than making another.
    std::optional<Pending> m_next;
};
