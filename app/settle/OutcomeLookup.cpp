#include "OutcomeLookup.h"

#include "BaseForView.h"
#include "CacheDatabase.h"
#include "ClockReading.h"
#include "CopyPairing.h"
#include "ObjectRef.h"
#include "TaskRecords.h"

#include <algorithm>
#include <utility>

namespace {

// Why the user is asked, as a note keeps it.
const int unreadableDoubt = 1;
const int alikeDoubt = 2;

} // namespace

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
    return m_held.isEmpty() && m_asking.isEmpty() && m_renamed.isEmpty() && m_matched.isEmpty() &&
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
        held.notedCopy = note->doubtCopy;
        held.notedDate = note->doubtDate;
    }
    m_asking.append(held);
    return true;
}

OutcomeLookup::Doubt OutcomeLookup::notedDoubt(const AttemptNote &note) const
{
    // A note of an older run names no item, and one of a later run may give a reason this one does not know:
    // nothing is said of what the service listed.
    Doubt doubt;
    doubt.attemptMs = note.attempt.attempt().wallMs;
    doubt.attemptDate = m_window.attemptDated(note.attempt);
    doubt.attemptOnItemClock = m_window.datesAttemptOnItemClock(note.attempt);
    if (note.doubt == unreadableDoubt) {
        doubt.cause = Doubt::Cause::Unreadable;
    } else if (note.doubt == alikeDoubt) {
        doubt.cause = Doubt::Cause::Alike;
        doubt.date = note.doubtDate;
        doubt.folderId = note.doubtFolder;
        doubt.copyId = note.doubtCopy;
    }
    return doubt;
}

void OutcomeLookup::readNotedLikes(Held &held)
{
    held.restored = false;
    if (held.noted.isEmpty())
        return;
    const int type = CreationMatch::resultType(held.task);
    for (const int id : std::as_const(held.noted)) {
        // Taken for another send's own since the question was noted: no longer this one's. A claim that cannot
        // be read leaves the item in question.
        if (m_claims.isClaimed(type, id).value_or(false))
            continue;
        std::unique_ptr<BaseForView> item;
        const bool read = m_cache.loadSentItem(type, id, item);
        if (read && item && !CreationMatch::readsAs(held.task, *item)) {
            // This program never noted that: nothing in the note settles the task, and no item is named.
            held.likes.clear();
            Doubt unknown;
            unknown.attemptMs = held.asked->attemptMs;
            unknown.attemptDate = held.asked->attemptDate;
            unknown.attemptOnItemClock = held.asked->attemptOnItemClock;
            held.asked = unknown;
            return;
        }
        if (read && item) {
            // The clocks may rule it out by now, where something was learnt since.
            if (CreationMatch::of(held.task, *held.attempt, m_window, *item) != CreationMatch::Likeness::Other)
                held.likes.insert({type, id},
                                  {m_window.nearness(*held.attempt, item->date), item->date, item->folderid});
        } else if (id == held.notedCopy) {
            // Gone from the lists since, or unreadable now: still the item the question named, where it was.
            held.likes.insert({type, id},
                              {m_window.nearness(*held.attempt, held.notedDate), held.notedDate, held.asked->folderId});
        }
    }
    held.paired = true;
}

QList<TaskItem> OutcomeLookup::takeRestoredAsks()
{
    QList<int> restored;
    for (Held &held : m_asking) {
        if (!held.restored)
            continue;
        readNotedLikes(held);
        restored.append(held.task.sequence);
    }
    pairAsked();
    // Asked now for the first time in this session.
    m_renamed.removeIf([&restored](const TaskItem &task) { return restored.contains(task.sequence); });
    QList<TaskItem> asks;
    for (const int sequence : std::as_const(restored)) {
        if (const std::optional<TaskItem> task = askedTask(sequence))
            asks.append(*task);
    }
    return asks;
}

QList<TaskItem> OutcomeLookup::takeRenamed()
{
    QList<TaskItem> renamed = std::exchange(m_renamed, {});
    renamed.removeIf([this](const TaskItem &task) { return !askedTask(task.sequence); });
    return renamed;
}

void OutcomeLookup::noteDoubt(const Held &held)
{
    std::optional<AttemptNote> note = notedAttempt(held.task);
    if (!note)
        return;
    const bool alike = held.asked && held.asked->cause == Doubt::Cause::Alike;
    note->doubt = !held.asked ? 0 : alike ? alikeDoubt : unreadableDoubt;
    note->doubtDate = alike ? held.asked->date : QString();
    note->doubtFolder = alike ? held.asked->folderId : 0;
    note->doubtCopy = alike ? held.asked->copyId : 0;
    note->likeSends = held.asked ? held.asked->likeSends : 1;
    note->likeListed = held.asked ? held.asked->likeListed : 1;
    note->doubtCandidates.clear();
    for (auto like = held.likes.cbegin(); alike && like != held.likes.cend(); ++like)
        note->doubtCandidates.append(like.key().second);
    std::sort(note->doubtCandidates.begin(), note->doubtCandidates.end());
    // Not kept, the question is asked in this session all the same, and a later start pairs it again with what
    // is claimed then, or looks the task up again.
    note->write(m_cache, taskIdOf(held.task));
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

OutcomeLookup::Doubt OutcomeLookup::doubtFor(const Held &held, const std::optional<QPair<int, int>> &named) const
{
    Doubt doubt;
    doubt.attemptMs = held.attempt ? held.attempt->attempt().wallMs : 0;
    doubt.attemptDate = held.attempt ? m_window.attemptDated(*held.attempt) : QString();
    doubt.attemptOnItemClock = held.attempt && m_window.datesAttemptOnItemClock(*held.attempt);
    if (held.unreadable || !named || !held.likes.contains(*named)) {
        doubt.cause = Doubt::Cause::Unreadable;
        return doubt;
    }
    const Like &like = held.likes.value(*named);
    doubt.cause = Doubt::Cause::Alike;
    doubt.date = like.date;
    doubt.folderId = like.folderId;
    doubt.copyId = named->second;
    // The user's other sends in doubt that could own one of its items, and all the items they could own.
    const QList<QPair<int, int>> mine = held.likes.keys();
    QSet<QPair<int, int>> listed(mine.begin(), mine.end());
    for (const QList<Held> *list : {&m_held, &m_asking}) {
        for (const Held &other : *list) {
            const QList<QPair<int, int>> theirs = other.likes.keys();
            const bool shares = std::any_of(theirs.begin(), theirs.end(),
                                            [&listed](const QPair<int, int> &ref) { return listed.contains(ref); });
            if (other.task.sequence == held.task.sequence || !shares)
                continue;
            ++doubt.likeSends;
            listed.unite(QSet<QPair<int, int>>(theirs.begin(), theirs.end()));
        }
    }
    doubt.likeListed = int(listed.size());
    return doubt;
}

void OutcomeLookup::pairAsked()
{
    QList<CopyPairing::Send> sends;
    for (auto held = m_asking.begin(); held != m_asking.end();) {
        if (!held->paired) {
            ++held;
            continue;
        }
        // Every item it could be was taken for another's own: nothing listed is its result. Its note no longer
        // holds the question, so that a start before its next call does not ask it again.
        if (held->likes.isEmpty()) {
            held->asked.reset();
            noteDoubt(*held);
            m_cleared.insert(held->task.sequence);
            m_released.append(held->task);
            held = m_asking.erase(held);
            continue;
        }
        CopyPairing::Send send{held->task.sequence, held->attempt ? held->attempt->attempt().wallMs : 0, {}};
        for (auto like = held->likes.cbegin(); like != held->likes.cend(); ++like)
            send.candidates.append({like.key(), like->date, like->nearness});
        sends.append(send);
        ++held;
    }
    const QHash<int, CopyPairing::Ref> named = CopyPairing::pair(sends);
    for (Held &held : m_asking) {
        if (!held.paired)
            continue;
        held.offered = named.value(held.task.sequence);
        const Doubt doubt = doubtFor(held, held.offered);
        const bool changed = !held.asked || held.asked->copyId != doubt.copyId ||
                             held.asked->likeSends != doubt.likeSends || held.asked->likeListed != doubt.likeListed;
        // A question up names an item still open for its send, and says how many like sends are still open.
        if (held.asked && changed)
            m_renamed.append(held.task);
        held.asked = doubt;
        if (changed)
            noteDoubt(held);
    }
}

OutcomeLookup::CycleEnd OutcomeLookup::endCycle()
{
    CycleEnd end;
    end.decided = decide();
    end.renamed = takeRenamed();
    forgetOldClaims();
    end.restoredAsks = takeRestoredAsks();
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
    pairAsked();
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

std::optional<OutcomeLookup::Doubt> OutcomeLookup::doubtOf(int sequence) const
{
    const auto asked = std::find_if(m_asking.begin(), m_asking.end(),
                                    [sequence](const Held &held) { return held.task.sequence == sequence; });
    if (asked == m_asking.end())
        return std::nullopt;
    return asked->asked;
}

std::optional<TaskItem> OutcomeLookup::settleAsked(int sequence, bool again, int namedCopy)
{
    const auto asked = std::find_if(m_asking.begin(), m_asking.end(),
                                    [sequence](const Held &held) { return held.task.sequence == sequence; });
    if (asked == m_asking.end())
        return std::nullopt;
    const TaskItem task = asked->task;
    // Taken for its own: the item is no other send's, whether its drop's claim is written yet or not.
    // What the user read is what is taken, even where the pairing has moved on since the question went up.
    std::optional<QPair<int, int>> taken = asked->offered;
    if (namedCopy > 0)
        taken = QPair<int, int>(CreationMatch::resultType(asked->task), namedCopy);
    if (!again && taken) {
        forgetLike(*taken);
        m_answered.insert(sequence, *taken);
    }
    m_asking.erase(asked);
    if (again)
        m_cleared.insert(sequence);
    pairAsked();
    return task;
}

QList<TaskItem> OutcomeLookup::takeReleased()
{
    return std::exchange(m_released, {});
}

std::optional<TaskItem> OutcomeLookup::askedTask(int sequence) const
{
    const auto asked = std::find_if(m_asking.begin(), m_asking.end(),
                                    [sequence](const Held &held) { return held.task.sequence == sequence; });
    return asked == m_asking.end() ? std::nullopt : std::optional<TaskItem>(asked->task);
}

void OutcomeLookup::claimNamedCopy(const TaskItem &task, TaskSettle &settle)
{
    const auto answered = m_answered.constFind(task.sequence);
    if (answered == m_answered.cend())
        return;
    claim(answered->first, answered->second, settle);
    m_answered.erase(answered);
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
    m_renamed.clear();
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
