#include "TaskSettle.h"

#include "CacheDatabase.h"

#include <algorithm>

void TaskSettle::remove(int taskId)
{
    // A task that could not be stored has no rows.
    if (taskId > 0 && !m_removed.contains(taskId))
        m_removed.append(taskId);
}

bool TaskSettle::writeInto(CacheDatabase &cache) const
{
    // The rows that wait behind take the service's ids before the creation's own rows go.
    return std::all_of(m_rewrites.cbegin(), m_rewrites.cend(),
                       [&cache](const Rewrite &rewrite) {
                           return cache.rewriteTaskReferences(rewrite.localId, rewrite.serviceId);
                       }) &&
           std::all_of(m_writes.cbegin(), m_writes.cend(),
                       [&cache](const auto &write) { return write(cache); }) &&
           std::all_of(m_removed.cbegin(), m_removed.cend(),
                       [&cache](int taskId) { return cache.deleteTask(taskId); });
}
