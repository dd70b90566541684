#pragma once

#include "AttemptNote.h"
#include "HeldCreation.h"
#include "ResendDoubt.h"
#include "TaskItem.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <optional>

class CacheDatabase;
class CreationClaims;
class HeldCreations;
class LookupWindow;
class TaskSettle;

// The questions on creations whose answers were lost and whose results the lookup cannot tell: the user says
// whether each goes again. Where like sends went out together and their like items cannot be told apart, each
// is asked about, one question at a time, each naming the item that CopyPairing gives it and when its call went
// out, and saying so where another of the user's sends may own that item. Each answer pairs the rest again: an
// item the user took for a send's own is no other's, and a send left with nothing that could be its own is
// released, to go again without a question. Every call that pairs hands back what it changed. The question is
// kept in the task's note, so that a later start asks it again, paired with what is claimed by then. GUI thread
// only.
class LikeSendQuestions
{
public:
    // All outlive this object. The held creations are read for the like sends not decided yet, and lose the
    // items taken for a send's own.
    LikeSendQuestions(CacheDatabase &cache, CreationClaims &claims, const LookupWindow &window, HeldCreations &held)
        : m_cache(cache), m_claims(claims), m_window(window), m_held(held)
    {
    }

    // A creation decided to be asked about: a listed object that may be its result could not be read, and
    // its question is noted at once; or like items were listed for it, and it names one once all the questions
    // are paired (pair()).
    void askUnreadable(HeldCreation held);
    void askAlike(HeldCreation held);
    // A task that an earlier session asked about, as its note keeps the question: asked again once the
    // session's first cycle is in (askRestored()), never sent unasked.
    void restore(const TaskItem &task, const AttemptNote &note);

    // What a pairing changed: the questions asked before whose words it changed (named another item, or told
    // of other like sends), to be asked again; and the sends asked about that it left with nothing listed that
    // could be their own, taken out to go again (their notes no longer hold the question).
    struct Paired
    {
        QList<TaskItem> renamed;
        QList<TaskItem> released;
    };
    // Names each question asked for its likes the item CopyPairing gives it, and notes what changed, at once or
    // into the unit given.
    [[nodiscard]] Paired pair(TaskSettle *unit = nullptr);
    // The restored questions, each paired again with the others and with what was claimed since; one whose
    // every like item was taken for another's own is released. Beside them, the questions asked before whose
    // words the pairing changed (none of those asked here, which show the words of now anyway).
    struct Restored : Paired
    {
        QList<TaskItem> asks;
    };
    [[nodiscard]] Restored askRestored();

    std::optional<ResendDoubt> doubtOf(int sequence) const;
    // The task the user is asked about, still this session's.
    std::optional<TaskItem> askedTask(int sequence) const;
    // The user's answer: the task, when it is still this session's, taken out; with again, its note loses the
    // question, and without, the item its question named (namedCopy, the id the user read; 0: the one named
    // now) is its own and no other's (takeAnswered()). What the answer writes goes into unit.
    struct Answered : Paired
    {
        std::optional<TaskItem> task;
    };
    [[nodiscard]] Answered settleAsked(int sequence, bool again, int namedCopy, TaskSettle &unit);
    // The item the user took for the send's own, (object type, id), to be claimed by its drop.
    std::optional<QPair<int, int>> takeAnswered(int sequence)
    {
        // None where the answer took no item: a question that named none, or the send going again.
        if (!m_answered.contains(sequence))
            return std::nullopt;
        return m_answered.take(sequence);
    }

    const QList<HeldCreation> &all() const { return m_asking; }
    // The object is taken for a creation's own: no question's like item.
    void forgetLike(const QPair<int, int> &object);
    bool isEmpty() const { return m_asking.isEmpty() && m_answered.isEmpty(); }
    void clear();

private:
    // A restored question's like items, as the note names them and the cache and the claims have them now.
    void readNotedLikes(HeldCreation &held);
    // A restored question that can name no item: it asks only whether its send goes again.
    static void askNamingNothing(HeldCreation &held);
    // The question's reason as a note of an earlier session gives it.
    ResendDoubt notedDoubt(const AttemptNote &note) const;
    // The question on a held task, naming the item named.
    ResendDoubt doubtFor(const HeldCreation &held, const std::optional<QPair<int, int>> &named) const;
    // Keeps the question with the task's rows, so that a later start asks again; or, with none asked any more,
    // leaves only the attempt there.
    void noteDoubt(const HeldCreation &held, TaskSettle *unit = nullptr);
    // Whether the question says anything other than before.
    static bool differs(const ResendDoubt &before, const ResendDoubt &now);

    CacheDatabase &m_cache;
    CreationClaims &m_claims;
    const LookupWindow &m_window;
    HeldCreations &m_held;
    QList<HeldCreation> m_asking;
    // By sequence number, the item the user took for the send's own, until its drop claims it.
    QHash<int, QPair<int, int>> m_answered;
};
