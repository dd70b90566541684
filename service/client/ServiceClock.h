#pragma once

#include <QDateTime>
#include <optional>

// The service's clock as the client reads it. The service dates its items by its own clock, in its own
// zone; the computer's clock may run ahead or behind. The HTTP Date of the service's replies says what the
// service's clock reads (in UTC, to the second), as far as whatever stands between can be trusted; what the
// service's item dates read is learnt from the client's own confirmed sends (StampClock). The replies' Date
// is written by the worker that reads them and read by the GUI thread: lock-free.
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
// A date of the service's items, "yyyy-MM-dd HH:mm:ss", labelled UTC; invalid when it is not one.
QDateTime itemDate(const QString &text);
// A moment on the service's item clock (ms since the epoch, as itemDate() reads it) as the service dates items.
QString itemDateText(qint64 itemClockMs);

} // namespace ServiceClock
