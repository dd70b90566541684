#include "HeldCreations.h"

#include "ChangeEntry.h"
#include "CreationMatch.h"
#include "ObjectRef.h"

#include <algorithm>

bool HeldCreations::covers(const HeldCreation &held, bool fullReview, int changeLogStamp) const
{
    const bool dated = CreationMatch::isDated(CreationMatch::resultType(held.task));
    // A note of an older run keeps no timestamp: only a sent item's date can place its result.
    if (!held.changeLogStamp)
        return true;
    // A full review lists every object the account has (after a rebuilt cache, every older one as new): a
    // contact, group or folder carries no date to tell its result from an older namesake by, unless the
    // attempt was made before any timestamp was known.
    if (fullReview)
        return dated || *held.changeLogStamp == 0;
    // From an older timestamp than the attempt's, the list holds more, never less.
    return changeLogStamp <= *held.changeLogStamp;
}

bool HeldCreations::mayBeResult(const HeldCreation &held, const ChangeEntry &entry)
{
    if (entry.type != CreationMatch::resultType(held.task))
        return false;
    return CreationMatch::isDated(entry.type) || held.changeLogStamp;
}

void HeldCreations::listed(const QList<ChangeEntry> &entries, bool fullReview, int changeLogStamp)
{
    // A service that cannot tell what changed since the timestamp asks for a review instead: that list
    // is no list of changes.
    const bool reviewAsked = std::any_of(entries.begin(), entries.end(), [](const ChangeEntry &entry) {
        return entry.type == ChangeEntry::AskFullReview;
    });
    for (HeldCreation &held : m_held) {
        if (held.behind)
            continue;
        if (reviewAsked || !covers(held, fullReview, changeLogStamp)) {
            held.lookBackFailed = held.lookBackFailed || (held.lookedBack && !held.listed);
            continue;
        }
        held.listed = true;
        for (const ChangeEntry &entry : entries) {
            if (mayBeResult(held, entry))
                held.awaited.insert({entry.type, entry.object});
        }
    }
}

std::optional<int> HeldCreations::lookBackFrom()
{
    std::optional<int> from;
    for (HeldCreation &held : m_held) {
        if (held.behind || held.listed || !held.changeLogStamp)
            continue;
        held.lookedBack = true;
        from = std::min(from.value_or(*held.changeLogStamp), *held.changeLogStamp);
    }
    return from;
}

bool HeldCreations::isAwaited(const QPair<int, int> &object) const
{
    return std::any_of(m_held.begin(), m_held.end(),
                       [&object](const HeldCreation &held) { return held.awaited.contains(object); });
}

bool HeldCreations::isReady(const HeldCreation &held)
{
    // Looked back for, and still not listed: the change log did not give the list that could tell.
    const bool unlisted = held.lookBackFailed && !held.listed;
    return unlisted || (!held.behind && held.listed && held.awaited.isEmpty());
}

QList<HeldCreation> HeldCreations::takeReady()
{
    QList<HeldCreation> ready;
    for (auto held = m_held.begin(); held != m_held.end();) {
        if (!isReady(*held)) {
            ++held;
            continue;
        }
        held->unreadable = held->unreadable || !held->listed;
        ready.append(*held);
        held = m_held.erase(held);
    }
    return ready;
}

QList<TaskItem> HeldCreations::takeBehind(const std::function<bool(const TaskItem &)> &which)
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

void HeldCreations::forgetLike(const QPair<int, int> &object)
{
    for (HeldCreation &held : m_held)
        held.likes.remove(object);
}

void HeldCreations::matched(const HeldCreation &held, const QPair<int, int> &object)
{
    const auto bySequence = [&held](const HeldCreation &kept) {
        return kept.task.sequence == held.task.sequence;
    };
    const auto at = std::find_if(m_held.begin(), m_held.end(), bySequence);
    const auto next = at == m_held.end() ? at : std::next(at);
    m_matched.append({held, object, next == m_held.end() ? std::nullopt : std::optional<int>(next->task.sequence)});
    m_held.removeIf(bySequence);
}

QList<ObjectRef> HeldCreations::takeUnread()
{
    QList<ObjectRef> again;
    for (const auto &[type, id] : std::as_const(m_unread))
        again.append(ObjectRef(id, type));
    m_unread.clear();
    return again;
}

void HeldCreations::fetchStored(const QList<ObjectRef> &asked)
{
    m_matched.clear();
    for (const ObjectRef &object : asked) {
        const QPair<int, int> ref{object.type, object.object};
        if (m_unread.contains(ref))
            continue;
        for (HeldCreation &held : m_held)
            held.awaited.remove(ref);
    }
}

void HeldCreations::fetchNotStored()
{
    // Each back before the creation it was held ahead of, in the reverse order of the matches, so that a
    // neighbour matched after it is back in place first: what was held behind a creation waits only for those
    // held before it.
    for (qsizetype index = m_matched.size() - 1; index >= 0; --index) {
        const Match &match = m_matched.at(index);
        const auto at = std::find_if(m_held.begin(), m_held.end(), [&match](const HeldCreation &kept) {
            return match.heldBefore == kept.task.sequence;
        });
        m_held.insert(at, match.held);
    }
    m_matched.clear();
}

void HeldCreations::fetchGivenUp(const ObjectRef &object)
{
    const QPair<int, int> ref{object.type, object.object};
    for (HeldCreation &held : m_held) {
        if (held.awaited.remove(ref))
            held.unreadable = true;
    }
}

void HeldCreations::clear()
{
    m_held.clear();
    m_matched.clear();
    m_unread.clear();
}
