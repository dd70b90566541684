/*
 * Drives the account dialog through Qt Test against a service that DesktopFixture runs, and checks
 * four things for each user action: which service operations it calls, what it sends, what the
 * form then shows and which message boxes appear. In init, each test seeds a fresh account in that
 * service and points the settings at it. In cleanup, any message box that the test did not collect
 * with takeBoxes fails the test. Failures are forced per operation with injectOnce, either as an
 * HTTP status or as a well-formed reply that carries a chosen return code. loadedDialog clears the
 * operation log after loading, so each test sees only the calls its own actions cause.
 */
#include "AccountDlg.h"
#include "DesktopFixture.h"
#include "Languages.h"
#include "QelvoxAPI.h"
#include "SettingsStore.h"
#include "TextHelpers.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

using Ops = QStringList;

namespace {

// Text of the critical box shown when a call cannot reach the service. Several data rows expect
// it, and englishRewritesItsKeys shows that the English translation replaces it with a longer
// message.
const char *const noConnection = "No internet connection.";

// An account's details as the service holds them.
QJsonObject fullDetails()
{
    // The flags are 0 or 1 and attachmentid is a number, so the form has to map them onto
    // checkboxes and a combo. loadShowsTheAccount expects attachmentid 2 to show as TIFF and
    // langcode fr as Français. Save results are compared against this object, so changing a key
    // here changes those expectations too.
    return {{"faxnumber", "+33170000001"},
            {"faxheader", "Lee & Co"},
            {"notifybysms", 1},
            {"notificationsms", "+33600000001"},
            {"notifybyemail", 1},
            {"redirecttoemail", 1},
            {"attachmentid", 2},
            {"firstname", "Ann"},
            {"lastname", "Lee"},
            {"city", "Lyon"},
            {"address1", "1 rue Neuve"},
            {"postalcode", "69001"},
            {"country", "FRA"},
            {"langcode", "fr"},
            {"phone", "+33470000001"},
            {"companyname", "Lee & Co"},
            {"vat", "FR123"},
            {"prepaidbalance", -5},
            {"enddate", "2027-01-31"}};
}

// Injection that makes the next call of an operation fail at the HTTP level. Every row that uses
// it expects the noConnection box rather than a status text.
QJsonObject unavailable()
{
    return {{"kind", "http-status"}, {"status", 503}};
}

// The operation runs at the stand-in, but its reply carries this code.
QJsonObject replyCode(const QByteArray &operation, int code)
{
    // Builds a SOAP response named after operation whose return element holds code. For
    // setAccountInfo with 110, for example, the body ends in a setAccountInfoResponse element
    // returning 110.
    const QByteArray body =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SOAP-ENV:Envelope"
        " xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\""
        " xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\""
        " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\""
        " xmlns:ns=\"urn:QelvoxService\"><SOAP-ENV:Body"
        " SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"><ns:QelvoxService." +
        operation + "Response><return xsi:type=\"xsd:int\">" + QByteArray::number(code) +
        "</return></ns:QelvoxService." + operation + "Response></SOAP-ENV:Body></SOAP-ENV:Envelope>";
    // Handed over as a raw body, so the client parses this text instead of the service's own
    // reply. The tests then expect the dialog to show statusText of code.
    return {{"kind", "malformed"}, {"body", QString::fromUtf8(body)}};
}

} // namespace

// The account dialog against the stand-in: every test works on an account of its own, so that the changes
// one test makes reach no other.
class AccountDlgTest : public QObject
{
    Q_OBJECT

private:
    // Owns the service together with the recorders for prompts and opened URLs for the whole run.
    // It is created in initTestCase and released in cleanupTestCase.
    std::unique_ptr<DesktopFixture> m_fixture;
    // Parent for every dialog a test builds. init replaces it and cleanup destroys it, so each
    // test starts with a new one.
    std::unique_ptr<QWidget> m_parent;
    int m_accounts = 0;
    QString m_email;
    // The plain password. Tests type this text into the dialog, while the settings receive only
    // its md5Hex.
    QString m_password;

    // Seeds one account and makes it the settings' user. Returns false when the seed reply lacks
    // ok set to true, which lets callers wrap it in QVERIFY. The details argument lets a test load
    // altered data, and extendedTitle sets the account's starting title flag.
    bool useNewAccount(const QJsonObject &details = fullDetails(), bool extendedTitle = false)
    {
        ++m_accounts;
        m_email = QStringLiteral("user%1@example.test").arg(m_accounts);
        m_password = QStringLiteral("secret-%1").arg(m_accounts);
        const QJsonObject account{{"email", m_email},
                                  {"password", m_password},
                                  {"extendedTitle", extendedTitle},
                                  {"details", details}};
        if (!m_fixture->standin().seed({{"accounts", QJsonArray{account}}}).value("ok").toBool())
            return false;
        SettingsStore::instance().setUserName(m_email);
        // The settings hold the hash, not the plain text. passwordChange shows that later calls
        // send this same hash as their password.
        SettingsStore::instance().setPassword(md5Hex(m_password));
        // Runs after the settings change so the service side starts over for the new account.
        // loadShowsTheAccount relies on operations() then listing only the dialog's own calls.
        m_fixture->service().reset();
        return true;
    }

    // Operations the fixture's service has logged, in call order. The tests compare these lists
    // exactly, so both order and duplicates matter.
    Ops operations() { return m_fixture->service().operations(); }
    // After this call, operations() lists only later calls, and every test that measures its own
    // actions relies on that.
    void clearLog() { m_fixture->standin().control("clear-log"); }
    // Parameters of the most recent request for operation. If the record has no params object,
    // toObject yields an empty object, so a later value() lookup comes back undefined rather than
    // crashing.
    QJsonObject lastParams(const QString &operation)
    {
        return m_fixture->standin().lastRequest(operation).value("params").toObject();
    }

    // The texts of the boxes shown since the last call, which the test thereby expects.
    QStringList takeBoxes()
    {
        QStringList texts;
        for (const MessageBoxRequest &box : std::as_const(m_fixture->prompts.boxes))
            texts << box.text;
        // Clearing here is what keeps cleanup from failing a test over boxes it has already
        // checked.
        m_fixture->prompts.boxes.clear();
        return texts;
    }

    // Returns a loaded and shown dialog, or null when loading fails, so callers QVERIFY the
    // result. The log is cleared after loading, which means operations() holds only the calls made
    // by what the test does next. Tests that check Save or Cancel rely on the dialog being visible
    // first.
    std::unique_ptr<AccountDlg> loadedDialog()
    {
        auto dialog = std::make_unique<AccountDlg>(m_parent.get());
        if (!dialog->loadAccount())
            return nullptr;
        clearLog();
        dialog->show();
        return dialog;
    }

    // A call that any later work of the program makes: it must still be let in.
    QJsonObject nextOrdinaryCall()
    {
        int shift = 0;
        // Makes an unrelated API call with whatever credentials the settings hold at that moment.
        // The returned record of the request gets the call's status added. Tests read its email
        // and password to see which credentials later work uses, and expect status 0.
        const int status = QelvoxAPI::getShiftTime(&shift).status();
        QJsonObject request = m_fixture->standin().lastRequest("getShiftTime");
        request.insert("status", status);
        return request;
    }

private slots:
    void initTestCase()
    {
        m_fixture = std::make_unique<DesktopFixture>();
        // Every test depends on the service, so the run stops here if it cannot start.
        QVERIFY(m_fixture->startService());
    }
    void init()
    {
        m_parent = std::make_unique<QWidget>();
        // A new account per test gives each test the state in fullDetails to start from.
        QVERIFY(useNewAccount());
    }
    // The boxes are cleared before the check, so one failing test does not carry its boxes into
    // the next. The parent is also released before QVERIFY2, because QVERIFY2 returns as soon as
    // it fails.
    void cleanup()
    {
        const bool unexpected = !m_fixture->prompts.boxes.isEmpty();
        m_fixture->prompts.boxes.clear();
        m_parent.reset();
        QVERIFY2(!unexpected, "a message box the test did not expect");
    }
    // Destroys the fixture, and the service with it, after the last test.
    void cleanupTestCase() { m_fixture.reset(); }

    // The first load fetches the language list, the country list, the account and the title, in
    // that order. A second load on the same dialog fetches only the account and the title, and the
    // country combo still holds 10 entries, not 20, so the lists are kept rather than appended
    // again.
    void loadShowsTheAccount()
    {
        AccountDlg dialog(m_parent.get());
        // Before any load, the dialog opens on page, which formCouplesItsFields shows to be the
        // page for row 1 of optionTabs.
        QCOMPARE(dialog.selectedTab->currentWidget(), dialog.page);
        QVERIFY(dialog.loadAccount());
        QCOMPARE(operations(),
                 Ops({"getAllLanguages", "getAllCountries", "getAccountInfo", "getExtendedTitle"}));

        const QJsonObject details = fullDetails();
        const QList<std::pair<QLineEdit *, const char *>> texts = {
            {dialog.faxnumber, "faxnumber"},
            {dialog.faxheader, "faxheader"},
            {dialog.notificationsms, "notificationsms"},
            {dialog.firstname, "firstname"},
            {dialog.lastname, "lastname"},
            {dialog.city, "city"},
            {dialog.address1, "address1"},
            {dialog.postalcode, "postalcode"},
            {dialog.phone, "phone"},
            {dialog.companyname, "companyname"},
            {dialog.vat, "vat"},
            {dialog.enddate, "enddate"}};
        // Each text field must show its detail unchanged, ampersand included, and enddate must
        // appear as its string.
        for (const auto &[field, name] : texts)
            QCOMPARE(field->text(), details.value(name).toString());
        // prepaidbalance is the number -5 and must be shown as the text -5.
        QCOMPARE(dialog.prepaidbalance->text(), QStringLiteral("-5"));
        QVERIFY(dialog.notifybysms->isChecked());
        QVERIFY(dialog.notifybyemail->isChecked());
        QVERIFY(dialog.redirecttoemail->isChecked());
        QCOMPARE(dialog.attachmentid->currentText(), QStringLiteral("TIFF"));
        QCOMPARE(dialog.langcode->count(), 7);
        QCOMPARE(dialog.langcode->currentText(), QStringLiteral("Français"));
        QCOMPARE(dialog.country->currentData().toString(), QStringLiteral("FRA"));
        QVERIFY(!dialog.extendedTitle->isChecked());
        // Save and both update buttons start disabled, because nothing has been edited or typed
        // yet.
        QVERIFY(!dialog.saveButton->isEnabled());
        QVERIFY(!dialog.updateEmail->isEnabled());
        QVERIFY(!dialog.updatePassword->isEnabled());

        clearLog();
        QVERIFY(dialog.loadAccount());
        QCOMPARE(operations(), Ops({"getAccountInfo", "getExtendedTitle"}));
        QCOMPARE(dialog.country->count(), 10);
    }

    // Each row fails one load step. first lists the calls up to and including the failure, showing
    // that loading stops there. retry lists what the next load on the same dialog calls: lists
    // already fetched are skipped, so a failure at getAllCountries retries from getAllCountries,
    // not from the languages.
    void failedLoadShowsNoConnection_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<Ops>("first");
        QTest::addColumn<Ops>("retry");
        QTest::newRow("languages") << "getAllLanguages" << Ops{"getAllLanguages"}
                                   << Ops{"getAllLanguages", "getAllCountries", "getAccountInfo",
                                          "getExtendedTitle"};
        QTest::newRow("countries") << "getAllCountries" << Ops{"getAllLanguages", "getAllCountries"}
                                   << Ops{"getAllCountries", "getAccountInfo", "getExtendedTitle"};
        QTest::newRow("account") << "getAccountInfo"
                                 << Ops{"getAllLanguages", "getAllCountries", "getAccountInfo"}
                                 << Ops{"getAccountInfo", "getExtendedTitle"};
        QTest::newRow("extended title")
            << "getExtendedTitle"
            << Ops{"getAllLanguages", "getAllCountries", "getAccountInfo", "getExtendedTitle"}
            << Ops{"getAccountInfo", "getExtendedTitle"};
    }

    void failedLoadShowsNoConnection()
    {
        QFETCH(QString, failing);
        QFETCH(Ops, first);
        QFETCH(Ops, retry);
        AccountDlg dialog(m_parent.get());
        // The retry below succeeds, so the injected failure covers only the one call.
        m_fixture->service().injectOnce(failing, unavailable());
        QVERIFY(!dialog.loadAccount());
        // Exactly one box is expected, critical and parented to the dialog itself.
        QCOMPARE(m_fixture->prompts.boxes.size(), 1);
        QCOMPARE(m_fixture->prompts.boxes[0].parent, &dialog);
        QCOMPARE(m_fixture->prompts.boxes[0].icon, QMessageBox::Critical);
        QCOMPARE(takeBoxes(), QStringList{noConnection});
        QCOMPARE(operations(), first);
        // A list that arrived before the failure stays.
        QCOMPARE(dialog.langcode->count(), first.size() > 1 ? 7 : 0);

        clearLog();
        QVERIFY(dialog.loadAccount());
        QCOMPARE(operations(), retry);
        QCOMPARE(dialog.firstname->text(), QStringLiteral("Ann"));
    }

    // With the English translation installed, the dialog's texts are replaced, including source
    // strings with spelling slips such as the password-change message. The box text is fixed when
    // the box is shown, so removing the translator before takeBoxes still leaves the translated
    // no-connection message to compare.
    void englishRewritesItsKeys()
    {
        QTranslator english;
        QVERIFY(loadLanguage(english, QStringLiteral("en")));
        QCoreApplication::installTranslator(&english);
        // Built after the translator is installed, so its labels are set from the translation.
        AccountDlg dialog(m_parent.get());
        QCOMPARE(dialog.optionTabs->item(2)->text(), QStringLiteral("Login Information"));
        QCOMPARE(dialog.label_24->text(), QStringLiteral("Change login information"));
        QCOMPARE(dialog.extendedTitle->text(), QStringLiteral("Extended title"));
        QCOMPARE(QCoreApplication::translate("AccountDlg", "The password have been changed successfuly."),
                 QStringLiteral("The password has been changed successfully."));
        m_fixture->service().injectOnce("getAllLanguages", unavailable());
        QVERIFY(!dialog.loadAccount());
        QCoreApplication::removeTranslator(&english);
        QCOMPARE(takeBoxes(),
                 QStringList{"No connection to the Internet is currently available. Please check "
                             "your network settings."});
    }

    // Unchecking notifybyemail also unchecks redirecttoemail and disables attachmentid. Checking
    // email again keeps the format disabled until redirect is checked. One SMS flag drives both
    // the number field and the information label. optionTabs rows 0, 1 and 2 show page_4, page and
    // page_2. None of this calls the service.
    void formCouplesItsFields()
    {
        auto dialog = loadedDialog();
        QVERIFY(dialog);
        dialog->notifybyemail->setChecked(false);
        QVERIFY(!dialog->redirecttoemail->isChecked());
        QVERIFY(!dialog->attachmentid->isEnabled());
        dialog->notifybyemail->setChecked(true);
        QVERIFY(!dialog->attachmentid->isEnabled());
        dialog->redirecttoemail->setChecked(true);
        QVERIFY(dialog->attachmentid->isEnabled());

        dialog->notifybysms->setChecked(false);
        QVERIFY(!dialog->notificationsms->isEnabled());
        QVERIFY(dialog->information->isHidden());
        dialog->notifybysms->setChecked(true);
        QVERIFY(dialog->notificationsms->isEnabled());
        QVERIFY(!dialog->information->isHidden());

        const QList<QWidget *> pages{dialog->page_4, dialog->page, dialog->page_2};
        for (int row = 0; row < pages.size(); ++row) {
            dialog->optionTabs->setCurrentRow(row);
            QCOMPARE(dialog->selectedTab->currentWidget(), pages[row]);
        }

        // The #validate link opens a page on the account site through the fixture's URL recorder,
        // not through a service call.
        emit dialog->information->linkActivated(QStringLiteral("#validate"));
        QCOMPARE(m_fixture->urls.opened.size(), 1);
        // Scheme and host are removed, so only the path and query are compared.
        QCOMPARE(m_fixture->urls.opened[0].toString(QUrl::RemoveScheme | QUrl::RemoveAuthority),
                 QStringLiteral("/myaccount/index.php?action=sendSMS"));
        QVERIFY(operations().isEmpty());
    }

    // titleClicks toggles extendedTitle starting from its loaded, unchecked state. Two clicks
    // bring it back to the loaded value, so nothing is sent and Save stays disabled: Save compares
    // against what was loaded rather than counting edits.
    void saveCallsWhatWasEdited_data()
    {
        QTest::addColumn<bool>("editDetail");
        QTest::addColumn<int>("titleClicks");
        QTest::addColumn<Ops>("calls");
        QTest::newRow("nothing") << false << 0 << Ops{};
        QTest::newRow("extended title only") << false << 1 << Ops{"setExtendedTitle"};
        QTest::newRow("extended title and back") << false << 2 << Ops{};
        QTest::newRow("a detail only") << true << 0 << Ops{"setAccountInfo"};
        QTest::newRow("a detail and the title") << true << 1 << Ops{"setAccountInfo", "setExtendedTitle"};
    }

    // Save is enabled exactly when some call would be made. Account info is sent before the title,
    // and the dialog hides after saving. The first name is sent trimmed, so "  Anna " goes out as
    // Anna, with every other key as loaded. The title goes out as the string 1.
    void saveCallsWhatWasEdited()
    {
        QFETCH(bool, editDetail);
        QFETCH(int, titleClicks);
        QFETCH(Ops, calls);
        auto dialog = loadedDialog();
        QVERIFY(dialog);
        if (editDetail)
            dialog->firstname->setText(QStringLiteral("  Anna "));
        for (int i = 0; i < titleClicks; ++i)
            dialog->extendedTitle->click();
        QCOMPARE(dialog->saveButton->isEnabled(), !calls.isEmpty());
        QTest::mouseClick(dialog->saveButton, Qt::LeftButton);
        QCOMPARE(operations(), calls);
        if (calls.isEmpty())
            return;
        QVERIFY(!dialog->isVisible());
        if (calls.contains("setExtendedTitle"))
            QCOMPARE(lastParams("setExtendedTitle").value("extendedTitle").toString(), QStringLiteral("1"));
        if (editDetail) {
            QJsonObject expected = fullDetails();
            expected.insert("firstname", "Anna");
            QCOMPARE(lastParams("setAccountInfo").value("info").toObject(), expected);
        }
    }

    // calls lists what Save still makes before it stops. A failing setAccountInfo means
    // setExtendedTitle is never called, while a refused title comes after the details were
    // accepted. A refused reply is expected to show statusText of the injected code.
    void saveReportsFailures_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QJsonObject>("injection");
        QTest::addColumn<Ops>("calls");
        QTest::addColumn<QString>("message");
        QTest::newRow("details unreachable")
            << "setAccountInfo" << unavailable() << Ops{"setAccountInfo"} << QString(noConnection);
        QTest::newRow("details refused") << "setAccountInfo" << replyCode("setAccountInfo", 110)
                                         << Ops{"setAccountInfo"} << statusText(110);
        QTest::newRow("title refused") << "setExtendedTitle" << replyCode("setExtendedTitle", 103)
                                       << Ops{"setAccountInfo", "setExtendedTitle"} << statusText(103);
    }

    // Both a detail and the title are edited, so both calls are pending. Whichever one fails,
    // exactly one box appears and the dialog still hides.
    void saveReportsFailures()
    {
        QFETCH(QString, operation);
        QFETCH(QJsonObject, injection);
        QFETCH(Ops, calls);
        QFETCH(QString, message);
        auto dialog = loadedDialog();
        QVERIFY(dialog);
        dialog->phone->setText(QStringLiteral("+33470000002"));
        dialog->extendedTitle->click();
        m_fixture->service().injectOnce(operation, injection);
        QTest::mouseClick(dialog->saveButton, Qt::LeftButton);
        QCOMPARE(operations(), calls);
        QCOMPARE(takeBoxes(), QStringList{message});
        QVERIFY(!dialog->isVisible());
    }

    // Entries the lists do not offer, and a fax format the form does not know, go back as loaded.
    void valuesWithoutAnEntryGoBackAsLoaded_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QJsonValue>("value");
        QTest::newRow("country not offered") << "country" << QJsonValue("XYZ");
        QTest::newRow("language code in capitals") << "langcode" << QJsonValue("FR");
        QTest::newRow("no fax format") << "attachmentid" << QJsonValue(0);
        QTest::newRow("unknown fax format") << "attachmentid" << QJsonValue(3);
    }

    // A value that no entry matches leaves the combo with no selection, index -1. Saving after
    // editing only city must still send the loaded value for that field. For example, langcode FR
    // stays FR even though fr is offered, and attachmentid 3 stays 3.
    void valuesWithoutAnEntryGoBackAsLoaded()
    {
        QFETCH(QString, field);
        QFETCH(QJsonValue, value);
        QJsonObject details = fullDetails();
        details.insert(field, value);
        QVERIFY(useNewAccount(details));
        auto dialog = loadedDialog();
        QVERIFY(dialog);
        // findChild works by object name, so this relies on each combo being named after its
        // detail key.
        QComboBox *box = dialog->findChild<QComboBox *>(field);
        QVERIFY(box);
        QCOMPARE(box->currentIndex(), -1);
        dialog->city->setText(QStringLiteral("Lille"));
        QTest::mouseClick(dialog->saveButton, Qt::LeftButton);
        QCOMPARE(lastParams("setAccountInfo").value("info").toObject().value(field), value);
    }

    // A check the user abandoned must not come back as a setting at the next Save.
    void eachLoadSetsTheBoxesFromTheAccount()
    {
        // With all three flags at 0, the information label starts hidden. The user checks all
        // three and then cancels, which hides the dialog without any call.
        QJsonObject details = fullDetails();
        for (const char *flag : {"notifybysms", "notifybyemail", "redirecttoemail"})
            details.insert(flag, 0);
        QVERIFY(useNewAccount(details));
        auto dialog = loadedDialog();
        QVERIFY(dialog);
        QVERIFY(dialog->information->isHidden());
        dialog->notifybysms->setChecked(true);
        dialog->notifybyemail->setChecked(true);
        dialog->redirecttoemail->setChecked(true);
        QTest::mouseClick(dialog->cancelButton, Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        QVERIFY(operations().isEmpty());

        // Reloading the same dialog must set the boxes back from the account and disable Save
        // again. A later Save after an unrelated edit must then send 0 for each flag.
        QVERIFY(dialog->loadAccount());
        QVERIFY(!dialog->notifybysms->isChecked());
        QVERIFY(!dialog->notifybyemail->isChecked());
        QVERIFY(!dialog->redirecttoemail->isChecked());
        QVERIFY(!dialog->saveButton->isEnabled());
        dialog->show();
        dialog->firstname->setText(QStringLiteral("Ann-Marie"));
        QTest::mouseClick(dialog->saveButton, Qt::LeftButton);
        const QJsonObject sent = lastParams("setAccountInfo").value("info").toObject();
        for (const char *flag : {"notifybysms", "notifybyemail", "redirecttoemail"})
            QCOMPARE(sent.value(flag).toInt(), 0);
    }

    // Both address fields are compared after trimming. The new address must differ from the stored
    // one under a case-sensitive comparison, so the stored address in capitals counts as new.
    // There is no shape check, so anything is accepted. Blanks around the current password are
    // accepted here, unlike in the password group. Only a filled-in but wrong current password
    // shows the wrong label; an empty one shows nothing.
    void emailUpdateEnabling_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("wrongTold");
        // "%p" stands for the account's password, "%e" for its address.
        QTest::newRow("all match") << "%p"
                                   << "new@example.test"
                                   << "new@example.test" << true << false;
        QTest::newRow("blanks around the password") << " %p "
                                                    << "new@example.test"
                                                    << "new@example.test" << true << false;
        QTest::newRow("blanks around the address") << "%p"
                                                   << " new@example.test"
                                                   << "new@example.test " << true << false;
        QTest::newRow("not shaped like an address") << "%p"
                                                    << "anything"
                                                    << "anything" << true << false;
        QTest::newRow("the stored address in capitals") << "%p"
                                                        << "%E"
                                                        << "%E" << true << false;
        QTest::newRow("the stored address") << "%p"
                                            << "%e"
                                            << "%e" << false << false;
        QTest::newRow("wrong password") << "secret"
                                        << "new@example.test"
                                        << "new@example.test" << false << true;
        QTest::newRow("no password") << ""
                                     << "new@example.test"
                                     << "new@example.test" << false << false;
        QTest::newRow("no address") << "%p"
                                    << " "
                                    << " " << false << false;
        QTest::newRow("confirmation differs") << "%p"
                                              << "new@example.test"
                                              << "New@example.test" << false << false;
    }

    // No load is needed: the checks run on the typed texts against the account seeded in init.
    void emailUpdateEnabling()
    {
        QFETCH(QString, current);
        QFETCH(QString, address);
        QFETCH(QString, confirmation);
        QFETCH(bool, enabled);
        QFETCH(bool, wrongTold);
        const auto fill = [this](QString text) {
            return text.replace("%p", m_password).replace("%e", m_email).replace("%E", m_email.toUpper());
        };
        AccountDlg dialog(m_parent.get());
        dialog.emailCheck->setText(fill(current));
        dialog.email1->setText(fill(address));
        dialog.email2->setText(fill(confirmation));
        QCOMPARE(dialog.updateEmail->isEnabled(), enabled);
        QCOMPARE(!dialog.emailCheckWrong->isHidden(), wrongTold);
    }

    // Blanks count here. A padded current password is both wrong and reported as wrong. A new
    // password with a leading or trailing blank is refused without a message. The new password
    // must differ from the current one and match its confirmation exactly, case included.
    void passwordUpdateEnabling_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("wrongTold");
        // "%p" stands for the account's password.
        QTest::newRow("all match") << "%p"
                                   << "n3w-pass"
                                   << "n3w-pass" << true << false;
        QTest::newRow("blanks around the current password") << " %p"
                                                            << "n3w-pass"
                                                            << "n3w-pass" << false << true;
        QTest::newRow("leading blank") << "%p"
                                       << " n3w-pass"
                                       << " n3w-pass" << false << false;
        QTest::newRow("trailing blank") << "%p"
                                        << "n3w-pass "
                                        << "n3w-pass " << false << false;
        QTest::newRow("the current password") << "%p"
                                              << "%p"
                                              << "%p" << false << false;
        QTest::newRow("confirmation differs") << "%p"
                                              << "n3w-pass"
                                              << "n3w-Pass" << false << false;
        QTest::newRow("no new password") << "%p"
                                         << ""
                                         << "" << false << false;
        QTest::newRow("wrong current password") << "secret"
                                                << "n3w-pass"
                                                << "n3w-pass" << false << true;
    }

    void passwordUpdateEnabling()
    {
        QFETCH(QString, current);
        QFETCH(QString, password);
        QFETCH(QString, confirmation);
        QFETCH(bool, enabled);
        QFETCH(bool, wrongTold);
        AccountDlg dialog(m_parent.get());
        // replace edits the fetched copies in place, and each copy is used only once.
        dialog.passwordCheck->setText(current.replace("%p", m_password));
        dialog.password1->setText(password.replace("%p", m_password));
        dialog.password2->setText(confirmation.replace("%p", m_password));
        QCOMPARE(dialog.updatePassword->isEnabled(), enabled);
        QCOMPARE(!dialog.passwordCheckWrong->isHidden(), wrongTold);
    }

    // A current password still being typed is not called wrong: leaving its field, or completing the rest
    // of its group, tells it; the right password takes the message away.
    void wrongCurrentPasswordIsTold_data()
    {
        QTest::addColumn<bool>("passwordGroup");
        QTest::newRow("login") << false;
        QTest::newRow("password") << true;
    }
    // Both groups are tried on the login information page, row 2. Typing part of the password
    // while the field has focus shows nothing. Moving focus to the first new field shows the
    // message, and setting the right password hides it at once. Once both new fields are filled, a
    // partial current password is reported as it is typed, and the button stays off until the
    // remaining characters arrive.
    void wrongCurrentPasswordIsTold()
    {
        QFETCH(bool, passwordGroup);
        AccountDlg dialog(m_parent.get());
        QLineEdit *current = passwordGroup ? dialog.passwordCheck : dialog.emailCheck;
        QLineEdit *first = passwordGroup ? dialog.password1 : dialog.email1;
        QLineEdit *second = passwordGroup ? dialog.password2 : dialog.email2;
        const QLabel *told = passwordGroup ? dialog.passwordCheckWrong : dialog.emailCheckWrong;
        dialog.optionTabs->setCurrentRow(2);
        dialog.show();
        // Focus changes need an active window, so the test waits for one, then lets QTRY poll
        // until focus has settled.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        current->setFocus();
        QTRY_VERIFY(current->hasFocus());
        QTest::keyClicks(current, m_password.left(3));
        QVERIFY(told->isHidden());

        first->setFocus();
        QTRY_VERIFY(told->isVisible());
        QCOMPARE(told->text(), QStringLiteral("The current password is wrong."));
        current->setText(m_password);
        QVERIFY(told->isHidden());

        first->setText(QStringLiteral("n3w@example.test"));
        second->setText(first->text());
        current->setFocus();
        QTRY_VERIFY(current->hasFocus());
        current->clear();
        QTest::keyClicks(current, m_password.left(3));
        QVERIFY(told->isVisible());
        QVERIFY(!(passwordGroup ? dialog.updatePassword : dialog.updateEmail)->isEnabled());
        QTest::keyClicks(current, m_password.mid(3));
        QVERIFY(told->isHidden());
        QVERIFY((passwordGroup ? dialog.updatePassword : dialog.updateEmail)->isEnabled());
    }

    // %n becomes the account number, so every accepted address is new to the service. The address
    // with letters beyond Latin-1 checks that it reaches the service unchanged. The taken-address
    // row expects the service's refusal, shown as statusText(851).
    void emailChange_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QJsonObject>("injection");
        QTest::addColumn<QString>("message");
        const QString done = "The email address has been changed successfully.";
        QTest::newRow("accepted") << "renamed-%n@example.test" << QJsonObject() << done;
        QTest::newRow("letters beyond Latin-1") << "zoë.łukasz-%n@example.test" << QJsonObject() << done;
        QTest::newRow("taken by another account") << "bob@example.test" << QJsonObject() << statusText(851);
        QTest::newRow("unreachable") << "renamed-%n@example.test" << unavailable() << QString(noConnection);
    }

    // Only the success text starts with "The email", which is how accepted is derived. On success,
    // the settings user name becomes the new address, the first field is cleared and the button
    // disabled. Otherwise, the typed address and the old user name both stay and no signal is
    // sent. The dialog stays open either way, and the next ordinary call uses whichever address
    // the settings hold.
    void emailChange()
    {
        QFETCH(QString, address);
        QFETCH(QJsonObject, injection);
        QFETCH(QString, message);
        address.replace("%n", QString::number(m_accounts));
        const bool accepted = message.startsWith("The email");
        const QString before = m_email;
        auto dialog = loadedDialog();
        QVERIFY(dialog);
        if (!injection.isEmpty())
            m_fixture->service().injectOnce("setNewEmail", injection);
        QStringList stateAtSignal;
        // Records the stored user name and the number of boxes at the moment of the signal, so the
        // order of storing, signalling and the box can be checked.
        connect(dialog.get(), &AccountDlg::signalEmailChanged, this, [&] {
            stateAtSignal << SettingsStore::instance().userName()
                          << QString::number(m_fixture->prompts.boxes.size());
        });
        dialog->optionTabs->setCurrentRow(2);
        dialog->emailCheck->setText(m_password);
        dialog->email1->setText(address);
        dialog->email2->setText(address);
        QTest::mouseClick(dialog->updateEmail, Qt::LeftButton);

        QCOMPARE(operations(), Ops{"setNewEmail"});
        QCOMPARE(lastParams("setNewEmail").value("email").toString(), address);
        QCOMPARE(takeBoxes(), QStringList{message});
        QVERIFY(dialog->isVisible());
        QCOMPARE(SettingsStore::instance().userName(), accepted ? address : before);
        // Stored before anyone hears of it, and announced before the box holds the user up.
        QCOMPARE(stateAtSignal, accepted ? QStringList({address, "0"}) : QStringList());
        QCOMPARE(dialog->email1->text(), accepted ? QString() : address);
        QCOMPARE(dialog->updateEmail->isEnabled(), !accepted);

        const QJsonObject next = nextOrdinaryCall();
        QCOMPARE(next.value("status").toInt(), 0);
        QCOMPARE(next.value("email").toString(), accepted ? address : before);
    }

    // The success text is the untranslated source string, slips included, because no translator is
    // installed in this test.
    void passwordChange_data()
    {
        QTest::addColumn<QJsonObject>("injection");
        QTest::addColumn<QString>("message");
        QTest::newRow("accepted") << QJsonObject() << "The password have been changed successfuly.";
        QTest::newRow("refused") << replyCode("setNewPassword", 110) << statusText(110);
        QTest::newRow("unreachable") << unavailable() << QString(noConnection);
    }

    // The new password, non-ASCII letter included, is sent as its md5Hex. Only on acceptance does
    // the settings hash change, and only then does the next call use it. In the second half, the
    // old plain password no longer enables the button and the new one does, so the
    // current-password check follows the change.
    void passwordChange()
    {
        QFETCH(QJsonObject, injection);
        QFETCH(QString, message);
        const bool accepted = injection.isEmpty();
        const QString before = md5Hex(m_password);
        const QString password = QStringLiteral("n3w-pässword");
        auto dialog = loadedDialog();
        QVERIFY(dialog);
        if (!accepted)
            m_fixture->service().injectOnce("setNewPassword", injection);
        dialog->passwordCheck->setText(m_password);
        dialog->password1->setText(password);
        dialog->password2->setText(password);
        QTest::mouseClick(dialog->updatePassword, Qt::LeftButton);

        QCOMPARE(operations(), Ops{"setNewPassword"});
        QCOMPARE(lastParams("setNewPassword").value("password").toString(), md5Hex(password));
        QCOMPARE(takeBoxes(), QStringList{message});
        QCOMPARE(SettingsStore::instance().password(), accepted ? md5Hex(password) : before);
        QCOMPARE(dialog->password1->text(), accepted ? QString() : password);
        QCOMPARE(dialog->updatePassword->isEnabled(), !accepted);
        if (!accepted)
            return;

        const QJsonObject next = nextOrdinaryCall();
        QCOMPARE(next.value("status").toInt(), 0);
        QCOMPARE(next.value("password").toString(), md5Hex(password));
        // A second change is typed against the new password.
        dialog->passwordCheck->setText(m_password);
        dialog->password1->setText(QStringLiteral("third-one"));
        dialog->password2->setText(QStringLiteral("third-one"));
        QVERIFY(!dialog->updatePassword->isEnabled());
        dialog->passwordCheck->setText(password);
        QVERIFY(dialog->updatePassword->isEnabled());
    }

    // The service took the change, but the settings file cannot hold it: the user must learn that the next
    // sign-in needs the new value, not be told all went well.
    void changesTheSettingsCannotHoldAreTold()
    {
        auto dialog = loadedDialog();
        QVERIFY(dialog);
        const QString file = SettingsStore::settingsFilePath();
        // Replacing the settings file with a directory of the same path makes saving fail, as the
        // expected messages show. The scope guard removes that directory even when a check fails,
        // so later tests can write their settings again.
        QVERIFY(QFile::remove(file) && QDir().mkpath(file));
        const auto unblock = qScopeGuard([&] { QDir(file).removeRecursively(); });
        const QString address = QStringLiteral("moved-%1@example.test").arg(m_accounts);
        dialog->optionTabs->setCurrentRow(2);
        dialog->emailCheck->setText(m_password);
        dialog->email1->setText(address);
        dialog->email2->setText(address);
        QTest::mouseClick(dialog->updateEmail, Qt::LeftButton);
        const QString password = QStringLiteral("an0ther");
        dialog->passwordCheck->setText(m_password);
        dialog->password1->setText(password);
        dialog->password2->setText(password);
        QTest::mouseClick(dialog->updatePassword, Qt::LeftButton);

        // Both changes still reach the service, and each reports its own box in the order the
        // buttons were clicked.
        QCOMPARE(operations(), (Ops{"setNewEmail", "setNewPassword"}));
        QCOMPARE(takeBoxes(), (QStringList{"The email address has been changed, but it could not be saved on this "
                                           "computer: sign in with the new address next time.",
                                           "The password has been changed, but it could not be saved on this "
                                           "computer: sign in with the new password next time."}));
        // Later calls in this run use the new address even though the settings file could not hold
        // it.
        const QJsonObject next = nextOrdinaryCall();
        QCOMPARE(next.value("status").toInt(), 0);
        QCOMPARE(next.value("email").toString(), address);
    }
};

// Creates the application object and runs each private slot as a test, with each _data slot
// supplying the rows for the slot of the same name.
QTEST_MAIN(AccountDlgTest)
#include "tst_accountdlg.moc"
