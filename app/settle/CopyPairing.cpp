#include "CopyPairing.h"

#include <QSet>

#include <algorithm>
#include <numeric>

namespace {

bool before(const CopyPairing::Copy &one, const CopyPairing::Copy &other)
{
    return one.date < other.date || (one.date == other.date && one.ref.second < other.ref.second);
}

bool nearer(const CopyPairing::Copy &one, const CopyPairing::Copy &other)
{
    return one.nearness < other.nearness;
}

const CopyPairing::Copy *nearest(const QList<CopyPairing::Copy> &candidates)
{
    const auto found = std::min_element(candidates.begin(), candidates.end(), nearer);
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
            if (share)
                root[find(other)] = find(one);
        }
    }
    QHash<int, int> groupOf;
    QList<QList<Send>> result;
    for (int index = 0; index < sends.size(); ++index) {
        if (sends[index].candidates.isEmpty())
            continue;
        const int top = find(index);
        if (!groupOf.contains(top)) {
            groupOf.insert(top, int(result.size()));
            result.append(QList<Send>());
        }
        result[groupOf.value(top)].append(sends[index]);
    }
    return result;
}

void CopyPairing::pairGroup(QList<Send> group, QHash<int, Ref> &named)
{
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
    std::sort(pool.begin(), pool.end(), before);
    // More items than sends: the farthest from every attempt are another's.
    while (pool.size() > group.size()) {
        pool.erase(std::max_element(pool.begin(), pool.end(), nearer));
    }
    int next = 0;
    for (const Send &send : std::as_const(group)) {
        const auto own = std::find_if(pool.begin() + std::min<qsizetype>(next, pool.size()), pool.end(),
                                      [&send](const Copy &copy) { return offers(send, copy.ref); });
        if (own != pool.end()) {
            named.insert(send.key, own->ref);
            next = int(own - pool.begin()) + 1;
        } else if (const Copy *shared = nearest(send.candidates)) {
            named.insert(send.key, shared->ref);
        }
    }
}
