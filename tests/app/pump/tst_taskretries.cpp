#include "CacheFixture.h"
#include "FetchRefusals.h"
#include "LostAnswerTasks.h"
#include "ObjectRef.h"
#include "OutcomeLookup.h"
#include "ParkedTasks.h"
#include "PumpTimes.h"
#include "QelvoxTestCase.h"
#include "RecordVariant.h"
#include "SendSmsRequest.h"
#include "ServiceResult.h"
#include "TaskQueue.h"
#include "TaskRetries.h"
#include "TaskSettler.h"
#include "TaskType.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {

// What failed tasks go through, on a cache of their own; no worker: the tests hand them the results.
struct RetryRoom
{
    CacheFixture cache;
    TaskQueue tasks{cache.cache.get()};
    TaskSettler settler{*cache.cache, tasks};
    ParkedTasks parked{tasks};
    LostAnswerTasks lost{tasks, settler.lookup(), settler};
    FetchRefusals fetchRefusals{tasks, *cache.cache};
    TaskRetries retries{tasks, settler.lookup(), parked, lost, fetchRefusals};
};

// The engine's statuses the results are read from: the connection closed, and an HTTP error.
const int connectionClosed = -1;
const int connectionFailed = 28;
const int serverError = 500;

enum class Place { Held, Queued, WaitingOutBackOff, Parked, Elsewhere };

} // namespace

Q_DECLARE_METATYPE(Place)

// Where a task goes whose call failed, and when the pump's next turn comes: by the task's kind and what
// became of its call.
class TaskRetriesTest : public QelvoxTestCase
{
    Q_OBJECT

private:
    std::unique_ptr<RetryRoom> m_room;

    // Taken from the queue, a send's call noted as the pump notes it before the call.
    TaskItem taken(int type)
    {
        QVariant argument;
        const bool send = type == TaskType::SEND_SMS;
        if (send) {
            auto *request = new SendSmsRequest;
            request->taskid = m_room->cache.cache->nextTaskId();
            request->numbers = {"+3366"};
            request->content = "Hello";
            argument = recordToVariant(request);
        }
        m_room->tasks.add(type, argument);
        const TaskItem task = m_room->tasks.takeNext();
        if (send && m_room->settler.lookup().beforeCall(task) != OutcomeLookup::Start::Go)
            return TaskItem(0, QVariant());
        return task;
    }
    QList<TaskItem> queued(int type) const
    {
        return m_room->tasks.queued([type](const TaskItem &task) { return task.type == type; });
    }
    Place placeOf(int type) const
    {
        if (!m_room->settler.lookup().heldTasks().isEmpty())
            return Place::Held;
        if (!m_room->parked.tasks().isEmpty())
            return Place::Parked;
        const QList<TaskItem> inQueue = queued(type);
        if (inQueue.size() != 1)
            return Place::Elsewhere;
        return inQueue.first().waitingOutBackOff ? Place::WaitingOutBackOff : Place::Queued;
    }

protected:
    void setUp() override
    {
        m_room = std::make_unique<RetryRoom>();
        QVERIFY(m_room->cache.opened);
    }
    void tearDown() override
    {
        // As at the session's end: the tasks held outside the queue are let go.
        m_room->parked.finish();
        m_room->lost.endSession();
        m_room.reset();
    }

private slots:
    void failedCallGoesWhereItsKindSays_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<ServiceResult>("result");
        QTest::addColumn<Place>("place");
        QTest::addColumn<PumpTimes::Turn>("turn");
        QTest::addColumn<bool>("backOff");

        using namespace PumpTimes;
        const int sms = TaskType::SEND_SMS;
        const int ids = TaskType::GET_INBOX_OUTBOX_ID;
        QTest::newRow("send whose answer was lost, looked up")
            << sms << ServiceResult::ofCreation(connectionClosed, true) << Place::Held << Turn::Soon << false;
        QTest::newRow("send that did not reach the service")
            << sms << ServiceResult::ofCreation(connectionFailed, false) << Place::Queued
            << Turn::AfterBackOff << false;
        QTest::newRow("send the service refused, parked")
            << sms << ServiceResult::ofCreation(serverError, true, "No credit") << Place::Parked << Turn::Soon
            << false;
        QTest::newRow("mailbox ids the service refused, waiting out the back-off")
            << ids << ServiceResult::ofStatus(serverError) << Place::WaitingOutBackOff << Turn::Soon << true;
        QTest::newRow("mailbox ids that did not reach the service")
            << ids << ServiceResult::ofStatus(connectionFailed) << Place::Queued << Turn::AfterBackOff
            << false;
        QTest::newRow("mailbox ids through a proxy that refused the connection")
            << ids << ServiceResult::proxyRefused(502) << Place::Queued << Turn::AfterBackOff << false;
    }
    void failedCallGoesWhereItsKindSays()
    {
        QFETCH(int, type);
        QFETCH(ServiceResult, result);
        const TaskItem task = taken(type);
        QVERIFY(task.type == type);

        QTEST(m_room->retries.retryFailed(task, result), "turn");

        QTEST(placeOf(type), "place");
        QTEST(m_room->retries.isBackingOff(), "backOff");
        if (m_room->retries.isBackingOff()) {
            QSignalSpy ended(&m_room->retries, &TaskRetries::backOffEnded);
            m_room->retries.stopBackOff();
            QVERIFY(!m_room->retries.isBackingOff());
            QVERIFY(ended.isEmpty());
        }
    }

    // The proxy's refusal of its credentials holds the task, queued, for new ones; a result the cache could
    // not take comes back after the back-off, and only one from the service says the service is out of
    // reach.
    void heldTasksSayWhy()
    {
        QSignalSpy reached(&m_room->retries, &TaskRetries::serviceReached);
        QSignalSpy credentials(&m_room->retries, &TaskRetries::proxyCredentialsRefused);
        const TaskItem sms = taken(TaskType::SEND_SMS);
        QCOMPARE(m_room->retries.holdForProxy(sms), PumpTimes::Turn::Poll);
        QCOMPARE(queued(TaskType::SEND_SMS).size(), 1);
        QCOMPARE(reached.size(), 1);
        QCOMPARE(reached.first().first().toBool(), false);
        QCOMPARE(credentials.size(), 1);

        const TaskItem ids = taken(TaskType::GET_INBOX_OUTBOX_ID);
        QCOMPARE(m_room->retries.retryUnapplied(ids, std::nullopt), PumpTimes::Turn::AfterBackOff);
        QCOMPARE(reached.size(), 1);
        QCOMPARE(queued(TaskType::GET_INBOX_OUTBOX_ID).size(), 1);
        const TaskItem again = m_room->tasks.takeNext();
        QCOMPARE(m_room->retries.retryUnapplied(again, ServiceResult()), PumpTimes::Turn::AfterBackOff);
        QCOMPARE(reached.size(), 2);
    }
};

QTEST_MAIN(TaskRetriesTest)
#include "tst_taskretries.moc"
