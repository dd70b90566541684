// The user's changes on the cache's side: stored before they run, and named to the user when they cannot be.
#include "MainWindow.h"
#include "ObjectType.h"
#include "ObjectsRequest.h"
#include "QelFolderInfo.h"
#include "TaskKind.h"
#include "TaskType.h"
#include "qtContactGroupInfo.h"
#include "qtContactInfo.h"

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
    const int type = change.type;
    const QVariant &argument = change.argument;
    // The names of the actions that make the changes.
    if (auto *group = taskRecord<qtContactGroupInfo>(type, argument))
        return named(group->id < 0 ? tr("Add contact group") : tr("Edit"), group->name);
    if (auto *contact = taskRecord<qtContactInfo>(type, argument))
        return named(contact->id < 0 ? tr("Add contact") : tr("Edit"), contact->name);
    if (auto *folder = taskRecord<QelFolderInfo>(type, argument))
        return named(folder->id < 0 ? tr("Create folder") : tr("Rename folder"), folder->name);
    switch (type) {
    case TaskType::SEND_FAX:
        return tr("New Fax");
    case TaskType::SEND_SMS:
        return tr("New SMS");
    case TaskType::SEND_FORWARD:
        return tr("Forward");
    case TaskType::DELETE_OBJECT: {
        const auto *request = taskRecord<ObjectsRequest>(type, argument);
        return request && request->objects.contains(ObjectType::Folder) ? tr("Delete folder") : tr("Delete");
    }
    case TaskType::MARK_READ:
        return tr("Mark as read");
    case TaskType::MARK_UNREAD:
        return tr("Mark as unread");
    case TaskType::MOVE_TO_FOLDER:
        return tr("Move to folder");
    default:
        return QString();
    }
}
