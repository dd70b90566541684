/*
 * Tests the search filter of FolderView and EntitiesView lists filled with records from
 * ViewRecords helpers under a DesktopFixture. Rows are hidden or shown by applyFilter and
 * clearFilter, and the hidden set is compared either with a fresh list filtered once or with
 * rowsLacking, which derives the expected set from each row's searchText using a case-insensitive
 * QString search. rowChanges lists ways the rows can change between two filter calls, so a list
 * that reuses what it read at the earlier call is checked against the rows as they are now.
 * FilterMatcher is also checked directly against QString::contains, including on text folded into
 * a shared buffer.
 */
#include "CustomQTreeWidgetItem.h"
#include "DesktopFixture.h"
#include "EntitiesView.h"
#include "FilterMatcher.h"
#include "FolderView.h"
#include "MenuActions.h"
#include "ViewRecords.h"

#include <QStackedLayout>
#include <QTest>

using namespace ViewRecords;

namespace {

// The folder id every record and inbox list uses; the second list in move tests uses listId + 1.
constexpr int listId = 4;
// The service's date form; the data rows show a row is found by its displayed form "09-05-2012 10"
// and not by this one.
const QString aDate = QStringLiteral("2012-05-09 10:00:00");

// One record of each row kind, keyed by a name the table uses.
std::unique_ptr<BaseObject> recordNamed(const QString &name)
{
    if (name == QLatin1String("sent fax"))
        return sentFax(1, listId, aDate, 1, 0, 1, QStringLiteral("+3311"));
    if (name == QLatin1String("received fax"))
        return receivedFax(2, listId, aDate, QStringLiteral("+44Office"));
    if (name == QLatin1String("anonymous fax"))
        return receivedFax(3, listId, aDate);
    if (name == QLatin1String("voice"))
        return voice(4, listId, aDate, 75);
    if (name == QLatin1String("sms"))
        return sentSms(5, listId, QStringLiteral("2022-02-02 02:02:02"));
    if (name == QLatin1String("pending fax"))
        return pendingFax(1000, listId);
    if (name == QLatin1String("group"))
        return group(10, QStringLiteral("Fax Friends"));
    if (name == QLatin1String("contact"))
        return contact(6, 0, QStringLiteral("Ann"), QStringLiteral("+3312"), QStringLiteral("+3366"));
    // Any name not listed above, such as "outlook", gives the Outlook contact.
    return outlookContact(QStringLiteral("Eve"), QStringLiteral("+4930"));
}

QStringList hiddenRows(FolderView &list)
{
    QStringList hidden;
    // The iterator walks children as well as top-level rows, so group members are counted; sorting
    // makes two lists comparable whatever their row order.
    for (QTreeWidgetItemIterator it(&list); *it; ++it) {
        if ((*it)->isHidden())
            hidden += QString::number(CustomQTreeWidgetItem::record(*it)->id);
    }
    hidden.sort();
    return hidden;
}

// What the filter should hide, read from the rows' own texts rather than from anything the list keeps.
QStringList rowsLacking(FolderView &list, const QString &filter)
{
    QStringList lacking;
    for (QTreeWidgetItemIterator it(&list); *it; ++it) {
        // Assumes every item in the list is a CustomQTreeWidgetItem.
        const auto *row = static_cast<const CustomQTreeWidgetItem *>(*it);
        // An empty filter hides nothing; otherwise a row is expected hidden when its searchText
        // lacks the filter, ignoring case.
        if (!filter.isEmpty() && !row->searchText().contains(filter, Qt::CaseInsensitive))
            lacking += QString::number(CustomQTreeWidgetItem::record(row)->id);
    }
    lacking.sort();
    return lacking;
}

std::unique_ptr<BaseObject> faxFrom(int id, int sender)
{
    // The day is id % 28 + 1, zero-padded, and the sender is "+33" then the sender number:
    // faxFrom(41, 77077) gives "2012-05-14 10:00:00" from "+3377077".
    return receivedFax(id, listId, QStringLiteral("2012-05-%1 10:00:00").arg(id % 28 + 1, 2, 10, QLatin1Char('0')),
                       QStringLiteral("+33%1").arg(sender));
}

// Changes made to a list between two keystrokes, each in a way the list's rows can change.
struct RowChange
{
    const char *name;
    // Receives the filtered list and a second list, which only the move case uses.
    void (*change)(FolderView &list, FolderView &other);
};

const RowChange rowChanges[] = {
    {"a hidden row's texts come to match", [](FolderView &list, FolderView &) {
         // Row 5 starts with sender +3335 (5 * 7), which lacks the first filter "7"; passing the
         // existing row to addItem gives it sender +333377, which contains 7.
         list.addItem(faxFrom(5, 3377), list.findItem(5, ObjectType::FaxReceived));
     }},
    {"a shown row's texts stop matching", [](FolderView &list, FolderView &) {
         // Row 11 starts with sender +3377 and matches "7"; its new sender +333300 has no 7.
         list.addItem(faxFrom(11, 3300), list.findItem(11, ObjectType::FaxReceived));
     }},
    {"a matching row is removed", [](FolderView &list, FolderView &) {
         list.removeItem(list.findItem(11, ObjectType::FaxReceived));
     }},
    {"a row is added", [](FolderView &list, FolderView &) { list.addItem(faxFrom(41, 77077)); }},
    {"rows come in a batch", [](FolderView &list, FolderView &) {
         // Rows 42 (+337701) and 43 (+331) are added between beginRows and endRows, so they reach
         // the list only at endRows.
         list.beginRows();
         list.addItem(faxFrom(42, 7701));
         list.addItem(faxFrom(43, 1));
         list.endRows();
     }},
    {"the list is sorted by another column", [](FolderView &list, FolderView &) {
         // Reorders the rows the previous filter call walked.
         list.sortItems(1, Qt::DescendingOrder);
     }},
    {"a row moves out and another in", [](FolderView &list, FolderView &other) {
         // Row 11 leaves for the other list and row 77, sender +337707, arrives from it.
         list.moveItemTo(11, ObjectType::FaxReceived, &other);
         other.moveItemTo(77, ObjectType::FaxReceived, &list);
     }},
    {"the dates move", [](FolderView &list, FolderView &) { list.setTimeShift(7 * 3600); }},
    {"the list is emptied and filled again", [](FolderView &list, FolderView &) {
         list.clearItems();
         // Twelve new rows with senders id * 77, such as +33924 for id 12.
         for (int id = 1; id <= 12; ++id)
             list.addItem(faxFrom(id, id * 77));
     }},
};

} // namespace

// The lists' search filter: what each row kind is found by, and how rows follow the filter.
class FilteringTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DesktopFixture> m_fixture;

private slots:
    // Each test gets a fresh fixture, released again in cleanup.
    void init() { m_fixture = std::make_unique<DesktopFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void rowsAreFoundByTheirTexts_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("shown");
        QTest::newRow("recipient") << "sent fax" << "+3311" << true;
        QTest::newRow("status, any case") << "sent fax" << "oK" << true;
        QTest::newRow("pages") << "sent fax" << "3" << true;
        QTest::newRow("date as shown") << "sent fax" << "09-05-2012 10" << true;
        QTest::newRow("date as the service gives it") << "sent fax" << "2012-05-09" << false;
        // Parts split by newlines match only when the row's texts run in that order; the next row
        // swaps two parts and fails.
        QTest::newRow("parts in their order") << "sent fax" << "\n3\n+3311\nOK" << true;
        QTest::newRow("parts out of their order") << "sent fax" << "OK\n+3311" << false;
        QTest::newRow("sender, any case") << "received fax" << "OFFICE" << true;
        QTest::newRow("no other text") << "received fax" << "Fax" << false;
        QTest::newRow("no sender: asterisks") << "anonymous fax" << "***" << true;
        // A voice record of 75 shows its duration as 01:15, one minute fifteen.
        QTest::newRow("duration") << "voice" << "01:15" << true;
        QTest::newRow("SMS size is not searched") << "sms" << "1" << false;
        QTest::newRow("SMS recipient") << "sms" << "+3366" << true;
        // A pending row is hidden by any non-empty filter and shown only by the empty one.
        QTest::newRow("pending row, any text") << "pending fax" << "+3311" << false;
        QTest::newRow("group name") << "group" << "fax" << true;
        QTest::newRow("contact SMS number") << "contact" << "+3366" << true;
        QTest::newRow("contact fax number") << "contact" << "+3312" << true;
        QTest::newRow("Outlook contact, any text") << "outlook" << "Eve" << false;
        QTest::newRow("empty filter") << "pending fax" << "" << true;
    }
    void rowsAreFoundByTheirTexts()
    {
        QFETCH(QString, record);
        QFETCH(QString, filter);
        QFETCH(bool, shown);
        std::unique_ptr<BaseObject> shownRecord = recordNamed(record);
        // Types from ContactGroup on go into a contacts list, but PendingFax is excluded so it
        // gets an inbox list.
        const bool contacts = shownRecord->type >= ObjectType::ContactGroup
            && shownRecord->type != ObjectType::PendingFax;
        FolderView list(nullptr, nullptr, contacts ? FolderView::ContactsList : FolderView::InboxList, listId);
        addRecord(list, std::move(shownRecord));
        // The same record is then checked when added after the filter and when added inside a
        // batch, and all three outcomes must agree.
        list.applyFilter(filter);
        QCOMPARE(!list.topLevelItem(0)->isHidden(), shown);

        // A row added under the filter is filtered at once.
        FolderView later(nullptr, nullptr, contacts ? FolderView::ContactsList : FolderView::InboxList, listId);
        later.applyFilter(filter);
        addRecord(later, recordNamed(record));
        QCOMPARE(!later.topLevelItem(0)->isHidden(), shown);

        // So is a row that waited in a batch, once the batch puts it into the list.
        FolderView batched(nullptr, nullptr, contacts ? FolderView::ContactsList : FolderView::InboxList, listId);
        batched.applyFilter(filter);
        batched.beginRows();
        addRecord(batched, recordNamed(record));
        batched.endRows();
        QCOMPARE(!batched.topLevelItem(0)->isHidden(), shown);
    }

    void membersHideWithTheirGroup()
    {
        FolderView contacts(nullptr, nullptr, FolderView::ContactsList, 0);
        contacts.addGroupItem(group(10, QStringLiteral("Friends")));
        contacts.addContactItem(contact(1, 10, QStringLiteral("Ann")));
        QTreeWidgetItem *ann = contacts.findItem(1, ObjectType::Contact);
        ann->setSelected(true);
        // Ann matches, but group 10's name lacks "ann", so the group is hidden and Ann with it
        // although her own row is not; hidden selected rows are not counted.
        contacts.applyFilter(QStringLiteral("ann"));
        QVERIFY(!ann->isHidden());
        QVERIFY(contacts.findGroupItem(10)->isHidden());
        QCOMPARE(contacts.countSelected(), 0);
        contacts.applyFilter(QStringLiteral("friends"));
        QVERIFY(ann->isHidden());
        QCOMPARE(contacts.countSelected(), 0);
        // Clearing brings the count back to 1, so filtering kept Ann's selection.
        contacts.clearFilter();
        QCOMPARE(contacts.countSelected(), 1);
    }

    // Each keystroke re-examines only the rows it can change; the outcome is that of a fresh filter.
    void typingAndDeletingMatchAFreshFilter()
    {
        FolderView list(nullptr, nullptr, FolderView::InboxList, listId);
        for (int id = 1; id <= 40; ++id)
            list.addItem(receivedFax(id, listId, aDate, QStringLiteral("+33%1").arg(id * 7)));
        // The filter grows, shrinks, empties and restarts; after each step the kept list must hide
        // exactly what a freshly built and filtered list hides.
        for (const QString &filter : QStringList{"7", "77", "770", "77", "4", "", "1", "+331", "+33"}) {
            list.applyFilter(filter);
            FolderView fresh(nullptr, nullptr, FolderView::InboxList, listId);
            for (int id = 1; id <= 40; ++id)
                fresh.addItem(receivedFax(id, listId, aDate, QStringLiteral("+33%1").arg(id * 7)));
            fresh.applyFilter(filter);
            QCOMPARE(hiddenRows(list), hiddenRows(fresh));
        }
        // A row whose texts change is matched by its new texts.
        list.applyFilter(QStringLiteral("+331"));
        QTreeWidgetItem *row = list.findItem(5, ObjectType::FaxReceived);
        QVERIFY(row->isHidden());
        // Row 5's sender changes from +3335 to +3313, which contains "+331", so the row is shown
        // again.
        list.addItem(receivedFax(5, listId, aDate, QStringLiteral("+3313")), row);
        QVERIFY(!row->isHidden());
        // So is every row whose date a new time shift rewrites.
        list.applyFilter(QStringLiteral("09-05-2012 11:00"));
        QVERIFY(row->isHidden());
        list.setTimeShift(3600);
        QVERIFY(!row->isHidden());
    }

    // A keystroke walks what the list read of its rows at an earlier one: whatever changed the rows since
    // reaches it, and the outcome is that of the rows' own texts.
    void everyChangeOfTheRowsReachesTheNextKeystroke_data()
    {
        QTest::addColumn<int>("change");
        // One data row per rowChanges entry, carrying its index.
        for (int i = 0; i < int(std::size(rowChanges)); ++i)
            QTest::newRow(rowChanges[i].name) << i;
    }
    void everyChangeOfTheRowsReachesTheNextKeystroke()
    {
        QFETCH(int, change);
        FolderView list(nullptr, nullptr, FolderView::InboxList, listId);
        FolderView other(nullptr, nullptr, FolderView::UserFolderList, listId + 1);
        for (int id = 1; id <= 40; ++id)
            list.addItem(faxFrom(id, id * 7));
        other.addItem(faxFrom(77, 7707));
        // The change comes after a filter has been applied, so the next calls start from what this
        // call read.
        list.applyFilter(QStringLiteral("7"));
        QCOMPARE(hiddenRows(list), rowsLacking(list, QStringLiteral("7")));
        rowChanges[change].change(list, other);
        // A longer text, a shorter one, the empty one and another: the shown rows, the hidden rows, all rows.
        for (const QString &filter : QStringList{"77", "7", "", "+3307", "1", "+3"}) {
            list.applyFilter(filter);
            QCOMPARE(hiddenRows(list), rowsLacking(list, filter));
        }
    }

    void aMemberAddedUnderAGroupIsFoundByTheNextKeystroke()
    {
        FolderView contacts(nullptr, nullptr, FolderView::ContactsList, 0);
        contacts.addGroupItem(group(10, QStringLiteral("Friends")));
        contacts.addGroupItem(group(20, QStringLiteral("Family")));
        contacts.addContactItem(contact(1, 10, QStringLiteral("Ann")));
        contacts.addContactItem(contact(2, 20, QStringLiteral("Bob")));
        // Alan is added under group 20 and Ann removed after filtering "a", and before the next
        // filter call reads the rows again.
        contacts.applyFilter(QStringLiteral("a"));
        contacts.addContactItem(contact(3, 20, QStringLiteral("Alan")));
        contacts.removeContactItem(1);
        for (const QString &filter : QStringList{"al", "a", "", "fam", "bo"}) {
            contacts.applyFilter(filter);
            // rowsLacking also covers group rows, so group and member hiding must match searchText
            // alone.
            QCOMPARE(hiddenRows(contacts), rowsLacking(contacts, filter));
        }
    }

    // The search without regard to case finds exactly what QString's does, where case folding is at its least
    // plain too: characters beyond ASCII that fold to ASCII letters, letters without a single other case,
    // surrogate pairs.
    void theSearchFindsWhatQStringFinds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("filter");
        // The Kelvin sign folds to k and the long s to s; the two Deseret letters lie outside the
        // Basic Multilingual Plane, so each is a surrogate pair, one the other's case.
        const QString kelvin = QString(QChar(0x212A));
        const QString longS = QString(QChar(0x017F));
        const QString deseretUpper = QString::fromUcs4(U"\U00010400");
        const QString deseretLower = QString::fromUcs4(U"\U00010428");
        const QString texts[] = {QStringLiteral("Martin Dupont\n+3311"), QStringLiteral("ANNA MARTIN"),
                                 QStringLiteral("\u00c9mile \u00e9t\u00e9"), QStringLiteral("Mar") + kelvin + QStringLiteral("et ") + longS + QStringLiteral("ale"),
                                 QStringLiteral("x") + deseretUpper + QStringLiteral("y"), QStringLiteral("I\u0130\u0131i"), QStringLiteral("12:05 +4930")};
        const QString filters[] = {QStringLiteral("m"),   QStringLiteral("MA"),  QStringLiteral("mar"),
                                   QStringLiteral("k"),   QStringLiteral("ket"), QStringLiteral("s"),
                                   QStringLiteral("SALE"), QStringLiteral("\u00e9"), QStringLiteral("\u00c9T\u00c9"),
                                   deseretLower,          QStringLiteral("x") + deseretLower,   QStringLiteral("i"),
                                   QStringLiteral("\u0130"), QStringLiteral("05 +"), QStringLiteral("n\nd"),
                                   QStringLiteral("+3311x"), QStringLiteral("z")};
        // Row tags replace newlines with spaces and are passed as UTF-8 for addRow's %s.
        const auto oneLine = [](QString text) { return text.replace(u'\n', u' ').toUtf8(); };
        // Every text is paired with every filter, 7 * 17 = 119 data rows.
        for (const QString &text : texts) {
            for (const QString &filter : filters)
                QTest::addRow("%s in %s", oneLine(filter).constData(), oneLine(text).constData()) << text << filter;
        }
    }
    void theSearchFindsWhatQStringFinds()
    {
        QFETCH(QString, text);
        QFETCH(QString, filter);
        QCOMPARE(FilterMatcher(filter).foundIn(text), text.contains(filter, Qt::CaseInsensitive));
        // Folded once, with other rows' texts before it, as a list keeps its rows' texts for the keystrokes.
        QString folded = QStringLiteral("ANOTHER ROW");
        // The buffer already holds another row's text, as a list's shared buffer would; the row's
        // slice starts at start and, because folding keeps the length, spans text.size().
        const qsizetype start = folded.size();
        FilterMatcher::appendFolded(text, folded);
        QCOMPARE(folded.size() - start, text.size());
        // Only the slice is searched, so a match in the earlier text must not count.
        QCOMPARE(FilterMatcher(filter).foundInFolded(QStringView(folded).sliced(start)),
                 text.contains(filter, Qt::CaseInsensitive));
    }

    // A folded text keeps its length, and so its rows' places, only while no character folds into another
    // plane.
    void foldingKeepsEveryCharacterInItsPlane()
    {
        // Walks every code point up to 0x10FFFF; a fold from one plane into the other would change
        // the UTF-16 length and move every later row's place in the folded buffer.
        for (char32_t c = 0; c <= 0x10FFFF; ++c)
            QCOMPARE(QChar::requiresSurrogates(QChar::toCaseFolded(c)), QChar::requiresSurrogates(c));
    }

    // A row knows whether the filter hides it: the view must agree however the row came into the list.
    void rowsMovedOrSortedKeepTheirFilterState()
    {
        FolderView source(nullptr, nullptr, FolderView::InboxList, listId);
        FolderView target(nullptr, nullptr, FolderView::UserFolderList, listId + 1);
        // Six rows, day id, senders id * 11: +3311, +3322 … +3366.
        for (int id = 1; id <= 6; ++id)
            source.addItem(receivedFax(id, listId, QStringLiteral("2012-05-0%1 10:00:00").arg(id),
                                       QStringLiteral("+33%1").arg(id * 11)));
        // Only row 3 matches, so row 2 (+3322) is hidden.
        source.applyFilter(QStringLiteral("+3333"));
        QTreeWidgetItem *moved = source.findItem(2, ObjectType::FaxReceived);
        QVERIFY(moved->isHidden());
        // Into a list without a filter: shown there, and hidden by that list's own filter.
        source.moveItemTo(2, ObjectType::FaxReceived, &target);
        // The target list has no filter, so the moved row is shown there.
        QVERIFY(!moved->isHidden());
        target.applyFilter(QStringLiteral("+3366"));
        QVERIFY(moved->isHidden());
        target.applyFilter(QStringLiteral("+3322"));
        QVERIFY(!moved->isHidden());
        // Back, under a filter that hides it.
        target.moveItemTo(2, ObjectType::FaxReceived, &source);
        // Back in the source, still filtered by +3333, it is hidden again.
        QVERIFY(moved->isHidden());
        // Sorted by another column, then filtered by a longer and a shorter text: as a fresh filter finds.
        source.sortItems(1, Qt::AscendingOrder);
        for (const QString &filter : QStringList{"+3333", "+33", "+335", "", "+3322"}) {
            source.applyFilter(filter);
            FolderView fresh(nullptr, nullptr, FolderView::InboxList, listId);
            for (int id = 1; id <= 6; ++id)
                fresh.addItem(receivedFax(id, listId, QStringLiteral("2012-05-0%1 10:00:00").arg(id),
                                          QStringLiteral("+33%1").arg(id * 11)));
            fresh.applyFilter(filter);
            QCOMPARE(hiddenRows(source), hiddenRows(fresh));
        }
    }

    void applyingAFilterRefreshesTheActions()
    {
        auto menu = actionMenu(folderMenuActions);
        // Given the menu, the list updates its actions when the filter changes.
        FolderView list(nullptr, menu.get(), FolderView::InboxList, listId);
        list.addItem(receivedFax(1, listId, aDate, QStringLiteral("+3311")));
        list.topLevelItem(0)->setSelected(true);
        QVERIFY(menuAction(menu.get(), "actionDelete")->isEnabled());
        list.applyFilter(QStringLiteral("+44"));
        // The selected row is now hidden, so Delete is disabled; clearFilter enables it again,
        // showing the selection survived.
        QVERIFY(!menuAction(menu.get(), "actionDelete")->isEnabled());
        list.clearFilter();
        QVERIFY(menuAction(menu.get(), "actionDelete")->isEnabled());
        QVERIFY(!list.topLevelItem(0)->isHidden());
    }

    void onlyTheCurrentListIsFiltered()
    {
        QWidget host;
        auto *stack = new QStackedLayout(&host);
        EntitiesView tree(nullptr, stack, nullptr, nullptr, nullptr);
        // Folder 1 is the inbox and folder 2 the outbox; each record lands in its folder's list.
        tree.setInboxOutboxIds(1, 2);
        tree.addOrUpdateItem(*receivedFax(1, 1, aDate, QStringLiteral("+3311")));
        tree.addOrUpdateItem(*sentFax(2, 2, aDate));
        // Only folder 1's row is hidden by the filter; folder 2's row stays shown.
        tree.applyFilter(QStringLiteral("nothing like it"));
        QVERIFY(tree.viewByFolderId(1)->topLevelItem(0)->isHidden());
        QVERIFY(!tree.viewByFolderId(2)->topLevelItem(0)->isHidden());
        tree.clearFilter();
        QVERIFY(!tree.viewByFolderId(1)->topLevelItem(0)->isHidden());
    }
};

// Runs each private slot as a test with init and cleanup around it.
QTEST_MAIN(FilteringTest)
#include "tst_filtering.moc"
