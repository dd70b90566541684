#include "BaseFAXSentInfo.h"
#include "DetailDlg.h"
#include "DocumentDownloadDialog.h"
#include "EntitiesView.h"
#include "ExchangeBound.h"
#include "ListRows.h"
#include "MainWindowTestCase.h"
#include "ObjectType.h"
#include "ObjectsRequest.h"
#include "QelvoxAPI.h"
#include "ModalDriver.h"
#include "SettingsStore.h"
#include "StandinWaits.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

namespace {

const QByteArray pdfBytes("%PDF-1.4\n% received\n%%EOF\n");
const QByteArray tiffBytes("II*\0\x08\0\0\0 received", 18);
const QByteArray zipBytes("PK\x03\x04 merged", 11);

QString base64(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

// Unread received faxes with a PDF and a TIFF document (and one filed in the folder Filed), a voice message (which the service keeps no
// recording of), a sent fax whose document is an archive, and a sent SMS with several recipients.
QJsonObject accountSeed()
{
    const auto fax = [](const QByteArray &bytes, const char *name, const char *type) {
        return QJsonObject{{"sender", "+3314"}, {"pages", 1}, {"read", false}, {"date", "2026-12-01 09:15:00"},
                           {"document", QJsonObject{{"name", name}, {"contentType", type}, {"base64", base64(bytes)}}}};
    };
    QJsonObject filed = fax(pdfBytes, "filed.pdf", "application/pdf");
    filed.insert("folder", "Filed");
    return {{"folders", QJsonArray{QJsonObject{{"name", "Filed"}}}},
            {"receivedFaxes", QJsonArray{fax(pdfBytes, "fax.pdf", "application/pdf"),
                                         fax(tiffBytes, "fax.tiff", "image/tiff"), filed}},
            {"voiceMessages", QJsonArray{QJsonObject{{"sender", "+3366"}, {"duration", 42}}}},
            {"sentFaxes", QJsonArray{QJsonObject{
                              {"recipients", QJsonArray{"+3311"}},
                              {"document", QJsonObject{{"name", "merged.zip"},
                                                       {"contentType", "application/zip"},
                                                       {"base64", base64(zipBytes)}}}}}},
            {"sentSms", QJsonArray{QJsonObject{{"recipients", QJsonArray{"+3366", "+3367"}}, {"content", "Hi"}}}}};
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The preview command against the stand-in: a document is downloaded once, whole, into the customer
// directory and opened with the desktop's application; downloading an unread item's document marks it read;
// a failed download leaves nothing behind.
class DocumentsTest : public MainWindowTestCase
{
    Q_OBJECT

private:
    DesktopFixture &desktop() { return m_session.desktop(); }

    // The object's row (see MainWindowSession::object), made the only selected row of its list, the current
    // one.
    QTreeWidgetItem *selectOnly(const QString &key)
    {
        const bool sent = key.startsWith("sentFax") || key.startsWith("sms");
        return session().select(sent ? MainWindowSession::Outbox : MainWindowSession::Inbox, {key})
                   ? session().row(key)
                   : nullptr;
    }

    // The preview command, and the download it starts (on a thread of its own) to its end.
    void preview()
    {
        session().trigger(&Ui_MainWindow::actionItemPreview);
        QTRY_VERIFY_WITH_TIMEOUT(!session().window()->findChild<DocumentDownloadDialog *>(), standinTimeoutMs);
    }

    QString documentPath(const QString &name) const
    {
        return SettingsStore::instance().customerDirectory() + u'/' + name;
    }

protected:
    void setUp() override
    {
        MainWindowTestCase::setUp();
        QVERIFY(m_session.logInSeeded(accountSeed()));
    }

private slots:

    void previewDownloadsOnceThenOpensTheFile_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("faxFormat");
        QTest::addColumn<int>("faxType"); // of a sent fax
        QTest::addColumn<QString>("fileName"); // %1: the service id
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("unread");
        QTest::newRow("received fax as PDF") << "receivedFax0" << 0 << 0 << "Fax_rx_%1.pdf" << pdfBytes << true;
        QTest::newRow("received fax as TIFF") << "receivedFax1" << 1 << 0 << "Fax_rx_%1.tiff" << tiffBytes
                                              << true;
        QTest::newRow("merged sent fax as an archive") << "sentFax0" << 1 << 13 << "Fax_tx_%1.zip" << zipBytes
                                                       << false;
    }
    void previewDownloadsOnceThenOpensTheFile()
    {
        QFETCH(QString, item);
        QFETCH(int, faxFormat);
        QFETCH(int, faxType);
        QFETCH(QString, fileName);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, unread);
        SettingsStore::instance().setFaxFormat(faxFormat);
        QTreeWidgetItem *row = selectOnly(item);
        QVERIFY(row);
        if (faxType != 0)
            recordOf<BaseFAXSentInfo>(row)->faxtype = faxType;
        QCOMPARE(isBold(row), unread);
        const int id = recordOf(row)->id;
        const QString path = documentPath(fileName.arg(id));

        preview();
        QCOMPARE(session().operations(), QStringList{"downloadFile"});
        const QJsonObject params = session().lastParams("downloadFile");
        QCOMPARE(params.value("id").toInt(), id);
        QCOMPARE(params.value("type").toInt(), recordOf(row)->type);
        QCOMPARE(params.value("format").toString(), path.section(u'.', -1));
        QCOMPARE(fileBytes(path), bytes);
        QCOMPARE(desktop().urls.opened, QList<QUrl>{QUrl::fromLocalFile(path)});
        QVERIFY(desktop().urls.opened.first().toString().startsWith("file:///"));
        QVERIFY(!desktop().urls.opened.first().toString().startsWith("file:////"));
        QVERIFY(!isBold(row));
        QCOMPARE(session().persistedTaskKinds().values(), unread ? QStringList{"MARK_READ"} : QStringList());
        if (unread)
            QTRY_COMPARE_WITH_TIMEOUT(session().operations().count("changeStatus"), 1, standinTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(session().persistedTaskKinds().values(), QStringList(), standinTimeoutMs);

        // The document is on disk now: opened again without a call and without a mark.
        desktop().standin().control("clear-log");
        preview();
        QCOMPARE(desktop().urls.opened.size(), 2);
        QCOMPARE(desktop().urls.opened.last(), QUrl::fromLocalFile(path));
        QCOMPARE(session().persistedTaskKinds().values(), QStringList());
        QVERIFY(!session().operations().contains("downloadFile"));
    }

    // The service's own words only for the service's refusal: a document that could not be asked for is
    // not gone.
    void failedDownloadLeavesNothingBehind_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QJsonObject>("fault"); // "unreachable": no service at all
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("box");
        const QString refused = QStringLiteral("resource is not available");
        const QString unreached =
            QStringLiteral("The document could not be downloaded because the service could not be reached.");
        QTest::newRow("service fault")
            << "receivedFax0" << QJsonObject{{"kind", "soap11-fault"}, {"code", "SOAP-ENV:Server"}, {"reason", "busy"}}
            << "Fax_rx_%1.pdf" << refused;
        QTest::newRow("connection cut in the document")
            << "receivedFax0" << QJsonObject{{"kind", "close"}} << "Fax_rx_%1.pdf" << unreached;
        QTest::newRow("service out of reach")
            << "receivedFax0" << QJsonObject{{"kind", "unreachable"}} << "Fax_rx_%1.pdf" << unreached;
        QTest::newRow("voice message without a recording") << "voice0" << QJsonObject() << "rx_%1.wav" << refused;
    }
    void failedDownloadLeavesNothingBehind()
    {
        QFETCH(QString, item);
        QFETCH(QJsonObject, fault);
        QFETCH(QString, fileName);
        QFETCH(QString, box);
        const bool reachable = fault.value("kind") != QLatin1String("unreachable");
        if (!reachable)
            session().setReachable(false);
        else if (!fault.isEmpty())
            desktop().service().injectOnce("downloadFile", fault);
        QTreeWidgetItem *row = selectOnly(item);
        QVERIFY(row);
        const bool unread = isBold(row);
        const QString path = documentPath(fileName.arg(recordOf(row)->id));

        preview();
        session().setReachable(true);
        QCOMPARE(session().operations(), reachable ? QStringList("downloadFile") : QStringList());
        QCOMPARE(session().takeBoxTexts(), QStringList{box});
        QVERIFY(!QFile::exists(path));
        QCOMPARE(desktop().urls.opened, QList<QUrl>());
        QCOMPARE(isBold(row), unread);
        QCOMPARE(session().persistedTaskKinds().values(), QStringList());
        if (fault.isEmpty())
            return;

        // Nothing stands in the way of the next attempt.
        preview();
        const QStringList twice{"downloadFile", "downloadFile"};
        QCOMPARE(session().operations(), reachable ? twice : QStringList{"downloadFile"});
        QCOMPARE(fileBytes(path), pdfBytes);
        QCOMPARE(desktop().urls.opened, QList<QUrl>{QUrl::fromLocalFile(path)});
        QCOMPARE(session().persistedTaskKinds().values(), QStringList{"MARK_READ"});
    }

    // A machine without a viewer for the type: the user is told which file was saved and may open its
    // folder; the document did arrive, so the item is read.
    void documentWithoutAnApplicationIsTold()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file")); // offscreen opens nothing itself
        QTreeWidgetItem *row = selectOnly("receivedFax0");
        QVERIFY(row);
        const QString path = documentPath(QStringLiteral("Fax_rx_%1.pdf").arg(recordOf(row)->id));
        desktop().prompts.boxAnswers = {1};
        preview();
        QCOMPARE(session().takeBoxTexts(),
                 QStringList{QStringLiteral("No application could open the file %1. Do you want to open the folder "
                                            "that holds it?")
                                 .arg(QDir::toNativeSeparators(path))});
        QCOMPARE(fileBytes(path), pdfBytes);
        QVERIFY(!isBold(row));
        QCOMPARE(session().persistedTaskKinds().values(), QStringList{"MARK_READ"});
    }

    // The download's dialog is gone before the box that follows its end: a failure's, or the word that nothing
    // opened the document. The reply waits long enough for the dialog to show first.
    void downloadDialogClosesBeforeTheBox_data()
    {
        QTest::addColumn<QJsonObject>("fault");
        QTest::addColumn<QString>("box"); // %1: the document's path
        QTest::newRow("failed") << QJsonObject{{"kind", "drop"}, {"delayMs", 1500}}
                                << "The document could not be downloaded because the service could not be reached.";
        QTest::newRow("arrived, opened by nothing")
            << QJsonObject{{"kind", "delay"}, {"delayMs", 1500}}
            << "No application could open the file %1. Do you want to open the folder that holds it?";
    }
    void downloadDialogClosesBeforeTheBox()
    {
        QFETCH(QJsonObject, fault);
        QFETCH(QString, box);
        QDesktopServices::unsetUrlHandler(QStringLiteral("file")); // offscreen opens nothing itself
        desktop().service().injectOnce("downloadFile", fault);
        QTreeWidgetItem *row = selectOnly("receivedFax0");
        QVERIFY(row);
        const QString path = documentPath(QStringLiteral("Fax_rx_%1.pdf").arg(recordOf(row)->id));
        const auto shownDialogs = [this] {
            int shown = 0;
            for (const DocumentDownloadDialog *dialog : session().window()->findChildren<DocumentDownloadDialog *>())
                shown += dialog->isVisible() ? 1 : 0;
            return shown;
        };
        int shownBefore = 0;
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&] { shownBefore = std::max(shownBefore, shownDialogs()); });
        watch.start(20);
        int shownAtTheBox = -1;
        session().prompts().whileAsked = [&] { shownAtTheBox = shownDialogs(); };
        desktop().prompts.boxAnswers = {1};

        preview();
        session().prompts().whileAsked = nullptr;
        QCOMPARE(shownBefore, 1);
        QCOMPARE(shownAtTheBox, 0);
        QCOMPARE(session().takeBoxTexts(), QStringList{box.replace("%1", QDir::toNativeSeparators(path))});
    }

    void previewOfASentSmsShowsItsDetails()
    {
        QVERIFY(selectOnly("sms0"));
        ModalDriver driver;
        int recipients = 0;
        driver.whenShown([&](QWidget *dialog) { recipients = qobject_cast<DetailDlg *>(dialog)->details->topLevelItemCount(); },
                         10000, "DetailDlg");
        preview();
        QVERIFY(driver.shown());
        QCOMPARE(recipients, 2);
        QCOMPARE(session().operations(), QStringList{"getRecipients"});
        QCOMPARE(desktop().urls.opened, QList<QUrl>());
    }

    // A deleted item's local copies go with it, in every format it was downloaded in, whoever deleted it:
    // the user, another program at the service, or the user with the folder that held it. A copy that
    // cannot be removed is told; the others go all the same.
    void deletedItemsLeaveNoDocumentBehind_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("stuck"); // the TIFF copy's place holds a folder, which no file removal takes
        QTest::newRow("deleted by the user") << "receivedFax0" << "here" << false;
        QTest::newRow("deleted at the service") << "receivedFax0" << "service" << false;
        QTest::newRow("deleted with its folder") << "receivedFax2" << "folder" << false;
        QTest::newRow("a voice message") << "voice0" << "here" << false;
        QTest::newRow("a copy that cannot be removed") << "receivedFax0" << "here" << true;
    }
    void deletedItemsLeaveNoDocumentBehind()
    {
        QFETCH(QString, item);
        QFETCH(QString, how);
        QFETCH(bool, stuck);
        const auto [type, id] = session().object(item);
        const QStringList copies = type == ObjectType::VoiceReceived
                                       ? QStringList{documentPath(QStringLiteral("rx_%1.wav").arg(id))}
                                       : QStringList{documentPath(QStringLiteral("Fax_rx_%1.pdf").arg(id)),
                                                     documentPath(QStringLiteral("Fax_rx_%1.tiff").arg(id))};
        // Another item's document stays.
        const QString kept = documentPath(QStringLiteral("Fax_rx_%1.pdf").arg(session().object("receivedFax1").second));
        for (const QString &path : copies + QStringList{kept}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(pdfBytes) == pdfBytes.size());
        }
        if (stuck) {
            QVERIFY(QFile::remove(copies.last()));
            QVERIFY(QDir().mkpath(copies.last() + "/page"));
        }

        if (how == QLatin1String("service")) {
            ObjectsRequest request;
            request.objects[type].append(id);
            int reply = 0;
            QCOMPARE(QelvoxAPI::deleteObjects(&request, &reply).status(), 0);
            QVERIFY(session().syncToService());
            QTRY_VERIFY_WITH_TIMEOUT(!session().row(item), standinTimeoutMs);
            QVERIFY(session().settle());
        } else {
            if (how == QLatin1String("folder"))
                session().show(MainWindowSession::FirstUserFolder);
            else
                QVERIFY(selectOnly(item));
            desktop().prompts.boxAnswers = {0};
            session().trigger(how == QLatin1String("folder") ? &Ui_MainWindow::actionDeleteFolder
                                                             : &Ui_MainWindow::actionDelete);
            QCOMPARE(session().takeBoxTexts().size(), 1);
            QTRY_VERIFY_WITH_TIMEOUT(session().persistedTaskKinds().isEmpty(), standinTimeoutMs);
            // The change query that follows lists the item as removed once more.
            QVERIFY(session().settle());
        }
        for (const QString &path : copies)
            QCOMPARE(QFileInfo::exists(path), stuck && path == copies.last());
        QVERIFY(QFileInfo::exists(kept));
        const QString told =
            QStringLiteral("1 document of a deleted item could not be removed from the folder %1.")
                .arg(QDir::toNativeSeparators(SettingsStore::instance().customerDirectory()));
        QCOMPARE(session().takeBoxTexts(), stuck ? QStringList{told} : QStringList());
    }

    void previewOfTwoRowsDoesNothing()
    {
        FolderView &inbox = session().show(MainWindowSession::Inbox);
        inbox.selectAll();
        QCOMPARE(inbox.countSelected(), 3);
        preview();
        QCOMPARE(desktop().urls.opened, QList<QUrl>());
        QCOMPARE(session().operations(), QStringList());
    }

    // A document announced at 512 MB that arrives at 1,000 bytes a second: the window answers meanwhile (a
    // timer keeps turning), its dialog shows what has come of what was announced, and an SMS queued meanwhile
    // goes at once. Cancelled, the download ends at once, and nothing is told or left behind; left alone, it
    // ends at its bound (with an allowance of 2 s, some 2.1 s at that rate, where the announced length would
    // have given it nine hours) as a download that could not reach the service.
    void slowDocumentLeavesTheWindowFree_data()
    {
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("cancelled") << true;
        QTest::newRow("left to its bound") << false;
    }

    void slowDocumentLeavesTheWindowFree()
    {
        QFETCH(bool, cancelled);
        if (!cancelled)
            QelvoxAPI::setCallAllowance(std::chrono::seconds(2));
        auto restore = qScopeGuard([] { QelvoxAPI::setCallAllowance(ExchangeBound::defaultAllowance); });
        desktop().service().injectOnce("downloadFile", {{"kind", "flood"}, {"bytes", 512 * 1024 * 1024 - 64 * 1024},
                                                        {"rate", 1000}, {"after", "Body>"}, {"filler", " "}});
        QTreeWidgetItem *row = selectOnly("receivedFax0");
        QVERIFY(row);
        const QString path = documentPath(QStringLiteral("Fax_rx_%1.pdf").arg(recordOf(row)->id));
        int turns = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&turns] { ++turns; });
        ticker.start(20);

        QElapsedTimer clock;
        clock.start();
        session().trigger(&Ui_MainWindow::actionItemPreview);
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        QPointer<DocumentDownloadDialog> dialog = session().window()->findChild<DocumentDownloadDialog *>();
        QVERIFY(dialog);
        if (cancelled) {
            // The bar counts kilobytes of the announced length.
            QTRY_VERIFY_WITH_TIMEOUT(dialog->isVisible() && dialog->maximum() > 500 * 1024 && dialog->value() > 0,
                                     standinTimeoutMs);
            QVERIFY(session().sendSms(QStringLiteral("Sent during a download")));
            QTRY_COMPARE_WITH_TIMEOUT(session().count("sendSmsAsynchronous"), 1, standinTimeoutMs);
            QVERIFY(dialog);
            QPushButton *cancel = dialog->findChild<QPushButton *>();
            QVERIFY(cancel);
            QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
            cancel->click();
            QTRY_VERIFY_WITH_TIMEOUT(!dialog, 2000);
            QCOMPARE(session().takeBoxTexts(), QStringList());
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!dialog, standinTimeoutMs);
            QVERIFY2(clock.elapsed() >= 2000, qPrintable(QString::number(clock.elapsed())));
            QCOMPARE(session().takeBoxTexts(),
                     QStringList{"The document could not be downloaded because the service could not be reached."});
        }
        // Far more than one turn a second while the download lasted.
        QVERIFY2(turns > clock.elapsed() / 1000, qPrintable(QStringLiteral("%1 turns in %2 ms").arg(turns).arg(clock.elapsed())));
        QVERIFY(!QFile::exists(path));
        QCOMPARE(desktop().urls.opened, QList<QUrl>());
        QVERIFY(isBold(row));
    }
};

QTEST_MAIN(DocumentsTest)
#include "tst_documents.moc"
