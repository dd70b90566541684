// OutcomeLookup: what the service lists and what its fetches bring, against the held creations.
#include "OutcomeLookup.h"

#include "BaseForView.h"
#include "ChangeEntry.h"
#include "ObjectRef.h"
#include "qtObjectsInfo.h"

#include <algorithm>

bool OutcomeLookup::covers(const Held &held, bool fullReview) const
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
    return m_changeLogStamp <= *held.changeLogStamp;
}

bool OutcomeLookup::mayBeResult(const Held &held, const ChangeEntry &entry) const
{
    if (entry.type != CreationMatch::resultType(held.task))
        return false;
    return CreationMatch::isDated(entry.type) || held.changeLogStamp;
}

void OutcomeLookup::listed(const QList<ChangeEntry> &entries, bool fullReview)
{
    // A service that cannot tell what changed since the timestamp asks for a review instead: that list
    // is no list of changes.
    const bool reviewAsked = std::any_of(entries.begin(), entries.end(), [](const ChangeEntry &entry) {
        return entry.type == ChangeEntry::AskFullReview;
    });
    for (Held &held : m_held) {
        if (held.behind)
            continue;
        if (reviewAsked || !covers(held, fullReview)) {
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

std::optional<int> OutcomeLookup::lookBackFrom()
{
    std::optional<int> from;
    for (Held &held : m_held) {
        if (held.behind || held.listed || !held.changeLogStamp)
            continue;
        held.lookedBack = true;
        from = std::min(from.value_or(*held.changeLogStamp), *held.changeLogStamp);
    }
    return from;
}

bool OutcomeLookup::isAwaited(const QPair<int, int> &object) const
{
    return std::any_of(m_held.begin(), m_held.end(),
                       [&object](const Held &held) { return held.awaited.contains(object); });
}

OutcomeLookup::Matched OutcomeLookup::match(const qtObjectsInfo &fetched)
{
    Matched matched;
    QList<QPair<TaskItem, const BaseObject *>> &made = matched.made;
    if (m_held.isEmpty() && !m_window.awaitsConfirmed())
        return matched;
    // Groups and folders first, as the service lists them, so that a contact's group is known by then.
    QList<const BaseObject *> objects;
    for (const auto &record : fetched.contactgroups)
        objects.append(&record);
    for (const auto &record : fetched.folders)
        objects.append(&record);
    for (const auto &record : fetched.contacts)
        objects.append(&record);
    for (const auto &record : fetched.smsessent)
        objects.append(&record);
    for (const auto &record : fetched.faxessent)
        objects.append(&record);
    // What the batch's confirmed sends teach comes first: a window a guess placed gives way to it.
    for (const BaseObject *object : std::as_const(objects))
        m_window.learnFrom(*object);
    // Each pair of an object and a held creation it is like, nearest first; of equally near ones, the
    // creation held first, as of two identical sends the first made is the one the service may have.
    struct Pair
    {
        AttemptWindow::Nearness nearness;
        int held;
        const BaseObject *object;
        CreationMatch::Likeness likeness;
    };
    QList<Pair> pairs;
    for (const BaseObject *object : std::as_const(objects)) {
        const QPair<int, int> ref{object->type, object->id};
        // Only what the service listed since an attempt and no creation claimed, whether the cache holds it
        // already or not: an earlier run may have stored it before its task could take it.
        if (!isAwaited(ref))
            continue;
        const std::optional<bool> claimed = m_claims.isClaimed(object->type, object->id);
        if (!claimed) {
            m_unread.insert(ref);
            continue;
        }
        if (*claimed)
            continue;
        const bool dated = CreationMatch::isDated(object->type);
        for (int index = 0; index < m_held.size(); ++index) {
            Held &held = m_held[index];
            if (held.behind || !held.awaited.contains(ref))
                continue;
            const auto likeness = CreationMatch::of(held.task, *held.attempt, m_window, *object);
            if (likeness == CreationMatch::Likeness::Other)
                continue;
            const auto *item = dated ? static_cast<const BaseForView *>(object) : nullptr;
            const Like like{item ? m_window.nearness(*held.attempt, item->date) : AttemptWindow::Nearness{0, 0},
                            item ? item->date : QString(), item ? item->folderid : 0};
            held.likes.insert(ref, like);
            pairs.append({like.nearness, index, object, likeness});
        }
    }
    std::stable_sort(pairs.begin(), pairs.end(), [](const Pair &one, const Pair &other) {
        return one.nearness < other.nearness || (one.nearness == other.nearness && one.held < other.held);
    });
    // An object is the candidate of the nearest creation still unmade: made by it when it is its own
    // beyond doubt; asked about with it otherwise (decide()).
    QSet<QPair<int, int>> weighed;
    QHash<const BaseObject *, int> makers;
    QSet<int> making;
    for (const Pair &pair : std::as_const(pairs)) {
        const QPair<int, int> ref{pair.object->type, pair.object->id};
        if (weighed.contains(ref) || making.contains(pair.held))
            continue;
        weighed.insert(ref);
        if (pair.likeness != CreationMatch::Likeness::Same)
            continue;
        making.insert(pair.held);
        makers.insert(pair.object, pair.held);
    }
    // In the batch's order; each is claimed by the unit that settles it.
    for (const BaseObject *object : std::as_const(objects)) {
        const auto maker = makers.constFind(object);
        if (maker == makers.cend())
            continue;
        made.append({m_held.at(*maker).task, object});
        m_matched.append({m_held.at(*maker), {object->type, object->id}});
    }
    // The creations made leave the lookup; what they made is no other's candidate.
    for (int index = int(m_held.size()) - 1; index >= 0; --index) {
        if (making.contains(index))
            m_held.removeAt(index);
    }
    for (const auto &[task, object] : std::as_const(made))
        forgetLike({object->type, object->id});
    // A question asked names an item still open for its send: one that names what a match took now names
    // another, or goes.
    if (!made.isEmpty())
        matched.renamed = pairAsked();
    // A question up is withdrawn the moment its send is decided, not at the cycle's end: an answer given
    // meanwhile would find nothing to settle.
    matched.released = takeReleased();
    return matched;
}

void OutcomeLookup::fetchStored(const QList<ObjectRef> &asked)
{
    m_matched.clear();
    for (const ObjectRef &object : asked) {
        const QPair<int, int> ref{object.type, object.object};
        if (m_unread.contains(ref))
            continue;
        for (Held &held : m_held)
            held.awaited.remove(ref);
    }
}

void OutcomeLookup::fetchNotStored()
{
    for (const auto &[held, object] : std::as_const(m_matched))
        m_held.append(held);
    m_matched.clear();
}

void OutcomeLookup::fetchGivenUp(const ObjectRef &object)
{
    const QPair<int, int> ref{object.type, object.object};
    for (Held &held : m_held) {
        if (held.awaited.remove(ref))
            held.unreadable = true;
    }
}
