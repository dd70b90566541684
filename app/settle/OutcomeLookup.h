#pragma once

#include "AttemptNote.h"
#include "CreationDependency.h"
#include "CreationClaims.h"
#include "CreationMatch.h"
#include "LookupWindow.h"
#include "TaskItem.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>

class BaseObject;
class CacheDatabase;
class ChangeEntry;
class ObjectRef;
class TaskSettle;
class qtObjectsInfo;

// The owner of every creation whose outcome at the service is unknown: the request went out whole and no
// answer came back, or the program ended between the call and the recording of its success. Such a task
// is not sent again blindly. It waits here, out of the queue, until the service has listed what changed
// since its attempt and every listed object that could be its result has been fetched and stored: a
// fetched object that matches it (stored before or not, and claimed by no other creation) is its result;
// when none does, it goes again; when one of them could not be fetched at all, or a like one is dated where
// the clocks cannot tell whether it is its result, or is a fax to the same numbers (the service lists
// nothing of its documents), the user is asked. A listed object stands for one creation at most: a held
// creation goes again by itself only when nothing listed could be its own; where like sends went out together
// and their like items cannot be told apart, each is asked about, one question at a time, each naming the item
// that CopyPairing gives it and when its call went out, and saying so where another of the user's sends may
// own that item. Each answer pairs the rest again: an item the user took for a send's own is no other's, and a
// send left with nothing that could be its own goes again without a question (takeReleased()).
//
// Before a creating call goes out, its persisted rows get a note with the time of the attempt and the
// change log's timestamp; a task restored with that note is looked up first. A sent item matches only when
// the service dated it within the attempt's own window, read on the service's item clock (LookupWindow): the
// clocks narrow a match, and exclude a like item only where they are sure of it; a window placed by a guess
// (nothing learnt of the service's dates) never matches, it only asks. A contact, group or folder, which
// carry no date, matches only when a change query from no later than the noted timestamp listed it. A list
// that cannot cover the attempt (a full review, or a change query from a later timestamp) decides nothing:
// the change log is then asked from the note's timestamp (lookBackFrom()), and where even that list is not
// given, the user is asked. Only the kinds whose result the service lists with enough to match are looked
// up: SMS and fax sends, new contact groups, contacts and folders. GUI thread only.
class OutcomeLookup
{
public:
    // The cache outlives this object.
    explicit OutcomeLookup(CacheDatabase &cache);

    enum class Start {
        Go,
        // A note says an earlier attempt may have reached the service.
        LookUpFirst,
        // The task names a record whose creation is being looked up: sent now, it would make the record
        // again or name nothing. It waits with the creation (see holdBehind()).
        WaitForCreation,
        // The note could not be written, or an earlier settle (with its claims) is not written yet: nothing
        // may go out whose success a later start might not tell from another's.
        Unnoted,
    };
    // Before the task's call: notes the attempt in its rows unless a note is there already. settlePending:
    // the settle of an earlier change waits to be written.
    Start beforeCall(const TaskItem &task, bool settlePending = false);
    // The service did not create the task's object (it was not reached, or it said no): the note goes.
    void outcomeKnown(const TaskItem &task);
    // The task's result is applied and its rows are gone: nothing of its attempt is kept.
    void resultApplied(const TaskItem &task);
    // Nothing held, asked or kept of an attempt: what a session of creations whose answers came
    // and whose results were stored leaves.
    bool holdsNothing() const;
    // The answer is lost: the task waits for the service's list. True when it is held (a lookup kind).
    bool hold(const TaskItem &task);
    // A task that names a record whose creation is held waits until that creation is settled, then goes
    // (naming the service's id once a match gave it one).
    void holdBehind(const TaskItem &task);
    // A restored task is held when its rows say it may have gone out, or waits for the user's answer again
    // when an earlier session asked it (askRestored()); true when it is.
    bool holdIfNoted(const TaskItem &task);
    // Once the session's first cycle is in, so that a question names an item as the lists show it now: the
    // restored tasks that an earlier session asked the user about, each paired again with the others and with
    // what was claimed since, to be asked again, never sent unasked. One whose every like item was taken for
    // another's own is released instead (takeReleased()). Beside them, the questions asked before whose words
    // their pairing changed (see Decisions::renamed).
    struct Restored
    {
        QList<TaskItem> asks;
        QList<TaskItem> renamed;
    };
    Restored askRestored();
    // Held, or waiting for the user's answer.
    QList<TaskItem> heldTasks() const;

    // The change log's timestamp that the next change query starts from.
    void setChangeLogStamp(int stamp) { m_changeLogStamp = stamp; }
    // A change query (from the current change-log timestamp) or a full review was answered: for each held
    // task whose attempt it covers, the objects of the task's kind that it lists are to be fetched before
    // the task is decided.
    void listed(const QList<ChangeEntry> &entries, bool fullReview);
    // After decide(): the timestamp to query the change log from, for the held tasks that a cycle's list
    // could not cover; none when every held task is listed. A task is looked back for once: where that list
    // does not cover it either, the next decide() asks the user.
    std::optional<int> lookBackFrom();
    // The cycle ended: claims no note can list any more are forgotten.
    void forgetOldClaims();

    // What a fetched batch decided, handed back at once: the held tasks whose result it brings, each with its
    // object, taken out of the lookup (they stand once fetchStored() confirms them; fetchNotStored() holds them
    // again); the sends asked about that it left with nothing listed that could be theirs, which go again; and
    // those whose question names another item now.
    struct Matched
    {
        QList<QPair<TaskItem, const BaseObject *>> made;
        QList<TaskItem> released;
        QList<TaskItem> renamed;
    };
    Matched match(const qtObjectsInfo &fetched);
    // The batch fetched for these objects is stored: none of them is awaited any more.
    void fetchStored(const QList<ObjectRef> &asked);
    void fetchNotStored();
    // The service refused the fetch of this object for good.
    void fetchGivenUp(const ObjectRef &object);

    struct Decisions
    {
        // Nothing listed was their result: they go again, without a lookup at their next start.
        QList<TaskItem> again;
        // A listed object that may be their result could not be read, or is like it and the clocks cannot
        // tell whether it is (doubtOf()): the user says whether they go again (settleAsked()); meanwhile they
        // stay held.
        QList<TaskItem> ask;
        // Listed objects whose claim could not be read: fetched once more, the tasks still held.
        QList<ObjectRef> fetchAgain;
        // Asked about before, and left with nothing listed that could be their own: they go again, unanswered.
        QList<TaskItem> released;
        // Asked about before, and named another item, or told of other like sends, by what was decided now: to
        // be asked again in the words of now. Each call that pairs the questions again hands these back.
        QList<TaskItem> renamed;
    };
    // The cycle ended: the held tasks whose list is in are decided; the others stay held.
    Decisions decide();
    // All the cycle's end asks of the lookup, in one: decide(); claims no note can list any more forgotten; the
    // restored questions, asked once the session's first cycle is in (askRestored()); the questions asked
    // before whose words either pairing changed (none that is asked here for the first time, which shows the
    // words of now anyway); and the sends those left with no like item (takeReleased()).
    struct CycleEnd
    {
        Decisions decided;
        QList<TaskItem> renamed;
        QList<TaskItem> restoredAsks;
        QList<TaskItem> released;
    };
    CycleEnd endCycle();
    // Why the user is asked about a task of Decisions::ask; none once answered.
    struct Doubt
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
    std::optional<Doubt> doubtOf(int sequence) const;
    // The user's answer on a task of Decisions::ask: the task when it is still this session's, to be queued
    // again when again is set, or else done with; then the item its question named (namedCopy, the id the user
    // read; 0: the one named now) is its own, and no other's. What the answer writes goes into unit, which the
    // caller writes with the rest of the answer: the note of a task that goes again loses its question, and the
    // notes of the questions it pairs again take their new words; until the unit is written, a later start
    // asks as before the answer.
    // Beside the task, the other questions whose words the answer changed.
    struct Answered
    {
        std::optional<TaskItem> task;
        QList<TaskItem> renamed;
    };
    Answered settleAsked(int sequence, bool again, int namedCopy, TaskSettle &unit);
    // The tasks asked about whose every like item has since been taken for another's own (by an answer, or a
    // match): nothing listed can be theirs, and they go again without a question.
    QList<TaskItem> takeReleased();
    // Held or asked: the task the user is asked about, still this session's.
    std::optional<TaskItem> askedTask(int sequence) const;
    // The user said the task is done: the item its question named is claimed in the unit that drops its rows.
    void claimNamedCopy(const TaskItem &task, TaskSettle &settle);

    // The tasks held behind a creation that which picks, taken out of the lookup.
    QList<TaskItem> takeBehind(const std::function<bool(const TaskItem &)> &which);

    // The session ended: every held task, to be released; their rows keep the note.
    QList<TaskItem> takeAll();

    // An object that a creation has made (by its answer, or by a match): never another's result, in this run
    // or a later one once the settle that stores the claim is written; no creation is noted before (see
    // beforeCall()).
    void claim(int objectType, int id, TaskSettle &settle);
    // What an answered creation or send made (its record's service id), claimed; nothing when the service
    // refused it. A sent item's date, once fetched, tells how the service's dates read against the
    // computer's clock, which the account's cache keeps.
    void claimAnswered(const TaskItem &task, TaskSettle &settle);
    // At log-in: what the account's cache kept of the service's dates.
    void restoreClock() { m_window.restore(); }

private:
    struct Like
    {
        AttemptWindow::Nearness nearness;
        QString date;
        int folderId = 0;
    };
    struct Held
    {
        explicit Held(const TaskItem &task) : task(task) {}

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
        // Fetched objects like it, claimed by no creation, each with where its date puts it against the
        // attempt: the candidates it shares with the other held creations.
        QHash<QPair<int, int>, Like> likes;
        // Asked about because of its likes, which name the item of its question (pairAsked()).
        bool paired = false;
        // Once the user is asked: why, and the item the question names (none when it names none).
        std::optional<Doubt> asked;
        std::optional<QPair<int, int>> offered;
        // Asked by an earlier session, whose note named these like items: paired again once the session's first
        // cycle is in (readNotedLikes()).
        bool restored = false;
        QList<int> noted;
        // (object type, id): listed since the attempt, of a kind that may be its result, not stored yet.
        QSet<QPair<int, int>> awaited;
    };
    // Whether a list of the changes from the current change-log timestamp (or a full review) holds every
    // object the held task's attempt may have made.
    bool covers(const Held &held, bool fullReview) const;
    bool mayBeResult(const Held &held, const ChangeEntry &entry) const;
    bool isAwaited(const QPair<int, int> &object) const;
    // Whether the held task's list is in and every object listed since its attempt is fetched, or the
    // change log could not give that list.
    static bool isReady(const Held &held);
    // The object is taken for a creation's own (by a match, or by the user's answer): no other's like item.
    void forgetLike(const QPair<int, int> &object);
    // Names each question asked for its likes the item CopyPairing gives it, notes what changed, and releases
    // those left with no like item open. The notes it changes are written at once, or into the unit given.
    // Hands back the questions asked before whose words it changed.
    [[nodiscard]] QList<TaskItem> pairAsked(TaskSettle *unit = nullptr);
    // A restored question's like items, as the note names them and the cache and the claims have them now.
    void readNotedLikes(Held &held);
    // A restored question that can name no item: it asks only whether its send goes again.
    void askNamingNothing(Held &held);
    // The question's reason as a note of an earlier session gives it.
    Doubt notedDoubt(const AttemptNote &note) const;
    // The question on a held task that the user is asked, as doubtOf() gives it.
    Doubt doubtFor(const Held &held, const std::optional<QPair<int, int>> &named) const;
    // Whether the task names, by its local id, a record whose creation a task held before it (or any held
    // task, for one not held) or one the user is asked about carries.
    bool namesHeldCreation(const TaskItem &task) const;
    std::optional<AttemptNote> notedAttempt(const TaskItem &task) { return AttemptNote::read(m_cache, task); }
    // Keeps the question with the task's rows, so that a later start asks again; or, with none asked any more,
    // leaves only the attempt there.
    void noteDoubt(const Held &held, TaskSettle *unit = nullptr);
    // Notes the attempt in the task's rows, and for this run.
    Start noteAttempt(const TaskItem &task, bool settlePending);

    CacheDatabase &m_cache;
    int m_changeLogStamp = 0;
    QList<Held> m_held;
    QList<Held> m_asking;
    // Matched, not confirmed yet: with the object each matched.
    QList<QPair<Held, QPair<int, int>>> m_matched;
    // Awaited objects whose claim could not be read: the tasks awaiting them cannot tell yet.
    QSet<QPair<int, int>> m_unread;
    // By sequence number: the attempts of this session whose outcome is still open, and the tasks whose next
    // start goes out without a lookup of the last (theirs found nothing, or their outcome is known and their
    // note could not be removed).
    QHash<int, AttemptNote> m_attempts;
    QSet<int> m_cleared;
    // The lookup kind's task that made the last call while its outcome is open.
    std::optional<int> m_inCall;
    // By sequence number, the item the user took for the send's own, until its drop claims it; the asked
    // tasks left with no like item.
    QHash<int, QPair<int, int>> m_answered;
    QList<TaskItem> m_released;
    CreationClaims m_claims;
    LookupWindow m_window;
};
