#include "AttemptNote.h"

#include "CacheDatabase.h"
#include "CreationDependency.h"
#include "LookupWindow.h"
#include "ServiceClock.h"
#include "StoredNumber.h"

#include <QStringList>
#include <QUrl>
#include <algorithm>
#include <limits>

namespace {

// The row of a task's persisted form that says its call may have gone out: the attempt's time in seconds
// since the epoch on the computer's clock, the change log's timestamp then, when the call's answer was due at
// the latest, once the user is asked about it why (with the folder, the encoded date and the id of the item it
// names, the counts of like sends and items and the ids of every like item weighed, after separators), and the
// attempt as AttemptWindow notes it;
// empty (or absent) when no attempt is in doubt. Older runs never read it, and a note of one has only the first
// three or four, or fewer fields after the doubt's code.
const QString goingOutParameter = QStringLiteral("GOING_OUT");
const QChar doubtSeparator = QLatin1Char(';');
const QChar candidateSeparator = QLatin1Char(',');
// The code of a question about a like item listed, which names its date.
const int alikeCode = 2;

} // namespace

std::optional<AttemptNote> AttemptNote::read(CacheDatabase &cache, const TaskItem &task)
{
    const int taskId = taskIdOf(task);
    if (taskId <= 0)
        return std::nullopt;
    const QStringList fields =
        cache.getTaskParam(taskId, goingOutParameter).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (fields.isEmpty())
        return std::nullopt;
    std::optional<AttemptNote> note = fromFields(fields, task);
    if (note && note->isSound(cache, task)) {
        if (!note->isDoubtSound())
            note->doubt = unreadDoubt;
        return note;
    }
    // The row says that a call may have gone out, though not when: somebody is asked, and nothing but this
    // run's wall clock places a window (no item clock, no timestamp) that could take another's item.
    AttemptNote unread{AttemptWindow::onWallClock(ServiceClock::computerNow().toMSecsSinceEpoch(),
                                                  LookupWindow::answerBoundMs(task)),
                       std::nullopt};
    unread.doubt = unreadDoubt;
    return unread;
}

std::optional<AttemptNote> AttemptNote::fromFields(const QStringList &fields, const TaskItem &task)
{
    const qint64 maxSecond = ClockReading::maxWallMs / 1000;
    const std::optional<qint64> second = storedNumber(fields[0], 1, maxSecond);
    // Older runs wrote the first one to four fields; the window follows them, with or without its item clock.
    if (!second || (fields.size() > 4 && fields.size() != 8 && fields.size() != 11))
        return std::nullopt;
    // A note written before it carried the bound: the task tells it all the same.
    AttemptNote note{AttemptWindow::onWallClock(*second * 1000, LookupWindow::answerBoundMs(task)),
                     std::nullopt};
    if (fields.size() > 1) {
        const std::optional<qint64> stamp = storedNumber(fields[1], 0, std::numeric_limits<int>::max());
        if (!stamp)
            return std::nullopt;
        note.changeLogStamp = int(*stamp);
    }
    if (fields.size() > 2) {
        const std::optional<qint64> due = storedNumber(fields[2], *second, maxSecond);
        if (!due)
            return std::nullopt;
        note.attempt.setCallBoundMs((*due - *second) * 1000);
        if (fields.size() > 4) {
            // Written from one reading: the second and the due time are the window's, rounded.
            const std::optional<AttemptWindow> window =
                AttemptWindow::fromText(fields.mid(4).join(QLatin1Char(' ')));
            if (!window || window->attempt().wallMs / 1000 != *second ||
                (window->attempt().wallMs + window->callBoundMs() + 999) / 1000 != *due)
                return std::nullopt;
            note.attempt = *window;
        }
    }
    if (fields.size() > 3)
        note.readDoubt(fields[3]);
    return note;
}

void AttemptNote::readDoubt(const QString &field)
{
    // A note of an older run has fewer fields after the code, and one of a later run may give a code this
    // run does not know; one that cannot be read says somebody was asked, for a reason this run cannot tell.
    const QStringList parts = field.split(doubtSeparator);
    const std::optional<qint64> code =
        storedNumber(parts[0], std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    doubt = code ? int(*code) : unreadDoubt;
    if (doubt != alikeCode)
        return;
    const auto number = [&parts](int index, qint64 low, qint64 absent) -> std::optional<qint64> {
        return index < parts.size() ? storedNumber(parts[index], low, std::numeric_limits<int>::max())
                                    : absent;
    };
    const std::optional<qint64> folder = number(1, std::numeric_limits<int>::min(), 0);
    const std::optional<qint64> copy = number(3, 0, 0);
    // Absent in a note of an older run: one send, one item.
    const std::optional<qint64> sends = number(4, 1, 1);
    const std::optional<qint64> listed = number(5, 1, 1);
    if (parts.size() > 7 || !folder || !copy || !sends || !listed) {
        doubt = unreadDoubt;
        return;
    }
    doubtFolder = int(*folder);
    doubtDate = QUrl::fromPercentEncoding(parts.value(2).toLatin1());
    doubtCopy = int(*copy);
    likeSends = int(*sends);
    likeListed = int(*listed);
    for (const QString &id : parts.value(6).split(candidateSeparator, Qt::SkipEmptyParts)) {
        const std::optional<qint64> candidate = storedNumber(id, 1, std::numeric_limits<int>::max());
        if (!candidate) {
            doubt = unreadDoubt;
            return;
        }
        doubtCandidates.append(int(*candidate));
    }
}

bool AttemptNote::isSound(CacheDatabase &cache, const TaskItem &task) const
{
    // The clock the account's cache keeps. Where it keeps none, or a damaged one, restore() leaves the clock
    // empty, and nothing vouches for an item clock noted as learnt: that is the answer wanted, not a failure.
    StampClock kept;
    kept.restore(cache.itemStampOffset());
    // The bound is noted in whole seconds, rounded up.
    if (!attempt.isSound(LookupWindow::answerBoundMs(task) + 1000, kept, ClockReading::now()))
        return false;
    // Noted as the cache stored it, never beyond (write()); a rebuilt cache stores none yet and keeps the
    // notes of the damaged one.
    const int stored = cache.timestamp();
    return !changeLogStamp || stored == 0 || *changeLogStamp <= stored;
}

bool AttemptNote::isDoubtSound() const
{
    if (doubt != alikeCode)
        return true;
    // The ids are in range as read (readDoubt()); the named one is among those weighed.
    const bool copyWeighed = doubtCandidates.isEmpty() || doubtCandidates.contains(doubtCopy);
    return ServiceClock::itemDate(doubtDate).isValid() && copyWeighed;
}

bool AttemptNote::hasRows(CacheDatabase &cache, int taskId)
{
    return taskId > 0 && !cache.getTaskParam(taskId, QStringLiteral("OBJECT_TYPE")).isEmpty();
}

bool AttemptNote::write(CacheDatabase &cache, int taskId) const
{
    // The due time rounded up: the note keeps whole seconds.
    const qint64 attemptMs = attempt.attempt().wallMs;
    // A cycle moves the timestamp it lists from before it stores it: a stamp noted then would outrun the
    // cache's should the program end first, and read() could not tell it from one that lists too little.
    const int stamp = std::min(changeLogStamp.value_or(0), cache.timestamp());
    const QString text = QString::number(attemptMs / 1000) + QLatin1Char(' ') + QString::number(stamp) +
                         QLatin1Char(' ') +
                         QString::number((attemptMs + attempt.callBoundMs() + 999) / 1000) +
                         QLatin1Char(' ') + doubtText() + QLatin1Char(' ') + attempt.toText();
    return cache.setTaskParam(taskId, goingOutParameter, text);
}

QString AttemptNote::doubtText() const
{
    // The date holds spaces, and the fields of the note are parted by them.
    if (doubtDate.isEmpty())
        return QString::number(doubt);
    QStringList fields{QString::number(doubt), QString::number(doubtFolder),
                             QString::fromLatin1(QUrl::toPercentEncoding(doubtDate)), QString::number(doubtCopy),
                             QString::number(likeSends), QString::number(likeListed)};
    QStringList candidates;
    for (const int id : doubtCandidates)
        candidates.append(QString::number(id));
    fields.append(candidates.join(candidateSeparator));
    return fields.join(doubtSeparator);
}

bool AttemptNote::clear(CacheDatabase &cache, int taskId)
{
    return cache.setTaskParam(taskId, goingOutParameter, QString());
}
