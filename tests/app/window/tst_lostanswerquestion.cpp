#include "EntitiesView.h"
#include "FolderView.h"
#include "ItemActionsKit.h"
#include "MainWindowTestCase.h"
#include "ModalDriver.h"
#include "MovetoFolderDlg.h"
#include "SettingsDlg.h"
#include "SettingsStore.h"
#include "StandinWaits.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

namespace {

const QString smsText = QStringLiteral("Asked while the user works");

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

QAbstractButton *buttonOf(QMessageBox *box, const QString &text)
{
    const QList<QAbstractButton *> buttons = box->buttons();
    const auto found = std::find_if(buttons.begin(), buttons.end(), [&text](QAbstractButton *button) {
        return button->isVisible() && button->text() == text;
    });
    return found == buttons.end() ? nullptr : *found;
}

enum class Closed { Escape, CloseButton };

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
