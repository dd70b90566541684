#include "CacheFixture.h"
#include "FacadeFixture.h"
#include "FetchBatches.h"
#include "QelvoxAPI.h"
#include "QelvoxTestCase.h"
#include "RecordVariant.h"
#include "RefusingPort.h"
#include "SendSmsRequest.h"
#include "SettingsStore.h"
#include "SettledChanges.h"
#include "StandinWaits.h"
#include "TaskExecuter.h"
#include "TaskPump.h"
#include "TaskQueue.h"
#include "TaskSettler.h"
#include "TaskType.h"

#include <QJsonArray>
#include <QScopeGuard>
#include <QTest>
#include <memory>

namespace {

// The rooms the window would make for a session, made alone in the window's order, on a cache of their own.
struct PumpRoom
{
    CacheFixture cache;
    TaskQueue tasks{cache.cache.get()};
    TaskSettler settler{*cache.cache, tasks};
    TaskPump pump{tasks, settler, *cache.cache, new TaskExecuter};
};

} // namespace

// The task pump with its worker given to it and no window: against the stand-in over loopback, what the end
// of a task makes it do and what it says of it.
class PumpAloneTest : public QelvoxTestCase
{
    Q_OBJECT

private:
    FacadeFixture m_service;
    std::unique_ptr<PumpRoom> m_room;
    RefusingPort m_closed;
    // What the pump said, one line a signal, in order.
    QStringList m_told;

    void listen(TaskPump &pump)
    {
        connect(&pump, &TaskPump::settled, this, [this](const SettledChanges &settled) {
            for (const SettledChanges::Sent &sent : settled.sends)
                m_told +=
                    QStringLiteral("%1 %2").arg(sent.serviceId > 0 ? "sent" : "settled").arg(sent.taskId);
            if (settled.objects)
                m_told += QStringLiteral("fetched");
        });
        connect(&pump.parked(), &ParkedTasks::sendParked, this, [this](int taskId, const QString &reason) {
            m_told += QStringLiteral("parked %1: %2").arg(taskId).arg(reason);
        });
        connect(&pump, &TaskPump::serviceUnreached, this, [this] { m_told += QStringLiteral("unreached"); });
        connect(&pump.cycle(), &SyncCycle::cycleEnded, this,
                [this] { m_told += QStringLiteral("cycle ended"); });
    }

    void logInAs(const QString &email, const QByteArray &digest)
    {
        QelvoxAPI::setCredentials(email.toStdString(), digest.toStdString());
        SettingsStore::instance().setLoggedIn(true);
    }

    // A fresh account on the stand-in with this many received faxes, logged in.
    void logInWithFaxes(int count)
    {
        static int accounts = 0;
        const QString email = QStringLiteral("faxes%1@example.test").arg(++accounts);
        QJsonArray faxes;
        for (int i = 0; i < count; ++i)
            faxes.append(QJsonObject{{"sender", QStringLiteral("+33%1").arg(100 + i)}, {"pages", 1}});
        const QJsonObject seed{{"email", email}, {"password", "secret"}, {"receivedFaxes", faxes}};
        QVERIFY(m_service.standin.seed({{"accounts", QJsonArray{seed}}}).value("ok").toBool());
        logInAs(email, Accounts::digest("secret"));
    }

    // An SMS queued as the user's send would be; its task id.
    int queueSms()
    {
        auto *sms = new SendSmsRequest;
        sms->taskid = m_room->cache.cache->nextTaskId();
        sms->numbers = {QStringLiteral("+33600000001")};
        sms->content = QStringLiteral("Hello");
        const int taskId = sms->taskid;
        return m_room->tasks.add(TaskType::SEND_SMS, recordToVariant(sms)) ? taskId : 0;
    }
    bool rowsKept(int taskId) const
    {
        return !m_room->cache.rows(QStringLiteral("SELECT id FROM localtask WHERE id = %1").arg(taskId))
                    .isEmpty();
    }
    bool told(int lines)
    {
        return QTest::qWaitFor([&] { return m_told.size() >= lines; }, standinTimeoutMs);
    }

    void unreachable()
    {
        QelvoxAPI::setServiceOrigin("https://127.0.0.1:" + QByteArray::number(m_closed.port()),
                                    m_service.standin.caFile().toUtf8());
    }

protected:
    void setUp() override
    {
        m_service.reset();
        m_service.useHttps();
        m_told.clear();
        m_room = std::make_unique<PumpRoom>();
        QVERIFY(m_room->cache.opened);
        listen(m_room->pump);
    }
    void tearDown() override
    {
        // As a log-out does: the tasks parked or held are let go.
        if (m_room)
            m_room->pump.endSession();
        m_room.reset();
        SettingsStore::instance().setLoggedIn(false);
        m_service.useHttps();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_service.start());
        QVERIFY(m_closed.port() != 0);
    }

    void aQueuedSmsEndsAsTheServiceAnswers_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("said");
        QTest::addColumn<bool>("rowsKept");
        QTest::newRow("answered") << QString() << "sent %1" << false;
        QTest::newRow("refused") << "refused"
                                 << "parked %1: Number barred" << true;
        QTest::newRow("unreached") << "unreached"
                                   << "unreached" << true;
    }
    void aQueuedSmsEndsAsTheServiceAnswers()
    {
        QFETCH(QString, fault);
        QFETCH(QString, said);
        QFETCH(bool, rowsKept);
        logInAs(Accounts::annEmail, QByteArray::fromStdString(Accounts::annDigest()));
        if (fault == "refused")
            m_service.injectOnce(
                "sendSmsAsynchronous",
                {{"kind", "soap11-fault"}, {"code", "SOAP-ENV:Client"}, {"reason", "Number barred"}});
        if (fault == "unreached")
            unreachable();
        const int taskId = queueSms();
        QVERIFY(taskId > 0);

        m_room->pump.startNext();

        QVERIFY(told(1));
        QCOMPARE(m_told, QStringList{said.contains("%1") ? said.arg(taskId) : said});
        QCOMPARE(this->rowsKept(taskId), rowsKept);
        QCOMPARE(m_service.operations(),
                 fault == "unreached" ? QStringList() : QStringList{"sendSmsAsynchronous"});
    }

    // A send that did not reach the service waits out the back-off in the queue, past the pump's polls, and
    // goes when the way is back and the user asks.
    void anUnreachedSendWaitsOutTheBackOff()
    {
        logInAs(Accounts::annEmail, QByteArray::fromStdString(Accounts::annDigest()));
        unreachable();
        const int taskId = queueSms();
        m_room->pump.startNext();
        QVERIFY(told(1));

        // Longer than the poll of an idle pump: without the back-off the send would have been tried again.
        QTest::qWait(1500);
        QCOMPARE(m_told, QStringList{"unreached"});
        QCOMPARE(
            m_room->tasks.queued([](const TaskItem &task) { return task.type == TaskType::SEND_SMS; }).size(),
            1);

        m_service.useHttps();
        m_room->pump.retryNow();
        QVERIFY(told(2));
        QCOMPARE(m_told, (QStringList{"unreached", QStringLiteral("sent %1").arg(taskId)}));
        QVERIFY(!rowsKept(taskId));
    }

    void aChangeQueryFetchesWhatItListsAndEndsTheCycle_data()
    {
        QTest::addColumn<int>("faxes");
        QTest::newRow("one batch") << 3;
        // Each batch's fetch after the first runs while the batch before it is stored.
        QTest::newRow("batches read ahead") << 2 * FetchBatches::fetchBatchSize + 5;
    }
    void aChangeQueryFetchesWhatItListsAndEndsTheCycle()
    {
        QFETCH(int, faxes);
        logInWithFaxes(faxes);
        m_room->pump.cycle().syncNow();

        m_room->pump.startNext();

        QVERIFY(QTest::qWaitFor([&] { return m_told.contains("cycle ended"); }, standinTimeoutMs));
        const QStringList operations = m_service.operations();
        QCOMPARE(operations.value(0), QString("getModifiedObjects"));
        QVERIFY(operations.count("getObjects") >=
                (faxes + FetchBatches::fetchBatchSize - 1) / FetchBatches::fetchBatchSize);
        QCOMPARE(operations.count("getObjects") + 1, operations.size());
        QStringList told(operations.count("getObjects"), QStringLiteral("fetched"));
        QCOMPARE(m_told, told << "cycle ended");
        QCOMPARE(m_room->cache.rows("SELECT count(*) FROM faxreceived"), QStringList{QString::number(faxes)});
        QVERIFY(m_room->cache.cache->timestamp() > 0);
    }

    // The cycle's timestamp has nothing to run on the worker: it is stored, and ends the cycle, in the
    // pump's turn, without waiting for an event from another thread.
    void theTimestampEndsTheCycleInThePumpsTurn()
    {
        logInWithFaxes(0);
        const auto *worker = m_room->pump.findChild<TaskExecuter *>();
        QVERIFY(worker);
        m_room->tasks.addProgramTask(TaskType::SET_TIMESTAMP, 1700000000);

        m_room->pump.startNext();

        QCOMPARE(m_room->cache.cache->timestamp(), 1700000000);
        QCOMPARE(m_told, QStringList{"cycle ended"});
        QVERIFY(!m_room->pump.isRunningTask());
        QCOMPARE(worker->taskType(), -1);
        QCOMPARE(m_room->pump.nextTurn(), TaskPump::NextTurn::Soon);
    }

    void idleOnlyOnceACycleHasEnded_data()
    {
        QTest::addColumn<int>("minutes");
        // As long as the wait for the session's first cycle.
        QTest::newRow("one minute") << 1;
        QTest::newRow("ten minutes") << 10;
    }
    void idleOnlyOnceACycleHasEnded()
    {
        QFETCH(int, minutes);
        SettingsStore &settings = SettingsStore::instance();
        const int before = settings.syncInterval();
        QVERIFY(settings.setSyncInterval(minutes));
        const auto restore = qScopeGuard([&] { settings.setSyncInterval(before); });
        logInWithFaxes(1);

        m_room->pump.startSession();
        QCOMPARE(m_room->pump.nextTurn(), TaskPump::NextTurn::Poll);
        QVERIFY(!m_room->pump.isIdle());

        m_room->pump.cycle().syncNow();
        QVERIFY(QTest::qWaitFor([&] { return m_told.contains("cycle ended"); }, standinTimeoutMs));
        QTRY_VERIFY_WITH_TIMEOUT(m_room->pump.isIdle(), standinTimeoutMs);
        QCOMPARE(m_room->pump.cycle().intervalMs(), minutes * 60000);
    }
};

QTEST_MAIN(PumpAloneTest)
#include "tst_pumpalone.moc"
