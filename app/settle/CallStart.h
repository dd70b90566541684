#pragma once

// What becomes of a task's call as it is about to go out, as the lookup of lost answers says.
enum class CallStart {
    Go,
    // A note says an earlier attempt may have reached the service.
    LookUpFirst,
    // The task names a record whose creation is being looked up: sent now, it would make the record again or
    // name nothing. It waits with the creation.
    WaitForCreation,
    // The note could not be written, or an earlier settle (with its claims) is not written yet: nothing may go
    // out whose success a later start might not tell from another's.
    Unnoted,
};
