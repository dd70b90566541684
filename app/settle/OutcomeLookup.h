#pragma once

#include "AttemptLog.h"
#include "CallStart.h"
#include "CreationClaims.h"
#include "FetchedPlacement.h"
#include "HeldCreations.h"
#include "LikeSendQuestions.h"
#include "LookupWindow.h"
#include "TaskItem.h"

#include <QList>
#include <functional>
#include <optional>

class CacheDatabase;
class ChangeEntry;
class ObjectRef;
class TaskSettle;
class qtObjectsInfo;

// The owner of every creation whose outcome at the service is unknown: the request went out whole and no
// answer came back, or the program ended between the call and the recording of its success. Such a task is
// not sent again blindly: it waits until the service has listed what changed since its attempt and every
// listed object that could be its result has been fetched and stored. A fetched object that matches it is its
// result; when none does, it goes again; when the lookup cannot tell, the user is asked. The work is done by
// the rooms it holds, each with one job:
//   AttemptLog         notes each creating call before it goes out, so that a later start looks it up first;
//   HeldCreations      which list covers each held attempt, and what each awaits before it can be decided;
//   FetchedPlacement   each fetched object against the attempts' windows: made, like, or nobody's;
//   LikeSendQuestions  the questions, with the like items CopyPairing names, and the user's answers;
//   CreationClaims     what the account's own creations made, never another's result;
//   LookupWindow       how the service's dates read against the computer's clock.
// Each call that decides hands back what it decided, for its caller to pass on at once. Only the kinds whose
// result the service lists with enough to match are looked up: SMS and fax sends, new contact groups, contacts
// and folders. GUI thread only.
class OutcomeLookup
{
public:
    // The cache outlives this object.
    explicit OutcomeLookup(CacheDatabase &cache);

    // A task that waits for a creation is held behind it (holdBehind()).
    using Start = CallStart;
    // Before the task's call. settlePending: the settle of an earlier change waits to be written.
    Start beforeCall(const TaskItem &task, bool settlePending = false);
    // The service did not create the task's object (it was not reached, or it said no): the note goes.
    void outcomeKnown(const TaskItem &task) { m_attempts.outcomeKnown(task); }
    // The task's result is applied and its rows are gone: nothing of its attempt is kept.
    void resultApplied(const TaskItem &task) { m_attempts.resultApplied(task); }
    // Nothing held, asked or kept of an attempt: what a session of creations whose answers came and whose
    // results were stored leaves.
    bool holdsNothing() const;
    // The answer is lost: the task waits for the service's list. True when it is held (a lookup kind).
    bool hold(const TaskItem &task);
    // A task that names a record whose creation is held waits until that creation is settled, then goes
    // (naming the service's id once a match gave it one).
    void holdBehind(const TaskItem &task);
    // A restored task is held when its rows say it may have gone out, or waits for the user's answer again
    // when an earlier session asked it (askRestored()); true when it is.
    bool holdIfNoted(const TaskItem &task);
    // Once the session's first cycle is in, so that a question names an item as the lists show it now.
    LikeSendQuestions::Restored askRestored();
    // Held, or waiting for the user's answer.
    QList<TaskItem> heldTasks() const;

    // The change log's timestamp that the next change query starts from.
    void setChangeLogStamp(int stamp) { m_changeLogStamp = stamp; }
    // A change query (from the current change-log timestamp) or a full review was answered.
    void listed(const QList<ChangeEntry> &entries, bool fullReview)
    {
        m_held.listed(entries, fullReview, m_changeLogStamp);
    }
    // After decide(): the timestamp to query the change log from, for the held tasks that a cycle's list could
    // not cover; where that list does not cover one either, the next decide() asks the user.
    std::optional<int> lookBackFrom() { return m_held.lookBackFrom(); }
    // The cycle ended: claims no note can list any more are forgotten.
    void forgetOldClaims();

    // What a fetched batch decided, handed back at once: the held tasks whose result it brings, each with its
    // object (they stand once fetchStored() confirms them; fetchNotStored() holds them again); the sends asked
    // about that it left with nothing listed that could be theirs, which go again; and those whose question
    // names another item now.
    struct Matched : LikeSendQuestions::Paired
    {
        FetchedPlacement::Made made;
    };
    Matched match(const qtObjectsInfo &fetched);
    // The batch fetched for these objects is stored, or was not, or the service refused the fetch of this
    // object for good.
    void fetchStored(const QList<ObjectRef> &asked) { m_held.fetchStored(asked); }
    void fetchNotStored() { m_held.fetchNotStored(); }
    void fetchGivenUp(const ObjectRef &object) { m_held.fetchGivenUp(object); }

    struct Decisions : LikeSendQuestions::Paired
    {
        // Nothing listed was their result: they go again, without a lookup at their next start.
        QList<TaskItem> again;
        // The user says whether they go again (settleAsked()); meanwhile they stay held.
        QList<TaskItem> ask;
        // Listed objects whose claim could not be read: fetched once more, the tasks still held.
        QList<ObjectRef> fetchAgain;
    };
    // The cycle ended: the held tasks whose list is in are decided; the others stay held. Beside them (Paired),
    // the questions asked before that the pairing renamed or released.
    Decisions decide();
    // All the cycle's end asks of the lookup, in one: decide(); claims no note can list any more forgotten; the
    // restored questions, asked once the session's first cycle is in, with what their pairing renamed and
    // released. A question asked here for the first time shows the words of now, and is not renamed.
    struct CycleEnd
    {
        Decisions decided;
        QList<TaskItem> renamed;
        QList<TaskItem> restoredAsks;
        QList<TaskItem> released;
    };
    CycleEnd endCycle();

    // The questions, for what they say.
    const LikeSendQuestions &questions() const { return m_questions; }
    // The user's answer on a task of Decisions::ask (LikeSendQuestions::settleAsked()).
    LikeSendQuestions::Answered settleAsked(int sequence, bool again, int namedCopy, TaskSettle &unit);

    // The tasks held behind a creation that which picks, taken out of the lookup.
    QList<TaskItem> takeBehind(const std::function<bool(const TaskItem &)> &which)
    {
        return m_held.takeBehind(which);
    }
    // The session ended: every held task, to be released; their rows keep the note.
    QList<TaskItem> takeAll();

    // An object that a creation has made (by its answer, or by a match): never another's result, in this run
    // or a later one once the settle that stores the claim is written; no creation is noted before (see
    // beforeCall()).
    void claim(int objectType, int id, TaskSettle &settle);
    // What an answered creation or send made (its record's service id), claimed; nothing when the service
    // refused it. A sent item's date, once fetched, tells how the service's dates read against the computer's
    // clock, which the account's cache keeps.
    void claimAnswered(const TaskItem &task, TaskSettle &settle);
    // At log-in: what the account's cache kept of the service's dates.
    void restoreClock() { m_window.restore(); }

private:
    // Whether the task names, by its local id, a record whose creation a task held before it (or any held
    // task, for one not held) or one the user is asked about carries.
    bool namesHeldCreation(const TaskItem &task) const;
    // Released by a pairing or by an answer: their next calls are attempts of their own.
    void goAfresh(const QList<TaskItem> &tasks);
    LikeSendQuestions::Paired pairAgain();

    int m_changeLogStamp = 0;
    LookupWindow m_window;
    CreationClaims m_claims;
    AttemptLog m_attempts;
    HeldCreations m_held;
    FetchedPlacement m_placement;
    LikeSendQuestions m_questions;
};
