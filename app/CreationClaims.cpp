#include "CreationClaims.h"

#include "CacheDatabase.h"
#include "ObjectRef.h"

#include <algorithm>

void CreationClaims::claim(int objectType, int id, int stamp)
{
    m_unsaved.append({objectType, id, stamp});
    // One that cannot be stored now is stored before the next creation is noted, or that creation waits.
    save();
}

std::optional<bool> CreationClaims::isClaimed(int objectType, int id)
{
    const auto same = [objectType, id](const Claim &claim) { return claim.type == objectType && claim.id == id; };
    if (std::any_of(m_unsaved.begin(), m_unsaved.end(), same) || std::any_of(m_inUnit.begin(), m_inUnit.end(), same))
        return true;
    return m_cache.isClaimed(ObjectRef(id, objectType));
}

bool CreationClaims::save()
{
    while (!m_unsaved.isEmpty()) {
        const Claim claim = m_unsaved.first();
        if (!m_cache.rememberClaimed(ObjectRef(claim.id, claim.type), claim.stamp))
            return false;
        if (m_cache.inUnit())
            m_inUnit.append(claim);
        m_unsaved.removeFirst();
    }
    return true;
}

void CreationClaims::unitEnded(bool committed)
{
    if (!committed)
        m_unsaved = m_inUnit + m_unsaved;
    m_inUnit.clear();
}

void CreationClaims::forgetBefore(int stamp)
{
    // Kept a while longer, a claim costs a row; the next cycle's end forgets it.
    if (allSaved())
        m_cache.forgetClaimsBefore(stamp);
}

void CreationClaims::clear()
{
    m_unsaved.clear();
    m_inUnit.clear();
}
