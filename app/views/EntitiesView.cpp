/*
 * Keeps the folder tree: three fixed entities (Inbox, Outbox, Contacts) and the user folders, each
 * an EntityEntry that pairs a tree item with a FolderView placed in the stacked layout. Choosing
 * an item switches the stack to that entry's place in allEntries, so the order of allEntries must
 * match the order addEntity put widgets into the stack. User folders are found by folder id
 * through a hash that is rebuilt lazily and marked stale whenever the folders or their ids change.
 * Labels carry each list's count; while the repaint throttle holds, they wait until it calls
 * catchUpLabels.
 */
#include "EntitiesView.h"

#include "CustomQTreeWidgetItem.h"
#include "FolderView.h"
#include "ItemTexts.h"
#include "MenuActions.h"
#include "ObjectType.h"
#include "ObjectsRequest.h"
#include "QelFolderInfo.h"
#include "ShortTextDelegate.h"
#include "ViewIcons.h"

#include <QAction>
#include <QCursor>
#include <QHeaderView>
#include <QMenu>
#include <QStackedLayout>
#include <QTextDocument>

namespace {

// Resource path of the entity's icon; user folders and any other kind get the plain folder icon.
const char *entityIcon(int kind)
{
    switch (kind) {
    case EntitiesView::ContactsEntity:
        return ":/images/address-book.png";
    case EntitiesView::InboxEntity:
        return ":/images/folder_inbox.png";
    case EntitiesView::OutboxEntity:
        return ":/images/folder_outbox.png";
    default:
        return ":/images/folder.png";
    }
}

// The tree menu's folder actions: shown while the menu is open, Rename and Delete only on a user folder.
void showFolderActions(const QMenu *menu, bool visible, bool onUserFolder)
{
    // An action that menuAction does not find is skipped, so a menu lacking one still shows the
    // rest.
    for (const char *name : {"actionCreateFolder", "actionRenameFolder", "actionDeleteFolder"}) {
        if (QAction *action = menuAction(menu, name))
            action->setVisible(visible);
    }
    // Hidden actions need no enabled state.
    if (!visible)
        return;
    enableMenuAction(menu, "actionCreateFolder", true);
    enableMenuAction(menu, "actionRenameFolder", onUserFolder);
    enableMenuAction(menu, "actionDeleteFolder", onUserFolder);
}

} // namespace

EntitiesView::EntitiesView(QWidget *parent, QStackedLayout *stack, QMenu *contactMenu, QMenu *folderMenu,
                           QMenu *qelFolderMenu)
    : QTreeWidget(parent), m_stack(stack), m_contactMenu(contactMenu), m_folderMenu(folderMenu),
      m_qelFolderMenu(qelFolderMenu)
{
    setContextMenuPolicy(Qt::CustomContextMenu);
    // Folder names come from the service, at whatever length it sends them.
    setItemDelegate(new ShortTextDelegate(this));
    setHeaderLabel(tr("Folders"));
    header()->setSectionResizeMode(QHeaderView::Stretch);
    header()->setSectionsMovable(false);
    setHeaderHidden(false);
    setMouseTracking(true);
    setAlternatingRowColors(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIconSize(QSize(20, 20));
    setRootIsDecorated(false);
    // Every entity is one line with its icon: a label whose count changes with each batch is not measured
    // again.
    setUniformRowHeights(true);
    setSortingEnabled(false);
    setMaximumWidth(180);

    // This order gives the stack indices 0 Inbox, 1 Outbox, 2 Contacts, which allEntries and
    // stackIndexOf assume.
    addEntity(InboxEntity, QString(), 0);
    addEntity(OutboxEntity, QString(), 0);
    addEntity(ContactsEntity, QString(), 0);

    // Connected before makeInboxCurrent, so the first selection already switches the stack to
    // index 0 and emits signalViewActivated(0).
    connect(this, &QTreeWidget::currentItemChanged, this, &EntitiesView::eventSelectionChanged);
    makeInboxCurrent();
    // Only the Inbox list's signalAction is passed on, as signalInboxAction.
    connect(m_inbox.view, &FolderView::signalAction, this, &EntitiesView::eventAction);
    connect(this, &QWidget::customContextMenuRequested, this, &EntitiesView::eventContextMenu);
}

EntitiesView::~EntitiesView() = default;

void EntitiesView::addEntity(int kind, const QString &name, int folderId)
{
    // For the fixed kinds the name argument is replaced by the translated name; only Contacts gets
    // the contact menu.
    QString shownName = name;
    QMenu *menu = m_folderMenu;
    if (kind == ContactsEntity) {
        shownName = tr("Contacts");
        menu = m_contactMenu;
    } else if (kind == InboxEntity) {
        shownName = tr("Inbox");
    } else if (kind == OutboxEntity) {
        shownName = tr("Outbox");
    }
    EntityEntry entry;
    entry.name = shownName;
    entry.view = new FolderView(this, menu, kind, folderId);
    // A folder that arrives with a batch gets its list after the batch set the shift.
    entry.view->setTimeShift(m_timeShift);
    entry.item = new QTreeWidgetItem(0);
    entry.item->setText(0, shownName);
    entry.item->setIcon(0, viewIcon(entityIcon(kind)));
    addTopLevelItem(entry.item);
    // The widget goes after those already stacked, so user folder k sits at stack index 3 + k, as
    // allEntries expects.
    if (m_stack)
        m_stack->addWidget(entry.view);

    if (kind == ContactsEntity)
        m_contacts = entry;
    else if (kind == InboxEntity)
        m_inbox = entry;
    else if (kind == OutboxEntity)
        m_outbox = entry;
    else
        m_userFolders.push_back(entry);
    // Any addition marks the id hash stale; findUserFolder rebuilds it on its next call.
    m_userFolderPlacesStale = true;
}

QList<EntityEntry> EntitiesView::allEntries() const
{
    // Stack order: entry i here is the widget at stack index i.
    QList<EntityEntry> entries = {m_inbox, m_outbox, m_contacts};
    entries.append(QList<EntityEntry>(m_userFolders.cbegin(), m_userFolders.cend()));
    return entries;
}

int EntitiesView::stackIndexOf(const QTreeWidgetItem *item) const
{
    const QList<EntityEntry> entries = allEntries();
    for (int index = 0; index < entries.size(); ++index) {
        if (item && entries[index].item == item)
            return index;
    }
    // A null or unknown item gives 0, so the Inbox stands in when nothing is current.
    return 0;
}

void EntitiesView::makeInboxCurrent()
{
    m_inbox.item->setSelected(true);
    setCurrentItem(m_inbox.item);
}

void EntitiesView::eventSelectionChanged(QTreeWidgetItem *current, QTreeWidgetItem *)
{
    // Example: choosing the second user folder gives 3 + 1 = 4.
    const int index = stackIndexOf(current);
    if (m_stack)
        m_stack->setCurrentIndex(index);
    emit signalViewActivated(index);
}

void EntitiesView::eventAction()
{
    emit signalInboxAction();
}

void EntitiesView::eventContextMenu()
{
    int folderId = 0;
    QString name;
    // Only the result is used: Rename and Delete are enabled when a user folder is current.
    showFolderActions(m_qelFolderMenu, true, currentUserFolder(&folderId, &name));
    if (m_qelFolderMenu)
        m_qelFolderMenu->exec(QCursor::pos());
    showFolderActions(m_qelFolderMenu, false, false);
}

void EntitiesView::renameFolder(const QelFolderInfo &folder)
{
    // Type 1 and type 2 records only give the fixed lists their ids; their labels keep the
    // translated names.
    if (folder.foldertype == 1) {
        m_inbox.view->setFolderId(folder.id);
    } else if (folder.foldertype == 2) {
        m_outbox.view->setFolderId(folder.id);
    } else {
        // The first user folder with the record's id takes the name; its item text changes when
        // the labels are written.
        auto entry = std::find_if(m_userFolders.begin(), m_userFolders.end(),
                                  [&folder](const EntityEntry &e) { return e.view->folderId() == folder.id; });
        if (entry != m_userFolders.end())
            entry->name = folder.name;
        else
            addEntity(UserFolderEntity, folder.name, folder.id);
    }
    refreshLabels();
}

void EntitiesView::dropUserFolder(std::size_t index)
{
    // Copied before the erase, so the item and view pointers outlive the vector entry.
    EntityEntry entry = m_userFolders[index];
    // The reason goes with the folder, so a later folder with this id does not start out refused.
    m_refusedFolders.remove(entry.view->folderId());
    m_userFolders.erase(m_userFolders.begin() + std::ptrdiff_t(index));
    m_userFolderPlacesStale = true;
    delete entry.item;
    // Later user folders move down one place in both the vector and the stack, keeping the index
    // mapping.
    if (m_stack)
        m_stack->removeWidget(entry.view);
    entry.view->clearItems();
    delete entry.view;
}

void EntitiesView::removeFolderEntity(int folderId)
{
    for (std::size_t index = 0; index < m_userFolders.size(); ++index) {
        if (m_userFolders[index].view->folderId() != folderId)
            continue;
        // The Inbox becomes current while the folder's item and widget still exist, so the stack
        // switches before they are deleted.
        if (currentItem() == m_userFolders[index].item)
            makeInboxCurrent();
        dropUserFolder(index);
        return;
    }
}

void EntitiesView::replaceFolderId(int oldId, int newId)
{
    for (const EntityEntry &entry : m_userFolders) {
        if (entry.view->folderId() == oldId) {
            entry.view->changeFolderId(newId);
            // The hash is keyed by folder id, so the view's new id requires a rebuild.
            m_userFolderPlacesStale = true;
            // Made at the service, whatever it refused before.
            m_refusedFolders.remove(oldId);
            // Looks up the refusal under newId, which the view now carries.
            showFolderRefusal(entry);
            return;
        }
    }
}

void EntitiesView::setInboxOutboxIds(int inboxId, int outboxId)
{
    m_inbox.view->setFolderId(inboxId);
    m_outbox.view->setFolderId(outboxId);
}

// The outputs are written only when true is returned; both pointers must be valid.
bool EntitiesView::currentUserFolder(int *folderId, QString *name) const
{
    for (const EntityEntry &entry : m_userFolders) {
        if (currentItem() && entry.item == currentItem()) {
            *folderId = entry.view->folderId();
            *name = entry.name;
            return true;
        }
    }
    return false;
}

const EntityEntry *EntitiesView::findUserFolder(int folderId) const
{
    // Example: places 0 and 2 both hold id 7; place 2 is inserted first, then place 0 overwrites
    // it, so 7 maps to 0.
    if (m_userFolderPlacesStale) {
        m_userFolderPlaces.clear();
        // From the last, so that the first of folders that share an id wins.
        for (std::size_t place = m_userFolders.size(); place-- > 0;)
            m_userFolderPlaces.insert(m_userFolders[place].view->folderId(), place);
        m_userFolderPlacesStale = false;
    }
    const auto found = m_userFolderPlaces.constFind(folderId);
    // Points into m_userFolders; any push_back or erase can invalidate it.
    return found == m_userFolderPlaces.constEnd() ? nullptr : &m_userFolders[*found];
}

bool EntitiesView::isContactsCurrent() const
{
    return currentItem() && currentItem() == m_contacts.item;
}

int EntitiesView::outboxFolderId() const
{
    return m_outbox.view->folderId();
}

FolderView *EntitiesView::viewByFolderId(int folderId) const
{
    // Inbox and Outbox are checked first, so a user folder sharing their id is never returned; the
    // contacts list is never returned.
    if (m_inbox.view->folderId() == folderId)
        return m_inbox.view;
    if (m_outbox.view->folderId() == folderId)
        return m_outbox.view;
    const EntityEntry *entry = findUserFolder(folderId);
    return entry ? entry->view : nullptr;
}

FolderView *EntitiesView::currentView() const
{
    return allEntries().at(stackIndexOf(currentItem())).view;
}

void EntitiesView::updateEntityLabel(const EntityEntry &entry)
{
    // If rowCountText gives "12", the Inbox label reads Inbox(12).
    entry.item->setText(0, entry.name + QLatin1Char('(') + entry.view->rowCountText() + QLatin1Char(')'));
}

void EntitiesView::refreshLabels()
{
    // A label that changes is painted again on its own, but asks the tree for its row's size first: once a
    // hold rather than once a batch.
    if (m_repaints.isHolding()) {
        // The labels are written when the throttle calls catchUpLabels at the end of the hold.
        m_labelsOwed = true;
        return;
    }
    writeLabels();
}

void EntitiesView::catchUpLabels()
{
    // A hold during which nothing changed leaves the labels as they are.
    if (m_labelsOwed)
        writeLabels();
}

void EntitiesView::writeLabels()
{
    m_labelsOwed = false;
    // Names reset from tr so a language change shows in the counted labels; user folder names stay
    // as the service sent them.
    m_inbox.name = tr("Inbox");
    m_outbox.name = tr("Outbox");
    updateEntityLabel(m_inbox);
    updateEntityLabel(m_outbox);
    for (const EntityEntry &entry : m_userFolders)
        updateEntityLabel(entry);
}

void EntitiesView::retranslate()
{
    headerItem()->setText(0, tr("Folders"));
    // Contacts has no count, so its label is set here rather than in writeLabels.
    m_contacts.name = tr("Contacts");
    m_contacts.item->setText(0, m_contacts.name);
    refreshLabels();
    for (const EntityEntry &entry : allEntries())
        entry.view->retranslate();
    // The refusal text comes from creationRefusalText, so tool tips are rebuilt in the new
    // language.
    for (const EntityEntry &entry : m_userFolders)
        showFolderRefusal(entry);
}

void EntitiesView::showFolderRefusal(const EntityEntry &entry)
{
    const auto refused = m_refusedFolders.constFind(entry.view->folderId());
    if (refused == m_refusedFolders.constEnd()) {
        // No recorded reason: empty roles bring back the tree's default colour and no tool tip.
        entry.item->setData(0, Qt::ToolTipRole, QVariant());
        entry.item->setData(0, Qt::ForegroundRole, QVariant());
        return;
    }
    // As rich text, which a tool tip wraps, and escaped: the reason is the service's text.
    entry.item->setToolTip(
        0, Qt::convertFromPlainText(creationRefusalText(ObjectType::Folder, *refused), Qt::WhiteSpaceNormal));
    entry.item->setForeground(0, refusedCreationBrush());
}

void EntitiesView::clearAll()
{
    m_contacts.view->clearItems();
    m_inbox.view->clearItems();
    m_outbox.view->clearItems();
    // The Inbox becomes current before the folders go, so no deleted item is ever current.
    makeInboxCurrent();
    while (!m_userFolders.empty())
        dropUserFolder(m_userFolders.size() - 1);
    refreshLabels();
}

void EntitiesView::setTimeShift(int seconds)
{
    // Stored so that addEntity gives folders added later the same shift.
    m_timeShift = seconds;
    m_contacts.view->setTimeShift(seconds);
    m_inbox.view->setTimeShift(seconds);
    m_outbox.view->setTimeShift(seconds);
    for (const EntityEntry &entry : m_userFolders)
        entry.view->setTimeShift(seconds);
}
