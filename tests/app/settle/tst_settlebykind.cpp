#include "AttachmentInfo.h"
#include "CacheFixture.h"
#include "ChangeEntry.h"
#include "FolderFault.h"
#include "ForwardEntry.h"
#include "MoveToFolderRequest.h"
#include "ObjectRef.h"
#include "ObjectType.h"
#include "ObjectsRequest.h"
#include "QelFolderInfo.h"
#include "QelvoxTestCase.h"
#include "RecordVariant.h"
#include "SendFaxRequest.h"
#include "SendSmsRequest.h"
#include "SettledChanges.h"
#include "TaskOutcome.h"
#include "TaskQueue.h"
#include "TaskRecords.h"
#include "TaskSettler.h"
#include "TaskType.h"
#include "WaitingTasks.h"
#include "qtContactGroupInfo.h"
#include "qtContactInfo.h"
#include "qtFAXReceivedInfo.h"
#include "qtObjectsInfo.h"
#include "qtSMSSentInfo.h"

#include <QDir>
#include <QMap>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>

class SettleByKindTest;

namespace {

// What writes a row's result: nothing (the pump keeps what the task learnt), the task's unit (tried again
// as a whole by the queue when the cache refuses it), or the fetched batch's own unit (refused, the result
// is not applied and comes again).
enum class Unit { None, Task, Batch };

// The task queued and taken as the pump takes it, and the outcome the worker hands over for it.
using Run = std::function<TaskOutcome(SettleByKindTest &)>;

const QMap<int, QString> typeNames{
    {ObjectType::FaxSent, "fax out"},    {ObjectType::FaxReceived, "fax in"}, {ObjectType::SmsSent, "sms"},
    {ObjectType::ContactGroup, "group"}, {ObjectType::Contact, "contact"},    {ObjectType::Folder, "folder"},
};

QString typeNameSql()
{
    QString cases;
    for (auto it = typeNames.cbegin(); it != typeNames.cend(); ++it)
        cases += QString(" WHEN %1 THEN '%2'").arg(it.key()).arg(it.value());
    return "CASE type" + cases + " END";
}

// The rows a settle may touch, one text a row; the rows of a task as one, with the reference that may name a
// record made here.
const QStringList cacheViews{
    "SELECT 'group', id, name FROM contactgroup",
    "SELECT 'contact', id, groupid, name FROM contact",
    "SELECT 'folder', id, name FROM folder",
    "SELECT 'sms', id, folderid FROM smssent",
    "SELECT 'fax in', id, folderid FROM faxreceived",
    "SELECT 'claimed', " + typeNameSql() + ", id FROM claimed",
    "SELECT 'task', id, max(CASE WHEN parameter IN ('groupid', 'to_folderid') "
    "THEN parameter || '|' || value END) FROM localtask GROUP BY id",
    "SELECT 'setting', parameter, value FROM settings WHERE parameter IN ('timestamp', 'TIME_SHIFT')",
};

// Lines of after that before lacks ("+") and lines of before that after lacks ("-"), sorted.
QString difference(const QStringList &before, const QStringList &after)
{
    QStringList lines;
    for (const QString &line : after) {
        if (!before.contains(line))
            lines += "+" + line;
    }
    for (const QString &line : before) {
        if (!after.contains(line))
            lines += "-" + line;
    }
    lines.sort();
    return lines.join(", ");
}

QStringList sorted(QStringList lines)
{
    lines.sort();
    return lines;
}

} // namespace

Q_DECLARE_METATYPE(Unit)
Q_DECLARE_METATYPE(Run)

// The settler alone on a cache of its own: for each kind of task, what its success writes in its unit and
// what the lists are told; a cache that cannot be written keeps the task whole until it can.
class SettleByKindTest : public QelvoxTestCase
{
    Q_OBJECT

private slots:
    void settlesEachKindInOneUnit_data();
    void settlesEachKindInOneUnit();
    void readOnlyCacheWritesNothingUntilTheUnitIsTriedAgain_data() { settlesEachKindInOneUnit_data(); }
    void readOnlyCacheWritesNothingUntilTheUnitIsTriedAgain();

protected:
    void setUp() override;
    void tearDown() override;

private:
    // The queued tasks, and those the pump parks outside the queue: both take the service's id.
    class HeldTasks : public WaitingTasks
    {
    public:
        explicit HeldTasks(TaskQueue &queue) : m_queue(queue) {}
        void replaceLocalId(int localId, int serviceId, TaskSettle &settle) override
        {
            replaced += QString("%1 is %2").arg(localId).arg(serviceId);
            m_queue.replaceLocalId(localId, serviceId, settle, parked);
        }

        QList<TaskItem> parked;
        QStringList replaced;

    private:
        TaskQueue &m_queue;
    };

    // Persisted and queued as the user's change is; in the rows expected, its task id reads symbol.
    void queueArgument(int type, const QVariant &argument, const QString &symbol);
    template <typename Record> void queue(int type, Record *record, const QString &symbol)
    {
        queueArgument(type, recordToVariant(record), symbol);
    }
    template <typename Record> TaskItem take(int type, Record *record, const QString &symbol = "T")
    {
        queue(type, record, symbol);
        return takeQueued(type, recordToVariant(record));
    }
    TaskItem takeProgramTask(int type, const QVariant &argument)
    {
        m_queue->addProgramTask(type, argument);
        return takeQueued(type, argument);
    }
    // Taken out of the queue as the pump takes the task when its turn comes, whatever waits ahead of it. Not
    // found, a task of no kind, which settles nothing and which the row's checks show.
    TaskItem takeQueued(int type, const QVariant &argument)
    {
        return m_queue
            ->take([&](const TaskItem &item) { return item.type == type && item.argument == argument; })
            .value(0, TaskItem(0, -1, QVariant()));
    }
    // Contact 300 moved into the group, waiting behind its creation.
    void queueMember(int groupId)
    {
        auto *ann = new qtContactInfo(300, 0);
        ann->groupid = groupId;
        ann->name = "Ann";
        queue(TaskType::CHANGE_CONTACT, ann, "W");
    }
    TaskItem fetch(const QList<ObjectRef> &objects)
    {
        return takeProgramTask(TaskType::GET_OBJECTS, recordToVariant(new QList<ObjectRef>(objects)));
    }
    // A record made here, named by the negated id of its creation task until the service gives it one, taken
    // for its call while namedBy queues what names it.
    template <typename Record>
    TaskItem takeMadeHere(int type, const QString &name, const std::function<void(int localId)> &namedBy)
    {
        const int local = m_fixture->cache->nextTaskId();
        auto *record = new Record(-local, 0);
        record->localid = local;
        record->taskid = local;
        record->name = name;
        const TaskItem task = take(type, record);
        if (namedBy)
            namedBy(record->id);
        return task;
    }
    // Such a record's creation answered with the service's id, or refused (0).
    template <typename Record>
    TaskOutcome made(int type, const QString &name, int serviceId,
                     const std::function<void(int localId)> &namedBy = nullptr)
    {
        const TaskItem task = takeMadeHere<Record>(type, name, namedBy);
        auto *record = recordFromVariant<Record>(task.argument);
        if (serviceId > 0)
            record->id = serviceId;
        else
            record->status = 3;
        return answered(task);
    }
    template <typename Request> Request *send()
    {
        auto *request = new Request;
        request->taskid = m_fixture->cache->nextTaskId();
        request->numbers = {"+3366"};
        request->content = "Hi";
        return request;
    }
    static ObjectsRequest *objects(int type, int id)
    {
        auto *request = new ObjectsRequest;
        request->objects[type] = {id};
        return request;
    }
    static MoveToFolderRequest *moveRequest(int smsId, int from, int to)
    {
        auto *request = new MoveToFolderRequest;
        request->from_folderid = from;
        request->to_folderid = to;
        request->objects = objects(ObjectType::SmsSent, smsId);
        return request;
    }

    // The outcome as the worker hands it over: the task's own record answered in place, and what else it
    // brought.
    static TaskOutcome answered(const TaskItem &task) { return TaskOutcome(task); }
    static TaskOutcome learnt(const TaskItem &task, int timeShift, int inboxId, int outboxId)
    {
        TaskOutcome outcome(task);
        outcome.timeShift = timeShift;
        outcome.inboxId = inboxId;
        outcome.outboxId = outboxId;
        return outcome;
    }
    // A fetched batch, with the held creation whose result the lookup found in it: the batch's first SMS or
    // group.
    static TaskOutcome fetched(const TaskItem &task, qtObjectsInfo batch,
                               const std::optional<TaskItem> &held = std::nullopt)
    {
        TaskOutcome outcome(task);
        outcome.objects = std::make_unique<qtObjectsInfo>(std::move(batch));
        const qtObjectsInfo &objects = *outcome.objects;
        if (held && TaskRecords::madeTypeOf(*held) == ObjectType::SmsSent)
            outcome.lookedUp.append({*held, &objects.smsessent.first()});
        else if (held)
            outcome.lookedUp.append({*held, &objects.contactgroups.first()});
        return outcome;
    }

    // What settle() said and the lists were told, ids read as symbols.
    QString told(bool applied, bool written, const SettledChanges &shown) const;
    // The rows a settle may touch and the task directories, ids read as symbols.
    QStringList cacheRows() const;
    QString symbolic(const QString &value) const;
    // Lets go of the tasks the row took and parked.
    void finish(const TaskOutcome &outcome);

    std::unique_ptr<CacheFixture> m_fixture;
    std::unique_ptr<TaskQueue> m_queue;
    std::unique_ptr<HeldTasks> m_held;
    std::unique_ptr<TaskSettler> m_settler;
    QMap<int, QString> m_symbols;
};

void SettleByKindTest::setUp()
{
    m_fixture = std::make_unique<CacheFixture>();
    QVERIFY(m_fixture->opened);
    m_queue = std::make_unique<TaskQueue>(m_fixture->cache.get());
    m_held = std::make_unique<HeldTasks>(*m_queue);
    m_settler = std::make_unique<TaskSettler>(*m_fixture->cache, *m_queue);
    m_symbols.clear();

    // A group with a contact, a user folder, a received fax and a sent SMS in folder 12.
    qtObjectsInfo account;
    qtContactGroupInfo family(7, 0);
    family.name = "Family";
    account.contactgroups = {family};
    qtContactInfo ann(300, 0);
    ann.groupid = 7;
    ann.name = "Ann";
    ann.number = "+3366";
    account.contacts = {ann};
    QelFolderInfo archive(30, 0);
    archive.name = "Archive";
    account.folders = {archive};
    qtFAXReceivedInfo fax(101, 0);
    fax.folderid = 12;
    account.faxesreceived = {fax};
    qtSMSSentInfo sms(202, 0);
    sms.folderid = 12;
    account.smsessent = {sms};
    int fresh = 0;
    QVERIFY(m_fixture->cache->storeObjects(account, fresh));
}

void SettleByKindTest::tearDown()
{
    m_settler.reset();
    m_held.reset();
    m_queue.reset();
    m_fixture.reset();
}

void SettleByKindTest::queueArgument(int type, const QVariant &argument, const QString &symbol)
{
    // Persisted, or the queue counts it unsaved, which every row checks.
    m_queue->add(type, argument);
    m_symbols.insert(TaskRecords::taskIdOf(TaskItem(0, type, argument)), symbol);
}

QString SettleByKindTest::symbolic(const QString &value) const
{
    for (auto it = m_symbols.cbegin(); it != m_symbols.cend(); ++it) {
        if (value == QString::number(it.key()))
            return it.value();
        if (value == QString::number(-it.key()))
            return "-" + it.value();
    }
    return value;
}

QStringList SettleByKindTest::cacheRows() const
{
    QStringList lines;
    for (const QString &view : cacheViews) {
        for (const QString &row : m_fixture->rows(view)) {
            QStringList fields = row.split('|');
            for (QString &field : fields)
                field = symbolic(field);
            lines += fields.join(' ').trimmed();
        }
    }
    const QDir customer(SettingsStore::instance().customerDirectory());
    for (const QString &directory : customer.entryList({"Task-*"}, QDir::Dirs))
        lines += "directory " + symbolic(directory.mid(5));
    return lines;
}

QString SettleByKindTest::told(bool applied, bool written, const SettledChanges &shown) const
{
    QStringList parts;
    if (!applied)
        parts += "refused";
    if (!written)
        parts += "not written";
    for (const SettledChanges::Sent &sent : shown.sends)
        parts += QString("sent %1 as %2 status %3")
                     .arg(symbolic(QString::number(sent.taskId)))
                     .arg(sent.serviceId)
                     .arg(sent.status);
    for (const SettledChanges::TakenId &taken : shown.takenIds)
        parts += QString("%1 %2 is %3")
                     .arg(typeNames.value(taken.objectType), symbolic(QString::number(taken.localId)))
                     .arg(taken.serviceId);
    if (shown.objects)
        parts += QString("fetched, %1 new").arg(shown.fresh);
    for (const ObjectRef &deleted : shown.deleted)
        parts += QString("deleted %1 %2").arg(typeNames.value(deleted.type)).arg(deleted.object);
    if (shown.syncAgain)
        parts += "sync again";
    return parts.join("; ");
}

void SettleByKindTest::finish(const TaskOutcome &outcome)
{
    m_queue->finish(outcome.task);
    for (const TaskItem &parked : std::as_const(m_held->parked))
        m_queue->finish(parked);
    m_held->parked.clear();
}

void SettleByKindTest::settlesEachKindInOneUnit_data()
{
    QTest::addColumn<Run>("run");
    QTest::addColumn<Unit>("unit");
    // What the cache holds afterwards that it did not ("+"), and what it no longer holds ("-"), against the
    // account and the rows of the queued tasks.
    QTest::addColumn<QStringList>("writes");
    // What settle() answers and the lists are told.
    QTest::addColumn<QString>("told");
    const auto row = [](const char *name, Unit unit, const QStringList &writes, const char *told,
                        const Run &run) { QTest::newRow(name) << run << unit << writes << QString(told); };

    row("send SMS", Unit::Task, {"+claimed sms 50001", "-task T", "-directory T"}, "sent T as 50001 status 1",
        [](SettleByKindTest &t) {
            auto *sms = t.send<SendSmsRequest>();
            const TaskItem task = t.take(TaskType::SEND_SMS, sms);
            sms->remoteid = 50001;
            sms->sentstatus = 1;
            return answered(task);
        });
    row("send fax", Unit::Task, {"+claimed fax out 50002", "-task T", "-directory T"},
        "sent T as 50002 status 1", [](SettleByKindTest &t) {
            auto *fax = t.send<SendFaxRequest>();
            auto *document = new AttachmentInfo;
            document->filename = "scan.pdf";
            document->data = "JVBERi0=";
            fax->attachments = {document};
            const TaskItem task = t.take(TaskType::SEND_FAX, fax);
            fax->remoteid = 50002;
            fax->sentstatus = 1;
            return answered(task);
        });
    row("forward to a fax number", Unit::Task, {"+claimed fax out 50003", "-task T"},
        "sent T as 50003 status 1", [](SettleByKindTest &t) {
            auto *entry = new ForwardEntry(ObjectType::FaxReceived, 101, QString());
            entry->taskid = t.m_fixture->cache->nextTaskId();
            entry->forward = ForwardEntry::toFax;
            entry->to = "+3314";
            const TaskItem task = t.take(TaskType::SEND_FORWARD, entry);
            entry->remoteid = 50003;
            entry->sentstatus = 1;
            return answered(task);
        });
    row("new group, a contact queued into it", Unit::Task,
        {"+group 50004 Friends", "+claimed group 50004", "-task T", "-task W groupid -T",
         "+task W groupid 50004"},
        "group -T is 50004; sync again", [](SettleByKindTest &t) {
            return t.made<qtContactGroupInfo>(TaskType::CHANGE_GROUP, "Friends", 50004,
                                              [&t](int groupId) { t.queueMember(groupId); });
        });
    row("new group refused", Unit::Task, {"-task T"}, "sync again",
        [](SettleByKindTest &t) { return t.made<qtContactGroupInfo>(TaskType::CHANGE_GROUP, "Friends", 0); });
    row("changed contact", Unit::Task,
        {"-contact 300 7 Ann", "+contact 300 7 Ann B", "+claimed contact 300", "-task T groupid 7"},
        "sync again", [](SettleByKindTest &t) {
            auto *ann = new qtContactInfo(300, 0);
            ann->groupid = 7;
            ann->name = "Ann B";
            return answered(t.take(TaskType::CHANGE_CONTACT, ann));
        });
    row("new folder, a move into it parked", Unit::Task,
        {"+folder 50005 Projects", "+claimed folder 50005", "-task T", "-task W to_folderid -T",
         "+task W to_folderid 50005"},
        "folder -T is 50005", [](SettleByKindTest &t) {
            return t.made<QelFolderInfo>(TaskType::CHANGE_FOLDER, "Projects", 50005, [&t](int folderId) {
                t.m_held->parked += t.take(TaskType::MOVE_TO_FOLDER, moveRequest(202, 12, folderId), "W");
            });
        });
    row("delete a received fax", Unit::Task, {"-fax in 101 12", "-task T"}, "deleted fax in 101; sync again",
        [](SettleByKindTest &t) {
            return answered(t.take(TaskType::DELETE_OBJECT, objects(ObjectType::FaxReceived, 101)));
        });
    row("mark read", Unit::Task, {"-task T"}, "sync again", [](SettleByKindTest &t) {
        return answered(t.take(TaskType::MARK_READ, objects(ObjectType::FaxReceived, 101)));
    });
    row("mark unread", Unit::Task, {"-task T"}, "sync again", [](SettleByKindTest &t) {
        return answered(t.take(TaskType::MARK_UNREAD, objects(ObjectType::FaxReceived, 101)));
    });
    row("move to folder", Unit::Task, {"-sms 202 12", "+sms 202 30", "-task T to_folderid 30"}, "",
        [](SettleByKindTest &t) {
            return answered(t.take(TaskType::MOVE_TO_FOLDER, moveRequest(202, 12, 30)));
        });
    row("fetched batch", Unit::Batch, {"+fax in 103 12", "-fax in 101 12"},
        "fetched, 1 new; deleted fax in 101", [](SettleByKindTest &t) {
            qtObjectsInfo batch;
            qtFAXReceivedInfo fax(103, 0);
            fax.folderid = 12;
            batch.faxesreceived = {fax};
            batch.removed = {ChangeEntry(101, ObjectType::FaxReceived, -1)};
            return fetched(t.fetch({ObjectRef(103, fax.type), ObjectRef(101, fax.type)}), std::move(batch));
        });
    // A send whose answer was lost, held until the lookup found what it made among what was fetched.
    row("fetched batch settling a held SMS", Unit::Batch,
        {"+sms 50006 12", "+claimed sms 50006", "-task T", "-directory T"},
        "sent T as 50006 status 1; fetched, 0 new", [](SettleByKindTest &t) {
            const TaskItem held = t.take(TaskType::SEND_SMS, t.send<SendSmsRequest>());
            qtObjectsInfo batch;
            qtSMSSentInfo sms(50006, 0);
            sms.folderid = 12;
            sms.sentstatus = 1;
            batch.smsessent = {sms};
            return fetched(t.fetch({ObjectRef(sms.id, sms.type)}), std::move(batch), held);
        });
    row("fetched batch settling a held new group, a contact queued into it", Unit::Batch,
        {"+group 50007 Friends", "+claimed group 50007", "-task T", "-task W groupid -T",
         "+task W groupid 50007"},
        "group -T is 50007; fetched, 0 new; sync again", [](SettleByKindTest &t) {
            const TaskItem held = t.takeMadeHere<qtContactGroupInfo>(
                TaskType::CHANGE_GROUP, "Friends", [&t](int groupId) { t.queueMember(groupId); });
            qtObjectsInfo batch;
            qtContactGroupInfo group(50007, 0);
            group.name = "Friends";
            batch.contactgroups = {group};
            return fetched(t.fetch({ObjectRef(group.id, group.type)}), std::move(batch), held);
        });
    // The synchronisation's own values: the pump stores them, the settle writes nothing.
    row("time shift", Unit::None, {}, "", [](SettleByKindTest &t) {
        return learnt(t.takeProgramTask(TaskType::GET_SHIFT_TIME, 0), 3600, 0, 0);
    });
    row("mailbox ids", Unit::None, {}, "", [](SettleByKindTest &t) {
        return learnt(t.takeProgramTask(TaskType::GET_INBOX_OUTBOX_ID, 0), 0, 12, 13);
    });
    row("set timestamp", Unit::None, {}, "",
        [](SettleByKindTest &t) { return answered(t.takeProgramTask(TaskType::SET_TIMESTAMP, 1700000000)); });
}

void SettleByKindTest::settlesEachKindInOneUnit()
{
    QFETCH(Run, run);
    QFETCH(QStringList, writes);
    QFETCH(QString, told);
    TaskOutcome outcome = run(*this);
    QCOMPARE(m_queue->unsavedCount(), 0);
    const QStringList before = cacheRows();

    SettledChanges shown;
    bool written = false;
    const bool applied = m_settler->settle(outcome, *m_held, shown, written);
    QCOMPARE(this->told(applied, written, shown), told);
    QCOMPARE(difference(before, cacheRows()), sorted(writes).join(", "));
    // Every id the lists take, what waits takes in the same settle.
    QStringList taken;
    for (const SettledChanges::TakenId &id : std::as_const(shown.takenIds))
        taken += QString("%1 is %2").arg(id.localId).arg(id.serviceId);
    QCOMPARE(m_held->replaced, taken);
    QCOMPARE(outcome.batchStored, bool(outcome.objects));
    finish(outcome);
}

void SettleByKindTest::readOnlyCacheWritesNothingUntilTheUnitIsTriedAgain()
{
    QFETCH(Run, run);
    QFETCH(Unit, unit);
    QFETCH(QStringList, writes);
    TaskOutcome outcome = run(*this);
    const QStringList before = cacheRows();
    SettledChanges shown;
    bool written = false;
    bool applied = false;
    {
        FolderFault fault(CacheFixture::folder());
        if (!fault.makeReadOnly()) {
            for (const auto &held : std::as_const(outcome.lookedUp))
                m_queue->finish(held.first);
            finish(outcome);
            QSKIP(qPrintable(fault.error()));
        }
        // A fresh connection, as the program makes once the data stops taking writes.
        QVERIFY(m_fixture->cache->open());
        applied = m_settler->settle(outcome, *m_held, shown, written);
    }
    // Nothing half-written: the task's rows and what it changes stay as they were.
    QCOMPARE(cacheRows().join(", "), before.join(", "));
    QCOMPARE(applied, unit != Unit::Batch);
    QCOMPARE(written, unit != Unit::Task);
    QCOMPARE(m_queue->unsettledCount(), unit == Unit::Task ? 1 : 0);
    QVERIFY(!outcome.batchStored);
    QVERIFY(m_fixture->cache->open());
    // The pump lets go of a task whose settle waits: the unit keeps its own copy of what it writes.
    if (unit != Unit::Batch)
        finish(outcome);
    QVERIFY(m_queue->retryPending());
    if (unit == Unit::Batch) {
        // The result comes again, as the pump asks for it after its back-off.
        SettledChanges again;
        QVERIFY(m_settler->settle(outcome, *m_held, again, written));
        QVERIFY(written);
        finish(outcome);
    }
    QCOMPARE(difference(before, cacheRows()), sorted(writes).join(", "));
}

QTEST_GUILESS_MAIN(SettleByKindTest)
#include "tst_settlebykind.moc"
