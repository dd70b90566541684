#include "AttachmentInfo.h"
#include "AttemptNote.h"
#include "CacheDatabase.h"
#include "ItemTexts.h"
#include "LearntClock.h"
#include "StampClock.h"
#include "ConnectProxy.h"
#include "MainWindowTestCase.h"
#include "QelvoxAPI.h"
#include "RecordVariant.h"
#include "SendFaxRequest.h"
#include "SendSmsRequest.h"
#include "ServiceClock.h"
#include "SettingsStore.h"
#include "StandinWaits.h"
#include "TaskType.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QTimeZone>

namespace {

const QString smsText = QStringLiteral("Once whatever the clocks say");
const QString faxNumber = QStringLiteral("+3314");

// What goes wrong with the clocks around a lost SMS and a lost fax.
enum class Fault {
    // The computer's wall clock set a minute forward while the SMS's call hangs; then the call is cut.
    StepDuringSlowCall,
    // The same once the service's dates are learnt, before the SMS goes: its window is read on the clock as
    // learnt, moved back by the step.
    StepBeforeTheCall,
    // The service moves the zone it dates its items in from UTC+1 to UTC+2 between two sessions.
    ZoneMovedBetweenSessions,
    // The same within one session, between a send whose answer came and the lost SMS.
    ZoneMovedWithinSession,
    // The replies' Date is 3 hours off, missing or unreadable for a session, then right again.
    DateOffThreeHours,
    DateMissing,
    DateUnreadable,
    // The service's item dates run 1 or 3 minutes apart from its replies' Date.
    StampsOneMinuteOff,
    StampsThreeMinutesOff,
    // The user's fax dropped by the service unanswered, without acting on it; as its call ends, another
    // client of the account faxes another document to the same number.
    AnothersFaxAsTheCallEnds,
};

const QByteArray usersDocument = QByteArrayLiteral("%PDF-1.4 the user's");

} // namespace

// A lost SMS and a lost fax while the clocks the lookup reads move or lie: each reaches the service once, or
// the user is asked and it goes once more only when the user says so; none goes twice, none is dropped
// unasked.
class ClockFaultsTest : public MainWindowTestCase
{
    Q_OBJECT

private:
    ConnectProxy m_proxy;

    bool control(const char *command, const QJsonObject &body)
    {
        return m_session.standin().control(command, body).value("ok").toBool();
    }

    // A send whose answer came, and its item fetched: what the service's dates read is learnt from it.
    void sendWithAnswer(const QString &text)
    {
        QVERIFY(m_session.sendSms(text));
        QTRY_VERIFY_WITH_TIMEOUT(m_session.requests("sendSmsAsynchronous").size() >= 1, standinTimeoutMs);
        QVERIFY(m_session.settle());
        m_session.syncNow();
        QTRY_COMPARE_WITH_TIMEOUT(MainWindowSession::countSms(m_session.cachedObjects(), text), 1, standinTimeoutMs);
        QVERIFY(m_session.settle());
    }

    static SendFaxRequest *faxOf(const QByteArray &document)
    {
        auto *fax = new SendFaxRequest;
        fax->numbers = {faxNumber};
        auto *attachment = new AttachmentInfo;
        attachment->filename = QStringLiteral("letter.pdf");
        attachment->data = document.toBase64();
        fax->attachments = {attachment};
        return fax;
    }

    int persistFax(const QByteArray &document)
    {
        SendFaxRequest *fax = faxOf(document);
        fax->taskid = m_session.nextTaskId();
        return m_session.persistTask(TaskType::SEND_FAX, recordToVariant(fax));
    }

    // Out of the session and back with an SMS and a fax persisted whose answers are lost; each question is
    // answered as given (1: "No", it went; 0: "Yes", send it).
    void lostSmsAndFaxInANewSession(const MainWindowSession::Account &account, const QList<int> &answers)
    {
        m_session.logOut();
        QVERIFY(m_session.persistSms(smsText) >= 1000);
        QVERIFY(persistFax(usersDocument) >= 1000);
        m_session.service().injectOnce("sendSmsAsynchronous", {{"kind", "close"}});
        m_session.service().injectOnce("sendFaxRegister", {{"kind", "close"}});
        m_session.prompts().boxAnswers = answers;
        m_session.logIn(account);
        QTRY_COMPARE_WITH_TIMEOUT(m_session.prompts().boxes.size(), answers.size(), 3 * standinTimeoutMs);
        QVERIFY(m_session.settleThroughBackOffs());
    }

    void lostFaxBesideAnothers(const MainWindowSession::Account &account, const QList<int> &answers)
    {
        m_session.logOut();
        QVERIFY(m_session.persistSms(smsText) >= 1000);
        QVERIFY(persistFax(usersDocument) >= 1000);
        m_session.service().injectOnce("sendSmsAsynchronous", {{"kind", "close"}});
        m_session.service().injectOnce("sendFaxRegister", {{"kind", "drop"}, {"delayMs", 1000}});
        m_session.prompts().boxAnswers = answers;
        m_session.logIn(account);
        QTRY_COMPARE_WITH_TIMEOUT(m_session.requests("sendFaxRegister").size(), 1, standinTimeoutMs);
        SendFaxRequest anothers;
        anothers.numbers = {faxNumber};
        auto *attachment = new AttachmentInfo;
        attachment->filename = QStringLiteral("other.pdf");
        attachment->data = QByteArrayLiteral("%PDF-1.4 another's").toBase64();
        anothers.attachments = {attachment};
        // The service's calls are made one at a time: this one goes out as the user's ends, before the
        // program's next.
        QCOMPARE(QelvoxAPI::sendFaxRegister(&anothers).status(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_session.prompts().boxes.size(), answers.size(), 3 * standinTimeoutMs);
        QVERIFY(m_session.settleThroughBackOffs());
    }

    // How many faxes of the document the service made: its requests not dropped.
    int faxesMadeOf(const QByteArray &document)
    {
        int made = 0;
        for (const QJsonValue &request : m_session.requests("sendFaxRegister")) {
            const QJsonArray attachments = request["attachments"].toArray();
            if (!attachments.isEmpty() && attachments.first()["base64"].toString() == document.toBase64() &&
                request["reply"]["injected"].toString() != QLatin1String("drop"))
                ++made;
        }
        return made;
    }
    int usersFaxesMade() { return faxesMadeOf(usersDocument); }

    // The lost SMS of this session, sent from the send dialog, its answer cut off.
    void lostSmsInThisSession(const QList<int> &answers)
    {
        m_session.service().injectOnce("sendSmsAsynchronous", {{"kind", "close"}});
        m_session.prompts().boxAnswers = answers;
        QVERIFY(m_session.sendSms(smsText));
        QTRY_COMPARE_WITH_TIMEOUT(m_session.prompts().boxes.size(), answers.size(), 3 * standinTimeoutMs);
        QVERIFY(m_session.settleThroughBackOffs());
    }

    // Another client of the account sends the user's text to the same number, while the user's call waits.
    void anotherSendsTheSameSms(const QString &number)
    {
        SendSmsRequest anothers;
        anothers.numbers = {number};
        anothers.content = smsText;
        QCOMPARE(QelvoxAPI::sendSmsAsynchronous(&anothers).status(), 0);
    }

    // The user's SMS to the number, whose call was dropped, is asked about beside another's like it; told to
    // send, it goes once more, and the next cycle lists it, as any send.
    void verifyAskedAndSentOnce(const QString &number)
    {
        QTRY_COMPARE_WITH_TIMEOUT(m_session.prompts().boxes.size(), 1, 3 * standinTimeoutMs);
        QVERIFY(m_session.settleThroughBackOffs());
        QTRY_VERIFY_WITH_TIMEOUT(m_session.persistedTasks().isEmpty(), standinTimeoutMs);
        const QStringList boxes = m_session.takeBoxTexts();
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes.first().startsWith("Your SMS to " + number + ", sent at "), qPrintable(boxes.first()));
        // The dropped call, another's, and the user's sent again.
        QCOMPARE(m_session.requests("sendSmsAsynchronous").size(), 3);
        QVERIFY(m_session.syncToService());
        QVERIFY(m_session.settle());
        QCOMPARE(MainWindowSession::countSms(m_session.cachedObjects(), smsText), 2);
    }

    void stepDuringSlowCall()
    {
        QVERIFY(callThroughTheProxy());
        m_session.service().injectOnce("sendSmsAsynchronous", {{"kind", "hold"}});
        const int before = m_session.requests("sendSmsAsynchronous").size();
        QVERIFY(m_session.sendSms(smsText));
        QTRY_COMPARE_WITH_TIMEOUT(m_session.requests("sendSmsAsynchronous").size(), before + 1, standinTimeoutMs);
        ServiceClock::setComputerSkew(60);
        m_proxy.cutOpenConnections();
        QVERIFY(control("release", {}));
        QVERIFY(m_session.settleThroughBackOffs());
    }

    // The calls go through the test's proxy from now on, so that it can cut the one in flight.
    bool callThroughTheProxy()
    {
        SettingsStore &settings = SettingsStore::instance();
        if (!settings.setProxyEnabled(1) || !settings.setProxyHost(QStringLiteral("127.0.0.1")) ||
            !settings.setProxyPort(m_proxy.port()))
            return false;
        QelvoxAPI::resetConnection();
        return true;
    }

protected:
    void setUpTestCase() override { m_proxy.redirectTo(m_session.standin().httpsPort()); }

    void tearDown() override
    {
        ServiceClock::setComputerSkew(0);
        control("stamp-offset", {{"minutes", 0}});
        control("reply-date", {{"mode", "right"}});
        MainWindowTestCase::tearDown();
    }

private slots:
    void lostSendsOnceWhateverTheClocks_data()
    {
        QTest::addColumn<int>("fault");
        // Whether a send whose answer came has told the client how the service's dates read.
        QTest::addColumn<bool>("learnt");
        // Whether the user is asked about the lost SMS. A lost fax whose like one is listed is always asked
        // about: the service lists nothing of its documents.
        QTest::addColumn<bool>("smsAsked");
        QTest::newRow("clock set a minute forward while the call hangs") << int(Fault::StepDuringSlowCall)
                                                                         << true << false;
        QTest::newRow("clock set a minute forward before the call") << int(Fault::StepBeforeTheCall) << true
                                                                    << false;
        QTest::newRow("zone moved between sessions") << int(Fault::ZoneMovedBetweenSessions) << true << true;
        QTest::newRow("zone moved within a session") << int(Fault::ZoneMovedWithinSession) << true << true;
        QTest::newRow("Date 3 hours off for a session") << int(Fault::DateOffThreeHours) << true << false;
        QTest::newRow("Date missing for a session") << int(Fault::DateMissing) << true << false;
        QTest::newRow("Date unreadable for a session") << int(Fault::DateUnreadable) << true << false;
        QTest::newRow("dates 1 minute off the Date") << int(Fault::StampsOneMinuteOff) << true << false;
        QTest::newRow("dates 3 minutes off the Date") << int(Fault::StampsThreeMinutesOff) << true << false;
        QTest::newRow("dates 3 minutes off the Date, nothing learnt") << int(Fault::StampsThreeMinutesOff)
                                                                      << false << true;
        QTest::newRow("another's fax, another document, as the call ends")
            << int(Fault::AnothersFaxAsTheCallEnds) << true << false;
    }

    void lostSendsOnceWhateverTheClocks()
    {
        QFETCH(int, fault);
        QFETCH(bool, learnt);
        QFETCH(bool, smsAsked);
        const MainWindowSession::Account account = m_session.addAccount();
        m_session.logIn(account);
        QVERIFY(m_session.settle());
        switch (Fault(fault)) {
        case Fault::ZoneMovedBetweenSessions:
        case Fault::ZoneMovedWithinSession:
            QVERIFY(control("stamp-offset", {{"minutes", 60}}));
            break;
        case Fault::DateOffThreeHours:
            QVERIFY(control("reply-date", {{"mode", "right"}, {"offsetSeconds", 3 * 3600}}));
            break;
        case Fault::DateMissing:
            QVERIFY(control("reply-date", {{"mode", "missing"}}));
            break;
        case Fault::DateUnreadable:
            QVERIFY(control("reply-date", {{"mode", "garbled"}}));
            break;
        case Fault::StampsOneMinuteOff:
            QVERIFY(control("stamp-offset", {{"seconds", 60}}));
            break;
        case Fault::StampsThreeMinutesOff:
            QVERIFY(control("stamp-offset", {{"seconds", 180}}));
            break;
        default:
            break;
        }
        if (learnt)
            sendWithAnswer(QStringLiteral("Tells the clock"));
        m_session.service().reset();
        // "No": the listed one is the user's. Of another's fax, the user says to send.
        const QList<int> smsAnswer = smsAsked ? QList<int>{1} : QList<int>{};
        const bool anothersFax = Fault(fault) == Fault::AnothersFaxAsTheCallEnds;
        const QList<int> faxAnswer{anothersFax ? 0 : 1};

        switch (Fault(fault)) {
        case Fault::StepDuringSlowCall:
            stepDuringSlowCall();
            break;
        case Fault::StepBeforeTheCall:
            ServiceClock::setComputerSkew(60);
            lostSmsInThisSession(smsAnswer);
            break;
        case Fault::ZoneMovedWithinSession:
            QVERIFY(control("stamp-offset", {{"minutes", 120}}));
            lostSmsInThisSession(smsAnswer);
            break;
        case Fault::ZoneMovedBetweenSessions:
            m_session.logOut();
            QVERIFY(control("stamp-offset", {{"minutes", 120}}));
            lostSmsAndFaxInANewSession(account, smsAnswer + faxAnswer);
            break;
        case Fault::AnothersFaxAsTheCallEnds:
            lostFaxBesideAnothers(account, smsAnswer + faxAnswer);
            break;
        default:
            lostSmsAndFaxInANewSession(account, smsAnswer + faxAnswer);
            break;
        }
        const QStringList boxes = m_session.takeBoxTexts();
        QTRY_VERIFY_WITH_TIMEOUT(m_session.persistedTasks().isEmpty(), standinTimeoutMs);
        // A send that went again after its question is listed by the next cycle, as any send.
        QVERIFY(m_session.syncToService());
        QVERIFY(m_session.settle());
        const qtObjectsInfo objects = m_session.cachedObjects();
        const bool faxLost = Fault(fault) != Fault::StepDuringSlowCall && Fault(fault) != Fault::StepBeforeTheCall &&
                             Fault(fault) != Fault::ZoneMovedWithinSession;
        QCOMPARE(boxes.size(), int(smsAsked) + int(faxLost));
        const auto asks = [&boxes](const char *start) {
            return std::count_if(boxes.begin(), boxes.end(),
                                 [start](const QString &box) { return box.startsWith(start); });
        };
        QVERIFY2(asks("Your SMS to ") == int(smsAsked), qPrintable(boxes.join('|')));
        QCOMPARE(MainWindowSession::countSms(objects, smsText), 1);
        QCOMPARE(m_session.requests("sendSmsAsynchronous").size(), 1);
        if (faxLost) {
            QVERIFY2(asks("Your fax to +3314, sent at ") == 1, qPrintable(boxes.join('|')));
            QCOMPARE(usersFaxesMade(), 1);
            QCOMPARE(objects.faxessent.size(), anothersFax ? 2 : 1);
        }
        // A later, healthy session learns nothing wrong from this one: a lost SMS there is found.
        if (learnt && !smsAsked) {
            control("reply-date", {{"mode", "right"}});
            m_session.service().reset();
            m_session.logOut();
            QVERIFY(m_session.persistSms(QStringLiteral("Later")) >= 1000);
            m_session.service().injectOnce("sendSmsAsynchronous", {{"kind", "close"}});
            m_session.logIn(account);
            QVERIFY(m_session.settleThroughBackOffs());
            QCOMPARE(m_session.requests("sendSmsAsynchronous").size(), 1);
            QCOMPARE(MainWindowSession::countSms(m_session.cachedObjects(), QStringLiteral("Later")), 1);
            QCOMPARE(m_session.takeBoxTexts(), QStringList());
        }
    }

    // Two faxes to one number 20 s apart, both answers lost, nothing learnt of the service's dates: the first
    // as a start finds it after the program was killed in its call (its note says it went out 20 s ago, and the
    // service dated its copy then), the second sent now. Each question names the fax's own copy and when it
    // was sent; answered as a user would (it went), each fax is made once. Where the second never reached the
    // service, only the first is asked about, with its copy, and the second goes again by itself.
    void lostFaxesEachNameTheirOwnCopy_data()
    {
        QTest::addColumn<bool>("secondMade");
        QTest::newRow("both made") << true;
        QTest::newRow("the second dropped unread") << false;
    }

    void lostFaxesEachNameTheirOwnCopy()
    {
        QFETCH(bool, secondMade);
        const MainWindowSession::Account account = m_session.addAccount();
        m_session.logIn(account);
        QVERIFY(m_session.settle());
        const QByteArray first = QByteArrayLiteral("%PDF-1.4 the first");
        const QByteArray second = QByteArrayLiteral("%PDF-1.4 the second");
        const int firstTask = persistFax(first);
        QVERIFY(firstTask >= 1000);
        // Its call: made by the service 20 s ago, its answer lost.
        QVERIFY(control("stamp-offset", {{"seconds", -20}}));
        const std::unique_ptr<SendFaxRequest> made(faxOf(first));
        QCOMPARE(QelvoxAPI::sendFaxRegister(made.get()).status(), 0);
        QVERIFY(control("stamp-offset", {{"seconds", 0}}));
        ClockReading sent = ClockReading::now();
        sent.steadyMs -= 20000;
        sent.wallMs -= 20000;
        AttemptWindow window = AttemptWindow::at(sent, StampClock());
        window.setCallBoundMs(60000);
        const AttemptNote note{window, m_session.cache().timestamp()};
        QVERIFY(note.write(m_session.cache(), firstTask));
        m_session.logOut();

        QVERIFY(persistFax(second) >= 1000);
        m_session.service().injectOnce("sendFaxRegister", {{"kind", secondMade ? "close" : "drop"}});
        m_session.prompts().boxAnswers = {1, 1};
        m_session.logIn(account);
        QTRY_COMPARE_WITH_TIMEOUT(m_session.prompts().boxes.size(), secondMade ? 2 : 1, 3 * standinTimeoutMs);
        QVERIFY(m_session.settleThroughBackOffs());
        QTRY_VERIFY_WITH_TIMEOUT(m_session.persistedTasks().isEmpty(), standinTimeoutMs);
        const QStringList boxes = m_session.takeBoxTexts();
        QCOMPARE(boxes.size(), secondMade ? 2 : 1);
        // A fax sent again is listed by the next cycle, as any send.
        QVERIFY(m_session.syncToService());
        QVERIFY(m_session.settle());

        QList<qtFAXSentInfo> copies = m_session.cachedObjects().faxessent;
        QCOMPARE(copies.size(), 2);
        std::sort(copies.begin(), copies.end(), [](const auto &one, const auto &other) { return one.id < other.id; });
        const int shift = m_session.cache().timeShift();
        const QRegularExpression asked(QStringLiteral("sent at (.+), may .* dated (.+), in "));
        // Each question's own send time and the copy it names, in the order the faxes were sent.
        QList<QPair<QDateTime, QString>> named;
        for (const QString &box : boxes) {
            const QRegularExpressionMatch found = asked.match(box);
            QVERIFY2(found.hasMatch(), qPrintable(box));
            named.append({QDateTime::fromString(found.captured(1), "dd-MM-yyyy hh:mm:ss"), found.captured(2)});
        }
        std::sort(named.begin(), named.end());
        QStringList sentAt;
        for (int index = 0; index < named.size(); ++index) {
            sentAt.append(named.at(index).first.toString("dd-MM-yyyy hh:mm:ss"));
            QCOMPARE(named.at(index).second, dateText(copies.at(index), shift));
        }
        // On the lists' clock: nothing learnt, the service's dates are read as UTC, as the replies' Date tells
        // the service's clock (to the second), and shifted as the lists shift them.
        const QDateTime sentOnListsClock =
            QDateTime::fromMSecsSinceEpoch(sent.wallMs, QTimeZone::utc()).addSecs(shift);
        const QDateTime read = QDateTime::fromString(sentAt.first(), "dd-MM-yyyy hh:mm:ss");
        const QDateTime firstShown(read.date(), read.time(), QTimeZone::utc());
        QVERIFY2(qAbs(firstShown.secsTo(sentOnListsClock)) <= 1, qPrintable(sentAt.first()));
        if (secondMade) {
            const QDateTime firstSent = QDateTime::fromString(sentAt.first(), "dd-MM-yyyy hh:mm:ss");
            const QDateTime secondSent = QDateTime::fromString(sentAt.last(), "dd-MM-yyyy hh:mm:ss");
            QVERIFY2(firstSent.secsTo(secondSent) >= 19, qPrintable(sentAt.join(" / ")));
        }
        for (const QByteArray &document : {first, second})
            QCOMPARE(faxesMadeOf(document), 1);
    }

    // The service stamps its items an hour east of UTC, and nothing is learnt of that yet: the window is only a
    // guess from the replies' Date read as UTC. Another client's SMS of the same text to the same number, made
    // an hour before the user's and so dated inside that guess, is asked about, never taken for the user's,
    // whose call was dropped unread; told to send, the user's SMS goes once.
    void guessedWindowOnlyAsks()
    {
        const MainWindowSession::Account account = m_session.addAccount();
        m_session.logIn(account);
        QVERIFY(m_session.settle());
        QVERIFY(control("stamp-offset", {{"minutes", 60}}));
        m_session.logOut();
        QVERIFY(m_session.persistSms(smsText) >= 1000);
        m_session.service().injectOnce("sendSmsAsynchronous", {{"kind", "drop"}, {"delayMs", 1000}});
        m_session.prompts().boxAnswers = {0};
        m_session.logIn(account);
        QTRY_COMPARE_WITH_TIMEOUT(m_session.requests("sendSmsAsynchronous").size(), 1, standinTimeoutMs);
        // Dated as the service dated one made an hour ago: the hour east of UTC taken off.
        QVERIFY(control("stamp-offset", {{"minutes", 0}}));
        anotherSendsTheSameSms(QStringLiteral("+3366"));
        QVERIFY(control("stamp-offset", {{"minutes", 60}}));
        verifyAskedAndSentOnce(QStringLiteral("+3366"));
    }

    // The user's SMS call hangs while the computer's clock is set a minute forward, and is cut off unanswered,
    // the service having made nothing; another client of the account sends the same text, dated 30 s later.
    // The call lasted a moment on the steady clock, so the other's SMS lies outside its window, where only the
    // clock set since could put it within: the user is asked, never told it went. Told to send, the user's SMS
    // goes once.
    void clockSetDuringACallStretchesNoWindow()
    {
        const MainWindowSession::Account account = m_session.addAccount();
        m_session.logIn(account);
        QVERIFY(m_session.settle());
        sendWithAnswer(QStringLiteral("Tells the clock"));
        m_session.service().reset();
        QVERIFY(callThroughTheProxy());
        m_session.service().injectOnce("sendSmsAsynchronous", {{"kind", "drop"}, {"delayMs", 60000}});
        m_session.prompts().boxAnswers = {0};
        QVERIFY(m_session.sendSms(smsText));
        QTRY_COMPARE_WITH_TIMEOUT(m_session.requests("sendSmsAsynchronous").size(), 1, standinTimeoutMs);
        ServiceClock::setComputerSkew(60);
        m_proxy.cutOpenConnections();
        QVERIFY(control("stamp-offset", {{"seconds", 30}}));
        anotherSendsTheSameSms(QStringLiteral("+3377"));
        QVERIFY(control("stamp-offset", {{"seconds", 0}}));
        verifyAskedAndSentOnce(QStringLiteral("+3377"));
    }

    // A question left unanswered when the session ends is asked again at the next start in the same words:
    // it names the item the service lists, its date and its folder, as the first did.
    void unansweredQuestionIsAskedAgainInTheSameWords()
    {
        const MainWindowSession::Account account = m_session.addAccount();
        m_session.logIn(account);
        QVERIFY(m_session.settle());
        m_session.logOut();
        QVERIFY(persistFax(usersDocument) >= 1000);
        m_session.service().injectOnce("sendFaxRegister", {{"kind", "close"}});
        m_session.prompts().whileAsked = [this] {
            m_session.prompts().whileAsked = nullptr;
            m_session.logOut();
        };
        m_session.logIn(account);
        QTRY_COMPARE_WITH_TIMEOUT(m_session.prompts().boxes.size(), 1, 3 * standinTimeoutMs);

        // "No": the listed one is the user's.
        m_session.prompts().boxAnswers = {1};
        m_session.logIn(account);
        QTRY_COMPARE_WITH_TIMEOUT(m_session.prompts().boxes.size(), 2, 3 * standinTimeoutMs);
        QVERIFY(m_session.settleThroughBackOffs());
        const QStringList boxes = m_session.takeBoxTexts();
        QVERIFY2(boxes.first().startsWith("Your fax to +3314, sent at "),
                 qPrintable(boxes.first()));
        QCOMPARE(boxes.at(1), boxes.at(0));
        QTRY_VERIFY_WITH_TIMEOUT(m_session.persistedTasks().isEmpty(), standinTimeoutMs);
        QCOMPARE(m_session.requests("sendFaxRegister").size(), 1);
        QCOMPARE(m_session.cachedObjects().faxessent.size(), 1);
    }

    // The service dates its items an hour east of the computer's clock, as learnt from an earlier send: the
    // question gives the user's send time on the clock the listed fax's date is shown on, the two a moment
    // apart, not an hour that would read as another's send.
    // The service dates its items an hour east of UTC, as learnt; or in UTC with nothing learnt, the lists
    // showing the account's time an hour east of it: either way a user reads the two times as one minute.
    void sendTimeReadsOnTheListsClock_data()
    {
        QTest::addColumn<bool>("learnt");
        QTest::newRow("item clock learnt an hour east") << true;
        QTest::newRow("nothing learnt, the account an hour east") << false;
    }

    void sendTimeReadsOnTheListsClock()
    {
        QFETCH(bool, learnt);
        const MainWindowSession::Account account =
            m_session.addAccount(learnt ? QJsonObject() : QJsonObject{{"timeShift", 3600}});
        m_session.logIn(account);
        QVERIFY(m_session.settle());
        QCOMPARE(m_session.cache().timeShift(), learnt ? 0 : 3600);
        if (learnt) {
            QVERIFY(control("stamp-offset", {{"minutes", 60}}));
            QVERIFY(learnStamps(m_session.cache(), 60));
        }
        m_session.logOut();
        QVERIFY(persistFax(usersDocument) >= 1000);
        m_session.service().injectOnce("sendFaxRegister", {{"kind", "close"}});
        m_session.prompts().boxAnswers = {1};
        m_session.logIn(account);
        QTRY_COMPARE_WITH_TIMEOUT(m_session.prompts().boxes.size(), 1, 3 * standinTimeoutMs);
        QVERIFY(m_session.settleThroughBackOffs());
        const QStringList boxes = m_session.takeBoxTexts();
        const QRegularExpressionMatch found =
            QRegularExpression(QStringLiteral("sent at (.+), may .* dated (.+), in ")).match(boxes.first());
        QVERIFY2(found.hasMatch(), qPrintable(boxes.first()));
        const QDateTime sent = QDateTime::fromString(found.captured(1), "dd-MM-yyyy hh:mm:ss");
        const QDateTime dated = QDateTime::fromString(found.captured(2), "dd-MM-yyyy hh:mm:ss");
        QVERIFY2(qAbs(sent.secsTo(dated)) < 60, qPrintable(boxes.first()));
        QCOMPARE(m_session.requests("sendFaxRegister").size(), 1);
    }
};

QTEST_MAIN(ClockFaultsTest)
#include "tst_clockfaults.moc"
