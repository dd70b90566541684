#include "FetchRefusals.h"

#include "CacheDatabase.h"
#include "ChangeList.h"
#include "TaskItem.h"
#include "TaskKind.h"
#include "FetchBatches.h"
#include "TaskQueue.h"
#include "TaskType.h"

#include <algorithm>

namespace {

// A fetch refused this often is no passing trouble of the service.
const int triesBeforeGivingUp = 3;

} // namespace

FetchRefusals::FetchRefusals(TaskQueue &tasks, CacheDatabase &cache) : m_tasks(tasks), m_cache(cache) {}

FetchRefusals::Verdict FetchRefusals::refused(const TaskItem &fetch)
{
    const auto *batch = taskRecord<QList<ObjectRef>>(fetch.type, fetch.argument);
    if (!batch || ++m_refusals[fetch.sequence] < triesBeforeGivingUp)
        return {};
    Verdict verdict;
    if (batch->size() > 1) {
        // One object may spoil the reply for the whole batch: alone, the others come through.
        for (const ObjectRef &object : *batch)
            askAgain({object});
    } else if (!batch->isEmpty()) {
        bool isNew = false;
        if (!m_cache.rememberUnfetched(batch->first(), isNew))
            return {};
        verdict.remembered = batch->first();
        verdict.firstTime = isNew;
    }
    m_refusals.remove(fetch.sequence);
    verdict.givenUp = true;
    return verdict;
}

void FetchRefusals::askAgain(const QList<ObjectRef> &objects)
{
    const TaskItem fetch(TaskType::GET_OBJECTS, recordToVariant(new QList<ObjectRef>(objects)));
    m_refusals.insert(fetch.sequence, triesBeforeGivingUp - 1);
    // Into its place by the queue's order: after the fetches queued before it, ahead of the timestamp.
    m_tasks.requeue(fetch);
}

bool FetchRefusals::askAgainRemembered(const QList<ChangeEntry> &listed)
{
    QList<ObjectRef> again;
    for (const ObjectRef &object : m_cache.unfetchedObjects()) {
        const bool inList = std::any_of(listed.begin(), listed.end(), [&](const ChangeEntry &entry) {
            return entry.object == object.object && entry.type == object.type;
        });
        if (!inList)
            again += object;
    }
    for (qsizetype first = 0; first < again.size(); first += FetchBatches::fetchBatchSize)
        askAgain(again.mid(first, FetchBatches::fetchBatchSize));
    return !again.isEmpty();
}

void FetchRefusals::forget(const TaskItem &fetch)
{
    // Should this fail, the objects are asked for once more in the next cycle and forgotten then.
    if (const auto *objects = taskRecord<QList<ObjectRef>>(fetch.type, fetch.argument))
        m_cache.forgetUnfetched(*objects);
}
