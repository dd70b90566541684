/*
 * Tests how a TaskQueue stores queued tasks in the cache's localtask rows and in per-task
 * directories, and how restore reads them back. Every slot gets a fresh CacheFixture and a queue
 * built on its cache. Helper functions make one record per task kind, and addValid queues it.
 * Tests then damage rows with SQL or files with QFile, or add triggers that abort chosen inserts
 * to act as a full disk. A Restored object then runs restore, compares the result and releases
 * what it read when it leaves scope. Data-driven slots pair a type number with an ArgumentMaker,
 * so each row builds its own record.
 */
#include "CacheFixture.h"
#include "FileHelpers.h"
#include "ForwardEntry.h"
#include "MoveToFolderRequest.h"
#include "QelFolderInfo.h"
#include "QelvoxTestCase.h"
#include "RecordVariant.h"
#include "SendFaxRequest.h"
#include "SendSmsRequest.h"
#include "TaskKind.h"
#include "TaskQueue.h"
#include "TaskText.h"
#include "TaskType.h"
#include "qtContactGroupInfo.h"
#include "qtContactInfo.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// Sends carry the id that the main window takes from the cache before queueing them: 1000 in a fresh
// cache. Restored sends come back with no service id and "queued at the service".
QVariant sms()
{
    // Two numbers and non-ASCII text: roundTrip expects the text in a "content" file, and
    // dropRules removes the row of the second number, T_NUMBER_2.
    auto *r = new SendSmsRequest;
    r->taskid = 1000;
    r->sentstatus = 2;
    r->numbers = QStringList{"+3210", "+3211"};
    r->content = QString::fromUtf8("Hello ünïcode");
    r->unicode = 1;
    return recordToVariant(r);
}

QVariant fax()
{
    // Two attachments plus a cover page, so roundTrip expects files attachment_1, attachment_2 and
    // content. Because coverpage is 1, dropRules keeps this fax when its attachment count is set
    // to 0.
    auto *r = new SendFaxRequest;
    r->taskid = 1000;
    r->sentstatus = 2;
    r->numbers = QStringList{"+3220"};
    r->attachments << new AttachmentInfo{"a.pdf", "QUJD"} << new AttachmentInfo{"b.tif", "REVGRw=="};
    r->content = QString::fromUtf8("Cover ü");
    r->header = "Head";
    r->coverpage = 1;
    r->dithering = 1;
    r->report = "YES";
    return recordToVariant(r);
}

QVariant faxWithoutCover()
{
    // No content is set, yet roundTrip still expects a content file beside the single attachment.
    auto *r = new SendFaxRequest;
    r->taskid = 1000;
    r->sentstatus = 2;
    r->numbers = QStringList{"+3220", "+3221"};
    r->attachments << new AttachmentInfo{"only.pdf", "SkxN"};
    r->report = "NOT_AT_ALL";
    return recordToVariant(r);
}

QVariant forward()
{
    // Stored wholly in rows: roundTrip expects no files for it, and dropRules reuses it with task
    // id 1001 as the neighbour that must survive.
    auto *r = new ForwardEntry(4, 55, QString());
    r->taskid = 1000;
    r->sentstatus = 2;
    r->forward = 3;
    r->to = "+3299";
    return recordToVariant(r);
}

QVariant localGroup()
{
    // A negative id paired with localid 1000 is what the "group created offline" row stores and
    // restores.
    auto *r = new qtContactGroupInfo(-1000, 0);
    r->localid = 1000;
    r->name = "Friends";
    return recordToVariant(r);
}

QVariant contact()
{
    // The group id -1004 names an offline-created group. The gsmnumber is set so that
    // taskJoinsAnOpenTransaction's trigger on that parameter fires.
    auto *r = new qtContactInfo(17, -1);
    r->groupid = -1004;
    r->name = "Ann O'Neil";
    r->number = "+3230";
    r->gsmnumber = "+3247";
    return recordToVariant(r);
}

QVariant localFolder()
{
    auto *r = new QelFolderInfo(-1000, 0);
    r->localid = 1000;
    r->name = "Archive";
    return recordToVariant(r);
}

QVariant objects(const QMap<int, QList<int>> &map)
{
    // Wraps a map from object type to ids, e.g. {1:[11,12], 3:[30]}, as the argument of delete and
    // mark tasks.
    auto *r = new ObjectsRequest;
    r->objects = map;
    return recordToVariant(r);
}

QVariant move()
{
    // The target folder -1000 is an offline-created one, and the objects are a nested
    // ObjectsRequest whose map must survive the round trip too.
    auto *r = new MoveToFolderRequest;
    r->from_folderid = 3;
    r->to_folderid = -1000;
    r->objects = new ObjectsRequest;
    r->objects->objects = {{1, {3, 5, 9}}, {2, {4}}};
    return recordToVariant(r);
}

// The items of a restore, freed with the test.
class Restored
{
public:
    // restore fills items with records the caller then owns, so the destructor releases each one
    // by its type.
    explicit Restored(TaskQueue &queue) { queue.restore(items); }
    ~Restored()
    {
        for (const TaskItem &item : items)
            releaseTaskArgument(item.type, item.argument);
    }
    // Copying would release the same records twice.
    Restored(const Restored &) = delete;
    Restored &operator=(const Restored &) = delete;

    // Texts made with taskText, so a comparison covers every field that the rows carried.
    QStringList texts() const
    {
        QStringList result;
        for (const TaskItem &item : items)
            result << taskText(item.type, item.argument);
        return result;
    }

    QList<TaskItem> items;
};

} // namespace

using ArgumentMaker = std::function<QVariant()>;
// Lets QTest data columns and QFETCH carry ArgumentMaker values.
Q_DECLARE_METATYPE(ArgumentMaker)

class LocalTaskTest : public QelvoxTestCase
{
    Q_OBJECT

protected:
    void setUp() override;
    void tearDown() override;

private slots:

    void roundTrip_data();
    void roundTrip();
    void deleteTaskRowsArePinned();
    void emptyObjectEntryRestoresNoKey();
    void dropRules_data();
    void dropRules();
    void restoreOrderAndUnknownKinds();
    void interruptedWriteLeavesNoTask_data();
    void interruptedWriteLeavesNoTask();
    void taskJoinsAnOpenTransaction();
    void tasksAddedTogether();

private:
    // Without its trailing "/", so that a plain file can stand in its way.
    static QString taskDirectory(int id) { return taskDirectoryPath(id).chopped(1); }
    // The argument is made once and shared: queued holds the same variant the queue got, so later
    // reads see the task id that add assigned.
    void addValid(int type, const ArgumentMaker &make)
    {
        const QVariant argument = make();
        // Appended before add, so the item is tracked even when add fails.
        queued << TaskItem(type, argument);
        QVERIFY(queue->add(type, argument));
    }

    // Built fresh in setUp and dropped in tearDown.
    std::unique_ptr<CacheFixture> fixture;
    std::unique_ptr<TaskQueue> queue;
    // What was added to the queue, which owns the records.
    QList<TaskItem> queued;
};

void LocalTaskTest::setUp()
{
    // A fixture that failed to open stops the slot here, before a queue is built on it.
    fixture = std::make_unique<CacheFixture>();
    QVERIFY(fixture->opened);
    // The queue works on the fixture's cache, which must outlive it.
    queue = std::make_unique<TaskQueue>(fixture->cache.get());
}

void LocalTaskTest::tearDown()
{
    // The queue releases the records of what it holds.
    queued.clear();
    // Reset before the fixture, whose cache the queue was built over.
    queue.reset();
    fixture.reset();
}

void LocalTaskTest::roundTrip_data()
{
    // "files" is the sorted list of plain files expected in task 1000's directory. It is empty for
    // kinds kept wholly in rows.
    QTest::addColumn<int>("type");
    QTest::addColumn<ArgumentMaker>("make");
    QTest::addColumn<QStringList>("files");
    QTest::newRow("sms") << 6 << ArgumentMaker(sms) << QStringList{"content"};
    QTest::newRow("fax") << 7 << ArgumentMaker(fax) << QStringList{"attachment_1", "attachment_2", "content"};
    QTest::newRow("fax without cover page")
        << 7 << ArgumentMaker(faxWithoutCover) << QStringList{"attachment_1", "content"};
    QTest::newRow("forward") << 8 << ArgumentMaker(forward) << QStringList();
    QTest::newRow("group created offline") << 10 << ArgumentMaker(localGroup) << QStringList();
    QTest::newRow("contact") << 11 << ArgumentMaker(contact) << QStringList();
    QTest::newRow("delete") << 12 << ArgumentMaker([] {
        return objects({{1, {11, 12}}, {3, {30}}});
    }) << QStringList();
    QTest::newRow("mark read") << 13 << ArgumentMaker([] {
        return objects({{4, {5, 6}}, {2, {7}}});
    }) << QStringList();
    QTest::newRow("mark unread") << 14 << ArgumentMaker([] { return objects({{2, {8}}}); }) << QStringList();
    QTest::newRow("folder created offline") << 15 << ArgumentMaker(localFolder) << QStringList();
    QTest::newRow("move") << 16 << ArgumentMaker(move) << QStringList();
}

void LocalTaskTest::roundTrip()
{
    QFETCH(int, type);
    QFETCH(ArgumentMaker, make);
    QFETCH(QStringList, files);

    addValid(type, make);
    // Records without a task id got the cache's next one, the same that their rows carry.
    const QString written = taskText(type, queued.first().argument);
    // Taken after add, so it shows the task id the queue assigned to a record that had none.
    QVERIFY2(written.contains("taskid=1000"), qPrintable(written));

    Restored restored(*queue);
    // Equal texts mean every field, including non-ASCII text and nested objects, came back from
    // rows and files unchanged.
    QCOMPARE(restored.texts(), QStringList{written});
    // A restored task gets a fresh sequence, later than the one it was queued with.
    QVERIFY(restored.items.first().sequence > queued.first().sequence);
    // QDir::Name sorting matches the alphabetical order of the files column.
    QCOMPARE(QDir(taskDirectory(1000)).entryList(QDir::Files, QDir::Name), files);
}

void LocalTaskTest::deleteTaskRowsArePinned()
{
    // Caches written by older runs hold exactly these rows.
    addValid(TaskType::DELETE_OBJECT, [] { return objects({{1, {11, 12}}, {3, {30}}}); });
    // Traced from the map: T_OBJECTS 2 entries; entry 1 has type 1, count 2, ids 11 and 12; entry
    // 2 has type 3, count 1, id 30.
    const QStringList expected{
        "1000|OBJECT_TYPE|DELETE_OBJECT", "1000|T_OBJECTS|2",        "1000|T_OBJECT_1_TYPE|1",
        "1000|T_OBJECT_1_COUNT|2",        "1000|T_OBJECT_1_1|11",    "1000|T_OBJECT_1_2|12",
        "1000|T_OBJECT_2_TYPE|3",         "1000|T_OBJECT_2_COUNT|1", "1000|T_OBJECT_2_1|30",
    };
    QCOMPARE(fixture->rows("SELECT id, parameter, value FROM localtask ORDER BY rowid"), expected);
    // Checks storage classes: the id is stored as an integer and every value as text.
    QCOMPARE(fixture->rows("SELECT typeof(id), typeof(value) FROM localtask LIMIT 1"),
             QStringList{"integer|text"});
}

void LocalTaskTest::emptyObjectEntryRestoresNoKey()
{
    // The empty list takes entry number 1 but writes no rows; the restore must not invent a type 0 for it.
    addValid(TaskType::MARK_READ, [] { return objects({{1, {}}, {3, {30}}}); });
    // The count still says 2 even though only entry 2 wrote type and id rows.
    QCOMPARE(fixture->rows("SELECT value FROM localtask WHERE parameter='T_OBJECTS'"), QStringList{"2"});
    Restored restored(*queue);
    // Only type 3 comes back; the empty entry 1 leaves no key in the map.
    QCOMPARE(restored.texts(), QStringList{"type 13: taskid=1000 objects={3:[30]}"});
}

void LocalTaskTest::dropRules_data()
{
    QTest::addColumn<ArgumentMaker>("make");
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("removeFile");
    QTest::addColumn<bool>("dropped");

    // Builds an UPDATE of one parameter of task 1000. The value is spliced in as given.
    const auto set = [](const char *parameter, const char *value) {
        return QString("UPDATE localtask SET value='%1' WHERE id=1000 AND parameter='%2'")
            .arg(value, parameter);
    };
    const auto remove = [](const char *parameter) {
        return QString("DELETE FROM localtask WHERE id=1000 AND parameter='%1'").arg(parameter);
    };
    const ArgumentMaker f(fax);
    const ArgumentMaker s(sms);
    // Only two attachments were stored, so a count of 4 leaves rows that do not add up and the fax
    // is dropped.
    QTest::newRow("fax with four attachments")
        << f << 7 << QStringList{set("attachments", "4")} << "" << false << true;
    QTest::newRow("fax with a cover page and no attachment")
        << f << 7 << QStringList{set("attachments", "0")} << "" << false << false;
    QTest::newRow("fax with neither cover page nor attachment")
        << f << 7 << QStringList{set("attachments", "0"), set("coverpage", "0")} << "" << false << true;
    QTest::newRow("fax without numbers")
        << f << 7 << QStringList{set("T_NUMBERS", "0")} << "" << false << true;
    QTest::newRow("fax without an attachment's name")
        << f << 7 << QStringList{remove("attachment_1")} << "" << false << true;
    // An empty attachment file drops the fax, just as a missing one does.
    QTest::newRow("fax whose second attachment file is empty")
        << f << 7 << QStringList() << "attachment_2" << false << true;
    QTest::newRow("fax whose first attachment file is missing")
        << f << 7 << QStringList() << "attachment_1" << true << true;
    QTest::newRow("sms whose content file is missing")
        << s << 6 << QStringList() << "content" << true << true;
    // "content" truncated to zero bytes, against the row above where it is removed.
    QTest::newRow("sms whose text is empty") << s << 6 << QStringList() << "content" << false << true;
    QTest::newRow("sms without a numbers row")
        << s << 6 << QStringList{remove("T_NUMBERS")} << "" << false << true;
    QTest::newRow("sms intact") << s << 6 << QStringList() << "" << false << false;
    // Counts that the rows do not bear out would make every start read for ever.
    QTest::newRow("sms with an impossible number count")
        << s << 6 << QStringList{set("T_NUMBERS", "2000000000")} << "" << false << true;
    QTest::newRow("fax with more numbers than any send holds")
        << f << 7 << QStringList{set("T_NUMBERS", "2001")} << "" << false << true;
    QTest::newRow("sms missing a number row")
        << s << 6 << QStringList{remove("T_NUMBER_2")} << "" << false << true;
    const ArgumentMaker deletion([] { return objects({{1, {11, 12}}, {3, {30}}}); });
    QTest::newRow("delete with an impossible object count")
        << deletion << 12 << QStringList{set("T_OBJECT_1_COUNT", "400000000")} << "" << false << true;
    QTest::newRow("delete with an impossible entry count")
        << deletion << 12 << QStringList{set("T_OBJECTS", "400000000")} << "" << false << true;
    QTest::newRow("delete missing an id row")
        << deletion << 12 << QStringList{remove("T_OBJECT_2_1")} << "" << false << true;
}

// Columns: SQL statements to damage rows, a file of task 1000 to damage, whether that file is
// removed or truncated, and whether restore should drop the task.
void LocalTaskTest::dropRules()
{
    QFETCH(ArgumentMaker, make);
    QFETCH(int, type);
    QFETCH(QStringList, statements);
    QFETCH(QString, file);
    QFETCH(bool, removeFile);
    QFETCH(bool, dropped);

    addValid(type, make);
    // A second, intact task with id 1001 shows that a drop removes only task 1000.
    addValid(TaskType::SEND_FORWARD, [] {
        QVariant neighbour = forward();
        recordFromVariant<ForwardEntry>(neighbour)->taskid = 1001;
        return neighbour;
    });
    for (const QString &statement : statements)
        QVERIFY(fixture->execute(statement));
    // Rows that do not add up are no fault of the user's: the drop is logged.
    const QByteArray tag = QTest::currentDataTag();
    // Warnings are expected by tag substring. "missing a" matches "missing a number row" and
    // "missing an id row" but not "attachment file is missing", so renaming a row changes which
    // ones expect the message.
    if (tag.contains("impossible") || tag.contains("more numbers") || tag.contains("missing a"))
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^persisted task 1000 dropped: .* do not add up$"));
    if (!file.isEmpty()) {
        QFile damaged(taskDirectory(1000) + "/" + file);
        // removeFile chooses between deleting the file and truncating it to zero bytes.
        QVERIFY(removeFile ? damaged.remove() : damaged.resize(0));
    }

    Restored restored(*queue);
    // The forward added last always survives, so it is the last item restored.
    QCOMPARE(restored.items.size(), dropped ? 1 : 2);
    QCOMPARE(restored.items.last().type, int(TaskType::SEND_FORWARD));
    // A dropped task loses its rows and its directory during restore.
    QCOMPARE(fixture->rows("SELECT DISTINCT id FROM localtask ORDER BY id"),
             dropped ? QStringList{"1001"} : (QStringList{"1000", "1001"}));
    QCOMPARE(QDir(taskDirectory(1000)).exists(), !dropped);
}

void LocalTaskTest::restoreOrderAndUnknownKinds()
{
    // Inserted out of order with a gap; restore returns 1003, 1005 and 1007 in ascending id order.
    for (int id : {1007, 1003, 1004, 1005}) {
        // Task 1004 gets a kind that no TaskKind knows.
        const QString kind = id == 1004 ? "SEND_PIGEON" : "CHANGE_FOLDER";
        QVERIFY(fixture->execute(
            QString("INSERT INTO localtask VALUES(%1, 'OBJECT_TYPE', '%2')").arg(id).arg(kind)));
        QVERIFY(fixture->execute(QString("INSERT INTO localtask VALUES(%1, 'name', 'F%1')").arg(id)));
    }
    // A row that is not a number reads as 0.
    QVERIFY(fixture->execute("INSERT INTO localtask VALUES(1003, 'id', 'x')"));
    // No completion could delete a task numbered 0 or below: it would be sent again at every start.
    for (int id : {0, -3}) {
        QVERIFY(fixture->execute(
            QString("INSERT INTO localtask VALUES(%1, 'OBJECT_TYPE', 'SEND_FORWARD')").arg(id)));
        // One warning is expected for each of ids 0 and -3.
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QString("persisted task %1 dropped: it has no valid id").arg(id)));
    }

    Restored restored(*queue);
    QCOMPARE(restored.texts(),
             (QStringList{"type 15: type=7 id=0 taskid=1003 localid=0 status=0 foldertype=0 name='F1003'",
                          "type 15: type=7 id=0 taskid=1005 localid=0 status=0 foldertype=0 name='F1005'",
                          "type 15: type=7 id=0 taskid=1007 localid=0 status=0 foldertype=0 name='F1007'"}));
    // Restored sequences rise in the same order as the ids.
    QVERIFY(restored.items.at(0).sequence < restored.items.at(1).sequence);
    QVERIFY(restored.items.at(1).sequence < restored.items.at(2).sequence);
    // The unknown kind is skipped, not deleted. 'OBJECT_TYPE' sorts before 'name' because upper
    // case comes first in SQLite's default binary collation.
    QCOMPARE(fixture->rows("SELECT value FROM localtask WHERE id=1004 ORDER BY parameter"),
             (QStringList{"SEND_PIGEON", "F1004"}));
    // Tasks with ids 0 and -3 are deleted along with their warning.
    QCOMPARE(fixture->rows("SELECT count(*) FROM localtask WHERE id<=0"), QStringList{"0"});
}

void LocalTaskTest::interruptedWriteLeavesNoTask_data()
{
    QTest::addColumn<ArgumentMaker>("make");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("failingParameter");
    QTest::addColumn<bool>("blockDirectory");
    QTest::newRow("forward, disk full before its destination")
        << ArgumentMaker(forward) << 8 << "to" << false;
    QTest::newRow("fax, disk full at its numbers") << ArgumentMaker(fax) << 7 << "T_NUMBER_1" << false;
    QTest::newRow("fax, directory cannot be made") << ArgumentMaker(fax) << 7 << "" << true;
    QTest::newRow("delete, disk full at its second id") << ArgumentMaker([] {
        return objects({{1, {11, 12}}});
    }) << 12 << "T_OBJECT_1_2" << false;
}

void LocalTaskTest::interruptedWriteLeavesNoTask()
{
    QFETCH(ArgumentMaker, make);
    QFETCH(int, type);
    QFETCH(QString, failingParameter);
    QFETCH(bool, blockDirectory);

    // The trigger aborts only the insert of the named parameter, so rows written before it exist
    // and must be rolled back.
    if (!failingParameter.isEmpty()) {
        QVERIFY(
            fixture->execute(QString("CREATE TRIGGER full BEFORE INSERT ON localtask WHEN NEW.parameter='%1' "
                                     "BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                                 .arg(failingParameter)));
    }
    if (blockDirectory) {
        // A plain file at the directory's path stops the directory from being made. The file stays
        // after QFile closes at scope end.
        QFile blocker(taskDirectory(1000));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }

    const QVariant argument = make();
    queued << TaskItem(type, argument);
    // Tracked in queued before the failed add, as addValid does.
    QVERIFY(!queue->add(type, argument));

    // Neither partial rows nor a partial directory remain after the failure.
    QCOMPARE(fixture->rows("SELECT count(*) FROM localtask"), QStringList{"0"});
    QVERIFY(!QDir(taskDirectory(1000)).exists());
    Restored restored(*queue);
    QVERIFY(restored.items.isEmpty());
    // Not persisted, but not lost for this run either.
    const TaskItem taken = queue->takeNext();
    QCOMPARE(taken.argument, argument);
    queue->finish(taken);
}

void LocalTaskTest::taskJoinsAnOpenTransaction()
{
    QVERIFY(fixture->execute("CREATE TRIGGER full BEFORE INSERT ON localtask WHEN NEW.parameter='gsmnumber' "
                             "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    CacheDatabase &cache = *fixture->cache;
    // The caller's own transaction is open, with its own write inside it, before either task is
    // added.
    QVERIFY(cache.beginTransaction());
    QVERIFY(cache.setTimestamp(9));
    addValid(TaskType::SEND_FORWARD, forward);
    // A task that fails inside the caller's unit takes only its own rows with it.
    const QVariant failing = contact();
    queued << TaskItem(TaskType::CHANGE_CONTACT, failing);
    // This add fails at the gsmnumber row while the transaction stays usable.
    QVERIFY(!queue->add(TaskType::CHANGE_CONTACT, failing));
    QVERIFY(cache.commitTransaction());

    QCOMPARE(fixture->rows("SELECT DISTINCT id FROM localtask"), QStringList{"1000"});
    // The commit kept the caller's timestamp and the forward's rows, but nothing of the contact.
    QCOMPARE(fixture->rows("SELECT value FROM settings WHERE parameter='timestamp'"), QStringList{"9"});
}

// Stored in one unit: a task that fails in it takes only its own rows, the others are stored and restored,
// and all of them are queued, in order.
void LocalTaskTest::tasksAddedTogether()
{
    // Only the record named "Bad" trips the trigger.
    QVERIFY(fixture->execute("CREATE TRIGGER full BEFORE INSERT ON localtask WHEN NEW.parameter='name' AND "
                             "NEW.value='Bad' BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    QList<TaskItem> tasks;
    for (const char *name : {"Ann", "Bad", "Cy"}) {
        // Records with id 0: each gets a task id from the queue when added.
        auto *record = new qtContactInfo(0, 0);
        record->name = QString::fromLatin1(name);
        record->number = "+331";
        tasks += TaskItem(TaskType::CHANGE_CONTACT, recordToVariant(record));
    }
    // addAll returns the items whose rows could not be stored; here only the second one.
    const QList<TaskItem> notSaved = queue->addAll(tasks);
    QCOMPARE(notSaved.size(), 1);
    QCOMPARE(notSaved.first().argument, tasks.at(1).argument);
    QCOMPARE(queue->unsavedCount(), 1);

    Restored restored(*queue);
    QStringList names;
    for (const TaskItem &item : std::as_const(restored.items))
        names += recordFromVariant<qtContactInfo>(item.argument)->name;
    QCOMPARE(names, QStringList({"Ann", "Cy"}));
    // All three come back in add order, "Bad" included, each finished so its record is released.
    for (const TaskItem &task : tasks) {
        const TaskItem taken = queue->takeNext();
        QCOMPARE(taken.argument, task.argument);
        queue->finish(taken);
    }
}

// Runs the slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(LocalTaskTest)
#include "tst_localtask.moc"
