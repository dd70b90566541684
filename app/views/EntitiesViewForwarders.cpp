// EntitiesView: operations passed on to the Outbox list, the contacts list or the current list.
#include "EntitiesView.h"

#include "EMAILSentInfoRegister.h"
#include "FAXSentInfoRegister.h"
#include "FolderView.h"
#include "ObjectsRequest.h"
#include "OutlookContactInfo.h"
#include "OwnedRecord.h"
#include "SMSSentInfoRegister.h"
#include "qtContactGroupInfo.h"
#include "qtContactInfo.h"

void EntitiesView::addPendingFax(std::unique_ptr<FAXSentInfoRegister> record)
{
    // The record's ownership passes to the Outbox list; the label refresh shows the Outbox's new
    // count.
    m_outbox.view->addFaxSentItem(std::move(record));
    refreshLabels();
}

void EntitiesView::addPendingSms(std::unique_ptr<SMSSentInfoRegister> record)
{
    m_outbox.view->addSmsSentItem(std::move(record));
    refreshLabels();
}

void EntitiesView::addPendingEmail(std::unique_ptr<EMAILSentInfoRegister> record)
{
    m_outbox.view->addEmailItem(std::move(record));
    refreshLabels();
}

void EntitiesView::updatePendingSent(int taskId, int serviceId, int sentStatus)
{
    m_outbox.view->confirmPendingItem(taskId, serviceId, sentStatus);
}

void EntitiesView::updatePendingStatus(int id, PendingKey key, int sentStatus)
{
    m_outbox.view->setPendingStatus(id, key, sentStatus);
}

void EntitiesView::setPendingRefusal(int taskId, bool refused, const QString &reason)
{
    m_outbox.view->setPendingRefusal(taskId, refused, reason);
}

// A user folder's id is tried first; an id matching none goes to the contacts list, where groups
// and contacts are kept.
void EntitiesView::setCreationRefusal(int localId, bool refused, const QString &reason)
{
    for (const EntityEntry &entry : m_userFolders) {
        if (entry.view->folderId() != localId)
            continue;
        // Recorded even when the reason is empty: a folder is refused when its id is in the hash,
        // whatever the text.
        if (refused)
            m_refusedFolders.insert(localId, reason);
        else
            m_refusedFolders.remove(localId);
        showFolderRefusal(entry);
        return;
    }
    m_contacts.view->setCreationRefusal(localId, refused, reason);
}

QList<int> EntitiesView::groupMemberIds(int groupId) const
{
    return m_contacts.view->memberIds(groupId);
}

void EntitiesView::addGroupRow(const qtContactGroupInfo &group)
{
    // A clone goes into the list, so the caller keeps its own record.
    m_contacts.view->addGroupItem(owned(group.clone()));
}

void EntitiesView::addContactRow(const qtContactInfo &contact)
{
    m_contacts.view->addContactItem(owned(contact.clone()));
}

void EntitiesView::addOutlookContactRow(std::unique_ptr<OutlookContactInfo> contact)
{
    // Ownership of the contact passes to the contacts list.
    m_contacts.view->addOutlookContactItem(std::move(contact));
}

void EntitiesView::removeGroup(int id)
{
    m_contacts.view->removeGroupItem(id);
}

void EntitiesView::removeContact(int id)
{
    m_contacts.view->removeContactItem(id);
}

void EntitiesView::removeOutlookContacts()
{
    m_contacts.view->removeOutlookContacts();
}

void EntitiesView::replaceGroupId(int oldId, int newId)
{
    m_contacts.view->replaceGroupId(oldId, newId);
}

void EntitiesView::replaceContactId(int oldId, int newId)
{
    m_contacts.view->replaceContactId(oldId, newId);
}

std::unique_ptr<BaseObject> EntitiesView::selectedGroupOrContact() const
{
    return m_contacts.view->selectedContactCopy();
}

void EntitiesView::selectedOutlookContacts(QList<QStringList> *contacts) const
{
    m_contacts.view->selectedOutlookContacts(contacts);
}

void EntitiesView::groupChoices(QMap<int, QString> *groups, int *groupId) const
{
    m_contacts.view->groupChoices(groups, groupId);
}

void EntitiesView::markRows(const ObjectsRequest &request, bool read)
{
    // currentView falls back to the Inbox list, so the current-list forwarders always have a list
    // to act on.
    currentView()->setReadStatus(request, read);
}

std::unique_ptr<BaseObject> EntitiesView::currentRecord() const
{
    return currentView()->selectedRecordCopy();
}

void EntitiesView::collectForward(ForwardRequest *request) const
{
    currentView()->collectForward(request);
}

void EntitiesView::applyFilter(const QString &text)
{
    currentView()->applyFilter(text);
}

void EntitiesView::clearFilter()
{
    currentView()->clearFilter();
}

void EntitiesView::selectAll()
{
    // Overrides the tree's own selectAll: the rows of the current list are selected, not the
    // entities.
    currentView()->selectAll();
}
