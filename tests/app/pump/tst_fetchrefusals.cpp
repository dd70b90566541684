#include "CacheFixture.h"
#include "ChangeEntry.h"
#include "FetchRefusals.h"
#include "FolderFault.h"
#include "ObjectRef.h"
#include "ObjectType.h"
#include "QelvoxTestCase.h"
#include "TaskKind.h"
#include "TaskQueue.h"
#include "TaskType.h"

#include <QTest>
#include <memory>

namespace {

const ObjectRef fax(101, ObjectType::FaxReceived);
const ObjectRef sms(202, ObjectType::SmsSent);

TaskItem fetchOf(const QList<ObjectRef> &objects)
{
    return TaskItem(TaskType::GET_OBJECTS, recordToVariant(new QList<ObjectRef>(objects)));
}

// "id/type" for each object, in order.
QStringList texts(const QList<ObjectRef> &objects)
{
    QStringList result;
    for (const ObjectRef &object : objects)
        result += QStringLiteral("%1/%2").arg(object.object).arg(object.type);
    return result;
}

} // namespace

// The fetches the service keeps refusing, alone on a cache of their own: split, given up, remembered in the
// cache, asked for again in each cycle and forgotten once fetched.
class FetchRefusalsTest : public QelvoxTestCase
{
    Q_OBJECT

private slots:
    void aBatchIsSplitAndEachObjectGivenUpAndRememberedOnce();
    void theRememberedObjectsAreAskedForUnlessListedUntilFetched();
    void anObjectTheCacheCannotRememberKeepsItsFetch();

protected:
    void setUp() override;
    void tearDown() override;

private:
    // The fetches queued, taken out of the queue: each one's objects.
    QList<QStringList> takeFetches();
    // The objects the cache remembers, in the order of their texts.
    QStringList remembered()
    {
        QStringList objects = texts(m_fixture->cache->unfetchedObjects());
        objects.sort();
        return objects;
    }

    std::unique_ptr<CacheFixture> m_fixture;
    std::unique_ptr<TaskQueue> m_queue;
    std::unique_ptr<FetchRefusals> m_refusals;
};

void FetchRefusalsTest::setUp()
{
    m_fixture = std::make_unique<CacheFixture>();
    QVERIFY(m_fixture->opened);
    m_queue = std::make_unique<TaskQueue>(m_fixture->cache.get());
    m_refusals = std::make_unique<FetchRefusals>(*m_queue, *m_fixture->cache);
}

void FetchRefusalsTest::tearDown()
{
    m_refusals.reset();
    m_queue.reset();
    m_fixture.reset();
}

QList<QStringList> FetchRefusalsTest::takeFetches()
{
    QList<QStringList> fetches;
    while (m_queue->nextIsFetch()) {
        const TaskItem fetch = m_queue->takeNext();
        fetches += texts(*taskRecord<QList<ObjectRef>>(fetch.type, fetch.argument));
        m_queue->finish(fetch);
    }
    return fetches;
}

void FetchRefusalsTest::aBatchIsSplitAndEachObjectGivenUpAndRememberedOnce()
{
    const TaskItem batch = fetchOf({fax, sms});
    QVERIFY(!m_refusals->refused(batch).givenUp);
    QVERIFY(!m_refusals->refused(batch).givenUp);
    const FetchRefusals::Verdict split = m_refusals->refused(batch);
    releaseTaskArgument(batch.type, batch.argument);
    QVERIFY(split.givenUp);
    QVERIFY(!split.remembered);
    QVERIFY(remembered().isEmpty());

    // Each object alone inherits the batch's refusals: one more gives it up and remembers it.
    QList<TaskItem> singles;
    while (m_queue->nextIsFetch())
        singles += m_queue->takeNext();
    QCOMPARE(singles.size(), 2);
    for (const TaskItem &single : std::as_const(singles)) {
        const FetchRefusals::Verdict verdict = m_refusals->refused(single);
        QVERIFY(verdict.givenUp);
        QVERIFY(verdict.remembered);
        QVERIFY(verdict.firstTime);
        m_queue->finish(single);
    }
    QCOMPARE(remembered(), texts({fax, sms}));

    // Asked for again together in the next cycle and refused again: split at once, and each object given up
    // at its first refusal, as one the user has heard of.
    QVERIFY(m_refusals->askAgainRemembered({}));
    const TaskItem again = m_queue->takeNext();
    const bool splitAgain = m_refusals->refused(again).givenUp;
    m_queue->finish(again);
    QVERIFY(splitAgain);
    int givenUpAgain = 0;
    while (m_queue->nextIsFetch()) {
        const TaskItem single = m_queue->takeNext();
        const FetchRefusals::Verdict verdict = m_refusals->refused(single);
        m_queue->finish(single);
        QVERIFY(verdict.givenUp && verdict.remembered && !verdict.firstTime);
        ++givenUpAgain;
    }
    QCOMPARE(givenUpAgain, 2);
}

void FetchRefusalsTest::theRememberedObjectsAreAskedForUnlessListedUntilFetched()
{
    bool isNew = false;
    QVERIFY(m_fixture->cache->rememberUnfetched(fax, isNew));
    QVERIFY(m_fixture->cache->rememberUnfetched(sms, isNew));

    // A change list that names one fetches it anyway: only the other is asked for on its own.
    QVERIFY(m_refusals->askAgainRemembered({ChangeEntry(fax.object, fax.type, 1)}));
    QCOMPARE(takeFetches(), QList<QStringList>({texts({sms})}));

    const TaskItem fetched = fetchOf({sms});
    m_refusals->forget(fetched);
    releaseTaskArgument(fetched.type, fetched.argument);
    QCOMPARE(remembered(), texts({fax}));
    QVERIFY(m_refusals->askAgainRemembered({}));
    QCOMPARE(takeFetches(), QList<QStringList>({texts({fax})}));
}

void FetchRefusalsTest::anObjectTheCacheCannotRememberKeepsItsFetch()
{
    const TaskItem single = fetchOf({fax});
    QVERIFY(!m_refusals->refused(single).givenUp);
    QVERIFY(!m_refusals->refused(single).givenUp);
    {
        FolderFault fault(CacheFixture::folder());
        if (!fault.makeReadOnly()) {
            releaseTaskArgument(single.type, single.argument);
            QSKIP(qPrintable(fault.error()));
        }
        // A fresh connection, as the program makes once the data stops taking writes.
        QVERIFY(m_fixture->cache->open());
        const FetchRefusals::Verdict verdict = m_refusals->refused(single);
        QVERIFY(!verdict.givenUp);
        QVERIFY(!verdict.remembered);
    }
    QVERIFY(m_fixture->cache->open());
    // Tried again once the data takes writes: given up and remembered then.
    const FetchRefusals::Verdict verdict = m_refusals->refused(single);
    releaseTaskArgument(single.type, single.argument);
    QVERIFY(verdict.givenUp);
    QVERIFY(verdict.firstTime);
    QCOMPARE(remembered(), texts({fax}));
}

QTEST_GUILESS_MAIN(FetchRefusalsTest)
#include "tst_fetchrefusals.moc"
