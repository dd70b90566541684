#pragma once

class QAction;

// The tray's fax and SMS actions, which open the send dialog from outside the window: off while nobody is
// logged in and while a modal dialog of the window runs, so that no send dialog opens over another dialog.
// GUI thread only.
class TraySendActions
{
public:
    // The actions stay the window's.
    TraySendActions(QAction &fax, QAction &sms);

    // On only while somebody is logged in.
    void setEnabled(bool enable);
    // Runs a modal dialog of the window with the actions off meanwhile.
    template <typename Run> void runModal(Run run)
    {
        setEnabled(false);
        run();
        setEnabled(true);
    }

private:
    QAction &m_fax;
    QAction &m_sms;
};
