#include "EndedRuns.h"
#include "ForwardEntry.h"
#include "MoveToFolderRequest.h"
#include "ObjectRef.h"
#include "ObjectsRequest.h"
#include "PlatformPaths.h"
#include "QelFolderInfo.h"
#include "QelvoxAPI.h"
#include "QelvoxTestCase.h"
#include "RecordVariant.h"
#include "RefusingPort.h"
#include "SendFaxRequest.h"
#include "SendSmsRequest.h"
#include "SettingsStore.h"
#include "StandinProcess.h"
#include "TaskExecuter.h"
#include "TaskType.h"
#include "TestFiles.h"
#include "TestHome.h"
#include "TextHelpers.h"
#include "qtContactGroupInfo.h"
#include "qtContactInfo.h"
#include "qtObjectsInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <climits>
#include <functional>
#include <memory>

namespace {

// Upper bound, in milliseconds, on how long run() and the explicit waits block for a run to end
// before the test counts it as never ended.
constexpr int runTimeoutMs = 20000;

// The run's status; noCall for a run that made no call whose result counts.
constexpr int noCall = INT_MIN;
int statusOf(const std::optional<ServiceResult> &result)
{
    // Mapping an empty optional to INT_MIN lets QCOMPARE check for the absence of a call with the
    // same int comparison it uses for real statuses.
    return result ? result->status() : noCall;
}

struct Account
{
    QString email;
    QString digest;
    QJsonObject ids; // as the stand-in's seed answer gives them

    // Reads ids[kind][index] as an int; an absent kind or index yields 0 through QJsonValue's
    // defaults rather than failing, e.g. id("contacts") is the first seeded contact's id.
    int id(const char *kind, int index = 0) const { return ids.value(kind).toArray().at(index).toInt(); }
};

// The first key path at which actual differs from expected, looking only at the keys that expected names;
// empty when they agree.
QString mismatch(const QJsonValue &actual, const QJsonValue &expected, const QString &path = QString())
{
    if (expected.isObject()) {
        const QJsonObject wanted = expected.toObject();
        // Walks only the keys named in expected, so extra keys in the request are ignored; for
        // expected {info:{id:5}} and actual {info:{id:6,x:1}} the answer is ".info.id: 6, expected
        // 5".
        for (auto it = wanted.begin(); it != wanted.end(); ++it) {
            const QString found =
                mismatch(actual.toObject().value(it.key()), it.value(), path + "." + it.key());
            if (!found.isEmpty())
                return found;
        }
        return {};
    }
    if (expected.isArray()) {
        const QJsonArray wanted = expected.toArray();
        const QJsonArray got = actual.toArray();
        // Arrays must match in length and in order, item by item; unlike object keys, extra items
        // are not tolerated.
        if (got.size() != wanted.size())
            return path + QString(": %1 items, expected %2").arg(got.size()).arg(wanted.size());
        for (int i = 0; i < wanted.size(); ++i) {
            const QString found = mismatch(got.at(i), wanted.at(i), path + QString("[%1]").arg(i));
            if (!found.isEmpty())
                return found;
        }
        return {};
    }
    // Leaves are compared as whole JSON values, so a string "5" does not match the number 5.
    if (actual != expected)
        return path + QString(": %1, expected %2")
                          .arg(actual.toVariant().toString(), expected.toVariant().toString());
    return {};
}

// What a run is given: its task, whose record the test keeps alive, and a log-in's credentials.
struct Given
{
    TaskItem task;
    // Owns the record put into the task's argument for as long as the Given lives; the
    // shared_ptr<T> converted to void still deletes it as a T.
    std::shared_ptr<void> record;
    // Set only for log-ins; start() then calls logIn instead of start.
    std::optional<qtAuthenticateInfo> login;
    // Passed to start() along with the task; only the change-query row sets it, to 1.
    int changesSince = 0;
};
// A task of this type with a plain 0 as its argument and no record, for types whose run needs no
// input.
Given given(int type)
{
    return {TaskItem(type, QVariant(0)), nullptr, std::nullopt};
}
// Takes ownership of a freshly allocated record: it is wrapped for the task's argument and also
// owned by the shared_ptr that deletes it.
template <typename T> Given given(int type, T *record)
{
    return {TaskItem(type, recordToVariant(record)), std::shared_ptr<T>(record), std::nullopt};
}
Given givenLogIn(const QString &email, const QString &digest)
{
    Given login = given(TaskType::LOGIN);
    // The preset result status is expected to be overwritten: setUp and the log-in row both
    // require status 0 after the run.
    login.login = qtAuthenticateInfo{ServiceResult::ofStatus(-10001), 0, email, digest};
    return login;
}

bool start(TaskExecuter &executer, const Given &given)
{
    // A Given with log-in credentials takes the logIn path and ignores its task; every other Given
    // goes through start with its changesSince.
    return given.login ? executer.logIn(*given.login) : executer.start(given.task, given.changesSince);
}

// Reads the task's record back from the ended run, so that checks see the fields the run wrote
// into it.
template <typename T> T *argument(const TaskRun &run)
{
    return recordFromVariant<T>(run.task.argument);
}

// One row of the dispatch table: what the run is given, the one operation that must reach the stand-in
// with (at least) these parameters, and what the run must leave behind.
struct CallingTask
{
    const char *name;
    int type;
    const char *operation;
    // Builds the Given from the seeded account, since several rows address its seeded ids.
    std::function<Given(const Account &)> prepare;
    // The parameters the logged request must contain; mismatch compares them, so only these keys
    // are checked.
    std::function<QJsonObject(const Account &)> params;
    std::function<void(const TaskRun &, const Account &)> check;
};

// Shared check of the three send rows: the call succeeded, the record's sentstatus became 2 and
// its remote id is above 10000.
void checkSend(const TaskRun &run, int sentStatus, int remoteId)
{
    QCOMPARE(statusOf(run.result), 0);
    QCOMPARE(sentStatus, 2);
    QVERIFY(remoteId > 10000);
}

// An operation that answers a plain int accepted the request.
void checkAccepted(const TaskRun &run, const Account &)
{
    QCOMPARE(statusOf(run.result), 0);
    QCOMPARE(run.outValue, 0);
}

// The account's received fax as the objects of a delete, mark or move task, and as the request carries them.
ObjectsRequest *receivedFax(const Account &account)
{
    // Type 2 keys the received-fax ids, matching the type field in receivedFaxIds; the caller
    // takes the new request.
    auto *request = new ObjectsRequest;
    request->objects[2] = {account.id("receivedFaxes")};
    return request;
}
// The same fax as the JSON that the request must carry under info or allobjects.
QJsonObject receivedFaxIds(const Account &account)
{
    return {{"type", 2}, {"ids", QJsonArray{account.id("receivedFaxes")}}};
}

// Built once on the first call; row order fixes the data tags and row indexes that
// taskReachesTheService uses.
const QList<CallingTask> &callingTasks()
{
    static const QList<CallingTask> tasks = {
        {"log-in", TaskType::LOGIN, "authenticate",
         [](const Account &a) { return givenLogIn(a.email, a.digest); },
         [](const Account &) { return QJsonObject(); },
         [](const TaskRun &e, const Account &a) {
             // A log-in reports through login.result, leaving the run's own result empty.
             QCOMPARE(statusOf(e.result), noCall);
             QCOMPARE(e.login.result.status(), 0);
             QCOMPARE(e.login.customerid, a.ids.value("customerId").toInt());
         }},
        {"register the version", TaskType::REGISTER_APP, "registerApp",
         [](const Account &) { return given(TaskType::REGISTER_APP); },
         [](const Account &) {
             // The registered version is the application version prefixed with WIN-.
             return QJsonObject{{"app", 1001}, {"version", QString::fromLatin1("WIN-" + appVersion())}};
         },
         checkAccepted},
        {"time shift", TaskType::GET_SHIFT_TIME, "getShiftTime",
         [](const Account &) { return given(TaskType::GET_SHIFT_TIME); },
         [](const Account &) { return QJsonObject(); },
         [](const TaskRun &e, const Account &) {
             QCOMPARE(statusOf(e.result), 0);
             // 3600 is the timeShift the seed gave this account.
             QCOMPARE(e.timeShift, 3600);
         }},
        {"inbox and outbox", TaskType::GET_INBOX_OUTBOX_ID, "getInboxOutboxID",
         [](const Account &) { return given(TaskType::GET_INBOX_OUTBOX_ID); },
         [](const Account &) { return QJsonObject(); },
         [](const TaskRun &e, const Account &a) {
             QCOMPARE(statusOf(e.result), 0);
             QCOMPARE(e.outValue, 0);
             QCOMPARE(e.inboxId, a.ids.value("inbox").toInt());
             QCOMPARE(e.outboxId, a.ids.value("outbox").toInt());
         }},
        {"full review", TaskType::REVIEW_OBJECTS, "reviewObjects",
         [](const Account &) { return given(TaskType::REVIEW_OBJECTS); },
         [](const Account &) { return QJsonObject(); },
         [](const TaskRun &e, const Account &a) {
             QCOMPARE(statusOf(e.result), 0);
             // A full review must hand back a timestamp and list the seeded group and the received
             // fax among its changed objects.
             QVERIFY(e.changes.timestamp > 0);
             QList<int> ids;
             for (const ChangeEntry &entry : e.changes.entries)
                 ids.append(entry.object);
             QVERIFY(ids.contains(a.id("groups")));
             QVERIFY(ids.contains(a.id("receivedFaxes")));
         }},
        {"send SMS", TaskType::SEND_SMS, "sendSmsAsynchronous",
         [](const Account &) {
             auto *sms = new SendSmsRequest;
             // Set to values the run must overwrite; checkSend requires sentstatus 2 and a
             // remoteid above 10000 afterwards.
             sms->remoteid = 5;
             sms->sentstatus = 7;
             sms->numbers = {"+33600000001", "+33600000002"};
             // Non-ASCII content checks that the text arrives unchanged in the logged params.
             sms->content = QString::fromUtf8("Grüße");
             return given(TaskType::SEND_SMS, sms);
         },
         [](const Account &) {
             return QJsonObject{{"info", QJsonObject{{"numbers", QJsonArray{"+33600000001", "+33600000002"}},
                                                     {"content", QString::fromUtf8("Grüße")}}}};
         },
         [](const TaskRun &e, const Account &) {
             const SendSmsRequest *sms = argument<SendSmsRequest>(e);
             checkSend(e, sms->sentstatus, sms->remoteid);
         }},
        {"send fax", TaskType::SEND_FAX, "sendFaxRegister",
         [](const Account &) {
             auto *fax = new SendFaxRequest;
             fax->numbers = {"+33140000001"};
             fax->attachments.append(
                 new AttachmentInfo{"letter.pdf", QByteArray("%PDF-1.4 letter").toBase64()});
             fax->report = "YES";
             return given(TaskType::SEND_FAX, fax);
         },
         [](const Account &) {
             return QJsonObject{{"info", QJsonObject{{"numbers", QJsonArray{"+33140000001"}}}},
                                {"report", "YES"}};
         },
         [](const TaskRun &e, const Account &) {
             const SendFaxRequest *fax = argument<SendFaxRequest>(e);
             checkSend(e, fax->sentstatus, fax->remoteid);
         }},
        {"forward", TaskType::SEND_FORWARD, "forwardAsynchronous",
         [](const Account &a) {
             auto *entry = new ForwardEntry(2, a.id("receivedFaxes"), QString());
             // The row expects toEmail to travel as forward 5 in the request.
             entry->forward = ForwardEntry::toEmail;
             entry->to = "boss@example.test";
             return given(TaskType::SEND_FORWARD, entry);
         },
         [](const Account &a) {
             return QJsonObject{{"info", QJsonObject{{"id", a.id("receivedFaxes")},
                                                     {"type", 2},
                                                     {"forward", 5},
                                                     {"to", "boss@example.test"}}}};
         },
         [](const TaskRun &e, const Account &) {
             const ForwardEntry *entry = argument<ForwardEntry>(e);
             checkSend(e, entry->sentstatus, entry->remoteid);
         }},
        {"update check", TaskType::CHECK_APP_VERSION, "getAppVersion",
         [](const Account &) { return given(TaskType::CHECK_APP_VERSION); },
         [](const Account &) {
             return QJsonObject{{"os", "WIN"}, {"app", "ZQD"}};
         },
         [](const TaskRun &e, const Account &) {
             // The version check reports through latestVersion and updateUrl, not through the
             // run's result, which stays empty.
             QCOMPARE(statusOf(e.result), noCall);
             QCOMPARE(e.latestVersion, QByteArray("2.29"));
             QVERIFY(e.updateUrl.endsWith("/files/QelvoxdeskSetup.exe"));
         }},
        {"new contact group", TaskType::CHANGE_GROUP, "updateContactGroupInfo",
         [](const Account &) {
             // A group not yet on the service: a negative id, with the local id kept separately;
             // the request must carry id 0, and the check expects a service id above 10000.
             auto *group = new qtContactGroupInfo(-1002, -1);
             group->localid = 1002;
             group->name = "Friends";
             return given(TaskType::CHANGE_GROUP, group);
         },
         [](const Account &) {
             return QJsonObject{{"info", QJsonObject{{"id", 0}, {"name", "Friends"}}}};
         },
         [](const TaskRun &e, const Account &) {
             const qtContactGroupInfo *group = argument<qtContactGroupInfo>(e);
             QCOMPARE(statusOf(e.result), 0);
             QCOMPARE(group->status, 0);
             QVERIFY(group->id > 10000);
         }},
        {"contact change", TaskType::CHANGE_CONTACT, "updateContactInfo",
         [](const Account &a) {
             auto *contact = new qtContactInfo(a.id("contacts"), -1);
             contact->groupid = a.id("groups");
             contact->name = "Renamed";
             contact->number = "+33140000009";
             return given(TaskType::CHANGE_CONTACT, contact);
         },
         [](const Account &a) {
             return QJsonObject{{"info", QJsonObject{{"id", a.id("contacts")},
                                                     {"groupid", a.id("groups")},
                                                     {"name", "Renamed"},
                                                     {"number", "+33140000009"}}}};
         },
         [](const TaskRun &e, const Account &a) {
             const qtContactInfo *contact = argument<qtContactInfo>(e);
             QCOMPARE(statusOf(e.result), 0);
             QCOMPARE(contact->status, 0);
             QCOMPARE(contact->id, a.id("contacts"));
         }},
        {"delete", TaskType::DELETE_OBJECT, "deleteObjects",
         [](const Account &a) { return given(TaskType::DELETE_OBJECT, receivedFax(a)); },
         [](const Account &a) {
             return QJsonObject{{"info", QJsonArray{receivedFaxIds(a)}}};
         },
         checkAccepted},
        {"mark read", TaskType::MARK_READ, "changeStatus",
         [](const Account &a) {
             ObjectsRequest *request = receivedFax(a);
             // Type 3 adds the voice message, so the request carries two typed id lists in this
             // order.
             request->objects[3] = {a.id("voiceMessages")};
             return given(TaskType::MARK_READ, request);
         },
         [](const Account &a) {
             const QJsonObject voice{{"type", 3}, {"ids", QJsonArray{a.id("voiceMessages")}}};
             // Status 1 marks the objects read; the unread row below expects 0.
             return QJsonObject{{"info", QJsonArray{receivedFaxIds(a), voice}}, {"status", 1}};
         },
         checkAccepted},
        {"mark unread", TaskType::MARK_UNREAD, "changeStatus",
         [](const Account &a) { return given(TaskType::MARK_UNREAD, receivedFax(a)); },
         [](const Account &a) {
             return QJsonObject{{"info", QJsonArray{receivedFaxIds(a)}}, {"status", 0}};
         },
         checkAccepted},
        {"folder rename", TaskType::CHANGE_FOLDER, "renameFolder",
         [](const Account &a) {
             auto *folder = new QelFolderInfo(a.id("folders"), 0);
             folder->name = "Archive";
             return given(TaskType::CHANGE_FOLDER, folder);
         },
         [](const Account &a) {
             return QJsonObject{{"folderid", a.id("folders")}, {"newname", "Archive"}};
         },
         [](const TaskRun &e, const Account &a) {
             const QelFolderInfo *folder = argument<QelFolderInfo>(e);
             QCOMPARE(statusOf(e.result), 0);
             QCOMPARE(folder->status, 0);
             QCOMPARE(folder->id, a.id("folders"));
         }},
        {"move to folder", TaskType::MOVE_TO_FOLDER, "moveToFolder",
         [](const Account &a) {
             auto *move = new MoveToFolderRequest;
             // Moves the received fax out of the seeded inbox into the seeded folder.
             move->from_folderid = a.ids.value("inbox").toInt();
             move->to_folderid = a.id("folders");
             move->objects = receivedFax(a);
             return given(TaskType::MOVE_TO_FOLDER, move);
         },
         [](const Account &a) {
             // from_folderid is not among the checked keys; only the objects and the target folder
             // are.
             return QJsonObject{{"allobjects", QJsonArray{receivedFaxIds(a)}}, {"folderid", a.id("folders")}};
         },
         checkAccepted},
        {"fetch a batch", TaskType::GET_OBJECTS, "getObjects",
         [](const Account &a) {
             // Each ObjectRef pairs an object id with its type, 5 for the group and 2 for the
             // received fax, as the params below spell out.
             auto *batch = new QList<ObjectRef>{{a.id("groups"), 5}, {a.id("receivedFaxes"), 2}};
             return given(TaskType::GET_OBJECTS, batch);
         },
         [](const Account &a) {
             return QJsonObject{
                 {"data", QJsonArray{QJsonObject{{"object", a.id("groups")}, {"type", 5}},
                                     QJsonObject{{"object", a.id("receivedFaxes")}, {"type", 2}}}}};
         },
         [](const TaskRun &e, const Account &a) {
             QCOMPARE(statusOf(e.result), 0);
             QVERIFY(e.objects);
             QCOMPARE(e.objects->contactgroups.size(), 1);
             QCOMPARE(e.objects->contactgroups.first().id, a.id("groups"));
             QCOMPARE(e.objects->faxesreceived.size(), 1);
             QCOMPARE(e.objects->faxesreceived.first().id, a.id("receivedFaxes"));
         }},
        {"change query", TaskType::GET_MODIFIED_OBJECTS, "getModifiedObjects",
         [](const Account &) {
             Given query = given(TaskType::GET_MODIFIED_OBJECTS);
             // Asks for changes since timestamp 1, which the request must carry, and expects a
             // newer timestamp back that covers the seeded contact.
             query.changesSince = 1;
             return query;
         },
         [](const Account &) {
             return QJsonObject{{"timestamp", 1}};
         },
         [](const TaskRun &e, const Account &a) {
             QCOMPARE(statusOf(e.result), 0);
             QVERIFY(e.changes.timestamp > 1);
             QList<int> ids;
             for (const ChangeEntry &entry : e.changes.entries)
                 ids.append(entry.object);
             QVERIFY(ids.contains(a.id("contacts")));
         }},
    };
    return tasks;
}

// Linear search of the table; an unknown type aborts the whole test run through qFatal rather than
// failing one row.
const CallingTask &taskOfType(int type)
{
    for (const CallingTask &task : callingTasks()) {
        if (task.type == type)
            return task;
    }
    qFatal("no calling task of type %d", type);
}


} // namespace

class TaskExecuterTest : public QelvoxTestCase
{
    Q_OBJECT

private:
    // Checked valid in initTestCase; outlookContacts places the exporter under its path.
    TestHome m_home;
    StandinProcess m_standin;
    Account m_account;
    // Counts seeded accounts so that each seeding gets a new e-mail: user1@, user2@ and so on.
    int m_seeded = 0;

    // Seeds one account with a folder, a group, a contact, a received fax and a voice message,
    // which the table's rows address by id.
    Account seedAccount()
    {
        const QString email = QString("user%1@example.test").arg(++m_seeded);
        const QJsonObject seed{
            {"email", email},
            {"password", "secret"},
            {"timeShift", 3600},
            {"folders", QJsonArray{QJsonObject{{"name", "Invoices"}}}},
            {"groups", QJsonArray{QJsonObject{{"name", "Suppliers"}}}},
            {"contacts",
             QJsonArray{QJsonObject{{"name", "Desk"}, {"number", "+3315"}, {"gsmnumber", "+3366"}}}},
            {"receivedFaxes", QJsonArray{QJsonObject{{"sender", "+3314"}, {"pages", 1}}}},
            {"voiceMessages", QJsonArray{QJsonObject{{"sender", "+3366"}, {"duration", 42}}}},
        };
        const QJsonObject answer = m_standin.seed({{"accounts", QJsonArray{seed}}});
        // The digest is the MD5 hex of the seeded password, and the ids come from the first
        // account in the seed answer.
        return {email, md5Hex("secret"), answer.value("accounts").toArray().first().toObject()};
    }

    // Starts the run and waits for its end: the run it handed over, or none.
    static const TaskRun *run(TaskExecuter &executer, EndedRuns &runs, const Given &given)
    {
        // Returns the latest ended run only if the start was accepted and a run ended within
        // runTimeoutMs; a refused start or a timeout gives null, which callers check with QVERIFY.
        return start(executer, given) && runs.waitForNext(runTimeoutMs) ? &runs.last() : nullptr;
    }

    void pointFacadeAt(const QString &origin)
    {
        QelvoxAPI::setServiceOrigin(origin.toUtf8(), m_standin.caFile().toUtf8());
    }

    // Operation names of the logged requests in arrival order, for comparing whole call sequences.
    QJsonArray loggedOperations()
    {
        QJsonArray operations;
        for (const QJsonValue &request : m_standin.requestLog())
            operations.append(request.toObject().value("operation"));
        return operations;
    }

protected:
    void setUp() override
    {
        // Injections from a previous test are cleared first, so a delay or a hold cannot catch
        // this setUp's log-in.
        QVERIFY(m_standin.control("clear-injections").value("ok").toBool());
        m_account = seedAccount();
        TaskExecuter executer;
        EndedRuns runs(executer);
        const TaskRun *login = run(executer, runs, givenLogIn(m_account.email, m_account.digest));
        QVERIFY(login);
        QCOMPARE(login->login.result.status(), 0);
        SettingsStore::instance().setCustomerId(login->login.customerid);
        // Cleared after the log-in, so each test's log holds only the requests its own runs made.
        QVERIFY(m_standin.control("clear-log").value("ok").toBool());
    }
    // Puts the origin back after tests, such as refusedConnection, that point the facade at
    // another port.
    void tearDown() override { pointFacadeAt(m_standin.httpsUrl()); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QVERIFY2(m_standin.start(), qPrintable(m_standin.errorText()));
        pointFacadeAt(m_standin.httpsUrl());
    }

    // Every test starts logged in with an account of its own and an empty request log.

    void taskReachesTheService_data()
    {
        // Rows refer to the table by index; the test function looks the task up again.
        QTest::addColumn<int>("row");
        for (int row = 0; row < callingTasks().size(); ++row)
            QTest::newRow(callingTasks().at(row).name) << row;
    }
    // One row per table entry: the run must end, send exactly the row's one operation under the
    // account's e-mail, carry the row's params, and pass the row's check.
    void taskReachesTheService()
    {
        QFETCH(int, row);
        const CallingTask &task = callingTasks().at(row);
        TaskExecuter executer;
        EndedRuns runs(executer);
        const Given prepared = task.prepare(m_account);
        const TaskRun *ended = run(executer, runs, prepared);
        QVERIFY(ended);

        const QJsonArray log = m_standin.requestLog();
        QCOMPARE(loggedOperations(), QJsonArray{task.operation});
        const QJsonObject request = log.first().toObject();
        QCOMPARE(request.value("email").toString(), m_account.email);
        // The first differing path is appended to "params" so that the failure names the exact
        // key.
        const QString wrong = mismatch(request.value("params"), task.params(m_account));
        QVERIFY2(wrong.isEmpty(), qPrintable("params" + wrong));
        task.check(*ended, m_account);
    }

    // The fax's attachment must reach the service with its name and base64 content intact;
    // decoding it gives back the original bytes.
    void sendFaxCarriesItsDocument()
    {
        TaskExecuter executer;
        EndedRuns runs(executer);
        const Given prepared = taskOfType(TaskType::SEND_FAX).prepare(m_account);
        QVERIFY(run(executer, runs, prepared));
        const QJsonArray attachments =
            m_standin.lastRequest("sendFaxRegister").value("attachments").toArray();
        QCOMPARE(attachments.size(), 1);
        QCOMPARE(attachments.first().toObject().value("name").toString(), QString("letter.pdf"));
        QCOMPARE(QByteArray::fromBase64(attachments.first().toObject().value("base64").toString().toLatin1()),
                 QByteArray("%PDF-1.4 letter"));
    }

    void taskWithoutCall_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("timestamp marker") << int(TaskType::SET_TIMESTAMP);
        QTest::newRow("unused 17") << int(TaskType::GET_FAX_RECEIVED);
        QTest::newRow("unused 22") << int(TaskType::GET_CONTACT);
        // Type numbers outside the table on both sides are handled like the unused types: the run
        // ends without a call.
        QTest::newRow("above the table") << 26;
        QTest::newRow("negative") << -1;
    }
    void taskWithoutCall()
    {
        QFETCH(int, type);
        TaskExecuter executer;
        EndedRuns runs(executer);
        // The run must end and report the type it was given, whatever the argument.
        const TaskRun *ended = run(executer, runs, {TaskItem(type, QVariant(4711)), nullptr, std::nullopt});
        QVERIFY(ended);
        QCOMPARE(ended->task.type, type);
        QCOMPARE(statusOf(ended->result), noCall);
        QCOMPARE(ended->outValue, -1);
        QCOMPARE(loggedOperations(), QJsonArray());
    }

    void startRefusals()
    {
        TaskExecuter executer;
        QVERIFY(!executer.start(TaskItem(TaskType::SEND_SMS, QVariant(0))));

        // A 1 s delay keeps the first run busy long enough for the following start and log-in to
        // be refused.
        m_standin.inject("getShiftTime", {{"kind", "delay"}, {"delayMs", 1000}});
        EndedRuns runs(executer);
        const TaskItem shift(TaskType::GET_SHIFT_TIME, QVariant(0));
        QVERIFY(executer.start(shift));
        QVERIFY(!executer.start(shift));
        QVERIFY(!executer.logIn(qtAuthenticateInfo()));
        QVERIFY(runs.waitForNext(runTimeoutMs));
        // Only the accepted run reached the service; the refused starts left nothing in the log.
        QCOMPARE(loggedOperations(), QJsonArray{"getShiftTime"});
        QVERIFY(executer.start(shift));
        QVERIFY(runs.waitForNext(runTimeoutMs));
        QCOMPARE(runs.size(), 2);
    }

    // The owner that must settle a run without an event loop (a log-out) awaits it and then finds its end
    // posted; the executer takes the next run as before. An earlier run whose end came through the event
    // loop, never awaited, does not end the wait for a later one.
    void awaitedRunHasItsEndPosted()
    {
        TaskExecuter executer;
        EndedRuns runs(executer);
        const TaskItem shift(TaskType::GET_SHIFT_TIME, QVariant(0));
        // This first run ends through the event loop and is never awaited; the loop then checks
        // that it does not satisfy the later waits.
        QVERIFY(executer.start(shift) && runs.waitForNext(runTimeoutMs));
        for (int run = 1; run < 3; ++run) {
            // The 300 ms delay keeps each run busy, so wait() really blocks.
            m_standin.inject("getShiftTime", {{"kind", "delay"}, {"delayMs", 300}});
            QVERIFY(executer.start(shift));
            QVERIFY(executer.wait());
            QVERIFY(!executer.isRunning());
            // After wait() returns, the ended run is not yet handed over: runs still holds only
            // the earlier ones.
            QCOMPARE(runs.size(), run);
            // Delivering the executer's queued meta-calls hands the awaited run to runs, which
            // must then hold one more, with a finished result.
            QCoreApplication::sendPostedEvents(&executer, QEvent::MetaCall);
            QCOMPARE(runs.size(), run + 1);
            QVERIFY(runs.last().result && runs.last().result->isDone());
        }
        QCOMPARE(loggedOperations(), (QJsonArray{"getShiftTime", "getShiftTime", "getShiftTime"}));
    }

    void refusedConnection_data()
    {
        QTest::addColumn<int>("type");
        // A subset of the table's types, tagged by their row names.
        for (int type :
             {TaskType::LOGIN, TaskType::GET_INBOX_OUTBOX_ID, TaskType::REVIEW_OBJECTS, TaskType::SEND_SMS,
              TaskType::SEND_FAX, TaskType::SEND_FORWARD, TaskType::CHECK_APP_VERSION, TaskType::CHANGE_GROUP,
              TaskType::GET_OBJECTS, TaskType::GET_MODIFIED_OBJECTS})
            QTest::newRow(taskOfType(type).name) << type;
    }
    void refusedConnection()
    {
        QFETCH(int, type);
        const CallingTask &task = taskOfType(type);
        TaskExecuter executer;
        EndedRuns runs(executer);
        const Given prepared = task.prepare(m_account);
        const RefusingPort closed;
        pointFacadeAt(QString("https://127.0.0.1:%1").arg(closed.port()));

        const TaskRun *ended = run(executer, runs, prepared);
        QVERIFY(ended);

        // A log-in reports through login.result, and every other task through result.
        const std::optional<ServiceResult> result =
            task.type == TaskType::LOGIN ? ended->login.result : ended->result;
        // The version check keeps result empty and reports the unreached service through
        // versionResult, with no version or URL.
        if (task.type == TaskType::CHECK_APP_VERSION) {
            QVERIFY(!result);
            QCOMPARE(ended->versionResult.kind(), ServiceResult::Kind::NotReached);
            QCOMPARE(ended->latestVersion, QByteArray());
            QCOMPARE(ended->updateUrl, QString());
        } else {
            QVERIFY(result);
            QCOMPARE(result->kind(), ServiceResult::Kind::NotReached);
        }
        QVERIFY(!ended->objects);
        // Whatever the run normally fills stays at its empty value; sends are still marked
        // sentstatus 2 with remote id 0, and a new group gets status -1.
        switch (task.type) {
        case TaskType::GET_INBOX_OUTBOX_ID:
            QCOMPARE(ended->inboxId, 0);
            QCOMPARE(ended->outboxId, 0);
            break;
        case TaskType::REVIEW_OBJECTS:
        case TaskType::GET_MODIFIED_OBJECTS:
            QCOMPARE(ended->changes.timestamp, 0);
            QCOMPARE(ended->changes.entries.size(), 0);
            break;
        case TaskType::SEND_SMS:
            QCOMPARE(argument<SendSmsRequest>(*ended)->remoteid, 0);
            QCOMPARE(argument<SendSmsRequest>(*ended)->sentstatus, 2);
            break;
        case TaskType::SEND_FAX:
            QCOMPARE(argument<SendFaxRequest>(*ended)->remoteid, 0);
            QCOMPARE(argument<SendFaxRequest>(*ended)->sentstatus, 2);
            break;
        case TaskType::SEND_FORWARD:
            QCOMPARE(argument<ForwardEntry>(*ended)->remoteid, 0);
            QCOMPARE(argument<ForwardEntry>(*ended)->sentstatus, 2);
            break;
        case TaskType::CHANGE_GROUP:
            QCOMPARE(argument<qtContactGroupInfo>(*ended)->status, -1);
            break;
        }
    }

    // A log-in abandoned while the service holds its answer must not disturb a newer log-in or
    // later runs.
    void abandonedLogIn()
    {
        const Account slow = seedAccount();
        const Account quick = seedAccount();
        // Holds one authenticate request until it is released.
        QVERIFY(m_standin.inject("authenticate", {{"kind", "hold"}, {"times", 1}}).value("ok").toBool());
        const auto release = qScopeGuard([this] { m_standin.control("release"); });
        QObject owner;
        auto *first = new TaskExecuter(&owner);
        EndedRuns firstRuns(*first);
        // Tracks whether the abandoned executer deletes itself once its call ends.
        const QPointer<TaskExecuter> abandoned(first);
        QVERIFY(start(*first, givenLogIn(slow.email, slow.digest)));
        QTRY_COMPARE(loggedOperations(), QJsonArray{"authenticate"});

        first->stop();
        // stop() does not end a run in flight; the executer keeps running until the held call
        // returns.
        QVERIFY(first->isRunning());
        auto *second = new TaskExecuter(&owner);
        EndedRuns secondRuns(*second);
        const TaskRun *login = run(*second, secondRuns, givenLogIn(quick.email, quick.digest));
        QVERIFY(login);
        QCOMPARE(login->login.result.status(), 0);
        QCOMPARE(login->login.customerid, quick.ids.value("customerId").toInt());
        QVERIFY(!abandoned.isNull());

        QVERIFY(m_standin.control("release").value("ok").toBool());
        // Once the call is released, the abandoned executer deletes itself, and its late answer is
        // never handed to its listener.
        QTRY_VERIFY_WITH_TIMEOUT(abandoned.isNull(), runTimeoutMs);
        QCOMPARE(firstRuns.size(), 0);
        TaskExecuter next;
        EndedRuns nextRuns(next);
        const TaskRun *shift = run(next, nextRuns, given(TaskType::GET_SHIFT_TIME));
        QVERIFY(shift);
        QCOMPARE(statusOf(shift->result), 0);
        // The next call goes out under the newer account, so the abandoned log-in's late answer
        // did not replace it.
        QCOMPARE(m_standin.lastRequest("getShiftTime").value("email").toString(), quick.email);
    }

    void idleExecuterStopsAtOnce()
    {
        // Has no parent, so the guard turning null shows that stop() led to its deletion.
        auto *executer = new TaskExecuter;
        const QPointer<TaskExecuter> guard(executer);
        EndedRuns runs(*executer);
        QVERIFY(run(*executer, runs, given(TaskType::SET_TIMESTAMP)));
        executer->stop();
        // An executer with no run in flight goes away once stop() is handled.
        QTRY_VERIFY(guard.isNull());
    }

    void ownerDestroyedDuringRun_data()
    {
        QTest::addColumn<bool>("abandon");
        QTest::newRow("running") << false;
        QTest::newRow("abandoned") << true;
    }
    // Deleting the owner mid-run, with or without a stop() first, must not cut the delayed call
    // short.
    void ownerDestroyedDuringRun()
    {
        QFETCH(bool, abandon);
        QVERIFY(
            m_standin.inject("getShiftTime", {{"kind", "delay"}, {"delayMs", 1500}}).value("ok").toBool());
        auto *owner = new QObject;
        auto *executer = new TaskExecuter(owner);
        QVERIFY(executer->start(TaskItem(TaskType::GET_SHIFT_TIME, QVariant(0))));
        QTRY_COMPARE(loggedOperations(), QJsonArray{"getShiftTime"});
        if (abandon)
            executer->stop();
        delete owner;
        QCOMPARE(m_standin.lastRequest("getShiftTime").value("reply").toObject().value("status").toInt(),
                 200);
    }

    void outlookContacts_data()
    {
        QTest::addColumn<bool>("exporterPresent");
        QTest::newRow("exporter present") << true;
        QTest::newRow("no exporter") << false;
    }
    // Runs the contacts export with a fake exporter program, or with none, and checks the CSV it
    // leaves behind; no service call is made.
    void outlookContacts()
    {
        QFETCH(bool, exporterPresent);
        const QString exporter = m_home.path() + QStringLiteral("/outlookcontacts");
        // Redirects the exporter path for this test; the scope guard restores the default on every
        // exit.
        PlatformPaths::setContactsExporter(exporter);
        const auto usual = qScopeGuard([] { PlatformPaths::setContactsExporter({}); });
        QCOMPARE(SettingsStore::outlookExporterPath(), exporter);
        // Removes any copy left by a previous row, so the no-exporter row really has none.
        QFile::remove(exporter);
        // Owner read and execute permissions let the copied fake exporter be run.
        if (exporterPresent)
            QVERIFY(QFile::copy(QStringLiteral(QELVOX_FAKE_EXPORTER), exporter) &&
                    QFile::setPermissions(exporter, QFile::ReadOwner | QFile::ExeOwner));
        SettingsStore &settings = SettingsStore::instance();
        settings.customerDirectory();
        // A stale CSV must not survive the run: the exporter's rows replace it, or it is gone when
        // no exporter exists.
        QVERIFY(writeFile(settings.outlookCsvPath(), "Stale;+1;+2\r\n"));

        TaskExecuter executer;
        EndedRuns runs(executer);
        const TaskRun *ended = run(executer, runs, given(TaskType::IMPORT_OUTLOOK_CONTACTS));
        QVERIFY(ended);

        QCOMPARE(statusOf(ended->result), noCall);
        // The export ran to its end rather than being stopped.
        QVERIFY(!ended->exporterStopped);
        QCOMPARE(ended->csvPath, settings.outlookCsvPath());
        QCOMPARE(fileBytes(ended->csvPath), exporterPresent
                                                  ? QByteArray("Ann Example;+33140000001;+33600000001\r\n"
                                                               "Bob Example;+33140000002;\r\n")
                                                  : QByteArray());
        QCOMPARE(QFile::exists(ended->csvPath), exporterPresent);
        QCOMPARE(loggedOperations(), QJsonArray());
    }
};

// Headless test main; the moc include below supplies the meta-object code for the Q_OBJECT class.
QTEST_GUILESS_MAIN(TaskExecuterTest)
#include "tst_taskexecuter.moc"
