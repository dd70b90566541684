#include "ConnectProxy.h"
#include "MainWindowTestCase.h"
#include "QelFolderInfo.h"
#include "QelvoxAPI.h"
#include "RecordVariant.h"
#include "SendFaxRequest.h"
#include "SendSmsRequest.h"
#include "SettingsStore.h"
#include "StandinWaits.h"
#include "TaskPump.h"
#include "TaskType.h"
#include "qtContactGroupInfo.h"
#include "qtContactInfo.h"

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <functional>

namespace {

// One kind of creation: the call that makes it, and how many such objects the account holds.
struct Creation
{
    const char *name;
    const char *operation;
    std::function<int(MainWindowSession &)> persist;
    std::function<int(const qtObjectsInfo &)> held;
};

const QString smsText = QStringLiteral("Once only");
const QString madeName = QStringLiteral("Made once");

int persistFax(MainWindowSession &session)
{
    auto *fax = new SendFaxRequest;
    fax->taskid = session.nextTaskId();
    fax->numbers = {QStringLiteral("+3314")};
    fax->coverpage = 1;
    fax->content = QStringLiteral("Cover");
    return session.persistTask(TaskType::SEND_FAX, recordToVariant(fax));
}

template <typename Record> int persistCreation(MainWindowSession &session, int type, Record *record)
{
    const int local = session.nextTaskId();
    record->id = -local;
    record->localid = local;
    record->name = madeName;
    return session.persistTask(type, recordToVariant(record));
}

template <typename Record> int named(const QList<Record> &records)
{
    return int(std::count_if(records.begin(), records.end(),
                             [](const Record &record) { return record.name == madeName; }));
}

const Creation creations[] = {
    {"SMS", "sendSmsAsynchronous", [](MainWindowSession &session) { return session.persistSms(smsText); },
     [](const qtObjectsInfo &objects) {
         return int(std::count_if(objects.smsessent.begin(), objects.smsessent.end(),
                                  [](const qtSMSSentInfo &sms) { return sms.content == smsText; }));
     }},
    {"fax", "sendFaxRegister", persistFax,
     [](const qtObjectsInfo &objects) { return int(objects.faxessent.size()); }},
    {"contact", "updateContactInfo",
     [](MainWindowSession &session) {
         auto *contact = new qtContactInfo(0, 0);
         contact->number = QStringLiteral("+3391");
         return persistCreation(session, TaskType::CHANGE_CONTACT, contact);
     },
     [](const qtObjectsInfo &objects) { return named(objects.contacts); }},
    {"group", "updateContactGroupInfo",
     [](MainWindowSession &session) {
         return persistCreation(session, TaskType::CHANGE_GROUP, new qtContactGroupInfo(0, 0));
     },
     [](const qtObjectsInfo &objects) { return named(objects.contactgroups); }},
    {"folder", "renameFolder",
     [](MainWindowSession &session) {
         return persistCreation(session, TaskType::CHANGE_FOLDER, new QelFolderInfo(0, 0));
     },
     [](const qtObjectsInfo &objects) { return named(objects.folders); }},
};

} // namespace

// Creations whose answer is lost after the request went out whole: the client looks for what the service
// made before it sends again, so that nothing is made twice and nothing shows as failed meanwhile.
class LostAnswersTest : public MainWindowTestCase
{
    Q_OBJECT

private:
    ConnectProxy m_proxy;

    TaskPump *pump() { return m_session.window()->findChild<TaskPump *>(); }

    bool useProxy()
    {
        SettingsStore &settings = SettingsStore::instance();
        const bool stored = settings.setProxyEnabled(1) && settings.setProxyHost(QStringLiteral("127.0.0.1")) &&
                            settings.setProxyPort(m_proxy.port());
        QelvoxAPI::resetConnection();
        return stored;
    }

protected:
    void setUpTestCase() override { m_proxy.redirectTo(m_session.standin().httpsPort()); }

private slots:
    void lostAnswerIsLookedUpFirst_data()
    {
        QTest::addColumn<int>("creation");
        QTest::addColumn<QJsonObject>("injection");
        const QList<QPair<const char *, QJsonObject>> faults{
            {"reply cut after the head", {{"kind", "close"}, {"cutAfter", "head"}}},
            {"reply cut half way", {{"kind", "close"}}},
            {"unreadable reply", {{"kind", "malformed"}}},
            {"empty reply", {{"kind", "empty"}}},
            // Held at the service until the proxy has cut the tunnel that carried the request.
            {"proxy cuts the tunnel", {{"kind", "hold"}}},
        };
        for (int i = 0; i < int(std::size(creations)); ++i) {
            for (const auto &[name, injection] : faults)
                QTest::addRow("%s, %s", name, creations[i].name) << i << injection;
        }
    }

    void lostAnswerIsLookedUpFirst()
    {
        QFETCH(int, creation);
        QFETCH(QJsonObject, injection);
        const Creation &made = creations[creation];
        const MainWindowSession::Account account = m_session.addAccount();
        const int taskId = made.persist(m_session);
        QVERIFY(taskId >= 1000);
        const bool throughProxy = injection["kind"] == QLatin1String("hold");
        if (throughProxy)
            QVERIFY(useProxy());
        m_session.service().injectOnce(made.operation, injection);
        QSignalSpy failed(pump(), &TaskPump::sendParked);

        m_session.logIn(account);
        if (throughProxy) {
            QTRY_COMPARE_WITH_TIMEOUT(m_session.requests(made.operation).size(), 1, standinTimeoutMs);
            m_proxy.cutOpenConnections();
            QVERIFY(m_session.standin().control("release").value("ok").toBool());
        }
        QVERIFY(m_session.settle());

        QCOMPARE(m_session.requests(made.operation).size(), 1);
        QCOMPARE(made.held(m_session.cachedObjects()), 1);
        QVERIFY(!m_session.persistedTasks().contains(taskId));
        // The only way a pending row reads "Failure".
        QCOMPARE(failed.count(), 0);
    }

    // Made on purpose, two identical sends are two: the first's lost answer takes only its own object.
    void identicalSendsReachTheServiceOnceEach()
    {
        const MainWindowSession::Account account = m_session.addAccount();
        const QList<int> tasks{m_session.persistSms(smsText), m_session.persistSms(smsText)};
        m_session.service().injectOnce("sendSmsAsynchronous", {{"kind", "close"}});

        m_session.logIn(account);
        QVERIFY(m_session.settle());

        QCOMPARE(m_session.requests("sendSmsAsynchronous").size(), 2);
        QCOMPARE(creations[0].held(m_session.cachedObjects()), 2);
        for (int taskId : tasks)
            QVERIFY(!m_session.persistedTasks().contains(taskId));
    }

    // Where the note cannot be written, the call waits: its success might not be recorded either, and a
    // restart would then make it again. A read-only or full folder is caught before by the probe of the held
    // changes, and the call waits for that (tst_itemactions, and the lookup's own test on a read-only mount);
    // a trigger makes the fault that only the note's write meets, one the probe cannot see.
    void callWaitsUntilItsNoteIsWritten()
    {
        const MainWindowSession::Account account = m_session.addAccount();
        const int taskId = m_session.persistSms(smsText);
        QSqlDatabase cache = QSqlDatabase::addDatabase("QSQLITE", "refusing");
        cache.setDatabaseName(SettingsStore::instance().cacheDatabasePath());
        QVERIFY(cache.open());
        QVERIFY(QSqlQuery(cache).exec("CREATE TRIGGER refuse BEFORE INSERT ON localtask WHEN "
                                      "NEW.parameter = 'GOING_OUT' BEGIN SELECT RAISE(ABORT, 'full'); END"));

        m_session.logIn(account);
        QTRY_VERIFY_WITH_TIMEOUT(m_session.pumpTimer()->interval() == 60000 &&
                                     m_session.pumpTimer()->isActive(),
                                 standinTimeoutMs);
        QCOMPARE(m_session.requests("sendSmsAsynchronous").size(), 0);
        QVERIFY(QSqlQuery(cache).exec("DROP TRIGGER refuse"));
        cache.close();
        cache = QSqlDatabase();
        QSqlDatabase::removeDatabase("refusing");
        m_session.runPump();
        QVERIFY(m_session.settle());

        QCOMPARE(m_session.requests("sendSmsAsynchronous").size(), 1);
        QVERIFY(!m_session.persistedTasks().contains(taskId));
    }

    // A call that never reached the service made nothing: after the back-off it goes again, with no lookup.
    void unreachedCallGoesAgainWithoutLookup_data()
    {
        QTest::addColumn<bool>("throughProxy");
        QTest::newRow("connection refused") << false;
        QTest::newRow("proxy refuses the tunnel") << true;
    }

    void unreachedCallGoesAgainWithoutLookup()
    {
        QFETCH(bool, throughProxy);
        if (throughProxy)
            QVERIFY(useProxy());
        QVERIFY(m_session.logInSeeded({}));
        QVERIFY(m_session.settle());
        if (throughProxy)
            m_proxy.refuseWith("403 Forbidden");
        else
            m_session.setReachable(false);

        QVERIFY(m_session.sendSms(smsText));
        QTRY_VERIFY_WITH_TIMEOUT(m_session.pumpTimer()->interval() == 60000 &&
                                     m_session.pumpTimer()->isActive(),
                                 standinTimeoutMs);
        m_session.service().reset();
        if (throughProxy)
            m_proxy.refuseWith({});
        else
            m_session.setReachable(true);
        m_session.runPump();
        QVERIFY(m_session.settle());

        const QStringList operations = m_session.operations();
        QVERIFY2(!operations.isEmpty() && operations.first() == "sendSmsAsynchronous",
                 qPrintable(operations.join(' ')));
        QCOMPARE(m_session.requests("sendSmsAsynchronous").size(), 1);
    }
};

QTEST_MAIN(LostAnswersTest)
#include "tst_lostanswers.moc"
