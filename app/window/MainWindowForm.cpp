// The main window's centre, the actions shown for the current entity and the about box.
#include "AboutDlg.h"
#include "EntitiesView.h"
#include "FilterBox.h"
#include "MainWindow.h"
#include "SettingsStore.h"
#include "TrayPresence.h"
#include "TraySendActions.h"

#include <QSplitter>
#include <QStackedLayout>

namespace {

// Stack page indexes that eventViewActivated compares its argument against: the contacts page
// swaps the item actions for the contact ones, and the inbox page clears the tray's new-item
// count.
const int contactsIndex = 2;
const int inboxIndex = 0;

} // namespace

void MainWindow::setupCentralWidget()
{
    // The menus are filled before EntitiesView is built, because it is handed pointers to all
    // three.
    m_folderMenu.fillMenu(*this);
    m_contactMenu.fillMenu(*this);
    m_folderTreeMenu.fillMenu(*this);

    // The splitter puts the entities view on the left and the stacked pages on the right;
    // setCentralWidget gives the window the splitter, which parents both.
    auto *splitter = new QSplitter(Qt::Horizontal);
    auto *stackWidget = new QWidget(splitter);
    auto *stack = new QStackedLayout(stackWidget);
    m_entities = new EntitiesView(splitter, stack, &m_contactMenu, &m_folderMenu, &m_folderTreeMenu);
    splitter->addWidget(m_entities);
    splitter->addWidget(stackWidget);
    setCentralWidget(splitter);
}

void MainWindow::eventViewActivated(int index)
{
    const bool contacts = index == contactsIndex;
    for (QAction *action : {actionAddContactGroup, actionAddContact, actionEditContacts, actionImport, actionExport})
        action->setVisible(contacts);
    // Add-to-contacts needs both the contacts page and the Outlook setting.
    actionAddToContacts->setVisible(contacts && SettingsStore::instance().outlook());
    for (QAction *action : {actionForward, actionItemPreview, actionItemDetails, actionItemMarkAsRead,
                            actionItemMarkAsUnread, actionItemsMarkAllAsRead, actionItemsMarkAllAsUnread,
                            actionMovetoFolder})
        action->setVisible(!contacts);
    // On every page switch the search is reset to its placeholder and an empty filter, so a search
    // does not carry over to the next page.
    m_filter->showPlaceholder();
    m_entities->applyFilter(QString());
    if (index == inboxIndex)
        m_tray->clearNewItems();
}

void MainWindow::eventAbout()
{
    m_traySends->runModal([this] {
        AboutDlg about(this);
        about.exec();
    });
}
