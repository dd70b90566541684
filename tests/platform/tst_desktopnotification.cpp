#include "DesktopNotification.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

namespace {

const char *const service = "org.freedesktop.Notifications";
const char *const path = "/org/freedesktop/Notifications";

// A notification server on the test's own bus: it hands out ids, replaces a notification when asked to,
// and records what it was asked.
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

    void close(const QString &connection, uint id)
    {
        shown.remove(id);
        QDBusMessage closed = QDBusMessage::createSignal(path, service, QStringLiteral("NotificationClosed"));
        closed << id << 1u;
        QDBusConnection(connection).send(closed);
    }

public slots:
    uint Notify(const QString &, uint replacesId, const QString &, const QString &summary, const QString &body,
                const QStringList &, const QVariantMap &, int timeoutMs)
    {
        calls.append({replacesId, summary, body, timeoutMs});
        const uint id = shown.contains(replacesId) ? replacesId : ++m_lastId;
        shown.insert(id);
        return id;
    }

private:
    uint m_lastId = 0;
};

} // namespace

// The tray's balloon as a notification of the desktop's notification server, against a server on a
// session bus of the test's own.
class DesktopNotificationTest : public QObject
{
    Q_OBJECT

    QProcess m_bus;
    QString m_server = QStringLiteral("server");
    NotificationServer m_notifications;

    bool serve(bool on)
    {
        QDBusConnection connection(m_server);
        if (!on) {
            connection.unregisterObject(path);
            return connection.unregisterService(service);
        }
        return connection.registerService(service) &&
               connection.registerObject(path, &m_notifications, QDBusConnection::ExportAllSlots);
    }

private slots:
    void initTestCase()
    {
        m_bus.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address=1"});
        if (!m_bus.waitForStarted(10000))
            QSKIP("no dbus-daemon on this machine");
        QVERIFY(QTest::qWaitFor([this] { return m_bus.canReadLine(); }, 10000));
        const QByteArray address = m_bus.readLine().trimmed();
        // Before anything asks for the session bus, which is then this one.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        QVERIFY(QDBusConnection::connectToBus(QString::fromLatin1(address), m_server).isConnected());
        QVERIFY(serve(true));
    }
    void cleanupTestCase()
    {
        QDBusConnection::disconnectFromBus(m_server);
        m_bus.terminate();
        m_bus.waitForFinished(5000);
    }

    // Each showing replaces the notification on screen, also those asked for before the server answered the
    // first; once the server says it has gone, the next showing is a new one.
    void showsReplaceTheNotificationOnScreen()
    {
        m_notifications.calls.clear();
        DesktopNotification notification;
        QSignalSpy closed(&notification, &DesktopNotification::signalClosed);
        QSignalSpy unavailable(&notification, &DesktopNotification::signalUnavailable);
        notification.show("Information", "You have a new fax", 10000);
        notification.show("Information", "You have 2 new faxes", 10000);
        notification.show("Information", "You have 3 new faxes", 10000);
        QTRY_COMPARE_WITH_TIMEOUT(m_notifications.calls.size(), 2, 10000);
        QCOMPARE(m_notifications.calls[0].replacesId, 0u);
        QCOMPARE(m_notifications.calls[0].body, QStringLiteral("You have a new fax"));
        QCOMPARE(m_notifications.calls[0].timeoutMs, 10000);
        QCOMPARE(m_notifications.calls[1].body, QStringLiteral("You have 3 new faxes"));
        const uint first = *m_notifications.shown.cbegin();
        QCOMPARE(m_notifications.calls[1].replacesId, first);
        notification.show("Information", "You have 4 new faxes", 10000);
        QTRY_COMPARE_WITH_TIMEOUT(m_notifications.calls.size(), 3, 10000);
        QCOMPARE(m_notifications.calls[2].replacesId, first);
        QCOMPARE(m_notifications.shown.size(), 1);

        m_notifications.close(m_server, first);
        QVERIFY(closed.wait(10000));
        notification.show("Information", "You have 4 new faxes", 10000);
        QTRY_COMPARE_WITH_TIMEOUT(m_notifications.calls.size(), 4, 10000);
        QCOMPARE(m_notifications.calls[3].replacesId, 0u);
        QCOMPARE(m_notifications.shown.size(), 1);
        QVERIFY(!m_notifications.shown.contains(first));
        QCOMPARE(unavailable.size(), 0);
    }

    // Without a server the text is handed back for the tray's own balloon, now and from then on.
    void withoutAServerTheTextComesBack()
    {
        QVERIFY(serve(false));
        DesktopNotification notification;
        QSignalSpy unavailable(&notification, &DesktopNotification::signalUnavailable);
        notification.show("Information", "You have a new fax", 10000);
        QVERIFY(unavailable.wait(30000));
        QCOMPARE(unavailable.first(), (QVariantList{"Information", "You have a new fax", 10000}));
        notification.show("Information", "You have 2 new faxes", 10000);
        QCOMPARE(unavailable.size(), 2);
        QVERIFY(serve(true));
    }
};

QTEST_MAIN(DesktopNotificationTest)
#include "tst_desktopnotification.moc"
