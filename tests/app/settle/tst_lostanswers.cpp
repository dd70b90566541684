#include "ConnectProxy.h"
#include "EntitiesView.h"
#include "FolderView.h"
#include "LearntClock.h"
#include "MainWindowTestCase.h"
#include "ObjectType.h"
#include "ObjectsRequest.h"
#include "QelFolderInfo.h"
#include "QelvoxAPI.h"
#include "RecordVariant.h"
#include "SendFaxRequest.h"
#include "SendSmsRequest.h"
#include "ServiceClock.h"
#include "SettingsStore.h"
#include "StandinWaits.h"
#include "TaskPump.h"
#include "TaskType.h"
#include "qtContactGroupInfo.h"
#include "qtContactInfo.h"

#include <QScopeGuard>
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
    // The service lists nothing of a fax's documents: the user is asked whether the one it lists is theirs.
    bool asked = false;
};

const QString faxQuestion = QStringLiteral("Your fax to +3314, sent at ");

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
    {"fax", "sendFaxRegister", persistFax, [](const qtObjectsInfo &objects) { return int(objects.faxessent.size()); },
     true},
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

// What else the user changed, queued behind the creation and run in the same cycle as its lookup.
enum class Behind { Mark, Deletion, NewContact, SecondLostSms };

const QString behindName = QStringLiteral("Queued behind");
const QString secondText = QStringLiteral("Second one");

} // namespace

// Creations whose answer is lost after the request went out whole: the client looks for what the service
// made before it sends again, so that nothing is made twice and nothing shows as failed meanwhile.
class LostAnswersTest : public MainWindowTestCase
{
    Q_OBJECT

private:
    ConnectProxy m_proxy;

    // Logs in; with an operation, its call is held at the service until the proxy has cut the tunnel that
    // carried it.
    void logIn(const MainWindowSession::Account &account, const char *cutOperation)
    {
        m_session.logIn(account);
        if (!cutOperation)
            return;
        QTRY_COMPARE_WITH_TIMEOUT(m_session.requests(cutOperation).size(), 1, standinTimeoutMs);
        m_proxy.cutOpenConnections();
        QVERIFY(m_session.standin().control("release").value("ok").toBool());
    }

    // Arms a fault for so many calls (-1: every call).
    bool inject(const char *operation, QJsonObject fault, int times)
    {
        if (times > 0)
            fault.insert("times", times);
        return m_session.standin().inject(operation, fault).value("ok").toBool();
    }

    // "No" to the question on a lost fax, when the creation's kind is asked about; after the settle, it was.
    void answerNoWhenAsked(const Creation &made)
    {
        if (made.asked)
            m_session.prompts().boxAnswers = {1};
    }

    void checkAsked(const Creation &made)
    {
        if (!made.asked)
            return;
        QTRY_COMPARE_WITH_TIMEOUT(m_session.prompts().boxes.size(), 1, standinTimeoutMs);
        const QStringList boxes = m_session.takeBoxTexts();
        QVERIFY2(boxes.first().startsWith(faxQuestion), qPrintable(boxes.first()));
    }

    int persistBehind(Behind behind)
    {
        if (behind == Behind::SecondLostSms)
            return m_session.persistSms(secondText);
        if (behind == Behind::NewContact) {
            auto *contact = new qtContactInfo(0, 0);
            const int local = m_session.nextTaskId();
            contact->id = -local;
            contact->localid = local;
            contact->name = behindName;
            contact->number = QStringLiteral("+3392");
            return m_session.persistTask(TaskType::CHANGE_CONTACT, recordToVariant(contact));
        }
        auto *request = new ObjectsRequest;
        request->objects[ObjectType::FaxReceived] = {m_session.seededId("receivedFaxes")};
        request->taskid = m_session.nextTaskId();
        return m_session.persistTask(behind == Behind::Mark ? TaskType::MARK_READ : TaskType::DELETE_OBJECT,
                                     recordToVariant(request));
    }

    // Out of the session and back with an SMS and a fax persisted, their calls faulted as given: each call
    // is logged so often, and the cache holds so many of each.
    void sendSmsAndFaxAgain(const MainWindowSession::Account &account, const QJsonObject &fault, int calls,
                            int held)
    {
        m_session.logOut();
        QVERIFY(m_session.persistSms(smsText) >= 1000);
        QVERIFY(persistFax(m_session) >= 1000);
        m_session.service().injectOnce("sendSmsAsynchronous", fault);
        m_session.service().injectOnce("sendFaxRegister", fault);

        m_session.logIn(account);
        // Until both are done with, whether the user was asked about them or not.
        QTRY_VERIFY_WITH_TIMEOUT(m_session.settleThroughBackOffs() && m_session.persistedTasks().isEmpty(),
                                 3 * standinTimeoutMs);

        QCOMPARE(m_session.requests("sendSmsAsynchronous").size(), calls);
        QCOMPARE(m_session.requests("sendFaxRegister").size(), calls);
        // A send that went again after its lookup is listed by the next cycle, as any send.
        QVERIFY(m_session.syncToService());
        QVERIFY(m_session.settle());
        const qtObjectsInfo objects = m_session.cachedObjects();
        QCOMPARE(MainWindowSession::countSms(objects, smsText), held);
        QCOMPARE(objects.faxessent.size(), held);
        QVERIFY(m_session.persistedTasks().isEmpty());
    }

    void setStampOffset(int minutes)
    {
        QVERIFY(m_session.standin().control("stamp-offset", {{"minutes", minutes}}).value("ok").toBool());
    }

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
        QVERIFY(learnUtcStamps(*m_session.openCache()));
        const int taskId = made.persist(m_session);
        QVERIFY(taskId >= 1000);
        const bool throughProxy = injection["kind"] == QLatin1String("hold");
        if (throughProxy)
            QVERIFY(useProxy());
        m_session.service().injectOnce(made.operation, injection);
        QSignalSpy failed(&m_session.pump().parked(), &ParkedTasks::sendParked);
        answerNoWhenAsked(made);

        logIn(account, throughProxy ? made.operation : nullptr);
        QVERIFY(m_session.settle());
        checkAsked(made);

        QTRY_VERIFY_WITH_TIMEOUT(!m_session.persistedTasks().contains(taskId), standinTimeoutMs);
        QCOMPARE(m_session.requests(made.operation).size(), 1);
        QCOMPARE(made.held(m_session.cachedObjects()), 1);
        QVERIFY(!m_session.persistedTasks().contains(taskId));
        // The only way a pending row reads "Failure".
        QCOMPARE(failed.count(), 0);
    }

    // Whatever follows the lost answer in the same cycle (another change that asks for a change query, or a
    // second lost answer) decides nothing before the fetch of what the first query listed: each change
    // reaches the service once.
    void lostAnswerFollowedInTheSameCycle_data()
    {
        QTest::addColumn<int>("creation");
        QTest::addColumn<QJsonObject>("injection");
        QTest::addColumn<int>("behind");
        const QJsonObject halfWay{{"kind", "close"}};
        const QJsonObject unreadable{{"kind", "malformed"}};
        const QJsonObject afterHead{{"kind", "close"}, {"cutAfter", "head"}};
        QTest::newRow("SMS cut half way, then a mark") << 0 << halfWay << int(Behind::Mark);
        QTest::newRow("fax unreadable, then a new contact") << 1 << unreadable << int(Behind::NewContact);
        QTest::newRow("contact cut half way, then a second lost SMS") << 2 << halfWay << int(Behind::SecondLostSms);
        QTest::newRow("SMS cut after the head, then a second lost SMS") << 0 << afterHead
                                                                        << int(Behind::SecondLostSms);
        QTest::newRow("fax proxy cuts the tunnel, then a deletion") << 1 << QJsonObject{{"kind", "hold"}}
                                                                    << int(Behind::Deletion);
    }

    void lostAnswerFollowedInTheSameCycle()
    {
        QFETCH(int, creation);
        QFETCH(QJsonObject, injection);
        QFETCH(int, behind);
        const Creation &made = creations[creation];
        const MainWindowSession::Account account = m_session.addAccount(
            {{"receivedFaxes", QJsonArray{QJsonObject{{"sender", "+3318"}, {"pages", 1}}}}});
        QVERIFY(learnUtcStamps(*m_session.openCache()));
        QVERIFY(made.persist(m_session) >= 1000);
        QVERIFY(persistBehind(Behind(behind)) >= 1000);
        const bool throughProxy = injection["kind"] == QLatin1String("hold");
        if (throughProxy)
            QVERIFY(useProxy());
        // Both SMS lose their answer.
        if (Behind(behind) == Behind::SecondLostSms && creation == 0)
            QVERIFY(inject(made.operation, injection, 2));
        else
            m_session.service().injectOnce(made.operation, injection);
        if (Behind(behind) == Behind::SecondLostSms && creation != 0)
            m_session.service().injectOnce("sendSmsAsynchronous", injection);
        QSignalSpy failed(&m_session.pump().parked(), &ParkedTasks::sendParked);
        answerNoWhenAsked(made);

        logIn(account, throughProxy ? made.operation : nullptr);
        QVERIFY(m_session.settleThroughBackOffs());
        checkAsked(made);
        QTRY_VERIFY_WITH_TIMEOUT(m_session.persistedTasks().isEmpty(), standinTimeoutMs);

        const qtObjectsInfo objects = m_session.cachedObjects();
        if (creation != 0 || Behind(behind) != Behind::SecondLostSms)
            QCOMPARE(made.held(objects), 1);
        else
            QCOMPARE(MainWindowSession::countSms(objects, smsText), 1);
        switch (Behind(behind)) {
        case Behind::SecondLostSms:
            QCOMPARE(MainWindowSession::countSms(objects, secondText), 1);
            break;
        case Behind::NewContact:
            QCOMPARE(std::count_if(objects.contacts.begin(), objects.contacts.end(),
                                   [](const qtContactInfo &contact) { return contact.name == behindName; }),
                     1);
            break;
        case Behind::Deletion:
            QVERIFY(objects.faxesreceived.isEmpty());
            break;
        case Behind::Mark:
            QCOMPARE(m_session.requests("changeStatus").size(), 1);
            break;
        }
        QVERIFY(m_session.persistedTasks().isEmpty());
        QCOMPARE(failed.count(), 0);
    }

    // The service lists the SMS whose answer was lost, then refuses its fetch: refused twice and then
    // served, it is the send's result; refused for good, the user is asked in words that name the SMS, and
    // a "No" leaves it sent once.
    void listedSendWhoseFetchIsRefused_data()
    {
        QTest::addColumn<int>("refusals");
        QTest::newRow("refused twice, then served") << 2;
        QTest::newRow("refused for good") << -1;
    }

    void listedSendWhoseFetchIsRefused()
    {
        QFETCH(int, refusals);
        QVERIFY(m_session.logInSeeded({}));
        QVERIFY(m_session.settle());
        m_session.service().injectOnce("sendSmsAsynchronous", {{"kind", "close"}});
        QVERIFY(inject("getObjects", {{"kind", "soap11-fault"}, {"code", "SOAP-ENV:Server"}}, refusals));
        // The note that the item could not be fetched, then the question. Served at last, the item is only
        // asked about, nothing being learnt of the service's dates yet: the user says it went.
        m_session.prompts().boxAnswers = refusals < 0 ? QList<int>{0, 1} : QList<int>{1};

        QVERIFY(m_session.sendSms(smsText));
        QTRY_COMPARE_WITH_TIMEOUT(m_session.requests("sendSmsAsynchronous").size(), 1, standinTimeoutMs);
        QVERIFY(m_session.settleThroughBackOffs());
        const QString question = "The service may already have sent the SMS to +3377: it listed one that could "
                                 "not be read. Send it again?";
        if (refusals < 0)
            QTRY_VERIFY_WITH_TIMEOUT(m_session.prompts().boxes.size() == 2, standinTimeoutMs);
        const QStringList boxes = m_session.takeBoxTexts();

        QCOMPARE(m_session.requests("sendSmsAsynchronous").size(), 1);
        QVERIFY2(boxes.contains(question) == (refusals < 0), qPrintable(boxes.join('|')));
        if (refusals >= 0)
            QVERIFY2(boxes.size() == 1 && boxes.first().startsWith("Your SMS to +3377, sent at "),
                     qPrintable(boxes.join('|')));
        QTRY_VERIFY_WITH_TIMEOUT(m_session.persistedTasks().isEmpty(), standinTimeoutMs);
        QCOMPARE(MainWindowSession::countSms(m_session.cachedObjects(), smsText), refusals < 0 ? 0 : 1);
        QCOMPARE(m_session.outbox()->topLevelItemCount(), refusals < 0 ? 0 : 1);
        QCOMPARE(m_session.label("Outbox"), refusals < 0 ? "Outbox(0)" : "Outbox(1)");
    }

    // A creation the user says not to make again, whose result could not be read: the changes that name
    // it by its local id would name nothing at the service. They are not sent, the user is told which they
    // were, and nothing of them is left to come back after a restart.
    void declinedCreationTakesItsDependants_data()
    {
        QTest::addColumn<int>("creation");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("dropped");
        QTest::newRow("group, a new contact in it and its deletion")
            << 3 << "The service may already have made the contact group \"Made once\": it listed one that could "
                    "not be read. Make it again?"
            << "Add contact \"Queued behind\", Delete";
        QTest::newRow("contact, its deletion")
            << 2 << "The service may already have made the contact \"Made once\": it listed one that could not be "
                    "read. Make it again?"
            << "Delete";
    }

    void declinedCreationTakesItsDependants()
    {
        QFETCH(int, creation);
        QFETCH(QString, question);
        QFETCH(QString, dropped);
        const Creation &made = creations[creation];
        // The account's own folders fetched first: only the creation's result is refused.
        QVERIFY(m_session.logInSeeded({}));
        const MainWindowSession::Account account = m_session.account();
        m_session.logOut();
        // The local id that the creation's record takes.
        const int named = -m_session.nextTaskId();
        QVERIFY(made.persist(m_session) >= 1000);
        if (creation == 3) {
            auto *contact = new qtContactInfo(0, 0);
            const int local = m_session.nextTaskId();
            contact->id = -local;
            contact->localid = local;
            contact->groupid = named;
            contact->name = behindName;
            contact->number = QStringLiteral("+3392");
            QVERIFY(m_session.persistTask(TaskType::CHANGE_CONTACT, recordToVariant(contact)) >= 1000);
        }
        auto *deletion = new ObjectsRequest;
        deletion->objects[creation == 3 ? ObjectType::ContactGroup : ObjectType::Contact] = {named};
        deletion->taskid = m_session.nextTaskId();
        QVERIFY(m_session.persistTask(TaskType::DELETE_OBJECT, recordToVariant(deletion)) >= 1000);
        m_session.service().injectOnce(made.operation, {{"kind", "close"}});
        QVERIFY(inject("getObjects", {{"kind", "soap11-fault"}, {"code", "SOAP-ENV:Server"}}, -1));
        // The note that the item could not be fetched, "No" to the question, the note of what went with it.
        m_session.prompts().boxAnswers = {0, 1, 0};

        m_session.logIn(account);
        QVERIFY(QTest::qWaitFor(
            [this] {
                if (m_session.isBackingOff())
                    m_session.passBackOff();
                return m_session.prompts().boxes.size() == 3;
            },
            3 * standinTimeoutMs));
        QVERIFY(m_session.settleThroughBackOffs());
        const QStringList boxes = m_session.takeBoxTexts();
        QVERIFY2(boxes.size() == 3 && boxes.at(1) == question, qPrintable(boxes.join('|')));
        QCOMPARE(boxes.at(2), "These changes were waiting for \"Made once\" to be made, and were not sent: " + dropped
                                  + "\nMake them again once it is shown.");
        QVERIFY(m_session.persistedTasks().isEmpty());
        QCOMPARE(m_session.contacts()->topLevelItemCount(), 0);

        // Nothing of them comes back.
        m_session.standin().control("clear-injections");
        m_session.logOut();
        m_session.logIn(account);
        QVERIFY(m_session.settleThroughBackOffs());
        QCOMPARE(m_session.requests(made.operation).size(), 1);
        QCOMPARE(m_session.requests("updateContactInfo").size(), creation == 2 ? 1 : 0);
        QCOMPARE(m_session.requests("deleteObjects").size(), 0);
        QVERIFY(m_session.persistedTasks().isEmpty());
        QCOMPARE(m_session.takeBoxTexts(), QStringList());
    }

    // Another client of the account made the same SMS and a fax to the same number, dated 5 minutes after
    // the user's attempts, which the service dropped unanswered without acting: those are not the user's,
    // whose SMS and fax then reach the service once each.
    void identicalItemsOfAnotherClientAreNotTaken()
    {
        const MainWindowSession::Account account = m_session.addAccount();
        QVERIFY(learnUtcStamps(*m_session.openCache()));
        m_session.logIn(account);
        QVERIFY(m_session.settle());
        setStampOffset(5);
        auto cleanup = qScopeGuard([this] { setStampOffset(0); });
        SendSmsRequest sms;
        sms.numbers = {QStringLiteral("+3366")};
        sms.content = smsText;
        QCOMPARE(QelvoxAPI::sendSmsAsynchronous(&sms).status(), 0);
        SendFaxRequest fax;
        fax.numbers = {QStringLiteral("+3314")};
        fax.coverpage = 1;
        fax.content = QStringLiteral("Cover");
        QCOMPARE(QelvoxAPI::sendFaxRegister(&fax).status(), 0);
        setStampOffset(0);
        // Where the change query lists them since the attempts, nothing the clocks are sure of yet tells they
        // are another's: the user is asked about each, and says to send.
        m_session.prompts().boxAnswers = {0, 0};
        // The other client's, the dropped attempt and the user's that went again; the other's and the user's.
        sendSmsAndFaxAgain(account, {{"kind", "drop"}}, 3, 2);
        const qsizetype asked = m_session.takeBoxTexts().size();
        QVERIFY2(asked == 0 || asked == 2, qPrintable(QString::number(asked)));
    }

    // The computer's clock runs 5 minutes ahead, or the service dates its items 2 hours behind UTC (learnt
    // from a send whose answer came, and kept by the account's cache for a later start): a lost SMS and a
    // lost fax are each found, and made once.
    void lostSendsOnAnotherClock_data()
    {
        QTest::addColumn<int>("computerSkew");
        QTest::addColumn<int>("stampMinutes");
        QTest::newRow("computer 5 minutes ahead") << 300 << 0;
        QTest::newRow("service stamps 2 hours behind UTC") << 0 << -120;
    }

    void lostSendsOnAnotherClock()
    {
        QFETCH(int, computerSkew);
        QFETCH(int, stampMinutes);
        ServiceClock::setComputerSkew(computerSkew);
        setStampOffset(stampMinutes);
        auto cleanup = qScopeGuard([this] {
            ServiceClock::setComputerSkew(0);
            setStampOffset(0);
        });
        const MainWindowSession::Account account = m_session.addAccount();
        m_session.logIn(account);
        QVERIFY(m_session.settle());
        QVERIFY(m_session.sendSms(QStringLiteral("Answered")));
        QTRY_COMPARE_WITH_TIMEOUT(m_session.requests("sendSmsAsynchronous").size(), 1, standinTimeoutMs);
        QVERIFY(m_session.settle());
        m_session.service().reset();
        m_session.syncNow();
        QTRY_COMPARE_WITH_TIMEOUT(MainWindowSession::countSms(m_session.cachedObjects(), QStringLiteral("Answered")), 1,
                                  standinTimeoutMs);
        // A log-out and in again: as a later start of the program knows it, from the cache only. The SMS is
        // found; of the fax the user says it is the one listed.
        m_session.prompts().boxAnswers = {1};
        sendSmsAndFaxAgain(account, {{"kind", "close"}}, 1, 1);
        const QStringList boxes = m_session.takeBoxTexts();
        QVERIFY2(boxes.size() == 1 && boxes.first().startsWith(faxQuestion), qPrintable(boxes.join('|')));
    }

    // The service dates its items 2 hours behind UTC, and no send has told that yet: the SMS whose answer
    // was lost is neither taken as sent nor sent again unasked. The user, asked in words that name it, says
    // "No": it reached the service once.
    void lostSendBeforeTheZoneIsLearntIsAsked()
    {
        setStampOffset(-120);
        auto cleanup = qScopeGuard([this] { setStampOffset(0); });
        QVERIFY(m_session.logInSeeded({}));
        QVERIFY(m_session.settle());
        m_session.service().injectOnce("sendSmsAsynchronous", {{"kind", "close"}});
        m_session.prompts().boxAnswers = {1};

        QVERIFY(m_session.sendSms(smsText));
        // The user looks at the Inbox, then puts the window in the tray: the question brings it back, and
        // names the list it speaks of, leaving the one the user was at.
        m_session.show(MainWindowSession::Inbox);
        m_session.window()->setKeepHidden(true);
        QTRY_VERIFY_WITH_TIMEOUT(m_session.prompts().boxes.size() == 1, standinTimeoutMs);
        QVERIFY(m_session.window()->isVisible());
        QCOMPARE(m_session.entities()->currentView(), m_session.inbox());
        QVERIFY(m_session.settleThroughBackOffs());
        const QStringList boxes = m_session.takeBoxTexts();

        // Where to look, and what at.
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes.first().startsWith("Your SMS to +3377, sent at ") &&
                     boxes.first().contains(" may already have gone out. The service lists an SMS with the same "
                                            "text and recipients, dated ") &&
                     boxes.first().contains(", in \"Outbox\", ") &&
                     boxes.first().contains("the two times may lie hours apart"),
                 qPrintable(boxes.first()));
        QCOMPARE(m_session.requests("sendSmsAsynchronous").size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(m_session.persistedTasks().isEmpty(), standinTimeoutMs);
        QCOMPARE(MainWindowSession::countSms(m_session.cachedObjects(), smsText), 1);
    }

    // A group noted as going out, restored over a cache rebuilt since, which the service lists in full with
    // an older group of the same name: that one is not taken for it, and the user's group is made once.
    void noteOverARebuiltCacheTakesNoOlderNamesake()
    {
        const MainWindowSession::Account account =
            m_session.addAccount({{"groups", QJsonArray{QJsonObject{{"name", madeName}}}}});
        QVERIFY(learnUtcStamps(*m_session.openCache()));
        const int taskId = creations[3].persist(m_session);
        {
            std::unique_ptr<CacheDatabase> cache = m_session.openCache();
            QVERIFY(cache->setTaskParam(taskId, QStringLiteral("GOING_OUT"),
                                        QString::number(QDateTime::currentSecsSinceEpoch()) + ' ' +
                                            QString::number(m_session.seedTimestamp())));
        }

        m_session.logIn(account);
        QVERIFY(m_session.settleThroughBackOffs());

        QCOMPARE(m_session.requests("updateContactGroupInfo").size(), 1);
        QCOMPARE(creations[3].held(m_session.cachedObjects()), 2);
        QVERIFY(!m_session.persistedTasks().contains(taskId));
    }

    // Made on purpose, two identical sends are two: the first's lost answer takes only its own object.
    void identicalSendsReachTheServiceOnceEach()
    {
        const MainWindowSession::Account account = m_session.addAccount();
        QVERIFY(learnUtcStamps(*m_session.openCache()));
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
        QVERIFY(learnUtcStamps(*m_session.openCache()));
        const int taskId = m_session.persistSms(smsText);
        QSqlDatabase cache = QSqlDatabase::addDatabase("QSQLITE", "refusing");
        cache.setDatabaseName(SettingsStore::instance().cacheDatabasePath());
        QVERIFY(cache.open());
        QVERIFY(QSqlQuery(cache).exec("CREATE TRIGGER refuse BEFORE INSERT ON localtask WHEN "
                                      "NEW.parameter = 'GOING_OUT' BEGIN SELECT RAISE(ABORT, 'full'); END"));

        m_session.logIn(account);
        QVERIFY(m_session.waitsOutBackOff());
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
        QVERIFY(m_session.waitsOutBackOff());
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
