#pragma once

#include "ObjectRef.h"

#include <QList>

class qtObjectsInfo;

// What a settled task changed, for the window to show once the unit that settles it is written: the lists
// apply it, in this order, and nothing more.
struct SettledChanges
{
    // A pending send that became its sent item at the service.
    struct Sent
    {
        int taskId;
        int serviceId;
        int status;
    };
    // A record made here, shown under its negative local id, that took the service's id.
    struct TakenId
    {
        int objectType;
        int localId;
        int serviceId;
    };

    QList<Sent> sends;
    QList<TakenId> takenIds;
    // Fetched objects to show (owned by the outcome), with the count of new received items among them.
    qtObjectsInfo *objects = nullptr;
    int fresh = 0;
    // Items deleted at the service, whose local copies of their documents go.
    QList<ObjectRef> deleted;
    // The change asks for a synchronisation, so that what the service made of it shows.
    bool syncAgain = false;

    // Nothing for the lists: the program's own queries, a task refused.
    bool isEmpty() const
    {
        return sends.isEmpty() && takenIds.isEmpty() && !objects && deleted.isEmpty();
    }
};
