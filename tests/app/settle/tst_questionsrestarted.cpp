#include "AttemptNote.h"
#include "ObjectRef.h"
#include "ObjectType.h"
#include "QuestionsTestCase.h"

#include <QRegularExpression>
#include <csignal>
#include <functional>

// An edit of a task's attempt note, its fields as stored, against the cache's timestamp.
using NoteFieldsEdit = std::function<void(QStringList &fields, int cacheStamp)>;
Q_DECLARE_METATYPE(NoteFieldsEdit)

namespace {

// How the program ends while a question is up: its Quit, a desktop's shut-down, a crash.
enum class End { Quit, Term, Kill };

// The password the user types at a log-in, whose digest the settings keep.
const QString password = QStringLiteral("secret-r");

// A question shown, and the user's answer to it; none where the program was ended while it was up.
struct Asked
{
    QString question;
    QString answer;
};

// What a question on one of two like sends says of its place among them.
const QString likeSendsSaid = QStringLiteral("Of the 2 like SMS you sent about then");

// Some of the fields of an attempt note: the attempt's second, the change log's stamp and the due second come
// first; the attempt's wall reading and the item clock's low and high among the window's after the question.
enum NoteField { Second = 0, Stamp = 1, Due = 2, Wall = 6, Low = 8, High = 9 };
const qint64 elevenDaysMs = 11LL * 86400 * 1000;

NoteFieldsEdit elevenDaysBack(const QList<NoteField> &moved)
{
    return [moved](QStringList &fields, int) {
        for (const NoteField field : moved) {
            const qint64 by = field == Second || field == Due ? elevenDaysMs / 1000 : elevenDaysMs;
            fields[field] = QString::number(fields[field].toLongLong() - by);
        }
    };
}

// The listed item a question names, by its date as the lists show it.
QString namedItem(const QString &question)
{
    return QRegularExpression(QStringLiteral("dated (.+?), (in|and) ")).match(question).captured(1);
}

} // namespace

// Like sends queued while the program was down go out together; the service drops the first call unread and
// makes the others with their answers cut, and nothing has taught the program how the service dates its
// items: each send is asked about. The real program is answered as a user answers at the screen, and is ended
// while a question is up, and started again: whatever the user answers, each send reaches the service once,
// and none is lost. Closing a question is no answer, and a session's questions go with it.
class QuestionsRestartedTest : public QuestionsTestCase
{
    Q_OBJECT

private:
    // A reviewed user's single SMS made with its answer cut, dated an hour east of the replies' clock, which
    // nothing taught the program: the user is asked whether it goes again. The synchronisation cycles a
    // minute apart, the shortest interval a user can set.
    void queueSmsAskedAbout()
    {
        newUser(false);
        QVERIFY(SettingsStore::instance().setSyncInterval(1));
        review();
        QVERIFY(m_standin.control("stamp-offset", {{"minutes", 60}}).value("ok").toBool());
        QVERIFY(m_standin.inject("sendSmsAsynchronous", {{"kind", "close"}, {"times", 1}, {"email", m_email}})
                    .value("ok")
                    .toBool());
        QVERIFY(persistSend(smsText) >= 1000);
    }

    void end(End how)
    {
        if (how == End::Quit)
            QCOMPARE(give("quit"), ClientProcess::answeredMark + "quit");
        if (how == End::Kill)
            m_client->kill();
        else
            QVERIFY(how == End::Quit ? m_client->awaitEnd() : m_client->endWith(SIGTERM));
    }

    // The user's answer to each question as it comes, in turn (a "no" once the row's run out), the program
    // ended and started again when the question numbered endAt over the row comes up, until every send is
    // settled; the questions shown and their answers, in their order. What went otherwise in *why.
    QList<Asked> answerEachInTurn(const QStringList &answers, int endAt, End how, QString *why)
    {
        QList<Asked> asked;
        int given = 0;
        bool restarted = false;
        // The current start's questions dealt with.
        qsizetype handled = 0;
        startAnswered();
        for (;;) {
            // A send settled without a question leaves none up: every one settled ends the row.
            if (!QTest::qWaitFor([&] { return questions().size() > handled || tasksLeft().isEmpty(); },
                                 2 * runTimeoutMs)) {
                *why =
                    QStringLiteral("neither asked nor settled: %1 tasks left").arg(persistedTasks().size());
                return asked;
            }
            if (questions().size() == handled)
                break;
            asked += Asked{questions().value(handled++), QString()};
            if (!restarted && asked.size() == endAt) {
                end(how);
                restarted = true;
                handled = 0;
                startAnswered();
                continue;
            }
            const QString answer = answers.value(given++, QStringLiteral("no"));
            asked.last().answer = answer;
            if (give(answer) != ClientProcess::answeredMark + answer) {
                *why = QStringLiteral("the answer %1 was not taken").arg(answer);
                return asked;
            }
        }
        if (!restarted)
            *why = QStringLiteral("settled before the question it was to be ended at");
        return asked;
    }

    // The note the program writes as the task's call goes out now, on the clock the cache keeps, then edited.
    bool noteAttempt(int taskId, const NoteFieldsEdit &edit)
    {
        CacheDatabase cache;
        StampClock clock;
        if (!cache.open() || !clock.restore(cache.itemStampOffset()))
            return false;
        AttemptWindow window = AttemptWindow::now(clock);
        window.setCallBoundMs(runTimeoutMs);
        if (!AttemptNote{window, cache.timestamp()}.write(cache, taskId))
            return false;
        QStringList fields = cache.getTaskParam(taskId, "GOING_OUT").split(' ');
        edit(fields, cache.timestamp());
        return cache.setTaskParam(taskId, "GOING_OUT", fields.join(' '));
    }

    // Whether a settle took the item for a send of the user's; none when the cache could not tell.
    std::optional<bool> claimed(int smsId)
    {
        CacheDatabase cache;
        return cache.open() ? cache.isClaimed(ObjectRef(smsId, ObjectType::SmsSent)) : std::nullopt;
    }

private slots:
    void initTestCase()
    {
        if (!startStandin())
            QSKIP("the build's service host is not the loopback address");
    }

    // Each order of answers, the program ended at the first question up or between two answers: every send at
    // the service once. A "No" takes the item its question names for that send, so no later question names it
    // where the service lists one item alone.
    void eachSendOnceAcrossARestart_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("sends");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<int>("endAt");
        QTest::addColumn<End>("end");
        const QStringList noes{"no", "no", "no"};
        QTest::newRow("2 SMS, no, no; quit at the first") << Kind::Sms << 2 << noes << 1 << End::Quit;
        QTest::newRow("2 SMS, no, no; SIGTERM at the first") << Kind::Sms << 2 << noes << 1 << End::Term;
        QTest::newRow("2 SMS, no, no; killed at the first") << Kind::Sms << 2 << noes << 1 << End::Kill;
        QTest::newRow("3 SMS, no to each; quit at the first") << Kind::Sms << 3 << noes << 1 << End::Quit;
        QTest::newRow("2 faxes, no, no; SIGTERM at the first") << Kind::Fax << 2 << noes << 1 << End::Term;
        QTest::newRow("2 SMS, yes, no; killed at the first")
            << Kind::Sms << 2 << QStringList{"yes", "no"} << 1 << End::Kill;
        QTest::newRow("2 SMS, no, yes; quit at the first")
            << Kind::Sms << 2 << QStringList{"no", "yes"} << 1 << End::Quit;
        QTest::newRow("3 SMS, no to each; killed at the second") << Kind::Sms << 3 << noes << 2 << End::Kill;
        QTest::newRow("3 SMS, no to each; quit at the second") << Kind::Sms << 3 << noes << 2 << End::Quit;
    }

    void eachSendOnceAcrossARestart()
    {
        QFETCH(Kind, kind);
        QFETCH(int, sends);
        QFETCH(QStringList, answers);
        QFETCH(int, endAt);
        QFETCH(End, end);
        queueLikeSends(kind, sends);
        QString why;
        const QList<Asked> asked = answerEachInTurn(answers, endAt, end, &why);
        QStringList shown;
        for (const Asked &question : asked)
            shown += question.answer + ": " + question.question;
        QVERIFY2(why.isEmpty(), qPrintable(why + '\n' + shown.join('\n')));
        const int made = reached(operationOf(kind));
        QVERIFY2(made == sends,
                 qPrintable(QStringLiteral("%1 made of %2 sends, asked:\n").arg(made).arg(sends) +
                            shown.join('\n')));
        QCOMPARE(persistedTasks(), QList<int>());
        if (sends != 2)
            return;
        // The one item listed: once a "No" took it, it is no other send's.
        for (qsizetype taken = 0; taken < asked.size(); ++taken) {
            if (asked[taken].answer != QLatin1String("no"))
                continue;
            for (qsizetype later = taken + 1; later < asked.size(); ++later)
                QVERIFY2(namedItem(asked[later].question) != namedItem(asked[taken].question),
                         qPrintable(shown.join('\n')));
        }
    }

    // "Yes" to the first of two like SMS while the pump waits on a change query the service holds back, and
    // the program killed before that send's call goes out: the answer is kept. The next start does not ask it
    // again, the other question no longer counts it among the like sends, and each send reaches the service
    // once.
    void yesIsKeptAcrossAKill()
    {
        queueLikeSends(Kind::Sms, 2);
        // The next timed cycle comes within a minute.
        QVERIFY(SettingsStore::instance().setSyncInterval(1));
        startAnswered();
        QVERIFY(awaitQuestions(1));
        QVERIFY(!outputLines().filter(likeSendsSaid).isEmpty());
        QVERIFY(m_standin.inject("getModifiedObjects", {{"kind", "hold"}, {"times", 1}, {"email", m_email}})
                    .value("ok")
                    .toBool());
        const auto held = [this] {
            const QJsonArray queries = requests("getModifiedObjects");
            return std::any_of(queries.begin(), queries.end(),
                               [](const QJsonValue &query) { return query["reply"]["injected"] == "hold"; });
        };
        QVERIFY(QTest::qWaitFor(held, 3 * runTimeoutMs));
        const int calls = count("sendSmsAsynchronous");
        QCOMPARE(give("yes"), ClientProcess::answeredMark + "yes");
        m_client->kill();
        QCOMPARE(count("sendSmsAsynchronous"), calls);
        QVERIFY(m_standin.control("release").value("ok").toBool());

        startAnswered();
        const qsizetype asked = answerEachNo(operationOf(Kind::Sms), 2);
        const QStringList lines = outputLines();
        QVERIFY2(asked == 1 && lines.filter(likeSendsSaid).isEmpty(), qPrintable(lines.join('\n')));
        QVERIFY(tasksLeft().isEmpty());
        QCOMPARE(reached("sendSmsAsynchronous"), 2);
    }

    // Esc on the question, or its window's close: no answer. The send is neither dropped nor sent, and the
    // same question comes again in the same session, within a minute; then the answer given counts: "No" takes
    // the listed SMS, "Yes" sends it again.
    void closedQuestionIsAskedAgain_data()
    {
        QTest::addColumn<QString>("closing");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("made");
        QTest::newRow("Esc, then no") << "esc"
                                      << "no" << 1;
        QTest::newRow("closed, then yes") << "close"
                                          << "yes" << 2;
    }

    void closedQuestionIsAskedAgain()
    {
        QFETCH(QString, closing);
        QFETCH(QString, answer);
        QFETCH(int, made);
        queueSmsAskedAbout();
        startAnswered();
        QVERIFY(awaitQuestions(1));
        const QList<int> tasks = persistedTasks();
        QCOMPARE(tasks.size(), 1);
        QCOMPARE(give(closing), ClientProcess::answeredMark + closing);
        // The next cycle's end, a minute away at the most, with the time it takes; a send dropped or sent
        // meanwhile ends the wait.
        (void)QTest::qWaitFor([&] { return questions().size() >= 2 || tasksLeft() != tasks; },
                              3 * runTimeoutMs);
        QCOMPARE(persistedTasks(), tasks);
        QCOMPARE(reached("sendSmsAsynchronous"), 1);
        QVERIFY2(questions().size() == 2, qPrintable(QStringLiteral("asked %1 times over %2 change queries")
                                                         .arg(questions().size())
                                                         .arg(count("getModifiedObjects"))));
        QCOMPARE(questions().value(1), questions().value(0));
        QCOMPARE(give(answer), ClientProcess::answeredMark + answer);
        QVERIFY(QTest::qWaitFor([this] { return tasksLeft().isEmpty(); }, 2 * runTimeoutMs));
        QCOMPARE(reached("sendSmsAsynchronous"), made);
    }

    // The SMS the account sent eleven days ago, and a like SMS queued now whose call went out unanswered, its
    // note edited one field at a time. The note as written places the attempt now: the old SMS, changed
    // since, is asked about by name, no clock telling it apart for sure. Edited, it is asked about naming
    // nothing: nothing is sent and nothing taken before the answer, then the SMS reaches the service once.
    void editedNoteIsAskedNamingNothing_data()
    {
        QTest::addColumn<NoteFieldsEdit>("edit");
        // Whether the old SMS changes at the service after the cache's timestamp: a start then lists it.
        QTest::addColumn<bool>("oldSmsChanged");
        QTest::addColumn<bool>("namesTheOldSms");
        QTest::newRow("as written") << NoteFieldsEdit([](QStringList &, int) {}) << true << true;
        QTest::newRow("an item clock narrow but eleven days off")
            << elevenDaysBack({Low, High}) << true << false;
        QTest::newRow("the window's wall eleven days before the first field")
            << elevenDaysBack({Wall}) << true << false;
        QTest::newRow("the whole attempt eleven days back")
            << elevenDaysBack({Second, Due, Wall}) << true << false;
        QTest::newRow("a first field that is no number")
            << NoteFieldsEdit([](QStringList &fields, int) { fields[Second] = "x"; }) << true << false;
        // The old SMS listed before the cache's timestamp only: a list from there seems to cover the attempt.
        QTest::newRow("a stamp beyond the cache's") << NoteFieldsEdit([](QStringList &fields, int stamp) {
            fields[Stamp] = QString::number(stamp + 5);
        }) << false << false;
    }

    void editedNoteIsAskedNamingNothing()
    {
        QFETCH(NoteFieldsEdit, edit);
        QFETCH(bool, oldSmsChanged);
        QFETCH(bool, namesTheOldSms);
        const QString elevenDaysAgo =
            QDateTime::currentDateTimeUtc().addMSecs(-elevenDaysMs).toString("yyyy-MM-dd HH:mm:ss");
        newUser(false, {{"sentSms", QJsonArray{QJsonObject{{"recipients", QJsonArray{"+3366"}},
                                                          {"status", 1},
                                                          {"content", smsText},
                                                          {"date", elevenDaysAgo}}}}});
        review();
        const QList<qtSMSSentInfo> sent = cachedObjects().smsessent;
        QCOMPARE(sent.size(), 1);
        const int oldSms = sent.first().id;
        QVERIFY(learntStamps());
        const int taskId = persistSend(smsText);
        QVERIFY(taskId >= 1000);
        QVERIFY(noteAttempt(taskId, edit));
        // Something is listed after the cache's timestamp in any case.
        QVERIFY(m_standin.control("received-fax", {{"email", m_email}, {"sender", "+3317"}})
                    .value("ok")
                    .toBool());
        if (oldSmsChanged)
            QVERIFY(m_standin
                        .control("change", {{"email", m_email},
                                            {"object", oldSms},
                                            {"type", ObjectType::SmsSent},
                                            {"action", 1}})
                        .value("ok")
                        .toBool());

        startAnswered();
        (void)QTest::qWaitFor([&] { return !questions().isEmpty() || tasksLeft().isEmpty(); },
                              2 * runTimeoutMs);
        const QString question = questions().value(0);
        QVERIFY2(!question.isEmpty(),
                 qPrintable(QStringLiteral("not asked: %1 sent, %2 tasks left, the old SMS "
                                           "claimed: %3")
                                .arg(reached("sendSmsAsynchronous"))
                                .arg(persistedTasks().size())
                                .arg(claimed(oldSms).value_or(true))));
        QCOMPARE(namedItem(question).isEmpty(), !namesTheOldSms);
        QCOMPARE(reached("sendSmsAsynchronous"), 0);
        QCOMPARE(claimed(oldSms), std::optional<bool>(false));
        QCOMPARE(give("yes"), ClientProcess::answeredMark + "yes");
        QVERIFY(QTest::qWaitFor([this] { return tasksLeft().isEmpty(); }, 2 * runTimeoutMs));
        QCOMPARE(reached("sendSmsAsynchronous"), 1);
        QCOMPARE(claimed(oldSms), std::optional<bool>(false));
    }

    // A log-out takes the session's question with it: no box is left up to answer, and the next log-in asks
    // again, where the answer counts.
    void questionGoesWithItsSession()
    {
        queueSmsAskedAbout();
        startAnswered();
        QVERIFY(awaitQuestions(1));
        QCOMPARE(give("logout"), ClientProcess::answeredMark + "logout");
        QCOMPARE(give("no"), ClientProcess::notAnsweredMark + "no");
        QCOMPARE(persistedTasks().size(), 1);
        QCOMPARE(give("login " + password), ClientProcess::answeredMark + "login " + password);
        QVERIFY(awaitQuestions(2));
        QCOMPARE(give("no"), ClientProcess::answeredMark + "no");
        QVERIFY(QTest::qWaitFor([this] { return tasksLeft().isEmpty(); }, 2 * runTimeoutMs));
        QCOMPARE(reached("sendSmsAsynchronous"), 1);
    }
};

QTEST_MAIN(QuestionsRestartedTest)
#include "tst_questionsrestarted.moc"
