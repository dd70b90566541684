#pragma once

#include "AttemptNote.h"
#include "CacheFixture.h"
#include "ClockReading.h"
#include "CreationDependency.h"
#include "LookupWindow.h"
#include "RecordVariant.h"
#include "SendSmsRequest.h"
#include "ServiceClock.h"
#include "StampClock.h"
#include "TaskQueue.h"
#include "TaskType.h"
#include "qtObjectsInfo.h"
#include "qtSMSSentInfo.h"

#include <QDateTime>
#include <QLocale>
#include <memory>

// The sends whose answers were lost and the items the service lists for them, for a room of the lookup tested
// on its own: an account's cache with its queue, SMS persisted and noted as their calls went out, and sent
// items dated by a service whose clock reads UTC now.
namespace lostsend {

const int itemId = 20001;

// Dated so many seconds after now, by a service that stamps its items zoneSeconds east of UTC.
inline qtSMSSentInfo item(const QString &content, qint64 secondsAfterNow, int id = itemId,
                          int zoneSeconds = 0)
{
    qtSMSSentInfo sms(id, 0);
    sms.folderid = 12;
    sms.recipients = 1;
    sms.recipient = QStringLiteral("+3366");
    sms.content = content;
    sms.date = QDateTime::currentDateTimeUtc()
                   .addSecs(secondsAfterNow + zoneSeconds)
                   .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return sms;
}

inline qtObjectsInfo batchOf(const QList<qtSMSSentInfo> &items)
{
    qtObjectsInfo batch;
    batch.smsessent = items;
    return batch;
}

// The service's replies say its clock reads UTC now: a window nothing was learnt for is guessed from that.
inline void serviceRepliesNow()
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    ServiceClock::noteReplyDate(
        qPrintable(english.toString(QDateTime::currentDateTimeUtc(), "ddd, dd MMM yyyy HH:mm:ss 'GMT'")));
}

// A reading of the computer's clocks so many seconds ago, as a call that went out then took it.
inline ClockReading secondsAgo(int seconds)
{
    ClockReading at = ClockReading::now();
    at.steadyMs -= seconds * 1000LL;
    at.wallMs -= seconds * 1000LL;
    return at;
}

class Fixture
{
public:
    Fixture() : queue(cache.cache.get()) {}
    // The queue frees the record of a task it handed out only when told the task is done.
    ~Fixture()
    {
        for (const TaskItem &task : std::as_const(m_taken))
            queue.finish(task);
    }
    Fixture(const Fixture &) = delete;
    Fixture &operator=(const Fixture &) = delete;

    // Persisted as the user's change is, and taken for its call.
    TaskItem taken(int type, const QVariant &argument)
    {
        queue.add(type, argument);
        m_taken.append(queue.takeNext());
        return m_taken.last();
    }
    TaskItem sms(const QString &content)
    {
        auto *request = new SendSmsRequest;
        request->taskid = cache.cache->nextTaskId();
        request->numbers = {QStringLiteral("+3366")};
        request->content = content;
        return taken(TaskType::SEND_SMS, recordToVariant(request));
    }

    // The window of the task's call gone out at that reading, on what clock says of the service's dates (an
    // empty one: the replies' Date guesses it).
    static AttemptWindow attemptAt(const TaskItem &task, const ClockReading &at, const StampClock &clock = {})
    {
        AttemptWindow window = AttemptWindow::at(at, clock);
        window.setCallBoundMs(LookupWindow::answerBoundMs(task));
        return window;
    }

    // Noted in the task's rows, as the call's start notes it; false when the note could not be written.
    bool note(const TaskItem &task, const AttemptWindow &attempt)
    {
        return AttemptNote{attempt, 0}.write(*cache.cache, taskIdOf(task));
    }

    bool store(const QList<qtSMSSentInfo> &items)
    {
        int fresh = 0;
        return cache.cache->storeObjects(batchOf(items), fresh);
    }

    CacheDatabase &db() { return *cache.cache; }

    CacheFixture cache;
    TaskQueue queue;

private:
    QList<TaskItem> m_taken;
};

} // namespace lostsend
