/*
 * Pairs each lost send with one listed item. pair() splits the sends into groups linked by shared
 * candidates, and pairGroup() handles each group: it sorts the sends by attempt time, pools their
 * items once each, sorts the pool by date and id, trims the farthest spare items with
 * dropFarthest() and hands the rest out with owners(), a bipartite matching. ownedCount() reruns
 * owners() to test each trim. A send left without an item of its own falls back to its nearest
 * candidate. Nothing is kept between calls.
 */
#include "CopyPairing.h"

#include <QSet>

#include <algorithm>
#include <functional>
#include <numeric>

namespace {

bool before(const CopyPairing::Copy &one, const CopyPairing::Copy &other)
{
    // Dates compare as strings, which holds for the service's fixed-width form; the id breaks
    // ties, so two items of the same second keep the service's numbering.
    return one.date < other.date || (one.date == other.date && one.ref.second < other.ref.second);
}

bool nearer(const CopyPairing::Copy &one, const CopyPairing::Copy &other)
{
    return one.nearness < other.nearness;
}

const CopyPairing::Copy *nearest(const QList<CopyPairing::Copy> &candidates)
{
    const auto found = std::min_element(candidates.begin(), candidates.end(), nearer);
    // Null for a send with no candidates; of equally near candidates, min_element keeps the first
    // listed.
    return found == candidates.end() ? nullptr : &*found;
}

bool offers(const CopyPairing::Send &send, const CopyPairing::Ref &ref)
{
    return std::any_of(send.candidates.begin(), send.candidates.end(),
                       [&ref](const CopyPairing::Copy &copy) { return copy.ref == ref; });
}

} // namespace

QHash<int, CopyPairing::Ref> CopyPairing::pair(const QList<Send> &sends)
{
    QHash<int, Ref> named;
    for (const QList<Send> &group : groups(sends))
        pairGroup(group, named);
    return named;
}

QList<QList<CopyPairing::Send>> CopyPairing::groups(const QList<Send> &sends)
{
    // Few sends are ever lost together: a plain union of the ones that share an item.
    QList<int> root(sends.size());
    // Each send starts as its own root; find follows parents without shortening paths, which the
    // few sends allow.
    std::iota(root.begin(), root.end(), 0);
    const auto find = [&root](int index) {
        while (root[index] != index)
            index = root[index];
        return index;
    };
    for (int one = 0; one < sends.size(); ++one) {
        for (int other = one + 1; other < sends.size(); ++other) {
            const bool share = std::any_of(sends[one].candidates.begin(), sends[one].candidates.end(),
                                           [&](const Copy &copy) { return offers(sends[other], copy.ref); });
            // Joins the other's root under the one's, so sends linked only through a third send
            // still end in one group.
            if (share)
                root[find(other)] = find(one);
        }
    }
    QHash<int, int> groupOf;
    QList<QList<Send>> result;
    for (int index = 0; index < sends.size(); ++index) {
        // A send with no candidate joins no group and is never named in the result.
        if (sends[index].candidates.isEmpty())
            continue;
        const int top = find(index);
        if (!groupOf.contains(top)) {
            // Groups are numbered by their first member's position, so the result keeps the order
            // of the given list.
            groupOf.insert(top, int(result.size()));
            result.append(QList<Send>());
        }
        result[groupOf.value(top)].append(sends[index]);
    }
    return result;
}

QList<int> CopyPairing::owners(const QList<Send> &group, const QList<Copy> &pool)
{
    QList<int> owner(pool.size(), -1);
    // Gives the send an item of its own, moving an earlier send to another of its items where that frees one.
    const std::function<bool(int, QList<bool> &)> place = [&](int send, QList<bool> &seen) {
        for (int item = 0; item < pool.size(); ++item) {
            // seen keeps one placement from visiting an item twice, which bounds the recursion by
            // the pool's size.
            if (seen[item] || !offers(group[send], pool[item].ref))
                continue;
            seen[item] = true;
            // A taken item is given up only if its owner can move to another item it offers; this
            // is an augmenting path of the matching.
            if (owner[item] < 0 || place(owner[item], seen)) {
                owner[item] = send;
                return true;
            }
        }
        return false;
    };
    for (int send = 0; send < group.size(); ++send) {
        // The earliest item still free keeps the order of the calls; only where none is, others move.
        int free = 0;
        while (free < pool.size() && (owner[free] >= 0 || !offers(group[send], pool[free].ref)))
            ++free;
        if (free < pool.size()) {
            owner[free] = send;
            continue;
        }
        // E.g. A offers X and Y and took X; B offers only X: place(B) finds X taken, moves A to Y,
        // and gives X to B.
        QList<bool> seen(pool.size(), false);
        // A send that cannot be placed even by moving others keeps no item; pairGroup() then names
        // its nearest candidate.
        place(send, seen);
    }
    return owner;
}

int CopyPairing::ownedCount(const QList<Send> &group, const QList<Copy> &pool)
{
    const QList<int> owner = owners(group, pool);
    return int(std::count_if(owner.begin(), owner.end(), [](int send) { return send >= 0; }));
}

void CopyPairing::dropFarthest(const QList<Send> &group, QList<Copy> &pool)
{
    const int owned = ownedCount(group, pool);
    // Stops at one item per send; a pool no larger than the group is never trimmed.
    while (pool.size() > group.size()) {
        QList<int> farthestFirst(pool.size());
        std::iota(farthestFirst.begin(), farthestFirst.end(), 0);
        // Largest nearness first; stable, so of equally far items the earlier in date order is
        // tried first.
        std::stable_sort(farthestFirst.begin(), farthestFirst.end(),
                         [&pool](int one, int other) { return nearer(pool[other], pool[one]); });
        const auto spare = std::find_if(farthestFirst.begin(), farthestFirst.end(), [&](int index) {
            QList<Copy> without = pool;
            without.removeAt(index);
            // E.g. two sends and items X, Y, Z with Z farthest but the only item one send offers:
            // dropping Z leaves one owned item instead of two, so Z stays and Y is tried.
            return ownedCount(group, without) == owned;
        });
        // No item can go without leaving a send short, so the pool stays larger than the group.
        if (spare == farthestFirst.end())
            return;
        pool.removeAt(*spare);
    }
}

void CopyPairing::pairGroup(QList<Send> group, QHash<int, Ref> &named)
{
    // Stable, so sends with equal times keep their given order, which owners() then favours.
    std::stable_sort(group.begin(), group.end(),
                     [](const Send &one, const Send &other) { return one.attemptMs < other.attemptMs; });
    // Every item of the group once, each with its nearness to the nearest send that has it.
    QList<Copy> pool;
    for (const Send &send : std::as_const(group)) {
        for (const Copy &copy : send.candidates) {
            const auto same =
                std::find_if(pool.begin(), pool.end(), [&copy](const Copy &kept) { return kept.ref == copy.ref; });
            if (same == pool.end())
                pool.append(copy);
            else
                same->nearness = std::min(same->nearness, copy.nearness);
        }
    }
    // Date order puts the earlier items at lower indexes, so owners() giving each send in attempt
    // order its first free item pairs earlier sends with earlier items.
    std::sort(pool.begin(), pool.end(), before);
    dropFarthest(group, pool);
    const QList<int> owner = owners(group, pool);
    for (int index = 0; index < group.size(); ++index) {
        const auto own = std::find(owner.begin(), owner.end(), index);
        // The send's own item is where owner holds its index; otherwise its nearest candidate,
        // which another send owns too.
        if (own != owner.end())
            named.insert(group[index].key, pool[int(own - owner.begin())].ref);
        else if (const Copy *shared = nearest(group[index].candidates))
            named.insert(group[index].key, shared->ref);
    }
}
