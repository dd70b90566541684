#pragma once

#include "TaskItem.h"

#include <QList>
#include <QObject>
#include <QString>

class EntitiesView;
class HeldChanges;
class ObjectsRequest;
class QWidget;
class TaskPump;
class TaskQueue;

// The user's changes on the cache's side: each is stored before it runs and named to the user when it cannot
// be; deletions of contacts, groups and folders made here give up their creations rather than send them and
// then delete them. GUI thread only; a child of the window.
class UserChanges : public QObject
{
    Q_OBJECT

public:
    // window: the parent of the boxes, and of this object.
    UserChanges(TaskQueue &tasks, TaskPump &pump, HeldChanges &heldChanges, EntitiesView &entities,
                QWidget *window);

    // Stores the changes in one unit and queues them; when some could not be stored, the user is told once
    // which (see HeldChanges), or name when given, and the result is false. Queued all the same: they are
    // carried out while the program runs.
    bool queue(const QList<TaskItem> &changes, const QString &name = QString());
    // The name of a change as the user made it: the action that made it, with its record's name.
    static QString nameOf(const TaskItem &change);
    // The deletions to queue for the request: the records whose creation has not gone out are given up
    // with it (TaskPump::withdrawCreation) and not named, those whose creation is on its way each get a
    // deletion of their own. Records whose stored tasks could not be deleted are taken out of the request,
    // and the user is told: their rows stay.
    QList<TaskItem> deletionTasks(ObjectsRequest &request);
    // Names to the user the changes given up with a deleted record (localId) that were not its own.
    void tellWithdrawn(int localId, const QList<TaskItem> &tasks);

signals:
    // Changes went into the queue: the count of those left to send has changed.
    void queued();

private:
    // The contacts moved into a group made here, which the request does not name: deleted with the group.
    void deleteMovedMembers(int groupId, const ObjectsRequest &request, ObjectsRequest &sent);

    TaskQueue &m_tasks;
    TaskPump &m_pump;
    HeldChanges &m_heldChanges;
    EntitiesView &m_entities;
    QWidget *m_window;
};
