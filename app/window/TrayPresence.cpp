/*
 * Keeps the tray icon in step with the connection and the new-item count: announce only adds to
 * the count and plays the sound, and showOnline then picks the offline, online or badge look.
 * showBadge redraws only when the badge text changes, and balloons only when the count differs
 * from the last one told. The icon and the sound are made by factories and owned here, and the
 * menu is this object's own.
 */
#include "TrayPresence.h"

#include "InfoSound.h"
#include "MenuEntries.h"
#include "StarBadge.h"
#include "SystemTrayIcon.h"

#include <QCoreApplication>

namespace {

const int balloonMs = 10000;

} // namespace

TrayPresence::TrayPresence(const QList<QAction *> &menuEntries, QObject *parent)
    : QObject(parent),
      m_icon(TrayIconFactory::create()),
      m_sound(NotificationSoundFactory::create()),
      m_onlineIcon(QStringLiteral(":/images/logo-extra.png")),
      m_offlineIcon(QStringLiteral(":/images/logo-extra-gray.png"))
{
    addMenuEntries(m_menu, menuEntries);
    // setLook, not showPlain: m_look already starts as Offline, so showPlain would skip setting
    // the icon.
    setLook(Look::Offline, m_offlineIcon);
    m_icon->setContextMenu(&m_menu);
    m_icon->setVisible(true);
    connect(m_icon.get(), &TrayIcon::activated, this, &TrayPresence::activated);
}

TrayPresence::~TrayPresence() = default;

bool TrayPresence::isAvailable() const
{
    return m_icon->isSystemTrayAvailable();
}

void TrayPresence::setToolTip(const QString &text)
{
    m_icon->setToolTip(text);
}

void TrayPresence::showOnline(bool online)
{
    // Offline wins over any waiting count; online, a zero count gives the plain look.
    if (!online)
        showPlain(Look::Offline, m_offlineIcon);
    else if (m_newItems == 0)
        showPlain(Look::Online, m_onlineIcon);
    else
        showBadge();
}

void TrayPresence::showPlain(Look look, const QIcon &icon)
{
    if (look != m_look)
        setLook(look, icon);
}

void TrayPresence::setLook(Look look, const QIcon &icon)
{
    m_look = look;
    m_icon->setIcon(icon);
}

void TrayPresence::announce(int newItems, bool withSound)
{
    if (withSound)
        m_sound->play();
    m_newItems += newItems;
}

void TrayPresence::showBadge()
{
    // A first synchronisation announces new faxes batch after batch; above nine they all look the same.
    const QString badgeText = starBadgeText(m_newItems);
    // The badge is drawn only on entering the badge look or when its text changes, so repeated
    // calls with the same count leave the tray icon alone.
    if (m_look != Look::Badge || badgeText != m_badgeText) {
        QPixmap badge;
        drawStarBadge(badge, m_newItems);
        m_badgeText = badgeText;
        setLook(Look::Badge, QIcon(badge));
    }
    // For example, with a count of 3, the first showBadge balloons and sets m_toldItems to 3, and
    // the next returns here; after announce(2) the count is 5 and is told once more.
    if (m_newItems == m_toldItems)
        return;
    m_toldItems = m_newItems;
    // The balloon's texts belong to the main window's translations.
    const QString text = m_newItems == 1
                             ? QCoreApplication::translate("MainWindow", "You have a new fax")
                             : QCoreApplication::translate("MainWindow", "You have %n new faxes", nullptr, m_newItems);
    m_icon->showMessage(QCoreApplication::translate("MainWindow", "Information"), text,
                        QSystemTrayIcon::Information, balloonMs);
}
