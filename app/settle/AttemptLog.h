#pragma once

#include "AttemptNote.h"
#include "CallStart.h"
#include "TaskItem.h"

#include <QHash>
#include <QSet>
#include <optional>

class CacheDatabase;
class LookupWindow;

// The creating calls of this session whose outcome is still open. Before such a call goes out, the task's
// rows get a note with the time of the attempt and the change log's timestamp, so that a later start looks it
// up before it goes again; once its outcome is known, the note goes. A task whose lookup found nothing, or
// whose note could not go, makes its next call as an attempt of its own. GUI thread only.
class AttemptLog
{
public:
    // The cache and the window outlive this object.
    AttemptLog(CacheDatabase &cache, const LookupWindow &window) : m_cache(cache), m_window(window) {}

    // Go, LookUpFirst or Unnoted: what a call waits behind is the held creations' to say.
    using Start = CallStart;
    // Any call goes out now: what comes back next is its answer.
    void callStarts() { m_inCall.reset(); }
    // Before the call of a task of a lookup kind: notes the attempt, made while the change log's timestamp was
    // changeLogStamp, unless a note is there already. settlePending: the settle of an earlier change waits to
    // be written.
    Start beforeCall(const TaskItem &task, int changeLogStamp, bool settlePending);
    // The service did not create the task's object (it was not reached, or it said no): the note goes.
    void outcomeKnown(const TaskItem &task);
    // The task's result is applied and its rows are gone.
    void resultApplied(const TaskItem &task);
    // The task's answer is lost: the attempt its result is looked for after, taken out of the log. The call
    // that has just come back without its answer ended now.
    AttemptNote takeLost(const TaskItem &task);
    // The attempt noted in the task's rows, if any.
    std::optional<AttemptNote> noted(const TaskItem &task) const { return AttemptNote::read(m_cache, task); }
    // Nothing listed was the task's result, or the user said it goes again: its next call is an attempt of its
    // own, and its note is no longer looked up in this session.
    void goesAfresh(int sequence) { m_afresh.insert(sequence); }

    // The oldest change-log timestamp an open attempt was noted at, from is no older; none when a note this
    // session could not remove may be older than any it knows of.
    std::optional<int> oldestStamp(int from) const;
    bool isEmpty() const { return m_open.isEmpty() && m_afresh.isEmpty(); }
    // The session ended: a later one reads the notes.
    void clear();

private:
    Start noteAttempt(const TaskItem &task, int changeLogStamp, bool settlePending);

    CacheDatabase &m_cache;
    const LookupWindow &m_window;
    // By sequence number: the attempts whose outcome is still open, and the tasks whose next call is an
    // attempt of its own.
    QHash<int, AttemptNote> m_open;
    QSet<int> m_afresh;
    // The task that made the last call while its outcome is open.
    std::optional<int> m_inCall;
};
