// Deletions of contacts, groups and folders made here that the service may not hold yet: their creations are
// given up rather than sent and then deleted.
#include "MainWindow.h"

#include "CreationDependency.h"
#include "EntitiesView.h"
#include "MessageBoxes.h"
#include "ObjectType.h"
#include "ObjectsRequest.h"
#include "RecordVariant.h"
#include "SettingsStore.h"
#include "TaskRecords.h"
#include "TaskType.h"

#include <memory>

QList<TaskItem> MainWindow::deletionTasks(ObjectsRequest &request)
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
            case TaskPump::Withdrawal::Done:
                if (type.key() == ObjectType::ContactGroup)
                    deleteMovedMembers(*id, request, *sent);
                break;
            case TaskPump::Withdrawal::OnItsWay: {
                // Alone, so that it goes with the creation should that be given up after all, and takes
                // nothing else with it.
                auto *single = new ObjectsRequest;
                single->objects.insert(type.key(), {*id});
                onTheirWay += TaskItem(TaskType::DELETE_OBJECT, recordToVariant(single));
                break;
            }
            case TaskPump::Withdrawal::NotSaved:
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
        showError(tr("A new contact, contact group or folder could not be deleted: %1\nIt stays, and is still "
                     "to be made at the service.")
                      .arg(m_heldChanges.whyWritesFail()),
                  this);
    if (sent->objects.isEmpty())
        return onTheirWay;
    return QList<TaskItem>{TaskItem(TaskType::DELETE_OBJECT, recordToVariant(sent.release()))} + onTheirWay;
}

void MainWindow::deleteMovedMembers(int groupId, const ObjectsRequest &request, ObjectsRequest &sent)
{
    // The service deletes a group's contacts with it; this one it never made, so the contacts it holds that
    // were moved into it are deleted by their own ids.
    const QList<int> named = request.objects.value(ObjectType::Contact);
    for (const int member : m_entities->groupMemberIds(groupId)) {
        if (member > 0 && !named.contains(member))
            sent.objects[ObjectType::Contact] += member;
    }
}

void MainWindow::tellWithdrawn(int localId, const QList<TaskItem> &tasks)
{
    QString name;
    QStringList others;
    for (const TaskItem &task : tasks) {
        if (name.isEmpty() && localIdOf(task) == localId)
            name = TaskRecords::nameOf(task);
        // The record's own creation and changes went as the user asked.
        if (namedLocalIds(task) != QSet<int>{localId})
            others += changeName(task);
    }
    if (others.isEmpty())
        return;
    others.removeDuplicates();
    const QString text = tr("These changes waited for \"%1\", which was deleted, and were not sent either: %2")
                             .arg(name, others.join(QStringLiteral(", ")));
    // Queued: the pump may be applying a task's end.
    QMetaObject::invokeMethod(
        this,
        [this, text] {
            if (SettingsStore::instance().isLoggedIn())
                tellMessage(MessageKind::Information, text, this);
        },
        Qt::QueuedConnection);
}
