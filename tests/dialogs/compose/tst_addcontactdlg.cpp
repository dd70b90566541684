/*
 * Tests AddContactDlg, which is built from a group map, a default group id and an optional
 * contact; a null contact means a new one. The helper contact builds an input record, type fills
 * the three text fields, and describe flattens a result into one string so that a row can compare
 * a whole record. setUp and tearDown give each test its own DesktopFixture. The tests cover the
 * form, when OK is enabled and which note shows, the record takeResult hands back once after OK, a
 * size that stays fixed across languages, and every way of leaving with no record.
 */
#include "AddContactDlg.h"
#include "DesktopFixture.h"
#include "Languages.h"
#include "QelvoxTestCase.h"

#include <QDir>
#include <QScopeGuard>
#include <QTest>
#include <QTranslator>
#include <memory>

namespace {

// QMap iterates by ascending key, so the box lists Friends (10) before Empty (11). Tests also use
// 11 as a default group, and 12 and 99 as ids the map lacks.
const QMap<int, QString> groupMap = {{11, QStringLiteral("Empty")}, {10, QStringLiteral("Friends")}};

// The fax goes into number and the SMS into gsmnumber; every other field keeps what the
// constructor gives it.
std::unique_ptr<qtContactInfo> contact(int id, int groupId, const QString &name, const QString &fax,
                                       const QString &sms)
{
    auto record = std::make_unique<qtContactInfo>(id, 0);
    record->groupid = groupId;
    record->name = name;
    record->number = fax;
    record->gsmnumber = sms;
    return record;
}

// Tests read the OK state and notes right after this, so the dialog must update them on each text
// change.
void type(AddContactDlg &dialog, const QString &name, const QString &fax, const QString &sms)
{
    dialog.name->setText(name);
    dialog.number->setText(fax);
    dialog.gsmnumber->setText(sms);
}

// "id groupid name|fax|sms local taskid status type".
QString describe(const qtContactInfo *record)
{
    // Prints "null" when there is no record, as after leaving without OK or on a second
    // takeResult.
    if (!record)
        return QStringLiteral("null");
    return QStringLiteral("%1 %2 %3|%4|%5 local %6 task %7 status %8 type %9")
        .arg(record->id)
        .arg(record->groupid)
        .arg(record->name, record->number, record->gsmnumber)
        .arg(record->localid)
        .arg(record->taskid)
        .arg(record->status)
        .arg(record->type);
}

} // namespace

// The contact editor: its form, when OK is possible for new and edited contacts, the record it hands back
// and every way of leaving it without one.
class AddContactDlgTest : public QelvoxTestCase
{
    Q_OBJECT

    std::unique_ptr<DesktopFixture> m_fixture;

protected:
    void setUp() override { m_fixture = std::make_unique<DesktopFixture>(); }
    void tearDown() override { m_fixture.reset(); }

private slots:
    void form()
    {
        // A null contact puts the dialog in new-contact mode: the group box is enabled and OK
        // starts disabled.
        AddContactDlg dialog(nullptr, groupMap, 0, nullptr);
        QCOMPARE(dialog.objectName(), QStringLiteral("AddContactDlg"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("New contact"));
        QVERIFY(dialog.isModal());
        QVERIFY(!dialog.windowIcon().isNull());
        // The fixed-size constraint is what the size test relies on when the note appears and
        // disappears.
        QCOMPARE(dialog.layout()->sizeConstraint(), QLayout::SetFixedSize);
        const QStringList labels = {dialog.nameLabel->text(), dialog.faxLabel->text(), dialog.gsmLabel->text(),
                                    dialog.ui_labelGroup->text()};
        QCOMPARE(labels, QStringList({"Name:", "Fax Number", "SMS Number", "Group:"}));
        QCOMPARE(dialog.btnOk->text(), QStringLiteral("Ok"));
        QCOMPARE(dialog.btnCancel->text(), QStringLiteral("Cancel"));
        QVERIFY(dialog.groups->isEnabled());
        QVERIFY(!dialog.btnOk->isEnabled());

        // An empty entry first, then the groups by ascending id.
        QStringList entries;
        // Each entry is "text=id"; the leading empty entry carries id 0.
        for (int i = 0; i < dialog.groups->count(); ++i)
            entries += dialog.groups->itemText(i) + '=' + dialog.groups->itemData(i).toString();
        QCOMPARE(entries, QStringList({"=0", "Friends=10", "Empty=11"}));

        QList<QWidget *> order = {dialog.name};
        // Walks the focus chain once round from the name field, keeping only widgets reachable by
        // Tab.
        for (QWidget *next = dialog.name->nextInFocusChain(); next != dialog.name; next = next->nextInFocusChain()) {
            if (next->focusPolicy() & Qt::TabFocus)
                order += next;
        }
        // The group box is left out of the compared order.
        order.removeOne(dialog.groups);
        QCOMPARE(order, QList<QWidget *>({dialog.name, dialog.number, dialog.gsmnumber, dialog.btnOk, dialog.btnCancel}));
    }

    void editingShowsTheContact()
    {
        // The default group 11 is passed, but the box shows the contact's own group, Friends (10).
        // It is disabled, and OK stays off until something changes.
        const auto ann = contact(101, 10, "Ann", "+3311", "+3366");
        AddContactDlg dialog(nullptr, groupMap, 11, ann.get());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit contact"));
        QCOMPARE(dialog.name->text(), QStringLiteral("Ann"));
        QCOMPARE(dialog.number->text(), QStringLiteral("+3311"));
        QCOMPARE(dialog.gsmnumber->text(), QStringLiteral("+3366"));
        QCOMPARE(dialog.groups->currentText(), QStringLiteral("Friends"));
        QVERIFY(!dialog.groups->isEnabled());
        QVERIFY(!dialog.btnOk->isEnabled());
    }

    // For a new contact and for the contact Ann (+3311, +3366) being edited: whether OK is possible, and what
    // the note under the fields says of the typed numbers.
    void okButton_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fax");
        QTest::addColumn<QString>("sms");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("note");
        // The rows show these rules. OK needs at least one number, but a name is optional. A
        // number starting with 0 instead of + is refused. Letters and punctuation are dropped, and
        // a note gives the number as it will be saved. A number with no digits blocks OK and gets
        // its own note, and when both numbers lack digits the fax note wins. With every field
        // blank, OK is off and no note shows. Editing enables OK only when a value differs after
        // trimming and dropping spaces.
        const QString noNumber = "Type a fax number or an SMS number.";
        const QString faxWithoutDigits =
            "The fax number has no digits: type it in digits, with its country code.";
        const QString smsWithoutDigits =
            "The SMS number has no digits: type it in digits, with its country code.";
        QTest::newRow("new: name without number") << false << "Ann" << "" << "" << false << noNumber;
        QTest::newRow("new: only blanks") << false << "  " << "  " << " " << false << "";
        QTest::newRow("new: fax without a name") << false << "" << "+33 1" << "" << true << "";
        QTest::newRow("new: sms only") << false << "Bob" << "" << "+33612" << true << "";
        QTest::newRow("new: sms without its country code") << false << "Bob" << "" << "0612" << false << "";
        QTest::newRow("new: fax without its country code")
            << false << "Bob" << "030 1234567" << "+3366" << false << "";
        QTest::newRow("new: fax with brackets and letters")
            << false << "Bob" << "+(1) 23-45 ext 6" << "" << true
            << "Letters in the fax number are left out: it is saved as +123456.";
        QTest::newRow("new: sms with letters")
            << false << "Bob" << "" << "+33 6 mobile 12" << true
            << "Letters in the SMS number are left out: it is saved as +33612.";
        QTest::newRow("new: both numbers") << false << "Bob" << "+3311" << "+3366" << true << "";
        QTest::newRow("new: fax without digits beside a valid sms")
            << false << "Bob" << "none" << "+3366" << false << faxWithoutDigits;
        QTest::newRow("new: sms without digits beside a valid fax")
            << false << "Bob" << "+3311" << "n/a" << false << smsWithoutDigits;
        QTest::newRow("new: neither number has digits") << false << "Bob" << "none" << "n/a" << false
                                                         << faxWithoutDigits;
        QTest::newRow("edit: unchanged") << true << "Ann" << "+3311" << "+3366" << false << "";
        // "+33 11" equals the stored "+3311" once spaces are dropped, so nothing changed.
        QTest::newRow("edit: fax spacing only") << true << "Ann" << "+33 11" << "+3366" << false << "";
        // The name is compared trimmed, so " Ann " matches "Ann".
        QTest::newRow("edit: blanks around the name") << true << " Ann " << "+3311" << "+3366" << false << "";
        QTest::newRow("edit: renamed") << true << "Anna" << "+3311" << "+3366" << true << "";
        QTest::newRow("edit: other fax") << true << "Ann" << "+3312" << "+3366" << true << "";
        QTest::newRow("edit: sms emptied") << true << "Ann" << "+3311" << "" << true << "";
        QTest::newRow("edit: both emptied") << true << "Ann" << "" << "" << false << noNumber;
        QTest::newRow("edit: fax without digits") << true << "Anna" << "none" << "+3366" << false
                                                  << faxWithoutDigits;
        // The letters go, so the number is the one stored: nothing to save, and the note says why.
        QTest::newRow("edit: letters added to the fax")
            << true << "Ann" << "+3311 office" << "+3366" << false
            << "Letters in the fax number are left out: it is saved as +3311.";
    }
    void okButton()
    {
        QFETCH(bool, editing);
        QFETCH(QString, name);
        QFETCH(QString, fax);
        QFETCH(QString, sms);
        const auto ann = contact(101, 10, "Ann", "+3311", "+3366");
        AddContactDlg dialog(nullptr, groupMap, 0, editing ? ann.get() : nullptr);
        type(dialog, name, fax, sms);
        QTEST(dialog.btnOk->isEnabled(), "enabled");
        // The hint shows exactly when either typed number starts with '0', whatever else the row
        // holds.
        QCOMPARE(dialog.findChild<QLabel *>("numberHint")->isVisibleTo(&dialog),
                 fax.startsWith('0') || sms.startsWith('0'));
        const QLabel *note = dialog.findChild<QLabel *>("numberNote");
        // A hidden note is compared as an empty string, so rows with "" expect no visible note.
        QTEST(note->isVisibleTo(&dialog) ? note->text() : QString(), "note");
    }

    // Clearing the digitless fax leaves only the valid SMS, and OK comes back on.
    void faxWithoutDigitsThenEmptied()
    {
        AddContactDlg dialog(nullptr, groupMap, 0, nullptr);
        type(dialog, "Bob", "none", "+3366");
        QVERIFY(!dialog.btnOk->isEnabled());
        dialog.number->clear();
        QVERIFY(dialog.btnOk->isEnabled());
    }

    // The default group 11 selects index 2 (Empty). A default of 0 selects the empty entry at
    // index 0. The unknown 99 selects nothing (index -1) and the record gets group 0.
    void newContactRecord_data()
    {
        QTest::addColumn<int>("defaultGroupId");
        QTest::addColumn<int>("currentIndex");
        QTest::addColumn<QString>("record");
        QTest::newRow("default group") << 11 << 2 << "0 11 Dora|+49301234| local 0 task 0 status 0 type 6";
        QTest::newRow("no default group") << 0 << 0 << "0 0 Dora|+49301234| local 0 task 0 status 0 type 6";
        QTest::newRow("unknown default group") << 99 << -1 << "0 0 Dora|+49301234| local 0 task 0 status 0 type 6";
    }
    void newContactRecord()
    {
        QFETCH(int, defaultGroupId);
        AddContactDlg dialog(nullptr, groupMap, defaultGroupId, nullptr);
        QTEST(dialog.groups->currentIndex(), "currentIndex");
        dialog.show();
        // "  Dora " is trimmed to Dora, "+49 (30) 12-34" is saved as +49301234, and the blank SMS
        // is saved empty; the new record has id 0 and type 6.
        type(dialog, "  Dora ", "+49 (30) 12-34", " ");
        QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // takeResult hands over ownership once; the second call returns null.
        const std::unique_ptr<qtContactInfo> result = dialog.takeResult();
        QTEST(describe(result.get()), "record");
        QVERIFY(!dialog.takeResult());
    }

    void chosenGroup()
    {
        AddContactDlg dialog(nullptr, groupMap, 0, nullptr);
        type(dialog, "Dora", "+4930", "");
        // Index 1 is Friends, so the record's group is 10.
        dialog.groups->setCurrentIndex(1);
        QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
        QCOMPARE(dialog.takeResult()->groupid, 10);
    }

    // The group box is disabled and may not list the contact's group: the contact keeps its group whatever
    // the box shows. A contact created offline keeps naming its creation's local id.
    void editedContactRecord_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("record");
        QTest::newRow("service contact") << 101 << "101 12 Anna|+3311|+3366 local 0 task 0 status 0 type 6";
        // The negative id -1005 gives local id 1005. In both rows the input's taskid 1005 and
        // status 3 come back as 0, and group 12 is kept.
        QTest::newRow("created offline") << -1005 << "-1005 12 Anna|+3311|+3366 local 1005 task 0 status 0 type 6";
    }
    void editedContactRecord()
    {
        QFETCH(int, id);
        const auto ann = contact(id, 12, "Ann", "+3311", "+3366");
        ann->taskid = 1005;
        ann->status = 3;
        AddContactDlg dialog(nullptr, groupMap, 10, ann.get());
        // Group 12 is not in the map, so nothing is selected even though a default group of 10 was
        // given.
        QCOMPARE(dialog.groups->currentIndex(), -1);
        dialog.name->setText("Anna");
        QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
        QTEST(describe(dialog.takeResult().get()), "record");
    }

    // The note under the fields comes and goes as the user types; the dialog keeps its size, so that OK
    // stays under the pointer, in every language. With QELVOX_GRAB_DIR set, each state is written there as a
    // picture to look at.
    void sizeStaysAsTheNoteComesAndGoes_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *code : {"en", "de", "ru"})
            QTest::newRow(code) << code;
    }
    void sizeStaysAsTheNoteComesAndGoes()
    {
        QFETCH(QString, language);
        // The translator is installed only for this row; the scope guard removes it even when a
        // check fails and returns early.
        QTranslator translator;
        QVERIFY(loadLanguage(translator, language));
        QCoreApplication::installTranslator(&translator);
        auto removeTranslator = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
        AddContactDlg dialog(nullptr, groupMap, 0, nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QSize size = dialog.size();
        const QRect ok = dialog.btnOk->geometry();
        // The first four states show the note: no number, then a fax without digits, then an SMS
        // without digits, then letters in the fax. "01 45" shows only the hint, and "+33145" shows
        // nothing, so the count ends at 4.
        const QStringList states[] = {{"Ann", "", ""},          {"Ann", "Fax office", ""},
                                      {"Ann", "", "mobile"},    {"Ann", "+33 1 45 ABC 99 office", ""},
                                      {"Ann", "01 45", ""},     {"Ann", "+33145", ""}};
        const QLabel *note = dialog.findChild<QLabel *>("numberNote");
        int notes = 0;
        for (const QStringList &state : states) {
            type(dialog, state[0], state[1], state[2]);
            notes += note->isVisible();
            // QTRY_COMPARE retries for a while, since a layout change may settle only after queued
            // events.
            QTRY_COMPARE(dialog.size(), size);
            QCOMPARE(dialog.btnOk->geometry(), ok);
            if (const QString folder = qEnvironmentVariable("QELVOX_GRAB_DIR"); !folder.isEmpty())
                QVERIFY(dialog.grab().save(
                    QDir(folder).filePath(QStringLiteral("contact-%1-%2.png").arg(language).arg(notes))));
        }
        QCOMPARE(notes, 4);
    }

    void leavingWithoutOk_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Cancel") << "cancel";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("close box") << "close";
    }
    void leavingWithoutOk()
    {
        QFETCH(QString, way);
        AddContactDlg dialog(nullptr, groupMap, 0, nullptr);
        dialog.show();
        // The dialog must be active so the Escape key event reaches it.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        type(dialog, "Dora", "+4930", "");
        QVERIFY(dialog.btnOk->isEnabled());
        if (way == "cancel")
            QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
        else if (way == "escape")
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.close();
        QVERIFY(!dialog.isVisible());
        // Cancel, Escape and the close box each give Rejected and hand back no record, even though
        // OK was enabled.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(describe(dialog.takeResult().get()), QStringLiteral("null"));
    }
};

QTEST_MAIN(AddContactDlgTest)
#include "tst_addcontactdlg.moc"
