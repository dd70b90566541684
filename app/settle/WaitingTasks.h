#pragma once

class TaskSettle;

// Whoever holds the tasks still to run (the pump, which the settle room cannot name): a record made here
// takes the service's id in those that name it by its local id, as part of the unit that settles its
// creation.
class WaitingTasks
{
public:
    // The queued, the parked and the held tasks name the record by serviceId from now on, and their rows
    // once the settle is written.
    virtual void replaceLocalId(int localId, int serviceId, TaskSettle &settle) = 0;

protected:
    ~WaitingTasks() = default;
};
