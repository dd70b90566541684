/*
 * Checks the recipients picker that RecipientsWidget builds over a contacts tree: which contacts
 * it lists for fax or SMS, what it preselects, how typed numbers are cleaned, refused or turned
 * into contacts through a sink, the 2000-recipient limit on each way of adding, removal,
 * placeholders, the help tip and file drops. init gives every test a fresh SendDialogTestKit,
 * which writes the import files and collects the message texts shown. cleanup then requires that
 * no collected text is left untaken, so a test that expects a message must take it itself with
 * takeBoxTexts. The helpers in the anonymous namespace flatten the picker's contacts list into
 * "name|number" strings, find rows by name, build a large all-selected tree, and find and measure
 * the tool tip on screen.
 */
#include "ContactsTreeFixture.h"
#include "RecipientForm.h"
#include "RecipientsWidget.h"
#include "RecordVariant.h"
#include "SendDialogTestKit.h"

#include <QHash>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QToolTip>

namespace {

// The message expected when an addition would pass the limit; %L1 formats 2000 with the locale's
// digit grouping, as the expected text needs.
const QString limitText = QStringLiteral("A fax or SMS can go to at most %L1 recipients: none was added.").arg(2000);

// The picker's contacts list: "name|number" per row, members of a group marked with ">".
QStringList contactRows(const QTreeWidget *contacts)
{
    QStringList rows;
    // Walks only the top level and one level of children, so a group comes out as "Friends|"
    // followed by its members as ">Ann|+3311".
    for (int i = 0; i < contacts->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = contacts->topLevelItem(i);
        rows += row->text(1) + QLatin1Char('|') + row->text(2);
        for (int m = 0; m < row->childCount(); ++m)
            rows += QLatin1Char('>') + row->child(m)->text(1) + QLatin1Char('|') + row->child(m)->text(2);
    }
    return rows;
}

QTreeWidgetItem *findRow(QTreeWidget *tree, const QString &name)
{
    // Column 1 holds the name; MatchRecursive also searches group members, and only exact names
    // match.
    const QList<QTreeWidgetItem *> rows = tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive, 1);
    // value(0) yields nullptr when no row has the name, and the first match when several do.
    return rows.value(0);
}

// A contacts list of count service contacts, all selected, each with a valid fax number.
class LargeContactsTree
{
public:
    explicit LargeContactsTree(int count)
    {
        for (int i = 0; i < count; ++i) {
            auto record = std::make_unique<qtContactInfo>(i + 1, 0);
            record->name = QStringLiteral("C%1").arg(i);
            // Numbers run +49100000, +49100001 and so on, so every one is distinct and none is
            // dropped as already listed.
            record->number = QStringLiteral("+49%1").arg(100000 + i);
            auto *row = new QTreeWidgetItem({QString(), record->name, record->number});
            row->setData(0, Qt::UserRole, recordToVariant(record.get()));
            tree.addTopLevelItem(row);
            // Every row starts selected, so a picker built with preselection takes all count
            // contacts at once.
            row->setSelected(true);
            records.push_back(std::move(record));
        }
    }
    // The body runs before the members are destroyed, so the rows go while records, destroyed
    // before tree as the later-declared member, still exist.
    ~LargeContactsTree() { tree.clear(); }

    QTreeWidget tree;
    std::vector<std::unique_ptr<qtContactInfo>> records;
};

// The tool tip on screen, if any.
QWidget *shownTip()
{
    // Tool tips are shown as top-level QTipLabel windows; inherits compares the class name, and
    // only a visible one counts.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->inherits("QTipLabel") && window->isVisible())
            return window;
    }
    return nullptr;
}

QColor mostCommonColour(const QImage &image)
{
    // Counts each exact ARGB value, alpha included.
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    // Starts at 0, transparent black, whose count is 0 unless it occurs, so the first colour met
    // replaces it; on ties the hash's iteration order decides.
    QRgb common = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(common))
            common = it.key();
    // fromRgba keeps the alpha, which helpTipIsReadable checks for an opaque background.
    return QColor::fromRgba(common);
}

// The largest difference in lightness (0 to 1) between a pixel of the image and the background.
double strongestContrast(const QImage &image, const QColor &background)
{
    // lightnessF is the HSL lightness, so black text on a white background gives 1 and a uniform
    // image gives 0.
    double strongest = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            strongest = qMax(strongest, qAbs(QColor::fromRgba(image.pixel(x, y)).lightnessF() -
                                             background.lightnessF()));
    return strongest;
}

} // namespace

// The recipients picker on the contacts list the program shows: what it offers, typed numbers, the contact
// sink, the limit of 2000 recipients on every path, removing rows and drops.
class RecipientsWidgetTest : public QObject
{
    Q_OBJECT

private:
    // Created in init and reset in cleanup, so no test sees another's files or messages.
    std::unique_ptr<SendDialogTestKit> m_kit;

    static QTreeWidget *recipientList(RecipientsWidget &picker)
    {
        // findChild takes the first RecipientForm under the picker; its recipients tree is the
        // list of chosen numbers that the limit and removal checks count.
        return picker.findChild<RecipientForm *>()->recipients;
    }

    // Fills the recipient list with count numbers through the file import.
    void fill(RecipientsWidget &picker, int count)
    {
        // Numbers +33700000, +33700001 and so on are distinct, so each line adds a row; the count
        // check then holds only while count stays within the limit.
        QByteArray lines;
        for (int i = 0; i < count; ++i)
            lines += "+33" + QByteArray::number(700000 + i) + '\n';
        picker.importRecipientsFile(m_kit->writeFile(QStringLiteral("fill.txt"), lines));
        QCOMPARE(recipientList(picker)->topLevelItemCount(), count);
    }

private slots:
    void init() { m_kit = std::make_unique<SendDialogTestKit>(); }
    void cleanup()
    {
        // Any message text shown during the test and not taken by it fails here.
        QCOMPARE(m_kit->takeBoxTexts(), QStringList());
        m_kit.reset();
    }

    void listsContactsWithNumbersOfItsKind_data()
    {
        // fax chooses the kind of number the picker offers; rows is the expected flattened
        // contacts list.
        QTest::addColumn<bool>("fax");
        QTest::addColumn<QStringList>("rows");
        // Empty, Dora and Finn have nothing to offer; Bob has no SMS number, Carl no fax number.
        QTest::newRow("fax") << true << QStringList{"Friends|", ">Ann|+3311", ">Bob|+3312", "Eve|+4930"};
        QTest::newRow("sms") << false << QStringList{"Friends|", ">Ann|+3366", "Carl|+3367", "Eve|+4917"};
    }
    void listsContactsWithNumbersOfItsKind()
    {
        QFETCH(bool, fax);
        QFETCH(QStringList, rows);
        ContactsTreeFixture contacts;
        // The third argument false leaves the tree's selection unused; the preselection tests pass
        // true.
        RecipientsWidget picker(nullptr, &contacts.tree, false, fax);
        QCOMPARE(contactRows(picker.contacts), rows);
        // Column 0 carries 1 on the group row and 0 on its member, which tells groups from
        // contacts.
        QCOMPARE(picker.contacts->topLevelItem(0)->data(0, Qt::UserRole).toInt(), 1);
        QCOMPARE(picker.contacts->topLevelItem(0)->child(0)->data(0, Qt::UserRole).toInt(), 0);
        // Eve's row carries the icon loaded here and Ann's a different one.
        const QImage outlook = QIcon(":/images/contact-outlook.png").pixmap(16).toImage();
        QCOMPARE(findRow(picker.contacts, "Eve")->icon(0).pixmap(16).toImage(), outlook);
        QVERIFY(findRow(picker.contacts, "Ann")->icon(0).pixmap(16).toImage() != outlook);
        QVERIFY(!picker.hasRecipients());
        // Building the picker without preselection selects nothing in the source tree.
        QVERIFY(contacts.tree.selectedItems().isEmpty());
    }

    void preselectsSelectedContactsAndGroupMembers_data()
    {
        QTest::addColumn<bool>("fax");
        QTest::addColumn<QStringList>("numbers");
        // Display order: by name, descending. Carl is selected but hidden by the search filter.
        QTest::newRow("fax") << true << QStringList{"+4930", "+3312", "+3311"};
        QTest::newRow("sms") << false << QStringList{"+4917", "+3366"};
    }
    void preselectsSelectedContactsAndGroupMembers()
    {
        QFETCH(bool, fax);
        QFETCH(QStringList, numbers);
        ContactsTreeFixture contacts;
        for (const char *name : {"Friends", "Carl", "Eve"})
            findRow(&contacts.tree, name)->setSelected(true);
        // Hiding the row stands for the search filter hiding Carl.
        findRow(&contacts.tree, "Carl")->setHidden(true);
        RecipientsWidget picker(nullptr, &contacts.tree, true, fax);
        QCOMPARE(picker.recipientNumbers(), numbers);
        QVERIFY(picker.hasRecipients());
        // Selecting the group in the source tree marks its members selected there too, Bob even in
        // the SMS case.
        QVERIFY(findRow(&contacts.tree, "Ann")->isSelected());
        QVERIFY(findRow(&contacts.tree, "Bob")->isSelected());
    }

    // With "Ann" typed in the search box the filter hides her group, and so her: she is not a recipient the
    // user can see.
    void preselectsNoContactHiddenWithItsGroup()
    {
        ContactsTreeFixture contacts;
        QTreeWidgetItem *group = findRow(&contacts.tree, "Friends");
        group->setSelected(true);
        group->setHidden(true);
        findRow(&contacts.tree, "Eve")->setSelected(true);
        RecipientsWidget picker(nullptr, &contacts.tree, true, true);
        // Ann and Bob are left out with their hidden group, though it is selected; only Eve is
        // listed.
        QCOMPARE(picker.recipientNumbers(), QStringList{"+4930"});
    }

    void addsTypedNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name"); // null: the field keeps its placeholder
        QTest::addColumn<bool>("addToContacts");
        QTest::addColumn<bool>("fax");
        QTest::addColumn<QStringList>("added"); // rows besides "Old|+3399"
        QTest::addColumn<QStringList>("created"); // "name|fax|sms" of each contact handed to the sink
        QTest::addColumn<bool>("fieldsReset");

        // Spaces, brackets and dashes go while the 0 inside "(0)" stays, so "+33 (0)1-23 45"
        // becomes +33012345; the name is trimmed, and with addToContacts false no contact is
        // created.
        QTest::newRow("spaces, brackets, dashes") << "+33 (0)1-23 45" << " Zoe " << false << true
                                                  << QStringList{"Zoe|+33012345"} << QStringList() << true;
        // Told, in the field's place, to give the country code.
        QTest::newRow("national number") << "06 12 34 56 78" << "Zoe" << true << true << QStringList()
                                         << QStringList() << false;
        // A leading 00 is refused like a national number: the country code must come with "+".
        QTest::newRow("leading double zero") << "0049 30 1" << QString() << false << true << QStringList()
                                             << QStringList() << false;
        // No digit, or "+" alone, adds nothing and leaves the fields as typed.
        QTest::newRow("no digit") << "abc" << QString() << true << true << QStringList() << QStringList() << false;
        QTest::newRow("lone plus") << "+" << QString() << true << true << QStringList() << QStringList() << false;
        // "+33 99" cleans to +3399, already listed as Old: nothing is added or created, yet the
        // fields reset as after an addition.
        QTest::newRow("already listed") << "+33 99" << "X" << true << true << QStringList() << QStringList() << true;
        // A fax contact gets the typed number as its number, an SMS contact as its gsmnumber.
        QTest::newRow("new fax contact") << "+331" << "Zoe" << true << true << QStringList{"Zoe|+331"}
                                         << QStringList{"Zoe|+331|"} << true;
        QTest::newRow("new sms contact") << "+331" << "Zoe" << true << false << QStringList{"Zoe|+331"}
                                         << QStringList{"Zoe||+331"} << true;
        // Without a name the new contact's name is empty, not the "Name" placeholder.
        QTest::newRow("contact without name") << "+331" << QString() << true << true << QStringList{"|+331"}
                                              << QStringList{"|+331|"} << true;
    }
    void addsTypedNumber()
    {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        QFETCH(bool, addToContacts);
        QFETCH(bool, fax);
        QFETCH(QStringList, added);
        QFETCH(QStringList, created);
        QFETCH(bool, fieldsReset);

        QStringList sunk;
        // Every contact handed to the sink must have id and groupid 0.
        const ContactSink sink = [&sunk](std::unique_ptr<qtContactInfo> contact) {
            QCOMPARE(contact->id, 0);
            QCOMPARE(contact->groupid, 0);
            sunk += contact->name + '|' + contact->number + '|' + contact->gsmnumber;
        };
        ContactsTreeFixture contacts;
        RecipientsWidget picker(nullptr, &contacts.tree, false, fax, sink);
        // Import lines take "name;number"; this row is the one a repeated +3399 collides with.
        picker.importRecipientsFile(m_kit->writeFile("old.txt", "Old;+3399\n"));
        // A typed number wins over selected contacts.
        findRow(picker.contacts, "Eve")->setSelected(true);
        // Made after the import, so only signals from the click are counted.
        QSignalSpy changed(&picker, &RecipientsWidget::signalChanged);

        picker.directNumber->setText(typed);
        if (!name.isNull())
            picker.lineName->setText(name);
        picker.addToContactsBox->setChecked(addToContacts);
        picker.btnAdd->click();

        // Both sides are sorted: only which rows exist is checked here, not their order.
        QStringList rows = QStringList{"Old|+3399"} + added;
        rows.sort();
        QStringList shown = rowsOf(recipientList(picker));
        shown.sort();
        QCOMPARE(shown, rows);
        // One signal per added row, so a refused or repeated number emits none.
        QCOMPARE(changed.count(), added.size());
        QCOMPARE(sunk, created);
        // A contact the sink received also appears in the picker's contacts list with its number.
        for (const QString &contact : created)
            QVERIFY(contactRows(picker.contacts).contains(contact.section('|', 0, 0) + "|+331"));
        // After a reset the number field shows its "Number" placeholder and the hint is hidden;
        // otherwise the typed text stays with the hint shown.
        QCOMPARE(picker.directNumber->text() == "Number", fieldsReset);
        QCOMPARE(picker.numberHint->isVisibleTo(&picker), !fieldsReset);
        QCOMPARE(picker.lineName->text() == "Name", fieldsReset || name.isNull());
        // The check box keeps its state whichever way the addition went.
        QCOMPARE(picker.addToContactsBox->isChecked(), addToContacts);
    }

    // Typed in turn: the hint comes with each number that lacks its country, the text stays to be
    // corrected, and the hint goes once a number is added or the field emptied. Nothing moves when it shows.
    void asksForTheCountryCode()
    {
        ContactsTreeFixture contacts;
        RecipientsWidget picker(nullptr, &contacts.tree, false, false);
        picker.show();
        // An active window is needed for setFocus to take effect.
        QVERIFY(QTest::qWaitForWindowActive(&picker));
        // As the user types: into the field, which gives up its placeholder on taking the focus.
        picker.directNumber->setFocus();
        // QTRY because the placeholder is removed once the focus change is delivered, not at
        // setFocus itself.
        QTRY_VERIFY(picker.directNumber->text().isEmpty());
        // Geometry before any hint appears, compared after each one.
        const QRect addButton = picker.btnAdd->geometry();
        const QRect box = picker.addToContactsBox->geometry();
        for (const QString typed : {"0612345678", "abc"}) {
            picker.directNumber->setText(typed);
            picker.btnAdd->click();
            QVERIFY(picker.numberHint->isVisibleTo(&picker));
            QCOMPARE(picker.directNumber->text(), typed);
            QCOMPARE(picker.recipientNumbers(), QStringList());
            // Lets pending layout requests run, so a shift caused by the hint would show in the
            // geometry.
            QCoreApplication::processEvents();
            QCOMPARE(picker.btnAdd->geometry(), addButton);
            QCOMPARE(picker.addToContactsBox->geometry(), box);
        }
        // The hint also appears while typing, without a click.
        picker.directNumber->setText("030 1234567");
        QVERIFY(picker.numberHint->isVisibleTo(&picker));
        // Emptying the field hides it again.
        picker.directNumber->clear();
        QVERIFY(!picker.numberHint->isVisibleTo(&picker));
        picker.directNumber->setText("+33 6 12 34 56 78");
        picker.btnAdd->click();
        // Spaces are stripped once the country code is there.
        QCOMPARE(picker.recipientNumbers(), QStringList{"+33612345678"});
        QVERIFY(!picker.numberHint->isVisibleTo(&picker));
    }

    void createsNoContactWithoutSink()
    {
        ContactsTreeFixture contacts;
        RecipientsWidget picker(nullptr, &contacts.tree, false, true);
        // Without a sink the check box is hidden, and checking it anyway creates no contact.
        QVERIFY(picker.addToContactsBox->isHidden());
        picker.addToContactsBox->setChecked(true);
        picker.directNumber->setText("+331");
        picker.btnAdd->click();
        QCOMPARE(picker.recipientNumbers(), QStringList{"+331"});
        QVERIFY(!contactRows(picker.contacts).contains("|+331"));
    }

    void addsSelectedContactsAndGroups()
    {
        ContactsTreeFixture contacts;
        RecipientsWidget picker(nullptr, &contacts.tree, false, true);
        QSignalSpy changed(&picker, &RecipientsWidget::signalChanged);
        // With the placeholder in the number field the button is enabled, and adds nothing.
        QVERIFY(picker.btnAdd->isEnabled());
        picker.btnAdd->click();
        QCOMPARE(changed.count(), 0);
        picker.directNumber->clear();
        QVERIFY(!picker.btnAdd->isEnabled());

        findRow(picker.contacts, "Ann")->setSelected(true);
        QVERIFY(picker.btnAdd->isEnabled());
        // Adds Ann: first signal.
        picker.btnAdd->click();
        picker.contacts->clearSelection();
        picker.contacts->topLevelItem(0)->setSelected(true); // the group: Ann again, and Bob
        findRow(picker.contacts, "Eve")->setSelected(true);
        // The group brings Ann again, skipped, and Bob, plus Eve: still one signal for the whole
        // click.
        picker.btnAdd->click();
        // Listed by name descending, not in order of adding: Ann, added first, comes last.
        QCOMPARE(picker.recipientNumbers(), (QStringList{"+4930", "+3312", "+3311"}));
        QCOMPARE(changed.count(), 2);
        // Nothing new, so no signal.
        picker.btnAdd->click(); // all listed already
        QCOMPARE(changed.count(), 2);
    }

    void keepsToTheLimitOnEveryPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<int>("messages");
        QTest::addColumn<int>("emitted");
        // before is the filled count, after the expected count, messages the number of limit texts
        // and emitted the signals.
        QTest::newRow("typed at 1999") << "typed" << 1999 << 2000 << 0 << 1;
        QTest::newRow("typed at 2000") << "typed" << 2000 << 2000 << 1 << 0;
        // In fax mode the group brings Ann and Bob: 1999 + 2 would make 2001, so neither is added.
        QTest::newRow("group at 1999: all or none") << "group" << 1999 << 1999 << 1 << 0;
        QTest::newRow("group at 2000") << "group" << 2000 << 2000 << 1 << 0;
        QTest::newRow("double click at 2000") << "double click" << 2000 << 2000 << 1 << 0;
        // 1998 + 2 lines reaches 2000 exactly; from 1999 the same file would pass it and is
        // refused whole.
        QTest::newRow("file to 2000") << "file" << 1998 << 2000 << 0 << 1;
        QTest::newRow("file past 2000") << "file" << 1999 << 1999 << 1 << 0;
    }
    void keepsToTheLimitOnEveryPath()
    {
        QFETCH(QString, path);
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(int, messages);
        QFETCH(int, emitted);
        ContactsTreeFixture contacts;
        RecipientsWidget picker(nullptr, &contacts.tree, false, true);
        fill(picker, before);
        QSignalSpy changed(&picker, &RecipientsWidget::signalChanged);
        // Row 0 is the group.
        QTreeWidgetItem *group = picker.contacts->topLevelItem(0);
        if (path == "typed") {
            picker.directNumber->setText("+5");
            picker.btnAdd->click();
        } else if (path == "group") {
            group->setSelected(true);
            picker.btnAdd->click();
        } else if (path == "double click") {
            // Emitting the signal directly stands for a double click on Eve's name column.
            emit picker.contacts->itemDoubleClicked(findRow(picker.contacts, "Eve"), 1);
        } else {
            picker.importRecipientsFile(m_kit->writeFile("two.txt", "+11\n+12\n"));
        }
        QCOMPARE(recipientList(picker)->topLevelItemCount(), after);
        // QStringList(messages, limitText) holds messages copies of the text, zero or one here.
        QCOMPARE(m_kit->takeBoxTexts(), QStringList(messages, limitText));
        QCOMPARE(changed.count(), emitted);
    }

    // More selected contacts than a send can go to: none is listed, and the message says so.
    void preselectionPastTheLimitListsNone()
    {
        // 2500 selected contacts exceed the limit, so none is listed and the message gives both
        // counts.
        LargeContactsTree contacts(2500);
        RecipientsWidget picker(nullptr, &contacts.tree, true, true);
        QCOMPARE(recipientList(picker)->topLevelItemCount(), 0);
        QCOMPARE(m_kit->takeBoxTexts(),
                 QStringList{QStringLiteral("%L1 recipients are selected, more than the %L2 a fax or SMS can go to: "
                                            "none of them was added. Select fewer, or send in parts.")
                                 .arg(2500)
                                 .arg(2000)});
        // Exactly 2000 is within the limit: all are listed and no message appears.
        LargeContactsTree exactly(2000);
        RecipientsWidget full(nullptr, &exactly.tree, true, true);
        QCOMPARE(recipientList(full)->topLevelItemCount(), 2000);
        QCOMPARE(m_kit->takeBoxTexts(), QStringList());
    }

    void removesSelectedRows()
    {
        ContactsTreeFixture contacts;
        RecipientsWidget picker(nullptr, &contacts.tree, false, true);
        // Three named rows A, B and C with numbers +31, +32 and +33.
        picker.importRecipientsFile(m_kit->writeFile("three.txt", "A;+31\nB;+32\nC;+33\n"));
        QTreeWidget *list = recipientList(picker);
        QSignalSpy changed(&picker, &RecipientsWidget::signalChanged);
        // With no row selected the delete button is disabled, and a click emits nothing.
        QVERIFY(!picker.btnDel->isEnabled());
        picker.btnDel->click();
        QCOMPARE(changed.count(), 0);

        list->topLevelItem(0)->setSelected(true);
        list->topLevelItem(2)->setSelected(true);
        QVERIFY(picker.btnDel->isEnabled());
        // Rows A and C go in one click with one signal; with the selection gone the button is
        // disabled again.
        picker.btnDel->click();
        QCOMPARE(picker.recipientNumbers(), QStringList{"+32"});
        QCOMPARE(changed.count(), 1);
        QVERIFY(!picker.btnDel->isEnabled());

        list->topLevelItem(0)->setSelected(true);
        // A double click on a recipient row removes it too, emitting the second signal.
        emit list->itemDoubleClicked(list->topLevelItem(0), 0);
        QVERIFY(!picker.hasRecipients());
        QCOMPARE(changed.count(), 2);
    }

    void placeholdersFollowTheFocus()
    {
        // A null contacts tree is accepted when only the entry fields are exercised.
        RecipientsWidget picker(nullptr, nullptr, false, true);
        // The field's style while it shows its placeholder.
        const QString placeholder = picker.directNumber->styleSheet();
        // Calls the focusChanged slot directly with the old and new focus widgets, in the order
        // QApplication's focusChanged signal gives them.
        QMetaObject::invokeMethod(&picker, "focusChanged", Q_ARG(QWidget *, nullptr),
                                  Q_ARG(QWidget *, picker.directNumber));
        QCOMPARE(picker.directNumber->text(), QString());
        QVERIFY(picker.directNumber->styleSheet() != placeholder);
        // Leaving it empty brings the placeholder back; leaving a typed number keeps it.
        QMetaObject::invokeMethod(&picker, "focusChanged", Q_ARG(QWidget *, picker.directNumber),
                                  Q_ARG(QWidget *, picker.lineName));
        // Leaving the number field empty restores "Number" and its style, while the name field,
        // now focused, drops its placeholder.
        QCOMPARE(picker.directNumber->text(), QStringLiteral("Number"));
        QCOMPARE(picker.directNumber->styleSheet(), placeholder);
        QCOMPARE(picker.lineName->text(), QString());
        picker.lineName->setText("Zoe");
        QMetaObject::invokeMethod(&picker, "focusChanged", Q_ARG(QWidget *, picker.lineName),
                                  Q_ARG(QWidget *, nullptr));
        // Leaving the name field with a typed name keeps it.
        QCOMPARE(picker.lineName->text(), QStringLiteral("Zoe"));
    }

    // The help of "Add from file" as hovering shows it: an opaque tip whose text stands out from its
    // background, so that the file format can be read.
    void helpTipIsReadable()
    {
        ContactsTreeFixture contacts;
        RecipientsWidget picker(nullptr, &contacts.tree, false, true);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        const QPoint middle = picker.btnHelp2->rect().center();
        // A ToolTip help event at the button's centre is what hovering delivers.
        QHelpEvent hover(QEvent::ToolTip, middle, picker.btnHelp2->mapToGlobal(middle));
        QApplication::sendEvent(picker.btnHelp2, &hover);
        QWidget *tip = nullptr;
        // QTRY waits for the tip window to appear before its pixels are grabbed.
        QTRY_VERIFY((tip = shownTip()));
        const QImage image = tip->grab().toImage();
        // The most frequent colour is taken as the tip's background.
        const QColor background = mostCommonColour(image);
        QCOMPARE(background.alpha(), 255);
        // Some pixel must differ from the background by at least 0.5 in lightness; on failure the
        // background colour's name is printed.
        QVERIFY2(strongestContrast(image, background) >= 0.5, qPrintable(background.name()));
        // Hidden so the tip does not carry over into later tests.
        QToolTip::hideText();
    }

    void importsTheFirstDroppedFile()
    {
        RecipientsWidget picker(nullptr, nullptr, false, true);
        RecipientForm *form = picker.findChild<RecipientForm *>();
        const QString first = m_kit->writeFile("first.txt", "+31\n");
        const QString second = m_kit->writeFile("second.txt", "+32\n");
        // Of two dropped files only the first, holding +31, is imported.
        QVERIFY(dropUrls(form, {QUrl::fromLocalFile(first), QUrl::fromLocalFile(second)}));
        QCOMPARE(picker.recipientNumbers(), QStringList{"+31"});

        QMimeData text;
        text.setText(second);
        // A drop of plain text, even a file path, is refused and leaves the list unchanged.
        QVERIFY(!dropOn(form, text));
        QCOMPARE(picker.recipientNumbers(), QStringList{"+31"});
    }
};

// QTEST_MAIN creates the application and runs the slots; the moc include is needed because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(RecipientsWidgetTest)
#include "tst_recipientswidget.moc"
