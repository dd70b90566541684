#pragma once

#include "CacheDatabase.h"
#include "ClientProcess.h"
#include "ConnectProxy.h"
#include "FacadeFixture.h"
#include "LearntClock.h"
#include "QelvoxTestCase.h"
#include "RecordVariant.h"
#include "SendSmsRequest.h"
#include "SettingsStore.h"
#include "StandinProcess.h"
#include "TaskQueue.h"
#include "TaskType.h"
#include "qtContactGroupInfo.h"
#include "qtContactInfo.h"
#include "qtObjectsInfo.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// The base of the tests that run the real program, kill it and start it again: the stand-in reached through
// a tunnelling proxy, and per test (or per user the test makes) a fresh set of per-user folders shared with
// this process, holding a fresh account of the stand-in. The cache's helpers read the current user's.
class RestartTestCase : public QelvoxTestCase
{
protected:
    static constexpr int runTimeoutMs = 30000;

    StandinProcess m_standin;
    ConnectProxy m_proxy;
    std::shared_ptr<QTemporaryDir> m_root;
    std::unique_ptr<ClientProcess> m_client;
    QString m_email;
    int m_customerId = 0;
    int m_accounts = 0;
    // What the current start wrote on its output so far, as far as the test read it.
    QString m_output;

    // False (with the test skipped) where the build's service host is not the loopback address, which the
    // stand-in's certificate bears.
    bool startStandin()
    {
        const QByteArray host = QByteArray(QELVOX_SERVICE_HOST).split(':').first();
        if (host != "127.0.0.1" && host != "localhost")
            return false;
        if (!m_standin.start())
            return false;
        m_proxy.redirectTo(m_standin.httpsPort());
        return true;
    }

    // A fresh set of per-user folders, shared with this process, and a fresh account stored in them; with a
    // received fax, or empty, and with the SMS it sent before, as the seed gives them.
    void newUser(bool withFax = true, const QJsonArray &sentSms = QJsonArray())
    {
        m_root = std::make_shared<QTemporaryDir>();
        for (const char *folder : {"home", "data", "config", "runtime"})
            QVERIFY(QDir(m_root->path()).mkpath(folder));
        QVERIFY(QFile::setPermissions(m_root->filePath("runtime"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        useFolders(m_root->path());

        ++m_accounts;
        m_email = QStringLiteral("restart%1@example.test").arg(m_accounts);
        m_customerId = 8000 + m_accounts;
        QJsonObject account{{"email", m_email}, {"password", "secret-r"}, {"customerId", m_customerId}};
        if (withFax)
            account.insert("receivedFaxes", QJsonArray{QJsonObject{{"sender", "+3314"}, {"pages", 1}}});
        if (!sentSms.isEmpty())
            account.insert("sentSms", sentSms);
        QVERIFY(m_standin.seed({{"accounts", QJsonArray{account}}}).value("ok").toBool());

        SettingsStore &settings = SettingsStore::instance();
        settings.load();
        settings.setUserName(m_email);
        settings.setPassword(QString::fromLatin1(Accounts::digest("secret-r")));
        settings.setCustomerId(m_customerId);
        settings.setAutoConnect(true);
        settings.setOutlook(false);
        settings.setProxyEnabled(1);
        settings.setProxyHost("127.0.0.1");
        settings.setProxyPort(m_proxy.port());
    }

    // A user the test made, to come back to once it has made others.
    struct User
    {
        std::shared_ptr<QTemporaryDir> root;
        QString email;
        int customerId = 0;
    };
    User user() const { return {m_root, m_email, m_customerId}; }
    void use(const User &user)
    {
        m_root = user.root;
        m_email = user.email;
        m_customerId = user.customerId;
        useFolders(m_root->path());
    }

    // This process reads the settings and the cache under that root from now on.
    static void useFolders(const QString &root)
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(root + "/data"));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + "/config"));
        SettingsStore::instance().load();
    }

    // The customer's cache file.
    QString cacheFile() const
    {
        return SettingsStore::dataPath() + QString::number(m_customerId) + QStringLiteral("/cache.db");
    }

    // A send as the send dialog leaves it: persisted in the customer's cache, its record released.
    int persistSend(const QString &content = "Survives a crash")
    {
        CacheDatabase cache;
        if (!cache.open())
            return 0;
        auto *sms = new SendSmsRequest;
        sms->taskid = cache.nextTaskId();
        sms->numbers = {"+3366"};
        sms->content = content;
        const int taskId = sms->taskid;
        TaskQueue queue(&cache);
        return queue.add(TaskType::SEND_SMS, recordToVariant(sms)) ? taskId : 0;
    }

    // A contact made while offline, as the contact editor leaves it; in a group when given its local id.
    int persistContact(const QString &name = "Made before a crash", int groupLocalId = 0)
    {
        CacheDatabase cache;
        if (!cache.open())
            return 0;
        auto *contact = new qtContactInfo(0, 0);
        contact->localid = cache.nextTaskId();
        contact->taskid = contact->localid;
        contact->id = -contact->localid;
        contact->name = name;
        contact->number = "+3391";
        contact->groupid = -groupLocalId;
        const int taskId = contact->taskid;
        TaskQueue queue(&cache);
        return queue.add(TaskType::CHANGE_CONTACT, recordToVariant(contact)) ? taskId : 0;
    }

    // A contact group made while offline; its local id in *localId.
    int persistGroup(int *localId)
    {
        CacheDatabase cache;
        if (!cache.open())
            return 0;
        auto *group = new qtContactGroupInfo(0, 0);
        group->localid = cache.nextTaskId();
        group->taskid = group->localid;
        group->id = -group->localid;
        group->name = "Group made before a crash";
        *localId = group->localid;
        const int taskId = group->taskid;
        TaskQueue queue(&cache);
        return queue.add(TaskType::CHANGE_GROUP, recordToVariant(group)) ? taskId : 0;
    }

    // The current user's cache keeps that an earlier run learnt how the service dates its items.
    bool learntStamps()
    {
        CacheDatabase cache;
        return cache.open() && learnUtcStamps(cache);
    }

    QList<int> persistedTasks()
    {
        CacheDatabase cache;
        QMap<int, QString> types;
        if (cache.open())
            cache.loadTaskTypes(types);
        return types.keys();
    }

    qtObjectsInfo cachedObjects()
    {
        CacheDatabase cache;
        qtObjectsInfo objects;
        if (cache.open())
            cache.loadAll(objects);
        return objects;
    }

    int storedTimestamp()
    {
        CacheDatabase cache;
        return cache.open() ? cache.timestamp() : 0;
    }

    // The current account's requests of that operation, in the order the stand-in took them.
    QJsonArray requests(const QString &operation, const QString &email = QString())
    {
        QJsonArray found;
        for (const QJsonValue &request : m_standin.requestLog()) {
            if (request["operation"].toString() == operation &&
                request["email"].toString() == (email.isEmpty() ? m_email : email))
                found.append(request);
        }
        return found;
    }

    int count(const QString &operation) { return int(requests(operation).size()); }

    // The current account's calls of that operation that reached it: those the stand-in did not drop unread.
    int reached(const QString &operation)
    {
        int calls = 0;
        for (const QJsonValue &call : requests(operation))
            calls += call["reply"]["injected"].toString() != QLatin1String("drop");
        return calls;
    }

    // With a file, its wall clock is shifted by the seconds the file holds.
    void startClient(const QString &clockShiftFile = QString()) { startClientWith(clockShiftFile, false); }
    // Each message box it shows is written on its output (ClientProcess::boxMark).
    void startMarked() { startClientWith(QString(), true); }
    // The same, and its boxes answered as the test tells it (ClientProcess::answer).
    void startAnswered() { startClientWith(QString(), true, true); }

    void startClientWith(const QString &clockShiftFile, bool markBoxes, bool answerBoxes = false)
    {
        m_output.clear();
        m_client =
            std::make_unique<ClientProcess>(ClientProcess::foldersUnder(m_root->path()), m_standin.caFile());
        if (!clockShiftFile.isEmpty())
            m_client->shiftClockBy(clockShiftFile);
        if (markBoxes)
            m_client->markBoxes();
        if (answerBoxes)
            m_client->answerBoxes();
        QVERIFY(m_client->start());
    }

    // The lines the current start wrote on its output so far.
    QStringList outputLines()
    {
        m_output += m_client->output();
        return m_output.split('\n');
    }

    // The empty account reviewed once, so that what a later start lists comes after a stored timestamp.
    void review()
    {
        startMarked();
        QVERIFY(QTest::qWaitFor([this] { return storedTimestamp() > 0; }, runTimeoutMs));
        m_client->kill();
    }

    // Until the run has gone through its start-up tasks and the change query it asked for at the end.
    bool ranACycle()
    {
        return QTest::qWaitFor([this] { return count("getModifiedObjects") >= 2; }, runTimeoutMs);
    }

    void setUp() override
    {
        m_standin.control("clear-injections");
        m_standin.control("clear-log");
        m_proxy.setReachable(true);
        newUser();
    }

    void tearDown() override
    {
        if (m_client && QTest::currentTestFailed())
            qInfo().noquote() << m_output + m_client->output();
        m_client.reset();
        m_standin.control("release");
        m_standin.control("stamp-offset", {{"minutes", 0}});
        m_root.reset();
    }
};
