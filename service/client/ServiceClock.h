#pragma once

#include <QDateTime>

// The service's clock as the client learns it. The service dates its items by its own clock, in its own
// zone; the computer's clock may run ahead or behind. The HTTP Date of the service's replies says what the
// service's clock reads (in UTC, to the second), and the dates the service gives the client's own confirmed
// sends say in which zone it stamps its items. Until a confirmed send has been seen, its items are taken as
// stamped in UTC. Written by the worker that reads the replies, read by the GUI thread: lock-free.
namespace ServiceClock {

// The computer's clock, as the program reads it everywhere it compares with the service's.
QDateTime computerNow();
// Tests only: makes the computer's clock read that many seconds ahead (negative: behind).
void setComputerSkew(int seconds);

// The HTTP Date of a reply (RFC 1123 or its older forms), read now.
void noteReplyDate(const char *httpDate);
// A send that went out at sentFrom and was confirmed by sentUntil (the computer's clock) was dated itemDate by
// the service: the zone of its stamps, to the quarter hour.
void noteConfirmedItem(const QDateTime &sentFrom, const QDateTime &sentUntil, const QDateTime &itemDate);
// The zone learnt before (a later start reads it back from the cache); seconds east of UTC.
void setItemZone(int seconds);
int itemZone();
bool itemZoneKnown();

// A moment of the computer's clock as the service stamps its items. The result is labelled UTC, as the
// service's item dates are read.
QDateTime toItemClock(const QDateTime &computerTime);
// A date of the service's items, "yyyy-MM-dd HH:mm:ss", labelled UTC; invalid when it is not one.
QDateTime itemDate(const QString &text);

} // namespace ServiceClock
