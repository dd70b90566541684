#pragma once

#include "HeldCreation.h"

#include <QList>
#include <QPair>
#include <QSet>
#include <functional>
#include <optional>

class ChangeEntry;
class ObjectRef;

// The creations held until the service has listed what changed since their attempts: which list covers each
// attempt, the listed objects each awaits before it can be decided, and those a fetch matched, kept until the
// fetch is stored. A list that cannot cover an attempt (a full review, or a change query from a later
// timestamp) decides nothing: the change log is then asked from the note's timestamp (lookBackFrom()). GUI
// thread only.
class HeldCreations
{
public:
    void hold(const HeldCreation &held) { m_held.append(held); }
    const QList<HeldCreation> &all() const { return m_held; }
    HeldCreation &at(int index) { return m_held[index]; }
    bool isEmpty() const { return m_held.isEmpty() && m_matched.isEmpty() && m_unread.isEmpty(); }

    // A change query (from changeLogStamp) or a full review was answered: for each held creation whose attempt
    // it covers, the objects of the creation's kind that it lists are awaited.
    void listed(const QList<ChangeEntry> &entries, bool fullReview, int changeLogStamp);
    // The timestamp to query the change log from, for the held creations that the cycle's list could not
    // cover; none when every one is listed. A creation is looked back for once.
    std::optional<int> lookBackFrom();
    bool isAwaited(const QPair<int, int> &object) const;

    // The creations whose list is in and whose every listed object is fetched, or whose change log could not
    // give that list (then unreadable), taken out to be decided.
    QList<HeldCreation> takeReady();
    // The creations held behind another that which picks, taken out.
    QList<TaskItem> takeBehind(const std::function<bool(const TaskItem &)> &which);

    // The object is taken for a creation's own: no held creation's like item.
    void forgetLike(const QPair<int, int> &object);
    // A fetch took the object for the creation's result: it leaves the held ones until the fetch is stored.
    void matched(const HeldCreation &held, const QPair<int, int> &object);
    // An awaited object whose claim could not be read: no creation awaiting it can tell yet.
    void unread(const QPair<int, int> &object) { m_unread.insert(object); }
    // The objects to fetch once more, for the claims that could not be read.
    QList<ObjectRef> takeUnread();
    // The batch fetched for these objects is stored: none of them is awaited any more, and what it matched
    // stands.
    void fetchStored(const QList<ObjectRef> &asked);
    // It was not: what it matched is held again, each where it was.
    void fetchNotStored();
    // The service refused the fetch of this object for good.
    void fetchGivenUp(const ObjectRef &object);
    // A creation matched by a fetch not stored yet: the object it took for its result, and the creation held
    // after it then (none: it was the last), before which it is held again where the fetch is not stored.
    struct Match
    {
        HeldCreation held;
        QPair<int, int> object;
        std::optional<int> heldBefore;
    };
    const QList<Match> &matchedNotStored() const { return m_matched; }

    void clear();

private:
    bool covers(const HeldCreation &held, bool fullReview, int changeLogStamp) const;
    static bool mayBeResult(const HeldCreation &held, const ChangeEntry &entry);
    static bool isReady(const HeldCreation &held);

    QList<HeldCreation> m_held;
    QList<Match> m_matched;
    QSet<QPair<int, int>> m_unread;
};
