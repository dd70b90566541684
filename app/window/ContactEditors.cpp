/*
 * Opens the contact and group editors from the form's actions and from contact sinks. Each
 * confirmed record has its ids brought up to date through a LocalIdFollower taken before the modal
 * dialog ran. New records are numbered, shown through EntitiesView, and their TaskItems handed to
 * UserChanges.
 */
#include "ContactEditors.h"

#include "AddContactDlg.h"
#include "AddContactGroupDlg.h"
#include "CacheDatabase.h"
#include "EntitiesView.h"
#include "FolderView.h"
#include "LocalIdFollower.h"
#include "ObjectType.h"
#include "ObjectsRequest.h"
#include "RecordVariant.h"
#include "TaskKind.h"
#include "TaskType.h"
#include "TextHelpers.h"
#include "TraySendActions.h"
#include "UserChanges.h"
#include "qtContactGroupInfo.h"
#include "qtContactInfo.h"
#include "ui_MainWindow.h"

namespace {

// The ids a record returned by an editor names, brought up to date with what the pump did meanwhile.
void followIds(qtContactInfo &contact, const LocalIdFollower &follower)
{
    contact.groupid = follower.current(contact.groupid);
    if (contact.id == 0)
        return;
    // Example: a contact made offline as -42 whose creation reached the service as 120 leaves with
    // id 120 and localid 0; still -42, it keeps localid 42.
    contact.id = follower.current(contact.id);
    contact.localid = contact.id < 0 ? -contact.id : 0;
}

// The change is const, but the records behind its argument are edited in place, so the queued task
// carries the followed ids.
void followIds(const TaskItem &change, const LocalIdFollower &follower)
{
    if (auto *group = taskRecord<qtContactGroupInfo>(change.type, change.argument)) {
        group->id = follower.current(group->id);
        if (group->id > 0)
            group->localid = 0;
    } else if (auto *contact = taskRecord<qtContactInfo>(change.type, change.argument)) {
        followIds(*contact, follower);
    } else if (auto *request = taskRecord<ObjectsRequest>(change.type, change.argument)) {
        // Every id of every list in the removal request is followed.
        for (QList<int> &ids : request->objects) {
            for (int &id : ids)
                id = follower.current(id);
        }
    }
}

} // namespace

ContactEditors::ContactEditors(CacheDatabase &cache, EntitiesView &entities, const Ui_MainWindow &form,
                               UserChanges &changes, TraySendActions &traySends, QWidget *window)
    : QObject(window), m_cache(cache), m_entities(entities), m_window(window), m_changes(changes),
      m_traySends(traySends)
{
    connect(form.actionAddContactGroup, &QAction::triggered, this, &ContactEditors::eventAddContactGroup);
    connect(form.actionAddContact, &QAction::triggered, this, &ContactEditors::eventAddContact);
    connect(form.actionEditContacts, &QAction::triggered, this, &ContactEditors::eventEditContact);
}

ContactSink ContactEditors::contactSink()
{
    return [this](std::unique_ptr<qtContactInfo> contact) { editContact(std::move(contact)); };
}

void ContactEditors::eventAddContactGroup()
{
    editContactGroup(nullptr);
}

void ContactEditors::eventAddContact()
{
    // The cast picks the pointer overload: a bare nullptr would be ambiguous with the unique_ptr
    // one.
    editContact(static_cast<const qtContactInfo *>(nullptr));
}

void ContactEditors::eventEditContact()
{
    // The selection is a copy this method owns; the editors only read it while it lives here.
    const std::unique_ptr<BaseObject> record(m_entities.selectedGroupOrContact());
    if (!record)
        return;
    // Any other selected type opens no editor.
    if (record->type == ObjectType::ContactGroup)
        editContactGroup(static_cast<const qtContactGroupInfo *>(record.get()));
    else if (record->type == ObjectType::Contact)
        editContact(static_cast<const qtContactInfo *>(record.get()));
}

void ContactEditors::editContact(const qtContactInfo *contact)
{
    QMap<int, QString> groups;
    int groupId = 0;
    m_entities.groupChoices(&groups, &groupId);
    // Taken before the dialog runs, so ids the pump replaced while the user was editing can still
    // be followed.
    const LocalIdFollower follower(m_entities.contactsView()->model());
    std::unique_ptr<qtContactInfo> result;
    m_traySends.runModal([&] {
        AddContactDlg dialog(m_window, groups, groupId, contact);
        if (dialog.exec() == QDialog::Accepted)
            result = dialog.takeResult();
    });
    // Cancelled, or the dialog gave no result: nothing is shown or queued.
    if (!result)
        return;
    followIds(*result, follower);
    editContact(std::move(result));
}

void ContactEditors::editContact(std::unique_ptr<qtContactInfo> contact)
{
    const TaskItem change = showContact(std::move(contact));
    m_changes.queue({change});
}

TaskItem ContactEditors::showContact(std::unique_ptr<qtContactInfo> contact)
{
    // Example: nextTaskId() returning 42 gives localid 42, taskid 42 and id -42. A record already
    // numbered keeps its ids.
    if (contact->id == 0 && contact->localid == 0) {
        // A record created offline carries the negated id of its creation task.
        contact->localid = m_cache.nextTaskId();
        contact->taskid = contact->localid;
        contact->id = -contact->localid;
    }
    m_entities.addContactRow(*contact);
    // Ownership moves into the task's argument.
    return TaskItem(TaskType::CHANGE_CONTACT, recordToVariant(contact.release()));
}

void ContactEditors::editContactGroup(const qtContactGroupInfo *group)
{
    const LocalIdFollower follower(m_entities.contactsView()->model());
    QList<TaskItem> changes;
    m_traySends.runModal([&] {
        AddContactGroupDlg dialog(m_window, m_entities.contactsView(), group, &m_cache);
        if (dialog.exec() == QDialog::Accepted)
            changes = dialog.takeChanges();
    });
    // Changes are followed and shown in the dialog's order, then queued together in one call.
    QList<TaskItem> queued;
    for (const TaskItem &change : std::as_const(changes)) {
        followIds(change, follower);
        if (const auto *changedGroup = taskRecord<qtContactGroupInfo>(change.type, change.argument))
            m_entities.addGroupRow(*changedGroup);
        else if (const auto *member = taskRecord<qtContactInfo>(change.type, change.argument))
            m_entities.addContactRow(*member);
        if (auto *removals = taskRecord<ObjectsRequest>(change.type, change.argument)) {
            // Members made here and not at the service yet are given up rather than deleted there.
            queued += m_changes.deletionTasks(*removals);
            m_entities.removeObjects(*removals);
            // The removal request itself is not queued, so its argument is released here.
            releaseTaskArgument(change.type, change.argument);
        } else {
            queued += change;
        }
    }
    m_changes.queue(queued);
}

bool ContactEditors::fillContact(BaseContactInfo &contact, const QString &name, const QString &fax,
                                 const QString &sms)
{
    contact.name = xmlText(name.trimmed());
    contact.number = normalizeNumber(fax.trimmed());
    contact.gsmnumber = normalizeNumber(sms.trimmed());
    // True when either number is still non-empty after normalizing.
    return !contact.number.isEmpty() || !contact.gsmnumber.isEmpty();
}

std::optional<TaskItem> ContactEditors::newContact(const QString &name, const QString &fax,
                                                   const QString &sms)
{
    auto contact = std::make_unique<qtContactInfo>(0, 0);
    if (!fillContact(*contact, name, fax, sms))
        return std::nullopt;
    return showContact(std::move(contact));
}
