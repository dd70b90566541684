#include "CacheFixture.h"
#include "CreationDependency.h"
#include "FolderFault.h"
#include "LostAnswerTasks.h"
#include "ObjectRef.h"
#include "ObjectType.h"
#include "OutcomeLookup.h"
#include "QelvoxTestCase.h"
#include "RecordVariant.h"
#include "TaskKind.h"
#include "TaskOutcome.h"
#include "TaskQueue.h"
#include "TaskSettler.h"
#include "TaskType.h"
#include "qtContactGroupInfo.h"
#include "qtObjectsInfo.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {

// The tasks whose answer was lost with the lookup and the settle they carry out, on a cache of their own; no
// worker: the tests hand them the outcomes.
struct LostAnswerRoom
{
    CacheFixture cache;
    TaskQueue tasks{cache.cache.get()};
    TaskSettler settler{*cache.cache, tasks};
    LostAnswerTasks lost{tasks, settler.lookup(), settler};
};

const int listedGroupId = 900;

} // namespace

// A new group whose answer was lost, held for the service's list: what the pump's side of the lookup does
// with it as the cycle lists and fetches, and at the session's end.
class LostAnswerTasksTest : public QelvoxTestCase
{
    Q_OBJECT

private:
    std::unique_ptr<LostAnswerRoom> m_room;

    OutcomeLookup &lookup() { return m_room->settler.lookup(); }
    // A new group taken from the queue, its call begun and its answer lost.
    TaskItem lostGroup()
    {
        const int local = m_room->cache.cache->nextTaskId();
        auto *group = new qtContactGroupInfo(-local, 0);
        group->localid = local;
        group->name = "Family";
        m_room->tasks.add(TaskType::CHANGE_GROUP, recordToVariant(group));
        const TaskItem task = m_room->tasks.takeNext();
        if (lookup().beforeCall(task) != OutcomeLookup::Start::Go)
            return TaskItem(0, QVariant());
        m_room->lost.lookUp(task);
        return task;
    }
    QList<int> heldSequences() const
    {
        QList<int> sequences;
        for (const TaskItem &task : m_room->settler.lookup().heldTasks())
            sequences += task.sequence;
        return sequences;
    }
    // The cycle lists another group, fetches it and stores it.
    void listAndFetchAnotherGroup()
    {
        TaskOutcome listed(TaskItem(TaskType::GET_MODIFIED_OBJECTS, 0));
        listed.changes.entries = {ChangeEntry(listedGroupId, ObjectType::ContactGroup, 1)};
        m_room->lost.show(listed);
        TaskOutcome fetched(TaskItem(TaskType::GET_OBJECTS, recordToVariant(new QList<ObjectRef>{ObjectRef(
                                                                listedGroupId, ObjectType::ContactGroup)})));
        fetched.objects = std::make_unique<qtObjectsInfo>();
        qtContactGroupInfo other(listedGroupId, 0);
        other.name = "Work";
        fetched.objects->contactgroups.append(other);
        m_room->lost.show(fetched);
        QVERIFY(fetched.lookedUp.isEmpty());
        fetched.batchStored = true;
        m_room->lost.tellStored(fetched);
        // A fetch's list belongs to its task, which the queue would release.
        releaseTaskArgument(fetched.task.type, fetched.task.argument);
    }

    // The service lists a group that cannot be fetched: the held group, which it may be, is asked about.
    TaskItem askedGroup()
    {
        const TaskItem group = lostGroup();
        TaskOutcome listed(TaskItem(TaskType::GET_MODIFIED_OBJECTS, 0));
        listed.changes.entries = {ChangeEntry(listedGroupId, ObjectType::ContactGroup, 1)};
        m_room->lost.show(listed);
        lookup().fetchGivenUp(ObjectRef(listedGroupId, ObjectType::ContactGroup));
        QList<int> asked;
        const QMetaObject::Connection connection = connect(&m_room->lost, &LostAnswerTasks::resendAsked, this,
                                                           [&asked](const TaskItem &task) { asked += task.sequence; });
        m_room->lost.settleDecided();
        disconnect(connection);
        return asked == QList<int>{group.sequence} ? group : TaskItem(0, QVariant());
    }
    QStringList taskRows() const { return m_room->cache.rows(QStringLiteral("SELECT id FROM localtask")); }

protected:
    void setUp() override
    {
        m_room = std::make_unique<LostAnswerRoom>();
        QVERIFY(m_room->cache.opened);
    }
    void tearDown() override { m_room.reset(); }

private slots:
    // Held, it asks for a list of its own; once everything listed since is fetched and none of it is its
    // own, the cycle's end sends it again.
    void aLostCreationGoesAgainWhenNothingListedIsItsOwn()
    {
        const TaskItem group = lostGroup();
        QCOMPARE(heldSequences(), QList<int>{group.sequence});
        QCOMPARE(m_room->tasks
                     .queued([](const TaskItem &task) { return task.type == TaskType::GET_MODIFIED_OBJECTS; })
                     .size(),
                 1);
        QList<int> requeued;
        connect(&m_room->lost, &LostAnswerTasks::requeued, this,
                [&requeued](const TaskItem &task) { requeued += task.sequence; });
        m_room->lost.settleDecided();
        QVERIFY(requeued.isEmpty());

        listAndFetchAnotherGroup();
        m_room->lost.settleDecided();

        QCOMPARE(requeued, QList<int>{group.sequence});
        QVERIFY(heldSequences().isEmpty());
        QCOMPARE(
            m_room->tasks.queued([](const TaskItem &task) { return task.type == TaskType::CHANGE_GROUP; })
                .size(),
            1);
    }

    // The user's answer while the data takes no writes: a "No" drops the creation for this run, a "Yes" queues
    // it again but lets no call go out; the rows with the question's note stay until the answer is written
    // before the next task. Ended before that, the next start asks again and sends nothing unasked.
    void answerTheDiskRefusesIsWrittenLaterOrAskedAgain_data()
    {
        QTest::addColumn<bool>("again");
        QTest::addColumn<bool>("restarted");
        QTest::newRow("No, written before the next task") << false << false;
        QTest::newRow("No, ended before it is written") << false << true;
        QTest::newRow("Yes, written before the next task") << true << false;
        QTest::newRow("Yes, ended before it is written") << true << true;
    }
    void answerTheDiskRefusesIsWrittenLaterOrAskedAgain()
    {
        QFETCH(bool, again);
        QFETCH(bool, restarted);
        const TaskItem group = askedGroup();
        QVERIFY(group.sequence != 0);
        const QStringList stored = taskRows();
        QVERIFY(!stored.isEmpty());
        const QString noteParameter = QStringLiteral("GOING_OUT");
        // Read now: a "No" lets go of the task's record with the task.
        const int taskId = taskIdOf(group);
        const QString note = m_room->cache.cache->getTaskParam(taskId, noteParameter);
        QVERIFY(!note.isEmpty());
        QSignalSpy notWritten(&m_room->lost, &LostAnswerTasks::settleNotWritten);
        QSignalSpy done(&m_room->lost, &LostAnswerTasks::takenAsDone);
        QSignalSpy requeued(&m_room->lost, &LostAnswerTasks::requeued);
        {
            FolderFault fault(CacheFixture::folder());
            if (!fault.makeReadOnly())
                QSKIP(qPrintable(fault.error()));
            // A fresh connection, as the program makes once the data stops taking writes.
            QVERIFY(m_room->cache.cache->open());
            m_room->lost.settleAsked(group.sequence, again);
            QCOMPARE(notWritten.size(), 1);
            QCOMPARE(done.size(), again ? 0 : 1);
            QCOMPARE(requeued.size(), again ? 1 : 0);
            QVERIFY(heldSequences().isEmpty());
            QVERIFY(m_room->tasks.settlePending());
            QCOMPARE(taskRows(), stored);
            QCOMPARE(m_room->cache.cache->getTaskParam(taskId, noteParameter), note);
            if (again)
                QVERIFY(lookup().beforeCall(group, m_room->tasks.settlePending()) == OutcomeLookup::Start::Unnoted);
        }
        QVERIFY(m_room->cache.cache->open());
        if (!restarted) {
            QVERIFY(m_room->tasks.retryPending());
            QCOMPARE(taskRows().isEmpty(), !again);
            if (again) {
                QVERIFY(m_room->cache.cache->getTaskParam(taskId, noteParameter).isEmpty());
                QVERIFY(lookup().beforeCall(group, m_room->tasks.settlePending()) == OutcomeLookup::Start::Go);
            }
            return;
        }
        // A new run on the same data: the queue and the lookup of this one are gone with the answer unwritten.
        TaskQueue tasks(m_room->cache.cache.get());
        TaskSettler settler(*m_room->cache.cache, tasks);
        LostAnswerTasks lost(tasks, settler.lookup(), settler);
        QList<TaskItem> restored;
        tasks.restore(restored);
        QCOMPARE(restored.size(), 1);
        lost.restoreSession(restored);
        QCOMPARE(settler.lookup().heldTasks().size(), 1);
        QVERIFY(tasks.queued([](const TaskItem &) { return true; }).isEmpty());
        QSignalSpy askedAgain(&lost, &LostAnswerTasks::resendAsked);
        QSignalSpy requeuedAgain(&lost, &LostAnswerTasks::requeued);
        lost.settleDecided();
        QCOMPARE(askedAgain.size(), 1);
        QVERIFY(requeuedAgain.isEmpty());
        lost.endSession();
    }

    // The session's end lets go of what is held: its rows keep the note for the next one.
    void theSessionsEndLetsGoOfTheHeldTasks()
    {
        QVERIFY(lostGroup().sequence != 0);
        const QStringList stored = m_room->cache.rows("SELECT * FROM localtask");
        QVERIFY(!stored.isEmpty());
        QSignalSpy ended(&m_room->lost, &LostAnswerTasks::asksEnded);

        m_room->lost.endSession();

        QCOMPARE(ended.size(), 1);
        QVERIFY(heldSequences().isEmpty());
        QCOMPARE(m_room->cache.rows("SELECT * FROM localtask"), stored);
    }
};

QTEST_MAIN(LostAnswerTasksTest)
#include "tst_lostanswertasks.moc"
