#pragma once

#include <QList>
#include <optional>

class CacheDatabase;
class TaskSettle;

// The objects this account's own creations made (by their answers, or by a lookup's match), kept in the
// account's cache so that no lookup of a lost answer, in this run or a later one, takes one for its own
// result, whether the cache holds the object or not. A claim is stored by the settle of the task that made
// it, in its unit: were the task's rows kept and its claim stored, a later start could not tell its own
// result from another's. This run knows its claims from the start. GUI thread only.
class CreationClaims
{
public:
    // The cache outlives this object.
    explicit CreationClaims(CacheDatabase &cache) : m_cache(cache) {}

    // Made while the change log's timestamp was stamp: a change query from a later one no longer lists it
    // as made. Stored by the settle.
    void claim(int objectType, int id, int stamp, TaskSettle &settle);
    // None when the stored claims could not be read.
    std::optional<bool> isClaimed(int objectType, int id);
    // Forgets the claims made before stamp: no lookup can list them any more.
    void forgetBefore(int stamp);
    // The session ended: the next one knows the stored claims.
    void clear() { m_claimed.clear(); }

private:
    struct Claim
    {
        int type;
        int id;
        int stamp;
    };
    CacheDatabase &m_cache;
    // This run's, stored or not yet.
    QList<Claim> m_claimed;
};
