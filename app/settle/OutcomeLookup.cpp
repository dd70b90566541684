#include "OutcomeLookup.h"

#include "ClockReading.h"
#include "ObjectRef.h"
#include "TaskRecords.h"

#include <algorithm>

OutcomeLookup::OutcomeLookup(CacheDatabase &cache) : m_cache(cache), m_claims(cache), m_window(cache) {}

bool OutcomeLookup::namesHeldCreation(const TaskItem &task) const
{
    if (m_held.isEmpty() && m_asking.isEmpty())
        return false;
    const QSet<int> named = namedLocalIds(task);
    const auto names = [&named](const Held &held) {
        const int local = localIdOf(held.task);
        return local != 0 && named.contains(local);
    };
    // A creation waiting behind another is as unmade as a held one: what names it waits too, or it would go
    // out with the temporary id. A held task waits only for those held before it, so that a new record and
    // a later edit of it, which name each other, never wait for each other; and the queue's order puts a
    // creation before what names it.
    const auto self = std::find_if(m_held.begin(), m_held.end(),
                                   [&task](const Held &held) { return held.task.sequence == task.sequence; });
    // A creation the user is asked about is as undecided as one still held.
    return std::any_of(m_held.begin(), self, names) || std::any_of(m_asking.begin(), m_asking.end(), names);
}

OutcomeLookup::Start OutcomeLookup::beforeCall(const TaskItem &task, bool settlePending)
{
    // The call whose answer a send's confirmation (claimAnswered()) brings.
    m_window.callStarted();
    m_inCall.reset();
    if (namesHeldCreation(task))
        return Start::WaitForCreation;
    if (!CreationMatch::canLookUp(task))
        return Start::Go;
    // A call after a lookup that found nothing, or after an outcome known, is an attempt of its own: its
    // result is dated after it, not after the first, and a later start must look up this one.
    if (m_cleared.contains(task.sequence)) {
        const Start start = noteAttempt(task, settlePending);
        if (start == Start::Go)
            m_cleared.remove(task.sequence);
        return start;
    }
    // An earlier attempt may have reached the service: noted by this run or an earlier one, or, for a task
    // that has no rows, known to this run only (its call came back, but its result could not be applied).
    if (m_attempts.contains(task.sequence) || notedAttempt(task))
        return Start::LookUpFirst;
    return noteAttempt(task, settlePending);
}

OutcomeLookup::Start OutcomeLookup::noteAttempt(const TaskItem &task, bool settlePending)
{
    const AttemptNote note{m_window.attemptNow(task), m_changeLogStamp};
    const int taskId = taskIdOf(task);
    // A task that could not be stored has no rows to note in (a lone note would outlive it): this run knows
    // of its attempt all the same. While an earlier result's claim is not stored, a later start could take
    // that result for this one's.
    if (AttemptNote::hasRows(m_cache, taskId) && (settlePending || !note.write(m_cache, taskId)))
        return Start::Unnoted;
    m_attempts.insert(task.sequence, note);
    m_inCall = task.sequence;
    return Start::Go;
}

void OutcomeLookup::outcomeKnown(const TaskItem &task)
{
    m_attempts.remove(task.sequence);
    m_inCall.reset();
    const int taskId = taskIdOf(task);
    // Left in place, the note costs a lookup that finds nothing before the next call. Where it cannot be
    // removed, this session goes without one all the same, noting the next call afresh; only a later start
    // still looks the old one up.
    if (CreationMatch::canLookUp(task) && notedAttempt(task) && !AttemptNote::clear(m_cache, taskId))
        m_cleared.insert(task.sequence);
}

void OutcomeLookup::resultApplied(const TaskItem &task)
{
    m_attempts.remove(task.sequence);
    if (m_inCall == task.sequence)
        m_inCall.reset();
}

bool OutcomeLookup::holdsNothing() const
{
    return m_held.isEmpty() && m_asking.isEmpty() && m_matched.isEmpty() &&
           m_unread.isEmpty() && m_attempts.isEmpty() && m_cleared.isEmpty() && m_released.isEmpty() &&
           m_answered.isEmpty() && !m_window.awaitsConfirmed();
}

bool OutcomeLookup::hold(const TaskItem &task)
{
    if (!CreationMatch::canLookUp(task))
        return false;
    // The note decides the window wherever there is one: a task that comes back to the queue after its call
    // (its result could not be applied) is held long after that call. Without rows, this run's own.
    std::optional<AttemptNote> note = notedAttempt(task);
    if (const auto attempt = m_attempts.constFind(task.sequence); !note && attempt != m_attempts.cend())
        note = *attempt;
    if (!note)
        note = AttemptNote{m_window.attemptNow(task), std::nullopt};
    Held held(task);
    held.attempt = note->attempt;
    // The call that has just come back without its answer ended now; any other's answer was due by its bound.
    if (m_inCall == task.sequence)
        held.attempt->setCallEnd(ClockReading::now());
    held.changeLogStamp = note->changeLogStamp;
    m_attempts.remove(task.sequence);
    m_inCall.reset();
    m_held.append(held);
    return true;
}

void OutcomeLookup::holdBehind(const TaskItem &task)
{
    Held held(task);
    held.behind = true;
    m_held.append(held);
}

bool OutcomeLookup::holdIfNoted(const TaskItem &task)
{
    if (!CreationMatch::canLookUp(task))
        return false;
    const std::optional<AttemptNote> note = notedAttempt(task);
    if (!note)
        return false;
    if (note->doubt == 0)
        return hold(task);
    // What the earlier session was unsure of may be stored by now, or listed before the stored timestamp:
    // a lookup again could find nothing and send it unasked.
    Held held(task);
    held.attempt = note->attempt;
    held.changeLogStamp = note->changeLogStamp;
    held.asked = notedDoubt(*note);
    held.restored = true;
    if (held.asked->cause == Doubt::Cause::Alike) {
        held.noted = note->doubtCandidates;
        // A note of an older run names only the item it asked about, if that.
        if (held.noted.isEmpty() && note->doubtCopy > 0)
            held.noted = {note->doubtCopy};
    }
    m_asking.append(held);
    return true;
}

QList<TaskItem> OutcomeLookup::heldTasks() const
{
    QList<TaskItem> tasks;
    for (const QList<Held> *list : {&m_held, &m_asking})
        for (const Held &held : *list)
            tasks.append(held.task);
    return tasks;
}

void OutcomeLookup::forgetOldClaims()
{
    // Kept for every note that a later query may list it to, and for the notes to come, which take the
    // current timestamp. A note that this run could not remove may be older than any it knows of.
    if (!m_cleared.isEmpty())
        return;
    int oldest = m_changeLogStamp;
    for (const QList<Held> *list : {&m_held, &m_asking}) {
        for (const Held &held : *list) {
            if (held.behind)
                continue;
            if (!held.changeLogStamp)
                return;
            oldest = std::min(oldest, *held.changeLogStamp);
        }
    }
    for (const auto &[held, object] : std::as_const(m_matched))
        oldest = std::min(oldest, held.changeLogStamp.value_or(0));
    for (const AttemptNote &note : std::as_const(m_attempts))
        oldest = std::min(oldest, note.changeLogStamp.value_or(0));
    m_claims.forgetBefore(oldest);
}

bool OutcomeLookup::isReady(const Held &held)
{
    // Looked back for, and still not listed: the change log did not give the list that could tell.
    const bool unlisted = held.lookBackFailed && !held.listed;
    return unlisted || (!held.behind && held.listed && held.awaited.isEmpty());
}

void OutcomeLookup::forgetLike(const QPair<int, int> &object)
{
    for (QList<Held> *list : {&m_held, &m_asking}) {
        for (Held &held : *list)
            held.likes.remove(object);
    }
}

OutcomeLookup::CycleEnd OutcomeLookup::endCycle()
{
    CycleEnd end;
    end.decided = decide();
    forgetOldClaims();
    const Restored restored = askRestored();
    end.restoredAsks = restored.asks;
    // A question asked anew here is shown in the words of now: handed back as renamed too, the box it is about
    // to show would be closed and shown again unchanged.
    end.renamed = end.decided.renamed + restored.renamed;
    end.renamed.removeIf([&end](const TaskItem &task) {
        return std::any_of(end.decided.ask.cbegin(), end.decided.ask.cend(),
                           [&task](const TaskItem &asked) { return asked.sequence == task.sequence; });
    });
    end.released = takeReleased();
    return end;
}

OutcomeLookup::Decisions OutcomeLookup::decide()
{
    Decisions decisions;
    for (auto held = m_held.begin(); held != m_held.end();) {
        if (!isReady(*held)) {
            ++held;
            continue;
        }
        held->unreadable = held->unreadable || !held->listed;
        if (held->unreadable) {
            held->asked = doubtFor(*held, std::nullopt);
            noteDoubt(*held);
            decisions.ask.append(held->task);
            m_asking.append(*held);
        } else if (!held->likes.isEmpty()) {
            // Its question names an item once all asked about are weighed together (pairAsked()).
            held->paired = true;
            decisions.ask.append(held->task);
            m_asking.append(*held);
        } else {
            m_cleared.insert(held->task.sequence);
            decisions.again.append(held->task);
        }
        held = m_held.erase(held);
    }
    decisions.renamed = pairAsked();
    decisions.released = takeReleased();
    // Behind what is settled now, in the order they were held; the queue's order puts a creation first.
    for (auto held = m_held.begin(); held != m_held.end();) {
        if (!held->behind || namesHeldCreation(held->task)) {
            ++held;
            continue;
        }
        decisions.again.append(held->task);
        held = m_held.erase(held);
    }
    for (const auto &[type, id] : std::as_const(m_unread))
        decisions.fetchAgain.append(ObjectRef(id, type));
    m_unread.clear();
    return decisions;
}

QList<TaskItem> OutcomeLookup::takeBehind(const std::function<bool(const TaskItem &)> &which)
{
    QList<TaskItem> taken;
    for (auto held = m_held.begin(); held != m_held.end();) {
        if (held->behind && which(held->task)) {
            taken.append(held->task);
            held = m_held.erase(held);
        } else {
            ++held;
        }
    }
    return taken;
}

QList<TaskItem> OutcomeLookup::takeAll()
{
    QList<TaskItem> all = heldTasks();
    m_held.clear();
    m_asking.clear();
    m_matched.clear();
    m_unread.clear();
    m_cleared.clear();
    m_attempts.clear();
    m_inCall.reset();
    m_answered.clear();
    m_released.clear();
    m_claims.clear();
    m_window.clear();
    return all;
}

void OutcomeLookup::claim(int objectType, int id, TaskSettle &settle)
{
    m_claims.claim(objectType, id, m_changeLogStamp, settle);
}

void OutcomeLookup::claimAnswered(const TaskItem &task, TaskSettle &settle)
{
    const int type = TaskRecords::madeTypeOf(task);
    const int id = TaskRecords::serviceIdOf(task);
    // Refused, it made nothing: a record made here keeps its local id.
    if (type == 0 || id <= 0)
        return;
    claim(type, id, settle);
    if (CreationMatch::isDated(type))
        m_window.confirmSent(type, id);
}
