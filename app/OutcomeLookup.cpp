#include "OutcomeLookup.h"

#include "AttachmentInfo.h"
#include "CacheDatabase.h"
#include "ChangeEntry.h"
#include "ExchangeBound.h"
#include "ForwardEntry.h"
#include "MoveToFolderRequest.h"
#include "ObjectRef.h"
#include "ObjectType.h"
#include "ObjectsRequest.h"
#include "QelFolderInfo.h"
#include "SendFaxRequest.h"
#include "SendSmsRequest.h"
#include "ServiceClock.h"
#include "TaskKind.h"
#include "qtContactGroupInfo.h"
#include "qtContactInfo.h"
#include "qtFAXSentInfo.h"
#include "qtObjectsInfo.h"
#include "qtSMSSentInfo.h"

#include <QStringList>
#include <QTimeZone>
#include <algorithm>

namespace {

// The row of a task's persisted form that says its call may have gone out: the attempt's time in seconds
// since the epoch on the computer's clock, the change log's timestamp then and when the call's answer was due
// at the latest, empty (or absent) when no attempt is in doubt. Older runs never read it.
const QString goingOutParameter = QStringLiteral("GOING_OUT");

// The service dates its items to the second, and its clock is known to the second from its replies' Date:
// a few seconds either side of the attempt's window.
const int clockSlackSeconds = 5;
// The zones a service may stamp in, in seconds east of UTC: whole quarter hours from UTC-12 to UTC+14.
const qint64 quarterHour = 15 * 60;
const qint64 westmostZone = -12 * 3600;
const qint64 eastmostZone = 14 * 3600;

// The first whole quarter hour at or after seconds.
qint64 quarterHourFrom(qint64 seconds)
{
    return seconds >= 0 ? (seconds + quarterHour - 1) / quarterHour * quarterHour
                        : -(-seconds / quarterHour * quarterHour);
}

// What a creating call moves besides its texts and documents: the envelope, the heads and its short reply.
const qint64 callOverheadBytes = 64 * 1024;
// A text's worst case in the request: a character escaped as a numeric reference.
const qint64 bytesPerTextCharacter = 8;

qint64 textBytes(const QStringList &texts)
{
    qint64 characters = 0;
    for (const QString &text : texts)
        characters += text.size();
    return characters * bytesPerTextCharacter;
}

// When the answer of the task's call, made at attempt, was due at the latest: the call is given up past the
// bound of its exchange, which grows with the bytes a fax's documents move.
QDateTime answerDueBy(const TaskItem &task, const QDateTime &attempt)
{
    qint64 bytes = callOverheadBytes;
    if (auto *sms = taskRecord<SendSmsRequest>(task.type, task.argument))
        bytes += textBytes(sms->numbers + QStringList{sms->content});
    if (auto *fax = taskRecord<SendFaxRequest>(task.type, task.argument)) {
        bytes += textBytes(fax->numbers + QStringList{fax->content, fax->header, fax->report});
        for (const AttachmentInfo *attachment : fax->attachments)
            bytes += attachment->data.size() + textBytes({attachment->filename});
    }
    return attempt.addMSecs(ExchangeBound::of(ExchangeBound::defaultAllowance, bytes).count());
}

QPair<int, int> key(const BaseObject &object)
{
    return {object.type, object.id};
}

// The kind of listed object that the task's creation makes.
int resultType(const TaskItem &task)
{
    if (taskRecord<SendSmsRequest>(task.type, task.argument))
        return ObjectType::SmsSent;
    if (taskRecord<SendFaxRequest>(task.type, task.argument))
        return ObjectType::FaxSent;
    if (taskRecord<qtContactGroupInfo>(task.type, task.argument))
        return ObjectType::ContactGroup;
    if (taskRecord<qtContactInfo>(task.type, task.argument))
        return ObjectType::Contact;
    return ObjectType::Folder;
}

bool isDated(int objectType)
{
    return objectType == ObjectType::SmsSent || objectType == ObjectType::FaxSent;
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

} // namespace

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

namespace {

void appendLocalIds(const ObjectsRequest *request, QSet<int> &ids)
{
    if (!request)
        return;
    for (const QList<int> &list : request->objects)
        for (int id : list)
            if (id < 0)
                ids.insert(id);
}

} // namespace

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
    if (auto *request = taskRecord<ObjectsRequest>(task.type, task.argument))
        return request->taskid;
    if (auto *move = taskRecord<MoveToFolderRequest>(task.type, task.argument))
        return move->taskid;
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

std::optional<OutcomeLookup::Note> OutcomeLookup::notedAttempt(const TaskItem &task)
{
    const int taskId = taskIdOf(task);
    if (taskId <= 0)
        return std::nullopt;
    const QStringList parts =
        m_cache.getTaskParam(taskId, goingOutParameter).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    bool ok = false;
    const qint64 seconds = parts.value(0).toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    Note note;
    note.attempt = QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc());
    if (const int stamp = parts.value(1).toInt(&ok); ok)
        note.changeLogStamp = stamp;
    // A note written before it carried the bound: the task tells it all the same.
    const qint64 due = parts.value(2).toLongLong(&ok);
    note.answerDue = ok ? QDateTime::fromSecsSinceEpoch(due, QTimeZone::utc()) : answerDueBy(task, note.attempt);
    return note;
}

bool OutcomeLookup::namesHeldCreation(const TaskItem &task) const
{
    if (m_held.isEmpty() && m_asking.isEmpty())
        return false;
    const QSet<int> named = namedLocalIds(task);
    const auto names = [&named](const Held &held) {
        const int local = localIdOf(held.task);
        return local != 0 && named.contains(local);
    };
    // A creation waiting behind another is as unmade as a held one: what names it waits too, or it would go
    // out with the temporary id. A held task waits only for those held before it, so that a new record and
    // a later edit of it, which name each other, never wait for each other; and the queue's order puts a
    // creation before what names it.
    const auto self = std::find_if(m_held.begin(), m_held.end(),
                                   [&task](const Held &held) { return held.task.sequence == task.sequence; });
    // A creation the user is asked about is as undecided as one still held.
    return std::any_of(m_held.begin(), self, names) || std::any_of(m_asking.begin(), m_asking.end(), names);
}

OutcomeLookup::Start OutcomeLookup::beforeCall(const TaskItem &task)
{
    const QDateTime now = ServiceClock::computerNow();
    // The call whose answer a send's confirmation (claimSent()) brings.
    m_lastCall = now;
    m_inCall.reset();
    if (namesHeldCreation(task))
        return Start::WaitForCreation;
    if (!canLookUp(task))
        return Start::Go;
    // A call after a lookup that found nothing, or after an outcome known, is an attempt of its own: its
    // result is dated after it, not after the first, and a later start must look up this one.
    if (m_cleared.contains(task.sequence)) {
        const Start start = noteAttempt(task, now);
        if (start == Start::Go)
            m_cleared.remove(task.sequence);
        return start;
    }
    // An earlier attempt may have reached the service: noted by this run or an earlier one, or, for a task
    // that has no rows, known to this run only (its call came back, but its result could not be applied).
    if (m_attempts.contains(task.sequence) || notedAttempt(task))
        return Start::LookUpFirst;
    return noteAttempt(task, now);
}

OutcomeLookup::Start OutcomeLookup::noteAttempt(const TaskItem &task, const QDateTime &now)
{
    const Note note{now, answerDueBy(task, now), m_changeLogStamp};
    const int taskId = taskIdOf(task);
    // A task that could not be stored has no rows to note in (a lone note would outlive it): this run knows
    // of its attempt all the same.
    if (taskId > 0 && !m_cache.getTaskParam(taskId, QStringLiteral("OBJECT_TYPE")).isEmpty()) {
        // The due time rounded up: the note keeps whole seconds.
        const QString text = QString::number(now.toSecsSinceEpoch()) + QLatin1Char(' ') +
                             QString::number(m_changeLogStamp) + QLatin1Char(' ') +
                             QString::number(note.answerDue.addMSecs(999).toSecsSinceEpoch());
        if (!saveClaims() || !m_cache.setTaskParam(taskId, goingOutParameter, text))
            return Start::Unnoted;
    }
    m_attempts.insert(task.sequence, note);
    m_inCall = task.sequence;
    return Start::Go;
}

void OutcomeLookup::outcomeKnown(const TaskItem &task)
{
    m_attempts.remove(task.sequence);
    m_inCall.reset();
    const int taskId = taskIdOf(task);
    // Left in place, the note costs a lookup that finds nothing before the next call. Where it cannot be
    // removed, this session goes without one all the same, noting the next call afresh; only a later start
    // still looks the old one up.
    if (canLookUp(task) && notedAttempt(task) && !m_cache.setTaskParam(taskId, goingOutParameter, QString()))
        m_cleared.insert(task.sequence);
}

bool OutcomeLookup::hold(const TaskItem &task)
{
    if (!canLookUp(task))
        return false;
    const QDateTime now = ServiceClock::computerNow();
    // The note decides the window wherever there is one: a task that comes back to the queue after its call
    // (its result could not be applied) is held long after that call. Without rows, this run's own.
    std::optional<Note> note = notedAttempt(task);
    if (const auto attempt = m_attempts.constFind(task.sequence); !note && attempt != m_attempts.cend())
        note = *attempt;
    if (!note)
        note = Note{now, answerDueBy(task, now), std::nullopt};
    Held held(task);
    held.firstAttempt = note->attempt;
    // The call that has just come back without its answer ended now; any other's answer was due by its bound.
    held.answerDue = m_inCall == task.sequence ? now : note->answerDue;
    held.changeLogStamp = note->changeLogStamp;
    m_attempts.remove(task.sequence);
    m_inCall.reset();
    m_held.append(held);
    return true;
}

void OutcomeLookup::holdBehind(const TaskItem &task)
{
    Held held(task);
    held.behind = true;
    m_held.append(held);
}

bool OutcomeLookup::holdIfNoted(const TaskItem &task)
{
    return canLookUp(task) && notedAttempt(task) && hold(task);
}

QList<TaskItem> OutcomeLookup::heldTasks() const
{
    QList<TaskItem> tasks;
    for (const QList<Held> *list : {&m_held, &m_asking})
        for (const Held &held : *list)
            tasks.append(held.task);
    return tasks;
}

bool OutcomeLookup::mayBeResult(const Held &held, const ChangeEntry &entry, bool fullReview) const
{
    if (entry.type != resultType(held.task))
        return false;
    // A contact, group or folder carries no date: only a list of what changed since the attempt's
    // timestamp can hold it. A full review lists every object the account has (after a rebuilt cache, every
    // older one as new): only an attempt made before any timestamp was known has nothing narrower.
    if (isDated(entry.type))
        return true;
    if (fullReview)
        return held.changeLogStamp == 0;
    return held.changeLogStamp && m_changeLogStamp >= *held.changeLogStamp;
}

void OutcomeLookup::listed(const QList<ChangeEntry> &entries, bool fullReview)
{
    for (Held &held : m_held) {
        if (held.behind)
            continue;
        held.listed = true;
        for (const ChangeEntry &entry : entries) {
            if (mayBeResult(held, entry, fullReview))
                held.awaited.insert({entry.type, entry.object});
        }
    }
}

bool OutcomeLookup::isAwaited(const QPair<int, int> &object) const
{
    return std::any_of(m_held.begin(), m_held.end(),
                       [&object](const Held &held) { return held.awaited.contains(object); });
}

QList<QPair<TaskItem, const BaseObject *>> OutcomeLookup::match(const qtObjectsInfo &fetched)
{
    QList<QPair<TaskItem, const BaseObject *>> made;
    if (m_held.isEmpty() && m_confirmed.isEmpty())
        return made;
    // Groups and folders first, as the service lists them, so that a contact's group is known by then.
    QList<const BaseObject *> objects;
    for (const auto &record : fetched.contactgroups)
        objects.append(&record);
    for (const auto &record : fetched.folders)
        objects.append(&record);
    for (const auto &record : fetched.contacts)
        objects.append(&record);
    for (const auto &record : fetched.smsessent)
        objects.append(&record);
    for (const auto &record : fetched.faxessent)
        objects.append(&record);
    for (const BaseObject *object : std::as_const(objects)) {
        learnZone(*object);
        const QPair<int, int> ref = key(*object);
        // Only what the service listed since an attempt, new to the cache (or stored by the fetch that could
        // not read its claim) and nobody's yet.
        if (!isAwaited(ref) || m_claimed.contains(ref) ||
            (!m_refetching.contains(ref) && m_cache.exists(object->type, object->id)))
            continue;
        const std::optional<bool> claimed = m_cache.isClaimed(ObjectRef(object->id, object->type));
        if (!claimed) {
            m_unread.insert(ref);
            continue;
        }
        if (*claimed)
            continue;
        // The oldest first: of two identical sends, the first made is the one the service may have.
        auto found = m_held.end();
        for (auto held = m_held.begin(); held != m_held.end() && found == m_held.end(); ++held) {
            if (held->behind || !held->awaited.contains(ref))
                continue;
            const Likeness likeness = likenessOf(*held, *object);
            if (likeness == Likeness::Same)
                found = held;
            else if (likeness == Likeness::SameInAnotherZone)
                held->zoneUnknown = true;
        }
        if (found == m_held.end())
            continue;
        made.append({found->task, object});
        m_matched.append({*found, ref});
        m_held.erase(found);
        claim(object->type, object->id);
    }
    return made;
}

void OutcomeLookup::fetchStored(const QList<ObjectRef> &asked)
{
    m_matched.clear();
    if (m_held.isEmpty()) {
        m_refetching.clear();
        return;
    }
    for (const ObjectRef &object : asked) {
        const QPair<int, int> ref{object.type, object.object};
        if (m_unread.contains(ref))
            continue;
        m_refetching.remove(ref);
        for (Held &held : m_held)
            held.awaited.remove(ref);
    }
}

void OutcomeLookup::fetchNotStored()
{
    for (const auto &[held, object] : std::as_const(m_matched)) {
        m_claimed.remove(object);
        m_held.append(held);
    }
    m_matched.clear();
}

void OutcomeLookup::fetchGivenUp(const ObjectRef &object)
{
    const QPair<int, int> ref{object.type, object.object};
    m_refetching.remove(ref);
    for (Held &held : m_held) {
        if (held.awaited.remove(ref))
            held.unreadable = true;
    }
}

OutcomeLookup::Decisions OutcomeLookup::decide()
{
    Decisions decisions;
    for (auto held = m_held.begin(); held != m_held.end();) {
        if (held->behind || !held->listed || !held->awaited.isEmpty()) {
            ++held;
            continue;
        }
        if (held->unreadable || held->zoneUnknown) {
            decisions.ask.append(held->task);
            m_asking.append(*held);
        } else {
            m_cleared.insert(held->task.sequence);
            decisions.again.append(held->task);
        }
        held = m_held.erase(held);
    }
    // Behind what is settled now, in the order they were held; the queue's order puts a creation first.
    for (auto held = m_held.begin(); held != m_held.end();) {
        if (!held->behind || namesHeldCreation(held->task)) {
            ++held;
            continue;
        }
        decisions.again.append(held->task);
        held = m_held.erase(held);
    }
    for (const auto &[type, id] : std::as_const(m_unread))
        decisions.fetchAgain.append(ObjectRef(id, type));
    m_refetching.unite(m_unread);
    m_unread.clear();
    return decisions;
}

std::optional<OutcomeLookup::Doubt> OutcomeLookup::doubtOf(int sequence) const
{
    const auto asked = std::find_if(m_asking.begin(), m_asking.end(),
                                    [sequence](const Held &held) { return held.task.sequence == sequence; });
    if (asked == m_asking.end())
        return std::nullopt;
    return asked->unreadable ? Doubt::Unreadable : Doubt::ZoneUnknown;
}

std::optional<TaskItem> OutcomeLookup::settleAsked(int sequence, bool again)
{
    const auto asked = std::find_if(m_asking.begin(), m_asking.end(),
                                    [sequence](const Held &held) { return held.task.sequence == sequence; });
    if (asked == m_asking.end())
        return std::nullopt;
    const TaskItem task = asked->task;
    m_asking.erase(asked);
    if (again)
        m_cleared.insert(sequence);
    return task;
}

QList<TaskItem> OutcomeLookup::takeBehind(const std::function<bool(const TaskItem &)> &which)
{
    QList<TaskItem> taken;
    for (auto held = m_held.begin(); held != m_held.end();) {
        if (held->behind && which(held->task)) {
            taken.append(held->task);
            held = m_held.erase(held);
        } else {
            ++held;
        }
    }
    return taken;
}

QList<TaskItem> OutcomeLookup::takeAll()
{
    QList<TaskItem> all = heldTasks();
    m_held.clear();
    m_asking.clear();
    m_matched.clear();
    m_unread.clear();
    m_refetching.clear();
    m_cleared.clear();
    m_attempts.clear();
    m_inCall.reset();
    m_claimed.clear();
    m_unsavedClaims.clear();
    m_confirmed.clear();
    return all;
}

void OutcomeLookup::claim(int objectType, int id)
{
    m_claimed.insert({objectType, id});
}

void OutcomeLookup::claimSent(int objectType, int id)
{
    claim(objectType, id);
    m_confirmed.insert({objectType, id}, {m_lastCall, ServiceClock::computerNow()});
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

void OutcomeLookup::restoreItemZone()
{
    m_storedZone = m_cache.itemZone();
    ServiceClock::setItemZone(m_storedZone);
}

void OutcomeLookup::learnZone(const BaseObject &fetched)
{
    if (m_confirmed.isEmpty() || !isDated(fetched.type))
        return;
    const auto confirmed = m_confirmed.constFind(key(fetched));
    if (confirmed == m_confirmed.cend())
        return;
    const std::optional<int> zone = ServiceClock::noteConfirmedItem(
        confirmed->from, confirmed->until, ServiceClock::itemDate(static_cast<const BaseForView &>(fetched).date));
    m_confirmed.erase(confirmed);
    // Kept for later starts. One that cannot be stored is stored with the next confirmed send; until then a
    // later start asks where a zone not known leaves a match in doubt.
    if (zone && zone != m_storedZone && m_cache.setItemZone(*zone))
        m_storedZone = zone;
}

OutcomeLookup::Likeness OutcomeLookup::dateLikeness(const Held &held, const QString &date) const
{
    const QDateTime stamped = ServiceClock::itemDate(date);
    if (!stamped.isValid())
        return Likeness::Other;
    // The zone that would put the stamp at each end of the window, on the service's clock.
    const qint64 fromEnd =
        ServiceClock::toServiceClock(held.firstAttempt).addSecs(-clockSlackSeconds).secsTo(stamped);
    const qint64 untilEnd = ServiceClock::toServiceClock(held.answerDue).addSecs(clockSlackSeconds).secsTo(stamped);
    const auto inWindow = [&](qint64 zone) { return untilEnd <= zone && zone <= fromEnd; };
    if (const std::optional<int> zone = ServiceClock::itemZone())
        return inWindow(*zone) ? Likeness::Same : Likeness::Other;
    // Until the zone is learnt, UTC; where only another zone puts it in the window, it may be the
    // send's, or another client's made hours apart.
    if (inWindow(0))
        return Likeness::Same;
    return quarterHourFrom(std::max(untilEnd, westmostZone)) <= std::min(fromEnd, eastmostZone)
               ? Likeness::SameInAnotherZone
               : Likeness::Other;
}

OutcomeLookup::Likeness OutcomeLookup::likenessOf(const Held &held, const BaseObject &fetched) const
{
    const int type = held.task.type;
    const QVariant &argument = held.task.argument;
    const auto same = [](bool same) { return same ? Likeness::Same : Likeness::Other; };
    switch (fetched.type) {
    case ObjectType::SmsSent: {
        const auto *sms = taskRecord<SendSmsRequest>(type, argument);
        const auto &item = static_cast<const qtSMSSentInfo &>(fetched);
        if (!sms || item.content != sms->content || !sameRecipients(item, sms->numbers))
            return Likeness::Other;
        return dateLikeness(held, item.date);
    }
    case ObjectType::FaxSent: {
        const auto *fax = taskRecord<SendFaxRequest>(type, argument);
        const auto &item = static_cast<const qtFAXSentInfo &>(fetched);
        if (!fax || !sameRecipients(item, fax->numbers))
            return Likeness::Other;
        return dateLikeness(held, item.date);
    }
    case ObjectType::ContactGroup: {
        const auto *group = taskRecord<qtContactGroupInfo>(type, argument);
        return same(group && static_cast<const qtContactGroupInfo &>(fetched).name == group->name);
    }
    case ObjectType::Contact: {
        const auto *contact = taskRecord<qtContactInfo>(type, argument);
        const auto &item = static_cast<const qtContactInfo &>(fetched);
        return same(contact && item.name == contact->name && item.number == contact->number &&
                    item.gsmnumber == contact->gsmnumber);
    }
    case ObjectType::Folder: {
        const auto *folder = taskRecord<QelFolderInfo>(type, argument);
        const auto &item = static_cast<const QelFolderInfo &>(fetched);
        return same(folder && item.foldertype == 0 && item.name == folder->name);
    }
    default:
        return Likeness::Other;
    }
}
