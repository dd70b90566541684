#pragma once

#include "AttemptWindow.h"
#include "ResendDoubt.h"
#include "TaskItem.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <optional>

// A listed item like a held creation's result: where its date puts it against the attempt, and what a
// question on it shows.
struct LikeItem
{
    AttemptWindow::Nearness nearness;
    QString date;
    int folderId = 0;
};

// A creation whose outcome at the service is unknown, as the lookup keeps it from its hold to its decision,
// and while the user is asked about it.
struct HeldCreation
{
    explicit HeldCreation(const TaskItem &task) : task(task) {}

    TaskItem task;
    // The first attempt (none only for a task held behind another).
    std::optional<AttemptWindow> attempt;
    // The change log's timestamp at the attempt; none in a note of an older run.
    std::optional<int> changeLogStamp;
    bool listed = false;
    // The change log was asked from the note's timestamp for it, and (lookBackFailed) answered with a
    // list that does not cover it either.
    bool lookedBack = false;
    bool lookBackFailed = false;
    // Waits behind a held creation; never matched itself.
    bool behind = false;
    // A listed object that may be its result could not be fetched.
    bool unreadable = false;
    // Fetched objects like it, claimed by no creation, by (object type, id): the candidates it shares with the
    // other held creations.
    QHash<QPair<int, int>, LikeItem> likes;
    // Asked about because of its likes, which name the item of its question (LikeSendQuestions::pair()).
    bool paired = false;
    // Once the user is asked: why, and the item the question names (none when it names none).
    std::optional<ResendDoubt> asked;
    std::optional<QPair<int, int>> offered;
    // Asked by an earlier session, whose note named these like items: paired again once the session's first
    // cycle is in.
    bool restored = false;
    QList<int> noted;
    // (object type, id): listed since the attempt, of a kind that may be its result, not stored yet.
    QSet<QPair<int, int>> awaited;
};
