#pragma once

#include "CacheDatabase.h"
#include "ClockReading.h"
#include "StampClock.h"

#include <QDateTime>

// What an earlier run of the program learnt of the service's dates from a send whose answer came, as the
// account's cache keeps it: the service dates its items that many minutes east of UTC (the stand-in dates in
// UTC unless told otherwise). Until something is learnt, an item like a lost send is only asked about, never
// taken.
inline bool learnStamps(CacheDatabase &cache, int minutesEast)
{
    StampClock clock;
    const ClockReading start = ClockReading::now();
    QDateTime dated = QDateTime::currentDateTimeUtc().addSecs(minutesEast * 60);
    dated.setTime(QTime(dated.time().hour(), dated.time().minute(), dated.time().second()));
    return clock.confirmed(start, ClockReading::now(), dated) && cache.setItemStampOffset(clock.toText());
}

inline bool learnUtcStamps(CacheDatabase &cache)
{
    return learnStamps(cache, 0);
}
