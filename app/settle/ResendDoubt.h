#pragma once

#include <QString>

// Why the user is asked whether a creation whose answer was lost goes again, and what the question names.
struct ResendDoubt
{
    enum class Cause {
        // A listed object that may be its result could not be read.
        Unreadable,
        // A listed item like it, which the clocks cannot tell from its result: named by its date as the
        // service gave it, and its folder.
        Alike,
        // An earlier session asked for a reason this one cannot read: nothing is known of what was listed.
        Unknown,
    };
    Cause cause = Cause::Unknown;
    QString date = QString();
    int folderId = 0;
    // Its id, so that the user can look at it; 0 when none is known.
    int copyId = 0;
    // When the user's own call went out, on the computer's wall clock (ms since the epoch); 0 if unknown.
    qint64 attemptMs = 0;
    // The same moment as the service would have dated an item then, so that it reads beside a listed item's
    // date on one clock.
    QString attemptDate = QString();
    // Whether attemptDate reads on the clock of the listed item's date as learnt, or only as guessed.
    bool attemptOnItemClock = false;
    // The user's own sends like this one that are in doubt (this one included), and the like items listed
    // for them: more than one send, and the item named may be another's of the user's.
    int likeSends = 1;
    int likeListed = 1;
    // The like sends that went out with it, as first asked about together, and its place among them in the
    // order their calls went out (1 for the first): like sends show one text, one number and, queued
    // together, one second. Kept while the others are answered, so that each send keeps the place its
    // question first gave it.
    int sentTogether = 1;
    int likeOrder = 1;
};
