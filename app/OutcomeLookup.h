#pragma once

#include "TaskItem.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <optional>

class BaseObject;
class CacheDatabase;

// Creations at the service whose outcome the client cannot know: the request went out whole and no answer
// came back, or the program ended between the call and the recording of its success. Such a task is not
// sent again blindly. It waits here, out of the queue, until a change query has listed what changed at the
// service and its fetches are in: a fetched new object that matches it (and that no other creation has
// claimed) is its result; when the cycle ends with no match, it goes again.
//
// Before a creating call goes out, its persisted rows get a note with the time of the attempt; a task
// restored with that note is looked up first. Only the kinds whose result the service lists with enough to
// match are looked up: SMS and fax sends, new contact groups, contacts and folders. GUI thread only.
class OutcomeLookup
{
public:
    // The cache outlives this object.
    explicit OutcomeLookup(CacheDatabase &cache);

    // Whether the task would create something that a lookup can find.
    static bool canLookUp(const TaskItem &task);

    enum class Start {
        Go,
        // A note says an earlier attempt may have reached the service.
        LookUpFirst,
        // The task names a record whose creation is being looked up: sent now, it would make the record
        // again or name nothing. It waits with the creation (see holdBehind()).
        WaitForCreation,
        // The note, or a claim of an earlier send, could not be written: nothing may go out whose success a
        // later start might not tell from another's.
        Unnoted,
    };
    // Before the task's call: notes the attempt in its rows unless a note is there already.
    Start beforeCall(const TaskItem &task);
    // The service did not create the task's object (it was not reached, or it said no): the note goes.
    void outcomeKnown(const TaskItem &task);
    // The task waits for the next listing of the service's changes. True when it is held (a lookup kind).
    bool hold(const TaskItem &task);
    // A task that names a record whose creation is held waits until that creation is settled, then goes
    // (naming the service's id once a match gave it one).
    void holdBehind(const TaskItem &task);
    // A restored task is held when its rows say it may have gone out; true when it is.
    bool holdIfNoted(const TaskItem &task);
    bool isHolding() const { return !m_held.isEmpty(); }
    QList<TaskItem> heldTasks() const;

    // A change query or a full review was applied: what it lists covers every task held now.
    void listed();
    // The cycle ended: the tasks held before its listing that nothing matched go again, without a lookup
    // at their next start.
    QList<TaskItem> takeUnmatched();
    // The session ended: every held task, to be released; their rows keep the note.
    QList<TaskItem> takeAll();

    // The held task that a fetched object new to the cache is the result of, taken out of the lookup; the
    // object is claimed from then on. None when nothing listed since it was held matches, or the object is
    // claimed already. The matches stand once confirmed; reverted, their tasks are held as before.
    std::optional<TaskItem> match(const BaseObject &fetched);
    void confirmMatches();
    void revertMatches();
    // An object that a creation of this session has (by its answer, or by a match): never another's result.
    void claim(int objectType, int id);
    // A sent item that a send's answer named. Claimed in the cache too until a fetch settles it, since the
    // cache holds it only once fetched: a send restored with a note must not take it for its own. Where the
    // claim cannot be stored, no creation is noted until it can (see beforeCall()).
    void claimSent(int objectType, int id);

private:
    struct Held
    {
        TaskItem task;
        // The service's dates are UTC.
        QDateTime firstAttempt;
        bool listed = false;
        // Waits behind a held creation; never matched itself.
        bool behind = false;
    };
    static bool matches(const Held &held, const BaseObject &fetched);
    // Whether the task names, by its local id, a record whose creation a held task (other than those
    // behind) carries.
    bool namesHeldCreation(const TaskItem &task) const;
    bool saveClaims();
    QDateTime notedAttempt(int taskId);

    CacheDatabase &m_cache;
    QList<Held> m_held;
    // Matched, not confirmed yet: with the object each matched.
    QList<QPair<Held, QPair<int, int>>> m_matched;
    // By sequence number: the attempts of this session whose outcome is still open, and the tasks whose
    // next start goes out without a lookup (theirs found nothing, or their outcome is known and their note
    // could not be removed).
    QHash<int, QDateTime> m_attempts;
    QSet<int> m_cleared;
    // (object type, id)
    QSet<QPair<int, int>> m_claimed;
    QList<QPair<int, int>> m_unsavedClaims;
};

// The persisted task id of a task whose record carries one; 0 for every other task.
int taskIdOf(const TaskItem &task);
