#include "CacheDatabase.h"
#include "DesktopNotification.h"
#include "MainWindowTestCase.h"
#include "NotificationBus.h"
#include "StandinWaits.h"
#include "SystemTrayIcon.h"
#include "qtObjectsInfo.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

// The tray's announcements as the desktop's notification server receives them: the program's real tray
// icon in a main window logged in to the stand-in, the server on a session bus of the test's own.
class TrayNotificationTest : public MainWindowTestCase
{
    Q_OBJECT

private:
    NotificationBus m_bus;
    QPointer<SystemTrayIcon> m_icon;

    // The received faxes and voice messages the cache holds as new: unread.
    int newInCache()
    {
        qtObjectsInfo cached;
        m_session.openCache()->loadAll(cached);
        int count = 0;
        for (const auto &fax : std::as_const(cached.faxesreceived))
            count += fax.status == 0 ? 1 : 0;
        for (const auto &voice : std::as_const(cached.voicesreceived))
            count += voice.status == 0 ? 1 : 0;
        return count;
    }

    bool receiveFax(const char *sender)
    {
        return m_session.standin()
            .control("received-fax", {{"email", m_session.account().email},
                                      {"sender", sender},
                                      {"read", false},
                                      {"date", "2026-12-03 10:00:00"}})
            .value("ok")
            .toBool();
    }

protected:
    void setUpTestCase() override
    {
        // Before the program asks for the session bus: it is then this one.
        QVERIFY(m_bus.start());
        TrayIconFactory::set([this] {
            auto icon = std::make_unique<SystemTrayIcon>();
            m_icon = icon.get();
            return icon;
        });
    }

private slots:
    // Every task of a synchronisation succeeds before its fetch has counted the faxes it brings: after the
    // first notification has gone, the next synchronisation that brings faxes tells their new count, and
    // never the old one again on the way.
    void eachNotificationTellsTheCachedCount()
    {
        QList<int> cachedAtNotify;
        m_bus.server.whenNotified = [&] { cachedAtNotify += newInCache(); };
        QJsonArray faxes;
        for (const char *sender : {"+3391", "+3392", "+3393"})
            faxes.append(QJsonObject{{"sender", sender}});
        // The desktop's tray, missing under the offscreen platform, says so as the window builds its icon.
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QTest::ignoreMessage(QtWarningMsg, "QObject::connect: No such signal "
                                               "QPlatformNativeInterface::systemTrayWindowChanged(QScreen*)");
        QVERIFY(m_session.logInSeeded({{"receivedFaxes", faxes}}));
        QVERIFY(m_session.settle());
        QTRY_COMPARE_WITH_TIMEOUT(m_bus.server.calls.size(), 1, standinTimeoutMs);
        QVERIFY(m_icon);
        auto *notification = m_icon->findChild<DesktopNotification *>();
        QVERIFY(notification);
        QSignalSpy closed(notification, &DesktopNotification::signalClosed);
        m_bus.close(*m_bus.server.shown.cbegin());
        QVERIFY(closed.wait(standinTimeoutMs));

        QVERIFY(receiveFax("+3394"));
        QVERIFY(receiveFax("+3395"));
        m_session.syncNow();
        QTRY_COMPARE_WITH_TIMEOUT(m_bus.server.calls.last().body, QStringLiteral("You have 5 new faxes"),
                                  standinTimeoutMs);
        QVERIFY(m_session.settle());
        // A synchronisation that brings nothing tells nothing.
        m_session.syncNow();
        QVERIFY(m_session.settle());

        QStringList bodies;
        for (const NotificationServer::Call &call : std::as_const(m_bus.server.calls)) {
            bodies += call.body;
            QCOMPARE(call.replacesId, 0u);
        }
        QCOMPARE(bodies, QStringList({"You have 3 new faxes", "You have 5 new faxes"}));
        QCOMPARE(cachedAtNotify, QList<int>({3, 5}));
        m_bus.server.whenNotified = nullptr;
    }
};

QTEST_MAIN(TrayNotificationTest)
#include "tst_traynotification.moc"
