#pragma once

#include "ObjectRef.h"

#include <QHash>
#include <QList>
#include <optional>

class CacheDatabase;
class ChangeEntry;
class TaskItem;
class TaskQueue;

// The fetches of the synchronisation that the service keeps refusing, which would otherwise hold the
// cycle's end back for good. A fetch refused three times is split into fetches of one object each, which
// inherit its refusals: one more refusal gives each up. A fetch of one object given up has its object
// remembered in the cache and asked for again in every later cycle until a fetch brings it or reports it
// removed, and the cycle ends without it. A fetch of objects remembered before starts with the same refusals
// as a split one. GUI thread only.
class FetchRefusals
{
public:
    // What a refusal came to.
    struct Verdict
    {
        // The fetch was given up (split, or its object remembered) and the task is done with; otherwise it
        // is to be tried again.
        bool givenUp = false;
        // The one object given up and remembered, and whether it was remembered for the first time.
        std::optional<ObjectRef> remembered;
        bool firstTime = false;
    };

    // The queue and the cache outlive this object.
    FetchRefusals(TaskQueue &tasks, CacheDatabase &cache);

    // Counts a refusal of the fetch. An object that cannot be remembered keeps its fetch.
    Verdict refused(const TaskItem &fetch);
    // Queues a fetch of objects whose fetch failed before, as a suspect: one refusal gives it up.
    void askAgain(const QList<ObjectRef> &objects);
    // Queues fetches of the remembered objects that the change list does not name; true when there are any.
    bool askAgainRemembered(const QList<ChangeEntry> &listed);
    // The fetch brought its objects, or word of their removal: none of them is asked for again.
    void forget(const TaskItem &fetch);
    // At the end of a cycle or a session: the fetches counted are done with.
    void clear() { m_refusals.clear(); }

private:
    TaskQueue &m_tasks;
    CacheDatabase &m_cache;
    // Refusals by the task's sequence number.
    QHash<int, int> m_refusals;
};
