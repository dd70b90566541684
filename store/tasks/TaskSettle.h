#pragma once

#include <QList>
#include <functional>

class CacheDatabase;

// What settles tasks carried out at the service, written as one unit of the cache: the writes that keep
// their results (a record stored, a claim on what they made), the service ids that the rows of what waited
// behind them take over, and the removal of their own rows. It is built while a result is applied to what
// the user sees, and written by TaskQueue::settle(), which tries it again as a whole while it cannot be
// committed: a crash at any instant leaves either every part of it or none.
class TaskSettle
{
public:
    struct Rewrite
    {
        int localId;
        int serviceId;
    };

    // A write of a result, run in the unit and again at each retry: a copy of what it stores goes with it.
    // One that fails fails the unit.
    void write(std::function<bool(CacheDatabase &)> write) { m_writes.append(std::move(write)); }
    // The rows that name a record made here by localId (negative) name it by serviceId.
    void rewrite(int localId, int serviceId) { m_rewrites.append({localId, serviceId}); }
    // The task's rows go, and then its directory.
    void remove(int taskId);
    bool isEmpty() const { return m_writes.isEmpty() && m_rewrites.isEmpty() && m_removed.isEmpty(); }

    const QList<Rewrite> &rewrites() const { return m_rewrites; }
    const QList<int> &removed() const { return m_removed; }
    // Every part, into the unit the caller holds; false at the first that fails.
    bool writeInto(CacheDatabase &cache) const;

private:
    QList<std::function<bool(CacheDatabase &)>> m_writes;
    QList<Rewrite> m_rewrites;
    QList<int> m_removed;
};
