#include "OutcomeLookup.h"

#include "CacheDatabase.h"
#include "ForwardEntry.h"
#include "MoveToFolderRequest.h"
#include "ObjectRef.h"
#include "ObjectType.h"
#include "ObjectsRequest.h"
#include "QelFolderInfo.h"
#include "SendFaxRequest.h"
#include "SendSmsRequest.h"
#include "TaskKind.h"
#include "qtContactGroupInfo.h"
#include "qtContactInfo.h"
#include "qtFAXSentInfo.h"
#include "qtSMSSentInfo.h"

#include <QTimeZone>
#include <algorithm>

namespace {

// The row of a task's persisted form that says its call may have gone out: the attempt's time in seconds
// since the epoch, empty (or absent) when no attempt is in doubt. Older runs never read it.
const QString goingOutParameter = QStringLiteral("GOING_OUT");

// The service stamps its items with its own clock, to the second; a computer's clock that runs a little
// ahead must not make the client's own item look older than its attempt.
const int clockSlackSeconds = 120;

QDateTime serviceDate(const QString &text)
{
    QDateTime date = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    date.setTimeZone(QTimeZone::utc());
    return date;
}

bool datedAfter(const BaseForView &item, const QDateTime &attempt)
{
    const QDateTime date = serviceDate(item.date);
    return date.isValid() && date >= attempt.addSecs(-clockSlackSeconds);
}

// The service lists the recipients' count, and the number itself only for a single one.
bool sameRecipients(const BaseRecipients &item, const QStringList &numbers)
{
    if (item.recipients != numbers.size())
        return false;
    return numbers.size() != 1 || item.recipient == numbers.first();
}

template <typename Record> bool isNewRecord(const Record *record)
{
    return record && (record->localid > 0 || record->id <= 0);
}

// The id that a record created offline goes by until the service gives it one; 0 for any other task.
int localIdOf(const TaskItem &task)
{
    const auto local = [](const auto *record) {
        return record && record->localid > 0 ? -record->localid : 0;
    };
    if (int id = local(taskRecord<qtContactGroupInfo>(task.type, task.argument)))
        return id;
    if (int id = local(taskRecord<qtContactInfo>(task.type, task.argument)))
        return id;
    return local(taskRecord<QelFolderInfo>(task.type, task.argument));
}

void appendLocalIds(const ObjectsRequest *request, QSet<int> &ids)
{
    if (!request)
        return;
    for (const QList<int> &list : request->objects)
        for (int id : list)
            if (id < 0)
                ids.insert(id);
}

// Every local id the task's record names: its own, its group, a move's target and the objects it acts on.
QSet<int> namedLocalIds(const TaskItem &task)
{
    QSet<int> ids;
    if (int own = localIdOf(task))
        ids.insert(own);
    if (auto *contact = taskRecord<qtContactInfo>(task.type, task.argument); contact && contact->groupid < 0)
        ids.insert(contact->groupid);
    if (auto *move = taskRecord<MoveToFolderRequest>(task.type, task.argument)) {
        if (move->to_folderid < 0)
            ids.insert(move->to_folderid);
        appendLocalIds(move->objects, ids);
    }
    appendLocalIds(taskRecord<ObjectsRequest>(task.type, task.argument), ids);
    return ids;
}

} // namespace

int taskIdOf(const TaskItem &task)
{
    if (auto *sms = taskRecord<SendSmsRequest>(task.type, task.argument))
        return sms->taskid;
    if (auto *fax = taskRecord<SendFaxRequest>(task.type, task.argument))
        return fax->taskid;
    if (auto *entry = taskRecord<ForwardEntry>(task.type, task.argument))
        return entry->taskid;
    if (auto *group = taskRecord<qtContactGroupInfo>(task.type, task.argument))
        return group->taskid;
    if (auto *contact = taskRecord<qtContactInfo>(task.type, task.argument))
        return contact->taskid;
    if (auto *folder = taskRecord<QelFolderInfo>(task.type, task.argument))
        return folder->taskid;
    return 0;
}

OutcomeLookup::OutcomeLookup(CacheDatabase &cache) : m_cache(cache) {}

bool OutcomeLookup::canLookUp(const TaskItem &task)
{
    const TaskKind *kind = TaskKind::of(task.type);
    if (!kind || !kind->createsAtService)
        return false;
    const int type = task.type;
    const QVariant &argument = task.argument;
    // A forward's item carries nothing of what was forwarded, and an e-mail forward is never listed.
    return taskRecord<SendSmsRequest>(type, argument) || taskRecord<SendFaxRequest>(type, argument) ||
           isNewRecord(taskRecord<qtContactGroupInfo>(type, argument)) ||
           isNewRecord(taskRecord<qtContactInfo>(type, argument)) ||
           isNewRecord(taskRecord<QelFolderInfo>(type, argument));
}

QDateTime OutcomeLookup::notedAttempt(int taskId)
{
    if (taskId <= 0)
        return {};
    bool ok = false;
    const qint64 seconds = m_cache.getTaskParam(taskId, goingOutParameter).toLongLong(&ok);
    return ok ? QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc()) : QDateTime();
}

bool OutcomeLookup::namesHeldCreation(const TaskItem &task) const
{
    if (m_held.isEmpty())
        return false;
    const QSet<int> named = namedLocalIds(task);
    return std::any_of(m_held.begin(), m_held.end(), [&named](const Held &held) {
        const int local = localIdOf(held.task);
        return !held.behind && local != 0 && named.contains(local);
    });
}

OutcomeLookup::Start OutcomeLookup::beforeCall(const TaskItem &task)
{
    if (namesHeldCreation(task))
        return Start::WaitForCreation;
    if (!canLookUp(task))
        return Start::Go;
    const int taskId = taskIdOf(task);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Every call is an attempt whose answer may be lost, a call after a lookup that found nothing too: its
    // result is dated after it, not after the first.
    m_attempts.insert(task.sequence, now);
    if (m_cleared.remove(task.sequence))
        return Start::Go;
    if (notedAttempt(taskId).isValid())
        return Start::LookUpFirst;
    // A task that could not be stored has no rows to note in (a lone note would outlive it): this run knows
    // of its attempt all the same.
    if (taskId <= 0 || m_cache.getTaskParam(taskId, QStringLiteral("OBJECT_TYPE")).isEmpty())
        return Start::Go;
    if (!saveClaims() ||
        !m_cache.setTaskParam(taskId, goingOutParameter, QString::number(now.toSecsSinceEpoch())))
        return Start::Unnoted;
    return Start::Go;
}

void OutcomeLookup::outcomeKnown(const TaskItem &task)
{
    m_attempts.remove(task.sequence);
    const int taskId = taskIdOf(task);
    // Left in place, the note costs a lookup that finds nothing before the next call. Where it cannot be
    // removed, this session goes without one all the same; only a later start still looks it up.
    if (canLookUp(task) && taskId > 0 && notedAttempt(taskId).isValid() &&
        !m_cache.setTaskParam(taskId, goingOutParameter, QString()))
        m_cleared.insert(task.sequence);
}

bool OutcomeLookup::hold(const TaskItem &task)
{
    if (!canLookUp(task))
        return false;
    QDateTime attempt = notedAttempt(taskIdOf(task));
    if (!attempt.isValid())
        attempt = m_attempts.value(task.sequence, QDateTime::currentDateTimeUtc());
    m_attempts.remove(task.sequence);
    m_held.append({task, attempt, false});
    return true;
}

void OutcomeLookup::holdBehind(const TaskItem &task)
{
    m_held.append({task, QDateTime(), false, true});
}

bool OutcomeLookup::holdIfNoted(const TaskItem &task)
{
    return canLookUp(task) && notedAttempt(taskIdOf(task)).isValid() && hold(task);
}

QList<TaskItem> OutcomeLookup::heldTasks() const
{
    QList<TaskItem> tasks;
    for (const Held &held : m_held)
        tasks.append(held.task);
    return tasks;
}

void OutcomeLookup::listed()
{
    for (Held &held : m_held)
        held.listed = true;
}

QList<TaskItem> OutcomeLookup::takeUnmatched()
{
    QList<TaskItem> unmatched;
    for (auto held = m_held.begin(); held != m_held.end();) {
        if (held->behind || !held->listed) {
            ++held;
            continue;
        }
        m_cleared.insert(held->task.sequence);
        unmatched.append(held->task);
        held = m_held.erase(held);
    }
    // Behind what is settled now, in the order they were held; the queue's order puts a creation first.
    for (auto held = m_held.begin(); held != m_held.end();) {
        if (!held->behind || namesHeldCreation(held->task)) {
            ++held;
            continue;
        }
        unmatched.append(held->task);
        held = m_held.erase(held);
    }
    return unmatched;
}

QList<TaskItem> OutcomeLookup::takeAll()
{
    QList<TaskItem> all = heldTasks();
    m_held.clear();
    m_matched.clear();
    m_cleared.clear();
    m_attempts.clear();
    m_claimed.clear();
    m_unsavedClaims.clear();
    return all;
}

void OutcomeLookup::claim(int objectType, int id)
{
    m_claimed.insert({objectType, id});
}

void OutcomeLookup::claimSent(int objectType, int id)
{
    claim(objectType, id);
    m_unsavedClaims.append({objectType, id});
    // One that cannot be stored now is stored before the next creation is noted, or that creation waits.
    saveClaims();
}

bool OutcomeLookup::saveClaims()
{
    while (!m_unsavedClaims.isEmpty()) {
        const auto [type, id] = m_unsavedClaims.first();
        if (!m_cache.rememberClaimed(ObjectRef(id, type)))
            return false;
        m_unsavedClaims.removeFirst();
    }
    return true;
}

std::optional<TaskItem> OutcomeLookup::match(const BaseObject &fetched)
{
    if (m_claimed.contains({fetched.type, fetched.id}) ||
        m_cache.isClaimed(ObjectRef(fetched.id, fetched.type)))
        return std::nullopt;
    // The oldest first: of two identical sends, the first made is the one the service may have.
    const auto found = std::find_if(m_held.begin(), m_held.end(), [&fetched](const Held &held) {
        return held.listed && !held.behind && matches(held, fetched);
    });
    if (found == m_held.end())
        return std::nullopt;
    const TaskItem task = found->task;
    m_matched.append({*found, {fetched.type, fetched.id}});
    m_held.erase(found);
    claim(fetched.type, fetched.id);
    return task;
}

void OutcomeLookup::confirmMatches()
{
    m_matched.clear();
}

void OutcomeLookup::revertMatches()
{
    for (const auto &[held, object] : std::as_const(m_matched)) {
        m_claimed.remove(object);
        m_held.append(held);
    }
    m_matched.clear();
}

bool OutcomeLookup::matches(const Held &held, const BaseObject &fetched)
{
    const int type = held.task.type;
    const QVariant &argument = held.task.argument;
    switch (fetched.type) {
    case ObjectType::SmsSent: {
        const auto *sms = taskRecord<SendSmsRequest>(type, argument);
        const auto &item = static_cast<const qtSMSSentInfo &>(fetched);
        return sms && item.content == sms->content && sameRecipients(item, sms->numbers) &&
               datedAfter(item, held.firstAttempt);
    }
    case ObjectType::FaxSent: {
        const auto *fax = taskRecord<SendFaxRequest>(type, argument);
        const auto &item = static_cast<const qtFAXSentInfo &>(fetched);
        return fax && sameRecipients(item, fax->numbers) && datedAfter(item, held.firstAttempt);
    }
    case ObjectType::ContactGroup: {
        const auto *group = taskRecord<qtContactGroupInfo>(type, argument);
        return group && static_cast<const qtContactGroupInfo &>(fetched).name == group->name;
    }
    case ObjectType::Contact: {
        const auto *contact = taskRecord<qtContactInfo>(type, argument);
        const auto &item = static_cast<const qtContactInfo &>(fetched);
        return contact && item.name == contact->name && item.number == contact->number &&
               item.gsmnumber == contact->gsmnumber;
    }
    case ObjectType::Folder: {
        const auto *folder = taskRecord<QelFolderInfo>(type, argument);
        const auto &item = static_cast<const QelFolderInfo &>(fetched);
        return folder && item.foldertype == 0 && item.name == folder->name;
    }
    default:
        return false;
    }
}
