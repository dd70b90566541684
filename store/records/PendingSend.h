#pragma once

#include "BaseObject.h"

#include <QString>

// What a pending Outbox row knows of its send beyond the item it shows: that the service refused its last
// attempt, and why. Such a send waits to be tried again; its row alone can tell the user so.
class PendingSend
{
public:
    // The pending part of a record; null for a record that is not a pending Outbox item.
    static const PendingSend *of(const BaseObject *record) { return dynamic_cast<const PendingSend *>(record); }
    static PendingSend *of(BaseObject *record) { return dynamic_cast<PendingSend *>(record); }

    bool refused = false;
    // The service's own words; empty when it gave none.
    QString refusalReason;

protected:
    PendingSend() = default;
    ~PendingSend() = default;
    PendingSend(const PendingSend &) = default;
    PendingSend &operator=(const PendingSend &) = default;
};
