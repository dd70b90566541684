#pragma once

// What the tests of sends whose answers were lost share: sends persisted as the user queues them and taken for
// their call, and the sent items the service lists for them, dated by its clock.

#include "AttachmentInfo.h"
#include "CacheDatabase.h"
#include "RecordVariant.h"
#include "SendFaxRequest.h"
#include "SendSmsRequest.h"
#include "ServiceClock.h"
#include "TaskQueue.h"
#include "TaskType.h"
#include "qtSMSSentInfo.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>

// Persisted as the user's change is, and taken for its call. Where its rows cannot be written (a read-only cache)
// it is queued and taken all the same, as in the program: a test that needs the rows looks for them.
inline TaskItem takenTask(TaskQueue &queue, int type, const QVariant &argument)
{
    queue.add(type, argument);
    return queue.takeNext();
}

inline TaskItem takenSms(TaskQueue &queue, CacheDatabase &cache, const QString &content)
{
    auto *request = new SendSmsRequest;
    request->taskid = cache.nextTaskId();
    request->numbers = {"+3366"};
    request->content = content;
    return takenTask(queue, TaskType::SEND_SMS, recordToVariant(request));
}

// A fax of one document of so many bytes (as the request carries them).
inline TaskItem takenFax(TaskQueue &queue, CacheDatabase &cache, int documentBytes)
{
    auto *request = new SendFaxRequest;
    request->taskid = cache.nextTaskId();
    request->numbers = {"+3314"};
    auto *document = new AttachmentInfo;
    document->filename = "scan.pdf";
    document->data = QByteArray(documentBytes, 'A');
    request->attachments = {document};
    return takenTask(queue, TaskType::SEND_FAX, recordToVariant(request));
}

// Dated by a service whose clock reads UTC now and that stamps its items zoneSeconds east of it.
template <typename Sent>
Sent listedSent(int id, const QStringList &numbers, qint64 secondsAfterAttempt, int zoneSeconds = 0)
{
    Sent sent(id, 0);
    sent.folderid = 12;
    sent.recipients = int(numbers.size());
    sent.recipient = numbers.size() == 1 ? numbers.first() : QString();
    sent.date = QDateTime::currentDateTimeUtc()
                    .addSecs(secondsAfterAttempt + zoneSeconds)
                    .toString("yyyy-MM-dd HH:mm:ss");
    return sent;
}

inline qtSMSSentInfo listedSms(int id, const QString &content, const QStringList &numbers,
                               qint64 secondsAfterAttempt, int zoneSeconds = 0)
{
    qtSMSSentInfo sms = listedSent<qtSMSSentInfo>(id, numbers, secondsAfterAttempt, zoneSeconds);
    sms.content = content;
    return sms;
}

// The service's replies say its clock reads UTC now.
inline void serviceRepliesNow()
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    ServiceClock::noteReplyDate(
        qPrintable(english.toString(QDateTime::currentDateTimeUtc(), "ddd, dd MMM yyyy HH:mm:ss 'GMT'")));
}
