#include "AttemptNote.h"
#include "EntitiesView.h"
#include "FolderView.h"
#include "ItemActionsKit.h"
#include "LearntClock.h"
#include "LostAnswerQuestion.h"
#include "MainWindowTestCase.h"
#include "ModalDriver.h"
#include "MoveToFolderRequest.h"
#include "MovetoFolderDlg.h"
#include "ObjectType.h"
#include "ObjectsRequest.h"
#include "QelvoxAPI.h"
#include "SendSmsRequest.h"
#include "SettingsDlg.h"
#include "SettingsStore.h"
#include "SettledChanges.h"
#include "StandinWaits.h"
#include "TaskPump.h"
#include "qtObjectsInfo.h"
#include "qtSMSSentInfo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

namespace {

const QString smsText = QStringLiteral("Asked while the user works");
// The code a note keeps for a question about a like item listed.
const int askedForALikeItem = 2;

// The question on screen, as the program shows it: a box beside the window.
QMessageBox *questionUp()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (box && box->isVisible())
            return box;
    }
    return nullptr;
}

// A box up whose text holds these words.
QMessageBox *boxSaying(const QString &words)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (box && box->isVisible() && box->text().contains(words))
            return box;
    }
    return nullptr;
}

QAbstractButton *buttonOf(QMessageBox *box, const QString &text)
{
    const QList<QAbstractButton *> buttons = box->buttons();
    const auto found = std::find_if(buttons.begin(), buttons.end(), [&text](QAbstractButton *button) {
        return button->isVisible() && button->text() == text;
    });
    return found == buttons.end() ? nullptr : *found;
}

enum class Closed { Escape, CloseButton };

// What another client of the account does to the item a question names.
enum class Elsewhere { Deletes, MovesToInvoices };

} // namespace

// The question on a lost send, as a user meets it beside the window: closing it answers nothing (it is asked
// again once the next cycle is in), it goes with its session, and it moves nothing the user chose.
class LostAnswerQuestionTest : public MainWindowTestCase
{
    Q_OBJECT

private:
    // The service dates its items two hours behind the replies' Date, and nothing is learnt yet: a like SMS
    // listed for the lost one is asked about.
    void sendLostSms(const QJsonObject &seed = {})
    {
        QVERIFY(m_session.standin().control("stamp-offset", {{"minutes", -120}}).value("ok").toBool());
        QVERIFY(m_session.logInSeeded(seed));
        QVERIFY(m_session.settle());
        m_session.service().injectOnce("sendSmsAsynchronous", {{"kind", "close"}});
        QVERIFY(m_session.sendSms(smsText));
    }

    // The SMS reached the service once, and nothing of it waits.
    void sentOnce()
    {
        QVERIFY(m_session.settleThroughBackOffs());
        QTRY_VERIFY_WITH_TIMEOUT(m_session.persistedTasks().isEmpty(), standinTimeoutMs);
        QCOMPARE(m_session.count("sendSmsAsynchronous"), 1);
        QVERIFY(m_session.syncToService());
        QCOMPARE(MainWindowSession::countSms(m_session.cachedObjects(), smsText), 1);
    }

    // The id of the SMS the service lists for the lost one.
    int listedCopy()
    {
        for (const qtSMSSentInfo &sms : m_session.cachedObjects().smsessent) {
            if (sms.content == smsText)
                return sms.id;
        }
        return 0;
    }

    QString listedDate()
    {
        for (const qtSMSSentInfo &sms : m_session.cachedObjects().smsessent) {
            if (sms.content == smsText)
                return sms.date;
        }
        return {};
    }

    // As another client of the account would: straight to the service, past this program's queue.
    bool changeElsewhere(Elsewhere change, int copyId)
    {
        ObjectsRequest objects;
        objects.objects[ObjectType::SmsSent] = {copyId};
        int reply = 0;
        if (change == Elsewhere::Deletes)
            return QelvoxAPI::deleteObjects(&objects, &reply).isDone();
        MoveToFolderRequest move;
        move.from_folderid = SettingsStore::instance().outboxId();
        move.to_folderid = m_session.seededId("folders");
        move.objects = new ObjectsRequest(objects);
        return QelvoxAPI::moveToFolder(&move, &reply).isDone();
    }

protected:
    void tearDown() override
    {
        m_session.prompts().install();
        if (QMessageBox *box = questionUp())
            box->close();
        m_session.standin().control("stamp-offset", {{"minutes", 0}});
        MainWindowTestCase::tearDown();
    }

private slots:
    void closedQuestionIsAskedAgain_data()
    {
        QTest::addColumn<Closed>("closed");
        QTest::newRow("Esc") << Closed::Escape;
        QTest::newRow("the box's close button") << Closed::CloseButton;
    }

    // Closed by Esc or its close button, the question answers nothing: the send is neither dropped nor sent.
    // Meanwhile the status bar and the tray's tooltip say that a question waits; the same question comes again
    // within a minute, brought by no synchronisation, and the word goes; the list and row the user had stay.
    void closedQuestionIsAskedAgain()
    {
        QFETCH(Closed, closed);
        Prompts::setMessageBoxAnswer({});
        sendLostSms(accountSeed());
        QVERIFY(m_session.select(MainWindowSession::Inbox, {"voice0"}));
        QTRY_VERIFY_WITH_TIMEOUT(questionUp(), 3 * standinTimeoutMs);
        QCOMPARE(m_session.entities()->currentView(), m_session.inbox());
        QCOMPARE(m_session.inbox()->selectedItems(), QList<QTreeWidgetItem *>{m_session.row("voice0")});
        auto *waits = m_session.window()->findChild<QLabel *>(QStringLiteral("questionWaits"));
        QVERIFY(waits && waits->isHidden());
        const QString asked = questionUp()->text();
        if (closed == Closed::Escape)
            QTest::keyClick(questionUp(), Qt::Key_Escape);
        else
            QVERIFY(questionUp()->close());
        QTRY_VERIFY(!questionUp());
        const QString waiting = QStringLiteral("A question waits for your answer and comes up again within a minute.");
        QVERIFY(!waits->isHidden());
        QCOMPARE(waits->text(), waiting);
        QVERIFY(m_session.tray()->toolTip.endsWith(u'\n' + waiting));

        auto *again = m_session.window()->findChild<QTimer *>(QStringLiteral("askAgainTimer"));
        QVERIFY(again && again->isActive());
        QVERIFY(again->interval() <= 60000);
        // Closed, it stays closed while the pump goes on; a cycle's end does not bring it back.
        QVERIFY(m_session.settle());
        m_session.syncNow();
        QVERIFY(m_session.settle());
        QVERIFY(!questionUp());
        QCOMPARE(m_session.count("sendSmsAsynchronous"), 1);
        QCOMPARE(m_session.persistedTasks().size(), 1);
        const int queries = m_session.count("getModifiedObjects");
        again->start(50);
        QTRY_VERIFY_WITH_TIMEOUT(questionUp(), standinTimeoutMs);
        QCOMPARE(m_session.count("getModifiedObjects"), queries);
        QCOMPARE(questionUp()->text(), asked);
        QVERIFY(waits->isHidden());
        QVERIFY(!m_session.tray()->toolTip.contains(waiting));
        QAbstractButton *no = buttonOf(questionUp(), "No");
        QVERIFY(no);
        no->click();
        sentOnce();
    }

    // The word that a closed question waits follows the language, and goes with the session, whose
    // questions go with it.
    void waitingQuestionIsSaidInTheLanguageAndGoesWithTheSession()
    {
        Prompts::setMessageBoxAnswer({});
        sendLostSms();
        QTRY_VERIFY_WITH_TIMEOUT(questionUp(), 3 * standinTimeoutMs);
        QVERIFY(questionUp()->close());
        QTRY_VERIFY(!questionUp());
        auto *waits = m_session.window()->findChild<QLabel *>(QStringLiteral("questionWaits"));
        QVERIFY(!waits->isHidden());
        const QString english = waits->text();
        const auto translate = [this](const char *language) {
            SettingsStore::instance().setLanguage(QString::fromLatin1(language));
            emit m_session.window()->findChild<SettingsDlg *>()->signalTranslate();
        };
        const auto backToEnglish = qScopeGuard([&translate] { translate("en"); });
        translate("de");
        QTRY_COMPARE(waits->text(),
                     QStringLiteral("Eine Frage wartet auf Ihre Antwort und wird innerhalb einer Minute erneut "
                                    "gestellt."));
        QVERIFY(m_session.tray()->toolTip.endsWith(waits->text()));
        translate("en");
        QTRY_COMPARE(waits->text(), english);

        m_session.logOut();
        QVERIFY(waits->isHidden());
        QVERIFY(!m_session.tray()->toolTip.contains(english));
        QVERIFY(!m_session.window()->findChild<QTimer *>(QStringLiteral("askAgainTimer"))->isActive());
    }

    void questionFollowsTheItemItNames_data()
    {
        QTest::addColumn<Elsewhere>("change");
        QTest::addColumn<QString>("place");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("again");
        // A "No" on an item since deleted takes it for the send's own all the same: it was listed.
        QTest::newRow("deleted") << Elsewhere::Deletes << "which has since been deleted" << false << false;
        QTest::newRow("moved") << Elsewhere::MovesToInvoices << "in \"Invoices\"" << true << true;
    }

    // The item a question names is deleted or moved by another client while the question is up: once the
    // lists show it, the question is asked again in words that say where the item is or that it is gone (with
    // nothing to look at), and its answer does what those words say.
    void questionFollowsTheItemItNames()
    {
        QFETCH(Elsewhere, change);
        QFETCH(QString, place);
        QFETCH(bool, shown);
        QFETCH(bool, again);
        Prompts::setMessageBoxAnswer({});
        sendLostSms(accountSeed());
        QTRY_VERIFY_WITH_TIMEOUT(questionUp(), 3 * standinTimeoutMs);
        const QString asked = questionUp()->text();
        QVERIFY2(asked.contains("in \"Outbox\"") && buttonOf(questionUp(), "Show it"), qPrintable(asked));
        const int copyId = listedCopy();
        QVERIFY(copyId > 0);
        QVERIFY(changeElsewhere(change, copyId));

        m_session.syncNow();
        QTRY_VERIFY_WITH_TIMEOUT(questionUp() && questionUp()->text() != asked, 3 * standinTimeoutMs);
        const QString now = questionUp()->text();
        QVERIFY2(now.contains(place) && now.contains("Send your SMS again?") && !now.contains("Outbox") &&
                     now.contains("Look at it there") == shown,
                 qPrintable(now));
        QCOMPARE(bool(buttonOf(questionUp(), "Show it")), shown);
        buttonOf(questionUp(), again ? "Yes" : "No")->click();
        QVERIFY(m_session.settleThroughBackOffs());
        QTRY_VERIFY_WITH_TIMEOUT(m_session.persistedTasks().isEmpty(), standinTimeoutMs);
        QCOMPARE(m_session.count("sendSmsAsynchronous"), again ? 2 : 1);
    }

    // The user deletes the item the question names, in its list, while the question is up: once the deletion
    // is done, the question says the item is gone, and its "Yes" sends the SMS again.
    void questionFollowsTheItemDeletedHere()
    {
        Prompts::setMessageBoxAnswer({});
        sendLostSms(accountSeed());
        QTRY_VERIFY_WITH_TIMEOUT(questionUp(), 3 * standinTimeoutMs);
        const QString asked = questionUp()->text();
        const int copyId = listedCopy();
        QVERIFY(copyId > 0);
        // Delivered, as only then may it be deleted.
        QVERIFY(m_session.standin().control("advance", {{"id", copyId}, {"status", 1}}).value("ok").toBool());
        QVERIFY(m_session.syncToService());
        QVERIFY(m_session.settle());
        QCOMPARE(questionUp()->text(), asked);
        m_session.show(MainWindowSession::Outbox);
        QTreeWidgetItem *row = m_session.outbox()->findItem(copyId, ObjectType::SmsSent);
        QVERIFY(row);
        m_session.select({row});
        ModalDriver confirmation;
        confirmation.whenShown(
            [](QWidget *shown) {
                auto *box = qobject_cast<QMessageBox *>(shown);
                QVERIFY(box && box->text().startsWith("Do you want to delete"));
                box->buttons().first()->click();
            },
            10000, "QMessageBox");
        m_session.trigger(&Ui_MainWindow::actionDelete);
        QVERIFY(confirmation.shown());
        QTRY_VERIFY_WITH_TIMEOUT(m_session.operations().contains("deleteObjects"), standinTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(questionUp() && questionUp()->text() != asked, 3 * standinTimeoutMs);
        const QString now = questionUp()->text();
        QVERIFY2(now.contains("which has since been deleted") && !now.contains("Outbox"), qPrintable(now));
        QVERIFY(!buttonOf(questionUp(), "Show it"));
        buttonOf(questionUp(), "Yes")->click();
        QVERIFY(m_session.settleThroughBackOffs());
        QTRY_VERIFY_WITH_TIMEOUT(m_session.persistedTasks().isEmpty(), standinTimeoutMs);
        QCOMPARE(m_session.count("sendSmsAsynchronous"), 2);
    }

    // An SMS asked about in an earlier session, and another like it whose outcome is still to be looked up:
    // the fetch that takes the listed SMS for the other's own, beyond doubt, decides the first. Its question
    // goes that moment, not at the cycle's end, and the user is told that this send goes again; a "No" given
    // once that fetch is in finds no question left to be dropped silently.
    void questionGoesTheMomentItsSendIsDecided()
    {
        const MainWindowSession::Account account = m_session.addAccount();
        m_session.logIn(account);
        QVERIFY(m_session.settle());
        QVERIFY(learnUtcStamps(m_session.cache()));
        const int before = m_session.cache().timestamp();
        AttemptWindow window = AttemptWindow::at(ClockReading::now(), StampClock());
        window.setCallBoundMs(60000);
        // Another client of the account sends the same SMS while both of the user's calls are out.
        SendSmsRequest elsewhere;
        elsewhere.numbers = {QStringLiteral("+3366")};
        elsewhere.content = smsText;
        QVERIFY(QelvoxAPI::sendSmsAsynchronous(&elsewhere).isDone());
        const int copyId = elsewhere.remoteid;
        QVERIFY(copyId > 0);
        QVERIFY(m_session.syncToService());
        QTRY_COMPARE_WITH_TIMEOUT(listedCopy(), copyId, standinTimeoutMs);
        QVERIFY(m_session.settle());
        m_session.logOut();
        const int asked = m_session.persistSms(smsText);
        const int lookedUp = m_session.persistSms(smsText);
        AttemptNote askedNote{window, before};
        askedNote.doubt = askedForALikeItem;
        askedNote.doubtCopy = copyId;
        askedNote.doubtFolder = SettingsStore::instance().outboxId();
        askedNote.doubtDate = listedDate();
        askedNote.doubtCandidates = {copyId};
        QVERIFY(askedNote.write(m_session.cache(), asked));
        QVERIFY((AttemptNote{window, before}).write(m_session.cache(), lookedUp));

        Prompts::setMessageBoxAnswer({});
        bool questionSeen = false;
        bool answeredLate = false;
        const QMetaObject::Connection late =
            connect(&m_session.pump(), &TaskPump::settled, this, [&](const SettledChanges &settled) {
                const bool deciding = settled.objects && std::any_of(settled.objects->smsessent.begin(),
                                                                     settled.objects->smsessent.end(),
                                                                     [copyId](const qtSMSSentInfo &sms) {
                                                                         return sms.id == copyId;
                                                                     });
                if (QMessageBox *box = boxSaying("Send your SMS again?"); deciding && box) {
                    answeredLate = true;
                    buttonOf(box, "No")->click();
                }
            });
        const QMetaObject::Connection seen = connect(&m_session.pump(), &TaskPump::aboutToTakeTask, this, [&] {
            questionSeen = questionSeen || boxSaying("Send your SMS again?");
        });
        const auto disconnect = qScopeGuard([late, seen] {
            QObject::disconnect(late);
            QObject::disconnect(seen);
        });
        m_session.logIn(account);
        QTRY_VERIFY_WITH_TIMEOUT(boxSaying("goes out again"), 3 * standinTimeoutMs);
        const QString told = boxSaying("goes out again")->text();
        QVERIFY2(told.startsWith("Your SMS to +3366, sent at ") && !answeredLate && questionSeen, qPrintable(told));
        QVERIFY(!boxSaying("Send your SMS again?"));
        boxSaying("goes out again")->close();
        QVERIFY(m_session.settleThroughBackOffs());
        QTRY_VERIFY_WITH_TIMEOUT(m_session.persistedTasks().isEmpty(), standinTimeoutMs);
        // The other client's and the first send's again; the second's was the one listed.
        QCOMPARE(m_session.count("sendSmsAsynchronous"), 2);
    }

    // A log-out takes the session's question with it: nothing is left to answer, and the next session asks
    // again.
    void questionGoesWithItsSession()
    {
        Prompts::setMessageBoxAnswer({});
        sendLostSms();
        QTRY_VERIFY_WITH_TIMEOUT(questionUp(), 3 * standinTimeoutMs);
        const QString asked = questionUp()->text();
        m_session.logOut();
        QVERIFY(!questionUp());
        m_session.logIn(m_session.account());
        QTRY_VERIFY_WITH_TIMEOUT(questionUp(), 3 * standinTimeoutMs);
        QCOMPARE(questionUp()->text(), asked);
        buttonOf(questionUp(), "No")->click();
        sentOnce();
    }

    // The pump asks again about the question up while its words still hold: the box the user reads stays as it
    // is, neither closed nor shown again.
    void questionAskedAgainInTheSameWordsStaysUp()
    {
        Prompts::setMessageBoxAnswer({});
        sendLostSms();
        QTRY_VERIFY_WITH_TIMEOUT(questionUp(), 3 * standinTimeoutMs);
        const QPointer<QMessageBox> box = questionUp();
        const QString asked = box->text();
        const QList<TaskItem> held = m_session.pump().lookup().heldTasks();
        QCOMPARE(held.size(), 1);
        emit m_session.pump().lostAnswers().resendAsked(held.first());
        QVERIFY(m_session.settle());
        QCOMPARE(questionUp(), box.data());
        QCOMPARE(box->text(), asked);
        buttonOf(box, "No")->click();
        sentOnce();
    }

    // The send is decided while the window comes up for its question (showing the window runs events): the
    // question is withdrawn then, and no box asks about a send that goes again.
    void questionDecidedWhileTheWindowComesUpIsNotShown()
    {
        Prompts::setMessageBoxAnswer({});
        auto *question = m_session.window()->findChild<LostAnswerQuestion *>();
        QVERIFY(question);
        bool decided = false;
        const QMetaObject::Connection decide = connect(question, &LostAnswerQuestion::windowWanted, this, [&] {
            const QList<TaskItem> held = m_session.pump().lookup().heldTasks();
            if (decided || held.size() != 1)
                return;
            decided = true;
            // As the lookup hands on a decision: the send goes again without an answer.
            emit m_session.pump().lostAnswers().askedGoesAgain(held.first());
        });
        const auto disconnect = qScopeGuard([&decide] { QObject::disconnect(decide); });
        sendLostSms();
        QTRY_VERIFY_WITH_TIMEOUT(decided, 3 * standinTimeoutMs);
        QVERIFY2(!questionUp(), qPrintable(questionUp() ? questionUp()->text() : QString()));
        QVERIFY(m_session.settle());
        QVERIFY(!questionUp());
    }

    // The user chose a voice message and opened the folder chooser; the question comes while it is open:
    // the move takes the voice message, not the item the question names.
    void moveStartedBeforeAQuestionMovesTheUsersRows()
    {
        m_session.prompts().boxAnswers = {1};
        sendLostSms(accountSeed());
        QVERIFY(m_session.select(MainWindowSession::Inbox, {"voice0"}));
        ModalDriver driver;
        driver.whenShown(
            [this](QWidget *shown) {
                QTRY_COMPARE_WITH_TIMEOUT(m_session.prompts().boxes.size(), 1, 3 * standinTimeoutMs);
                auto *dialog = qobject_cast<MovetoFolderDlg *>(shown);
                dialog->folders->findItems("Invoices", Qt::MatchExactly).first()->setSelected(true);
                dialog->btnOk->click();
            },
            10000, "MovetoFolderDlg");
        m_session.trigger(&Ui_MainWindow::actionMovetoFolder);
        QVERIFY(driver.shown());
        QCOMPARE(m_session.takeBoxTexts().size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(m_session.operations().contains("moveToFolder"), standinTimeoutMs);
        const QJsonArray moved = m_session.lastParams("moveToFolder").value("allobjects").toArray();
        QCOMPARE(objectsText(moved), QStringLiteral("3:%1").arg(m_session.object("voice0").second));
        sentOnce();
    }

    // The user chose a sent fax and pressed Delete; the question comes while the confirmation is up: the
    // confirmation is asked once, and the fax goes, not the item the question names.
    void deletionStartedBeforeAQuestionDeletesTheUsersRows()
    {
        sendLostSms(accountSeed());
        QVERIFY(m_session.select(MainWindowSession::Outbox, {"sentFax0"}));
        // The question answered "No" while the confirmation waits; then the confirmation "Yes".
        m_session.prompts().boxAnswers = {1, 0};
        m_session.prompts().whileAsked = [this] {
            m_session.prompts().whileAsked = nullptr;
            QVERIFY(QTest::qWaitFor([this] { return m_session.prompts().boxes.size() == 1; }, 3 * standinTimeoutMs));
        };
        m_session.trigger(&Ui_MainWindow::actionDelete);
        const QStringList boxes = m_session.takeBoxTexts();
        QCOMPARE(boxes.size(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(m_session.operations().contains("deleteObjects"), standinTimeoutMs);
        QCOMPARE(objectsText(m_session.lastParams("deleteObjects").value("info").toArray()),
                 QStringLiteral("1:%1").arg(m_session.object("sentFax0").second));
        sentOnce();
    }
};

QTEST_MAIN(LostAnswerQuestionTest)
#include "tst_lostanswerquestion.moc"
