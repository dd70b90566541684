#pragma once

#include "AttemptWindow.h"
#include "TaskItem.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class CacheDatabase;

// An attempt of a creating call whose outcome is open, kept with the task's persisted rows so that a later
// start looks it up before the task goes again: on the computer's clocks and on the service's item clock.
struct AttemptNote
{
    AttemptWindow attempt;
    // The change log's timestamp at the attempt; none in a note of an older run.
    std::optional<int> changeLogStamp;
    // Why the user was asked whether it goes again (a code of the lookup's), none while nobody is asked: the
    // question outlives the session and is asked again at the next start.
    int doubt = 0;
    // The code of a doubt field that could not be read.
    static constexpr int unreadDoubt = -1;
    // The listed item that question is about, so that it is named again: its date as the service gave it,
    // and its folder. No date when the question names none.
    QString doubtDate = QString();
    int doubtFolder = 0;
    // Its id (0 in a note of an older run), and how many of the user's own sends like the task, and how many
    // like items listed, the question weighed it among.
    int doubtCopy = 0;
    int likeSends = 1;
    int likeListed = 1;
    // The ids of every like item the question weighed for it, the one named among them: a later start pairs
    // them again with the other questions and with what was claimed since. Empty in a note of an older run.
    QList<int> doubtCandidates = QList<int>();

    // The note in the task's rows; none when it has no rows or no note. A note that holds what this program
    // never writes (a number out of range, a window wider than the task's call could take, fields that
    // disagree with each other, with the cache or with now, a question about a like item without its date)
    // says that somebody was asked for a reason this run cannot tell: nothing in it settles the task.
    static std::optional<AttemptNote> read(CacheDatabase &cache, const TaskItem &task);
    // Whether the task's rows are stored, so that a note can go with them.
    static bool hasRows(CacheDatabase &cache, int taskId);
    // Writes the note into the rows of the task; false when it could not be stored.
    bool write(CacheDatabase &cache, int taskId) const;
    // Removes the note from the task's rows; false when it could not be removed.
    static bool clear(CacheDatabase &cache, int taskId);

private:
    // The note's fields with their ranges checked and agreeing with each other; none where they do not.
    static std::optional<AttemptNote> fromFields(const QStringList &fields, const TaskItem &task);
    void readDoubt(const QString &field);
    QString doubtText() const;
    // Whether the attempt is one this program notes for the task, agreeing with the cache and with now.
    bool isSound(CacheDatabase &cache, const TaskItem &task) const;
    // Whether the question names a like item as this program notes one.
    bool isDoubtSound() const;
};
