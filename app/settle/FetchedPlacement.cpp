#include "FetchedPlacement.h"

#include "BaseForView.h"
#include "CreationClaims.h"
#include "HeldCreations.h"
#include "LookupWindow.h"
#include "qtObjectsInfo.h"

#include <QSet>

#include <algorithm>

QList<const BaseObject *> FetchedPlacement::inListedOrder(const qtObjectsInfo &fetched)
{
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
    return objects;
}

QList<FetchedPlacement::Pair> FetchedPlacement::likePairs(const QList<const BaseObject *> &objects)
{
    QList<Pair> pairs;
    for (const BaseObject *object : objects) {
        const QPair<int, int> ref{object->type, object->id};
        // Only what the service listed since an attempt and no creation claimed, whether the cache holds it
        // already or not: an earlier run may have stored it before its task could take it.
        if (!m_held.isAwaited(ref))
            continue;
        const std::optional<bool> claimed = m_claims.isClaimed(object->type, object->id);
        if (!claimed) {
            m_held.unread(ref);
            continue;
        }
        if (*claimed)
            continue;
        const auto *item = CreationMatch::isDated(object->type) ? static_cast<const BaseForView *>(object) : nullptr;
        for (int index = 0; index < m_held.all().size(); ++index) {
            HeldCreation &creation = m_held.at(index);
            if (creation.behind || !creation.awaited.contains(ref))
                continue;
            const auto likeness = CreationMatch::of(creation.task, *creation.attempt, m_window, *object);
            if (likeness == CreationMatch::Likeness::Other)
                continue;
            const LikeItem like{item ? m_window.nearness(*creation.attempt, item->date) : AttemptWindow::Nearness{0, 0},
                                item ? item->date : QString(), item ? item->folderid : 0};
            creation.likes.insert(ref, like);
            pairs.append({like.nearness, index, object, likeness});
        }
    }
    std::stable_sort(pairs.begin(), pairs.end(), [](const Pair &one, const Pair &other) {
        return one.nearness < other.nearness || (one.nearness == other.nearness && one.held < other.held);
    });
    return pairs;
}

QHash<const BaseObject *, int> FetchedPlacement::makers(const QList<Pair> &pairs)
{
    // Not made beyond doubt, an object is asked about with the creations it is like, once they are decided.
    QSet<QPair<int, int>> weighed;
    QHash<const BaseObject *, int> makers;
    QSet<int> making;
    for (const Pair &pair : pairs) {
        const QPair<int, int> ref{pair.object->type, pair.object->id};
        if (weighed.contains(ref) || making.contains(pair.held))
            continue;
        weighed.insert(ref);
        if (pair.likeness != CreationMatch::Likeness::Same)
            continue;
        making.insert(pair.held);
        makers.insert(pair.object, pair.held);
    }
    return makers;
}

FetchedPlacement::Made FetchedPlacement::place(const qtObjectsInfo &fetched)
{
    const QList<const BaseObject *> objects = inListedOrder(fetched);
    // A window a guess placed gives way to what a confirmed send teaches.
    for (const BaseObject *object : objects)
        m_window.learnFrom(*object);
    const QHash<const BaseObject *, int> making = makers(likePairs(objects));
    Made made;
    QList<HeldCreation> leaving;
    // In the batch's order; each is claimed by the unit that settles it.
    for (const BaseObject *object : objects) {
        const auto maker = making.constFind(object);
        if (maker == making.cend())
            continue;
        const HeldCreation &held = m_held.all().at(*maker);
        made.append({held.task, object});
        leaving.append(held);
    }
    for (int index = 0; index < made.size(); ++index)
        m_held.matched(leaving.at(index), {made.at(index).second->type, made.at(index).second->id});
    return made;
}
