#include "AttemptNote.h"

#include "CacheDatabase.h"
#include "CreationDependency.h"
#include "LookupWindow.h"
#include "ServiceClock.h"

#include <QStringList>
#include <algorithm>
#include <QUrl>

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
    const QStringList parts =
        cache.getTaskParam(taskId, goingOutParameter).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    bool ok = false;
    const qint64 seconds = parts.value(0).toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    // A note written before it carried the bound: the task tells it all the same.
    const qint64 due = parts.value(2).toLongLong(&ok);
    const bool dueNoted = ok;
    const qint64 boundMs = ok ? (due - seconds) * 1000 : LookupWindow::answerBoundMs(task);
    const std::optional<AttemptWindow> window = AttemptWindow::fromText(parts.mid(4).join(QLatin1Char(' ')));
    AttemptNote note{window.value_or(AttemptWindow::onWallClock(seconds * 1000, boundMs)), std::nullopt};
    if (const int stamp = parts.value(1).toInt(&ok); ok)
        note.changeLogStamp = stamp;
    const QStringList doubt = parts.value(3).split(doubtSeparator);
    // A note of an older run has no such field: nobody was asked. One that cannot be read says somebody was,
    // for a reason this run cannot tell.
    const QString code = doubt.value(0);
    note.doubt = code.isEmpty() ? 0 : code.toInt(&ok);
    if (!ok && !code.isEmpty())
        note.doubt = unreadDoubt;
    note.doubtFolder = doubt.value(1).toInt();
    note.doubtDate = QUrl::fromPercentEncoding(doubt.value(2).toLatin1());
    // Absent in a note of an older run: one send, one item.
    note.doubtCopy = doubt.value(3).toInt();
    note.likeSends = qMax(1, doubt.value(4).toInt());
    note.likeListed = qMax(1, doubt.value(5).toInt());
    for (const QString &id : doubt.value(6).split(candidateSeparator, Qt::SkipEmptyParts))
        note.doubtCandidates.append(id.toInt());
    const bool dueSound = !dueNoted || !window || (boundMs >= 0 && boundMs <= (window->callBoundMs() + 999) / 1000 * 1000 + 1000);
    if (!dueSound || !note.isSound(task))
        note.doubt = unreadDoubt;
    return note;
}

bool AttemptNote::isSound(const TaskItem &task) const
{
    // The bound is noted in whole seconds, rounded up.
    if (!attempt.isSound(LookupWindow::answerBoundMs(task) + 1000))
        return false;
    if (doubt != alikeCode)
        return true;
    const bool idsSound = doubtCopy >= 0 && std::all_of(doubtCandidates.begin(), doubtCandidates.end(),
                                                         [](int id) { return id > 0; });
    const bool copyWeighed = doubtCandidates.isEmpty() || doubtCandidates.contains(doubtCopy);
    return ServiceClock::itemDate(doubtDate).isValid() && idsSound && copyWeighed;
}

bool AttemptNote::hasRows(CacheDatabase &cache, int taskId)
{
    return taskId > 0 && !cache.getTaskParam(taskId, QStringLiteral("OBJECT_TYPE")).isEmpty();
}

bool AttemptNote::write(CacheDatabase &cache, int taskId) const
{
    // The due time rounded up: the note keeps whole seconds.
    const qint64 attemptMs = attempt.attempt().wallMs;
    const QString text = QString::number(attemptMs / 1000) + QLatin1Char(' ') +
                         QString::number(changeLogStamp.value_or(0)) + QLatin1Char(' ') +
                         QString::number((attemptMs + attempt.callBoundMs() + 999) / 1000) + QLatin1Char(' ') +
                         doubtText() + QLatin1Char(' ') + attempt.toText();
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
