/*
 * Enables or disables the tray's fax and SMS actions together, and enables them only while the
 * settings store reports a log-in.
 */
#include "TraySendActions.h"

#include "SettingsStore.h"

#include <QAction>

TraySendActions::TraySendActions(QAction &fax, QAction &sms) : m_fax(fax), m_sms(sms) {}

void TraySendActions::setEnabled(bool enable)
{
    const bool enabled = enable && SettingsStore::instance().isLoggedIn();
    m_fax.setEnabled(enabled);
    m_sms.setEnabled(enabled);
}
