/*
 * Tests the contact group editor against a fixture contact tree and an opened cache database. Each
 * test builds the dialog from the fixture's tree, the cache and either no group (a new one) or an
 * edited group record. It then drives the widgets through QTest clicks, direct text and selection
 * calls or emitted signals. Confirmation clicks OK and turns the dialog's taken change list into
 * text through describe, so whole edits compare as string lists. setUp writes a task parameter
 * under firstLocalId - 1 before any dialog exists, and the expected local ids of 1042 and up rely
 * on it.
 */
#include "AddContactGroupDlg.h"
#include "CacheDatabase.h"
#include "ContactsTreeFixture.h"
#include "CustomQTreeWidgetItem2.h"
#include "DesktopFixture.h"
#include "ObjectType.h"
#include "ObjectsRequest.h"
#include "QelvoxTestCase.h"
#include "RecordVariant.h"
#include "SettingsStore.h"
#include "TaskKind.h"
#include "TaskType.h"
#include "qtContactGroupInfo.h"
#include "qtContactInfo.h"

#include <QDir>
#include <QHeaderView>
#include <QTest>
#include <memory>

namespace {

// The cache's next task id in these tests: the first local id a confirmation hands out.
const int firstLocalId = 1042;

// Collects column 1, the column headed "Name", of every top-level row in the list's current
// display order; an empty list gives an empty result.
QStringList names(const QTreeWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        texts += list->topLevelItem(i)->text(1);
    return texts;
}

// Takes its own copy and sorts it, for checks where the lists' display order does not matter; the
// sort is case-sensitive.
QStringList sorted(QStringList texts)
{
    texts.sort();
    return texts;
}

// Linear search over the top-level rows by name; with duplicate names the first row in display
// order wins, and nullptr means no such row.
QTreeWidgetItem *rowNamed(const QTreeWidget *list, const QString &name)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (list->topLevelItem(i)->text(1) == name)
            return list->topLevelItem(i);
    }
    return nullptr;
}

// Clears the selection first, so afterwards exactly the named rows are selected; every name is
// expected to be present.
void select(QTreeWidget *list, const QStringList &rowNames)
{
    list->clearSelection();
    for (const QString &name : rowNames)
        rowNamed(list, name)->setSelected(true);
}

// Renders both icons to 16-pixel images and compares those, since QIcon itself offers no equality
// test.
bool showsIcon(const QTreeWidgetItem *row, const char *path)
{
    return row->icon(0).pixmap(16).toImage() == QIcon(QString::fromLatin1(path)).pixmap(16).toImage();
}

// One change as text: "10 <id> local <localid> <name>", "11 <id> local <localid> group <groupid>
// <name>|<fax>|<sms>" or "12 <type>:<ids>".
QString describe(const TaskItem &change)
{
    // Tries each record kind in turn; taskRecord yields a pointer only when the change's type
    // carries that kind of record. The leading 10, 11 or 12 labels the record kind in the text,
    // not the task type.
    if (const auto *group = taskRecord<qtContactGroupInfo>(change.type, change.argument))
        return QStringLiteral("10 %1 local %2 %3").arg(group->id).arg(group->localid).arg(group->name);
    if (const auto *contact = taskRecord<qtContactInfo>(change.type, change.argument))
        return QStringLiteral("11 %1 local %2 group %3 %4|%5|%6")
            .arg(contact->id)
            .arg(contact->localid)
            .arg(contact->groupid)
            .arg(contact->name, contact->number, contact->gsmnumber);
    // Each map entry becomes "<key>:<ids>", so a request for ids 101 and 102 under key 6 reads "12
    // 6:101,102".
    if (const auto *request = taskRecord<ObjectsRequest>(change.type, change.argument)) {
        QStringList parts;
        for (auto entry = request->objects.cbegin(); entry != request->objects.cend(); ++entry) {
            QStringList ids;
            for (int id : entry.value())
                ids += QString::number(id);
            parts += QString::number(entry.key()) + ':' + ids.join(',');
        }
        return QStringLiteral("12 ") + parts.join(' ');
    }
    // Any change carrying none of the three records is shown by its bare type, which makes an
    // unexpected change fail the comparison visibly.
    return QStringLiteral("type %1").arg(change.type);
}

} // namespace

// The group editor: what it offers for a new and an existing group, the change list of each kind of edit
// with its local ids, the contacts typed into it, and its order of rows.
class AddContactGroupDlgTest : public QelvoxTestCase
{
    Q_OBJECT

    std::unique_ptr<DesktopFixture> m_fixture;
    // Opened afresh in each setUp; the dialog draws its new local ids from it.
    std::unique_ptr<CacheDatabase> m_cache;
    // Supplies the contact tree the dialog reads: the group "Friends" first, with Ann and Bob as
    // its children.
    std::unique_ptr<ContactsTreeFixture> m_tree;

    // The changes a confirmation yields, as text; the records are released here.
    static QStringList confirm(AddContactGroupDlg &dialog)
    {
        // Only this click produces changes; without it takeChanges returns what Cancel leaves, as
        // cancelYieldsNothing shows.
        QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
        QStringList texts;
        for (const TaskItem &change : dialog.takeChanges()) {
            texts += describe(change);
            releaseTaskArgument(change.type, change.argument);
        }
        return texts;
    }

    // Builds an edited-group record; the id decides which fixture group the dialog treats as the
    // edited one, and the local id is what a confirmation may carry on.
    static std::unique_ptr<qtContactGroupInfo> group(int id, int localId, const QString &name)
    {
        auto record = std::make_unique<qtContactGroupInfo>(id, 0);
        record->localid = localId;
        record->name = name;
        return record;
    }

protected:
    void setUp() override
    {
        m_fixture = std::make_unique<DesktopFixture>();
        // The customer id selects the directory, which is created before the cache is opened.
        SettingsStore::instance().setCustomerId(5001);
        QDir().mkpath(SettingsStore::instance().customerDirectory());
        m_cache = std::make_unique<CacheDatabase>();
        QVERIFY(m_cache->open());
        QVERIFY(m_cache->setTaskParam(firstLocalId - 1, "OBJECT_TYPE", "CONTACT"));
        m_tree = std::make_unique<ContactsTreeFixture>();
    }
    // Releases in reverse order of creation, so the tree goes before the cache and the desktop
    // fixture it was built in.
    void tearDown() override
    {
        m_tree.reset();
        m_cache.reset();
        m_fixture.reset();
    }

private slots:
    // With no group record the dialog is in its creating mode, shown by its title.
    void newGroup()
    {
        AddContactGroupDlg dialog(nullptr, &m_tree->tree, nullptr, m_cache.get());
        QCOMPARE(dialog.objectName(), QStringLiteral("AddContactGroupDlg"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Add new contact group"));
        QCOMPARE(dialog.windowModality(), Qt::WindowModal);
        QCOMPARE(dialog.size(), QSize(645, 423));
        // OK stays disabled until the name holds more than blanks: "  " keeps it off, " Team "
        // turns it on.
        QCOMPARE(dialog.name->text(), QString());
        QVERIFY(!dialog.btnOk->isEnabled());
        QCOMPARE(names(dialog.contactsFinal), QStringList());
        // Every contact without a group and every Outlook contact; members of groups are not offered.
        QCOMPARE(sorted(names(dialog.contacts)), QStringList({"Carl", "Dora", "Eve", "Finn"}));
        for (QTreeWidget *list : {dialog.contacts, dialog.contactsFinal}) {
            QCOMPARE(list->headerItem()->text(0), QString());
            QCOMPARE(list->headerItem()->text(1), QStringLiteral("Name"));
            QCOMPARE(list->sortColumn(), 0);
            QCOMPARE(list->header()->sortIndicatorOrder(), Qt::DescendingOrder);
            QCOMPARE(list->header()->sectionSize(0), 30);
            QCOMPARE(list->header()->sectionResizeMode(0), QHeaderView::Fixed);
            // The numbers as wide as they are, the name in what is left.
            QCOMPARE(list->header()->sectionResizeMode(1), QHeaderView::Stretch);
            QCOMPARE(list->header()->sectionResizeMode(2), QHeaderView::ResizeToContents);
            QCOMPARE(list->header()->sectionResizeMode(3), QHeaderView::ResizeToContents);
            QCOMPARE(list->selectionMode(), QAbstractItemView::ExtendedSelection);
        }
        // The empty new-contact field shows its placeholder as text in gray, not as a real value.
        QCOMPARE(dialog.contactName->text(), QStringLiteral("Name"));
        QCOMPARE(dialog.contactName->styleSheet(), QStringLiteral("background-color:Window;color:Gray"));
        dialog.name->setText("  ");
        QVERIFY(!dialog.btnOk->isEnabled());
        dialog.name->setText(" Team ");
        QVERIFY(dialog.btnOk->isEnabled());
    }

    // Group id 10 matches the fixture's "Friends", so its children Ann and Bob become the members
    // and nobody else moves over.
    void existingGroup()
    {
        const auto friends = group(10, 0, "Friends");
        AddContactGroupDlg dialog(nullptr, &m_tree->tree, friends.get(), m_cache.get());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit contact group"));
        QCOMPARE(dialog.name->text(), QStringLiteral("Friends"));
        QVERIFY(dialog.btnOk->isEnabled());
        QCOMPARE(sorted(names(dialog.contactsFinal)), QStringList({"Ann", "Bob"}));
        QCOMPARE(sorted(names(dialog.contacts)), QStringList({"Carl", "Dora", "Eve", "Finn"}));
        // The icon tells apart a contact of the application and an Outlook contact.
        QVERIFY(showsIcon(rowNamed(dialog.contactsFinal, "Ann"), ":/images/contact-qelvox.png"));
        QVERIFY(showsIcon(rowNamed(dialog.contacts, "Eve"), ":/images/contact-outlook.png"));
    }

    void changeLists_data()
    {
        QTest::addColumn<int>("groupId");
        QTest::addColumn<int>("groupLocalId");
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QStringList>("addNames");
        QTest::addColumn<QStringList>("removeNames");
        QTest::addColumn<QStringList>("changes");
        // Nothing edited gives no change at all, not an unchanged rename.
        QTest::newRow("no change") << 10 << 0 << "Friends" << QStringList() << QStringList() << QStringList();
        // The name is trimmed: " Pals " is stored as "Pals".
        QTest::newRow("rename only") << 10 << 0 << " Pals " << QStringList() << QStringList()
                                     << QStringList({"10 10 local 0 Pals"});
        // The list keeps a created group's local id; a rename that carried it would create the group again.
        QTest::newRow("rename after an offline creation ran")
            << 10 << 1005 << "Pals" << QStringList() << QStringList() << QStringList({"10 10 local 0 Pals"});
        // A negative id keeps its local id in the change, here -1005 with 1005.
        QTest::newRow("rename before an offline creation ran")
            << -1005 << 1005 << "Pals" << QStringList() << QStringList() << QStringList({"10 -1005 local 1005 Pals"});
        // Taking Bob out yields only the objects request for his id, 102; no group change.
        QTest::newRow("take a member out") << 10 << 0 << "Friends" << QStringList() << QStringList({"Bob"})
                                           << QStringList({"12 6:102"});
        // Removing and re-adding the same member cancels out to no change.
        QTest::newRow("take out and put back") << 10 << 0 << "Friends" << QStringList({"Bob"}) << QStringList({"Bob"})
                                               << QStringList();
        // The two adds get local ids 1042 and 1043 in the order of the change list, Eve before
        // Carl; each new member's id is the negated local id, and Carl has no fax.
        QTest::newRow("add an ungrouped contact and an Outlook contact")
            << 10 << 0 << "Friends" << QStringList({"Carl", "Eve"}) << QStringList()
            << QStringList({"11 -1042 local 1042 group 10 Eve|+4930|+4917", "11 -1043 local 1043 group 10 Carl||+3367"});
        QTest::newRow("rename, take out and add")
            << 10 << 0 << "Pals" << QStringList({"Carl"}) << QStringList({"Ann", "Bob"})
            << QStringList({"10 10 local 0 Pals", "12 6:101,102", "11 -1042 local 1042 group 10 Carl||+3367"});
    }
    // Runs one data row: rename, remove, add, then confirm.
    void changeLists()
    {
        QFETCH(int, groupId);
        QFETCH(int, groupLocalId);
        QFETCH(QString, newName);
        QFETCH(QStringList, addNames);
        QFETCH(QStringList, removeNames);
        // The fixture's group "Friends" under the id of the row.
        const auto edited = group(groupId, groupLocalId, "Friends");
        // Rewrites the fixture's group record and each child's group id to the row's id, e.g.
        // -1005, so the tree agrees with the edited record.
        QTreeWidgetItem *friendsRow = m_tree->tree.topLevelItem(0);
        recordFromVariant<qtContactGroupInfo>(friendsRow->data(0, Qt::UserRole))->id = groupId;
        for (int i = 0; i < friendsRow->childCount(); ++i)
            recordFromVariant<qtContactInfo>(friendsRow->child(i)->data(0, Qt::UserRole))->groupid = groupId;

        AddContactGroupDlg dialog(nullptr, &m_tree->tree, edited.get(), m_cache.get());
        dialog.name->setText(newName);
        if (!removeNames.isEmpty()) {
            select(dialog.contactsFinal, removeNames);
            // Taken-out members return to the offer list with the grey application icon.
            QTest::mouseClick(dialog.removeBtn, Qt::LeftButton);
            for (const QString &name : removeNames)
                QVERIFY(showsIcon(rowNamed(dialog.contacts, name), ":/images/contact-qelvox-grey.png"));
        }
        if (!addNames.isEmpty()) {
            select(dialog.contacts, addNames);
            QTest::mouseClick(dialog.addBtn, Qt::LeftButton);
            for (const QString &name : addNames)
                QVERIFY(rowNamed(dialog.contactsFinal, name));
        }
        // QTEST fetches the "changes" column itself, which is why it has no QFETCH.
        QTEST(confirm(dialog), "changes");
    }

    // A new group takes the first local id; its members, an Outlook, an ungrouped and a typed contact,
    // the following ones in the member list's order, inside the new group.
    void newGroupWithMembers()
    {
        AddContactGroupDlg dialog(nullptr, &m_tree->tree, nullptr, m_cache.get());
        dialog.name->setText("Team");
        dialog.contacts->setCurrentItem(rowNamed(dialog.contacts, "Eve"));
        // Calls the add slot directly with a current row but no mouse selection, so it adds the
        // current row.
        QMetaObject::invokeMethod(&dialog, "eventAddBtn");
        // A double click (which selects the row first) puts one in as well.
        dialog.contacts->setCurrentItem(rowNamed(dialog.contacts, "Carl"));
        // The double click is emitted as a signal, not simulated with the mouse.
        emit dialog.contacts->itemDoubleClicked(rowNamed(dialog.contacts, "Carl"), 1);
        dialog.contactName->setText("Gus");
        // Blanks and parentheses are removed from the number: " +49 (89) 1 " is stored as
        // "+49891".
        dialog.contactFax->setText(" +49 (89) 1 ");
        QTest::mouseClick(dialog.addContact, Qt::LeftButton);
        // Only the two contacts not moved over are left to offer.
        QCOMPARE(names(dialog.contacts), QStringList({"Finn", "Dora"}));

        // The new group takes local id 1042 and the id -1042, and its members point at that id.
        QStringList expected = {"10 -1042 local 1042 Team"};
        const QMap<QString, QString> members = {{"Eve", "Eve|+4930|+4917"}, {"Carl", "Carl||+3367"},
                                                {"Gus", "Gus|+49891|"}};
        // Members take the next ids in display order: the first listed gets 1043, the third 1045.
        int localId = firstLocalId;
        for (const QString &name : names(dialog.contactsFinal))
            expected += QStringLiteral("11 -%1 local %1 group -1042 %2").arg(++localId).arg(members.value(name));
        // Guards that all three members were listed, so the loop really built their entries.
        QCOMPARE(expected.size(), 4);
        QCOMPARE(confirm(dialog), expected);
        // The contacts it was picked from stay where they were.
        QCOMPARE(m_tree->tree.topLevelItem(2)->text(1), QStringLiteral("Carl"));
    }

    void typedContacts()
    {
        const auto friends = group(10, 0, "Friends");
        AddContactGroupDlg dialog(nullptr, &m_tree->tree, friends.get(), m_cache.get());
        const auto typeContact = [&dialog](const QString &name, const QString &fax, const QString &sms) {
            dialog.contactName->setText(name);
            dialog.contactFax->setText(fax);
            dialog.contactSms->setText(sms);
            QTest::mouseClick(dialog.addContact, Qt::LeftButton);
        };
        // A name alone, or numbers without digits, add nothing; the placeholders count as empty.
        typeContact("Hal", "Fax Number", "SMS Number");
        typeContact("Hal", "none", "");
        // Still only Ann and Bob: both attempts were refused.
        QCOMPARE(dialog.contactsFinal->topLevelItemCount(), 2);
        // A refused contact keeps its typed name, so it can be corrected.
        QCOMPARE(dialog.contactName->text(), QStringLiteral("Hal"));

        // A number without its country code is not taken: the hint says how to type it, and goes with it.
        typeContact("Name", "", "06 12");
        QCOMPARE(dialog.contactsFinal->topLevelItemCount(), 2);
        QVERIFY(dialog.findChild<QLabel *>("numberHint")->isVisibleTo(&dialog));
        // Clearing the number field hides the hint again.
        dialog.contactSms->clear();
        QVERIFY(!dialog.findChild<QLabel *>("numberHint")->isVisibleTo(&dialog));
        typeContact("Name", "", "+33 6 12");
        // The placeholder "Name" counts as no name, so the row is nameless; "+33 6 12" is stored
        // as "+33612" in the SMS column.
        QCOMPARE(rowNamed(dialog.contactsFinal, QString())->text(3), QStringLiteral("+33612"));
        // After a successful add all three fields return to their placeholders.
        QCOMPARE(dialog.contactName->text(), QStringLiteral("Name"));
        QCOMPARE(dialog.contactFax->text(), QStringLiteral("Fax Number"));
        QCOMPARE(dialog.contactSms->styleSheet(), QStringLiteral("background-color:Window;color:Gray"));

        // Duplicates are allowed; a typed contact taken out again is gone altogether.
        typeContact("Ivy", "+331", "");
        typeContact("Ivy", "+331", "");
        // Ann, Bob, the nameless row and two Ivy rows make five.
        QCOMPARE(dialog.contactsFinal->topLevelItemCount(), 5);
        // Selects the nameless row, then adds the first Ivy row to the selection.
        select(dialog.contactsFinal, {""});
        rowNamed(dialog.contactsFinal, "Ivy")->setSelected(true);
        QTest::mouseClick(dialog.removeBtn, Qt::LeftButton);
        QCOMPARE(sorted(names(dialog.contactsFinal)), QStringList({"Ann", "Bob", "Ivy"}));
        // Typed contacts do not fall back into the offer list when taken out.
        QCOMPARE(sorted(names(dialog.contacts)), QStringList({"Carl", "Dora", "Eve", "Finn"}));
        // Only the remaining Ivy becomes a change; the removed typed rows leave none, and Ivy
        // takes the first local id.
        QCOMPARE(confirm(dialog), QStringList({"11 -1042 local 1042 group 10 Ivy|+331|"}));
    }

    // The new-contact row never takes a number other than the one typed in silence: a number without digits
    // is refused and the note under the row says why, letters among the digits are said to be left out before
    // the row is added.
    void newContactRowSaysWhatItTakes_data()
    {
        QTest::addColumn<QString>("fax");
        QTest::addColumn<QString>("sms");
        QTest::addColumn<QString>("typed"); // the note as the numbers are typed
        QTest::addColumn<QString>("added"); // "fax|sms" of the member added; empty for none
        QTest::addColumn<QString>("pressed"); // the note once Add is pressed
        const QString faxWithoutDigits = "The fax number has no digits: type it in digits, with its country code.";
        // The note gives the number as it will be saved: "+33 1 45 ABC 99" becomes "+3314599".
        const QString letters = "Letters in the fax number are left out: it is saved as +3314599.";
        QTest::newRow("fax of letters") << "Fax office" << "" << faxWithoutDigits << "" << faxWithoutDigits;
        QTest::newRow("fax of letters beside an SMS number")
            << "Fax office" << "+3366" << faxWithoutDigits << "" << faxWithoutDigits;
        QTest::newRow("letters among the digits") << "+33 1 45 ABC 99" << "" << letters << "+3314599|" << "";
        // With neither number, only pressing Add brings up a note.
        QTest::newRow("no number") << "" << "" << "" << "" << "Type a fax number or an SMS number.";
        QTest::newRow("a number") << "+33 1 45" << "" << "" << "+33145|" << "";
    }
    void newContactRowSaysWhatItTakes()
    {
        QFETCH(QString, fax);
        QFETCH(QString, sms);
        QFETCH(QString, added);
        AddContactGroupDlg dialog(nullptr, &m_tree->tree, nullptr, m_cache.get());
        // The note is read through isVisible, which needs the dialog shown and exposed.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const auto shown = [&dialog] {
            const auto *note = dialog.findChild<QLabel *>("numberNote");
            // A missing or hidden note reads as an empty string, matching the data rows' empty
            // entries.
            return note && note->isVisible() ? note->text() : QString();
        };
        dialog.contactName->setText("Hal");
        dialog.contactFax->setText(fax);
        dialog.contactSms->setText(sms);
        QTEST(shown(), "typed");
        QTest::mouseClick(dialog.addContact, Qt::LeftButton);
        QTEST(shown(), "pressed");
        const QTreeWidgetItem *member = rowNamed(dialog.contactsFinal, "Hal");
        // Compares "fax|sms" of the added row, or an empty string when no row named Hal exists.
        QCOMPARE(member ? member->text(2) + '|' + member->text(3) : QString(), added);
    }

    void placeholdersFollowTheFocus()
    {
        AddContactGroupDlg dialog(nullptr, &m_tree->tree, nullptr, m_cache.get());
        dialog.show();
        // Focus changes need an active window, not just an exposed one.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        const QString input = QStringLiteral("background-color:Window;color:Window");
        dialog.contactFax->setFocus();
        // Focus reaches the widget through the event loop, so the style is polled with
        // QTRY_COMPARE.
        QTRY_COMPARE(dialog.contactFax->styleSheet(), input);
        // Gaining focus empties the placeholder so the typed text starts clean.
        QCOMPARE(dialog.contactFax->text(), QString());
        QTest::keyClicks(dialog.contactFax, "+331");
        dialog.contactName->setFocus();
        QTRY_COMPARE(dialog.contactName->styleSheet(), input);
        // A field holding typed text keeps it and its input style when focus leaves.
        QCOMPARE(dialog.contactFax->text(), QStringLiteral("+331"));
        QCOMPARE(dialog.contactFax->styleSheet(), input);
        // Left empty, a field shows its placeholder again.
        dialog.name->setFocus();
        QTRY_COMPARE(dialog.contactName->text(), QStringLiteral("Name"));
        QCOMPARE(dialog.contactName->styleSheet(), QStringLiteral("background-color:Window;color:Gray"));
    }

    // Checks the lists' order by record and by the name header.
    void sorting()
    {
        auto friends = group(10, 0, "Friends");
        AddContactGroupDlg dialog(nullptr, &m_tree->tree, friends.get(), m_cache.get());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // By record: Outlook contacts first, then contacts with the larger group id.
        select(dialog.contactsFinal, {"Ann"});
        QTest::mouseClick(dialog.removeBtn, Qt::LeftButton);
        // Removing Ann moves her into the offer list, where she sorts after the two Outlook
        // contacts.
        QStringList order = names(dialog.contacts);
        QCOMPARE(sorted(order.mid(0, 2)), QStringList({"Eve", "Finn"}));
        QCOMPARE(order.at(2), QStringLiteral("Ann"));

        // A click on the name's header sorts by name without regard to case.
        dialog.contactName->setText("alice");
        dialog.contactFax->setText("+1");
        QTest::mouseClick(dialog.addContact, Qt::LeftButton);
        QHeaderView *header = dialog.contactsFinal->header();
        // A point inside the name section of the header, halfway down.
        const QPoint nameHeader(header->sectionViewportPosition(1) + 10, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, nameHeader);
        QCOMPARE(dialog.contactsFinal->sortColumn(), 1);
        // The first click may leave descending order; a second click turns it to ascending.
        if (header->sortIndicatorOrder() == Qt::DescendingOrder)
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, nameHeader);
        // "alice" before "Bob" shows the case is ignored; a case-sensitive sort would put "Bob"
        // first.
        QCOMPARE(names(dialog.contactsFinal), QStringList({"alice", "Bob"}));
        dialog.contactName->setText("Carla");
        dialog.contactFax->setText("+2");
        QTest::mouseClick(dialog.addContact, Qt::LeftButton);
        // A row added afterwards takes its place in the current sort.
        QCOMPARE(names(dialog.contactsFinal), QStringList({"alice", "Bob", "Carla"}));
    }

    // Cancel after a rename and a removal hides the dialog and leaves no changes to take.
    void cancelYieldsNothing()
    {
        const auto friends = group(10, 0, "Friends");
        AddContactGroupDlg dialog(nullptr, &m_tree->tree, friends.get(), m_cache.get());
        dialog.show();
        dialog.name->setText("Pals");
        select(dialog.contactsFinal, {"Ann"});
        QTest::mouseClick(dialog.removeBtn, Qt::LeftButton);
        QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.takeChanges().size(), 0);
    }
};

QTEST_MAIN(AddContactGroupDlgTest)
#include "tst_addcontactgroupdlg.moc"
