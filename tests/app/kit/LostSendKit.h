#pragma once

// What the tests of sends whose answers were lost share: creations persisted as the user queues them and
// taken for their calls, the windows and notes of those calls, and the sent items the service lists for them,
// dated by its clock.

#include "AttachmentInfo.h"
#include "AttemptNote.h"
#include "CacheDatabase.h"
#include "ClockReading.h"
#include "CreationDependency.h"
#include "LookupWindow.h"
#include "RecordVariant.h"
#include "SendFaxRequest.h"
#include "SendSmsRequest.h"
#include "ServiceClock.h"
#include "StampClock.h"
#include "TaskQueue.h"
#include "TaskType.h"
#include "qtContactGroupInfo.h"
#include "qtFAXSentInfo.h"
#include "qtObjectsInfo.h"
#include "qtSMSSentInfo.h"

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QStringList>
#include <type_traits>

// The id the service gives the one item a test lists.
const int listedId = 20001;

// Persisted as the user's change is, and taken for its call. Not persisted (or where its rows cannot be
// written, a read-only cache) it is queued and taken all the same, as in the program: a test that needs the
// rows looks for them.
inline TaskItem takenTask(TaskQueue &queue, int type, const QVariant &argument, bool persisted = true)
{
    queue.add(type, argument, !persisted);
    return queue.takeNext();
}

inline TaskItem takenSms(TaskQueue &queue, CacheDatabase &cache, const QString &content,
                         bool persisted = true)
{
    auto *request = new SendSmsRequest;
    request->taskid = cache.nextTaskId();
    request->numbers = {QStringLiteral("+3366")};
    request->content = content;
    return takenTask(queue, TaskType::SEND_SMS, recordToVariant(request), persisted);
}

// A fax of one document of so many bytes (as the request carries them).
inline TaskItem takenFax(TaskQueue &queue, CacheDatabase &cache, int documentBytes)
{
    auto *request = new SendFaxRequest;
    request->taskid = cache.nextTaskId();
    request->numbers = {QStringLiteral("+3314")};
    auto *document = new AttachmentInfo;
    document->filename = QStringLiteral("scan.pdf");
    document->data = QByteArray(documentBytes, 'A');
    request->attachments = {document};
    return takenTask(queue, TaskType::SEND_FAX, recordToVariant(request));
}

inline TaskItem takenNewGroup(TaskQueue &queue, CacheDatabase &cache, const QString &name)
{
    const int local = cache.nextTaskId();
    auto *group = new qtContactGroupInfo(-local, 0);
    group->localid = local;
    group->name = name;
    return takenTask(queue, TaskType::CHANGE_GROUP, recordToVariant(group));
}

// The queue's numbers of the tasks (or of the held creations' tasks), in their order.
template <typename Task> QList<int> sequencesOf(const QList<Task> &tasks)
{
    QList<int> sequences;
    for (const Task &one : tasks) {
        if constexpr (std::is_same_v<Task, TaskItem>)
            sequences.append(one.sequence);
        else
            sequences.append(one.task.sequence);
    }
    return sequences;
}

// A reading of the computer's clocks so many seconds ago, as a call that went out then took it.
inline ClockReading secondsAgo(int seconds)
{
    ClockReading at = ClockReading::now();
    at.steadyMs -= seconds * 1000LL;
    at.wallMs -= seconds * 1000LL;
    return at;
}

// The window of the task's call gone out at that reading, on what clock says of the service's dates (an empty
// one: the replies' Date guesses it).
inline AttemptWindow attemptAt(const TaskItem &task, const ClockReading &at, const StampClock &clock = {})
{
    AttemptWindow window = AttemptWindow::at(at, clock);
    window.setCallBoundMs(LookupWindow::answerBoundMs(task));
    return window;
}

// Noted in the task's rows, as the call's start notes it; false when the note could not be written.
inline bool noteWritten(CacheDatabase &cache, const TaskItem &task, const AttemptWindow &attempt)
{
    return AttemptNote{attempt, 0}.write(cache, taskIdOf(task));
}

// A date as the service writes it, so many seconds after UTC now.
inline QString serviceDate(qint64 secondsFromNow)
{
    return QDateTime::currentDateTimeUtc()
        .addSecs(secondsFromNow)
        .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Dated by a service whose clock reads UTC now and that stamps its items zoneSeconds east of it.
template <typename Sent>
Sent listedSent(const QStringList &numbers, qint64 secondsAfterAttempt, int zoneSeconds = 0,
                int id = listedId)
{
    Sent sent(id, 0);
    sent.folderid = 12;
    sent.recipients = int(numbers.size());
    sent.recipient = numbers.size() == 1 ? numbers.first() : QString();
    sent.date = serviceDate(secondsAfterAttempt + zoneSeconds);
    return sent;
}

inline qtSMSSentInfo listedSms(const QString &content, const QStringList &numbers, qint64 secondsAfterAttempt,
                               int zoneSeconds = 0, int id = listedId)
{
    qtSMSSentInfo sms = listedSent<qtSMSSentInfo>(numbers, secondsAfterAttempt, zoneSeconds, id);
    sms.content = content;
    return sms;
}

// The records in one batch, as a fetch finds them.
template <typename Record> qtObjectsInfo batchOf(const QList<Record> &records)
{
    qtObjectsInfo batch;
    if constexpr (std::is_same_v<Record, qtSMSSentInfo>)
        batch.smsessent = records;
    else if constexpr (std::is_same_v<Record, qtFAXSentInfo>)
        batch.faxessent = records;
    else
        batch.contactgroups = records;
    return batch;
}

template <typename Record> qtObjectsInfo batchOf(const Record &record)
{
    return batchOf(QList<Record>{record});
}

// Stored in the cache as a fetch stores it; false when the cache could not take it.
inline bool storedFetch(CacheDatabase &cache, const qtObjectsInfo &batch)
{
    int fresh = 0;
    return cache.storeObjects(batch, fresh);
}

// The service's replies say its clock reads UTC now: a window nothing was learnt for is guessed from that.
inline void serviceRepliesNow()
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    ServiceClock::noteReplyDate(
        qPrintable(english.toString(QDateTime::currentDateTimeUtc(), "ddd, dd MMM yyyy HH:mm:ss 'GMT'")));
}
