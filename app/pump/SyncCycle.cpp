#include "SyncCycle.h"

#include "CacheDatabase.h"
#include "FetchBatches.h"
#include "FetchRefusals.h"
#include "OutcomeLookup.h"
#include "ParkedTasks.h"
#include "RecordVariant.h"
#include "SettingsStore.h"
#include "TaskOutcome.h"
#include "TaskQueue.h"
#include "TaskType.h"

namespace {

const int firstSyncMs = 60000;

} // namespace

SyncCycle::SyncCycle(TaskQueue &tasks, CacheDatabase &cache, OutcomeLookup &lookup, ParkedTasks &parked,
                     FetchRefusals &refusals, QObject *parent)
    : QObject(parent), m_tasks(tasks), m_cache(cache), m_lookup(lookup), m_parked(parked),
      m_refusals(refusals), m_timer(this)
{
    m_timer.setObjectName(QStringLiteral("syncTimer"));
    connect(&m_timer, &QTimer::timeout, this, &SyncCycle::syncNow);
}

void SyncCycle::openSession()
{
    const int timestamp = m_cache.timestamp();
    setTimestamp(timestamp);
    m_timeShift = m_cache.timeShift();
    emit timeShiftLearnt(m_timeShift);
    m_tasks.addProgramTask(TaskType::GET_SHIFT_TIME, 0);
    int inboxId = 0;
    int outboxId = 0;
    if (!m_cache.loadInboxOutboxIds(inboxId, outboxId) || inboxId == 0)
        m_tasks.addProgramTask(TaskType::GET_INBOX_OUTBOX_ID, 0);
    else
        emit mailboxIdsLearnt(inboxId, outboxId);
    m_tasks.addProgramTask(TaskType::REGISTER_APP, 0);
    const bool synchronisedBefore = timestamp >= 1;
    emit startingFromCache(synchronisedBefore);
    if (synchronisedBefore)
        m_tasks.requestSync();
    else
        m_tasks.addProgramTask(TaskType::REVIEW_OBJECTS, 0);
}

void SyncCycle::refillRebuiltCache()
{
    // Queries are never persisted, so adding them cannot fail.
    setTimestamp(0);
    m_tasks.addProgramTask(TaskType::GET_SHIFT_TIME, 0);
    m_tasks.addProgramTask(TaskType::GET_INBOX_OUTBOX_ID, 0);
    m_tasks.addProgramTask(TaskType::REVIEW_OBJECTS, 0);
}

void SyncCycle::syncNow()
{
    stop();
    // Settings saved from the log-in dialog ask for a cycle too: without a session there is none to run, and
    // a query queued now would run first in the next one, before its start-up tasks.
    if (!SettingsStore::instance().isLoggedIn())
        return;
    if (m_tasks.requestSync())
        m_parked.beginRound();
}

void SyncCycle::stop()
{
    m_timer.stop();
    m_waitsForNext = false;
}

void SyncCycle::timeFirst()
{
    m_waitsForNext = false;
    m_timer.setInterval(firstSyncMs);
    m_timer.start();
}

int SyncCycle::userIntervalMs()
{
    return SettingsStore::instance().syncInterval() * 60000;
}

void SyncCycle::setTimestamp(int timestamp)
{
    m_timestamp = timestamp;
    m_lookup.setChangeLogStamp(timestamp);
}

TaskOutcome SyncCycle::outcomeOf(TaskRun &&run)
{
    if (run.task.type == TaskType::GET_SHIFT_TIME)
        m_timeShift = run.timeShift;
    TaskOutcome outcome(std::move(run));
    outcome.timeShift = m_timeShift;
    if (outcome.objects)
        outcome.objects->takeDeletedAsRemoved();
    return outcome;
}

SyncCycle::Applied SyncCycle::apply(TaskOutcome &outcome)
{
    const TaskItem &task = outcome.task;
    switch (TaskType::Code(task.type)) {
    case TaskType::IMPORT_OUTLOOK_CONTACTS:
        emit contactsExported(outcome.csvPath, outcome.exporterStopped);
        break;
    // A value the cache could not keep is asked again after the back-off, as a failed query would be.
    case TaskType::GET_SHIFT_TIME:
        if (!m_cache.setTimeShift(outcome.timeShift))
            return Applied::NotStored;
        emit timeShiftLearnt(outcome.timeShift);
        break;
    case TaskType::GET_INBOX_OUTBOX_ID:
        if (!m_cache.setInboxOutboxIds(outcome.inboxId, outcome.outboxId))
            return Applied::NotStored;
        emit mailboxIdsLearnt(outcome.inboxId, outcome.outboxId);
        break;
    case TaskType::REVIEW_OBJECTS:
        m_cache.collectRemoved(outcome.changes);
        emit removalsListed(outcome.changes.entries);
        queueChangeList(outcome.changes);
        break;
    case TaskType::CHECK_APP_VERSION:
        emit versionAnswered(outcome.latestVersion, outcome.updateUrl, outcome.versionResult);
        break;
    case TaskType::SET_TIMESTAMP:
        // The cycle is done only once its timestamp is stored.
        if (!m_cache.setTimestamp(task.argument.toInt()))
            return Applied::NotStored;
        // A full review leaves the change query's start where it was; the cycle's end moves it.
        setTimestamp(task.argument.toInt());
        return Applied::CycleOver;
    case TaskType::GET_MODIFIED_OBJECTS:
        return applyChangeQuery(outcome.changes);
    // Settled in the cache, and shown from what the settle says.
    case TaskType::SEND_SMS:
    case TaskType::SEND_FAX:
    case TaskType::SEND_FORWARD:
    case TaskType::CHANGE_GROUP:
    case TaskType::CHANGE_CONTACT:
    case TaskType::DELETE_OBJECT:
    case TaskType::MARK_READ:
    case TaskType::MARK_UNREAD:
    case TaskType::CHANGE_FOLDER:
    case TaskType::MOVE_TO_FOLDER:
    case TaskType::GET_OBJECTS:
    // Run by the log-in dialog alone, or answered with nothing to show.
    case TaskType::LOGIN:
    case TaskType::REGISTER_APP:
    // Never queued: the synchronisation fetches in batches.
    case TaskType::GET_FAX_RECEIVED:
    case TaskType::GET_VOICE_RECEIVED:
    case TaskType::GET_SMS_SENT:
    case TaskType::GET_FAX_SENT:
    case TaskType::GET_CONTACT_GROUP:
    case TaskType::GET_CONTACT:
        break;
    }
    return Applied::Stored;
}

SyncCycle::Applied SyncCycle::applyChangeQuery(ChangeList &changes)
{
    if (changes.entries.isEmpty()) {
        // Nothing changed, but the objects given up before are asked for all the same; the timestamp
        // stays where it is.
        if (!m_refusals.askAgainRemembered({}))
            return Applied::CycleOver;
        m_tasks.addProgramTask(TaskType::SET_TIMESTAMP, m_cache.timestamp());
        return Applied::Stored;
    }
    setTimestamp(changes.timestamp);
    changes.markUnknownAsChanged();
    queueChangeList(changes);
    return Applied::Stored;
}

void SyncCycle::queueChangeList(const ChangeList &list)
{
    bool fullReview = false;
    bool askTimeShift = false;
    bool pendingProgressed = false;
    for (const ChangeEntry &entry : list.entries) {
        switch (entry.type) {
        case ChangeEntry::AskFullReview:
            fullReview = true;
            break;
        case ChangeEntry::AskTimeShift:
            askTimeShift = true;
            break;
        case ChangeEntry::OutboxProgress:
            if (entry.action >= 1) {
                emit sendProgressed(entry.object, entry.action);
                pendingProgressed = true;
            } else {
                emit sendStatusListed(entry.object, -entry.action);
            }
            break;
        default:
            break;
        }
    }
    for (const QList<ObjectRef> &batch : FetchBatches::of(list.entries))
        m_tasks.addProgramTask(TaskType::GET_OBJECTS, recordToVariant(new QList<ObjectRef>(batch)));
    m_refusals.askAgainRemembered(list.entries);

    if (askTimeShift)
        m_tasks.addProgramTask(TaskType::GET_SHIFT_TIME, 0);
    if (fullReview) {
        // The review's own list ends the cycle with its timestamp, after the review's fetches: stored now,
        // this one would pass the removals the review is to find.
        m_tasks.addProgramTask(TaskType::REVIEW_OBJECTS, 0);
        return;
    }
    if (pendingProgressed)
        m_tasks.requestSync();
    m_tasks.addProgramTask(TaskType::SET_TIMESTAMP, list.timestamp);
}

void SyncCycle::end()
{
    m_refusals.clear();
    m_timer.setInterval(userIntervalMs());
    m_timer.start();
    m_waitsForNext = true;
    lookBack();
    emit cycleEnded();
}

void SyncCycle::lookBack()
{
    const std::optional<int> from = m_lookup.lookBackFrom();
    if (!from)
        return;
    // A query from an older timestamp lists more than the next one would, never less; the cycle stores the
    // timestamp it answers, as any.
    if (*from < m_timestamp)
        setTimestamp(*from);
    syncNow();
}
