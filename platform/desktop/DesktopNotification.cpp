/*
 * Shows messages through the freedesktop notification service on the session bus without blocking,
 * keeping the server's id so that each Notify replaces the notification before it. show() looks
 * for the bus on first use and then sends the message, or keeps it while an earlier call is still
 * unanswered. eventAnswered() stores the returned id and sends the kept message. A failed call
 * marks the server unavailable and hands the message back through signalUnavailable. eventClosed()
 * clears the id when the server closes this notification.
 */
#include "DesktopNotification.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QVariantMap>
#include <utility>

namespace {

const char *const service = "org.freedesktop.Notifications";
const char *const path = "/org/freedesktop/Notifications";
const char *const interface = "org.freedesktop.Notifications";

} // namespace

DesktopNotification::DesktopNotification(QObject *parent) : QObject(parent) {}

bool DesktopNotification::listen()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Success here decides whether show() treats the server as Listening or Unavailable.
    return bus.isConnected() && bus.connect(service, path, interface, QStringLiteral("NotificationClosed"), this,
                                            SLOT(eventClosed(uint, uint)));
}

void DesktopNotification::show(const QString &title, const QString &text, int timeoutMs)
{
    const Pending message{title, text, timeoutMs};
    if (m_server == Server::NotLookedFor)
        m_server = listen() ? Server::Listening : Server::Unavailable;
    if (m_server == Server::Unavailable) {
        emit signalUnavailable(title, text, timeoutMs);
        return;
    }
    if (m_sending) {
        // Only the newest message is kept. If three shows come during one call, the first is sent,
        // the third waits and the second is dropped.
        m_next = message;
        return;
    }
    send(message);
}

void DesktopNotification::send(const Pending &message)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    // The arguments are app name, the id to replace (0 asks for a new notification), no icon,
    // summary, body, no actions, no hints, and the timeout.
    call << QGuiApplication::applicationDisplayName() << m_id << QString() << message.title << message.text
         << QStringList() << QVariantMap() << message.timeoutMs;
    m_sending = true;
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, message](QDBusPendingCallWatcher *answered) { eventAnswered(answered, message); });
}

void DesktopNotification::eventAnswered(QDBusPendingCallWatcher *call, const Pending &sent)
{
    call->deleteLater();
    m_sending = false;
    const QDBusPendingReply<uint> reply = *call;
    if (reply.isError()) {
        // No server answers on this desktop: what was asked is shown the caller's way, now and from here on.
        m_server = Server::Unavailable;
        m_id = 0;
        // The waiting message is newer than the one that failed, so it is the one handed back.
        const Pending last = m_next.value_or(sent);
        m_next.reset();
        emit signalUnavailable(last.title, last.text, last.timeoutMs);
        return;
    }
    m_id = reply.value();
    if (const std::optional<Pending> next = std::exchange(m_next, std::nullopt))
        send(*next);
}

void DesktopNotification::eventClosed(uint id, uint reason)
{
    Q_UNUSED(reason);
    // A closing with id 0, or one for another notification, is ignored.
    if (id == 0 || id != m_id)
        return;
    m_id = 0;
    emit signalClosed();
}
