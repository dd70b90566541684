// The user's changes on the cache's side: stored before they run, and named to the user when they cannot be.
#include "MainWindow.h"
#include "ObjectType.h"
#include "ObjectsRequest.h"
#include "TaskKind.h"
#include "TaskRecords.h"
#include "TaskType.h"

namespace {

QString named(const QString &action, const QString &name)
{
    return QStringLiteral("%1 \"%2\"").arg(action, name);
}

} // namespace

void MainWindow::queueChange(int type, const QVariant &argument)
{
    queueChanges({TaskItem(type, argument)});
}

bool MainWindow::queueChanges(const QList<TaskItem> &changes, const QString &name)
{
    // Queued all the same: they are carried out while the program runs.
    const QList<TaskItem> notSaved = m_tasks.addAll(changes);
    // At once, not at the pump's next turn, which waits out a back-off while the service is out of reach.
    showChangesLeft();
    if (notSaved.isEmpty())
        return true;
    QStringList unsaved;
    for (const TaskItem &change : notSaved)
        unsaved += changeName(change);
    unsaved.removeDuplicates();
    m_heldChanges.notSaved(name.isEmpty() ? unsaved.join(QStringLiteral(", ")) : name);
    return false;
}

QString MainWindow::changeName(const TaskItem &change) const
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
