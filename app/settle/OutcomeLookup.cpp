#include "OutcomeLookup.h"

#include "CreationDependency.h"
#include "CreationMatch.h"
#include "ObjectRef.h"
#include "TaskRecords.h"

#include <algorithm>

OutcomeLookup::OutcomeLookup(CacheDatabase &cache)
    : m_window(cache),
      m_claims(cache),
      m_attempts(cache, m_window),
      m_placement(m_held, m_claims, m_window),
      m_questions(cache, m_claims, m_window, m_held)
{
}

bool OutcomeLookup::namesHeldCreation(const TaskItem &task) const
{
    const QList<HeldCreation> &held = m_held.all();
    const QList<HeldCreation> &asking = m_questions.all();
    if (held.isEmpty() && asking.isEmpty())
        return false;
    const QSet<int> named = namedLocalIds(task);
    const auto names = [&named](const HeldCreation &creation) {
        const int local = localIdOf(creation.task);
        return local != 0 && named.contains(local);
    };
    // A creation waiting behind another is as unmade as a held one: what names it waits too, or it would go
    // out with the temporary id. A held task waits only for those held before it, so that a new record and
    // a later edit of it, which name each other, never wait for each other; and the queue's order puts a
    // creation before what names it.
    const auto self = std::find_if(held.begin(), held.end(), [&task](const HeldCreation &creation) {
        return creation.task.sequence == task.sequence;
    });
    // A creation the user is asked about is as undecided as one still held.
    return std::any_of(held.begin(), self, names) || std::any_of(asking.begin(), asking.end(), names);
}

OutcomeLookup::Start OutcomeLookup::beforeCall(const TaskItem &task, bool settlePending)
{
    // The call whose answer a send's confirmation (claimAnswered()) brings.
    m_window.callStarted();
    m_attempts.callStarts();
    if (namesHeldCreation(task))
        return Start::WaitForCreation;
    if (!CreationMatch::canLookUp(task))
        return Start::Go;
    return m_attempts.beforeCall(task, m_changeLogStamp, settlePending);
}

bool OutcomeLookup::holdsNothing() const
{
    return m_held.isEmpty() && m_questions.isEmpty() && m_attempts.isEmpty() && !m_window.awaitsConfirmed();
}

bool OutcomeLookup::hold(const TaskItem &task)
{
    if (!CreationMatch::canLookUp(task))
        return false;
    const AttemptNote note = m_attempts.takeLost(task);
    HeldCreation held(task);
    held.attempt = note.attempt;
    held.changeLogStamp = note.changeLogStamp;
    m_held.hold(held);
    return true;
}

void OutcomeLookup::holdBehind(const TaskItem &task)
{
    HeldCreation held(task);
    held.behind = true;
    m_held.hold(held);
}

bool OutcomeLookup::holdIfNoted(const TaskItem &task)
{
    if (!CreationMatch::canLookUp(task))
        return false;
    const std::optional<AttemptNote> note = m_attempts.noted(task);
    if (!note)
        return false;
    if (note->doubt == 0)
        return hold(task);
    m_questions.restore(task, *note);
    return true;
}

LikeSendQuestions::Restored OutcomeLookup::askRestored()
{
    LikeSendQuestions::Restored restored = m_questions.askRestored();
    goAfresh(restored.released);
    return restored;
}

QList<TaskItem> OutcomeLookup::heldTasks() const
{
    QList<TaskItem> tasks;
    for (const QList<HeldCreation> *list : {&m_held.all(), &m_questions.all()})
        for (const HeldCreation &held : *list)
            tasks.append(held.task);
    return tasks;
}

void OutcomeLookup::forgetOldClaims()
{
    // Kept for every note that a later query may list it to, and for the notes to come, which take the
    // current timestamp. A note of an older run keeps no timestamp: nothing is forgotten while one is held.
    std::optional<int> oldest = m_attempts.oldestStamp(m_changeLogStamp);
    for (const QList<HeldCreation> *list : {&m_held.all(), &m_questions.all()}) {
        for (const HeldCreation &held : *list) {
            if (held.behind)
                continue;
            if (!oldest || !held.changeLogStamp)
                return;
            oldest = std::min(*oldest, *held.changeLogStamp);
        }
    }
    if (!oldest)
        return;
    for (const HeldCreations::Match &match : m_held.matchedNotStored())
        oldest = std::min(*oldest, match.held.changeLogStamp.value_or(0));
    m_claims.forgetBefore(*oldest);
}

void OutcomeLookup::goAfresh(const QList<TaskItem> &tasks)
{
    for (const TaskItem &task : tasks)
        m_attempts.goesAfresh(task.sequence);
}

LikeSendQuestions::Paired OutcomeLookup::pairAgain()
{
    LikeSendQuestions::Paired paired = m_questions.pair();
    goAfresh(paired.released);
    return paired;
}

OutcomeLookup::Matched OutcomeLookup::match(const qtObjectsInfo &fetched)
{
    Matched matched;
    if (m_held.all().isEmpty() && !m_window.awaitsConfirmed())
        return matched;
    matched.made = m_placement.place(fetched);
    if (matched.made.isEmpty())
        return matched;
    // What they made is no other's candidate: a question that names it now names another, or goes the moment
    // its send is decided, not at the cycle's end (an answer given meanwhile would find nothing to settle).
    for (const auto &[task, object] : std::as_const(matched.made))
        m_questions.forgetLike({object->type, object->id});
    static_cast<LikeSendQuestions::Paired &>(matched) = pairAgain();
    return matched;
}

OutcomeLookup::Decisions OutcomeLookup::decide()
{
    Decisions decisions;
    for (const HeldCreation &held : m_held.takeReady()) {
        if (held.unreadable) {
            m_questions.askUnreadable(held);
            decisions.ask.append(held.task);
        } else if (!held.likes.isEmpty()) {
            m_questions.askAlike(held);
            decisions.ask.append(held.task);
        } else {
            m_attempts.goesAfresh(held.task.sequence);
            decisions.again.append(held.task);
        }
    }
    static_cast<LikeSendQuestions::Paired &>(decisions) = pairAgain();
    // Behind what is settled now, in the order they were held; the queue's order puts a creation first.
    decisions.again += m_held.takeBehind([this](const TaskItem &task) { return !namesHeldCreation(task); });
    decisions.fetchAgain = m_held.takeUnread();
    return decisions;
}

OutcomeLookup::CycleEnd OutcomeLookup::endCycle()
{
    CycleEnd end;
    end.decided = decide();
    forgetOldClaims();
    const LikeSendQuestions::Restored restored = askRestored();
    end.restoredAsks = restored.asks;
    end.released = restored.released;
    // A question asked anew here is shown in the words of now: handed back as renamed too, the box it is about
    // to show would be closed and shown again unchanged.
    end.renamed = end.decided.renamed + restored.renamed;
    end.renamed.removeIf([&end](const TaskItem &task) {
        return std::any_of(end.decided.ask.cbegin(), end.decided.ask.cend(),
                           [&task](const TaskItem &asked) { return asked.sequence == task.sequence; });
    });
    return end;
}

LikeSendQuestions::Answered OutcomeLookup::settleAsked(int sequence, bool again, int namedCopy, TaskSettle &unit)
{
    LikeSendQuestions::Answered answered = m_questions.settleAsked(sequence, again, namedCopy, unit);
    if (answered.task && again)
        m_attempts.goesAfresh(sequence);
    goAfresh(answered.released);
    return answered;
}

QList<TaskItem> OutcomeLookup::takeAll()
{
    QList<TaskItem> all = heldTasks();
    m_held.clear();
    m_questions.clear();
    m_attempts.clear();
    m_claims.clear();
    m_window.clear();
    return all;
}

void OutcomeLookup::claim(int objectType, int id, TaskSettle &settle)
{
    m_claims.claim(objectType, id, m_changeLogStamp, settle);
}

void OutcomeLookup::claimAnswered(const TaskItem &task, TaskSettle &settle)
{
    const int type = TaskRecords::madeTypeOf(task);
    const int id = TaskRecords::serviceIdOf(task);
    // Refused, it made nothing: a record made here keeps its local id.
    if (type == 0 || id <= 0)
        return;
    claim(type, id, settle);
    if (CreationMatch::isDated(type))
        m_window.confirmSent(type, id);
}
