#pragma once

// What names a pending Outbox row: its task's id until the service confirms the send, the service's id from
// then on. The two come from different counters and may be equal, so a row is looked up under one of them
// only.
enum class PendingKey { TaskId, ServiceId };
