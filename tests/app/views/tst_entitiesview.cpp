/*
 * Exercises EntitiesView, the widget that lists the Inbox, Outbox, Contacts and user-folder
 * entities and switches a stacked layout between their lists. Each test builds a fresh
 * DesktopFixture, a host widget with a QStackedLayout, a folder-tree menu and the tree in init(),
 * and tears them down in cleanup(). Records come from the ViewRecords helpers and reach the tree
 * through addOrUpdateItem, fillViews, the pending-item calls or the removal and move calls. The
 * tests then read the result back through entity labels, stack indexes, findItem and
 * findPendingItem. Most tests call addFolders first, because until the Inbox and Outbox records
 * arrive their lists have no real folder ids.
 */
#include "BaseRecipients.h"
#include "ChangeEntry.h"
#include "CustomQTreeWidgetItem.h"
#include "DesktopFixture.h"
#include "EntitiesView.h"
#include "FolderView.h"
#include "Languages.h"
#include "MenuActions.h"
#include "MoveToFolderRequest.h"
#include "ObjectsRequest.h"
#include "TextHelpers.h"
#include "ViewRecords.h"
#include "qtObjectsInfo.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <qpa/qwindowsysteminterface.h>

using namespace ViewRecords;

namespace {

// Inbox and Outbox ids as addFolders gives them through renameFolder. Until then,
// inboxActionsAreForwarded shows that the Inbox list answers to id 0.
constexpr int inboxId = 1;
constexpr int outboxId = 2;
// With shifttime 3600 this stamp is expected in column 4 one hour later, written day-month-year.
const QString aDate = QStringLiteral("2012-05-09 10:00:00");

// Builds a folder record for renameFolder or qtObjectsInfo::folders. addFolders passes 1 and 2 as
// folderType for the Inbox and Outbox records and 0 for user folders.
QelFolderInfo folderRecord(int id, const QString &name, int folderType = 0)
{
    QelFolderInfo folder(id, 0);
    folder.name = name;
    folder.foldertype = folderType;
    return folder;
}

// Reads column 0 of every top-level row in order, so a list compares whole label sets including
// their counts, e.g. "Outbox(1)".
QStringList labels(const QTreeWidget &tree)
{
    QStringList texts;
    for (int top = 0; top < tree.topLevelItemCount(); ++top)
        texts += tree.topLevelItem(top)->text(0);
    return texts;
}

// A tree that tells the height an entity asks for when it is measured on its own.
class MeasuredTree : public EntitiesView
{
public:
    using EntitiesView::EntitiesView;
    // indexRowSizeHint is protected in QTreeView. This wrapper lets the height test compare a
    // row's own size hint with the height it is drawn at.
    int ownHeight(QTreeWidgetItem *row) const { return indexRowSizeHint(indexFromItem(row)); }
};

} // namespace

// The entity tree: entities with their labels and lists, items across the lists, loading, the pending
// Outbox items, the move command and the tree's own menu.
class EntitiesViewTest : public QObject
{
    Q_OBJECT

private:
    // Recreated for each test in init(); cleanup expects its prompts.boxes to be empty, so no test
    // may leave a message box behind.
    std::unique_ptr<DesktopFixture> m_fixture;
    // Owns the stacked layout through Qt parenting, so m_stack stays a raw pointer.
    std::unique_ptr<QWidget> m_stackHost;
    QStackedLayout *m_stack = nullptr;
    // Passed to the tree as its context menu; folderMenuActsOnTheCurrentEntity reads its actions
    // by object name.
    std::unique_ptr<QMenu> m_folderTreeMenu;
    std::unique_ptr<EntitiesView> m_tree;

    // Inbox 1, Outbox 2, user folders Work (30) and Home (31).
    void addFolders()
    {
        // renameFolder also creates the entity when the id is unknown. A fresh tree shows three
        // rows, and after these four calls it shows five, with Inbox and Outbox taking ids 1 and
        // 2.
        m_tree->renameFolder(folderRecord(inboxId, "INBOX", 1));
        m_tree->renameFolder(folderRecord(outboxId, "OUTBOX", 2));
        m_tree->renameFolder(folderRecord(30, "Work"));
        m_tree->renameFolder(folderRecord(31, "Home"));
    }

    // Matches by prefix because labels carry a row count after the name, e.g. "Inbox(1)" for
    // "Inbox".
    QTreeWidgetItem *entityItem(const QString &labelStart) const
    {
        for (int top = 0; top < m_tree->topLevelItemCount(); ++top) {
            if (m_tree->topLevelItem(top)->text(0).startsWith(labelStart))
                return m_tree->topLevelItem(top);
        }
        // Null when no entity label starts with the text; callers pass the result straight to
        // setCurrentItem.
        return nullptr;
    }

    // The Outbox, sorted by date in the given order, with the pending SMS of tasks 1000 and 1001.
    FolderView *outboxWithTwoPendingSms(Qt::SortOrder order)
    {
        addFolders();
        FolderView *outbox = m_tree->viewByFolderId(outboxId);
        // Column 4 holds the date text, as the date checks read row->text(4). Sorting in both
        // orders puts either pending row first.
        outbox->sortItems(4, order);
        m_tree->addPendingSms(pendingSms(1000, outboxId));
        m_tree->addPendingSms(pendingSms(1001, outboxId));
        return outbox;
    }

private slots:
    // The tree receives raw pointers to the stack layout and the menu, so both are created before
    // it.
    void init()
    {
        m_fixture = std::make_unique<DesktopFixture>();
        m_stackHost = std::make_unique<QWidget>();
        m_stack = new QStackedLayout(m_stackHost.get());
        m_folderTreeMenu = actionMenu({"actionDeleteFolder", "actionRenameFolder", "actionCreateFolder"});
        // Only the stack layout and the folder-tree menu are given. The tree adds its lists to the
        // stack, and freshTree counts three.
        m_tree = std::make_unique<EntitiesView>(nullptr, m_stack, nullptr, nullptr, m_folderTreeMenu.get());
    }
    // Resets the tree first because it holds raw pointers into the stack host and the menu. The
    // fixture goes last, after its prompt list is checked.
    void cleanup()
    {
        m_tree.reset();
        m_stackHost.reset();
        m_folderTreeMenu.reset();
        QVERIFY(m_fixture->prompts.boxes.isEmpty());
        m_fixture.reset();
    }

    // Labels gain their "(0)" counts only after refreshLabels. Contacts never shows a count, and
    // stack widget 2 is the contacts list.
    void freshTree()
    {
        QCOMPARE(m_tree->headerItem()->text(0), QStringLiteral("Folders"));
        QCOMPARE(labels(*m_tree), (QStringList{"Inbox", "Outbox", "Contacts"}));
        m_tree->refreshLabels();
        QCOMPARE(labels(*m_tree), (QStringList{"Inbox(0)", "Outbox(0)", "Contacts"}));
        QCOMPARE(m_stack->count(), 3);
        QCOMPARE(m_stack->currentIndex(), 0);
        QCOMPARE(m_tree->currentView(), m_stack->widget(0));
        QCOMPARE(m_tree->contactsView(), m_stack->widget(2));
        QVERIFY(showsImage(m_tree->topLevelItem(0)->icon(0), ":/images/folder_inbox.png"));
        QVERIFY(showsImage(m_tree->topLevelItem(1)->icon(0), ":/images/folder_outbox.png"));
        QVERIFY(showsImage(m_tree->topLevelItem(2)->icon(0), ":/images/address-book.png"));
        QCOMPARE(m_tree->maximumWidth(), 180);
        QVERIFY(!m_tree->isSortingEnabled());
    }

    // After the pending fax the Outbox counts 1, so pending rows count like items. Renaming 31
    // updates its label in place, and its list stays stack widget 4.
    void labelsCountEveryRow()
    {
        addFolders();
        QCOMPARE(labels(*m_tree), (QStringList{"Inbox(0)", "Outbox(0)", "Contacts", "Work(0)", "Home(0)"}));
        m_tree->addGroupRow(*group(10, "Friends"));
        m_tree->addContactRow(*contact(1, 10, "Ann"));
        m_tree->addPendingFax(pendingFax(1000, outboxId));
        m_tree->renameFolder(folderRecord(31, "House"));
        QCOMPARE(labels(*m_tree), (QStringList{"Inbox(0)", "Outbox(1)", "Contacts", "Work(0)", "House(0)"}));
        QCOMPARE(m_tree->outboxFolderId(), outboxId);
        QCOMPARE(m_tree->viewByFolderId(31), m_stack->widget(4));
        QCOMPARE(m_tree->viewByFolderId(99), nullptr);
    }

    // One row per language code, so the height check runs under every shipped translation.
    void entitiesShowAtTheirOwnHeight_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &code : languageCodes())
            QTest::newRow(qPrintable(code)) << code;
    }

    // Uses its own MeasuredTree with all-null arguments rather than m_tree, so only the tree is
    // measured. The translator stays installed until the window is exposed and laid out.
    void entitiesShowAtTheirOwnHeight()
    {
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(loadLanguage(translator, language));
        QCoreApplication::installTranslator(&translator);
        MeasuredTree tree(nullptr, nullptr, nullptr, nullptr, nullptr);
        tree.renameFolder(folderRecord(30, QStringLiteral("Ünïcödé Ωмега 文件夹 with a long name")));
        tree.renameFolder(folderRecord(31, QStringLiteral("W")));
        tree.retranslate();
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        QCoreApplication::removeTranslator(&translator);

        // The three built-in entities plus folders 30 and 31; no Inbox or Outbox record is given
        // here.
        QCOMPARE(tree.topLevelItemCount(), 5);
        for (int top = 0; top < tree.topLevelItemCount(); ++top) {
            QTreeWidgetItem *row = tree.topLevelItem(top);
            // Each row must be drawn at the height it asks for alone. With a long mixed-script
            // name next to a one-letter one, a shared fixed height would fail here.
            QCOMPARE(tree.visualItemRect(row).height(), tree.ownHeight(row));
        }
    }

    void itemsGoToTheListOfTheirFolder()
    {
        m_tree->addOrUpdateItem(*receivedFax(5, inboxId, aDate));
        QCOMPARE(labels(*m_tree).first(), QStringLiteral("Inbox(0)")); // no list has the id yet
        addFolders();

        // Same id and type as the record added before addFolders, so this checks the tree now
        // accepts the item and that the earlier attempt left nothing behind.
        auto fax = receivedFax(5, inboxId, aDate, "+3311");
        m_tree->addOrUpdateItem(*fax);
        QVERIFY(m_tree->hasItem(ObjectType::FaxReceived, 5));
        FolderView *list = nullptr;
        QTreeWidgetItem *row = nullptr;
        QVERIFY(m_tree->findItem(5, ObjectType::FaxReceived, &list, &row));
        QCOMPARE(list, m_tree->viewByFolderId(inboxId));
        QVERIFY(CustomQTreeWidgetItem::record(row) != fax.get()); // the list shows a copy

        fax->sender = QStringLiteral("+3322");
        // Re-adding the same id and type updates the existing row: findItem returns the same item
        // pointer and column 1 shows the new sender.
        m_tree->addOrUpdateItem(*fax);
        QTreeWidgetItem *updated = nullptr;
        QVERIFY(m_tree->findItem(5, ObjectType::FaxReceived, &list, &updated));
        QCOMPARE(updated, row);
        QCOMPARE(row->text(1), QStringLiteral("+3322"));

        fax->folderid = 31;
        // A changed folderid moves the row, and the counts follow: Inbox back to 0, Home to 1.
        m_tree->addOrUpdateItem(*fax);
        QVERIFY(m_tree->findItem(5, ObjectType::FaxReceived, &list, &row));
        QCOMPARE(list, m_tree->viewByFolderId(31));
        QCOMPARE(labels(*m_tree), (QStringList{"Inbox(0)", "Outbox(0)", "Contacts", "Work(0)", "Home(1)"}));

        fax->folderid = 99;
        m_tree->addOrUpdateItem(*fax); // no list: nothing moves
        QVERIFY(m_tree->findItem(5, ObjectType::FaxReceived, &list, &row));
        QCOMPARE(list, m_tree->viewByFolderId(31));
    }

    // The signal argument is the stack index: Inbox 0, Outbox 1, Contacts 2, Work 3, Home 4.
    void removingTheCurrentFolderSelectsTheInbox()
    {
        addFolders();
        QSignalSpy activated(m_tree.get(), &EntitiesView::signalViewActivated);
        m_tree->setCurrentItem(entityItem("Work"));
        QCOMPARE(activated.takeLast().first().toInt(), 3);
        int folderId = 0;
        QString name;
        QVERIFY(m_tree->currentUserFolder(&folderId, &name));
        QCOMPARE(folderId, 30);
        QCOMPARE(name, QStringLiteral("Work"));
        m_tree->addOrUpdateItem(*receivedFax(5, 30, aDate));

        // Removing the current folder drops its list and its items. The current entity falls back
        // to the Inbox (index 0), and the stack shrinks from 5 to 4.
        m_tree->removeFolderEntity(30);
        QCOMPARE(activated.takeLast().first().toInt(), 0);
        QCOMPARE(m_tree->currentItem(), m_tree->topLevelItem(0));
        QCOMPARE(m_stack->count(), 4);
        QVERIFY(!m_tree->hasItem(ObjectType::FaxReceived, 5));
        QVERIFY(!m_tree->findUserFolder(30));
        QVERIFY(!m_tree->currentUserFolder(&folderId, &name));

        // With Work gone, Home moves from stack index 4 to 3, and the emitted index follows it.
        m_tree->setCurrentItem(entityItem("Home"));
        QCOMPARE(activated.takeLast().first().toInt(), 3);
        QCOMPARE(m_stack->currentWidget(), m_tree->viewByFolderId(31));
        QCOMPARE(m_tree->currentView(), m_tree->viewByFolderId(31));
        m_tree->removeFolderEntity(99); // no such folder
        // An unknown id leaves the stack count unchanged.
        QCOMPARE(m_stack->count(), 4);
    }

    void removalsByRequestAndByChangeList()
    {
        addFolders();
        m_tree->addGroupRow(*group(10, "Friends"));
        m_tree->addContactRow(*contact(1, 10, "Ann"));
        m_tree->addContactRow(*contact(2, 10, "Bob"));
        m_tree->addContactRow(*contact(3, 0, "Carl"));
        m_tree->addOrUpdateItem(*sentFax(5, outboxId, aDate));
        m_tree->addOrUpdateItem(*voice(6, 30, aDate));

        // One request removes across kinds: an Outbox item, contact rows and the folder 31 entity,
        // as the checks below show.
        ObjectsRequest request;
        request.objects = {{1, {5}}, {5, {10}}, {7, {31}}, {10001, {5}}};
        m_tree->removeObjects(request);
        QVERIFY(!m_tree->hasItem(ObjectType::FaxSent, 5));
        QCOMPARE(m_tree->contactsView()->rowCountText(), QStringLiteral("1")); // the group went with its members
        QVERIFY(!m_tree->findUserFolder(31));
        QCOMPARE(labels(*m_tree), (QStringList{"Inbox(0)", "Outbox(0)", "Contacts", "Work(1)"}));

        // A change list removes only entries that match shown rows. Voice 6 survives the first
        // call, and the contacts count drops from 1 to 0.
        m_tree->removeChanged({ChangeEntry(6, 3, 1), ChangeEntry(3, 6, -1)});
        QVERIFY(m_tree->hasItem(ObjectType::VoiceReceived, 6));
        QCOMPARE(m_tree->contactsView()->rowCountText(), QStringLiteral("0"));
        // The second list takes the Work entity too, leaving the three built-in entities.
        m_tree->removeChanged({ChangeEntry(6, 3, -1), ChangeEntry(30, 7, -1)});
        QCOMPARE(labels(*m_tree), (QStringList{"Inbox(0)", "Outbox(0)", "Contacts"}));
    }

    // The request names two kinds for id 6, but only the voice item exists. The tree moves it to
    // Work and sets its record's folderid to 30.
    void movesTakeItemsOnly()
    {
        addFolders();
        m_tree->addOrUpdateItem(*voice(6, inboxId, aDate));
        MoveToFolderRequest move;
        move.from_folderid = inboxId;
        move.to_folderid = 30;
        // The request is built on the heap here and handed to the tree.
        move.objects = new ObjectsRequest;
        move.objects->objects = {{3, {6}}, {6, {6}}};
        m_tree->moveItems(move);
        FolderView *list = nullptr;
        QTreeWidgetItem *row = nullptr;
        QVERIFY(m_tree->findItem(6, ObjectType::VoiceReceived, &list, &row));
        QCOMPARE(list, m_tree->viewByFolderId(30));
        QCOMPARE(static_cast<BaseForView *>(CustomQTreeWidgetItem::record(row))->folderid, 30);
        QCOMPARE(labels(*m_tree).at(3), QStringLiteral("Work(1)"));

        move.from_folderid = 30;
        // An unknown destination leaves the item in Work.
        move.to_folderid = 77; // no such list
        m_tree->moveItems(move);
        QVERIFY(m_tree->findItem(6, ObjectType::VoiceReceived, &list, &row));
        QCOMPARE(list, m_tree->viewByFolderId(30));
    }

    // One qtObjectsInfo carries folders, items of every kind, contacts and a removal list.
    // fillViews applies them together, so the Work folder and its voice item arrive in the same
    // call.
    void fillViewsLoadsEverything()
    {
        qtObjectsInfo objects;
        objects.shifttime = 3600;
        objects.folders = {folderRecord(inboxId, "INBOX", 1), folderRecord(outboxId, "OUTBOX", 2),
                           folderRecord(30, "Work")};
        objects.faxesreceived.append(*receivedFax(1, inboxId, aDate));
        objects.voicesreceived.append(*voice(2, 30, aDate));
        objects.smsessent.append(*sentSms(3, outboxId, aDate));
        objects.faxessent.append(*sentFax(4, outboxId, aDate));
        objects.faxessent.append(*sentFax(5, outboxId, aDate));
        objects.contactgroups.append(*group(10, "Friends"));
        objects.contacts.append(*contact(1, 10, "Ann"));
        // Three Outbox items are given, but the Outbox counts 2: this removal entry drops one of
        // them during the fill.
        objects.removed = {ChangeEntry(5, 1, -1)};
        m_tree->fillViews(objects);

        // The time shift applies to loaded rows, moving the shown time one hour later.
        QCOMPARE(labels(*m_tree), (QStringList{"Inbox(1)", "Outbox(2)", "Contacts", "Work(1)"}));
        // The contacts count of 2 covers the group row and its one contact.
        QCOMPARE(m_tree->contactsView()->rowCountText(), QStringLiteral("2"));
        FolderView *list = nullptr;
        QTreeWidgetItem *row = nullptr;
        QVERIFY(m_tree->findItem(1, ObjectType::FaxReceived, &list, &row));
        QCOMPARE(row->text(4), QStringLiteral("09-05-2012 11:00:00"));
        // After a fill each list shows its sort indicator.
        QVERIFY(m_tree->viewByFolderId(inboxId)->header()->isSortIndicatorShown());
    }

    // A set that names an object twice (stored again after it moved) leaves one row of it, where and as the
    // later copy shows it, also in lists that held no row before the fill.
    void fillViewsKeepsOneRowOfARepeatedObject()
    {
        // Records 1 and 2 each appear twice. Record 1 changes folder between its copies, and
        // record 2 keeps its folder but changes sender. Only the later copies may be shown.
        addFolders();
        qtObjectsInfo objects;
        objects.faxesreceived.append(*receivedFax(1, inboxId, aDate, "+3311"));
        objects.faxesreceived.append(*receivedFax(2, inboxId, aDate));
        objects.faxesreceived.append(*receivedFax(1, 30, aDate, "+3322"));
        objects.faxesreceived.append(*receivedFax(2, inboxId, aDate, "+3333"));
        m_tree->fillViews(objects);

        // One row per list: record 2 in the Inbox, and record 1 moved to Work (30), which held no
        // row before the fill.
        QCOMPARE(m_tree->viewByFolderId(inboxId)->topLevelItemCount(), 1);
        QCOMPARE(m_tree->viewByFolderId(30)->topLevelItemCount(), 1);
        FolderView *list = nullptr;
        QTreeWidgetItem *row = nullptr;
        QVERIFY(m_tree->findItem(1, ObjectType::FaxReceived, &list, &row));
        QCOMPARE(list, m_tree->viewByFolderId(30));
        QCOMPARE(row->text(1), QStringLiteral("+3322"));
        QVERIFY(m_tree->findItem(2, ObjectType::FaxReceived, &list, &row));
        QCOMPARE(row->text(1), QStringLiteral("+3333"));
    }

    // The first batch of a log-in brings the time shift and the user folders together: every list shows
    // the shifted date, that of a folder which only this batch creates as well.
    void firstBatchShiftsEveryList_data()
    {
        // 31 is created before the fill and 30 by the batch itself. Both must get the shifted
        // date, as the Inbox and Outbox do.
        QTest::addColumn<int>("folderId");
        QTest::newRow("Inbox") << inboxId;
        QTest::newRow("Outbox") << outboxId;
        QTest::newRow("a folder of the batch") << 30;
        QTest::newRow("a folder made before") << 31;
    }
    void firstBatchShiftsEveryList()
    {
        QFETCH(int, folderId);
        m_tree->renameFolder(folderRecord(31, "Home"));
        qtObjectsInfo objects;
        objects.shifttime = 3600;
        objects.folders = {folderRecord(inboxId, "INBOX", 1), folderRecord(outboxId, "OUTBOX", 2),
                           folderRecord(30, "Invoices")};
        objects.faxesreceived.append(*receivedFax(1, folderId, aDate));
        m_tree->fillViews(objects);

        FolderView *list = nullptr;
        QTreeWidgetItem *row = nullptr;
        QVERIFY(m_tree->findItem(1, ObjectType::FaxReceived, &list, &row));
        QCOMPARE(list, m_tree->viewByFolderId(folderId));
        QCOMPARE(row->text(4), QStringLiteral("09-05-2012 11:00:00"));
        // Folder 32 comes after the batch, and its items still get the batch's shift. So the shift
        // persists past fillViews.
        m_tree->renameFolder(folderRecord(32, "Later"));
        m_tree->addOrUpdateItem(*receivedFax(2, 32, aDate));
        QVERIFY(m_tree->findItem(2, ObjectType::FaxReceived, &list, &row));
        QCOMPARE(row->text(4), QStringLiteral("09-05-2012 11:00:00"));
    }

    // Fills that follow each other (a synchronisation's batches) paint the current list, and the tree's labels
    // that count its rows, at most every 100 ms: the first at once, the next ones held back until the
    // interval is over. The tree itself is not held: only its labels that change are painted again.
    void fillsInQuickSuccessionPaintTheCurrentListLess()
    {
        // The Inbox list is current after addFolders, so these fills target the list on screen.
        addFolders();
        FolderView *inbox = m_tree->currentView();
        const auto fill = [this](int id) {
            qtObjectsInfo objects;
            objects.faxesreceived.append(*receivedFax(id, inboxId, aDate));
            m_tree->fillViews(objects);
        };
        // The first fill paints at once: updates stay on and the label already counts 1.
        fill(1);
        QVERIFY(inbox->updatesEnabled());
        QCOMPARE(entityItem("Inbox")->text(0), QStringLiteral("Inbox(1)"));
        fill(2);
        fill(3);
        // The second and third fills land inside the 100 ms window. The Inbox list is held with
        // updates off, but the tree itself keeps painting.
        QVERIFY(!inbox->updatesEnabled());
        QVERIFY(m_tree->updatesEnabled());
        QCOMPARE(inbox->topLevelItemCount(), 3);
        // Three rows are in, but the label still shows the first fill's count until the hold ends.
        QCOMPARE(entityItem("Inbox")->text(0), QStringLiteral("Inbox(1)"));
        // The 1000 ms timeout leaves ample margin over the 100 ms interval; when it ends, both the
        // list and the label catch up to 3.
        QTRY_VERIFY_WITH_TIMEOUT(inbox->updatesEnabled(), 1000);
        QCOMPARE(entityItem("Inbox")->text(0), QStringLiteral("Inbox(3)"));
    }

    // Fills into another list leave the current one alone: a hold would only paint it again, unchanged. The
    // tree's labels, which count the rows, still follow at the pace of the fills.
    void fillsIntoAnotherListPaceOnlyTheLabels()
    {
        addFolders();
        FolderView *inbox = m_tree->currentView();
        // Three fills into the Outbox, one right after another, while the Inbox is current;
        // neither the Inbox list nor the tree is ever held.
        for (int id = 1; id <= 3; ++id) {
            qtObjectsInfo objects;
            objects.faxessent.append(*sentFax(id, outboxId, aDate));
            m_tree->fillViews(objects);
            QVERIFY(inbox->updatesEnabled());
            QVERIFY(m_tree->updatesEnabled());
        }
        // The Outbox label still shows the first fill's count of 1, because label repaints are
        // paced even when no list is held.
        QCOMPARE(entityItem("Outbox")->text(0), QStringLiteral("Outbox(1)"));
        // Rows for the current list hold it again.
        qtObjectsInfo objects;
        objects.faxesreceived.append(*receivedFax(4, inboxId, aDate));
        m_tree->fillViews(objects);
        QVERIFY(!inbox->updatesEnabled());
        // showHeldChanges releases the hold at once. The labels then show every count: Inbox 1 and
        // Outbox 3.
        m_tree->showHeldChanges();
        QVERIFY(inbox->updatesEnabled());
        QCOMPARE(labels(*m_tree).mid(0, 2), (QStringList{"Inbox(1)", "Outbox(3)"}));
    }

    // At the end of a synchronisation no batch follows: what the hold kept back shows at once.
    void theEndOfTheFillsShowsWhatWasHeld()
    {
        addFolders();
        FolderView *inbox = m_tree->currentView();
        for (int id = 1; id <= 3; ++id) {
            qtObjectsInfo objects;
            objects.faxesreceived.append(*receivedFax(id, inboxId, aDate));
            m_tree->fillViews(objects);
        }
        // The second and third fills held the list, as in
        // fillsInQuickSuccessionPaintTheCurrentListLess.
        QVERIFY(!inbox->updatesEnabled());
        m_tree->showHeldChanges();
        QVERIFY(inbox->updatesEnabled());
        QVERIFY(m_tree->updatesEnabled());
        // A valid rect for the third row shows the held rows were laid out once the hold ended,
        // without waiting for the interval.
        QVERIFY(inbox->visualItemRect(inbox->topLevelItem(2)).isValid());
    }

    void pendingOutboxItems()
    {
        // Four pending items of three kinds, ids 1000 to 1003, all counted in the Outbox label.
        addFolders();
        m_tree->addPendingFax(pendingFax(1000, outboxId));
        m_tree->addPendingSms(pendingSms(1001, outboxId));
        m_tree->addPendingEmail(pendingEmail(1002, outboxId));
        m_tree->addPendingFax(pendingFax(1003, outboxId));
        QCOMPARE(labels(*m_tree).at(1), QStringLiteral("Outbox(4)"));
        FolderView *outbox = m_tree->viewByFolderId(outboxId);

        // Confirming task 1000 gives its row service id 500; from then on it is found by
        // PendingKey::ServiceId.
        m_tree->updatePendingSent(1000, 500, 2);
        QVERIFY(outbox->findPendingItem(500, PendingKey::ServiceId));
        m_tree->updatePendingStatus(500, PendingKey::ServiceId, 1);
        QCOMPARE(outbox->findPendingItem(500, PendingKey::ServiceId)->text(2), statusText(1));

        // With no sent fax 600 shown, the pending row turns into sent fax 600 rather than being
        // removed.
        m_tree->updatePendingProgress(500, 600); // no sent fax 600 shown: the row becomes it
        QVERIFY(m_tree->hasItem(ObjectType::FaxSent, 600));
        m_tree->updatePendingSent(1002, 502, 2);
        m_tree->updatePendingProgress(502, 0); // the e-mail forward is sent
        QCOMPARE(outbox->findPendingItem(502, PendingKey::ServiceId)->text(2), statusText(1));
        // Sent SMS 601 is shown before progress for its task arrives, so progress to 601 removes
        // the pending row instead of converting it.
        m_tree->addOrUpdateItem(*sentSms(601, outboxId, aDate));
        m_tree->updatePendingSent(1001, 501, 2);
        m_tree->updatePendingProgress(501, 601); // the sent SMS is shown already: the pending row goes
        QVERIFY(!outbox->findPendingItem(501, PendingKey::ServiceId));
        // The count stays 4: fax 600 replaced a pending row, the e-mail is still pending, the SMS
        // row gave way to sent SMS 601, and fax 1003 is untouched.
        QCOMPARE(labels(*m_tree).at(1), QStringLiteral("Outbox(4)"));
        // An unknown service id is ignored; nothing further is checked.
        m_tree->updatePendingProgress(4242, 1); // no such task
    }

    // A sent item that arrives takes the place of the pending row of the send that made it: the row the
    // confirmation gave that service id, never one that still carries a task id equal to it by chance.
    void anArrivalTakesOnlyTheRowOfItsOwnSend_data()
    {
        // Each send state is run for both a fax and an SMS. Only a confirmed row may be taken by
        // the arriving sent item.
        QTest::addColumn<bool>("fax");
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("taken");
        for (const bool fax : {true, false}) {
            const char *kind = fax ? "fax: " : "SMS: ";
            QTest::addRow("%swaiting", kind) << fax << "waiting" << false;
            QTest::addRow("%sparked after a refusal", kind) << fax << "parked" << false;
            QTest::addRow("%sconfirmed", kind) << fax << "confirmed" << true;
        }
    }
    void anArrivalTakesOnlyTheRowOfItsOwnSend()
    {
        QFETCH(bool, fax);
        QFETCH(QString, state);
        addFolders();
        const int taskId = 1000, serviceId = 1000;
        // Waiting and parked rows carry task id 1000, equal to the sent item's id. The confirmed
        // row gets task id 1234, so only its service id 1000 matches.
        const int pendingId = state == "confirmed" ? 1234 : taskId;
        if (fax)
            m_tree->addPendingFax(pendingFax(pendingId, outboxId));
        else
            m_tree->addPendingSms(pendingSms(pendingId, outboxId));
        if (state == "parked")
            m_tree->setPendingRefusal(taskId, true, QStringLiteral("Insufficient credit"));
        else if (state == "confirmed")
            m_tree->updatePendingSent(pendingId, serviceId, 1);

        if (fax)
            m_tree->addOrUpdateItem(*sentFax(serviceId, outboxId, aDate));
        else
            m_tree->addOrUpdateItem(*sentSms(serviceId, outboxId, aDate));
        FolderView *outbox = m_tree->viewByFolderId(outboxId);
        // Confirmed rows are looked up by service id and others by task id, each with the value
        // 1000.
        const PendingKey key = state == "confirmed" ? PendingKey::ServiceId : PendingKey::TaskId;
        QTEST(outbox->findPendingItem(serviceId, key) == nullptr, "taken");
        // A confirmed row is replaced, leaving one row. Otherwise the unrelated pending row stays
        // beside the new sent item, making two.
        QCOMPARE(outbox->topLevelItemCount(), state == "confirmed" ? 1 : 2);
    }

    // A confirmed send carries the service's id, which may equal the task id of a send still waiting:
    // whichever of the two rows the list shows first, each confirmation and each status lands on its own.
    void pendingRowsSharingAnIdKeepTheirOwnUpdates_data()
    {
        // The sort order is passed as an int because the data column is declared as int; the test
        // casts it back to Qt::SortOrder.
        QTest::addColumn<int>("order");
        QTest::newRow("ascending") << int(Qt::AscendingOrder);
        QTest::newRow("descending") << int(Qt::DescendingOrder);
    }
    void pendingRowsSharingAnIdKeepTheirOwnUpdates()
    {
        QFETCH(int, order);
        FolderView *outbox = outboxWithTwoPendingSms(Qt::SortOrder(order));
        // The rows are kept as pointers, so every later check reads the same two rows whatever
        // order the list sorts them in.
        QTreeWidgetItem *first = outbox->findPendingItem(1000, PendingKey::TaskId);
        QTreeWidgetItem *second = outbox->findPendingItem(1001, PendingKey::TaskId);
        // Reads the record behind a row as its id and sentstatus pair. After updatePendingSent the
        // id is the service id.
        const auto state = [](QTreeWidgetItem *row) {
            const auto *record = static_cast<const BaseRecipients *>(CustomQTreeWidgetItem::record(row));
            return std::make_pair(record->id, record->sentstatus);
        };

        m_tree->updatePendingSent(1000, 1001, 2); // the service's id of the first is the second's task id
        m_tree->updatePendingSent(1001, 1700, 2);
        // Row 1000 now carries id 1001, the same value as the other row's task id. Each
        // confirmation still reached the row of its own task.
        QCOMPARE(state(first), std::make_pair(1001, 2));
        QCOMPARE(state(second), std::make_pair(1700, 2));

        // A status by service id 1001 must reach only the first row, never the row whose task id
        // is 1001.
        m_tree->updatePendingStatus(1001, PendingKey::ServiceId, 1); // a change-list entry of the first
        QCOMPARE(state(first), std::make_pair(1001, 1));
        QCOMPARE(state(second), std::make_pair(1700, 2));
        // Progress for 1700 converts the second row to sent SMS 1700. The first row stays pending
        // under service id 1001.
        m_tree->updatePendingProgress(1700, 1700);
        QVERIFY(m_tree->hasItem(ObjectType::SmsSent, 1700));
        QCOMPARE(outbox->findPendingItem(1001, PendingKey::ServiceId), first);
    }

    // The sent item of a confirmed send takes its pending row's place, never that of a send still waiting
    // whose task id equals its id, whichever of the two the list shows first.
    void arrivingSentItemTakesOnlyItsOwnPendingRow_data() { pendingRowsSharingAnIdKeepTheirOwnUpdates_data(); }
    void arrivingSentItemTakesOnlyItsOwnPendingRow()
    {
        QFETCH(int, order);
        FolderView *outbox = outboxWithTwoPendingSms(Qt::SortOrder(order));
        // The row still waiting has task id 1001, the same value the first row receives as its
        // service id on the next line.
        QTreeWidgetItem *waiting = outbox->findPendingItem(1001, PendingKey::TaskId);
        m_tree->updatePendingSent(1000, 1001, 2);

        // Sent SMS 1001 replaces the confirmed row (service id 1001). The waiting row with task id
        // 1001 remains, as the same pointer.
        m_tree->addOrUpdateItem(*sentSms(1001, outboxId, aDate));
        QVERIFY(m_tree->hasItem(ObjectType::SmsSent, 1001));
        QCOMPARE(outbox->findPendingItem(1001, PendingKey::ServiceId), nullptr);
        QCOMPARE(outbox->findPendingItem(1001, PendingKey::TaskId), waiting);
    }

    void moveCommand()
    {
        addFolders();
        FolderView *inbox = m_tree->viewByFolderId(inboxId);
        m_tree->addOrUpdateItem(*receivedFax(5, inboxId, aDate));
        m_tree->addOrUpdateItem(*receivedFax(6, inboxId, aDate));
        // Both faxes are selected, so the request built below lists ids 5 and 6 under one key.
        inbox->selectAll();

        QCOMPARE(m_tree->moveSelectionTo(0), nullptr); // nothing chosen
        QCOMPARE(m_tree->moveSelectionTo(inboxId), nullptr); // the folder the items are in
        // moveSelectionTo returns a new request that the caller owns, or null when there is
        // nothing to move. The test deletes it through the unique_ptr.
        std::unique_ptr<MoveToFolderRequest> move(m_tree->moveSelectionTo(30));
        QVERIFY(move);
        QCOMPARE(move->from_folderid, inboxId);
        QCOMPARE(move->to_folderid, 30);
        QCOMPARE(move->objects->objects, (QMap<int, QList<int>>{{2, {5, 6}}}));
        QCOMPARE(m_tree->hasItem(2, 5), true); // the rows move when the main window says so

        // Top-level row 2 is Contacts; moving is refused while the contacts list is current.
        m_tree->setCurrentItem(m_tree->topLevelItem(2));
        QVERIFY(m_tree->isContactsCurrent());
        QCOMPARE(m_tree->moveSelectionTo(30), nullptr);
    }

    void logOutEmptiesEverything()
    {
        addFolders();
        m_tree->addOrUpdateItem(*receivedFax(5, inboxId, aDate));
        m_tree->addGroupRow(*group(10, "Friends"));
        // An Outlook contact row is included so clearAll must also empty that part of the contacts
        // list.
        m_tree->addOutlookContactRow(outlookContact("Eve"));
        m_tree->setCurrentItem(entityItem("Home"));
        // clearAll drops user folders, items and contacts, and makes the Inbox current again. The
        // Outbox keeps its id 2.
        m_tree->clearAll();
        QCOMPARE(labels(*m_tree), (QStringList{"Inbox(0)", "Outbox(0)", "Contacts"}));
        QCOMPARE(m_stack->count(), 3);
        QCOMPARE(m_tree->currentItem(), m_tree->topLevelItem(0));
        QCOMPARE(m_tree->contactsView()->rowCountText(), QStringLiteral("0"));
        QCOMPARE(m_tree->outboxFolderId(), outboxId);
    }

    void folderMenuActsOnTheCurrentEntity_data()
    {
        QTest::addColumn<QString>("entity");
        QTest::addColumn<bool>("onUserFolder");
        QTest::newRow("Outbox") << "Outbox" << false;
        QTest::newRow("user folder") << "Work" << true;
    }
    void folderMenuActsOnTheCurrentEntity()
    {
        QFETCH(QString, entity);
        QFETCH(bool, onUserFolder);
        addFolders();
        m_tree->setCurrentItem(entityItem(entity));
        // Looks up the menu's actions by object name, as created in init().
        const auto action = [this](const char *name) { return menuAction(m_folderTreeMenu.get(), name); };
        QHash<QString, QPair<bool, bool>> whileOpen;
        // eventContextMenu runs the menu modally, so the state is read from a zero-delay timer
        // inside its event loop, which then closes the menu so the call returns.
        QTimer::singleShot(0, [&] {
            for (const char *name : {"actionCreateFolder", "actionRenameFolder", "actionDeleteFolder"})
                whileOpen[name] = qMakePair(action(name)->isVisible(), action(name)->isEnabled());
            m_folderTreeMenu->close();
        });
        // While the menu is open, Create is visible and enabled everywhere. Rename and Delete are
        // enabled only on a user folder.
        m_tree->eventContextMenu();
        QCOMPARE(whileOpen["actionCreateFolder"], qMakePair(true, true));
        QCOMPARE(whileOpen["actionRenameFolder"], qMakePair(true, onUserFolder));
        QCOMPARE(whileOpen["actionDeleteFolder"], qMakePair(true, onUserFolder));
        // Once the menu closes, all three actions are hidden again.
        for (const char *name : {"actionCreateFolder", "actionRenameFolder", "actionDeleteFolder"})
            QVERIFY(!action(name)->isVisible());
    }

    void inboxActionsAreForwarded()
    {
        QSignalSpy inboxActions(m_tree.get(), &EntitiesView::signalInboxAction);
        // Leaving an item in the Inbox list forwards one signalInboxAction.
        m_tree->viewByFolderId(0)->eventItemLeave(); // the Inbox list: its id is still 0
        QCOMPARE(inboxActions.size(), 1);
        addFolders();
        // The Outbox list does not forward, so the count stays 1.
        m_tree->viewByFolderId(outboxId)->eventItemLeave();
        QCOMPARE(inboxActions.size(), 1);
    }

    // User input waits while a batch is applied: a log-out in the middle would see the rest of the batch
    // land in the next customer's lists. Timers and other events still run.
    void applyingItemsLetsNoUserInputIn()
    {
        addFolders();
        QLineEdit probe;
        probe.show();
        probe.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&probe));
        probe.setFocus();
        bool timerRan = false;

        // Queues a key press asynchronously and a zero-delay timer, then applies a change. The
        // timer must have run during the call, while the key must still be waiting. It arrives
        // only once the test returns to the event loop.
        const auto typeWhile = [&](const std::function<void()> &apply) {
            probe.clear();
            timerRan = false;
            QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
                probe.windowHandle(), QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            QTimer::singleShot(0, [&] { timerRan = true; });
            apply();
            QVERIFY(timerRan);
            QCOMPARE(probe.text(), QString());
            // QTRY_COMPARE spins the event loop until the held key press is delivered to the line
            // edit.
            QTRY_COMPARE(probe.text(), QStringLiteral("a"));
        };
        // The same check covers an add, a removal and a whole fill.
        typeWhile([&] { m_tree->addOrUpdateItem(*receivedFax(5, inboxId, aDate)); });
        typeWhile([&] { m_tree->removeItem(5, ObjectType::FaxReceived); });
        qtObjectsInfo objects;
        objects.faxesreceived.append(*receivedFax(6, inboxId, aDate));
        typeWhile([&] { m_tree->fillViews(objects); });
    }
};

// QTEST_MAIN creates the application object that the widgets, windows and translators in these
// tests need.
QTEST_MAIN(EntitiesViewTest)
#include "tst_entitiesview.moc"
