/*
 * Splits a change list into fetch batches: one pass gathers the groups and folders, then one pass
 * per group of kinds appends entries and cuts a batch each time it reaches the size, and what is
 * left becomes the last batch.
 */
#include "FetchBatches.h"

#include "ObjectType.h"

#include <initializer_list>
#include <utility>

namespace {

// Fetched in this order, each group of kinds in the list's own order.
const std::initializer_list<std::initializer_list<int>> kindsInOrder = {
    {ObjectType::FaxReceived, ObjectType::VoiceReceived},
    {ObjectType::FaxSent, ObjectType::SmsSent},
    {ObjectType::Contact},
};

bool isAmong(int type, std::initializer_list<int> kinds)
{
    for (const int kind : kinds) {
        if (kind == type)
            return true;
    }
    return false;
}

} // namespace

QList<QList<ObjectRef>> FetchBatches::of(const QList<ChangeEntry> &entries)
{
    QList<QList<ObjectRef>> batches;
    QList<ObjectRef> batch;
    for (const ChangeEntry &entry : entries) {
        // No size check here: with 25 folders and then one contact, the first batch holds 26
        // objects.
        if (isAmong(entry.type, {ObjectType::ContactGroup, ObjectType::Folder}))
            batch.append(ObjectRef(entry.object, entry.type));
    }
    for (const std::initializer_list<int> &kinds : kindsInOrder) {
        for (const ChangeEntry &entry : entries) {
            // Entries of a kind named in no group go into no batch.
            if (!isAmong(entry.type, kinds))
                continue;
            batch.append(ObjectRef(entry.object, entry.type));
            if (batch.size() >= fetchBatchSize)
                batches.append(std::exchange(batch, {}));
        }
    }
    if (!batch.isEmpty())
        batches.append(batch);
    return batches;
}
