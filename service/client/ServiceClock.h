#pragma once

#include <QDateTime>
#include <optional>

// The service's clock as the client learns it. The service dates its items by its own clock, in its own
// zone; the computer's clock may run ahead or behind. The HTTP Date of the service's replies says what the
// service's clock reads (in UTC, to the second), and the dates the service gives the client's own confirmed
// sends say in which zone it stamps its items. Until then the zone is not known. The replies' Date is written
// by the worker that reads them and read by the GUI thread: lock-free. The zone is the GUI thread's.
namespace ServiceClock {

// The computer's clock, as the program reads it everywhere it compares with the service's.
QDateTime computerNow();
// Tests only: makes the computer's clock read that many seconds ahead (negative: behind).
void setComputerSkew(int seconds);

// The HTTP Date of a reply (RFC 1123 or its older forms), read now.
void noteReplyDate(const char *httpDate);
// The service's clock less the computer's, in ms, as the last reply with a readable Date told; none before.
// A proxy or a balancer node may put any Date there: good only for a guess.
std::optional<qint64> replyOffsetMs();
// A send that went out at sentFrom and was confirmed by sentUntil (the computer's clock) was dated itemDate by
// the service: the zone of its stamps, to the quarter hour, learnt and returned (none when a date is not
// valid).
std::optional<int> noteConfirmedItem(const QDateTime &sentFrom, const QDateTime &sentUntil,
                                     const QDateTime &itemDate);
// Seconds east of UTC; none while not known. Set at log-in to what the account's cache kept.
void setItemZone(std::optional<int> seconds);
std::optional<int> itemZone();

// A moment of the computer's clock on the service's clock, in UTC.
QDateTime toServiceClock(const QDateTime &computerTime);
// A date of the service's items, "yyyy-MM-dd HH:mm:ss", labelled UTC; invalid when it is not one.
QDateTime itemDate(const QString &text);

} // namespace ServiceClock
