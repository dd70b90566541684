/*
 * Wraps a QSystemTrayIcon and passes icon, tooltip, menu and visibility straight through. Messages
 * go first to a DesktopNotification; when it reports the server unavailable, showBalloon shows the
 * message as the tray's own balloon.
 */
#include "SystemTrayIcon.h"

#include "DesktopNotification.h"

#include <QIcon>

SystemTrayIcon::SystemTrayIcon() : m_notification(new DesktopNotification(this))
{
    connect(&m_icon, &QSystemTrayIcon::activated, this, &TrayIcon::activated);
    // This connection is the fallback path: each message the server cannot show comes back here.
    connect(m_notification, &DesktopNotification::signalUnavailable, this, &SystemTrayIcon::showBalloon);
}

bool SystemTrayIcon::isSystemTrayAvailable() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void SystemTrayIcon::setIcon(const QIcon &icon)
{
    m_icon.setIcon(icon);
}

void SystemTrayIcon::setToolTip(const QString &text)
{
    m_icon.setToolTip(text);
}

void SystemTrayIcon::setContextMenu(QMenu *menu)
{
    m_icon.setContextMenu(menu);
}

void SystemTrayIcon::setVisible(bool visible)
{
    m_icon.setVisible(visible);
}

void SystemTrayIcon::showMessage(const QString &title, const QString &text, QSystemTrayIcon::MessageIcon icon,
                                 int timeoutMs)
{
    // The icon is stored because the notification carries none. The fallback balloon reads it
    // later, so it shows the icon of the latest showMessage call.
    m_messageIcon = icon;
    m_notification->show(title, text, timeoutMs);
}

void SystemTrayIcon::showBalloon(const QString &title, const QString &text, int timeoutMs)
{
    m_icon.showMessage(title, text, m_messageIcon, timeoutMs);
}
