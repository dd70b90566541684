#include "ObjectType.h"
#include "ObjectsRequest.h"
#include "RestartTestCase.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <csignal>
#include <map>
#include <utility>
#include <vector>

namespace {

// How the second contact's creating call goes wrong.
enum class Lost {
    // Dropped before it reaches the service: the service has not made it, and the program must.
    CallDropped,
    // Made at the service, its answer cut off: the program must find it, not make it again.
    AnswerCut,
};

const QString contactName = QStringLiteral("Ann");
const QString smsText = QStringLiteral("Ann, the keys are under the mat");

// What the user makes twice alike.
enum class Made { Contact, Sms };

QString makingOperation(Made made)
{
    return made == Made::Contact ? QStringLiteral("updateContactInfo")
                                 : QStringLiteral("sendSmsAsynchronous");
}

int linesWith(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? int(file.readAll().count(text)) : 0;
}

} // namespace

// A new contact whose answer comes, but whose settle cannot be committed (the disk refuses its writes), and
// an identical contact whose answer is lost and looked up among what the service listed since the attempt:
// the first one's result must not pass for the second's, whether the second goes after the failed settle or
// went before it and the program is killed right after it. The service ends with both, each made once, no
// task is left after a restart, and nobody is asked. The program runs for real; the disk's refusal is
// strace's, attached while the first answer is held back, so that it hits the settle's own writes.
class FailedSettlesTest : public RestartTestCase
{
    Q_OBJECT

private:
    // What the program wrote on its output so far, over its starts.
    QString m_output;

    void setUp() override
    {
        RestartTestCase::setUp();
        m_output.clear();
    }

    QString output()
    {
        if (m_client)
            m_output += m_client->output();
        return m_output;
    }

    // The contacts the service made: its calls that reached the operation.
    int contactsMade() { return reached("updateContactInfo"); }

    // Both contacts settled: no task left, and the cache holds two of the service's; or, for SMS, no task
    // left.
    bool bothSettled(Made made = Made::Contact)
    {
        if (!persistedTasks().isEmpty())
            return false;
        if (made == Made::Sms)
            return true;
        const QList<qtContactInfo> contacts = cachedObjects().contacts;
        return contacts.size() == 2 &&
               std::all_of(contacts.begin(), contacts.end(), [](const qtContactInfo &contact) {
                   return contact.id > 0 && contact.name == contactName;
               });
    }

    // For a failure's message: what is left and what the service was asked.
    QString state()
    {
        QStringList calls;
        for (const QJsonValue &request : m_standin.requestLog()) {
            if (request["email"].toString() == m_email)
                calls << request["operation"].toString() + '/' + request["reply"]["injected"].toString();
        }
        QStringList contacts;
        for (const qtContactInfo &contact : cachedObjects().contacts)
            contacts << QString::number(contact.id);
        QStringList tasks;
        for (int task : persistedTasks())
            tasks << QString::number(task);
        return QStringLiteral("tasks [%1], contacts [%2], calls %3")
            .arg(tasks.join(' '), contacts.join(' '), calls.join(' '));
    }

    // The one message a refused settle brings, for the current account: its change waits to be noted.
    QString notNotedBox() const
    {
        return ClientProcess::boxMark + QDir::toNativeSeparators(cacheFile()) +
               " cannot be written.\n1 change was made at the service, but this computer could not note it, so it "
               "may be made again at the next log-in.\nThe program notes this as soon as the data can be written "
               "again; what you change waits until then.\n";
    }

    // Nobody was asked: the only box shown in the output is that message, once.
    static bool toldOnlyNotNoted(const QString &output, const QString &notNoted)
    {
        return output.count(ClientProcess::boxMark) == 1 && output.count(notNoted) == 1;
    }

    void verifyMadeTwiceAndAskedNothing()
    {
        QVERIFY2(contactsMade() == 2,
                 qPrintable(QStringLiteral("the service made %1 contacts").arg(contactsMade())));
        const QList<qtContactInfo> contacts = cachedObjects().contacts;
        QCOMPARE(contacts.size(), 2);
        QVERIFY(contacts.first().id != contacts.last().id);
        QVERIFY2(toldOnlyNotNoted(output(), notNotedBox()), qPrintable(output()));
    }

private slots:
    void initTestCase()
    {
        if (!startStandin())
            QSKIP("the build's service host is not the loopback address");
        const QString whyNot = ClientProcess::whyStraceCannotTrace();
        if (!whyNot.isEmpty())
            QSKIP(qPrintable(whyNot));
    }

    void identicalContactAfterAFailedSettle_data()
    {
        QTest::addColumn<Lost>("lost");
        // The second contact's call goes before the first's, and is looked up only after the first's settle
        // failed; the program is killed then, before the lookup's change query is answered.
        QTest::addColumn<bool>("secondFirst");
        // The writes refused from the settle's first on: one, or the settle's and the retry's after it.
        QTest::addColumn<int>("refused");
        QTest::newRow("settle and retry refused, then one whose call is dropped")
            << Lost::CallDropped << false << 2;
        QTest::newRow("settle and retry refused, then one whose answer is cut off")
            << Lost::AnswerCut << false << 2;
        QTest::newRow("settle refused after one whose call was dropped, then killed")
            << Lost::CallDropped << true << 1;
    }

    void identicalContactAfterAFailedSettle()
    {
        QFETCH(Lost, lost);
        QFETCH(bool, secondFirst);
        QFETCH(int, refused);
        // The account reviewed by a first start, so that the next one only sends.
        startMarked();
        QTRY_VERIFY_WITH_TIMEOUT(storedTimestamp() > 0, runTimeoutMs);
        m_client->kill();

        const int earlier = persistContact(contactName);
        const int later = persistContact(contactName);
        QVERIFY(earlier >= 1000 && later > earlier);
        // The one whose answer comes and whose settle fails.
        const int first = secondFirst ? later : earlier;
        const QJsonObject lostCall{{"operation", "updateContactInfo"},
                                   {"kind", lost == Lost::CallDropped ? "drop" : "close"},
                                   {"times", 1}};
        const QJsonObject heldAnswer{{"operation", "updateContactInfo"}, {"kind", "hold"}, {"times", 1}};
        // The account's own fault goes first, and is used up by the first call; then the one for any account.
        QJsonObject firstCall = secondFirst ? lostCall : heldAnswer;
        firstCall.insert("email", m_email);
        QVERIFY(m_standin.control("inject", firstCall).value("ok").toBool());
        QVERIFY(m_standin.control("inject", secondFirst ? heldAnswer : lostCall).value("ok").toBool());
        if (secondFirst) {
            const QJsonObject heldQuery{
                {"operation", "getModifiedObjects"}, {"kind", "hold"}, {"times", 1}, {"email", m_email}};
            QVERIFY(m_standin.control("inject", heldQuery).value("ok").toBool());
        }
        const int queries = count("getModifiedObjects");

        startMarked();
        // The first contact is made and its answer held back, while the disk is made to refuse the next
        // writes into the cache: from the one that commits the answer's settle on.
        QTRY_VERIFY_WITH_TIMEOUT(count("updateContactInfo") == (secondFirst ? 2 : 1), runTimeoutMs);
        QString why;
        const ClientProcess::Attach attach = refuseNextCacheWrites(refused, &why);
        // Where the machine lets strace run a program but not attach to one (a tracer only for descendants).
        if (attach == ClientProcess::Attach::Refused)
            QSKIP(qPrintable(why));
        QVERIFY2(attach == ClientProcess::Attach::Attached, qPrintable(why));
        releaseIntoRefusals(refused);
        if (QTest::currentTestFailed())
            return;
        // The settle rolled back, the first contact's rows go all the same: its contact was made.
        QTRY_VERIFY_WITH_TIMEOUT(!persistedTasks().contains(first), runTimeoutMs);

        if (secondFirst) {
            QTRY_VERIFY_WITH_TIMEOUT(count("getModifiedObjects") > queries, runTimeoutMs);
            QVERIFY(persistedTasks().contains(earlier));
            m_client->kill();
            output();
            m_standin.control("clear-injections");
            startMarked();
        }
        QTRY_VERIFY2_WITH_TIMEOUT(bothSettled(), qPrintable(state()), 2 * runTimeoutMs);
        verifyMadeTwiceAndAskedNothing();

        // Started again, it finds nothing left to do.
        m_client->kill();
        output();
        const int queriesBefore = count("getModifiedObjects");
        startMarked();
        QTRY_VERIFY_WITH_TIMEOUT(count("getModifiedObjects") >= queriesBefore + 2, runTimeoutMs);
        QVERIFY2(bothSettled(), qPrintable(state()));
        verifyMadeTwiceAndAskedNothing();
    }

    // A first creation whose call was dropped waits for its lookup, whose change query is held; an identical
    // second one is answered, and the disk refuses the unit of its settle and the retry of it. The program
    // then ends at a write of the settle's next try (or of what comes before it), killed or by SIGTERM, at
    // each one in turn: a restart finds both changes, the service ends with both, each made once, and
    // nobody is asked. One run counts the writes; then one program for each instant, side by side. A third
    // like SMS queued behind waits for that settle, and goes after the restart with its answer cut: looked up
    // beside the two, it is made once too.
    void endedAtEachWriteOfARefusedSettleTriedAgain_data()
    {
        QTest::addColumn<Made>("made");
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("cutBehind");
        QTest::newRow("contact, killed") << Made::Contact << SIGKILL << 0;
        QTest::newRow("contact, SIGTERM") << Made::Contact << SIGTERM << 0;
        QTest::newRow("SMS, killed") << Made::Sms << SIGKILL << 0;
        QTest::newRow("SMS, SIGTERM") << Made::Sms << SIGTERM << 0;
        QTest::newRow("SMS, a like one cut behind, killed") << Made::Sms << SIGKILL << 1;
        QTest::newRow("SMS, a like one cut behind, SIGTERM") << Made::Sms << SIGTERM << 1;
    }

    void endedAtEachWriteOfARefusedSettleTriedAgain()
    {
        QFETCH(Made, made);
        QFETCH(int, signal);
        QFETCH(int, cutBehind);
        std::vector<Run> counting(1);
        refuseSettlesThenEnd(made, counting, cutBehind);
        if (!m_whyNotAttached.isEmpty())
            QSKIP(qPrintable(m_whyNotAttached));
        if (QTest::currentTestFailed())
            return;
        // Up to the settle's commit, which alone is synced.
        QFile file(counting.front().writes);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray traced = file.readAll();
        const int writes = int(traced.left(traced.indexOf("fdatasync(")).count("pwrite64("));
        QVERIFY(writes > 0);

        // A commit writes each page it changes as a frame's header and then its page, and an end at either
        // leaves the cache in the same state: every commit is still cut short once.
        std::vector<Run> runs;
        for (int at = 1; at <= writes; at += 2) {
            runs.emplace_back();
            runs.back().at = at;
            runs.back().signal = signal;
        }
        refuseSettlesThenEnd(made, runs, cutBehind);
    }

    // A new group, and a new contact in it waiting behind it: the disk refuses one write of the group's
    // settle, whose retry must name the group by the service's id in the contact's rows too. The contact's
    // call is dropped and its lookup held; killed then, the next start sends the contact again from its rows:
    // in the group, which the service holds once.
    void newGroupWithAContactAfterARefusedSettle()
    {
        startMarked();
        QTRY_VERIFY_WITH_TIMEOUT(storedTimestamp() > 0, runTimeoutMs);
        m_client->kill();
        int group = 0;
        QVERIFY(persistGroup(&group) >= 1000);
        QVERIFY(persistContact(contactName, group) > group);
        for (const auto &[name, kind] : {std::pair{"updateContactGroupInfo", "hold"},
                                         {"updateContactInfo", "drop"},
                                         {"getModifiedObjects", "hold"}}) {
            const QJsonObject fault{{"operation", name}, {"kind", kind}, {"times", 1}, {"email", m_email}};
            QVERIFY(m_standin.control("inject", fault).value("ok").toBool());
        }
        const int queries = count("getModifiedObjects");

        startMarked();
        QTRY_VERIFY_WITH_TIMEOUT(count("updateContactGroupInfo") == 1, runTimeoutMs);
        QString why;
        const ClientProcess::Attach attach = refuseNextCacheWrites(1, &why);
        if (attach == ClientProcess::Attach::Refused)
            QSKIP(qPrintable(why));
        QVERIFY2(attach == ClientProcess::Attach::Attached, qPrintable(why));
        releaseIntoRefusals(1);
        if (QTest::currentTestFailed())
            return;
        // The contact went out in this run with the group's id, its answer lost; its lookup waits.
        QTRY_VERIFY_WITH_TIMEOUT(count("updateContactInfo") == 1 && count("getModifiedObjects") > queries,
                                 runTimeoutMs);
        m_client->kill();
        output();
        m_standin.control("clear-injections");

        startMarked();
        const auto inTheGroup = [this] {
            const qtObjectsInfo objects = cachedObjects();
            return persistedTasks().isEmpty() && objects.contactgroups.size() == 1 &&
                   objects.contacts.size() == 1 && objects.contactgroups.first().id > 0 &&
                   objects.contacts.first().groupid == objects.contactgroups.first().id;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(inTheGroup(), qPrintable(state()), 2 * runTimeoutMs);
        QCOMPARE(reached("updateContactGroupInfo"), 1);
        QCOMPARE(reached("updateContactInfo"), 1);
        for (const QJsonValue &call : requests("updateContactInfo")) {
            if (call["reply"]["injected"].toString() != QLatin1String("drop"))
                QVERIFY2(!QJsonDocument(call.toObject()).toJson().contains("-" + QByteArray::number(group)),
                         "the contact went out naming the group's local id");
        }
        QVERIFY2(toldOnlyNotNoted(output(), notNotedBox()), qPrintable(output()));
    }

    // A contact made at the service whose settle the disk refuses, and the settle's first retry, while the
    // data's folder takes writes: the change behind it (a mark, which no note of an attempt holds back) waits
    // until the settle is written, and the user is told once why. Then each goes once, and a restart finds
    // nothing left.
    void changesWaitWhileADoneChangeIsNotNoted()
    {
        startMarked();
        QTRY_VERIFY_WITH_TIMEOUT(storedTimestamp() > 0, runTimeoutMs);
        m_client->kill();
        output();
        const QList<qtFAXReceivedInfo> faxes = cachedObjects().faxesreceived;
        QCOMPARE(faxes.size(), 1);
        const int contact = persistContact(contactName);
        const int mark = persistMarkRead(faxes.first().id);
        QVERIFY(contact >= 1000 && mark > contact);
        for (const char *operation : {"updateContactInfo", "changeStatus"}) {
            const QJsonObject held{{"operation", operation}, {"kind", "hold"}, {"times", 1}, {"email", m_email}};
            QVERIFY(m_standin.control("inject", held).value("ok").toBool());
        }

        startMarked();
        QTRY_VERIFY_WITH_TIMEOUT(count("updateContactInfo") == 1, runTimeoutMs);
        QString why;
        const ClientProcess::Attach attach = refuseNextCacheWrites(2, &why);
        if (attach == ClientProcess::Attach::Refused)
            QSKIP(qPrintable(why));
        QVERIFY2(attach == ClientProcess::Attach::Attached, qPrintable(why));
        releaseIntoRefusals(2);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY2_WITH_TIMEOUT(toldOnlyNotNoted(output(), notNotedBox()), qPrintable(output()), runTimeoutMs);
        // The mark goes once the contact's end is noted, not before.
        QTRY_COMPARE_WITH_TIMEOUT(count("changeStatus"), 1, runTimeoutMs);
        QVERIFY2(!persistedTasks().contains(contact), qPrintable(state()));
        QVERIFY(m_standin.control("release").value("ok").toBool());
        QTRY_VERIFY2_WITH_TIMEOUT(persistedTasks().isEmpty(), qPrintable(state()), runTimeoutMs);

        m_client->kill();
        output();
        const int queries = count("getModifiedObjects");
        startMarked();
        QTRY_VERIFY_WITH_TIMEOUT(count("getModifiedObjects") >= queries + 2, runTimeoutMs);
        QVERIFY2(persistedTasks().isEmpty(), qPrintable(state()));
        QCOMPARE(reached("updateContactInfo"), 1);
        QCOMPARE(reached("changeStatus"), 1);
        QCOMPARE(cachedObjects().contacts.size(), 1);
        QVERIFY2(toldOnlyNotNoted(output(), notNotedBox()), qPrintable(output()));
    }

private:
    // Has strace refuse the running program's next writes into the cache, as a full disk would.
    ClientProcess::Attach refuseNextCacheWrites(int writes, QString *why)
    {
        const QString cache = cacheFile();
        return m_client->failNextCallsOn({cache, cache + "-wal"}, "pwrite64", writes, "ENOSPC", writesLog(), why);
    }

    // The call the service holds is answered, and its settle meets the refusals.
    void releaseIntoRefusals(int writes)
    {
        QVERIFY(m_standin.control("release").value("ok").toBool());
        QTRY_COMPARE_WITH_TIMEOUT(linesWith(writesLog(), "ENOSPC"), writes, runTimeoutMs);
    }

    QString writesLog() const { return m_root->filePath("writes.log"); }
    // A received item marked read, as the window leaves the change.
    int persistMarkRead(int faxId)
    {
        CacheDatabase cache;
        if (!cache.open())
            return 0;
        auto *request = new ObjectsRequest;
        request->taskid = cache.nextTaskId();
        request->objects[ObjectType::FaxReceived] = {faxId};
        const int taskId = request->taskid;
        TaskQueue queue(&cache);
        return queue.add(TaskType::MARK_READ, recordToVariant(request)) ? taskId : 0;
    }

    struct Run
    {
        // The write the program ends at, 0 for none; then by a kill, or by SIGTERM.
        int at = 0;
        int signal = SIGKILL;
        User user;
        std::unique_ptr<ClientProcess> client;
        QString output;
        int answered = 0;
        QString refusals;
        QString writes;
    };
    QString m_whyNotAttached;

    void startRun(Run &run)
    {
        use(run.user);
        run.client =
            std::make_unique<ClientProcess>(ClientProcess::foldersUnder(m_root->path()), m_standin.caFile());
        run.client->markBoxes();
        if (run.signal != SIGKILL)
            run.client->endsUnderTrace();
        QVERIFY(run.client->start());
    }

    void stopRun(Run &run)
    {
        run.client->kill();
        run.output += run.client->output();
    }

    template <typename Each> bool forEach(std::vector<Run> &runs, Each each)
    {
        for (Run &run : runs) {
            use(run.user);
            each(run);
            if (QTest::currentTestFailed())
                return false;
        }
        return true;
    }

    template <typename Done> bool allOf(std::vector<Run> &runs, Done done, int timeoutMs = runTimeoutMs)
    {
        return QTest::qWaitFor(
            [&] {
                return std::all_of(runs.begin(), runs.end(), [&](Run &run) {
                    use(run.user);
                    return done(run);
                });
            },
            timeoutMs);
    }

    // Each run goes the road above, in step with the others; a run at 0 is only traced. That many like
    // changes queued behind the two, their answers cut after the end.
    void refuseSettlesThenEnd(Made made, std::vector<Run> &runs, int cutBehind)
    {
        m_whyNotAttached.clear();
        const QString operation = makingOperation(made);
        const QString query = QStringLiteral("getModifiedObjects");
        // Each account reviewed by a first start, so that the next one only sends.
        // Its cache keeps how the service dates its items, as an earlier run leaves it: the SMS waiting for its
        // lookup is then found, not asked about.
        for (Run &run : runs) {
            newUser(false);
            QVERIFY(learntStamps());
            run.user = user();
            startRun(run);
        }
        QVERIFY(allOf(runs, [this](Run &) { return storedTimestamp() > 0; }));
        forEach(runs, [&](Run &run) {
            stopRun(run);
            const auto persist = [&] {
                return made == Made::Contact ? persistContact(contactName) : persistSend(smsText);
            };
            const int lost = persist();
            run.answered = persist();
            QVERIFY(lost >= 1000 && run.answered > lost);
            for (int behind = 0; behind < cutBehind; ++behind)
                QVERIFY(persist() > run.answered);
            // The account's own faults go first, each used up by one call: the first call dropped unread, the
            // lookup's change query held.
            for (const auto &[name, kind] : {std::pair{operation, "drop"}, {query, "hold"}}) {
                const QJsonObject fault{
                    {"operation", name}, {"kind", kind}, {"times", 1}, {"email", m_email}};
                QVERIFY(m_standin.control("inject", fault).value("ok").toBool());
            }
        });
        if (QTest::currentTestFailed())
            return;
        // Then each second call's answer held back.
        const QJsonObject heldAnswer{{"operation", operation}, {"kind", "hold"}, {"times", int(runs.size())}};
        QVERIFY(m_standin.control("inject", heldAnswer).value("ok").toBool());

        if (!forEach(runs, [this](Run &run) { startRun(run); }))
            return;
        QVERIFY(allOf(runs, [&](Run &) { return count(operation) == 2; }));
        std::map<QString, int> queries;
        forEach(runs, [&](Run &run) {
            queries[m_email] = count(query);
            const QString cache = cacheFile();
            run.refusals = m_root->filePath("refusals.log");
            QString why;
            const ClientProcess::Attach attach = run.client->failNextCallsOn(
                {cache, cache + "-wal"}, "pwrite64", 2, "ENOSPC", run.refusals, &why);
            if (attach == ClientProcess::Attach::Refused)
                m_whyNotAttached = why;
            QVERIFY2(attach != ClientProcess::Attach::TimedOut, qPrintable(why));
        });
        if (QTest::currentTestFailed() || !m_whyNotAttached.isEmpty())
            return;
        QVERIFY(m_standin.control("release").value("ok").toBool());
        // The settle and its retry refused; the change query held, so that nothing more is tried meanwhile.
        QVERIFY(allOf(runs, [&](Run &run) {
            return linesWith(run.refusals, "ENOSPC") == 2 && count(query) > queries[m_email];
        }));
        forEach(runs, [&](Run &run) {
            QVERIFY2(persistedTasks().contains(run.answered), qPrintable(state()));
            QVERIFY(run.client->detach());
            const QString cache = cacheFile();
            run.writes = writesLog();
            const QString end =
                QStringLiteral("signal=%1:when=%2").arg(run.signal == SIGKILL ? "KILL" : "TERM").arg(run.at);
            QString why;
            QVERIFY2(run.client->attachFault(
                         {cache, cache + "-wal"}, run.at > 0 ? "pwrite64" : "pwrite64,fdatasync",
                         run.at > 0 ? end : QString(), run.writes, &why) == ClientProcess::Attach::Attached,
                     qPrintable(why));
        });
        if (QTest::currentTestFailed())
            return;
        QVERIFY(m_standin.control("release").value("ok").toBool());
        // Ended at its write; one traced only writes its settle whole, with the rows' removal.
        QVERIFY(allOf(runs, [this](Run &run) {
            return run.at > 0
                       ? !run.client->isRunning()
                       : linesWith(run.writes, "fdatasync(") > 0 && !persistedTasks().contains(run.answered);
        }));
        forEach(runs, [&](Run &run) {
            const int exitCode = run.client->exitCode();
            stopRun(run);
            if (run.at > 0 && run.signal == SIGTERM)
                QVERIFY2(exitCode == 0, qPrintable(run.output));
        });
        m_standin.control("clear-injections");
        if (cutBehind > 0) {
            forEach(runs, [&](Run &) {
                const QJsonObject cut{
                    {"operation", operation}, {"kind", "close"}, {"times", cutBehind}, {"email", m_email}};
                QVERIFY(m_standin.control("inject", cut).value("ok").toBool());
            });
        }

        if (!forEach(runs, [this](Run &run) { startRun(run); }))
            return;
        const auto settled = [&](Run &) { return bothSettled(made) && reached(operation) == 2 + cutBehind; };
        if (!allOf(runs, settled, 2 * runTimeoutMs)) {
            forEach(runs, [&](Run &run) {
                QVERIFY2(settled(run), qPrintable(QStringLiteral("ended at write %1: made %2, %3")
                                                      .arg(run.at)
                                                      .arg(reached(operation))
                                                      .arg(state())));
            });
            return;
        }
        forEach(runs, [&](Run &run) {
            stopRun(run);
            QVERIFY2(toldOnlyNotNoted(run.output, notNotedBox()), qPrintable(run.output));
            // The one behind went out after the end, its answer cut (the counting run may have sent it).
            if (run.at > 0 && cutBehind > 0)
                QVERIFY2(state().contains(operation + "/close"), qPrintable(state()));
        });
    }
};

QTEST_MAIN(FailedSettlesTest)
#include "tst_failedsettles.moc"
