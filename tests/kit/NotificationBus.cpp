/*
 * Runs a private dbus-daemon, connects to it under a connection name of its own and exports
 * NotificationServer as the freedesktop notification service, so that code under test using the
 * session bus reaches the recorder. start() reads the daemon's printed address, makes it the
 * process's session bus address and registers the server. serve() can withdraw the server and
 * restore it, and close() sends the closing signal a real server would send. The destructor
 * disconnects and stops the daemon.
 */
#include "NotificationBus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QTest>

namespace {

const char *const service = "org.freedesktop.Notifications";
const char *const path = "/org/freedesktop/Notifications";
// Every QDBusConnection built with this name here refers to the one connection opened in start().
const QString connectionName = QStringLiteral("notification server");

} // namespace

uint NotificationServer::Notify(const QString &, uint replacesId, const QString &, const QString &summary,
                                const QString &body, const QStringList &, const QVariantMap &, int timeoutMs)
{
    calls.append({replacesId, summary, body, timeoutMs});
    // An id still on screen is reused, so a replacement keeps its id. Zero, or an id no longer
    // shown, gets a fresh one. For example, the first call with replacesId 0 gets 1, the next with
    // replacesId 1 gets 1 again, and after close(1) a call with replacesId 1 gets 2.
    const uint id = shown.contains(replacesId) ? replacesId : ++m_lastId;
    shown.insert(id);
    if (whenNotified)
        whenNotified();
    return id;
}

NotificationBus::~NotificationBus()
{
    if (m_connected)
        QDBusConnection::disconnectFromBus(connectionName);
    if (m_bus.state() != QProcess::NotRunning) {
        m_bus.terminate();
        m_bus.waitForFinished(5000);
    }
}

bool NotificationBus::start()
{
    // --print-address=1 writes the bus address as the first line of stdout, read below. --nofork
    // keeps the daemon as this QProcess's child, so terminate() stops the bus itself.
    m_bus.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address=1"});
    // qWaitFor spins the event loop, letting QProcess take in the daemon's output.
    if (!m_bus.waitForStarted(10000) || !QTest::qWaitFor([this] { return m_bus.canReadLine(); }, 10000))
        return false;
    const QByteArray address = m_bus.readLine().trimmed();
    // Must be set before anything in the process opens the session bus, so that its session bus is
    // this one.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    m_connected = QDBusConnection::connectToBus(QString::fromLatin1(address), connectionName).isConnected();
    return m_connected && serve(true);
}

bool NotificationBus::serve(bool on)
{
    QDBusConnection connection(connectionName);
    if (!on) {
        // The object goes first, then the name; only the release of the name decides the result.
        connection.unregisterObject(QString::fromLatin1(path));
        return connection.unregisterService(QString::fromLatin1(service));
    }
    return connection.registerService(QString::fromLatin1(service)) &&
           connection.registerObject(QString::fromLatin1(path), &server, QDBusConnection::ExportAllSlots);
}

void NotificationBus::close(uint id)
{
    // Taken from shown first, so a later Notify naming this id as replacesId gets a new id.
    server.shown.remove(id);
    QDBusMessage closed = QDBusMessage::createSignal(QString::fromLatin1(path), QString::fromLatin1(service),
                                                     QStringLiteral("NotificationClosed"));
    // In the freedesktop notification specification, reason 1 means the notification expired.
    closed << id << 1u;
    QDBusConnection(connectionName).send(closed);
}
