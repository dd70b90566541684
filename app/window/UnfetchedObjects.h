#pragma once

#include "ObjectRef.h"

#include <QList>
#include <QObject>

class CacheDatabase;
class QWidget;
class TaskItem;
class TaskPump;
class ChangeEntry;

// Objects whose fetch the service refused for good: remembered in the cache, named to the user once, and
// asked for again in every later cycle until a fetch brings them or reports them removed. GUI thread only;
// a child of the window.
class UnfetchedObjects : public QObject
{
    Q_OBJECT

public:
    UnfetchedObjects(CacheDatabase &cache, TaskPump &pump, QWidget *window);

    // Remembers the object, and tells the user about it the first time; false when it cannot be stored.
    bool remember(const ObjectRef &object);
    // Queues a fetch of the remembered objects that the change list does not name; true when there are any.
    bool askAgain(const QList<ChangeEntry> &listed);
    // The fetch brought its objects, or word of their removal: none of them is to be asked for again.
    void forget(const TaskItem &fetch);

private:
    void tell();
    QString nameOf(const ObjectRef &object) const;

    QWidget *m_window;
    CacheDatabase &m_cache;
    TaskPump &m_pump;
    // The objects given up since the user was last told.
    QList<ObjectRef> m_toTell;
};
