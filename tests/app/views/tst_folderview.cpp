/*
 * Exercises FolderView as an item list and as a contacts list under Qt Test. Each slot builds a
 * list from the ViewRecords factories, selects rows, and checks several things against the shared
 * menus: header layout, which actions are enabled, the requests built from the visible selection,
 * the CSV export and the row-maintenance calls. init gives every test function a new
 * DesktopFixture and two action menus. cleanup fails the test if any message box or file dialog is
 * still recorded, then frees the menus before the fixture. The helpers select rows by type and id,
 * list a menu's enabled action names and read a request's object map even when the request is
 * null.
 */
#include "CustomQTreeWidgetItem.h"
#include "DesktopFixture.h"
#include "FolderView.h"
#include "MenuActions.h"
#include "ForwardRequest.h"
#include "ObjectsRequest.h"
#include "ViewRecords.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

using namespace ViewRecords;

namespace {

// Folder ids are passed both to a list's constructor and, as the second factory argument, to each
// record shown in it.
constexpr int inboxId = 7;
constexpr int outboxId = 8;
constexpr int folderId = 30;
// One service date for the records of most tests, so their order in the Date column never rests on
// differing dates.
const QString aDate = QStringLiteral("2012-05-09 10:00:00");

using Objects = QMap<int, QList<int>>;

// Names a row the way the lookup functions take it; a ContactGroup type is searched among group
// rows instead of item rows.
struct RowKey
{
    int type;
    int id;
};

// Adds each keyed row to the current selection without clearing it. A failed QVERIFY2 returns from
// this helper only, so the calling test goes on after a missing row, although it is already marked
// failed.
void selectRows(FolderView &list, const QList<RowKey> &keys)
{
    for (const RowKey &key : keys) {
        QTreeWidgetItem *row = key.type == ObjectType::ContactGroup ? list.findGroupItem(key.id)
                                                                    : list.findItem(key.id, key.type);
        QVERIFY2(row, qPrintable(QStringLiteral("no row %1/%2").arg(key.type).arg(key.id)));
        row->setSelected(true);
    }
}

// Object names of the enabled actions in menu order; callers sort both sides before they compare.
QStringList enabledActions(const QMenu &menu)
{
    QStringList names;
    for (const QAction *action : menu.actions()) {
        if (action->isEnabled())
            names += action->objectName();
    }
    return names;
}

// A null request reads as an empty map, so a test can compare the result of any request call
// without dereferencing null.
Objects objectsOf(const ObjectsRequest *request)
{
    return request ? request->objects : Objects();
}

} // namespace

// The item lists and the contacts list: columns, action enabling, the requests built from the selection,
// the contacts export and the maintenance operations of the entity tree.
class FolderViewTest : public QObject
{
    Q_OBJECT

private:
    // Recreated by init for every test function and destroyed by cleanup, so no list, menu or
    // prompt carries over between functions.
    std::unique_ptr<DesktopFixture> m_fixture;
    // The lists enable and disable these menus' actions; the tests read them back through their
    // object names.
    std::unique_ptr<QMenu> m_folderMenu;
    std::unique_ptr<QMenu> m_contactMenu;

    // Sent fax 1, sent SMS 2, received fax 3, voice message 4, pending fax 1000, pending e-mail 1001.
    std::unique_ptr<FolderView> outboxWithEveryKind()
    {
        // The list reports into the folder menu, so every row added here takes part in the action
        // checks that use this list.
        auto list = std::make_unique<FolderView>(nullptr, m_folderMenu.get(), FolderView::OutboxList, outboxId);
        list->addItem(sentFax(1, outboxId, aDate));
        list->addItem(sentSms(2, outboxId, aDate));
        list->addItem(receivedFax(3, outboxId, aDate, QStringLiteral("+3344")));
        list->addItem(voice(4, outboxId, aDate));
        // Pending rows go in through their own add functions and are found later with
        // findPendingItem by task id, never by findItem.
        list->addFaxSentItem(pendingFax(1000, outboxId));
        list->addEmailItem(pendingEmail(1001, outboxId));
        return list;
    }

    // Group Friends (10) with Ann and Bob, the ungrouped contact Carl, the Outlook contact Eve.
    std::unique_ptr<FolderView> contactsList()
    {
        // Folder id 0: the contacts list belongs to no folder; Ann and the second contact go under
        // group 10, Carl has group 0 and stays at top level.
        auto list = std::make_unique<FolderView>(nullptr, m_contactMenu.get(), FolderView::ContactsList, 0);
        list->addGroupItem(group(10, QStringLiteral("Friends")));
        list->addContactItem(contact(1, 10, QStringLiteral("Ann"), QStringLiteral("+3311"), QStringLiteral("+3366")));
        // A non-ASCII name that the CSV export must keep as it is; without an SMS number the third
        // CSV field stays empty.
        list->addContactItem(contact(2, 10, QString::fromUtf8("Bo\u00e9"), QStringLiteral("+3312")));
        list->addContactItem(contact(3, 0, QStringLiteral("Carl"), QString(), QStringLiteral("+3367")));
        list->addOutlookContactItem(outlookContact(QStringLiteral("Eve"), QStringLiteral("+4930"), QStringLiteral("+4917")));
        return list;
    }

private slots:
    // Menus are built from the action lists by actionMenu, so every test starts with the same
    // action set in its default state.
    void init()
    {
        m_fixture = std::make_unique<DesktopFixture>();
        m_folderMenu = actionMenu(folderMenuActions);
        m_contactMenu = actionMenu(contactMenuActions);
    }
    // A test that leaves a recorded prompt fails here. The menus go before the fixture, the
    // reverse of the order init made them in.
    void cleanup()
    {
        QVERIFY(m_fixture->prompts.boxes.isEmpty());
        QVERIFY(m_fixture->prompts.fileDialogs.isEmpty());
        m_folderMenu.reset();
        m_contactMenu.reset();
        m_fixture.reset();
    }

    // Kinds 1 to 3 are the item lists and 0 the contacts list, as plain ints, the way the
    // FolderView constructor takes them.
    void columnsByKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<int>("sortColumn");
        QTest::addColumn<int>("sortOrder");
        QTest::addColumn<bool>("decorated");
        QTest::addColumn<QList<int>>("widths");
        // The first column has no title; its header shows an icon, which the end of columnsByKind
        // checks.
        const QStringList items = {"", "To/From", "Status", "Size", "Date"};
        // -1: To/From and Status share their widths by the font (below).
        for (const int kind : {1, 2, 3})
            QTest::addRow("item list %d", kind) << kind << items << 4 << int(Qt::DescendingOrder) << false
                                                << QList<int>{32, -1, -1, 64, 210};
        // Contacts sort by column 0, ascending, and show tree decoration so group rows can open;
        // all four widths are fixed values.
        QTest::newRow("contacts") << 0 << QStringList{"", "Name", "Fax Number", "SMS Number"} << 0
                                  << int(Qt::AscendingOrder) << true << QList<int>{64, 210, 210, 210};
    }
    void columnsByKind()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, headers);
        // With no menu, only the layout is under test, so no actions are needed.
        FolderView list(nullptr, nullptr, kind, 0);
        QCOMPARE(list.columnCount(), headers.size());
        QStringList shown;
        QList<int> widths;
        for (int column = 0; column < list.columnCount(); ++column) {
            shown += list.headerItem()->text(column);
            widths += list.header()->sectionSize(column);
        }
        QCOMPARE(shown, headers);
        if (kind != 0) {
            // A full number in the bold of unread rows fits beside the direction icon; Status gives up
            // what To/From gains, so that the date keeps its room.
            QFont bold = list.font();
            bold.setBold(true);
            // To/From must hold the direction icon, a bold full number and 8 pixels of margin:
            // with a 16-pixel icon and a 90-pixel number it needs at least 114.
            const int icon = list.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &list);
            QVERIFY(widths[1] >= QFontMetrics(bold).horizontalAdvance(QStringLiteral("+33600000000")) + icon + 8);
            // Both columns share 330 pixels: if To/From takes 140, Status keeps 190, and Size and
            // Date keep the widths in the data row.
            QCOMPARE(widths[1] + widths[2], 120 + 210);
            // Both become -1 after these checks, so that the font-dependent widths match the data
            // row's -1 entries in the QTEST below.
            widths[1] = widths[2] = -1;
        }
        QTEST(widths, "widths");
        QTEST(list.header()->sortIndicatorSection(), "sortColumn");
        QTEST(int(list.header()->sortIndicatorOrder()), "sortOrder");
        QTEST(list.rootIsDecorated(), "decorated");
        // Sorted by the header, by the list itself rather than by the tree widget's own sorting.
        QVERIFY(list.header()->isSortIndicatorShown());
        QVERIFY(list.header()->sectionsClickable());
        // Column 0 only ever shows an icon, so its width stays fixed while the text columns can be
        // dragged.
        QCOMPARE(list.header()->sectionResizeMode(0), QHeaderView::Fixed);
        QCOMPARE(list.header()->sectionResizeMode(1), QHeaderView::Interactive);
        QCOMPARE(list.selectionMode(), QAbstractItemView::ExtendedSelection);
        // The header icon differs by list kind: one for contacts, another for every item list.
        QVERIFY(showsImage(list.headerItem()->icon(0), kind == 0 ? ":/images/contacts-name.png" : ":/images/eye.png"));
    }

    // A list as narrow as the main window leaves it on the smallest screen (1366 x 768 at scale 2) keeps its
    // columns in sight, each wide enough for what it shows: Status (the contacts' numbers) gives way first, so
    // that the date (the numbers and the name) stay whole. Widened again, the columns take their widths back.
    void narrowListKeepsItsColumnsInSight_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("inbox") << int(FolderView::InboxList);
        QTest::newRow("contacts") << int(FolderView::ContactsList);
    }
    void narrowListKeepsItsColumnsInSight()
    {
        QFETCH(int, kind);
        // Each kind gets its own menu and folder id: the contacts list has folder 0, the inbox
        // inboxId.
        FolderView list(nullptr, kind == FolderView::ContactsList ? m_contactMenu.get() : m_folderMenu.get(), kind,
                        kind == FolderView::ContactsList ? 0 : inboxId);
        if (kind == FolderView::ContactsList)
            list.addContactItem(contact(1, 0, QStringLiteral("Berlin office"), QStringLiteral("+493011122233"),
                                        QStringLiteral("+4917612345678")));
        else
            list.addItem(receivedFax(3, inboxId, aDate, QStringLiteral("+493011122233"), 0));
        // Widths before the list is shown; they are the target when the list is widened again.
        QList<int> designed;
        for (int column = 0; column < list.columnCount(); ++column)
            designed += list.header()->sectionSize(column);

        // The designed widths add up to 636 pixels for an item list (32 + 330 + 64 + 210) and 694
        // for contacts, both more than the 486 given here.
        list.resize(486, 300);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        // QTRY waits for the resize events to be handled, since the list adapts its columns only
        // after them; the header's whole length must fit the viewport.
        QTRY_VERIFY2(list.header()->length() <= list.viewport()->width(),
                     qPrintable(QStringLiteral("%1 of %2").arg(list.header()->length()).arg(list.viewport()->width())));
        // QTreeView declares sizeHintForColumn protected, so the call goes through the public
        // QAbstractItemView declaration.
        const QAbstractItemView &view = list;
        // Starts at column 1: column 0 holds a fixed icon and is not shrunk.
        for (int column = 1; column < list.columnCount(); ++column)
            QVERIFY2(list.header()->sectionSize(column) >= view.sizeHintForColumn(column),
                     qPrintable(QStringLiteral("%1: %2 wide, %3 needed").arg(list.headerItem()->text(column))
                                    .arg(list.header()->sectionSize(column)).arg(view.sizeHintForColumn(column))));

        // Wide enough for every designed width, so each column can take its width back.
        list.resize(1200, 300);
        QTRY_COMPARE(list.header()->sectionSize(1), designed[1]);
        // Columns between the first text column and the last get back their exact designed widths.
        for (int column = 2; column < list.columnCount() - 1; ++column)
            QCOMPARE(list.header()->sectionSize(column), designed[column]);
        // The last column may also take the extra room left in the viewport, so only a lower bound
        // is checked.
        QVERIFY(list.header()->sectionSize(list.columnCount() - 1) >= designed.last());
    }

    void itemActionsFollowTheSelection_data()
    {
        // The data row gives ids only; the test looks up each id's row by type.
        QTest::addColumn<QList<int>>("selected"); // ids of the outbox built by outboxWithEveryKind
        QTest::addColumn<QStringList>("enabled");
        const QString forward = "actionForward", preview = "actionItemPreview", details = "actionItemDetails",
                      move = "actionMovetoFolder", remove = "actionDelete", read = "actionItemMarkAsRead",
                      unread = "actionItemMarkAsUnread";
        // With nothing selected, no selection-driven action stays on.
        QTest::newRow("nothing") << QList<int>{} << QStringList{};
        QTest::newRow("sent fax") << QList<int>{1}
                                  << QStringList{forward, preview, details, move, remove, read, unread};
        QTest::newRow("sent SMS") << QList<int>{2}
                                  << QStringList{forward, preview, details, move, remove, read, unread};
        // Received faxes and voice messages never enable details.
        QTest::newRow("received fax") << QList<int>{3} << QStringList{forward, preview, move, remove, read, unread};
        QTest::newRow("voice message") << QList<int>{4} << QStringList{forward, preview, move, remove, read, unread};
        // Pending rows enable only details and delete.
        QTest::newRow("pending fax") << QList<int>{1000} << QStringList{details, remove};
        QTest::newRow("pending e-mail") << QList<int>{1001} << QStringList{details, remove};
        // With two rows, preview and details drop out, as they need a single row.
        QTest::newRow("two rows") << QList<int>{3, 4} << QStringList{forward, move, remove, read, unread};
    }
    void itemActionsFollowTheSelection()
    {
        QFETCH(QList<int>, selected);
        QFETCH(QStringList, enabled);
        // Every action starts enabled except actionFax, so an action the list leaves alone shows
        // up as enabled; that is why actionSMS is added to the expected names below.
        for (QAction *action : m_folderMenu->actions())
            action->setEnabled(action->objectName() != QLatin1String("actionFax"));
        auto list = outboxWithEveryKind();
        list->clearSelection();
        for (const int id : selected) {
            // Ids of 1000 and up are pending task ids; the others are tried as types 1 to 4 in
            // turn until a row matches.
            QTreeWidgetItem *row = id >= 1000 ? list->findPendingItem(id, PendingKey::TaskId) : nullptr;
            for (int type = 1; !row && type <= 4; ++type)
                row = list->findItem(id, type);
            row->setSelected(true);
        }
        // eventRefreshMenu recomputes every selection-driven action from the rows selected right
        // now.
        list->eventRefreshMenu();
        // Send Fax and Send SMS are no business of the list.
        enabled << "actionSMS";
        QStringList actual = enabledActions(*m_folderMenu);
        // Sorted on both sides, since menu order differs from the order in the data row.
        actual.sort();
        enabled.sort();
        QCOMPARE(actual, enabled);
    }

    void contactActionsFollowTheSelection()
    {
        auto list = contactsList();
        // Drops the actions these checks do not cover, so only those that follow the contact
        // selection remain.
        const auto enabledNow = [this] {
            QStringList names = enabledActions(*m_contactMenu);
            names.removeAll("actionFax");
            names.removeAll("actionSMS");
            names.removeAll("actionAddContactGroup");
            names.removeAll("actionAddContact");
            names.removeAll("actionImport");
            names.sort();
            return names;
        };
        list->eventRefreshMenu();
        QCOMPARE(enabledNow(), QStringList());
        // Carl alone: a single contact enables editing along with the actions for any contact
        // selection.
        selectRows(*list, {{ObjectType::Contact, 3}});
        QCOMPARE(enabledNow(),
                 (QStringList{"actionAddToContacts", "actionDelete", "actionEditContacts", "actionExport"}));
        // Adds Ann to Carl's selection; with two contacts, editing drops out.
        selectRows(*list, {{ObjectType::Contact, 1}});
        QCOMPARE(enabledNow(), (QStringList{"actionAddToContacts", "actionDelete", "actionExport"}));

        // A selected row that the filter hides does not count.
        list->applyFilter(QStringLiteral("Carl"));
        // countSelected counts only visible selected rows: Ann is hidden by the filter, so only
        // Carl counts, and editing comes back.
        QCOMPARE(list->countSelected(), 1);
        QCOMPARE(enabledNow(),
                 (QStringList{"actionAddToContacts", "actionDelete", "actionEditContacts", "actionExport"}));
    }

    void emptyingTheListDisablesTheActions()
    {
        auto list = outboxWithEveryKind();
        // Selects sent fax 1, which may be deleted, so delete starts out enabled.
        selectRows(*list, {{1, 1}});
        QVERIFY(menuAction(m_folderMenu.get(), "actionDelete")->isEnabled());
        // clearItems must refresh the menu by itself, since no eventRefreshMenu call follows.
        list->clearItems();
        QCOMPARE(list->topLevelItemCount(), 0);
        QVERIFY(!menuAction(m_folderMenu.get(), "actionDelete")->isEnabled());
        QCOMPARE(list->findItem(1, ObjectType::FaxSent), nullptr);
    }

    void hiddenRowsStayOutOfEveryRequest()
    {
        FolderView inbox(nullptr, m_folderMenu.get(), FolderView::InboxList, inboxId);
        inbox.addItem(receivedFax(1, inboxId, aDate, QStringLiteral("+3311")));
        inbox.addItem(receivedFax(2, inboxId, aDate, QStringLiteral("+4422")));
        // Both rows are selected before the filter hides the +4422 sender.
        selectRows(inbox, {{2, 1}, {2, 2}});
        inbox.applyFilter(QStringLiteral("+33"));

        QCOMPARE(inbox.countSelected(), 1);
        // firstSelectedRecord skips the hidden selected row and returns record 1.
        QCOMPARE(inbox.firstSelectedRecord()->id, 1);
        // selectedRecordCopy returns a new object that the caller owns, distinct from the record
        // the row keeps.
        std::unique_ptr<BaseObject> copy(inbox.selectedRecordCopy());
        QVERIFY(copy && copy.get() != inbox.firstSelectedRecord());
        QCOMPARE(copy->id, 1);
        QVERIFY(menuAction(m_folderMenu.get(), "actionItemPreview")->isEnabled());
        std::unique_ptr<ObjectsRequest> move(inbox.selectionForMove());
        // Only id 1, under the type number 2 the rows were selected with.
        QCOMPARE(objectsOf(move.get()), (Objects{{2, {1}}}));
        ForwardRequest forward;
        inbox.collectForward(&forward);
        QCOMPARE(forward.entries().size(), 1);
        QCOMPARE(forward.entries().first()->objectid, 1);
        // The mark request also leaves out the hidden row.
        std::unique_ptr<ObjectsRequest> mark(inbox.markRequest());
        QCOMPARE(objectsOf(mark.get()), (Objects{{2, {1}}}));
        // After markRequest, no row is selected, the hidden one included.
        QCOMPARE(inbox.selectedItems().size(), 0);
    }

    void deletionRefusesItemsBeingSent_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("sent fax queued on the service") << 0;
        QTest::newRow("sent fax pending locally") << 1;
        QTest::newRow("fax of type 16") << 2;
        QTest::newRow("sent SMS queued on the service") << 3;
        QTest::newRow("sent SMS pending locally") << 4;
        QTest::newRow("pending fax") << 5;
        QTest::newRow("pending SMS") << 6;
        QTest::newRow("pending e-mail forward") << 7;
    }
    void deletionRefusesItemsBeingSent()
    {
        QFETCH(int, kind);
        FolderView outbox(nullptr, m_folderMenu.get(), FolderView::OutboxList, outboxId);
        outbox.addItem(receivedFax(1, outboxId, aDate));
        switch (kind) {
        case 0:
        case 1:
        case 2:
            // The factory arguments depend on the kind: kind 0 gives status 2, kind 1 gives -2,
            // kind 2 gives status 1 with fax type 16; every other fax type is 0.
            outbox.addItem(sentFax(2, outboxId, aDate, kind == 0 ? 2 : kind == 1 ? -2 : 1, kind == 2 ? 16 : 0));
            break;
        case 3:
        case 4:
            outbox.addItem(sentSms(2, outboxId, aDate, kind == 3 ? 2 : -2));
            break;
        case 5:
            outbox.addFaxSentItem(pendingFax(2, outboxId));
            break;
        case 6:
            outbox.addSmsSentItem(pendingSms(2, outboxId));
            break;
        default:
            outbox.addEmailItem(pendingEmail(2, outboxId));
        }
        // The received fax alone may be deleted, so the check refuses nothing.
        outbox.findItem(1, ObjectType::FaxReceived)->setSelected(true);
        QCOMPARE(outbox.checkDeletion(false).refused, false);
        // Now the received fax and the row under test, two rows in all.
        outbox.selectAll();
        const FolderView::DeletionCheck check = outbox.checkDeletion(false);
        QCOMPARE(check.rows, 2);
        // A pending row's send is the pump's to give up, or not: the check names it.
        const bool pending = kind >= 5;
        // Example: kind 5, a pending fax, is not refused and its task id 2 appears in
        // pendingSends; kind 0 is refused with pendingSends empty.
        QCOMPARE(check.refused, !pending);
        QCOMPARE(check.pendingSends, pending ? QList<int>{2} : QList<int>());
        QCOMPARE(outbox.countSelected(), 2); // the check changes nothing
    }

    void deletionTakesTheVisibleSelection()
    {
        auto list = outboxWithEveryKind();
        // With nothing selected, the check counts no row and no request is built.
        QCOMPARE(list->checkDeletion(false).rows, 0);
        QCOMPARE(list->deletionRequest(), nullptr);

        // Sent fax 1 and received fax 3, each under the type number it was found by.
        selectRows(*list, {{1, 1}, {2, 3}});
        QCOMPARE(list->checkDeletion(false).rows, 2);
        std::unique_ptr<ObjectsRequest> request(list->deletionRequest());
        QCOMPARE(objectsOf(request.get()), (Objects{{1, {1}}, {2, {3}}}));
        // The deletion request has task id 0.
        QCOMPARE(request->taskid, 0);
        // Building the deletion request clears the selection.
        QCOMPARE(list->countSelected(), 0);
        QCOMPARE(list->topLevelItemCount(), 6); // the rows go when the main window says so
    }

    void marksTakeSentAndReceivedItemsOnly()
    {
        auto list = outboxWithEveryKind();
        // All six rows are selected, the two pending rows among them.
        list->selectAll();
        std::unique_ptr<ObjectsRequest> request(list->markRequest());
        // Key 1 holds id 1, key 2 id 3, key 3 id 4 and key 4 id 2; the pending rows 1000 and 1001
        // appear under no key.
        QCOMPARE(objectsOf(request.get()), (Objects{{1, {1}}, {2, {3}}, {3, {4}}, {4, {2}}}));
        QCOMPARE(list->countSelected(), 0);

        // Only the pending rows: no request, yet the selection is still cleared.
        list->findPendingItem(1000, PendingKey::TaskId)->setSelected(true);
        list->findPendingItem(1001, PendingKey::TaskId)->setSelected(true);
        QCOMPARE(list->markRequest(), nullptr);
        QCOMPARE(list->countSelected(), 0);

        // In tree order: newest date first, then by the texts the list sorts by.
        list->selectAll();
        std::unique_ptr<ObjectsRequest> all(list->markRequest());
        // All four stored kinds come back as keys once more.
        QCOMPARE(all->objects.keys(), (QList<int>{1, 2, 3, 4}));
    }

    void outlookContactsLeaveTheListOnly()
    {
        auto list = contactsList();
        // Carl, a stored contact, is selected together with the last top-level row.
        selectRows(*list, {{ObjectType::Contact, 3}});
        // The row added by addOutlookContactItem sorts after all others, so it is the last
        // top-level row.
        list->topLevelItem(list->topLevelItemCount() - 1)->setSelected(true); // Eve
        QCOMPARE(list->checkDeletion(false).rows, 2);
        std::unique_ptr<ObjectsRequest> request(list->deletionRequest());
        // Only Carl goes into the request; the other row is removed from the list at once, with no
        // request entry.
        QCOMPARE(objectsOf(request.get()), (Objects{{6, {3}}}));
        // Five rows were counted before (group, three contacts and Eve), so one row left the list.
        QCOMPARE(list->rowCountText(), QStringLiteral("4")); // Eve went; Carl stays until the task's result
        QList<QStringList> outlook;
        list->selectAll();
        // With Eve's row gone, selectedOutlookContacts finds nothing even with every row selected.
        list->selectedOutlookContacts(&outlook);
        QVERIFY(outlook.isEmpty());

        list->clearSelection();
        // Finn brings the count back to five until the request call below.
        list->addOutlookContactItem(outlookContact(QStringLiteral("Finn")));
        list->topLevelItem(list->topLevelItemCount() - 1)->setSelected(true);
        // A selection of such rows alone builds no request, yet still removes the row: the count
        // is four again.
        QCOMPARE(list->deletionRequest(), nullptr);
        QCOMPARE(list->rowCountText(), QStringLiteral("4"));
    }

    void emptyFolderGoesAlone()
    {
        FolderView folder(nullptr, m_folderMenu.get(), FolderView::UserFolderList, folderId);
        // The empty folder has no item rows, hidden or shown.
        QCOMPARE(folder.checkDeletion(true).rows, 0);
        std::unique_ptr<ObjectsRequest> request(folder.folderDeletionRequest());
        // The request holds the folder id alone under its own key.
        QCOMPARE(objectsOf(request.get()), (Objects{{7, {folderId}}}));
    }

    void folderDeletionCoversRowsTheFilterHides()
    {
        FolderView folder(nullptr, m_folderMenu.get(), FolderView::UserFolderList, folderId);
        folder.addItem(receivedFax(1, folderId, aDate, QStringLiteral("+3311")));
        folder.addItem(receivedFax(2, folderId, aDate, QStringLiteral("+4422")));
        folder.applyFilter(QStringLiteral("+33"));
        // true counts every item in the folder, hidden ones too; false counts only visible
        // selected rows, and none is selected.
        QCOMPARE(folder.checkDeletion(true).rows, 2);
        QCOMPARE(folder.checkDeletion(false).rows, 0);
        std::unique_ptr<ObjectsRequest> request(folder.folderDeletionRequest());
        // Both items, the one the filter hides included, go with the folder.
        QCOMPARE(objectsOf(request.get()), (Objects{{2, {1, 2}}, {7, {folderId}}}));

        // A hidden item that may not be deleted refuses the folder's deletion too.
        folder.addItem(sentFax(3, folderId, aDate, 2, 0, 1, QStringLiteral("+4455")));
        QVERIFY(folder.findItem(3, ObjectType::FaxSent)->isHidden());
        QCOMPARE(folder.checkDeletion(true).refused, true);
    }

    void exportWritesSelectedContactsAndGroupMembers()
    {
        auto list = contactsList();
        // With no selection the export is an empty string.
        QCOMPARE(list->selectedContactsCsv(), QString());

        // Selecting group 10 exports its two members without selecting them.
        selectRows(*list, {{ObjectType::ContactGroup, 10}});
        list->topLevelItem(list->topLevelItemCount() - 1)->setSelected(true); // Eve
        // One line per contact as name;fax;SMS, ending in CRLF; a missing number leaves its field
        // empty.
        QCOMPARE(list->selectedContactsCsv(), QStringLiteral("Ann;+3311;+3366\r\nBo\u00e9;+3312;\r\nEve;+4930;+4917\r\n"));
    }

    void moveTakesItemsThatMayMove()
    {
        FolderView outbox(nullptr, m_folderMenu.get(), FolderView::OutboxList, outboxId);
        // SMS with status 2 and -2, a fax with status 2 and a pending fax: none of them may move.
        outbox.addItem(sentSms(1, outboxId, aDate, 2));
        outbox.addItem(sentSms(2, outboxId, aDate, -2));
        outbox.addItem(sentFax(3, outboxId, aDate, 2));
        outbox.addFaxSentItem(pendingFax(1000, outboxId));
        outbox.selectAll();
        QCOMPARE(outbox.selectionForMove(), nullptr);

        // An SMS with status 1 and a voice message, both of which may move.
        outbox.addItem(sentSms(4, outboxId, aDate, 1));
        outbox.addItem(voice(5, outboxId, aDate));
        outbox.selectAll();
        std::unique_ptr<ObjectsRequest> request(outbox.selectionForMove());
        // Voice id 5 under key 3 and SMS id 4 under key 4; the four rows from before are left out.
        QCOMPARE(objectsOf(request.get()), (Objects{{3, {5}}, {4, {4}}}));
        // Unlike deletion and marking, the move request leaves the whole selection in place.
        QCOMPARE(outbox.countSelected(), 6); // the selection stays
    }

    void forwardsCarryTheSmsText()
    {
        auto list = outboxWithEveryKind();
        list->selectAll();
        ForwardRequest request;
        list->collectForward(&request);
        // Four entries, one per stored row; the pending rows add none.
        QCOMPARE(request.entries().size(), 4);
        QVERIFY(request.hasFax && request.hasSms && request.hasVoice);
        for (const ForwardEntry *entry : request.entries())
            QCOMPARE(entry->label, entry->objecttype == 4 ? QStringLiteral("Hello 2") : QString());

        auto contacts = contactsList();
        contacts->selectAll();
        ForwardRequest none;
        contacts->collectForward(&none);
        // Contact rows give no forward entries at all.
        QVERIFY(none.isEmpty());
    }

    void contactChoices()
    {
        auto list = contactsList();
        list->addGroupItem(group(11, QStringLiteral("Work")));
        QMap<int, QString> groups;
        int groupId = -1;
        selectRows(*list, {{ObjectType::Contact, 2}});
        // groupChoices fills every group, and the group of the selected contact, Boé in group 10.
        list->groupChoices(&groups, &groupId);
        QCOMPARE(groupId, 10);
        QCOMPARE(groups, (QMap<int, QString>{{10, "Friends"}, {11, "Work"}}));
        list->clearSelection();
        // A selected group row gives its own id.
        selectRows(*list, {{ObjectType::ContactGroup, 11}});
        list->groupChoices(&groups, &groupId);
        QCOMPARE(groupId, 11);
        // With Carl, who has no group, selected as well, the group id comes back as 0.
        selectRows(*list, {{ObjectType::Contact, 3}});
        list->groupChoices(&groups, &groupId);
        QCOMPARE(groupId, 0);

        std::unique_ptr<BaseObject> copy(list->selectedContactCopy());
        // The group row and Carl are still selected, and two rows give no contact copy.
        QCOMPARE(copy, nullptr); // two rows selected
        list->clearSelection();
        selectRows(*list, {{ObjectType::Contact, 3}});
        copy = list->selectedContactCopy();
        QCOMPARE(copy->id, 3);
        auto inbox = outboxWithEveryKind();
        selectRows(*inbox, {{1, 1}});
        // An item list gives no contact copy, even with a row selected.
        QCOMPARE(inbox->selectedContactCopy(), nullptr);

        list->selectAll();
        QList<QStringList> outlook;
        list->selectedOutlookContacts(&outlook);
        // Only the row added through addOutlookContactItem, as name, fax number and SMS number.
        QCOMPARE(outlook, (QList<QStringList>{{"Eve", "+4930", "+4917"}}));
    }

    void maintenanceOfRows()
    {
        auto contacts = contactsList();
        // The group row is counted along with the four contact rows.
        QCOMPARE(contacts->rowCountText(), QStringLiteral("5"));
        contacts->removeOutlookContacts();
        QCOMPARE(contacts->rowCountText(), QStringLiteral("4"));

        // replaceGroupId renames the group row's id and moves every member to the new group id.
        contacts->replaceGroupId(10, 20);
        QVERIFY(!contacts->findGroupItem(10));
        for (const int member : {1, 2}) {
            const auto *record = static_cast<const qtContactInfo *>(
                CustomQTreeWidgetItem::record(contacts->findItem(member, ObjectType::Contact)));
            QCOMPARE(record->groupid, 20);
        }
        // A contact with a negative id and a local id, as if created here before its id is known.
        auto local = contact(-1005, 0, QStringLiteral("Dora"));
        local->localid = 1005;
        contacts->addContactItem(std::move(local));
        // Swapping in the real id also resets the local id to 0.
        contacts->replaceContactId(-1005, 44);
        const auto *dora = static_cast<const qtContactInfo *>(
            CustomQTreeWidgetItem::record(contacts->findItem(44, ObjectType::Contact)));
        QCOMPARE(dora->localid, 0);

        contacts->removeContactItem(1);
        // Removing group 20 also removes its remaining member, Boé: two rows are left.
        contacts->removeGroupItem(20);
        QCOMPARE(contacts->rowCountText(), QStringLiteral("2")); // Carl and Dora
        QCOMPARE(contacts->findItem(2, ObjectType::Contact), nullptr);

        FolderView folder(nullptr, nullptr, FolderView::UserFolderList, -1005);
        FolderView inbox(nullptr, nullptr, FolderView::InboxList, inboxId);
        folder.addItem(receivedFax(1, -1005, aDate));
        inbox.addItem(receivedFax(2, inboxId, aDate));
        // For a user folder, both the list's id and each record's folderid change.
        folder.changeFolderId(31);
        // The inbox takes the new id, but its records keep folder id 7, as the check below shows.
        inbox.changeFolderId(8);
        QCOMPARE(folder.folderId(), 31);
        QCOMPARE(static_cast<BaseForView *>(CustomQTreeWidgetItem::record(folder.topLevelItem(0)))->folderid, 31);
        QCOMPARE(inbox.folderId(), 8);
        QCOMPARE(static_cast<BaseForView *>(CustomQTreeWidgetItem::record(inbox.topLevelItem(0)))->folderid, inboxId);

        // The target's filter, set before the move, applies to the row that arrives.
        folder.applyFilter(QStringLiteral("no such text"));
        // moveItemTo takes the row out of the inbox and gives its record the target's folder id,
        // 31.
        inbox.moveItemTo(2, ObjectType::FaxReceived, &folder);
        QCOMPARE(inbox.topLevelItemCount(), 0);
        QTreeWidgetItem *moved = folder.findItem(2, ObjectType::FaxReceived);
        QVERIFY(moved && moved->isHidden());
        QCOMPARE(static_cast<BaseForView *>(CustomQTreeWidgetItem::record(moved))->folderid, 31);
        QVERIFY(!inbox.findItem(2, ObjectType::FaxReceived));
    }

    void pointerAndDoubleClick()
    {
        auto list = outboxWithEveryKind();
        QSignalSpy actions(list.get(), &FolderView::signalAction);
        QTreeWidgetItem *voiceRow = list->findItem(4, ObjectType::VoiceReceived);
        // Over column 0 of a voice row the pointer becomes a hand; over column 1 it stays an
        // arrow.
        list->eventItemEntered(voiceRow, 0);
        QCOMPARE(list->cursor().shape(), Qt::PointingHandCursor);
        list->eventItemEntered(voiceRow, 1);
        QCOMPARE(list->cursor().shape(), Qt::ArrowCursor);
        // Over a pending row, any column shows the hand.
        list->eventItemEntered(list->findPendingItem(1000, PendingKey::TaskId), 1);
        QCOMPARE(list->cursor().shape(), Qt::PointingHandCursor);
        list->eventItemLeave();
        QCOMPARE(list->cursor().shape(), Qt::ArrowCursor);

        QAction *details = menuAction(m_folderMenu.get(), "actionItemDetails");
        QSignalSpy detailsShown(details, &QAction::triggered);
        QTreeWidgetItem *smsRow = list->findItem(2, ObjectType::SmsSent);
        // While details is disabled, a double-click does not trigger it.
        details->setEnabled(false);
        list->eventItemDoubleClicked(smsRow, 0);
        QCOMPARE(detailsShown.size(), 0);
        details->setEnabled(true);
        list->eventItemDoubleClicked(smsRow, 0);
        // Of the two double-clicks with details enabled, exactly one triggers it.
        list->eventItemDoubleClicked(smsRow, 3);
        QCOMPARE(detailsShown.size(), 1);
        // signalAction was emitted seven times over the whole sequence of pointer and double-click
        // events above.
        QCOMPARE(actions.size(), 7);
    }

    // A text of a million characters from the service stays whole in its row, while the list measures and
    // draws only its first part: a sender in an item list, a name in the contacts list.
    void veryLongTextsShowTheirFirstPart()
    {
        // The text keeps growing until it reaches at least one million characters.
        QString longText;
        while (longText.size() < 1000000)
            longText += QStringLiteral("Qelvox ");
        FolderView inbox(nullptr, m_folderMenu.get(), FolderView::InboxList, inboxId);
        inbox.addItem(receivedFax(3, inboxId, aDate, longText));
        FolderView contacts(nullptr, m_contactMenu.get(), FolderView::ContactsList, 0);
        contacts.addContactItem(contact(1, 0, longText, QStringLiteral("+3311")));
        // The width of the first 1000 characters in the list's font; both lists must measure less
        // than this.
        const int firstPartWidth = QFontMetrics(contacts.font()).horizontalAdvance(longText.left(1000));
        for (FolderView *list : {&inbox, &contacts}) {
            // The row keeps the whole text; only measuring and drawing use a shorter part of it.
            QCOMPARE(list->topLevelItem(0)->text(1), longText);
            list->resizeColumnToContents(1);
            // Fitting the column to its contents gives a width below that of 1000 characters.
            QVERIFY(list->columnWidth(1) < firstPartWidth);
            list->show();
            QVERIFY(QTest::qWaitForWindowExposed(list));
            // Drawing the whole list completes and gives a non-empty image.
            QVERIFY(!list->grab().isNull());
        }
    }
};

QTEST_MAIN(FolderViewTest)
#include "tst_folderview.moc"
