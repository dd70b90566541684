#include "AttemptNote.h"
#include "CacheFixture.h"
#include "CreationDependency.h"
#include "LearntClock.h"
#include "OutcomeLookup.h"
#include "QelvoxTestCase.h"
#include "RecordVariant.h"
#include "SendSmsRequest.h"
#include "TaskQueue.h"
#include "TaskType.h"

#include <QTest>
#include <QUrl>
#include <functional>
#include <limits>
#include <memory>

// An edit of the note's fields as stored, and of the cache it is read against.
using NoteEdit = std::function<void(QStringList &fields, CacheDatabase &cache)>;
Q_DECLARE_METATYPE(NoteEdit)

namespace {

// The fields as the program writes them: the attempt's second, the change log's stamp, when its answer was
// due, the question, the attempt's clock readings, the call's bound and the item clock (low, high, learnt).
enum Field { Second, Stamp, Due, Doubt, Boot, Steady, Wall, Bound, Low, High, Learnt, FieldCount };

const int cacheStamp = 50;
const qint64 dayMs = 86400LL * 1000;
const qint64 elevenDaysMs = 11 * dayMs;
const QString int64Min = QString::number(std::numeric_limits<qint64>::min());
const QString int64Max = QString::number(std::numeric_limits<qint64>::max());
// What read() gives for no note at all.
const int noNote = std::numeric_limits<int>::min();

NoteEdit unchanged()
{
    return [](QStringList &, CacheDatabase &) {};
}

NoteEdit set(Field field, const QString &value)
{
    return [field, value](QStringList &fields, CacheDatabase &) { fields[field] = value; };
}

// Moves the fields by so many ms: the seconds' fields by as many seconds.
NoteEdit shift(const QList<Field> &moved, qint64 ms)
{
    return [moved, ms](QStringList &fields, CacheDatabase &) {
        for (const Field field : moved) {
            const bool inSeconds = field == Second || field == Due;
            fields[field] = QString::number(fields[field].toLongLong() + (inSeconds ? ms / 1000 : ms));
        }
    };
}

NoteEdit keep(int count)
{
    return [count](QStringList &fields, CacheDatabase &) { fields = fields.mid(0, count); };
}

NoteEdit onCache(const std::function<bool(CacheDatabase &)> &change)
{
    return [change](QStringList &, CacheDatabase &cache) { QVERIFY(change(cache)); };
}

NoteEdit both(const NoteEdit &one, const NoteEdit &other)
{
    return [one, other](QStringList &fields, CacheDatabase &cache) {
        one(fields, cache);
        other(fields, cache);
    };
}

QString likeItemDoubt(const QString &counts = QStringLiteral("1;1"))
{
    const QString date = QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("2026-12-14 10:00:00")));
    return QStringLiteral("2;12;%1;20001;%2;20001").arg(date, counts);
}

} // namespace

// The note of a send whose answer was lost, read back as the program wrote it, or, where any field holds what
// the program never writes or the fields disagree with each other, with the cache or with now, asked about
// naming nothing: never a window that could take another item for the send's own.
class AttemptNoteTest : public QelvoxTestCase
{
    Q_OBJECT

private:
    std::unique_ptr<CacheFixture> m_fixture;
    std::unique_ptr<TaskQueue> m_queue;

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

    // An SMS persisted and noted as its call goes out, with the service's dates learnt before: the note's
    // fields as written.
    QStringList notedSms(TaskItem *task)
    {
        CacheDatabase &cache = *m_fixture->cache;
        if (!cache.setTimestamp(cacheStamp) || !learnUtcStamps(cache))
            return {};
        auto *request = new SendSmsRequest;
        request->taskid = cache.nextTaskId();
        request->numbers = {"+3366"};
        request->content = "Hi";
        m_queue->add(TaskType::SEND_SMS, recordToVariant(request));
        *task = m_queue->takeNext();
        OutcomeLookup lookup(cache);
        lookup.restoreClock();
        lookup.setChangeLogStamp(cacheStamp);
        if (lookup.beforeCall(*task) != OutcomeLookup::Start::Go)
            return {};
        return cache.getTaskParam(taskIdOf(*task), "GOING_OUT").split(' ');
    }

private slots:
    void noteReadAsWrittenOrAskedNamingNothing_data()
    {
        QTest::addColumn<NoteEdit>("edit");
        // The question's code read, or unreadDoubt where the note is asked about naming nothing.
        QTest::addColumn<int>("doubt");
        const int asked = AttemptNote::unreadDoubt;

        QTest::newRow("as the program writes it") << unchanged() << 0;
        QTest::newRow("with a question about a like item") << set(Doubt, likeItemDoubt()) << 2;
        // Older runs: fewer fields, each a prefix of today's, or a window without the item clock; an older
        // note rewritten with its question, its attempt known by the wall clock alone.
        for (const int count : {1, 2, 3, 4, 8})
            QTest::addRow("an older run's first %d fields", count) << keep(count) << 0;
        QTest::newRow("an older run's note with its question")
            << NoteEdit([](QStringList &fields, CacheDatabase &) {
                   const qint64 second = fields[Second].toLongLong();
                   const QString due = QString::number(second + (fields[Bound].toLongLong() + 999) / 1000);
                   const QString wall = QString::number(second * 1000);
                   const QString bound = fields[Bound];
                   fields = QStringList{fields[Second], fields[Stamp], due, "1", "0", "0", wall, bound};
               })
            << 1;
        QTest::newRow("attempted before any timestamp was known") << set(Stamp, "0") << 0;
        QTest::newRow("a stamp behind the cache's") << set(Stamp, QString::number(cacheStamp - 40)) << 0;
        // A rescued cache starts again from no timestamp and keeps the notes of the damaged one.
        QTest::newRow("a cache rebuilt since")
            << onCache([](CacheDatabase &cache) { return cache.setTimestamp(0); }) << 0;
        // A guess from the replies' Date may be far off; what the cache learnt since takes its place.
        QTest::newRow("an item clock only guessed, eleven days off")
            << both(set(Learnt, "0"), shift({Low, High}, -elevenDaysMs)) << 0;
        QTest::newRow("of an earlier boot") << set(Boot, "12345") << 0;
        // What was learnt at the attempt holds for it though the service moved its zone since.
        QTest::newRow("the item clock an hour from the one the cache keeps")
            << shift({Low, High}, 3600 * 1000) << 0;
        QTest::newRow("the cache's item clock learnt anew in another zone since")
            << onCache([](CacheDatabase &cache) { return learnStamps(cache, 60); }) << 0;

        // Every field at the extremes, not a number, or empty (the fields after it move up).
        const char *names[] = {
            "second",       "stamp", "due time",         "question",          "boot",       "steady reading",
            "wall reading", "bound", "item clock's low", "item clock's high", "learnt flag"};
        for (int field = Second; field < FieldCount; ++field) {
            for (const QString &value :
                 {QStringLiteral("x"), QStringLiteral("1e3"), QString(), int64Min, int64Max})
                QTest::addRow("%s of %s", names[field], qPrintable(value.isEmpty() ? "nothing" : value))
                    << set(Field(field), value) << asked;
        }
        for (const Field field : {Second, Stamp, Due, Boot, Steady, Wall, Bound})
            QTest::addRow("%s of -1", names[field]) << set(field, "-1") << asked;
        for (const Field field : {Second, Due, Boot, Wall})
            QTest::addRow("%s of 0", names[field]) << set(field, "0") << asked;
        QTest::newRow("a learnt flag of 2") << set(Learnt, "2") << asked;
        QTest::newRow("a stamp past 32 bits") << set(Stamp, "2147483648") << asked;
        QTest::newRow("one field too many")
            << NoteEdit([](QStringList &fields, CacheDatabase &) { fields << "0"; }) << asked;
        for (const int count : {5, 6, 7, 9, 10})
            QTest::addRow("the first %d fields", count) << keep(count) << asked;
        QTest::newRow("an empty note") << keep(0) << noNote;

        // Fields that disagree with each other.
        QTest::newRow("the wall reading eleven days before the second")
            << shift({Wall}, -elevenDaysMs) << asked;
        QTest::newRow("the wall reading a second after it") << shift({Wall}, 1000) << asked;
        QTest::newRow("due a second later") << shift({Due}, 1000) << asked;
        QTest::newRow("due a second earlier") << shift({Due}, -1000) << asked;
        QTest::newRow("a call bound of eleven days") << shift({Bound, Due}, elevenDaysMs) << asked;
        QTest::newRow("an item clock narrow but eleven days off")
            << shift({Low, High}, -elevenDaysMs) << asked;
        QTest::newRow("an item clock wider than a call pins") << shift({Low}, -dayMs) << asked;
        QTest::newRow("a question about a like item counting no sends")
            << set(Doubt, likeItemDoubt("0;1")) << asked;
        QTest::newRow("a question about a like item, its counts no numbers")
            << set(Doubt, likeItemDoubt("x;1")) << asked;

        // With now and with the cache.
        QTest::newRow("the attempt moved eleven days back")
            << shift({Second, Due, Wall}, -elevenDaysMs) << asked;
        QTest::newRow("the attempt a day ahead on this boot")
            << shift({Second, Due, Wall, Steady}, dayMs) << asked;
        QTest::newRow("the attempt eleven days ahead, of another boot")
            << both(set(Boot, "12345"), shift({Second, Due, Wall}, elevenDaysMs)) << asked;
        QTest::newRow("a stamp beyond the cache's") << set(Stamp, QString::number(cacheStamp + 1)) << asked;
        QTest::newRow("the item clock two days from the one the cache keeps")
            << shift({Low, High}, 2 * dayMs) << asked;
        QTest::newRow("an item clock learnt where the cache keeps none")
            << onCache([](CacheDatabase &cache) { return cache.setItemStampOffset(QString()); }) << asked;
    }

    void noteReadAsWrittenOrAskedNamingNothing()
    {
        QFETCH(NoteEdit, edit);
        QFETCH(int, doubt);
        TaskItem task(0, QVariant());
        QStringList fields = notedSms(&task);
        QCOMPARE(fields.size(), int(FieldCount));
        edit(fields, *m_fixture->cache);
        const int taskId = taskIdOf(task);
        QVERIFY(m_fixture->cache->setTaskParam(taskId, "GOING_OUT", fields.join(' ')));

        const std::optional<AttemptNote> note = AttemptNote::read(*m_fixture->cache, task);
        if (doubt == noNote) {
            QVERIFY(!note);
        } else {
            QVERIFY(note);
            QCOMPARE(note->doubt, doubt);
        }
        if (note && doubt != AttemptNote::unreadDoubt) {
            QCOMPARE(note->attempt.attempt().wallMs / 1000, fields[Second].toLongLong());
            QCOMPARE(note->changeLogStamp.has_value(), fields.size() > Stamp);
            if (note->changeLogStamp)
                QCOMPARE(*note->changeLogStamp, fields[Stamp].toInt());
        }
        m_queue->finish(task);
    }
};

QTEST_MAIN(AttemptNoteTest)
#include "tst_attemptnote.moc"
