#include "CacheFileFaults.h"
#include "RestartTestCase.h"

#include <QDir>
#include <QFileInfo>
#include <csignal>

namespace {

// How the program ends with the cycle cut short, and what the next start finds.
enum class Restart {
    Killed,
    // As the tray's Quit ends it: the session ends and the held creation is set down with its note.
    Quit,
    // Killed; the service asks for a full review at the next start, over a cache kept whole.
    ReviewAsked,
    // Killed; the cache is damaged meanwhile, so that the next start rescues its task rows into a fresh
    // cache and reviews the account.
    CacheRescued,
    // Killed; at the next start the service answers the change query after the first with a request for a
    // full review: the first, from the cache's older timestamp, is the only list of changes it gives.
    OnlyTheFirstListGiven,
};

const QString contactName = QStringLiteral("Made before a crash");

} // namespace

// A new contact whose creating call's answer is lost in the middle of a cycle (after a change query, before
// the timestamp it gave is stored), after which the fetch of what the query listed is refused: the program
// ends before the cycle stores its timestamp, so the cache's timestamp is older than the one the cycle had
// reached at the attempt; the note keeps the cache's. Started again with the service answering, whichever
// way that start lists the account, the contact is made once.
//
// The contact goes in the middle of the cycle as one the user makes while the program synchronises would:
// its first call is dropped before it reaches the service, so it is looked up, and once a change query has
// listed nothing of it, it goes again while the fetches of that cycle are still to come.
class LostCreationsTest : public RestartTestCase
{
    Q_OBJECT

private:
    // The change log's timestamp noted at the task's attempt; 0 without a note.
    static int notedStamp(int taskId)
    {
        CacheDatabase cache;
        if (!cache.open())
            return 0;
        return cache.getTaskParam(taskId, QStringLiteral("GOING_OUT"))
            .split(QLatin1Char(' '))
            .value(1)
            .toInt();
    }

    // The logged requests of the operation after the one numbered after.
    QJsonArray requestsAfter(const QString &operation, int after)
    {
        QJsonArray found;
        for (const QJsonValue &request : requests(operation)) {
            if (request["seq"].toInt() > after)
                found.append(request);
        }
        return found;
    }

    // The contacts the service made: its calls that reached the operation.
    int contactsMade() { return reached("updateContactInfo"); }

    // The first fetch after the contact's second call; empty until both went out.
    QJsonObject fetchAfterTheSecondCall()
    {
        const QJsonArray calls = requests("updateContactInfo");
        return calls.size() < 2 ? QJsonObject()
                                : requestsAfter("getObjects", calls[1]["seq"].toInt()).first().toObject();
    }

    // The program's first run reviews the account and ends. Then the contact is queued and a fax arrives;
    // the contact's first call is dropped unanswered, the answer of its second is lost, and every fetch
    // refused. The program runs again until the contact's second call has gone out and a fetch after it was
    // refused, and ends there.
    void loseTheContactsCycle(Restart restart, int *contactTask)
    {
        startClient();
        QTRY_VERIFY_WITH_TIMEOUT(storedTimestamp() > 0, runTimeoutMs);
        m_client->kill();
        const int reviewed = storedTimestamp();

        *contactTask = persistContact(contactName);
        QVERIFY(*contactTask >= 1000);
        // So that the next change query lists something to fetch, under a later timestamp than the cache's.
        QVERIFY(m_standin.control("received-fax", {{"email", m_email}, {"sender", "+3317"}})
                    .value("ok")
                    .toBool());
        // The account's own fault goes first, and is used up by the first call; then the one for any account.
        const QJsonObject faults[] = {
            {{"operation", "updateContactInfo"}, {"kind", "drop"}, {"times", 1}, {"email", m_email}},
            {{"operation", "updateContactInfo"}, {"kind", "close"}, {"times", 1}},
            {{"operation", "getObjects"},
             {"kind", "soap11-fault"},
             {"code", "SOAP-ENV:Server"},
             {"email", m_email}}};
        for (const QJsonObject &fault : faults)
            QVERIFY(m_standin.control("inject", fault).value("ok").toBool());
        startClient();
        // A refused fetch is tried again only after a back-off of a minute: the cycle stays open meanwhile.
        QTRY_VERIFY_WITH_TIMEOUT(!fetchAfterTheSecondCall().isEmpty(), runTimeoutMs);
        if (restart == Restart::Quit)
            QVERIFY2(m_client->endWith(SIGTERM), "the program did not quit by itself");
        else
            m_client->kill();
        QCOMPARE(fetchAfterTheSecondCall().value("reply").toObject().value("injected").toString(),
                 QStringLiteral("soap11-fault"));
        QCOMPARE(contactsMade(), 1);
        QCOMPARE(storedTimestamp(), reviewed);
        // Never beyond what the cache stored: a stamp past it is one a later start cannot trust.
        QVERIFY2(
            notedStamp(*contactTask) == reviewed,
            qPrintable(QStringLiteral("noted %1, stored %2").arg(notedStamp(*contactTask)).arg(reviewed)));
    }

private slots:
    void initTestCase()
    {
        if (!startStandin())
            QSKIP("the build's service host is not the loopback address");
    }

    void lostContactMadeOnceAfterTheCycleWasCut_data()
    {
        QTest::addColumn<Restart>("restart");
        QTest::newRow("killed") << Restart::Killed;
        QTest::newRow("killed, then a review asked by the service") << Restart::ReviewAsked;
        QTest::newRow("killed, then the cache rescued") << Restart::CacheRescued;
        QTest::newRow("quit") << Restart::Quit;
        QTest::newRow("killed, then only the list from the older timestamp given") << Restart::OnlyTheFirstListGiven;
    }

    void lostContactMadeOnceAfterTheCycleWasCut()
    {
        QFETCH(Restart, restart);
        int contactTask = 0;
        loseTheContactsCycle(restart, &contactTask);
        if (QTest::currentTestFailed())
            return;
        m_standin.control("clear-injections");
        const int reviews = count("reviewObjects");
        const QString path = cacheFile();
        if (restart == Restart::ReviewAsked)
            QVERIFY(m_standin.askReview(m_email).value("ok").toBool());
        if (restart == Restart::CacheRescued)
            QVERIFY(damageCache(path, "table contact"));

        if (restart == Restart::OnlyTheFirstListGiven) {
            // A list of the changes since a timestamp older than the attempt's holds the contact: it is found
            // there, and nothing need be asked again, nor the user.
            const QJsonObject heldFetch{{"operation", "getObjects"}, {"kind", "hold"}, {"times", 1}, {"email", m_email}};
            QVERIFY(m_standin.control("inject", heldFetch).value("ok").toBool());
            const int fetches = count("getObjects");
            startMarked();
            QTRY_VERIFY_WITH_TIMEOUT(count("getObjects") > fetches, runTimeoutMs);
            QVERIFY(m_standin.askReview(m_email).value("ok").toBool());
            QVERIFY(m_standin.control("release").value("ok").toBool());
        } else {
            startClient();
        }
        // Its rows go once the contact is settled, made again or found: the count of calls is final then.
        QTRY_VERIFY_WITH_TIMEOUT(persistedTasks().isEmpty(), 2 * runTimeoutMs);
        QVERIFY2(contactsMade() == 1,
                 qPrintable(QStringLiteral("the service made %1 contacts").arg(contactsMade())));
        const QList<qtContactInfo> contacts = cachedObjects().contacts;
        QCOMPARE(contacts.size(), 1);
        QCOMPARE(contacts.first().name, contactName);
        QVERIFY2(contacts.first().id > 0, "the contact has no id of the service's");
        if (restart == Restart::ReviewAsked || restart == Restart::CacheRescued)
            QVERIFY2(count("reviewObjects") > reviews, "the account was not reviewed");
        if (restart == Restart::OnlyTheFirstListGiven)
            QVERIFY2(!m_client->output().contains(ClientProcess::boxMark), "the user was asked");
        if (restart == Restart::CacheRescued) {
            const QString kept = QFileInfo(path).fileName() + QStringLiteral(".damaged-*");
            QCOMPARE(QFileInfo(path).dir().entryList({kept}, QDir::AllEntries).size(), 1);
        }
    }
};

QTEST_MAIN(LostCreationsTest)
#include "tst_lostcreations.moc"
