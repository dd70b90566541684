#pragma once

#include "CacheDatabase.h"
#include "LostSendKit.h"
#include "TaskQueue.h"

#include <QList>

// Creations taken from a queue of their own on the cache; handed back to the queue, which frees their records
// only when told a task is done, when this object goes.
class TakenTasks
{
public:
    // The cache outlives this object.
    explicit TakenTasks(CacheDatabase &cache) : m_cache(cache), m_queue(&cache) {}
    ~TakenTasks()
    {
        for (const TaskItem &task : std::as_const(m_taken))
            m_queue.finish(task);
    }
    TakenTasks(const TakenTasks &) = delete;
    TakenTasks &operator=(const TakenTasks &) = delete;

    TaskItem task(int type, const QVariant &argument) { return kept(takenTask(m_queue, type, argument)); }
    TaskItem sms(const QString &content, bool persisted = true)
    {
        return kept(takenSms(m_queue, m_cache, content, persisted));
    }
    TaskItem newGroup(const QString &name) { return kept(takenNewGroup(m_queue, m_cache, name)); }

    TaskQueue &queue() { return m_queue; }

private:
    TaskItem kept(const TaskItem &task)
    {
        m_taken.append(task);
        return task;
    }

    CacheDatabase &m_cache;
    TaskQueue m_queue;
    QList<TaskItem> m_taken;
};
