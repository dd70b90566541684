#include "CacheFixture.h"
#include "CreationDependency.h"
#include "ParkedTasks.h"
#include "QelvoxTestCase.h"
#include "RecordVariant.h"
#include "SendSmsRequest.h"
#include "TaskQueue.h"
#include "TaskType.h"
#include "qtContactGroupInfo.h"
#include "qtContactInfo.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

// The refused tasks alone, on a queue and a cache of their own: when they come back, what waits with them,
// and what the user's deletions give up.
class ParkedTasksTest : public QelvoxTestCase
{
    Q_OBJECT

private:
    std::unique_ptr<CacheFixture> m_fixture;
    std::unique_ptr<TaskQueue> m_queue;
    std::unique_ptr<ParkedTasks> m_parked;

    TaskItem taken(int type, const QVariant &argument)
    {
        m_queue->add(type, argument);
        return m_queue->takeNext();
    }
    TaskItem sms()
    {
        auto *request = new SendSmsRequest;
        request->taskid = m_fixture->cache->nextTaskId();
        request->numbers = {"+3366"};
        request->content = "Hello";
        return taken(TaskType::SEND_SMS, recordToVariant(request));
    }
    TaskItem newGroup()
    {
        const int local = m_fixture->cache->nextTaskId();
        auto *group = new qtContactGroupInfo(-local, 0);
        group->localid = local;
        group->name = "Family";
        return taken(TaskType::CHANGE_GROUP, recordToVariant(group));
    }
    // A new contact in the group made here.
    TaskItem newMember(const TaskItem &group)
    {
        const int local = m_fixture->cache->nextTaskId();
        auto *contact = new qtContactInfo(-local, 0);
        contact->localid = local;
        contact->groupid = localIdOf(group);
        contact->name = "Nina";
        return taken(TaskType::CHANGE_CONTACT, recordToVariant(contact));
    }
    // The queue's order, by sequence.
    QList<int> queuedSequences() const
    {
        QList<int> sequences;
        for (const TaskItem &task : m_queue->queued([](const TaskItem &) { return true; }))
            sequences += task.sequence;
        return sequences;
    }
    // By the task's id, read while its record is still held: a task given up releases it.
    bool rowsKept(int taskId) const
    {
        return !m_fixture->rows(QStringLiteral("SELECT id FROM localtask WHERE id = %1").arg(taskId)).isEmpty();
    }

protected:
    void setUp() override
    {
        m_fixture = std::make_unique<CacheFixture>();
        QVERIFY(m_fixture->opened);
        m_queue = std::make_unique<TaskQueue>(m_fixture->cache.get());
        m_parked = std::make_unique<ParkedTasks>(*m_queue);
    }
    void tearDown() override
    {
        m_parked.reset();
        m_queue.reset();
        m_fixture.reset();
    }

private slots:
    // A refused task is tried once a round: not again in the round that refused it, unless all are asked
    // back; what names a refused creation waits with it and comes back behind it.
    void refusedTasksComeBackInALaterRound_data()
    {
        QTest::addColumn<bool>("all");
        QTest::newRow("a later round") << false;
        QTest::newRow("all asked back") << true;
    }
    void refusedTasksComeBackInALaterRound()
    {
        QFETCH(bool, all);
        QSignalSpy sendParked(m_parked.get(), &ParkedTasks::sendParked);
        QSignalSpy creationParked(m_parked.get(), &ParkedTasks::creationParked);
        QSignalSpy sendResumed(m_parked.get(), &ParkedTasks::parkedSendResumed);
        QSignalSpy creationResumed(m_parked.get(), &ParkedTasks::parkedCreationResumed);
        const TaskItem send = sms();
        const TaskItem group = newGroup();
        const TaskItem member = newMember(group);
        m_parked->park(send, "Number barred");
        m_parked->park(group, QString());
        QVERIFY(m_parked->holdWithCreation(member));
        const TaskItem unnamed = sms();
        QVERIFY(!m_parked->holdWithCreation(unnamed));
        m_queue->finish(unnamed);
        QCOMPARE(sendParked.value(0), (QVariantList{taskIdOf(send), "Number barred"}));
        QCOMPARE(creationParked.value(0), (QVariantList{localIdOf(group), QString()}));
        QVERIFY(m_parked->isParkedSend(taskIdOf(send)));

        m_parked->requeue();
        QCOMPARE(m_parked->tasks().size(), 3);
        QVERIFY(sendResumed.isEmpty());

        if (!all)
            m_parked->beginRound();
        m_parked->requeue(all);

        QVERIFY(m_parked->tasks().isEmpty());
        QCOMPARE(sendResumed.value(0), QVariantList{taskIdOf(send)});
        QCOMPARE(creationResumed, (QList<QVariantList>{{localIdOf(group)}, {localIdOf(member)}}));
        const QList<int> queued = queuedSequences();
        QVERIFY(queued.contains(send.sequence));
        QVERIFY(queued.indexOf(group.sequence) < queued.indexOf(member.sequence));
    }

    void aParkedSendIsGivenUpWithItsRows()
    {
        const TaskItem send = sms();
        const int sendId = taskIdOf(send);
        QCOMPARE(m_parked->giveUpSend(sendId), ParkedTasks::GiveUp::BeingSent);
        m_parked->park(send, "Number barred");
        QVERIFY(rowsKept(sendId));

        QCOMPARE(m_parked->giveUpSend(sendId), ParkedTasks::GiveUp::Done);

        QVERIFY(!rowsKept(sendId));
        QVERIFY(!m_parked->isParkedSend(sendId));
        QVERIFY(m_parked->tasks().isEmpty());
    }

    // A record the user deletes goes with every change that names it, queued or parked; while one of them is
    // on its way, only once the creation comes back.
    void aDeletedCreationIsWithdrawnWithWhatNamesIt_data()
    {
        QTest::addColumn<bool>("onItsWay");
        QTest::newRow("parked") << false;
        QTest::newRow("on its way, then parked") << true;
    }
    void aDeletedCreationIsWithdrawnWithWhatNamesIt()
    {
        QFETCH(bool, onItsWay);
        QSignalSpy withdrawn(m_parked.get(), &ParkedTasks::withdrawn);
        const TaskItem group = newGroup();
        const TaskItem member = newMember(group);
        m_queue->requeue(member);
        const TaskItem other = sms();
        m_queue->requeue(other);
        // Read while the records are held: those withdrawn are released.
        const int groupLocal = localIdOf(group);
        const QList<int> ids{taskIdOf(group), taskIdOf(member), taskIdOf(other)};
        if (onItsWay) {
            QCOMPARE(m_parked->withdraw(groupLocal, {group}), ParkedTasks::Withdrawal::OnItsWay);
            QVERIFY(m_parked->deletedOnItsWay(groupLocal));
            QVERIFY(withdrawn.isEmpty());
        }
        m_parked->park(group, QString());

        QCOMPARE(m_parked->withdraw(groupLocal, {}), ParkedTasks::Withdrawal::Done);

        QVERIFY(!m_parked->deletedOnItsWay(groupLocal));
        QCOMPARE(withdrawn.size(), 1);
        QCOMPARE(withdrawn[0][0].toInt(), groupLocal);
        QList<int> given;
        for (const TaskItem &task : withdrawn[0][1].value<QList<TaskItem>>())
            given += task.sequence;
        std::sort(given.begin(), given.end());
        QCOMPARE(given, (QList<int>{group.sequence, member.sequence}));
        QCOMPARE(queuedSequences(), QList<int>{other.sequence});
        QVERIFY(m_parked->tasks().isEmpty());
        QVERIFY(!rowsKept(ids[0]));
        QVERIFY(!rowsKept(ids[1]));
        QVERIFY(rowsKept(ids[2]));
    }
};

QTEST_MAIN(ParkedTasksTest)
#include "tst_parkedtasks.moc"
