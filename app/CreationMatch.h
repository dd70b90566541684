#pragma once

#include "TaskItem.h"

#include <QDateTime>

class BaseObject;

// The rules by which a fetched object is told to be a lost creation's result: the kinds whose result the
// service lists with enough to match, and what must be alike. A sent item must also be dated within the
// attempt's window (LookupWindow).
class CreationMatch
{
public:
    // Whether the task would create something that a lookup can find.
    static bool canLookUp(const TaskItem &task);
    // The kind of listed object that the task's creation makes.
    static int resultType(const TaskItem &task);
    // Whether objects of the kind carry the service's date.
    static bool isDated(int objectType);

    enum class Likeness {
        Other,
        Same,
        // Dated within the attempt's window only in a zone that the service may stamp in, while the zone
        // is not known.
        SameInAnotherZone,
    };
    // What the fetched object is to the task attempted in the window from attempt to answerDue.
    static Likeness of(const TaskItem &task, const QDateTime &attempt, const QDateTime &answerDue,
                       const BaseObject &fetched);
};
