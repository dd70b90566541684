#pragma once

#include "CacheDatabase.h"
#include "ClockReading.h"
#include "StampClock.h"

#include <QDateTime>

// What an earlier run of the program learnt of the service's dates from a send whose answer came, as the
// account's cache keeps it: the service dates its items in UTC, as the stand-in does unless told otherwise.
// Until something is learnt, an item like a lost send is only asked about, never taken.
inline bool learnUtcStamps(CacheDatabase &cache)
{
    StampClock clock;
    const ClockReading start = ClockReading::now();
    QDateTime dated = QDateTime::currentDateTimeUtc();
    dated.setTime(QTime(dated.time().hour(), dated.time().minute(), dated.time().second()));
    return clock.confirmed(start, ClockReading::now(), dated) && cache.setItemStampOffset(clock.toText());
}
