#pragma once

#include "ChangeEntry.h"
#include "ObjectRef.h"

#include <QList>

// The fetches a change list asks for, in batches of at most fetchBatchSize objects: contact groups and
// folders first, so that the items and contacts that refer to them arrive after them, then received faxes
// and voice messages, sent faxes and SMS, and contacts. Groups and folders count against the size only once
// an object of another kind joins their batch. An entry's action plays no part: the fetched set tells which
// objects were removed.
class FetchBatches
{
public:
    static constexpr int fetchBatchSize = 20;

    static QList<QList<ObjectRef>> of(const QList<ChangeEntry> &entries);
};
