#include "CacheFixture.h"
#include "ChangeEntry.h"
#include "CreationClaims.h"
#include "FetchedPlacement.h"
#include "HeldCreations.h"
#include "LearntClock.h"
#include "LostSendKit.h"
#include "ObjectRef.h"
#include "ObjectType.h"
#include "QelFolderInfo.h"
#include "QelvoxTestCase.h"
#include "TakenTasks.h"
#include "TaskSettle.h"
#include "qtContactInfo.h"

#include <QTest>
#include <QThread>
#include <memory>

namespace {

enum class Claim { None, ThisRun, EarlierRun, Unreadable };

} // namespace

Q_DECLARE_METATYPE(Claim)

// Each fetched item placed against the sends held for their lost answers: made by the nearest send it is
// beyond doubt the result of, kept as a like item of each send it resembles, or nobody's.
class FetchedPlacementTest : public QelvoxTestCase
{
    Q_OBJECT

private:
    std::unique_ptr<CacheFixture> m_fixture;
    std::unique_ptr<TakenTasks> m_tasks;
    std::unique_ptr<LookupWindow> m_window;
    std::unique_ptr<CreationClaims> m_claims;
    std::unique_ptr<HeldCreations> m_held;
    std::unique_ptr<FetchedPlacement> m_placement;
    QList<TaskItem> m_sends;

    CacheDatabase &cache() { return *m_fixture->cache; }

    void setUp() override
    {
        serviceRepliesNow();
        m_fixture = std::make_unique<CacheFixture>();
        QVERIFY(m_fixture->opened);
        m_tasks = std::make_unique<TakenTasks>(cache());
        m_window = std::make_unique<LookupWindow>(cache());
        m_claims = std::make_unique<CreationClaims>(cache());
        m_held = std::make_unique<HeldCreations>();
        m_placement = std::make_unique<FetchedPlacement>(*m_held, *m_claims, *m_window);
        m_sends.clear();
    }
    void tearDown() override
    {
        m_placement.reset();
        m_held.reset();
        m_claims.reset();
        m_window.reset();
        m_tasks.reset();
        m_fixture.reset();
    }

    // The account's cache keeps what a send confirmed before taught of the service's dates: the clock that
    // placed a window from then on, which the lookup's window now reads too.
    StampClock learnt()
    {
        if (!learnUtcStamps(cache()))
            return {};
        m_window->restore();
        StampClock clock;
        clock.restore(cache().itemStampOffset());
        return clock;
    }
    // A send whose answer was lost, held with its attempt.
    void held(const AttemptWindow &attempt, const TaskItem &task)
    {
        HeldCreation creation(task);
        creation.attempt = attempt;
        m_held->hold(creation);
    }
    // Named A, B... in the order they are queued.
    TaskItem send() { return m_sends.emplace_back(m_tasks->sms("Hi")); }
    // The change query since the attempts lists the items.
    void list(const QList<qtSMSSentInfo> &items)
    {
        QList<ChangeEntry> entries;
        for (const qtSMSSentInfo &item : items)
            entries.append(ChangeEntry(item.id, item.type, 1));
        m_held->listed(entries, false, 0);
    }
    const HeldCreation *heldOf(const TaskItem &task) const
    {
        for (const HeldCreation &creation : m_held->all()) {
            if (creation.task.sequence == task.sequence)
                return &creation;
        }
        return nullptr;
    }
    // "A0, B1": each send made, in the order of what was made, with the item (its offset from listedId).
    QString described(const FetchedPlacement::Made &made) const
    {
        QStringList pairs;
        for (const auto &[task, object] : made) {
            const auto send = std::find_if(m_sends.begin(), m_sends.end(), [&task](const TaskItem &one) {
                return one.sequence == task.sequence;
            });
            pairs.append(QChar('A' + int(send - m_sends.begin())) + QString::number(object->id - listedId));
        }
        return pairs.join(QStringLiteral(", "));
    }

private slots:
    void fetchedItemIsMadeLikeOrNobodys_data()
    {
        QTest::addColumn<bool>("clockLearnt");
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<Claim>("claim");
        QTest::addColumn<QString>("placed");
        QTest::newRow("its own, the clocks learnt") << true << "Hi" << true << Claim::None << "made";
        // A zone or a wrong Date would put another's item there as well.
        QTest::newRow("its own, the clocks only guessed") << false << "Hi" << true << Claim::None << "like";
        QTest::newRow("not listed since the attempt") << true << "Hi" << false << Claim::None << "nobody's";
        QTest::newRow("another text") << true << "Hi!" << true << Claim::None << "nobody's";
        QTest::newRow("made by a creation of this run")
            << true << "Hi" << true << Claim::ThisRun << "nobody's";
        QTest::newRow("made by a creation of an earlier run")
            << true << "Hi" << true << Claim::EarlierRun << "nobody's";
        QTest::newRow("whether claimed cannot be read")
            << true << "Hi" << true << Claim::Unreadable << "unread";
    }

    void fetchedItemIsMadeLikeOrNobodys()
    {
        QFETCH(bool, clockLearnt);
        QFETCH(QString, content);
        QFETCH(bool, listed);
        QFETCH(Claim, claim);
        QFETCH(QString, placed);
        if (clockLearnt)
            learnt();
        const TaskItem task = send();
        const AttemptWindow attempt = m_window->attemptNow(task);
        held(attempt, task);
        const qtSMSSentInfo fetched = listedSms(content, {"+3366"}, 1);
        const QPair<int, int> ref{ObjectType::SmsSent, listedId};
        if (listed)
            list({fetched});
        TaskSettle unwritten;
        if (claim == Claim::ThisRun)
            m_claims->claim(ObjectType::SmsSent, listedId, 0, unwritten);
        if (claim == Claim::EarlierRun)
            QVERIFY(cache().rememberClaimed(ObjectRef(listedId, ObjectType::SmsSent), 0));
        if (claim == Claim::Unreadable)
            QVERIFY(m_fixture->execute("DROP TABLE claimed"));

        const qtObjectsInfo batch = batchOf(fetched);
        const FetchedPlacement::Made made = m_placement->place(batch);
        if (placed == "made") {
            QCOMPARE(made.size(), 1);
            QCOMPARE(made.first().first.sequence, task.sequence);
            QCOMPARE(made.first().second, &batch.smsessent.first());
            // Out of the held ones until the fetch is stored.
            QVERIFY(m_held->all().isEmpty());
            QCOMPARE(m_held->matchedNotStored().size(), 1);
            QCOMPARE(m_held->matchedNotStored().first().object, ref);
            return;
        }
        QVERIFY(made.isEmpty());
        const HeldCreation *creation = heldOf(task);
        QVERIFY(creation);
        QCOMPARE(creation->likes.size(), placed == "like" ? 1 : 0);
        if (placed == "like") {
            const LikeItem like = creation->likes.value(ref);
            QCOMPARE(like.date, fetched.date);
            QCOMPARE(like.folderId, fetched.folderid);
            QCOMPARE(like.nearness, m_window->nearness(attempt, fetched.date));
        }
        // Fetched once more, still awaited meanwhile: nothing is decided on a claim not read.
        const QList<ObjectRef> unread = m_held->takeUnread();
        QCOMPARE(unread.size(), placed == "unread" ? 1 : 0);
        if (placed == "unread") {
            QCOMPARE(unread.first().object, listedId);
            QVERIFY(m_held->isAwaited(ref));
        }
    }

    // Two sends to one number, their calls so many seconds apart, each made the item dated at its own call
    // (item 0 at A's, item 1 at B's; at one moment both at it): each item is made by the nearest send not
    // making another, the first held where they are equally near, and what is made is handed back in the
    // batch's order. A send left unmade keeps each item as a like.
    void nearestSendMakesTheItem_data()
    {
        QTest::addColumn<int>("apart");
        QTest::addColumn<QList<int>>("fetched");
        QTest::addColumn<bool>("laterHeldFirst");
        QTest::addColumn<QString>("made");
        QTest::newRow("both made, the earlier fetched first") << 4 << QList<int>{0, 1} << false << "A0, B1";
        QTest::newRow("both made, the later fetched first") << 4 << QList<int>{1, 0} << false << "B1, A0";
        QTest::newRow("both made, the later held first") << 4 << QList<int>{0, 1} << true << "A0, B1";
        QTest::newRow("the earlier's only") << 4 << QList<int>{0} << false << "A0";
        QTest::newRow("the later's only") << 4 << QList<int>{1} << false << "B1";
        QTest::newRow("one moment, one item") << 0 << QList<int>{0} << false << "A0";
        QTest::newRow("one moment, one item, the later held first") << 0 << QList<int>{0} << true << "B0";
        QTest::newRow("one moment, two items") << 0 << QList<int>{0, 1} << false << "A0, B1";
    }

    void nearestSendMakesTheItem()
    {
        QFETCH(int, apart);
        QFETCH(QList<int>, fetched);
        QFETCH(bool, laterHeldFirst);
        QFETCH(QString, made);
        const StampClock clock = learnt();
        const TaskItem a = send();
        const TaskItem b = send();
        // One reading for both: two readings a millisecond apart would make the sends of one moment unequally near.
        const ClockReading bAt = secondsAgo(0);
        ClockReading aAt = bAt;
        aAt.steadyMs -= apart * 1000LL;
        aAt.wallMs -= apart * 1000LL;
        if (laterHeldFirst)
            held(attemptAt(b, bAt, clock), b);
        held(attemptAt(a, aAt, clock), a);
        if (!laterHeldFirst)
            held(attemptAt(b, bAt, clock), b);
        QList<qtSMSSentInfo> items;
        for (const int index : fetched)
            items.append(listedSms("Hi", {"+3366"}, index == 0 ? -apart : 0, 0, listedId + index));
        list(items);

        const qtObjectsInfo batch = batchOf(items);
        QCOMPARE(described(m_placement->place(batch)), made);
        for (const HeldCreation &left : m_held->all())
            QCOMPARE(left.likes.size(), items.size());
    }

    // An item nearer a send whose window only a guess placed may be that send's: a farther send whose window
    // was placed on a learnt clock does not take it, and both are asked about it.
    void doubtfulNearerSendKeepsTheItemFromAFartherOne_data()
    {
        QTest::addColumn<bool>("nearerLearnt");
        QTest::addColumn<QString>("made");
        QTest::newRow("the nearer on a learnt clock") << true << "A0";
        QTest::newRow("the nearer on a guess") << false << "";
    }

    void doubtfulNearerSendKeepsTheItemFromAFartherOne()
    {
        QFETCH(bool, nearerLearnt);
        QFETCH(QString, made);
        // Learnt after the earlier call, and never read back into the lookup's window.
        QVERIFY(learnUtcStamps(cache()));
        StampClock clock;
        clock.restore(cache().itemStampOffset());
        const TaskItem a = send();
        const TaskItem b = send();
        held(attemptAt(a, secondsAgo(4), nearerLearnt ? clock : StampClock()), a);
        held(attemptAt(b, secondsAgo(0), clock), b);
        const qtSMSSentInfo fetched = listedSms("Hi", {"+3366"}, -4);
        list({fetched});

        QCOMPARE(described(m_placement->place(batchOf(fetched))), made);
        for (const HeldCreation &left : m_held->all())
            QCOMPARE(left.likes.keys(), (QList<QPair<int, int>>{{ObjectType::SmsSent, listedId}}));
        QCOMPARE(m_held->all().size(), made.isEmpty() ? 2 : 1);
    }

    // A send confirmed after the lost one's call, fetched in the same batch as the lost one's item and listed
    // after it: what it teaches of the service's dates places the lost send's window before anything is
    // weighed.
    void confirmedSendInTheBatchTeachesTheClockFirst_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("a send confirmed since") << true;
        QTest::newRow("none") << false;
    }

    void confirmedSendInTheBatchTeachesTheClockFirst()
    {
        QFETCH(bool, confirmed);
        const TaskItem lost = send();
        held(m_window->attemptNow(lost), lost);
        // A real call takes longer than a millisecond: readings within one cannot be ordered.
        QThread::msleep(2);
        m_window->callStarted();
        if (confirmed)
            m_window->confirmSent(ObjectType::SmsSent, listedId + 1);
        const QList<qtSMSSentInfo> items{listedSms("Hi", {"+3366"}, 0),
                                         listedSms("Confirmed", {"+3366"}, 0, 0, listedId + 1)};
        list({items.first()});

        QCOMPARE(described(m_placement->place(batchOf(items))), confirmed ? "A0" : "");
        QVERIFY(!m_window->awaitsConfirmed());
    }

    // A new contact and a new folder, both made: handed back folders first, as the service lists them,
    // whatever the batch holds first, so that what a contact names is known by the time it is settled.
    void madeInTheOrderTheServiceListsKinds()
    {
        const auto record = [this](auto *made, const QString &name) {
            made->localid = cache().nextTaskId();
            made->name = name;
            return recordToVariant(made);
        };
        m_sends = {m_tasks->task(TaskType::CHANGE_CONTACT, record(new qtContactInfo(0, 0), "Nina")),
                   m_tasks->task(TaskType::CHANGE_FOLDER, record(new QelFolderInfo(0, 0), "Work"))};
        for (const TaskItem &task : std::as_const(m_sends)) {
            HeldCreation creation(task);
            creation.attempt = m_window->attemptNow(task);
            // Undated, they are looked up only over a change query from the attempt's timestamp.
            creation.changeLogStamp = 0;
            m_held->hold(creation);
        }
        qtObjectsInfo batch;
        batch.contacts = {qtContactInfo(listedId, 0)};
        batch.contacts.first().name = "Nina";
        batch.folders = {QelFolderInfo(listedId + 1, 0)};
        batch.folders.first().name = "Work";
        m_held->listed(
            {ChangeEntry(listedId, ObjectType::Contact, 1), ChangeEntry(listedId + 1, ObjectType::Folder, 1)},
            false, 0);

        QCOMPARE(described(m_placement->place(batch)), "B1, A0");
    }
};

QTEST_GUILESS_MAIN(FetchedPlacementTest)
#include "tst_fetchedplacement.moc"
