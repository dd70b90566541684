/*
 * Tests a forward dialog built from a ForwardRequest: which destination kind buttons it enables
 * and checks for a mix of object types, when "Send" becomes enabled from the typed text and the
 * chosen kind, and what forwardRequest() hands back once exec() has returned. requestOf builds the
 * requests, and part finds widgets by object name, stopping the whole run when one is missing.
 * Where the dialog runs modally, the click or close is handed to ModalDriver::whenShown before
 * exec() is called, and driver.shown() is checked afterwards. Rows that load a language install
 * the translator and remove it through a scope guard, so no translation leaks into the next row.
 */
#include "ForwardDlg.h"
#include "Languages.h"
#include "ModalDriver.h"
#include "ObjectType.h"
#include "QelvoxTestCase.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTranslator>

namespace {

// A forward request of the given object types, ids counting from 101.
std::unique_ptr<ForwardRequest> requestOf(const QList<int> &types)
{
    auto request = std::make_unique<ForwardRequest>();
    // Pre-incremented in the loop, so the first object gets id 101 and the second 102;
    // sendsToTheTypedDestination checks that 102.
    int id = 100;
    for (int type : types)
        request->addObject(type, ++id, type == ObjectType::SmsSent ? QStringLiteral("Hi") : QString());
    return request;
}

} // namespace

// Lets QList<int> be the type of a QTest data column, as addColumn and QFETCH use it below.
Q_DECLARE_METATYPE(QList<int>)

// The forward dialog: the destination kinds on offer by content, when "Send" may be pressed, and the
// destination written into every entry after "Send".
class ForwardDlgTest : public QelvoxTestCase
{
    Q_OBJECT

private:
    template <typename Widget> static Widget *part(ForwardDlg &dialog, const char *name)
    {
        // The lookup matches both the widget type and the object name, so a renamed widget or a
        // changed type makes qFatal end the whole test program, not just fail one function.
        auto *widget = dialog.findChild<Widget *>(QLatin1String(name));
        if (!widget)
            qFatal("no %s", name);
        return widget;
    }
    static QRadioButton *kind(ForwardDlg &dialog, const QString &name)
    {
        return part<QRadioButton>(dialog, qPrintable(name));
    }
    static QLineEdit *destination(ForwardDlg &dialog) { return part<QLineEdit>(dialog, "destination"); }
    static QPushButton *sendButton(ForwardDlg &dialog) { return part<QPushButton>(dialog, "btnSend"); }

    // "toFax toEmail" style: the enabled kinds; the checked one is marked with "*".
    static QString offered(ForwardDlg &dialog)
    {
        QStringList kinds;
        for (const char *name : {"toFax", "toSms", "toEmail"}) {
            QRadioButton *button = kind(dialog, name);
            // Disabled kinds are left out entirely; for a fax and a plain SMS that gives "toFax*
            // toEmail", with the checked fax button marked.
            if (button->isEnabled())
                kinds += QLatin1String(name) + (button->isChecked() ? "*" : "");
        }
        return kinds.join(u' ');
    }

private slots:
    void offersKindsByContent_data()
    {
        QTest::addColumn<QList<int>>("types");
        QTest::addColumn<QString>("offered");
        const int fax = ObjectType::FaxSent, received = ObjectType::FaxReceived;
        const int voice = ObjectType::VoiceReceived, sms = ObjectType::SmsSent;
        // Each row pairs the content types with the expected offer: a voice message among the
        // objects leaves only e-mail, while sent SMS alone enables all three kinds with fax
        // checked.
        QTest::newRow("voice message with a fax") << QList<int>{fax, voice} << "toEmail*";
        QTest::newRow("received fax with an SMS") << QList<int>{sms, received} << "toFax* toEmail";
        QTest::newRow("sent fax") << QList<int>{fax} << "toFax* toEmail";
        QTest::newRow("SMS only") << QList<int>{sms, sms} << "toFax* toSms toEmail";
    }
    void offersKindsByContent()
    {
        QFETCH(QList<int>, types);
        ForwardDlg dialog(nullptr, requestOf(types));
        QTEST(offered(dialog), "offered");
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Forward"));
        QVERIFY(dialog.isModal());
        // The flag covers both minimize and maximize, so the check fails if either bit is set.
        QVERIFY(!(dialog.windowFlags() & Qt::WindowMinMaxButtonsHint));
        // Nothing has been typed yet, so "Send" must start disabled whatever kinds are offered.
        QVERIFY(!sendButton(dialog)->isEnabled());
        QCOMPARE(part<QPushButton>(dialog, "btnClose")->focusPolicy(), Qt::NoFocus);
    }

    void sendsToTheTypedDestination_data()
    {
        QTest::addColumn<QList<int>>("types");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("forward"); // 0: "Send" stays disabled
        QTest::addColumn<QString>("to");
        const QList<int> sms{ObjectType::SmsSent};
        const QList<int> voice{ObjectType::VoiceReceived};
        // Worked example: " +33 (1) 23-45 67 " loses its outer blanks, inner blanks, brackets and
        // dashes to give "+331234567", sent with forward code 3.
        QTest::newRow("fax number with blanks, brackets and dashes")
            << sms << "toFax" << " +33 (1) 23-45 67 " << 3 << "+331234567";
        QTest::newRow("without a country code: not sent") << sms << "toSms" << "0049 30 1" << 0 << "";
        QTest::newRow("without a country code, to a fax") << sms << "toFax" << "030 1234567" << 0 << "";
        QTest::newRow("beginning with 0, as an address") << sms << "toEmail" << "0612" << 5 << "0612";
        QTest::newRow("number without digits") << sms << "toSms" << "call me" << 0 << "";
        QTest::newRow("blank address") << sms << "toEmail" << "   " << 0 << "";
        QTest::newRow("any text is an address") << sms << "toEmail" << " call me " << 5 << "call me";
        QTest::newRow("number typed for a voice message") << voice << "toEmail" << " +33 1 " << 5 << "+33 1";
    }
    void sendsToTheTypedDestination()
    {
        QFETCH(QList<int>, types);
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        QFETCH(int, forward);
        QFETCH(QString, to);
        // Doubling the list gives two entries, ids 101 and 102, so the loop below checks that the
        // destination reaches every entry.
        ForwardDlg dialog(nullptr, requestOf(types + types));
        // Qualified because the local QString named kind hides the static helper of the same name.
        ForwardDlgTest::kind(dialog, kind)->setChecked(true);
        QTest::keyClicks(destination(dialog), typed);
        QCOMPARE(sendButton(dialog)->isEnabled(), forward != 0);
        // The hint says how to type a number that has no country code.
        QCOMPARE(dialog.findChild<QLabel *>("numberHint")->isVisibleTo(&dialog),
                 kind != "toEmail" && typed.trimmed().startsWith('0'));
        // With "Send" disabled there is nothing to send, so these rows end here.
        if (forward == 0)
            return;

        ModalDriver driver;
        // The click must be handed over before exec(), since exec() does not return until the
        // dialog closes.
        driver.whenShown([&](QWidget *) { QTest::mouseClick(sendButton(dialog), Qt::LeftButton); });
        dialog.exec();
        QVERIFY(driver.shown());
        const std::unique_ptr<ForwardRequest> request = dialog.forwardRequest();
        QVERIFY(request);
        QCOMPARE(request->entries().size(), 2);
        for (const ForwardEntry *entry : request->entries()) {
            QCOMPARE(entry->forward, forward);
            QCOMPARE(entry->to, to);
        }
        // Entries keep the order of the objects in the request, so the second one carries id 102.
        QCOMPARE(request->entries().at(1)->objectid, 102);
    }

    void changingTheKindReevaluatesTheText()
    {
        ForwardDlg dialog(nullptr, requestOf({ObjectType::SmsSent}));
        kind(dialog, "toEmail")->setChecked(true);
        destination(dialog)->setText(QStringLiteral("ann@example.test"));
        QVERIFY(sendButton(dialog)->isEnabled());
        // An e-mail address is no fax number: the enabled state is worked out again when the kind
        // changes, not only when the text does.
        kind(dialog, "toFax")->setChecked(true);
        QVERIFY(!sendButton(dialog)->isEnabled());
        kind(dialog, "toEmail")->setChecked(true);
        QVERIFY(sendButton(dialog)->isEnabled());
    }

    void closingWithoutSendGivesNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Close") << "Close";
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("close box") << "close box";
    }
    void closingWithoutSendGivesNothing()
    {
        QFETCH(QString, how);
        ForwardDlg dialog(nullptr, requestOf({ObjectType::FaxReceived}));
        destination(dialog)->setText(QStringLiteral("+3312"));
        ModalDriver driver;
        driver.whenShown([&](QWidget *shown) {
            // The three routes: the Close button, Escape sent to the shown window, and close() as
            // the window's close box would do it.
            if (how == "Close")
                QTest::mouseClick(part<QPushButton>(dialog, "btnClose"), Qt::LeftButton);
            else if (how == "Escape")
                QTest::keyClick(shown, Qt::Key_Escape);
            else
                shown->close();
        });
        dialog.exec();
        QVERIFY(driver.shown());
        QVERIFY(!dialog.isVisible());
        QVERIFY(!dialog.forwardRequest());
        // Asked a second time, it must still give nothing.
        QVERIFY(!dialog.forwardRequest());
    }

    // The hint's example number is one word in every language: the narrow dialog breaks the line before it,
    // never inside it. With QELVOX_GRAB_DIR set, the dialog is written there as a picture to look at.
    void hintKeepsItsExampleOnOneLine_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *code : {"en", "de", "ru"})
            QTest::newRow(code) << code;
    }
    void hintKeepsItsExampleOnOneLine()
    {
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(loadLanguage(translator, language));
        QCoreApplication::installTranslator(&translator);
        auto removeTranslator = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
        ForwardDlg dialog(nullptr, requestOf({ObjectType::FaxReceived}));
        // A number beginning with 0 is what brings up the hint, checked just below.
        QTest::keyClicks(destination(dialog), QStringLiteral("0612345678"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const auto *hint = dialog.findChild<QLabel *>("numberHint");
        QVERIFY(hint->isVisible());
        // The example's parts are joined by no-break spaces, so a label that wraps can only break
        // before the example.
        QVERIFY2(hint->text().endsWith(QStringLiteral(" +33\u00a06\u00a012\u00a034\u00a056\u00a078")),
                 qPrintable(hint->text()));
        if (const QString folder = qEnvironmentVariable("QELVOX_GRAB_DIR"); !folder.isEmpty())
            QVERIFY(dialog.grab().save(QDir(folder).filePath("forward-hint-" + language + ".png")));
    }
};

QTEST_MAIN(ForwardDlgTest)
#include "tst_forwarddlg.moc"
