#pragma once

#include <QList>
#include <QPair>
#include <optional>

class CacheDatabase;

// The objects this account's own creations made (by their answers, or by a lookup's match), kept in the
// account's cache so that no lookup of a lost answer, in this run or a later one, takes one for its own
// result, whether the cache holds the object or not. A claim written into a unit that is then rolled back
// is written again. GUI thread only.
class CreationClaims
{
public:
    // The cache outlives this object.
    explicit CreationClaims(CacheDatabase &cache) : m_cache(cache) {}

    // Made while the change log's timestamp was stamp: a change query from a later one no longer lists it
    // as made.
    void claim(int objectType, int id, int stamp);
    // None when the stored claims could not be read.
    std::optional<bool> isClaimed(int objectType, int id);
    // Stores the claims not stored yet; false while one cannot be.
    bool save();
    // The unit that took the last claims ended; rolled back, they are stored again.
    void unitEnded(bool committed);
    // Forgets the claims made before stamp: no lookup can list them any more.
    void forgetBefore(int stamp);
    // Nothing waits to be stored.
    bool allSaved() const { return m_unsaved.isEmpty() && m_inUnit.isEmpty(); }
    // The session ended: what was not stored is lost with it, as the answers it came from.
    void clear();

private:
    struct Claim
    {
        int type;
        int id;
        int stamp;
    };
    CacheDatabase &m_cache;
    QList<Claim> m_unsaved;
    // Written into a unit not ended yet.
    QList<Claim> m_inUnit;
};
