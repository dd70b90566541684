// What a task's success leaves: the settler settles it in the cache, the synchronisation's own results
// (change lists, the cycle's values and timestamp) are applied here, and the window hears by signals what to
// show.
#include "TaskPump.h"

#include "CacheDatabase.h"
#include "ObjectRef.h"
#include "RecordVariant.h"
#include "SettledChanges.h"
#include "TaskOutcome.h"
#include "TaskQueue.h"
#include "TaskSettler.h"
#include "TaskType.h"

#include <memory>

bool TaskPump::applyResult(TaskOutcome &outcome)
{
    SettledChanges shown;
    bool written = true;
    const bool applied = m_settler.settle(outcome, shown, written);
    // One the cache cannot write now is tried again before the next task, and counted among what a way out
    // of the session asks about meanwhile; the changes wait until it is written.
    if (!written)
        emit settleNotWritten();
    if (applied) {
        emit settled(shown);
        if (shown.syncAgain)
            syncNow();
        if (shown.objects)
            m_fetchRefusals.forget(outcome.task);
        if (applyCycleResult(outcome))
            return true;
    }
    // The result comes again after the back-off; until the data takes it, the changes wait and the user
    // knows why the lists stay as they are.
    emit resultNotStored();
    return false;
}

bool TaskPump::applyCycleResult(TaskOutcome &outcome)
{
    const TaskItem &task = outcome.task;
    switch (TaskType::Code(task.type)) {
    case TaskType::IMPORT_OUTLOOK_CONTACTS:
        emit contactsExported(outcome.csvPath, outcome.exporterStopped);
        break;
    // A value the cache could not keep is asked again after the back-off, as a failed query would be.
    case TaskType::GET_SHIFT_TIME:
        if (!m_cache.setTimeShift(outcome.timeShift))
            return false;
        emit timeShiftLearnt(outcome.timeShift);
        break;
    case TaskType::GET_INBOX_OUTBOX_ID:
        if (!m_cache.setInboxOutboxIds(outcome.inboxId, outcome.outboxId))
            return false;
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
            return false;
        // A full review leaves the change query's start where it was; the cycle's end moves it.
        setSyncTimestamp(task.argument.toInt());
        endCycle();
        break;
    case TaskType::GET_MODIFIED_OBJECTS:
        applyChangeQuery(outcome.changes);
        break;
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
    return true;
}

void TaskPump::applyChangeQuery(ChangeList &changes)
{
    if (changes.entries.isEmpty()) {
        // Nothing changed, but the objects given up before are asked for all the same; the timestamp
        // stays where it is.
        if (m_fetchRefusals.askAgainRemembered({}))
            m_tasks.addProgramTask(TaskType::SET_TIMESTAMP, m_cache.timestamp());
        else
            endCycle();
        return;
    }
    setSyncTimestamp(changes.timestamp);
    changes.markUnknownAsChanged();
    queueChangeList(changes);
}

void TaskPump::queueChangeList(const ChangeList &list)
{
    auto batch = std::make_unique<QList<ObjectRef>>();
    const auto queueBatch = [&] {
        m_tasks.addProgramTask(TaskType::GET_OBJECTS, recordToVariant(batch.release()));
        batch = std::make_unique<QList<ObjectRef>>();
    };

    bool fullReview = false;
    bool askTimeShift = false;
    bool pendingProgressed = false;
    for (const ChangeEntry &entry : list.entries) {
        switch (entry.type) {
        case 5:
        case 7:
            batch->append(ObjectRef(entry.object, entry.type));
            break;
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
    // Groups and folders first, so that the items and contacts that refer to them arrive after them.
    for (const QList<int> &types : {QList<int>{2, 3}, QList<int>{1, 4}, QList<int>{6}}) {
        for (const ChangeEntry &entry : list.entries) {
            if (!types.contains(entry.type))
                continue;
            batch->append(ObjectRef(entry.object, entry.type));
            if (batch->size() >= fetchBatchSize)
                queueBatch();
        }
    }
    if (!batch->isEmpty())
        queueBatch();
    m_fetchRefusals.askAgainRemembered(list.entries);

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
