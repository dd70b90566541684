#include "UserChanges.h"

#include "CreationDependency.h"
#include "EntitiesView.h"
#include "HeldChanges.h"
#include "MessageBoxes.h"
#include "ObjectType.h"
#include "ObjectsRequest.h"
#include "RecordVariant.h"
#include "SettingsStore.h"
#include "TaskPump.h"
#include "TaskQueue.h"
#include "TaskRecords.h"
#include "TaskType.h"

#include <memory>

namespace {

QString named(const QString &action, const QString &name)
{
    return QStringLiteral("%1 \"%2\"").arg(action, name);
}

} // namespace

UserChanges::UserChanges(TaskQueue &tasks, TaskPump &pump, HeldChanges &heldChanges, EntitiesView &entities,
                         QWidget *window)
    : QObject(window), m_tasks(tasks), m_pump(pump), m_heldChanges(heldChanges), m_entities(entities),
      m_window(window)
{
}

bool UserChanges::queue(const QList<TaskItem> &changes, const QString &name)
{
    const QList<TaskItem> notSaved = m_tasks.addAll(changes);
    // At once, not at the pump's next turn, which waits out a back-off while the service is out of reach.
    emit queued();
    if (notSaved.isEmpty())
        return true;
    QStringList unsaved;
    for (const TaskItem &change : notSaved)
        unsaved += nameOf(change);
    unsaved.removeDuplicates();
    m_heldChanges.notSaved(name.isEmpty() ? unsaved.join(QStringLiteral(", ")) : name);
    return false;
}

QString UserChanges::nameOf(const TaskItem &change)
{
    // The names of the actions that make the changes; a record the service does not hold yet is being added.
    const bool adds = TaskRecords::serviceIdOf(change) < 0;
    const QString name = TaskRecords::nameOf(change);
    switch (TaskType::Code(change.type)) {
    case TaskType::CHANGE_GROUP:
        return named(adds ? tr("Add contact group") : tr("Edit"), name);
    case TaskType::CHANGE_CONTACT:
        return named(adds ? tr("Add contact") : tr("Edit"), name);
    case TaskType::CHANGE_FOLDER:
        return named(adds ? tr("Create folder") : tr("Rename folder"), name);
    case TaskType::SEND_FAX:
        return tr("New Fax");
    case TaskType::SEND_SMS:
        return tr("New SMS");
    case TaskType::SEND_FORWARD:
        return tr("Forward");
    case TaskType::DELETE_OBJECT: {
        const auto *request = taskRecord<ObjectsRequest>(change.type, change.argument);
        return request && request->objects.contains(ObjectType::Folder) ? tr("Delete folder") : tr("Delete");
    }
    case TaskType::MARK_READ:
        return tr("Mark as read");
    case TaskType::MARK_UNREAD:
        return tr("Mark as unread");
    case TaskType::MOVE_TO_FOLDER:
        return tr("Move to folder");
    // The program's own tasks: none is the user's change.
    case TaskType::LOGIN:
    case TaskType::IMPORT_OUTLOOK_CONTACTS:
    case TaskType::REGISTER_APP:
    case TaskType::GET_SHIFT_TIME:
    case TaskType::GET_INBOX_OUTBOX_ID:
    case TaskType::REVIEW_OBJECTS:
    case TaskType::CHECK_APP_VERSION:
    case TaskType::GET_FAX_RECEIVED:
    case TaskType::GET_VOICE_RECEIVED:
    case TaskType::GET_SMS_SENT:
    case TaskType::GET_FAX_SENT:
    case TaskType::GET_CONTACT_GROUP:
    case TaskType::GET_CONTACT:
    case TaskType::GET_OBJECTS:
    case TaskType::SET_TIMESTAMP:
    case TaskType::GET_MODIFIED_OBJECTS:
        break;
    }
    return QString();
}

QList<TaskItem> UserChanges::deletionTasks(ObjectsRequest &request)
{
    auto sent = std::make_unique<ObjectsRequest>();
    QList<TaskItem> onTheirWay;
    bool kept = false;
    for (auto type = request.objects.begin(); type != request.objects.end(); ++type) {
        QList<int> &ids = type.value();
        for (auto id = ids.begin(); id != ids.end();) {
            // A negative id is a record made here, known by its local id until the service gives it one.
            if (*id >= 0) {
                sent->objects[type.key()] += *id++;
                continue;
            }
            switch (m_pump.withdrawCreation(*id)) {
            case ParkedTasks::Withdrawal::Done:
                if (type.key() == ObjectType::ContactGroup)
                    deleteMovedMembers(*id, request, *sent);
                break;
            case ParkedTasks::Withdrawal::OnItsWay: {
                // Alone, so that it goes with the creation should that be given up after all, and takes
                // nothing else with it.
                auto *single = new ObjectsRequest;
                single->objects.insert(type.key(), {*id});
                onTheirWay += TaskItem(TaskType::DELETE_OBJECT, recordToVariant(single));
                break;
            }
            case ParkedTasks::Withdrawal::NotSaved:
                kept = true;
                id = ids.erase(id);
                continue;
            }
            ++id;
        }
    }
    for (auto type = request.objects.begin(); type != request.objects.end();)
        type = type.value().isEmpty() ? request.objects.erase(type) : std::next(type);
    if (kept)
        showError(
            tr("A new contact, contact group or folder could not be deleted: %1\nIt stays, and is still "
               "to be made at the service.")
                .arg(m_heldChanges.whyWritesFail()),
            m_window);
    if (sent->objects.isEmpty())
        return onTheirWay;
    return QList<TaskItem>{TaskItem(TaskType::DELETE_OBJECT, recordToVariant(sent.release()))} + onTheirWay;
}

void UserChanges::deleteMovedMembers(int groupId, const ObjectsRequest &request, ObjectsRequest &sent)
{
    // The service deletes a group's contacts with it; this one it never made, so the contacts it holds that
    // were moved into it are deleted by their own ids.
    const QList<int> namedContacts = request.objects.value(ObjectType::Contact);
    for (const int member : m_entities.groupMemberIds(groupId)) {
        if (member > 0 && !namedContacts.contains(member))
            sent.objects[ObjectType::Contact] += member;
    }
}

void UserChanges::tellWithdrawn(int localId, const QList<TaskItem> &tasks)
{
    QString name;
    QStringList others;
    for (const TaskItem &task : tasks) {
        if (name.isEmpty() && localIdOf(task) == localId)
            name = TaskRecords::nameOf(task);
        // The record's own creation and changes went as the user asked.
        if (namedLocalIds(task) != QSet<int>{localId})
            others += nameOf(task);
    }
    if (others.isEmpty())
        return;
    others.removeDuplicates();
    const QString text =
        tr("These changes waited for \"%1\", which was deleted, and were not sent either: %2")
            .arg(name, others.join(QStringLiteral(", ")));
    // Queued: the pump may be applying a task's end.
    QMetaObject::invokeMethod(
        this,
        [this, text] {
            if (SettingsStore::instance().isLoggedIn())
                tellMessage(MessageKind::Information, text, m_window);
        },
        Qt::QueuedConnection);
}
