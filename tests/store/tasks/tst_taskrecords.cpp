/*
 * Checks what TaskRecords reads from a task's record for each kind of task: the task id, the local
 * id, the name, the type of object the task makes, whether it creates something at the service,
 * and the service id. It also checks how takeServiceId writes a result back. answers_data builds
 * records on the heap and keeps their tasks in m_made. Each row carries only the variant, and
 * answers() runs after answers_data has returned, so the records must outlive it. cleanupTestCase
 * releases the records once every row has run. takesServiceId uses records on the stack instead,
 * so it can read their fields directly after the call.
 */
#include "ForwardEntry.h"
#include "MoveToFolderRequest.h"
#include "ObjectType.h"
#include "ObjectsRequest.h"
#include "QelFolderInfo.h"
#include "QelvoxTestCase.h"
#include "SendFaxRequest.h"
#include "SendSmsRequest.h"
#include "TaskItem.h"
#include "TaskKind.h"
#include "TaskRecords.h"
#include "TaskType.h"
#include "qtContactGroupInfo.h"
#include "qtContactInfo.h"

#include <QTest>

class TaskRecordsTest : public QelvoxTestCase
{
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void takesServiceId();
    void cleanupTestCase();

private:
    // A task whose record lives until the test case ends.
    template <typename T> TaskItem made(int type, T *record)
    {
        // The copy in m_made is what cleanupTestCase later releases, so every record created
        // through made() is freed exactly once, after all rows.
        m_made.append(TaskItem(type, recordToVariant(record)));
        return m_made.last();
    }
    // Builds a forward of a received fax to the given destination. The rows expect destination 3
    // to make a sent fax, 4 a sent SMS and 5 nothing (madeType 0).
    TaskItem forward(int taskId, int destination);
    template <typename T> TaskItem change(int type, int id, int localId, const QString &name);

    QList<TaskItem> m_made;
    // A member, not a heap record, so its address stays valid while its row runs. It never enters
    // m_made, so cleanupTestCase does not release it.
    SendSmsRequest m_unlisted;
};

TaskItem TaskRecordsTest::forward(int taskId, int destination)
{
    auto *entry = new ForwardEntry(ObjectType::FaxReceived, 70, QString());
    entry->taskid = taskId;
    entry->forward = destination;
    return made(TaskType::SEND_FORWARD, entry);
}

template <typename T> TaskItem TaskRecordsTest::change(int type, int id, int localId, const QString &name)
{
    auto *record = new T(id, 1);
    // Deriving the task id from the type lets each row state its expected taskId as 20 + type,
    // with no separate number to keep in step.
    record->taskid = 20 + type;
    record->localid = localId;
    record->name = name;
    return made(type, record);
}

void TaskRecordsTest::answers_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariant>("argument");
    QTest::addColumn<int>("taskId");
    QTest::addColumn<int>("localId");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("madeType");
    QTest::addColumn<bool>("createsAtService");
    QTest::addColumn<int>("serviceId");
    // Fills only the first two columns, type and argument. Callers append the rest in column
    // order: taskId, localId, name, madeType, createsAtService, serviceId.
    const auto row = [](const char *name, const TaskItem &task) -> QTestData & {
        return QTest::newRow(name) << task.type << task.argument;
    };

    auto *sms = new SendSmsRequest;
    sms->taskid = 11;
    row("SMS not answered yet", made(TaskType::SEND_SMS, sms))
        << 11 << 0 << QString() << int(ObjectType::SmsSent) << true << 0;
    auto *fax = new SendFaxRequest;
    fax->taskid = 12;
    fax->remoteid = 900;
    row("fax the service answered", made(TaskType::SEND_FAX, fax))
        << 12 << 0 << QString() << int(ObjectType::FaxSent) << true << 900;
    row("forward to a fax number", forward(13, 3))
        << 13 << 0 << QString() << int(ObjectType::FaxSent) << true << 0;
    row("forward to an SMS number", forward(14, 4))
        << 14 << 0 << QString() << int(ObjectType::SmsSent) << true << 0;
    // An e-mail destination lists no object, so madeType is 0, yet the task still counts as
    // creating at the service.
    row("forward by e-mail: nothing listed", forward(15, 5)) << 15 << 0 << QString() << 0 << true << 0;

    const int group = TaskType::CHANGE_GROUP;
    // A negative id with a local id marks a record made here: the rows expect that id, -5, both as
    // localId and as serviceId, with createsAtService true.
    row("group made here", change<qtContactGroupInfo>(group, -5, 5, "Team"))
        << 20 + group << -5 << "Team" << int(ObjectType::ContactGroup) << true << -5;
    // A positive id, 40, is already the service's: localId is 0, nothing is created, and serviceId
    // is 40.
    row("group at the service renamed", change<qtContactGroupInfo>(group, 40, 0, "Team"))
        << 20 + group << 0 << "Team" << int(ObjectType::ContactGroup) << false << 40;
    const int folder = TaskType::CHANGE_FOLDER;
    row("folder made here", change<QelFolderInfo>(folder, -7, 7, "Archive"))
        << 20 + folder << -7 << "Archive" << int(ObjectType::Folder) << true << -7;
    const int contact = TaskType::CHANGE_CONTACT;
    row("contact at the service", change<qtContactInfo>(contact, 41, 0, "Tom"))
        << 20 + contact << 0 << "Tom" << int(ObjectType::Contact) << false << 41;
    TaskItem unnamed = change<qtContactInfo>(contact, -6, 6, QString());
    // The number is set through the variant, so the change reaches the very record the row
    // carries, and with no name the number is expected in its place.
    recordFromVariant<qtContactInfo>(unnamed.argument)->number = "+49301234";
    row("contact without a name goes by its number", unnamed)
        << 20 + contact << -6 << "+49301234" << int(ObjectType::Contact) << true << -6;
    // A fetch carries a record of the same class, yet creates nothing.
    row("group fetched", change<qtContactGroupInfo>(TaskType::GET_CONTACT_GROUP, 0, 0, "Team"))
        << 20 + TaskType::GET_CONTACT_GROUP << 0 << "Team" << int(ObjectType::ContactGroup) << false << 0;

    auto *deletion = new ObjectsRequest;
    deletion->taskid = 16;
    deletion->objects[ObjectType::Contact] = {-6};
    // The deletion refers to -6, a record made here, yet it has no local id, makes nothing and
    // creates nothing.
    row("deletion of a record made here", made(TaskType::DELETE_OBJECT, deletion))
        << 16 << 0 << QString() << 0 << false << 0;
    auto *move = new MoveToFolderRequest;
    move->taskid = 17;
    move->to_folderid = -7;
    row("move", made(TaskType::MOVE_TO_FOLDER, move)) << 17 << 0 << QString() << 0 << false << 0;

    // An argument that holds no record at all must give empty answers, not fail.
    QTest::newRow("int argument") << int(TaskType::SEND_SMS) << QVariant(0) << 0 << 0 << QString() << 0
                                  << false << 0;
    m_unlisted.taskid = 18;
    // TaskKind::count() is the first type past the table, so every answer is expected to be empty
    // for it.
    QTest::newRow("type outside the table")
        << TaskKind::count() << recordToVariant(&m_unlisted) << 0 << 0 << QString() << 0 << false << 0;
}

void TaskRecordsTest::answers()
{
    QFETCH(int, type);
    QFETCH(QVariant, argument);
    // Rebuilt from the fetched columns, the task shares its record with the one in m_made through
    // the variant.
    const TaskItem task(type, argument);
    QTEST(TaskRecords::taskIdOf(task), "taskId");
    QTEST(TaskRecords::localIdOf(task), "localId");
    QTEST(TaskRecords::nameOf(task), "name");
    QTEST(TaskRecords::madeTypeOf(task), "madeType");
    QTEST(TaskRecords::createsAtService(task), "createsAtService");
    QTEST(TaskRecords::serviceIdOf(task), "serviceId");
}

void TaskRecordsTest::takesServiceId()
{
    SendSmsRequest sms;
    const TaskItem send(TaskType::SEND_SMS, recordToVariant(&sms));
    // The service id goes into the request's remoteid, and serviceIdOf then reads back the same
    // 901.
    TaskRecords::takeServiceId(send, 901);
    QCOMPARE(sms.remoteid, 901);
    QCOMPARE(TaskRecords::serviceIdOf(send), 901);

    qtContactGroupInfo group(-5, 1);
    group.localid = 5;
    const TaskItem creation(TaskType::CHANGE_GROUP, recordToVariant(&group));
    // For a record made here, taking 41 replaces its negative id and sets its status to 0.
    TaskRecords::takeServiceId(creation, 41);
    QCOMPARE(group.id, 41);
    QCOMPARE(group.status, 0);

    // A request on existing objects has no result of its own to take.
    ObjectsRequest request;
    request.objects[ObjectType::Contact] = {41};
    const TaskItem deletion(TaskType::DELETE_OBJECT, recordToVariant(&request));
    TaskRecords::takeServiceId(deletion, 42);
    QCOMPARE(request.objects.value(ObjectType::Contact), QList<int>{41});
    QCOMPARE(TaskRecords::serviceIdOf(deletion), 0);
}

void TaskRecordsTest::cleanupTestCase()
{
    for (const TaskItem &task : std::as_const(m_made))
        releaseTaskArgument(task.type, task.argument);
}

QTEST_GUILESS_MAIN(TaskRecordsTest)
#include "tst_taskrecords.moc"
