#include "AttemptLog.h"

#include "CacheDatabase.h"
#include "ClockReading.h"
#include "CreationDependency.h"
#include "CreationMatch.h"
#include "LookupWindow.h"

#include <algorithm>

AttemptLog::Start AttemptLog::beforeCall(const TaskItem &task, int changeLogStamp, bool settlePending)
{
    // A call after a lookup that found nothing, or after an outcome known, is an attempt of its own: its
    // result is dated after it, not after the first, and a later start must look up this one.
    if (m_afresh.contains(task.sequence)) {
        const Start start = noteAttempt(task, changeLogStamp, settlePending);
        if (start == Start::Go)
            m_afresh.remove(task.sequence);
        return start;
    }
    // An earlier attempt may have reached the service: noted by this run or an earlier one, or, for a task
    // that has no rows, known to this run only (its call came back, but its result could not be applied).
    if (m_open.contains(task.sequence) || noted(task))
        return Start::LookUpFirst;
    return noteAttempt(task, changeLogStamp, settlePending);
}

AttemptLog::Start AttemptLog::noteAttempt(const TaskItem &task, int changeLogStamp, bool settlePending)
{
    AttemptNote note{m_window.attemptNow(task), changeLogStamp};
    const int taskId = taskIdOf(task);
    // A task that could not be stored has no rows to note in (a lone note would outlive it): this run knows
    // of its attempt all the same. While an earlier result's claim is not stored, a later start could take
    // that result for this one's.
    if (AttemptNote::hasRows(m_cache, taskId)) {
        if (settlePending || !note.write(m_cache, taskId))
            return Start::Unnoted;
        // A later start looks it up from the timestamp as written, which never passes the one stored: the
        // claims that query may list are kept (oldestStamp()).
        note.changeLogStamp = std::min(changeLogStamp, m_cache.timestamp());
    }
    m_open.insert(task.sequence, note);
    m_inCall = task.sequence;
    return Start::Go;
}

void AttemptLog::outcomeKnown(const TaskItem &task)
{
    m_open.remove(task.sequence);
    m_inCall.reset();
    // Left in place, the note costs a lookup that finds nothing before the next call. Where it cannot be
    // removed, this session goes without one all the same, noting the next call afresh; only a later start
    // still looks the old one up.
    if (CreationMatch::canLookUp(task) && noted(task) && !AttemptNote::clear(m_cache, taskIdOf(task)))
        m_afresh.insert(task.sequence);
}

void AttemptLog::resultApplied(const TaskItem &task)
{
    m_open.remove(task.sequence);
    if (m_inCall == task.sequence)
        m_inCall.reset();
}

AttemptNote AttemptLog::takeLost(const TaskItem &task)
{
    // The note decides the window wherever there is one: a task that comes back to the queue after its call
    // (its result could not be applied) is held long after that call. Without rows, this run's own.
    std::optional<AttemptNote> note = noted(task);
    if (const auto open = m_open.constFind(task.sequence); !note && open != m_open.cend())
        note = *open;
    if (!note)
        note = AttemptNote{m_window.attemptNow(task), std::nullopt};
    // Any other call's answer was due by its bound.
    if (m_inCall == task.sequence)
        note->attempt.setCallEnd(ClockReading::now());
    m_open.remove(task.sequence);
    m_inCall.reset();
    return *note;
}

std::optional<int> AttemptLog::oldestStamp(int from) const
{
    if (!m_afresh.isEmpty())
        return std::nullopt;
    for (const AttemptNote &note : m_open)
        from = std::min(from, note.changeLogStamp.value_or(0));
    return from;
}

void AttemptLog::clear()
{
    m_open.clear();
    m_afresh.clear();
    m_inCall.reset();
}
