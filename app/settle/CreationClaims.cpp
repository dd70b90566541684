#include "CreationClaims.h"

#include "CacheDatabase.h"
#include "ObjectRef.h"
#include "TaskSettle.h"

#include <algorithm>

void CreationClaims::claim(int objectType, int id, int stamp, TaskSettle &settle)
{
    m_claimed.append({objectType, id, stamp});
    settle.write([object = ObjectRef(id, objectType), stamp](CacheDatabase &cache) {
        return cache.rememberClaimed(object, stamp);
    });
}

std::optional<bool> CreationClaims::isClaimed(int objectType, int id)
{
    const auto same = [objectType, id](const Claim &claim) { return claim.type == objectType && claim.id == id; };
    if (std::any_of(m_claimed.begin(), m_claimed.end(), same))
        return true;
    return m_cache.isClaimed(ObjectRef(id, objectType));
}

void CreationClaims::forgetBefore(int stamp)
{
    m_claimed.removeIf([stamp](const Claim &claim) { return claim.stamp < stamp; });
    // A claim whose settle is still to be written is stored later, and forgotten at a later cycle's end.
    m_cache.forgetClaimsBefore(stamp);
}
