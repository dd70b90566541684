#include "AttachmentInfo.h"
#include "AttemptNote.h"
#include "CacheDatabase.h"
#include "ItemActionsKit.h"
#include "LearntClock.h"
#include "MainWindowTestCase.h"
#include "ObjectType.h"
#include "RecordVariant.h"
#include "SendFaxRequest.h"
#include "SettingsStore.h"
#include "StandinWaits.h"
#include "TaskType.h"
#include "qtFAXSentInfo.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>

namespace {

const QString smsText = QStringLiteral("Sent together");
const QString faxNumber = QStringLiteral("+3314");

QByteArray documentOf(int fax)
{
    return QByteArrayLiteral("%PDF-1.4 the user's fax ") + QByteArray::number(fax);
}

// The code a note keeps for a question about a like item listed.
const int askedForALikeItem = 2;

// What a question kept from an earlier session names: a folder alone, as an older note does, or an item.
enum class Noted { FolderOnly, AbsentId, VoiceMessageId };

QString fileNameOf(int fax)
{
    return QStringLiteral("fax-%1.pdf").arg(fax);
}

} // namespace

// Like sends queued while the program was down go out together, a fraction of a second apart, and the service
// makes them but every answer is cut (or drops the first call unread): each reaches the service once. Like SMS
// on a learnt clock are taken as made; on a guessed one, and faxes (whose documents the service does not list),
// each is asked about in turn, and the user who answers as asked (looking at the listed fax's document) leaves
// none made twice and none lost. A question names only a list the account has.
class LikeSendsTest : public MainWindowTestCase
{
    Q_OBJECT

private:
    // Out of the session, with the sends persisted as a restart finds them.
    MainWindowSession::Account accountWithSendsQueued(bool learnt)
    {
        const MainWindowSession::Account account = m_session.addAccount();
        m_session.logIn(account);
        if (!m_session.settle())
            return {};
        // The stand-in dates its items in UTC: what an earlier send's answer would have taught.
        if (learnt && !learnUtcStamps(m_session.cache()))
            return {};
        m_session.logOut();
        return account;
    }

    int persistFax(int fax)
    {
        auto *request = new SendFaxRequest;
        request->numbers = {faxNumber};
        auto *attachment = new AttachmentInfo;
        attachment->filename = fileNameOf(fax);
        attachment->data = documentOf(fax).toBase64();
        request->attachments = {attachment};
        request->taskid = m_session.nextTaskId();
        return m_session.persistTask(TaskType::SEND_FAX, recordToVariant(request));
    }

    // Every call of the operation made by the service and its answer cut; with firstDropped, the first call
    // read whole and dropped unanswered, never made.
    void cutEveryAnswer(const char *operation, int calls, bool firstDropped)
    {
        if (firstDropped) {
            // The account's own fault goes before the one armed for any account.
            QVERIFY(m_session.standin()
                        .inject(operation, {{"kind", "drop"}, {"times", 1}, {"email", m_session.account().email}})
                        .value("ok")
                        .toBool());
            --calls;
        }
        QVERIFY(m_session.standin().inject(operation, {{"kind", "close"}, {"times", calls}}).value("ok").toBool());
    }

    // The user of a fax question: it names the document the fax carries; "Show it" opens the listed fax's
    // document, and the fax goes again only when that is not the one it carries.
    int answerAsTheFaxesUser(const MessageBoxRequest &box)
    {
        const QRegularExpressionMatch carries = QRegularExpression("carries fax-(\\d)\\.pdf").match(box.text);
        const auto show = std::find_if(box.buttons.begin(), box.buttons.end(),
                                       [](const MessageBoxRequest::Button &button) { return bool(button.action); });
        if (!carries.hasMatch() || show == box.buttons.end())
            return -1;
        QList<QUrl> &opened = m_session.desktop().urls.opened;
        const qsizetype before = opened.size();
        show->action();
        if (!QTest::qWaitFor([&opened, before] { return opened.size() > before; }, standinTimeoutMs))
            return -1;
        QFile shown(opened.last().toLocalFile());
        if (!shown.open(QIODevice::ReadOnly))
            return -1;
        return shown.readAll() == documentOf(carries.captured(1).toInt()) ? 1 : 0;
    }

    // How many faxes of the document the service made: its requests not dropped.
    int faxesMadeOf(const QByteArray &document)
    {
        const QJsonArray requests = m_session.requests("sendFaxRegister");
        return int(std::count_if(requests.begin(), requests.end(), [&document](const QJsonValue &request) {
            const QJsonArray attachments = request["attachments"].toArray();
            return !attachments.isEmpty() && attachments.first()["base64"].toString() == document.toBase64() &&
                   request["reply"]["injected"].toString() != QLatin1String("drop");
        }));
    }

    bool settledWithNothingLeft()
    {
        return m_session.settleThroughBackOffs() &&
               QTest::qWaitFor([this] { return m_session.persistedTasks().isEmpty(); }, 3 * standinTimeoutMs) &&
               m_session.settleThroughBackOffs();
    }

private slots:
    void likeSmsEachMadeOnce_data()
    {
        QTest::addColumn<int>("sends");
        QTest::addColumn<bool>("learnt");
        for (const int sends : {2, 3}) {
            for (const bool learnt : {false, true})
                QTest::addRow("%d SMS, %s", sends, learnt ? "learnt" : "nothing learnt") << sends << learnt;
        }
    }

    void likeSmsEachMadeOnce()
    {
        QFETCH(int, sends);
        QFETCH(bool, learnt);
        const MainWindowSession::Account account = accountWithSendsQueued(learnt);
        QVERIFY(account.customerId > 0);
        for (int index = 0; index < sends; ++index)
            QVERIFY(m_session.persistSms(smsText) >= 1000);
        cutEveryAnswer("sendSmsAsynchronous", sends, false);
        // Like SMS read alike: the user takes each listed one for one of the own.
        m_session.prompts().boxAnswers = QList<int>(sends, 1);
        m_session.logIn(account);
        if (!learnt)
            QTRY_COMPARE_WITH_TIMEOUT(m_session.prompts().boxes.size(), sends, 3 * standinTimeoutMs);
        QVERIFY(settledWithNothingLeft());
        const QStringList boxes = m_session.takeBoxTexts();
        QCOMPARE(boxes.size(), learnt ? 0 : sends);
        if (!learnt) {
            // Each says which of the like sends it is about, by its place in the order they went out, which the
            // answers before it leave as it was; the first, that another of the user's may be the one named.
            // None promises questions that an answer may settle.
            QVERIFY2(boxes.first().contains("may be another of yours"), qPrintable(boxes.first()));
            for (int index = 0; index < sends; ++index) {
                const QString which = QString("Of the %1 like SMS you sent about then, this is number %2 in the "
                                              "order they went out.")
                                          .arg(sends)
                                          .arg(index + 1);
                QVERIFY2(boxes.at(index).contains(which) && !boxes.at(index).contains("wait") &&
                             !boxes.at(index).contains("in turn"),
                         qPrintable(boxes.at(index)));
            }
        }
        QCOMPARE(m_session.count("sendSmsAsynchronous"), sends);
        QVERIFY(m_session.syncToService());
        QVERIFY(m_session.settle());
        QCOMPARE(MainWindowSession::countSms(m_session.cachedObjects(), smsText), sends);
    }

    void likeFaxesEachMadeOnce_data()
    {
        QTest::addColumn<int>("sends");
        QTest::addColumn<bool>("firstDropped");
        for (const int sends : {2, 3}) {
            for (const bool firstDropped : {false, true})
                QTest::addRow("%d faxes, %s", sends, firstDropped ? "the first dropped unread" : "all made")
                    << sends << firstDropped;
        }
    }

    void likeFaxesEachMadeOnce()
    {
        QFETCH(int, sends);
        QFETCH(bool, firstDropped);
        const MainWindowSession::Account account = accountWithSendsQueued(false);
        QVERIFY(account.customerId > 0);
        for (int fax = 0; fax < sends; ++fax)
            QVERIFY(persistFax(fax) >= 1000);
        cutEveryAnswer("sendFaxRegister", sends, firstDropped);
        m_session.prompts().answerBy = [this](const MessageBoxRequest &box) { return answerAsTheFaxesUser(box); };
        m_session.logIn(account);
        QTRY_VERIFY_WITH_TIMEOUT(m_session.prompts().boxes.size() >= sends - 1, 3 * standinTimeoutMs);
        QVERIFY(settledWithNothingLeft());
        const QStringList boxes = m_session.takeBoxTexts();
        QVERIFY2(std::none_of(boxes.begin(), boxes.end(), [](const QString &box) { return !box.contains("carries"); }),
                 qPrintable(boxes.join("\n---\n")));
        for (int fax = 0; fax < sends; ++fax)
            QCOMPARE(faxesMadeOf(documentOf(fax)), 1);
    }

    // A fax of its cover page alone, lost and listed: the question says what it carries, and "Show it" shows
    // the listed fax in its list without asking the service for a document it has none of.
    void coverPageFaxIsAskedAboutAsSuch()
    {
        const MainWindowSession::Account account = accountWithSendsQueued(false);
        QVERIFY(account.customerId > 0);
        auto *request = new SendFaxRequest;
        request->numbers = {faxNumber};
        request->content = QStringLiteral("The cover's own words");
        request->coverpage = 1;
        request->taskid = m_session.nextTaskId();
        QVERIFY(m_session.persistTask(TaskType::SEND_FAX, recordToVariant(request)) >= 1000);
        cutEveryAnswer("sendFaxRegister", 1, false);
        m_session.prompts().answerBy = [this](const MessageBoxRequest &box) {
            const auto show = std::find_if(box.buttons.begin(), box.buttons.end(),
                                           [](const MessageBoxRequest::Button &button) { return bool(button.action); });
            if (show != box.buttons.end())
                show->action();
            return 1;
        };
        m_session.logIn(account);
        QTRY_COMPARE_WITH_TIMEOUT(m_session.prompts().boxes.size(), 1, 3 * standinTimeoutMs);
        QVERIFY(settledWithNothingLeft());
        const QStringList boxes = m_session.takeBoxTexts();
        QVERIFY2(boxes.first().contains("The fax asked about carries only its cover page."), qPrintable(boxes.first()));
        QVERIFY(m_session.desktop().urls.opened.isEmpty());
        QCOMPARE(m_session.count("downloadFile"), 0);
        QCOMPARE(m_session.count("sendFaxRegister"), 1);
    }

    void restoredQuestionNamesOnlyACachedItem_data()
    {
        QTest::addColumn<Noted>("noted");
        QTest::newRow("an older note's folder and date, no item") << Noted::FolderOnly;
        QTest::newRow("an item the cache does not hold") << Noted::AbsentId;
        QTest::newRow("a voice message's id") << Noted::VoiceMessageId;
    }

    // A question kept from an earlier session names an item only where the cache holds it as a sent SMS: a note
    // naming what the cache lacks, or an item of another kind, asks only whether the SMS goes again, with no
    // list, date or item of the note's.
    void restoredQuestionNamesOnlyACachedItem()
    {
        QFETCH(Noted, noted);
        const MainWindowSession::Account account = m_session.addAccount(accountSeed());
        m_session.logIn(account);
        QVERIFY(m_session.settle());
        const int voiceId = m_session.seededId("voiceMessages");
        m_session.logOut();
        const int taskId = m_session.persistSms(smsText);
        QVERIFY(taskId >= 1000);
        AttemptWindow window = AttemptWindow::at(ClockReading::now(), StampClock());
        window.setCallBoundMs(60000);
        AttemptNote note{window, m_session.cache().timestamp()};
        note.doubt = askedForALikeItem;
        note.doubtDate = QDateTime::currentDateTimeUtc().toString("yyyy-MM-dd HH:mm:ss");
        note.doubtFolder = noted == Noted::VoiceMessageId ? SettingsStore::instance().inboxId() : 987654;
        if (noted != Noted::FolderOnly) {
            note.doubtCopy = noted == Noted::VoiceMessageId ? voiceId : 987655;
            note.doubtCandidates = {note.doubtCopy};
        }
        QVERIFY(note.write(m_session.cache(), taskId));
        m_session.prompts().boxAnswers = {0};
        m_session.logIn(account);
        QTRY_COMPARE_WITH_TIMEOUT(m_session.prompts().boxes.size(), 1, 3 * standinTimeoutMs);
        const QStringList boxes = m_session.takeBoxTexts();
        QVERIFY(settledWithNothingLeft());
        QVERIFY2(boxes.first().startsWith("The answer to your SMS to ") && !boxes.first().contains("dated") &&
                     !boxes.first().contains(" in \""),
                 qPrintable(boxes.first()));
        QCOMPARE(m_session.count("sendSmsAsynchronous"), 1);
    }
};

QTEST_MAIN(LikeSendsTest)
#include "tst_likesends.moc"
