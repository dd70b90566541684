#include "DesktopNotification.h"
#include "NotificationBus.h"

#include <QSignalSpy>
#include <QTest>

// The tray's balloon as a notification of the desktop's notification server, against a server on a
// session bus of the test's own.
class DesktopNotificationTest : public QObject
{
    Q_OBJECT

    NotificationBus m_bus;
    NotificationServer &m_notifications = m_bus.server;

private slots:
    void initTestCase()
    {
        if (!m_bus.start())
            QSKIP("no dbus-daemon on this machine");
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

        m_bus.close(first);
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
        QVERIFY(m_bus.serve(false));
        DesktopNotification notification;
        QSignalSpy unavailable(&notification, &DesktopNotification::signalUnavailable);
        notification.show("Information", "You have a new fax", 10000);
        QVERIFY(unavailable.wait(30000));
        QCOMPARE(unavailable.first(), (QVariantList{"Information", "You have a new fax", 10000}));
        notification.show("Information", "You have 2 new faxes", 10000);
        QCOMPARE(unavailable.size(), 2);
        QVERIFY(m_bus.serve(true));
    }
};

QTEST_MAIN(DesktopNotificationTest)
#include "tst_desktopnotification.moc"
