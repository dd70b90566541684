#pragma once

#include "TaskItem.h"

class AttemptWindow;
class BaseObject;
class LookupWindow;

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

    // Whether a sent item reads as the task's result in all the service lists of it but its date.
    static bool readsAs(const TaskItem &task, const BaseObject &fetched);

    enum class Likeness {
        Other,
        Same,
        // Like it in all the service lists of it, yet maybe another's: dated where the clocks cannot tell
        // (outside the attempt's window only under a reading they are not sure of: a zone moved, a clock set,
        // a guess; or within a window that only a guess placed), or a fax, whose documents the service does
        // not list.
        Alike,
    };
    // What the fetched object is to the task attempted as attempt says, its dates read by window.
    static Likeness of(const TaskItem &task, const AttemptWindow &attempt, const LookupWindow &window,
                       const BaseObject &fetched);
};
