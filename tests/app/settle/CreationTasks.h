#pragma once

#include "CacheDatabase.h"
#include "RecordVariant.h"
#include "SendSmsRequest.h"
#include "TaskQueue.h"
#include "TaskType.h"
#include "qtContactGroupInfo.h"

#include <QList>

// Creations of the kinds a lookup follows, made as the user's changes are (persisted, or not where the cache
// could not take them) and taken for their calls; handed back to the queue, which frees their records, when
// this object goes.
class CreationTasks
{
public:
    // The cache outlives this object.
    explicit CreationTasks(CacheDatabase &cache) : m_cache(cache), m_queue(&cache) {}
    ~CreationTasks()
    {
        for (const TaskItem &task : std::as_const(m_taken))
            m_queue.finish(task);
    }
    CreationTasks(const CreationTasks &) = delete;
    CreationTasks &operator=(const CreationTasks &) = delete;

    TaskItem sms(const QString &content, bool persisted = true)
    {
        auto *request = new SendSmsRequest;
        request->taskid = m_cache.nextTaskId();
        request->numbers = {QStringLiteral("+3366")};
        request->content = content;
        return taken(TaskType::SEND_SMS, recordToVariant(request), persisted);
    }
    TaskItem group(const QString &name)
    {
        const int local = m_cache.nextTaskId();
        auto *group = new qtContactGroupInfo(-local, 0);
        group->localid = local;
        group->name = name;
        return taken(TaskType::CHANGE_GROUP, recordToVariant(group), true);
    }

private:
    TaskItem taken(int type, const QVariant &argument, bool persisted)
    {
        // Not persisted: queued as a task whose rows the cache could not take.
        m_queue.add(type, argument, !persisted);
        m_taken.append(m_queue.takeNext());
        return m_taken.last();
    }

    CacheDatabase &m_cache;
    TaskQueue m_queue;
    QList<TaskItem> m_taken;
};
