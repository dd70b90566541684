#include "CacheFixture.h"
#include "FolderFault.h"
#include "ObjectRef.h"
#include "ObjectType.h"
#include "OutcomeLookup.h"
#include "QelvoxTestCase.h"
#include "RecordVariant.h"
#include "SendSmsRequest.h"
#include "TaskQueue.h"
#include "TaskType.h"
#include "qtContactGroupInfo.h"
#include "qtContactInfo.h"
#include "qtObjectsInfo.h"
#include "qtSMSSentInfo.h"

#include <QFileInfo>
#include <QTest>
#include <memory>

namespace {

const int fetchedId = 20001;

qtSMSSentInfo fetchedSms(const QString &content, const QStringList &numbers, qint64 secondsAfterAttempt)
{
    qtSMSSentInfo sms(fetchedId, 0);
    sms.content = content;
    sms.recipients = int(numbers.size());
    sms.recipient = numbers.size() == 1 ? numbers.first() : QString();
    sms.date = QDateTime::currentDateTimeUtc().addSecs(secondsAfterAttempt).toString("yyyy-MM-dd HH:mm:ss");
    return sms;
}

} // namespace

// What a creation whose answer was lost takes for its own result, and the note that makes a restart look it
// up first.
class OutcomeLookupTest : public QelvoxTestCase
{
    Q_OBJECT

private:
    std::unique_ptr<CacheFixture> m_fixture;
    std::unique_ptr<TaskQueue> m_queue;

    // Persisted as the user's change is, and taken for its call.
    TaskItem taken(int type, const QVariant &argument)
    {
        m_queue->add(type, argument);
        return m_queue->takeNext();
    }
    TaskItem sms(const QString &content)
    {
        auto *request = new SendSmsRequest;
        request->taskid = m_fixture->cache->nextTaskId();
        request->numbers = {"+3366"};
        request->content = content;
        return taken(TaskType::SEND_SMS, recordToVariant(request));
    }
    TaskItem newGroup(const QString &name)
    {
        const int local = m_fixture->cache->nextTaskId();
        auto *group = new qtContactGroupInfo(-local, 0);
        group->localid = local;
        group->name = name;
        return taken(TaskType::CHANGE_GROUP, recordToVariant(group));
    }

protected:
    void setUp() override
    {
        m_fixture = std::make_unique<CacheFixture>();
        QVERIFY(m_fixture->opened);
        m_queue = std::make_unique<TaskQueue>(m_fixture->cache.get());
    }
    void tearDown() override
    {
        m_queue.reset();
        m_fixture.reset();
    }

private slots:
    void sendMatchesOnlyWhatItWouldMake_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<int>("secondsAfterAttempt");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<bool>("claimed");
        QTest::addColumn<bool>("matches");
        const QStringList own{"+3366"};
        QTest::newRow("its own") << "Hi" << own << 1 << true << false << true;
        QTest::newRow("not listed since the loss") << "Hi" << own << 1 << false << false << false;
        QTest::newRow("claimed by another creation") << "Hi" << own << 1 << true << true << false;
        QTest::newRow("other text") << "Hi!" << own << 1 << true << false << false;
        QTest::newRow("other number") << "Hi" << QStringList{"+3367"} << 1 << true << false << false;
        QTest::newRow("more numbers") << "Hi" << QStringList{"+3366", "+3367"} << 1 << true << false << false;
        QTest::newRow("made before the attempt") << "Hi" << own << -600 << true << false << false;
    }

    void sendMatchesOnlyWhatItWouldMake()
    {
        QFETCH(QString, content);
        QFETCH(QStringList, numbers);
        QFETCH(int, secondsAfterAttempt);
        QFETCH(bool, listed);
        QFETCH(bool, claimed);
        QFETCH(bool, matches);
        OutcomeLookup lookup(*m_fixture->cache);
        const TaskItem task = sms("Hi");
        QVERIFY(lookup.beforeCall(task) == OutcomeLookup::Start::Go);
        QVERIFY(lookup.hold(task));
        if (listed)
            lookup.listed();
        if (claimed)
            lookup.claim(ObjectType::SmsSent, fetchedId);

        const std::optional<TaskItem> found = lookup.match(fetchedSms(content, numbers, secondsAfterAttempt));
        QCOMPARE(found.has_value(), matches);
        QCOMPARE(lookup.isHolding(), !matches);
        if (matches) {
            QCOMPARE(found->sequence, task.sequence);
            lookup.confirmMatches();
            // One object, one creation.
            QVERIFY(!lookup.match(fetchedSms(content, numbers, secondsAfterAttempt)));
        }
        m_queue->finish(task);
    }

    // The note is written before the call and read at the next start; an outcome known removes it.
    void noteMakesTheNextStartLookUpFirst()
    {
        const TaskItem task = sms("Hi");
        const int taskId = recordFromVariant<SendSmsRequest>(task.argument)->taskid;
        {
            OutcomeLookup lookup(*m_fixture->cache);
            QVERIFY(lookup.beforeCall(task) == OutcomeLookup::Start::Go);
        }
        QCOMPARE(m_fixture
                     ->rows(QString("SELECT parameter FROM localtask WHERE id=%1 AND parameter='GOING_OUT' "
                                    "AND value<>''")
                                .arg(taskId))
                     .size(),
                 1);
        OutcomeLookup restarted(*m_fixture->cache);
        QVERIFY(restarted.beforeCall(task) == OutcomeLookup::Start::LookUpFirst);
        QVERIFY(restarted.holdIfNoted(task));
        QVERIFY(restarted.takeAll().size() == 1);

        restarted.outcomeKnown(task);
        QVERIFY(!restarted.holdIfNoted(task));
        QVERIFY(restarted.beforeCall(task) == OutcomeLookup::Start::Go);
        m_queue->finish(task);
    }

    // The data went read-only after the note was written: the note stays, but this session knows the call
    // never reached the service and sends it again without a lookup.
    void outcomeKnownWhoseNoteCannotGo()
    {
        const TaskItem task = sms("Hi");
        OutcomeLookup lookup(*m_fixture->cache);
        QVERIFY(lookup.beforeCall(task) == OutcomeLookup::Start::Go);
        FolderFault fault(QFileInfo(SettingsStore::instance().cacheDatabasePath()).path());
        if (!fault.makeReadOnly())
            QSKIP(qPrintable(fault.error()));
        // A fresh connection, as the program makes once the data stops taking writes.
        QVERIFY(m_fixture->cache->open());
        QVERIFY(!m_fixture->cache->canWrite());

        lookup.outcomeKnown(task);
        QVERIFY(lookup.beforeCall(task) == OutcomeLookup::Start::Go);
        QVERIFY(!lookup.isHolding());
        m_queue->finish(task);
    }

    // A send confirmed just before the program ended is fetched only by a later start: an identical send
    // restored with a note must not take it for its own, and would otherwise never go out. The claim goes
    // once a fetch brings the item.
    void claimOfAnEarlierSendOutlivesARestart()
    {
        const TaskItem task = sms("Hi");
        {
            OutcomeLookup lookup(*m_fixture->cache);
            lookup.claimSent(ObjectType::SmsSent, fetchedId);
            QVERIFY(lookup.beforeCall(task) == OutcomeLookup::Start::Go);
        }
        QVERIFY(m_fixture->cache->open());
        OutcomeLookup restarted(*m_fixture->cache);
        QVERIFY(restarted.holdIfNoted(task));
        restarted.listed();
        QVERIFY(!restarted.match(fetchedSms("Hi", {"+3366"}, 1)));
        qtSMSSentInfo own = fetchedSms("Hi", {"+3366"}, 1);
        own.id = fetchedId + 1;
        QVERIFY(restarted.match(own));

        qtObjectsInfo fetched;
        fetched.smsessent.append(fetchedSms("Hi", {"+3366"}, 1));
        QVERIFY(m_fixture->cache->forgetClaimed(fetched));
        QVERIFY(!m_fixture->cache->isClaimed(ObjectRef(fetchedId, ObjectType::SmsSent)));
        m_queue->finish(task);
    }

    // While a claim cannot be stored, no creation is noted: a later start could not tell the two apart.
    void claimThatCannotBeStoredHoldsTheNextNote()
    {
        const TaskItem task = sms("Hi");
        OutcomeLookup lookup(*m_fixture->cache);
        {
            FolderFault fault(QFileInfo(SettingsStore::instance().cacheDatabasePath()).path());
            if (!fault.makeReadOnly())
                QSKIP(qPrintable(fault.error()));
            QVERIFY(m_fixture->cache->open());
            lookup.claimSent(ObjectType::SmsSent, fetchedId);
            QVERIFY(lookup.beforeCall(task) == OutcomeLookup::Start::Unnoted);
        }
        QVERIFY(m_fixture->cache->open());
        QVERIFY(lookup.beforeCall(task) == OutcomeLookup::Start::Go);
        QVERIFY(m_fixture->cache->isClaimed(ObjectRef(fetchedId, ObjectType::SmsSent)));
        m_queue->finish(task);
    }

    // Nothing matched: the creation goes again, at once and without a second lookup, and what named it by
    // its local id follows it out.
    void unmatchedCreationGoesAgainWithWhatNamesIt()
    {
        OutcomeLookup lookup(*m_fixture->cache);
        const TaskItem group = newGroup("Friends");
        const int local = recordFromVariant<qtContactGroupInfo>(group.argument)->localid;
        auto *member = new qtContactInfo(0, 0);
        member->groupid = -local;
        member->name = "Nina";
        const TaskItem contact = taken(TaskType::CHANGE_CONTACT, recordToVariant(member));
        QVERIFY(lookup.beforeCall(group) == OutcomeLookup::Start::Go);
        QVERIFY(lookup.hold(group));
        QVERIFY(lookup.beforeCall(contact) == OutcomeLookup::Start::WaitForCreation);
        lookup.holdBehind(contact);

        QVERIFY(lookup.takeUnmatched().isEmpty());
        lookup.listed();
        qtContactGroupInfo other(fetchedId, 0);
        other.name = "Family";
        QVERIFY(!lookup.match(other));
        const QList<TaskItem> again = lookup.takeUnmatched();
        QCOMPARE(again.size(), 2);
        QCOMPARE(again[0].sequence, group.sequence);
        QCOMPARE(again[1].sequence, contact.sequence);
        QVERIFY(!lookup.isHolding());
        QVERIFY(lookup.beforeCall(group) == OutcomeLookup::Start::Go);
        m_queue->finish(group);
        m_queue->finish(contact);
    }
};

QTEST_GUILESS_MAIN(OutcomeLookupTest)
#include "tst_outcomelookup.moc"
