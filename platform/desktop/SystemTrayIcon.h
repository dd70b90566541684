#pragma once

#include "SeamFactory.h"
#include "TrayIcon.h"

class DesktopNotification;

// The tray icon of the desktop. Its balloon is a notification of the desktop's notification server where
// there is one, so that it can be replaced in place; elsewhere the tray's own balloon, which replaces the
// last one by itself.
class SystemTrayIcon : public TrayIcon
{
    Q_OBJECT

public:
    SystemTrayIcon();

    bool isSystemTrayAvailable() const override;
    void setIcon(const QIcon &icon) override;
    void setToolTip(const QString &text) override;
    void setContextMenu(QMenu *menu) override;
    void setVisible(bool visible) override;
    void showMessage(const QString &title, const QString &text, QSystemTrayIcon::MessageIcon icon,
                     int timeoutMs) override;

private:
    void showBalloon(const QString &title, const QString &text, int timeoutMs);

    QSystemTrayIcon m_icon;
    DesktopNotification *m_notification;
    QSystemTrayIcon::MessageIcon m_messageIcon = QSystemTrayIcon::Information;
};

using TrayIconFactory = SeamFactory<TrayIcon, SystemTrayIcon>;
