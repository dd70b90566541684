#include "DetailDlg.h"
#include "EntitiesView.h"
#include "FolderFault.h"
#include "ListRows.h"
#include "MainWindowTestCase.h"
#include "ModalDriver.h"
#include "ObjectType.h"
#include "PendingSend.h"
#include "RecordVariant.h"
#include "SendSmsRequest.h"
#include "SettingsStore.h"
#include "StandinWaits.h"
#include "TaskType.h"

#include <QLabel>

namespace {

const QString retried = "It will be tried again automatically at the next synchronisation, so there is no need to "
                        "send it again. Delete it to give it up.";

} // namespace

// A send the service refuses with a stated reason: what the user reads of it, how often it goes again by
// itself, and that the user can give it up.
class RefusedSendsTest : public MainWindowTestCase
{
    Q_OBJECT

private:
    // Every send refused from now on, with this fault text.
    void refuseSends(const QString &reason)
    {
        QVERIFY(session()
                    .standin()
                    .inject("sendSmsAsynchronous",
                            {{"kind", "soap11-fault"}, {"code", "SOAP-ENV:Client"}, {"reason", reason}})
                    .value("ok")
                    .toBool());
    }
    int sends() { return session().count("sendSmsAsynchronous"); }
    QList<QTreeWidgetItem *> pendingRows() { return rowsOfType(*session().outbox(), ObjectType::PendingSms); }
    bool showsRefused(const QTreeWidgetItem *row)
    {
        const PendingSend *send = PendingSend::of(recordOf(row));
        return send && send->refused;
    }
    // An SMS sent from the dialog and refused; true once its row says so and the session has settled.
    bool sendRefused()
    {
        return session().sendSms("Refused")
            && QTest::qWaitFor([&] { return pendingRows().size() == 1 && showsRefused(pendingRows().first()); },
                               standinTimeoutMs)
            && session().settle();
    }
    // The send went as often as counted, and no more once the cycle has ended.
    bool triedOnceMore(int count)
    {
        return QTest::qWaitFor([&] { return sends() == count; }, standinTimeoutMs) && session().settle()
            && sends() == count;
    }
    // Delete on the first pending row, "Yes" to the question where there is one: the boxes shown.
    QStringList deleteFirstPendingRow()
    {
        session().show(MainWindowSession::Outbox);
        session().select({pendingRows().first()});
        session().prompts().boxAnswers = {0};
        session().trigger(&Ui_MainWindow::actionDelete);
        return session().takeBoxTexts();
    }
    // The SMS the service holds with the text the tests send.
    int smsAtService()
    {
        int held = 0;
        for (const qtSMSSentInfo &sms : session().cachedObjects().smsessent)
            held += sms.content == QLatin1String("Refused");
        return held;
    }

private slots:
    void refusalIsToldWhereTheStatusIsRead_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("told");
        QTest::newRow("stated") << "Insufficient credit" << "The service refused this send: Insufficient credit";
        QTest::newRow("none") << "" << "The service refused this send without giving a reason.";
        // The service's words are shown as written, never rendered.
        QTest::newRow("markup") << "<b>No</b> credit" << "The service refused this send: <b>No</b> credit";
    }
    void refusalIsToldWhereTheStatusIsRead()
    {
        QFETCH(QString, reason);
        QFETCH(QString, told);
        QVERIFY(session().logInSeeded({}));
        refuseSends(reason);
        QVERIFY(sendRefused());

        QTreeWidgetItem *row = pendingRows().first();
        QCOMPARE(row->text(2), QStringLiteral("Failure"));
        const QString expected = Qt::convertFromPlainText(told + '\n' + retried, Qt::WhiteSpaceNormal);
        for (int column = 0; column < session().outbox()->columnCount(); ++column)
            QCOMPARE(row->data(column, Qt::ToolTipRole).toString(), expected);

        session().show(MainWindowSession::Outbox);
        session().select({row});
        QString note;
        QString statusTip;
        ModalDriver driver;
        driver.whenShown(
            [&](QWidget *shown) {
                auto *dialog = qobject_cast<DetailDlg *>(shown);
                note = dialog->refusal->isVisibleTo(dialog) ? dialog->refusal->text() : QString();
                statusTip = dialog->details->topLevelItem(0)->toolTip(1);
            },
            10000, "DetailDlg");
        session().trigger(&Ui_MainWindow::actionItemDetails);
        QVERIFY(driver.shown());
        QCOMPARE(note, told + '\n' + retried);
        QCOMPARE(statusTip, expected);
    }

    // Each cycle tries the refused send once, whatever asked for the cycle and however many change queries
    // it ran; once the refusal ends, it goes by itself, and the service holds it once.
    void refusedSendGoesOncePerCycle()
    {
        QVERIFY(session().logInSeeded(QJsonObject{{"receivedFaxes", QJsonArray{QJsonObject{{"read", true}}}}}));
        refuseSends("Insufficient credit");
        QVERIFY(sendRefused());
        QCOMPARE(sends(), 1);

        session().syncNow();
        QVERIFY(triedOnceMore(2));
        // Each mark asks for a cycle of its own (and each cycle ends with two change queries).
        int expected = 2;
        for (FormAction mark :
             {&Ui_MainWindow::actionItemMarkAsUnread, &Ui_MainWindow::actionItemMarkAsRead}) {
            QVERIFY(session().select(MainWindowSession::Inbox, {"receivedFax0"}));
            session().trigger(mark);
            QVERIFY(triedOnceMore(++expected));
        }
        QCOMPARE(session().count("changeStatus"), 2);
        QVERIFY(showsRefused(pendingRows().first()));

        session().standin().control("clear-injections");
        session().syncNow();
        QVERIFY(triedOnceMore(5));
        QVERIFY(session().persistedTasks().isEmpty());
        // The sent SMS is fetched in the next cycle.
        QVERIFY(session().syncToService());
        QVERIFY(session().settle());
        QCOMPARE(smsAtService(), 1);
        QVERIFY(pendingRows().isEmpty());
        QCOMPARE(sends(), 5);
    }

    // Deleted by the user, a refused send never goes: not when the refusal ends, not after a new start of
    // the session, and no deletion reaches the service, which never knew it.
    void deletedRefusedSendNeverGoes()
    {
        QVERIFY(session().logInSeeded({}));
        const MainWindowSession::Account account = session().account();
        refuseSends("Insufficient credit");
        QVERIFY(sendRefused());

        session().show(MainWindowSession::Outbox);
        session().select({pendingRows().first()});
        session().prompts().boxAnswers = {0};
        session().trigger(&Ui_MainWindow::actionDelete);
        QCOMPARE(session().takeBoxTexts(), QStringList{"Do you want to delete 1 item?"});
        QVERIFY(pendingRows().isEmpty());
        QVERIFY(session().persistedTasks().isEmpty());

        session().standin().control("clear-injections");
        QVERIFY(session().syncToService());
        QVERIFY(session().settle());
        session().closeWindow();
        session().logIn(account);
        QVERIFY(session().settle());
        QVERIFY(pendingRows().isEmpty());
        QCOMPARE(sends(), 1);
        QVERIFY(!session().operations().contains("deleteObjects"));
    }

    // A send the service refuses in its answer (more numbers than it takes) is done with: its row reads the
    // service's status and is all that is left of it, so a deletion takes it at once, with nothing said but the
    // question, and nothing of it reaches the service or comes back after a new start.
    void sendRefusedInItsAnswerIsDeletedAtOnce()
    {
        QVERIFY(session().logInSeeded({}));
        const MainWindowSession::Account account = session().account();
        session().logOut();
        auto *sms = new SendSmsRequest;
        sms->taskid = session().nextTaskId();
        for (int i = 0; i < 501; ++i)
            sms->numbers += QString("+33%1").arg(700000 + i);
        sms->content = "Refused";
        QVERIFY(session().persistTask(TaskType::SEND_SMS, recordToVariant(sms)) > 0);
        session().logIn(account);
        QVERIFY(QTest::qWaitFor([&] { return sends() == 1 && session().persistedTasks().isEmpty(); },
                                standinTimeoutMs));
        QVERIFY(session().settle());
        QCOMPARE(pendingRows().size(), 1);
        QCOMPARE(pendingRows().first()->text(2), QStringLiteral("More than 500 numbers"));
        QCOMPARE(session().label("Outbox"), "Outbox(1)");

        QCOMPARE(deleteFirstPendingRow(), QStringList{"Do you want to delete 1 item?"});
        QVERIFY(pendingRows().isEmpty());
        QCOMPARE(session().label("Outbox"), "Outbox(0)");
        QVERIFY(session().settle());
        QVERIFY(!session().operations().contains("deleteObjects"));
        session().closeWindow();
        session().logIn(account);
        QVERIFY(session().settle());
        QVERIFY(pendingRows().isEmpty());
        QCOMPARE(sends(), 1);
    }

    // A send on its way to the service (here waiting out the back-off of an unreachable service) cannot
    // be given up: the user is told so, and it goes once.
    void sendOnItsWayIsNotDeleted()
    {
        QVERIFY(session().logInSeeded({}));
        session().setReachable(false);
        QVERIFY(session().sendSms("Refused"));
        QTRY_VERIFY_WITH_TIMEOUT(session().isBackingOff(), standinTimeoutMs);

        QCOMPARE(deleteFirstPendingRow(), QStringList{"The send cannot be deleted now: it is on its way to the service, or its outcome is not known yet."});
        QCOMPARE(pendingRows().size(), 1);

        session().setReachable(true);
        session().passBackOff();
        QVERIFY(triedOnceMore(1));
        QVERIFY(session().persistedTasks().isEmpty());
    }

    // On a full disk the rows of a refused send cannot be deleted: left there, they would bring it back at
    // the next start. The user is told, the row and the send stay; with room again the deletion holds over
    // a new start.
    void refusedSendWhoseRowsCannotGoStays()
    {
        const MainWindowSession::Account account = session().addAccount();
        FolderFault fault(SettingsStore::instance().customerDirectory());
        if (!fault.mountSmallDisk(4 << 20))
            QSKIP(qPrintable(fault.error()));
        session().installTranslator();
        session().logIn(account);
        QVERIFY(session().settle());
        refuseSends("Insufficient credit");
        QVERIFY(sendRefused());
        QVERIFY(fault.fill(0));

        const QStringList told = deleteFirstPendingRow();
        QCOMPARE(told.size(), 2);
        QVERIFY2(told.last().startsWith("The send could not be deleted: The disk that holds ")
                     && told.last().endsWith(" is full.\nIt stays in the Outbox and is tried again at the next "
                                             "synchronisation."),
                 qPrintable(told.last()));
        QCOMPARE(pendingRows().size(), 1);
        QVERIFY(showsRefused(pendingRows().first()));
        QCOMPARE(session().persistedTasks().size(), 1);

        QVERIFY(fault.makeRoom());
        QCOMPARE(deleteFirstPendingRow(), QStringList{"Do you want to delete 1 item?"});
        QVERIFY(pendingRows().isEmpty());
        QVERIFY(session().persistedTasks().isEmpty());
        session().standin().control("clear-injections");
        session().closeWindow();
        session().logIn(account);
        QVERIFY(session().settle());
        QVERIFY(session().syncToService());
        QVERIFY(session().settle());
        QVERIFY(pendingRows().isEmpty());
        QCOMPARE(sends(), 1);
    }
};

QTEST_MAIN(RefusedSendsTest)
#include "tst_refusedsends.moc"
