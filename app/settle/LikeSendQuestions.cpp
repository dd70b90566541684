#include "LikeSendQuestions.h"

#include "BaseForView.h"
#include "CacheDatabase.h"
#include "CopyPairing.h"
#include "CreationClaims.h"
#include "CreationDependency.h"
#include "CreationMatch.h"
#include "HeldCreations.h"
#include "LookupWindow.h"
#include "TaskSettle.h"

#include <algorithm>

namespace {

// Why the user is asked, as a note keeps it.
const int unreadableDoubt = 1;
const int alikeDoubt = 2;

auto bySequence(int sequence)
{
    return [sequence](const HeldCreation &held) { return held.task.sequence == sequence; };
}

} // namespace

void LikeSendQuestions::askUnreadable(HeldCreation held)
{
    held.asked = doubtFor(held, std::nullopt);
    noteDoubt(held);
    m_asking.append(held);
}

void LikeSendQuestions::askAlike(HeldCreation held)
{
    held.paired = true;
    m_asking.append(held);
}

void LikeSendQuestions::restore(const TaskItem &task, const AttemptNote &note)
{
    // What the earlier session was unsure of may be stored by now, or listed before the stored timestamp:
    // a lookup again could find nothing and send it unasked.
    HeldCreation held(task);
    held.attempt = note.attempt;
    held.changeLogStamp = note.changeLogStamp;
    held.asked = notedDoubt(note);
    held.restored = true;
    if (held.asked->cause == ResendDoubt::Cause::Alike) {
        held.noted = note.doubtCandidates;
        // A note of an older run names only the item it asked about, if that.
        if (held.noted.isEmpty() && note.doubtCopy > 0)
            held.noted = {note.doubtCopy};
    }
    m_asking.append(held);
}

ResendDoubt LikeSendQuestions::notedDoubt(const AttemptNote &note) const
{
    // A note of an older run names no item, and one of a later run may give a reason this one does not know:
    // nothing is said of what the service listed.
    ResendDoubt doubt;
    doubt.attemptMs = note.attempt.attempt().wallMs;
    doubt.attemptDate = m_window.attemptDated(note.attempt);
    doubt.attemptOnItemClock = m_window.datesAttemptOnItemClock(note.attempt);
    if (note.doubt == unreadableDoubt) {
        doubt.cause = ResendDoubt::Cause::Unreadable;
    } else if (note.doubt == alikeDoubt) {
        doubt.cause = ResendDoubt::Cause::Alike;
        doubt.date = note.doubtDate;
        doubt.folderId = note.doubtFolder;
        doubt.copyId = note.doubtCopy;
    }
    return doubt;
}

void LikeSendQuestions::readNotedLikes(HeldCreation &held)
{
    held.restored = false;
    if (held.asked->cause != ResendDoubt::Cause::Alike)
        return;
    const int type = CreationMatch::resultType(held.task);
    // An item the note names that the cache does not hold as a sent item of the send's kind: deleted since,
    // unreadable, or never this program's to name. Nothing of the note's own date or folder is shown for it.
    bool unheld = false;
    for (const int id : std::as_const(held.noted)) {
        // Taken for another send's own since the question was noted: no longer this one's. A claim that cannot
        // be read leaves the item in question.
        if (m_claims.isClaimed(type, id).value_or(false))
            continue;
        std::unique_ptr<BaseForView> item;
        if (!m_cache.loadSentItem(type, id, item) || !item) {
            unheld = true;
            continue;
        }
        // This program never noted that: nothing in the note settles the task, and no item is named.
        if (!CreationMatch::readsAs(held.task, *item))
            return askNamingNothing(held);
        // The clocks may rule it out by now, where something was learnt since.
        if (CreationMatch::of(held.task, *held.attempt, m_window, *item) != CreationMatch::Likeness::Other)
            held.likes.insert({type, id}, {m_window.nearness(*held.attempt, item->date), item->date, item->folderid});
    }
    // What it named may still have been the user's send: asked, never sent again unasked.
    if (held.likes.isEmpty() && (unheld || held.noted.isEmpty()))
        return askNamingNothing(held);
    held.paired = true;
}

void LikeSendQuestions::askNamingNothing(HeldCreation &held)
{
    held.likes.clear();
    ResendDoubt unknown;
    unknown.attemptMs = held.asked->attemptMs;
    unknown.attemptDate = held.asked->attemptDate;
    unknown.attemptOnItemClock = held.asked->attemptOnItemClock;
    held.asked = unknown;
}

LikeSendQuestions::Restored LikeSendQuestions::askRestored()
{
    QList<int> restored;
    for (HeldCreation &held : m_asking) {
        if (!held.restored)
            continue;
        readNotedLikes(held);
        restored.append(held.task.sequence);
    }
    Restored asked;
    static_cast<Paired &>(asked) = pair();
    // Asked now for the first time in this session.
    asked.renamed.removeIf([&restored](const TaskItem &task) { return restored.contains(task.sequence); });
    for (const int sequence : std::as_const(restored)) {
        if (const std::optional<TaskItem> task = askedTask(sequence))
            asked.asks.append(*task);
    }
    return asked;
}

void LikeSendQuestions::noteDoubt(const HeldCreation &held, TaskSettle *unit)
{
    std::optional<AttemptNote> note = AttemptNote::read(m_cache, held.task);
    if (!note)
        return;
    const bool alike = held.asked && held.asked->cause == ResendDoubt::Cause::Alike;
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
    const int taskId = taskIdOf(held.task);
    if (unit) {
        unit->write([note = *note, taskId](CacheDatabase &cache) { return note.write(cache, taskId); });
        return;
    }
    // Not kept, the question is asked in this session all the same, and a later start pairs it again with what
    // is claimed then, or looks the task up again.
    note->write(m_cache, taskId);
}

ResendDoubt LikeSendQuestions::doubtFor(const HeldCreation &held, const std::optional<QPair<int, int>> &named) const
{
    ResendDoubt doubt;
    doubt.attemptMs = held.attempt ? held.attempt->attempt().wallMs : 0;
    doubt.attemptDate = held.attempt ? m_window.attemptDated(*held.attempt) : QString();
    doubt.attemptOnItemClock = held.attempt && m_window.datesAttemptOnItemClock(*held.attempt);
    if (held.unreadable || !named || !held.likes.contains(*named)) {
        doubt.cause = ResendDoubt::Cause::Unreadable;
        return doubt;
    }
    const LikeItem &like = held.likes.value(*named);
    doubt.cause = ResendDoubt::Cause::Alike;
    doubt.date = like.date;
    doubt.folderId = like.folderId;
    doubt.copyId = named->second;
    // The user's other sends in doubt that could own one of its items, and all the items they could own.
    const QList<QPair<int, int>> mine = held.likes.keys();
    QSet<QPair<int, int>> listed(mine.begin(), mine.end());
    // Ordered as their calls went out, and as they were queued where those are one moment.
    const auto wentOut = [](const HeldCreation &send) {
        return qMakePair(send.attempt ? send.attempt->attempt().wallMs : 0, send.task.sequence);
    };
    for (const QList<HeldCreation> *list : {&m_held.all(), &m_asking}) {
        for (const HeldCreation &other : *list) {
            const QList<QPair<int, int>> theirs = other.likes.keys();
            const bool shares = std::any_of(theirs.begin(), theirs.end(),
                                            [&listed](const QPair<int, int> &ref) { return listed.contains(ref); });
            if (other.task.sequence == held.task.sequence || !shares)
                continue;
            ++doubt.likeSends;
            if (wentOut(other) < wentOut(held))
                ++doubt.likeOrder;
            listed.unite(QSet<QPair<int, int>>(theirs.begin(), theirs.end()));
        }
    }
    doubt.likeListed = int(listed.size());
    doubt.sentTogether = doubt.likeSends;
    return doubt;
}

bool LikeSendQuestions::differs(const ResendDoubt &before, const ResendDoubt &now)
{
    return before.copyId != now.copyId || before.likeSends != now.likeSends || before.likeListed != now.likeListed ||
           before.sentTogether != now.sentTogether || before.likeOrder != now.likeOrder;
}

LikeSendQuestions::Paired LikeSendQuestions::pair(TaskSettle *unit)
{
    Paired paired;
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
            noteDoubt(*held, unit);
            paired.released.append(held->task);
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
    for (HeldCreation &held : m_asking) {
        if (!held.paired)
            continue;
        held.offered = named.value(held.task.sequence);
        ResendDoubt doubt = doubtFor(held, held.offered);
        if (held.asked && held.asked->sentTogether >= doubt.sentTogether) {
            doubt.sentTogether = held.asked->sentTogether;
            doubt.likeOrder = held.asked->likeOrder;
        }
        const bool changed = !held.asked || differs(*held.asked, doubt);
        // A question up names an item still open for its send, and says how many like sends are still open.
        if (held.asked && changed)
            paired.renamed.append(held.task);
        held.asked = doubt;
        if (changed)
            noteDoubt(held, unit);
    }
    return paired;
}

std::optional<ResendDoubt> LikeSendQuestions::doubtOf(int sequence) const
{
    const auto asked = std::find_if(m_asking.begin(), m_asking.end(), bySequence(sequence));
    return asked == m_asking.end() ? std::nullopt : asked->asked;
}

std::optional<TaskItem> LikeSendQuestions::askedTask(int sequence) const
{
    const auto asked = std::find_if(m_asking.begin(), m_asking.end(), bySequence(sequence));
    return asked == m_asking.end() ? std::nullopt : std::optional<TaskItem>(asked->task);
}

LikeSendQuestions::Answered LikeSendQuestions::settleAsked(int sequence, bool again, int namedCopy, TaskSettle &unit)
{
    const auto asked = std::find_if(m_asking.begin(), m_asking.end(), bySequence(sequence));
    if (asked == m_asking.end())
        return {};
    const TaskItem task = asked->task;
    // Taken for its own: the item is no other send's, whether its drop's claim is written yet or not.
    // What the user read is what is taken, even where the pairing has moved on since the question went up.
    std::optional<QPair<int, int>> taken = asked->offered;
    if (namedCopy > 0)
        taken = QPair<int, int>(CreationMatch::resultType(asked->task), namedCopy);
    m_asking.erase(asked);
    if (!again && taken)
        forgetLike(*taken);
    // Its note would ask the question again at a start before its call; its next call notes an attempt of its
    // own.
    if (again && AttemptNote::read(m_cache, task)) {
        const int taskId = taskIdOf(task);
        unit.write([taskId](CacheDatabase &cache) { return AttemptNote::clear(cache, taskId); });
    }
    Answered answered;
    static_cast<Paired &>(answered) = pair(&unit);
    answered.task = task;
    if (!again)
        answered.taken = taken;
    return answered;
}

void LikeSendQuestions::forgetLike(const QPair<int, int> &object)
{
    m_held.forgetLike(object);
    for (HeldCreation &held : m_asking)
        held.likes.remove(object);
}
