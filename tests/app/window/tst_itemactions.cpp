/*
 * Drives the logged-in main window through its item commands: send, forward, delete, mark, move,
 * details, filter, select all, new-fax announcements and the ways out of the session. For each it
 * checks what the window shows at once, what task kinds the cache has persisted, and what the
 * service got and the cache holds once the pump has run. setUp logs in with the seeded account and
 * adds local pending rows whose ids are MainWindowSession::pendingTaskId (fax), +1 (SMS) and +2
 * (e-mail forward), which the tests tell apart from new rows. Dialogs are answered by ModalDriver
 * callbacks registered before the command fires, and message boxes through prompts().boxAnswers,
 * read back with takeBoxTexts(). Service results are awaited with QTRY_* and standinTimeoutMs
 * because the pump works asynchronously.
 */
#include "AttachmentWidget.h"
#include "BaseForView.h"
#include "BaseRecipients.h"
#include "DetailDlg.h"
#include "EMAILSentInfoRegister.h"
#include "EntitiesView.h"
#include "FAXWidget.h"
#include "FileHelpers.h"
#include "FolderFault.h"
#include "ItemActionsKit.h"
#include "ListRows.h"
#include "MainWindowTestCase.h"
#include "ModalDriver.h"
#include "MovetoFolderDlg.h"
#include "ObjectType.h"
#include "QuitWatch.h"
#include "RecipientsWidget.h"
#include "SMSWidget.h"
#include "SendDlg.h"
#include "SettingsStore.h"
#include "StandinWaits.h"
#include "StarBadge.h"
#include "TrayPresence.h"
#include "UpdateCheck.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

// Lets FormAction, built from a pointer to a Ui_MainWindow action member, be a QTest data column,
// as commandsWithNothingToActOnEndSilently_data needs.
Q_DECLARE_METATYPE(FormAction)

// The main window's item commands against the stand-in: what each shows at once, what it persists, and
// what the service and the cache hold after the pump.
class ItemActionsTest : public MainWindowTestCase
{
    Q_OBJECT

private:
    // The move command, with Invoices chosen in the folder chooser and OK or Cancel pressed; false when the
    // chooser did not show.
    bool moveToInvoices(bool ok)
    {
        ModalDriver driver;
        // The callback is registered before the command so it is in place when the modal chooser
        // opens; it waits up to 10000 ms for a MovetoFolderDlg.
        driver.whenShown(
            [ok](QWidget *shown) {
                auto *dialog = qobject_cast<MovetoFolderDlg *>(shown);
                // Picks the seeded folder by its exact text; moveShowsAtOnceAndReachesTheService
                // finds the same folder's id through seededId("folders").
                dialog->folders->findItems("Invoices", Qt::MatchExactly).first()->setSelected(true);
                (ok ? dialog->btnOk : dialog->btnCancel)->click();
            },
            10000, "MovetoFolderDlg");
        session().trigger(&Ui_MainWindow::actionMovetoFolder);
        // False when the command ended before any chooser, as moveSaysWhatStays expects for a lone
        // fax in queue.
        return driver.shown();
    }
    // The fixture behind the session, where seams, prompts, the tray and the service controls are
    // reached.
    DesktopFixture &desktop() { return m_session.desktop(); }
    // The update's installer has arrived, as the update check's downloader tells it.
    void installerDownloaded(const QString &installer)
    {
        // Emits the downloader's completion signal directly with the path and false, so the window
        // reacts as after a finished download.
        emit session().window()->findChild<UpdateCheck *>()->findChild<Downloader *>()->signalDone(installer,
                                                                                                   false);
    }

    // The send command with its dialog filled in and sent: two numbers, and the document with a cover page
    // (fax) or a text (SMS).
    void sendThroughDialog(bool fax, const QString &document = QString())
    {
        ModalDriver driver;
        driver.whenShown(
            [&](QWidget *shown) {
                auto *dialog = qobject_cast<SendDlg *>(shown);
                auto *picker = dialog->findChild<RecipientsWidget *>();
                // Each number is typed and added in turn, so the send has two recipients in this
                // order; the checks later expect the numbers array in this order and T_NUMBER_2 to
                // be +3312.
                for (const char *number : {"+3311", "+3312"}) {
                    picker->directNumber->setText(number);
                    picker->btnAdd->click();
                }
                if (fax) {
                    // The document becomes the fax's one attachment; its bytes later reach the
                    // service in base64.
                    dialog->findChild<AttachmentWidget *>()->addFiles({document});
                    auto *options = dialog->findChild<FAXWidget *>();
                    options->coverPageOption->setChecked(true);
                    options->coverPage->setPlainText("Dear Bob");
                } else {
                    dialog->findChild<SMSWidget *>()->sms->setPlainText("Hello Bob");
                }
                dialog->btnSend->click();
            },
            10000, "SendDlg");
        // Fax or SMS picks the action, and both open a SendDlg; the driver's callback fills and
        // sends it.
        session().trigger(fax ? &Ui_MainWindow::actionFax : &Ui_MainWindow::actionSMS);
        QVERIFY(driver.shown());
    }

    // The ids of the Outbox's pending rows of the type, but for the set-up's, in ascending order.
    QList<int> pendingIds(int type)
    {
        QList<int> ids;
        for (QTreeWidgetItem *row : rowsOfType(
                 *session().entities()->viewByFolderId(session().entities()->outboxFolderId()), type)) {
            const int id = recordOf(row)->id;
            // Ids pendingTaskId to pendingTaskId + 2 belong to the set-up's rows and are left out;
            // after blocked task N and one more send, the result is {N, N + 1}.
            if (id < MainWindowSession::pendingTaskId || id > MainWindowSession::pendingTaskId + 2)
                ids += id;
        }
        // Sorted so callers can compare whole lists and read first() as the lowest id.
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    // The SMS sends the service took (the refused ones end in a fault).
    int sentSms()
    {
        int sent = 0;
        for (const QJsonValue &request : session().requests("sendSmsAsynchronous"))
            sent += request.toObject().value("reply").toObject().value("status").toInt() == 200 ? 1 : 0;
        return sent;
    }

    // Quits, logs out, or has the program end for a downloaded installer; true when the way out went ahead.
    bool takeWayOut(const QString &way)
    {
        if (way == "log-out") {
            session().trigger(&Ui_MainWindow::actionLogout);
            // Log-out went ahead exactly when the store no longer reports a logged-in user.
            return !SettingsStore::instance().isLoggedIn();
        }
        // QuitWatch counts the quit requests raised while the lambda runs in its loop.
        QuitWatch watch;
        if (way == "quit") {
            watch.runInLoop([&] { session().trigger(&Ui_MainWindow::actionTrayQuit); });
            return watch.quits == 1;
        }
        // The installer way needs the seam to say installers can start; otherwise the program
        // never ends for one, as installerThatCannotStartAsksNothing checks.
        desktop().seams.installerStarts = true;
        // The installer path is only a file name in the customer directory; the seam records
        // launches in launchedInstallers.
        const QString installer = QDir(SettingsStore::instance().customerDirectory()).filePath("setup.exe");
        watch.runInLoop([&] { installerDownloaded(installer); });
        // Going ahead means exactly one quit and exactly one recorded launch.
        return watch.quits == 1 && desktop().seams.launchedInstallers.size() == 1;
    }

protected:
    void setUp() override
    {
        MainWindowTestCase::setUp();
        // Every test starts logged in with the seeded account.
        QVERIFY(m_session.logInSeeded(accountSeed()));
        // Adds the set-up's pending fax, SMS and e-mail rows that pendingIds and the checks below
        // tell apart by id.
        session().addLocalRows();
    }

private slots:

    void sendQueuesAPendingRowUntilTheServiceTakesIt_data()
    {
        QTest::addColumn<bool>("fax");
        QTest::newRow("fax with a document and a cover page") << true;
        QTest::newRow("SMS") << false;
    }
    void sendQueuesAPendingRowUntilTheServiceTakesIt()
    {
        QFETCH(bool, fax);
        // A small PDF written to a temporary folder gives the fax an attachment whose exact bytes
        // can be compared after base64 decoding.
        QTemporaryDir files;
        const QString pdf = files.filePath("order.pdf");
        const QByteArray pdfBytes("%PDF-1.4\n% a small order\n%%EOF\n");
        QFile file(pdf);
        // Both the open and a full write are required, so a short file cannot make the later byte
        // comparison fail for another reason.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(pdfBytes) == pdfBytes.size());
        file.close();

        sendThroughDialog(fax, pdf);

        // At once: the pending row, its persisted rows and files.
        FolderView &outbox = *session().entities()->viewByFolderId(session().entities()->outboxFolderId());
        const int pendingType = fax ? ObjectType::PendingFax : ObjectType::PendingSms;
        const QList<QTreeWidgetItem *> pending = rowsOfType(outbox, pendingType);
        QCOMPARE(pending.size(), 2); // the one the set-up added and the new one
        // Two pending rows of the type exist; the new one is whichever does not carry the set-up's
        // id, pendingTaskId for a fax or pendingTaskId + 1 for an SMS.
        QTreeWidgetItem *sent = recordOf(pending[0])->id == MainWindowSession::pendingTaskId + (fax ? 0 : 1)
                                    ? pending[1]
                                    : pending[0];
        const int taskId = recordOf(sent)->id;
        QVERIFY(taskId >= 1000);
        // Column 4 stays empty until the service reports a date; column 2 shows the queued status.
        QCOMPARE(sent->text(4), QString()); // no date of the service's yet
        QCOMPARE(sent->text(2), QStringLiteral("In queue"));
        // Only the new task is persisted, under the kind that matches the send.
        QCOMPARE(session().persistedTaskKinds(),
                 (QMap<int, QString>{{taskId, fax ? "SEND_FAX" : "SEND_SMS"}}));
        // The second number added is stored as the task's T_NUMBER_2 parameter.
        QCOMPARE(session().cache().getTaskParam(taskId, "T_NUMBER_2"), QStringLiteral("+3312"));
        const QDir taskDirectory(taskDirectoryPath(taskId));
        // The task directory holds the content and, for a fax, attachment_1 for its one document.
        QCOMPARE(taskDirectory.entryList(QDir::Files),
                 fax ? QStringList({"attachment_1", "content"}) : QStringList{"content"});

        // After the pump: the service holds the numbers and the bytes, the row is the service's item.
        const QString operation = fax ? "sendFaxRegister" : "sendSmsAsynchronous";
        // Waits until the pump has called the service, up to standinTimeoutMs.
        QTRY_VERIFY_WITH_TIMEOUT(session().operations().contains(operation), standinTimeoutMs);
        const QJsonObject request = desktop().standin().lastRequest(operation);
        const QJsonObject info = request.value("params").toObject().value("info").toObject();
        QCOMPARE(info.value("numbers").toArray(), (QJsonArray{"+3311", "+3312"}));
        if (fax) {
            const QJsonArray attachments = request.value("attachments").toArray();
            QCOMPARE(attachments.size(), 1);
            QCOMPARE(QByteArray::fromBase64(attachments[0].toObject().value("base64").toString().toLatin1()),
                     pdfBytes);
            QCOMPARE(info.value("content").toString(), QStringLiteral("Dear Bob"));
        } else {
            QCOMPARE(info.value("content").toString(), QStringLiteral("Hello Bob"));
        }
        // Once the service took the send, the persisted task, its directory and the row under the
        // task id are gone.
        QTRY_VERIFY_WITH_TIMEOUT(session().persistedTaskKinds().isEmpty(), standinTimeoutMs);
        QVERIFY(!taskDirectory.exists());
        QVERIFY(!outbox.findPendingItem(taskId, PendingKey::TaskId));
        const QList<QTreeWidgetItem *> confirmed = rowsOfType(outbox, pendingType);
        // Still two rows of the pending type: the new row now carries the service's id, above
        // 10000, instead of being removed.
        QCOMPARE(confirmed.size(), 2);
        const int setUpId = MainWindowSession::pendingTaskId + (fax ? 0 : 1);
        const int serviceId = recordOf(recordOf(confirmed[0])->id == setUpId ? confirmed[1] : confirmed[0])->id;
        QVERIFY(serviceId > 10000);

        // The service delivers; the change query brings the sent item in its final state in place of the row.
        QVERIFY(desktop().standin().control("advance", {{"id", serviceId}, {"status", 1}}).value("ok").toBool());
        QVERIFY(session().syncToService());
        const int sentType = fax ? ObjectType::FaxSent : ObjectType::SmsSent;
        const auto statusOfSent = [&] {
            const QTreeWidgetItem *item = outbox.findItem(serviceId, sentType);
            return item ? item->text(2) : QString();
        };
        // The sent item comes in under the service id with the status OK.
        QTRY_COMPARE_WITH_TIMEOUT(statusOfSent(), QStringLiteral("OK"), standinTimeoutMs);
        // The confirmed pending row has given way to it, leaving only the set-up's row.
        QTRY_COMPARE_WITH_TIMEOUT(rowsOfType(outbox, pendingType).size(), 1, standinTimeoutMs);
    }

    void sendsThatCannotBePersistedKeepIdsOfTheirOwn()
    {
        // The first send's task directory cannot be made: a file stands in its place.
        const int blocked = session().cache().nextTaskId();
        // chopped(1) drops the path's trailing separator, so the file takes the directory's own
        // name and the directory cannot be made.
        QFile blocker(taskDirectoryPath(blocked).chopped(1));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // The service holds the first send back, so that its row keeps the task id meanwhile.
        desktop().service().injectOnce("sendSmsAsynchronous", {{"kind", "hold"}});
        sendThroughDialog(false);
        // Nothing is persisted for the blocked send.
        QCOMPARE(session().persistedTaskKinds(), (QMap<int, QString>()));
        // The user learns once what a crash or a log-out would lose.
        QCOMPARE(session().takeBoxTexts(),
                 QStringList{"This change could not be saved on this computer: New SMS\nIt stays queued and is "
                             "carried out while the program runs, but it is lost if the program ends before then."});
        QTRY_VERIFY_WITH_TIMEOUT(session().operations().contains("sendSmsAsynchronous"), standinTimeoutMs);
        sendThroughDialog(false);
        // The in-memory send kept its own id, and the second send got blocked + 1 instead of
        // sharing it.
        QCOMPARE(pendingIds(ObjectType::PendingSms), (QList<int>{blocked, blocked + 1}));
        // Only the second send's directory could be made, so it is the only persisted task.
        QCOMPARE(session().persistedTaskKinds().keys(), QList<int>{blocked + 1});

        // Both still go out in this run, each confirming its own row.
        desktop().standin().control("release");
        QTRY_COMPARE_WITH_TIMEOUT(session().operations().count("sendSmsAsynchronous"), 2, standinTimeoutMs);
        // Sorted ascending, a lowest id above 10000 means both rows now carry service ids.
        QTRY_VERIFY_WITH_TIMEOUT(pendingIds(ObjectType::PendingSms).first() > 10000, standinTimeoutMs);
        QCOMPARE(pendingIds(ObjectType::PendingSms).size(), 2);
        // The persisted task is removed once its send is confirmed.
        QTRY_COMPARE_WITH_TIMEOUT(session().persistedTaskKinds(), (QMap<int, QString>()), standinTimeoutMs);
    }

    // A change that exists only in memory: held while the folder cannot be written, or, when only its own
    // task folder cannot be made, parked after the service refused it or running on the worker. Every way
    // out of the session asks first; after "keep" the session goes on and the change goes out once; once
    // it is out, the same way out goes ahead without a question.
    void everyWayOutAsksBeforeAnUnsavedChangeIsLost_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("question");
        // Each row makes one send, so every question counts 1 change and names its way out.
        const QString quit = "1 change could not be saved on this computer and is lost if the program ends now. "
                             "Quit anyway?";
        const QString logOut = "1 change could not be saved on this computer and is lost if you log out now. "
                               "Log out anyway?";
        const QString install = "1 change could not be saved on this computer and is lost if the program ends "
                                "now to install the new version. Install it anyway?";
        QTest::newRow("quit, held on a read-only folder") << "quit" << "held" << quit;
        QTest::newRow("log-out, held on a read-only folder") << "log-out" << "held" << logOut;
        QTest::newRow("installer, held on a read-only folder") << "installer" << "held" << install;
        // parked: the service refuses every SMS send with a client fault until the injections are
        // cleared, so the change waits in memory.
        QTest::newRow("quit, parked after a refusal") << "quit" << "parked" << quit;
        // running: only the next send is held, so the change is in flight when the way out is
        // taken.
        QTest::newRow("log-out, running") << "log-out" << "running" << logOut;
    }

    void everyWayOutAsksBeforeAnUnsavedChangeIsLost()
    {
        QFETCH(QString, way);
        QFETCH(QString, where);
        QFETCH(QString, question);
        // Clears the launches of earlier rows so the emptiness check below applies to this row
        // alone.
        desktop().seams.launchedInstallers.clear();
        // Can switch the customer directory read-only and back; rows that need this are skipped
        // where it cannot be done.
        FolderFault fault(SettingsStore::instance().customerDirectory());
        const int taskId = session().cache().nextTaskId();
        // The blocker is made only outside "held", where the folder itself stays writable and only
        // the task folder must fail.
        QFile blocker(taskDirectoryPath(taskId).chopped(1));
        if (where == "held" && !fault.makeReadOnly())
            QSKIP(qPrintable(fault.error()));
        // Elsewhere only the send's task folder cannot be made: a file stands in its place.
        if (where != "held")
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        if (where == "parked")
            QVERIFY(desktop().standin()
                        .inject("sendSmsAsynchronous", {{"kind", "soap11-fault"}, {"code", "SOAP-ENV:Client"}})
                        .value("ok")
                        .toBool());
        else if (where == "running")
            desktop().service().injectOnce("sendSmsAsynchronous", {{"kind", "hold"}});
        sendThroughDialog(false);
        const QStringList told = session().takeBoxTexts();
        // Exactly one box tells what would be lost.
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().startsWith("This change could not be saved on this computer: New SMS\n"),
                 qPrintable(told.first()));
        if (where == "held") {
            QVERIFY2(told.first().contains(" cannot be written.\nIt waits until the data can be written again"),
                     qPrintable(told.first()));
            // With the folder read-only the change is held: settling and a pump run do not send
            // it.
            QVERIFY(session().settle());
            session().runPump();
            QVERIFY(session().settle());
            QVERIFY(!session().operations().contains("sendSmsAsynchronous"));
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(session().operations().contains("sendSmsAsynchronous"), standinTimeoutMs);
        }

        // Answer 1 keeps the change, so the way out must not go ahead.
        session().prompts().boxAnswers = {1};
        QVERIFY(!takeWayOut(way));
        QStringList asked = session().takeBoxTexts();
        QVERIFY(!asked.isEmpty());
        QCOMPARE(asked.takeFirst(), question);
        // The installer waits for the user, who learns where it is.
        QCOMPARE(asked.size(), way == "installer" ? 1 : 0);
        // Nothing launched, still logged in, and the unsaved change is still the only new pending
        // SMS, under its task id.
        QVERIFY(desktop().seams.launchedInstallers.isEmpty());
        QVERIFY(SettingsStore::instance().isLoggedIn());
        QCOMPARE(pendingIds(ObjectType::PendingSms), QList<int>{taskId});

        // Each case removes its own obstacle: a writable folder and a pump run, cleared injections
        // and a sync, or the release of the hold.
        if (where == "held") {
            QVERIFY(fault.makeWritable());
            QVERIFY(session().settle());
            session().runPump();
        } else if (where == "parked") {
            desktop().standin().control("clear-injections");
            session().syncNow();
        } else {
            desktop().standin().control("release");
        }
        // The service's answer takes the pending row over (a later fetch may replace it by the sent item).
        QTRY_VERIFY_WITH_TIMEOUT(sentSms() == 1 && !pendingIds(ObjectType::PendingSms).contains(taskId),
                                 standinTimeoutMs);
        QVERIFY(session().settle());
        // Nothing is persisted after settling, and the count is still one: the change went out
        // once.
        QCOMPARE(session().persistedTaskKinds(), (QMap<int, QString>()));
        QCOMPARE(sentSms(), 1);

        // With no unsaved change left, the same way out goes ahead and asks nothing.
        QVERIFY(takeWayOut(way));
        QVERIFY(session().takeBoxTexts().isEmpty());
    }

    // Where no installer can start, the program never ends for one: a held change asks nothing, and the
    // user learns where the file is.
    void installerThatCannotStartAsksNothing()
    {
        FolderFault fault(SettingsStore::instance().customerDirectory());
        if (!fault.makeReadOnly())
            QSKIP(qPrintable(fault.error()));
        // The send is held on the read-only folder; its one box is taken here so the later boxes
        // can be checked alone.
        sendThroughDialog(false);
        QCOMPARE(session().takeBoxTexts().size(), 1);
        // The seam now says no installer can start, and earlier launches are cleared.
        desktop().seams.installerStarts = false;
        desktop().seams.launchedInstallers.clear();
        const QString installer = QDir(SettingsStore::instance().customerDirectory()).filePath("setup.exe");

        QuitWatch watch;
        watch.runInLoop([&] { installerDownloaded(installer); });
        // The program asks for no quit.
        QCOMPARE(watch.quits, 0);
        const QStringList told = session().takeBoxTexts();
        QVERIFY(!told.isEmpty());
        // No question about installing is shown, and the last box says the file is for another
        // operating system.
        QVERIFY2(!told.join('\n').contains("Install it anyway?"), qPrintable(told.join('\n')));
        QVERIFY2(told.last().contains("It is a program for another operating system"),
                 qPrintable(told.last()));
        QVERIFY(desktop().seams.launchedInstallers.isEmpty());

        // Once writable, the held change still goes out in this run, once, and nothing stays
        // persisted.
        QVERIFY(fault.makeWritable());
        QVERIFY(session().settle());
        session().runPump();
        QTRY_VERIFY_WITH_TIMEOUT(sentSms() == 1, standinTimeoutMs);
        QVERIFY(session().settle());
        QCOMPARE(session().persistedTaskKinds(), (QMap<int, QString>()));
    }

    void forwardQueuesOneTaskPerItem()
    {
        // Two received faxes and a voice message are forwarded in one command.
        QVERIFY(session().select(MainWindowSession::Inbox, {"receivedFax0", "receivedFax1", "voice0"}));
        QAction *trayFax = session().window()->form().actionTrayFax;
        QVERIFY(trayFax->isEnabled());
        // Starts true so the check below fails if the callback never ran.
        bool trayFaxDuringDialog = true;
        ModalDriver driver;
        driver.whenShown(
            [&](QWidget *dialog) {
                // Read while the dialog is open: the tray's fax action is off then and on again
                // after.
                trayFaxDuringDialog = trayFax->isEnabled();
                // A voice message goes to an e-mail address only.
                QVERIFY(!dialog->findChild<QRadioButton *>("toFax")->isEnabled());
                QVERIFY(dialog->findChild<QRadioButton *>("toEmail")->isChecked());
                // The address has surrounding blanks; the queued rows carry it without them.
                dialog->findChild<QLineEdit *>("destination")->setText(" ann@example.test ");
                dialog->findChild<QPushButton *>("btnSend")->click();
            },
            10000, "ForwardDlg");
        session().trigger(&Ui_MainWindow::actionForward);
        QVERIFY(driver.shown());
        QVERIFY(!trayFaxDuringDialog);
        QVERIFY(trayFax->isEnabled());

        FolderView &outbox = *session().entities()->viewByFolderId(session().entities()->outboxFolderId());
        QList<int> taskIds;
        QList<QPair<int, int>> forwarded;
        for (QTreeWidgetItem *item : rowsOfType(outbox, ObjectType::PendingEmail)) {
            const auto *email = recordOf<EMAILSentInfoRegister>(item);
            // The set-up's e-mail row is left out; each forwarded item gets a pending row of its
            // own.
            if (email->id == MainWindowSession::pendingTaskId + 2)
                continue;
            taskIds += email->id;
            QCOMPARE(email->recipient, QStringLiteral("ann@example.test"));
        }
        std::sort(taskIds.begin(), taskIds.end());
        QCOMPARE(taskIds.size(), 3);
        // Three consecutive task ids, for example 1005, 1006 and 1007, give last minus first equal
        // to 2.
        QCOMPARE(taskIds.last() - taskIds.first(), 2);
        // Exactly these three tasks are persisted, one per item.
        QCOMPARE(session().persistedTaskKinds().keys(), taskIds);

        QTRY_COMPARE_WITH_TIMEOUT(session().operations().count("forwardAsynchronous"), 3, standinTimeoutMs);
        // Type and id pairs are compared as sets, so the order in which the pump makes the three
        // calls does not matter.
        QSet<QString> sent;
        for (const QJsonValue &entry : desktop().standin().requestLog()) {
            const QJsonObject info = entry.toObject().value("params").toObject().value("info").toObject();
            if (entry.toObject().value("operation") == "forwardAsynchronous") {
                QCOMPARE(info.value("forward").toInt(), 5);
                QCOMPARE(info.value("to").toString(), QStringLiteral("ann@example.test"));
                sent += QStringLiteral("%1:%2").arg(info.value("type").toInt()).arg(info.value("id").toInt());
            }
        }
        QSet<QString> expected;
        for (const char *key : {"receivedFax0", "receivedFax1", "voice0"})
            expected += QStringLiteral("%1:%2").arg(session().object(key).first).arg(session().object(key).second);
        QCOMPARE(sent, expected);
        QTRY_VERIFY_WITH_TIMEOUT(session().persistedTaskKinds().isEmpty(), standinTimeoutMs);
    }

    // A forward by e-mail that the service took on keeps its row for the session, as the service lists none:
    // Delete says so, not that the send is on its way.
    void deleteOfATakenEmailForwardSaysWhyItStays()
    {
        QTreeWidgetItem *forward = session().row("pendingEmail");
        QVERIFY(forward);
        // The set-up's e-mail row is confirmed with service id 7001 and status 1, as after the
        // service took it on.
        session().outbox()->confirmPendingItem(MainWindowSession::pendingTaskId + 2, 7001, 1);
        session().show(MainWindowSession::Outbox);
        session().select({forward});
        session().trigger(&Ui_MainWindow::actionDelete);
        QCOMPARE(session().takeBoxTexts(),
                 QStringList{"A forward by e-mail that the service has taken on cannot be deleted: the service keeps "
                             "no list of e-mail forwards. Its row leaves the Outbox by itself when you log out or "
                             "quit the program."});
        // The row stays in the Outbox and no delete task is queued.
        QCOMPARE(forward->treeWidget(), session().outbox());
        QCOMPARE(session().persistedTaskKinds(), (QMap<int, QString>()));
    }

    void deleteRefusesAsksAndQueues_data()
    {
        QTest::addColumn<int>("entity");
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<int>("answer"); // 0 Yes, 1 No
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("removed");
        QTest::addColumn<QStringList>("sent"); // what deleteObjects names; empty: no task at all
        const int inbox = MainWindowSession::Inbox, outbox = MainWindowSession::Outbox,
                  contacts = MainWindowSession::Contacts;
        const QString refused = "Impossible to delete selected item(s).";
        // Rows with answer -1 never reach a question: the refusal comes first.
        QTest::newRow("a sent fax the service is still sending")
            << outbox << QStringList{"sentFax0", "sentFax1"} << -1 << refused << QStringList() << QStringList();
        // Its send is not one the service refused: it is on its way.
        QTest::newRow("a pending row") << outbox << QStringList{"sms0", "pendingSms"} << -1
                                       << "The send cannot be deleted now: it is on its way to the service, or its outcome is not known yet."
                                       << QStringList() << QStringList();
        QTest::newRow("declined") << inbox << QStringList{"receivedFax0"} << 1
                                  << "Do you want to delete 1 item?" << QStringList() << QStringList();
        QTest::newRow("confirmed") << outbox << QStringList{"sentFax0", "sms0"} << 0
                                   << "Do you want to delete 2 items?" << QStringList{"sentFax0", "sms0"}
                                   << QStringList{"sentFax0", "sms0"};
        // Both contacts leave the list, but deleteObjects names only contact0.
        QTest::newRow("an Outlook contact leaves the list only")
            << contacts << QStringList{"outlook", "contact0"} << 0 << "Do you want to delete 2 items?"
            << QStringList{"outlook", "contact0"} << QStringList{"contact0"};
        // With no contact the service holds selected, no task is queued at all.
        QTest::newRow("Outlook contacts alone reach nobody")
            << contacts << QStringList{"outlook"} << 0 << "Do you want to delete 1 item?"
            << QStringList{"outlook"} << QStringList();
    }
    void deleteRefusesAsksAndQueues()
    {
        QFETCH(int, entity);
        QFETCH(QStringList, selected);
        QFETCH(int, answer);
        QFETCH(QStringList, removed);
        QFETCH(QStringList, sent);
        QVERIFY(session().select(entity, selected));
        // Answers are set only where a question is expected.
        if (answer >= 0)
            desktop().prompts.boxAnswers = {answer};
        session().trigger(&Ui_MainWindow::actionDelete);

        // All boxes shown, joined by "|", must equal the row's one expected text.
        QTEST(session().takeBoxTexts().join(u'|'), "box");
        for (const QString &key : selected)
            QCOMPARE(session().row(key) == nullptr, removed.contains(key));
        // The selection is cleared in every case, refusals included.
        QCOMPARE(session().entities()->currentView()->selectedItems().size(), 0);
        if (sent.isEmpty()) {
            QCOMPARE(session().persistedTaskKinds(), (QMap<int, QString>()));
            // A sync shows that no deleteObjects call reached the service.
            QVERIFY(session().syncToService());
            QVERIFY(!session().operations().contains("deleteObjects"));
            return;
        }
        // One DELETE_OBJECT task covers the whole selection.
        QCOMPARE(session().persistedTaskKinds().values(), QStringList{"DELETE_OBJECT"});
        QTRY_VERIFY_WITH_TIMEOUT(session().operations().contains("deleteObjects"), standinTimeoutMs);
        QStringList expected;
        // Ids are grouped by type, and QMap keeps types ascending: ids 11 and 12 of type 1 with id
        // 30 of type 4 give "1:11,12;4:30".
        QMap<int, QStringList> byType;
        for (const QString &key : sent)
            byType[session().object(key).first] += QString::number(session().object(key).second);
        for (auto type = byType.cbegin(); type != byType.cend(); ++type)
            expected += QString::number(type.key()) + u':' + type.value().join(u',');
        QCOMPARE(objectsText(session().lastParams("deleteObjects").value("info").toArray()), expected.join(u';'));

        // The cache agrees once the change query that follows has run.
        QTRY_VERIFY_WITH_TIMEOUT(session().persistedTaskKinds().isEmpty(), standinTimeoutMs);
        // After the change query that follows, the cache holds none of the deleted objects.
        QVERIFY(session().syncToService());
        for (const QString &key : sent)
            QVERIFY2(!session().cache().exists(session().object(key).first, session().object(key).second), qPrintable(key));
    }

    // A result applied while the question is open may remove a selected row: the request names the rows
    // that are left once the user has answered.
    void deletionTakesTheRowsLeftOnceAnswered()
    {
        QVERIFY(session().select(MainWindowSession::Outbox, {"sentFax0", "sms0"}));
        const QPair<int, int> gone = session().object("sms0");
        // whileAsked runs while the question is open; removing sms0 then leaves only sentFax0 for
        // the request.
        desktop().prompts.whileAsked = [&] { session().entities()->removeItem(gone.second, gone.first); };
        desktop().prompts.boxAnswers = {0};
        session().trigger(&Ui_MainWindow::actionDelete);
        // The question still counts the two rows selected when it opened.
        QCOMPARE(session().takeBoxTexts(), QStringList{"Do you want to delete 2 items?"});
        QTRY_VERIFY_WITH_TIMEOUT(session().operations().contains("deleteObjects"), standinTimeoutMs);
        QCOMPARE(objectsText(session().lastParams("deleteObjects").value("info").toArray()),
                 QStringLiteral("1:%1").arg(session().object("sentFax0").second));
        QTRY_VERIFY_WITH_TIMEOUT(session().persistedTaskKinds().isEmpty(), standinTimeoutMs);
    }

    // A selected sent fax that the service takes on while the question is open may no longer be deleted:
    // the answer does not cover it, and nothing is deleted.
    void aRowThatBecameUndeletableWhileAskedIsRefused()
    {
        QVERIFY(session().select(MainWindowSession::Outbox, {"sentFax0", "sms0"}));
        // While the question is open, sentFax0 is replaced by a clone with sentstatus 2, so the
        // Yes meets a row that may no longer be deleted.
        desktop().prompts.whileAsked = [&] {
            const auto *shown = recordOf<BaseRecipients>(session().row("sentFax0"));
            std::unique_ptr<BaseRecipients> taken(shown->clone());
            taken->sentstatus = 2;
            session().entities()->addOrUpdateItem(*taken);
        };
        desktop().prompts.boxAnswers = {0};
        session().trigger(&Ui_MainWindow::actionDelete);
        QCOMPARE(session().takeBoxTexts(), (QStringList{"Do you want to delete 2 items?",
                                                        "Impossible to delete selected item(s)."}));
        // Both rows stay: the refusal covers the whole selection, sms0 as well.
        QVERIFY(session().row("sentFax0") && session().row("sms0"));
        QCOMPARE(session().entities()->currentView()->selectedItems().size(), 0);
        QCOMPARE(session().persistedTaskKinds(), (QMap<int, QString>()));
    }

    void marksShowAtOnceAndReachTheService_data()
    {
        QTest::addColumn<int>("entity");
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("sent");
        QTest::newRow("an unread received fax read")
            << int(MainWindowSession::Inbox) << QStringList{"receivedFax0"} << true << "2:%receivedFax0";
        QTest::newRow("a read received fax unread")
            << int(MainWindowSession::Inbox) << QStringList{"receivedFax1"} << false << "2:%receivedFax1";
        // Of the three selected rows, only sentFax0 is named: pending rows are skipped.
        QTest::newRow("pending rows stay out")
            << int(MainWindowSession::Outbox) << QStringList{"pendingFax", "sentFax0", "pendingSms"} << false
            << "1:%sentFax0";
    }
    void marksShowAtOnceAndReachTheService()
    {
        QFETCH(int, entity);
        QFETCH(QStringList, selected);
        QFETCH(bool, read);
        QFETCH(QString, sent);
        // The checked row is the second selected one when there are several, sentFax0 among the
        // pending rows, else the only one.
        const QString marked = selected.at(selected.size() > 1 ? 1 : 0);
        sent.replace("%" + marked, QString::number(session().object(marked).second));
        QVERIFY(session().select(entity, selected));
        session().trigger(read ? &Ui_MainWindow::actionItemMarkAsRead
                               : &Ui_MainWindow::actionItemMarkAsUnread);

        // Unread rows are bold, and the change shows before the service answers.
        QCOMPARE(isBold(session().row(marked)), !read);
        QCOMPARE(session().persistedTaskKinds().values(), QStringList{read ? "MARK_READ" : "MARK_UNREAD"});
        QTRY_VERIFY_WITH_TIMEOUT(session().operations().contains("changeStatus"), standinTimeoutMs);
        const QJsonObject params = session().lastParams("changeStatus");
        QCOMPARE(objectsText(params.value("info").toArray()), sent);
        // status is 1 for read and 0 for unread.
        QCOMPARE(params.value("status").toInt(), read ? 1 : 0);

        QTRY_VERIFY_WITH_TIMEOUT(session().persistedTaskKinds().isEmpty(), standinTimeoutMs);
        const auto [type, id] = session().object(marked);
        // The structured bindings go into init-captures because a lambda cannot capture them
        // directly before C++20.
        const auto cachedStatus = [&, type = type, id = id] {
            const qtObjectsInfo cached = session().cachedObjects();
            for (const qtFAXReceivedInfo &fax : cached.faxesreceived) {
                if (type == fax.type && fax.id == id)
                    return fax.status;
            }
            for (const qtFAXSentInfo &fax : cached.faxessent) {
                if (type == fax.type && fax.id == id)
                    return fax.status;
            }
            // -1 means the item is not in the cache, which never equals the awaited status.
            return -1;
        };
        // The cached fax takes the new status once the change query has brought it back.
        QTRY_COMPARE_WITH_TIMEOUT(cachedStatus(), read ? 1 : 0, standinTimeoutMs);
    }

    void moveShowsAtOnceAndReachesTheService()
    {
        QVERIFY(session().select(MainWindowSession::Inbox, {"receivedFax0", "voice0"}));
        // Invoices chosen, then cancelled: nothing moves.
        QVERIFY(moveToInvoices(false));
        QCOMPARE(session().persistedTaskKinds(), (QMap<int, QString>()));
        QCOMPARE(session().row("voice0")->treeWidget(), session().inbox());
        QVERIFY(moveToInvoices(true));

        // The seeded Invoices folder's id, the one chosen in the chooser.
        const int invoices = session().seededId("folders");
        FolderView *folder = session().entities()->viewByFolderId(invoices);
        QVERIFY(folder);
        for (const char *key : {"receivedFax0", "voice0"}) {
            QCOMPARE(session().row(key)->treeWidget(), folder);
            QCOMPARE(recordOf<BaseForView>(session().row(key))->folderid, invoices);
        }
        QTRY_VERIFY_WITH_TIMEOUT(session().operations().contains("moveToFolder"), standinTimeoutMs);
        const QJsonObject params = session().lastParams("moveToFolder");
        QCOMPARE(params.value("folderid").toInt(), invoices);
        // receivedFax0 and voice0 are named with their types, 2 and 3, in that order.
        QCOMPARE(objectsText(params.value("allobjects").toArray()),
                 QStringLiteral("2:%1;3:%2").arg(session().object("receivedFax0").second).arg(session().object("voice0").second));
        QTRY_VERIFY_WITH_TIMEOUT(session().persistedTaskKinds().isEmpty(), standinTimeoutMs);
        QVERIFY(session().syncToService());
        // After a sync the cached voice message carries the new folder id.
        const qtObjectsInfo cached = session().cachedObjects();
        QCOMPARE(cached.voicesreceived.size(), 1);
        QCOMPARE(cached.voicesreceived.first().folderid, invoices);
    }

    // A send the service is still working on stays where it is: the command says so, offers no folder for
    // it alone, and moves the rest of the selection.
    void moveSaysWhatStays_data()
    {
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<bool>("chooser");
        QTest::addColumn<QString>("moved"); // what moveToFolder names; empty: no task at all
        // With nothing movable left, no chooser shows and no task is queued.
        QTest::newRow("only a fax in queue") << QStringList{"sentFax1"} << false << QString();
        QTest::newRow("a fax in queue among delivered items")
            << QStringList{"sentFax0", "sentFax1"} << true << "1:%sentFax0";
    }
    void moveSaysWhatStays()
    {
        QFETCH(QStringList, selected);
        QFETCH(QString, moved);
        moved.replace("%sentFax0", QString::number(session().object("sentFax0").second));
        QVERIFY(session().select(MainWindowSession::Outbox, selected));
        // QTEST compares whether the chooser showed with the row's expectation.
        QTEST(moveToInvoices(true), "chooser");

        // In both rows the user is told once that the fax in queue stays.
        QCOMPARE(session().takeBoxTexts(), QStringList{"This item cannot be moved to another folder while still "
                                                       "being sent; it stays where it is."});
        // sentFax1 is still in the list it was selected in.
        QCOMPARE(session().row("sentFax1")->treeWidget(), session().entities()->currentView());
        if (moved.isEmpty()) {
            QCOMPARE(session().persistedTaskKinds(), (QMap<int, QString>()));
            QVERIFY(session().syncToService());
            QVERIFY(!session().operations().contains("moveToFolder"));
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(session().operations().contains("moveToFolder"), standinTimeoutMs);
        QCOMPARE(objectsText(session().lastParams("moveToFolder").value("allobjects").toArray()), moved);
    }

    void detailsShowTheRecipients_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("fetches");
        // Rows read number|status; fetches counts getRecipients calls, made only for sms0 here,
        // and sentFax1 shows no rows.
        QTest::newRow("sent fax with one recipient") << "sentFax0" << QStringList{"+3311|OK"} << 0;
        QTest::newRow("sent fax the service is still sending") << "sentFax1" << QStringList() << 0;
        QTest::newRow("pending fax") << "pendingFax" << QStringList{"+3312|In queue", "+3311|In queue"} << 0;
        QTest::newRow("pending e-mail forward") << "pendingEmail" << QStringList{"ann@example.test|In queue"} << 0;
        QTest::newRow("sent SMS with three recipients")
            << "sms0" << QStringList{"+3368|OK", "+3367|OK", "+3366|OK"} << 1;
    }
    void detailsShowTheRecipients()
    {
        QFETCH(QString, item);
        QFETCH(QStringList, rows);
        QVERIFY(session().select(MainWindowSession::Outbox, {item}));
        QStringList shownRows;
        QString text;
        ModalDriver driver;
        driver.whenShown(
            [&](QWidget *shown) {
                auto *dialog = qobject_cast<DetailDlg *>(shown);
                shownRows = treeRows(dialog->details);
                // The text counts only while the SMS field is visible, which is for sms0; its
                // plain text keeps the tags, so markup is not rendered.
                text = dialog->sms->isVisibleTo(dialog) ? dialog->sms->toPlainText() : QString();
            },
            10000, "DetailDlg");
        session().trigger(&Ui_MainWindow::actionItemDetails);
        QVERIFY(driver.shown());
        QCOMPARE(shownRows, rows);
        QCOMPARE(text, item == "sms0" ? QStringLiteral("<b>Hi</b> all") : QString());
        QTEST(int(session().operations().count("getRecipients")), "fetches");
    }

    void detailsFetchRecipientsOnceAndMarkTheItemRead()
    {
        QVERIFY(session().select(MainWindowSession::Outbox, {"sms0"}));
        // Marking unread first gives the details view a mark to undo.
        session().trigger(&Ui_MainWindow::actionItemMarkAsUnread);
        // Until the change query that follows the mark has brought the SMS back, it could undo a later mark.
        const int sms = session().object("sms0").second;
        const auto cachedStatus = [&] {
            for (const qtSMSSentInfo &cached : session().cachedObjects().smsessent) {
                if (cached.id == sms)
                    return cached.status;
            }
            return -1;
        };
        QTRY_VERIFY_WITH_TIMEOUT(session().persistedTaskKinds().isEmpty(), standinTimeoutMs);
        // Waits until the cached status is 0, so the change query cannot reverse the later mark.
        QTRY_COMPARE_WITH_TIMEOUT(cachedStatus(), 0, standinTimeoutMs);
        // Clears the request log so the getRecipients and changeStatus counts start at zero.
        desktop().standin().control("clear-log");

        // Round 1 fetches the recipients and marks the SMS read; round 2 uses the cached
        // recipients and queues no mark.
        for (int round = 1; round <= 2; ++round) {
            QVERIFY(session().select(MainWindowSession::Outbox, {"sms0"}));
            ModalDriver driver;
            QStringList shownRows;
            driver.whenShown([&](QWidget *shown) { shownRows = treeRows(qobject_cast<DetailDlg *>(shown)->details); },
                             10000, "DetailDlg");
            session().trigger(&Ui_MainWindow::actionItemDetails);
            QVERIFY(driver.shown());
            QCOMPARE(shownRows.size(), 3);
            QVERIFY(!isBold(session().row("sms0")));
            // Still one fetch in round 2: the recipients come from the cache.
            QCOMPARE(session().operations().count("getRecipients"), 1);
            if (round == 1) {
                // The pump runs inside the dialog and may have carried the mark out already: wait until it
                // has, rather than look for the mark's rows in between.
                QTRY_COMPARE_WITH_TIMEOUT(session().operations().count("changeStatus"), 1, standinTimeoutMs);
                QTRY_VERIFY_WITH_TIMEOUT(session().persistedTaskKinds().isEmpty(), standinTimeoutMs);
            } else {
                // In round 2 the SMS is already read, so no mark is queued.
                QCOMPARE(session().persistedTaskKinds(), (QMap<int, QString>()));
            }
        }
        QList<RecipientStatus> cached;
        // The three recipients are kept in the cache.
        QVERIFY(session().cache().loadRecipients(*recordOf(session().row("sms0")), cached));
        QCOMPARE(cached.size(), 3);
        QVERIFY(session().syncToService());
        // A final sync shows that the mark reached the service once.
        QCOMPARE(session().operations().count("changeStatus"), 1);
    }

    void detailsWhoseRecipientsCannotBeFetchedOpenNothing()
    {
        // The next getRecipients call has its connection closed.
        desktop().service().injectOnce("getRecipients", {{"kind", "close"}});
        QVERIFY(session().select(MainWindowSession::Outbox, {"sms1"}));
        DialogWatch watch;
        session().trigger(&Ui_MainWindow::actionItemDetails);
        // No dialog opens, and only the connection message is shown.
        QCOMPARE(watch.shown, 0);
        QCOMPARE(session().takeBoxTexts(),
                 QStringList{"No connection to the Internet is currently available. Please check your network settings."});
        QList<RecipientStatus> cached;
        // Nothing is cached for sms1 after the failed fetch.
        QVERIFY(!session().cache().loadRecipients(*recordOf(session().row("sms1")), cached));
        QCOMPARE(session().persistedTaskKinds(), (QMap<int, QString>()));
    }
    void commandsWithNothingToActOnEndSilently_data()
    {
        QTest::addColumn<int>("entity");
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<FormAction>("command");
        // Each row's command finds nothing it applies to in the selection.
        QTest::newRow("forward of a contact") << int(MainWindowSession::Contacts) << QStringList{"contact0"}
                                              << FormAction(&Ui_MainWindow::actionForward);
        QTest::newRow("delete without a selection")
            << int(MainWindowSession::Inbox) << QStringList() << FormAction(&Ui_MainWindow::actionDelete);
        QTest::newRow("mark without a selection") << int(MainWindowSession::Inbox) << QStringList()
                                                  << FormAction(&Ui_MainWindow::actionItemMarkAsRead);
        QTest::newRow("mark of pending rows only")
            << int(MainWindowSession::Outbox) << QStringList{"pendingFax"}
            << FormAction(&Ui_MainWindow::actionItemMarkAsUnread);
        QTest::newRow("details of two rows")
            << int(MainWindowSession::Outbox) << QStringList{"sentFax0", "sms0"}
            << FormAction(&Ui_MainWindow::actionItemDetails);
        QTest::newRow("details of a received fax")
            << int(MainWindowSession::Inbox) << QStringList{"receivedFax0"}
            << FormAction(&Ui_MainWindow::actionItemDetails);
    }
    void commandsWithNothingToActOnEndSilently()
    {
        QFETCH(int, entity);
        QFETCH(QStringList, selected);
        QFETCH(FormAction, command);
        QVERIFY(session().select(entity, selected));
        // The Outbox row count before the command, to show that no pending row is added.
        const int outboxRows =
            session().entities()->viewByFolderId(session().entities()->outboxFolderId())->topLevelItemCount();
        DialogWatch watch;
        session().trigger(command);
        // No dialog, no persisted task and no new Outbox row.
        QCOMPARE(watch.shown, 0);
        QCOMPARE(session().persistedTaskKinds(), (QMap<int, QString>()));
        QCOMPARE(
            session().entities()->viewByFolderId(session().entities()->outboxFolderId())->topLevelItemCount(),
            outboxRows);
    }

    void filterAndSelectAllWorkOnTheCurrentList()
    {
        FolderView &inbox = session().show(MainWindowSession::Inbox);
        session().trigger(&Ui_MainWindow::actionSelectAll);
        // Select all selects the three Inbox rows.
        QCOMPARE(inbox.countSelected(), 3);
        // The filter hides the rows that do not match, and only one selected row is counted
        // afterwards.
        session().filter("3314");
        QVERIFY(!session().row("receivedFax0")->isHidden());
        QVERIFY(session().row("receivedFax1")->isHidden());
        QVERIFY(session().row("voice0")->isHidden());
        QCOMPARE(inbox.countSelected(), 1);
        FolderView &outbox = *session().entities()->viewByFolderId(session().entities()->outboxFolderId());
        QVERIFY(!session().row("sentFax0")->isHidden());
        // The Outbox row stays visible, and nothing in it is selected by the Inbox's select all.
        QCOMPARE(outbox.countSelected(), 0);
        // An empty filter shows the hidden rows again.
        session().filter(QString());
        QVERIFY(!session().row("receivedFax1")->isHidden());
    }

    void newFaxesAreAnnouncedOnce()
    {
        // Sound is on, so an announcement plays.
        SettingsStore::instance().setSound(true);
        // The seeded unread fax and voice message were announced at the log-in; the user has looked since.
        emit session().entities()->signalInboxAction();
        // Baselines taken before the two new faxes arrive.
        const int plays = desktop().seams.soundPlays;
        const int balloons = int(desktop().tray()->messages.size());
        for (const char *sender : {"+3391", "+3392"}) {
            // Each control call adds an unread received fax for the account on the service.
            QVERIFY(desktop()
                        .standin()
                        .control("received-fax", {{"email", session().account().email},
                                                  {"sender", sender},
                                                  {"read", false},
                                                  {"date", "2026-12-03 10:00:00"}})
                        .value("ok")
                        .toBool());
        }
        FolderView &inbox = session().show(MainWindowSession::Inbox);
        const int rows = inbox.topLevelItemCount();
        session().syncNow();
        // A sync brings both faxes into the Inbox.
        QTRY_COMPARE_WITH_TIMEOUT(inbox.topLevelItemCount(), rows + 2, standinTimeoutMs);

        auto *tray = session().window()->findChild<TrayPresence *>();
        // The tray counts the 2 new faxes.
        QCOMPARE(tray->newItems(), 2);
        // One sound for both faxes.
        QCOMPARE(desktop().seams.soundPlays, plays + 1);
        // Announced once: the cycle's later successes leave the balloon as it is.
        QCOMPARE(desktop().tray()->messages.size(), balloons + 1);
        QCOMPARE(desktop().tray()->messages.last().text, QStringLiteral("You have 2 new faxes"));
        QPixmap badge;
        // The tray icon must equal the star badge drawn for 2, compared pixel by pixel in one
        // image format.
        drawStarBadge(badge, 2);
        QCOMPARE(desktop().tray()->icon.pixmap(badge.size()).toImage().convertToFormat(QImage::Format_ARGB32),
                 badge.toImage().convertToFormat(QImage::Format_ARGB32));

        // Pointing at the Inbox's rows is looking at them.
        emit session().entities()->signalInboxAction();
        // Looking at the Inbox resets the count to 0.
        QCOMPARE(tray->newItems(), 0);
    }
};

// Generates main(), which runs each private slot as a test, once per row of its _data slot where
// there is one.
QTEST_MAIN(ItemActionsTest)
#include "tst_itemactions.moc"
