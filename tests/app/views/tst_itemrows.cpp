/*
 * Checks the rows FolderView builds from each record kind. The checks cover each row's texts and
 * icons, the steps of a pending Outbox row, bold unread rows, the time shift, sort order, group
 * membership, row height in every language, and which side releases each record. Counted wraps a
 * record type and counts its live instances, so a test can see whether the list destroyed a record
 * it was given or one it replaced. MeasuredList gives access to the height a single row asks for.
 * init makes a new DesktopFixture for each test function, and cleanup requires that no message box
 * was left recorded.
 */
#include "CustomQTreeWidgetItem.h"
#include "DesktopFixture.h"
#include "FolderView.h"
#include "Languages.h"
#include "ItemTexts.h"
#include "ObjectsRequest.h"
#include "TextHelpers.h"
#include "Utils.h"
#include "ViewRecords.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTranslator>

using namespace ViewRecords;

namespace {

// The folder id of the inbox lists, passed to both the list and its records.
constexpr int inboxId = 7;

// Records that count their living instances, to show who releases them.
template <typename Record> struct Counted : Record
{
    // Takes the arguments by value and hands them to the record's constructor; each construction
    // adds one to the counter.
    template <typename... Args> explicit Counted(Args... args) : Record(args...) { ++alive; }
    // override requires a virtual destructor in the record, so destroying through a base pointer
    // still counts down.
    ~Counted() override { --alive; }
    // Static in each instantiation: faxes, contacts and pending records have separate counters.
    static int alive;
};
template <typename Record> int Counted<Record>::alive = 0;

using CountedFax = Counted<qtFAXReceivedInfo>;
using CountedContact = Counted<qtContactInfo>;
using CountedPending = Counted<FAXSentInfoRegister>;

// Columns 1 to 4, the text columns; column 0 only shows an icon.
QStringList columnTexts(const QTreeWidgetItem *row)
{
    return {row->text(1), row->text(2), row->text(3), row->text(4)};
}

// A row's service date, unshifted: valid dates and the markers of pending items order by their text as the
// Date column orders them.
QString serviceDate(const QTreeWidgetItem *row)
{
    // The raw date field of the record; the cast requires the row to hold a BaseForView record.
    return static_cast<const BaseForView *>(CustomQTreeWidgetItem::record(row))->date;
}

// A list that tells the height a row asks for when it is measured on its own.
class MeasuredList : public FolderView
{
public:
    using FolderView::FolderView;
    // indexRowSizeHint is protected in QTreeView; this exposes the height that one row asks for on
    // its own.
    int ownHeight(QTreeWidgetItem *row) const { return indexRowSizeHint(indexFromItem(row)); }
};

} // namespace

// The rows of every record kind, the pending Outbox rows, read marks, the time shift, the sort order and
// who releases the records.
class ItemRowsTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DesktopFixture> m_fixture;

private slots:
    void init() { m_fixture = std::make_unique<DesktopFixture>(); }
    // The fixture is released after the check, so a failed check still leaves no state behind for
    // the next function.
    void cleanup()
    {
        QVERIFY(m_fixture->prompts.boxes.isEmpty());
        m_fixture.reset();
    }

    void rowTexts_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("directionIcon");

        // Shown as day-month-year: the record date 2012-05-09 10:00:00 becomes 09-05-2012
        // 10:00:00.
        const QString date = QStringLiteral("09-05-2012 10:00:00");
        // Expected Status texts come from statusText, so the rows agree with it in any language.
        const QString sent = statusText(1);
        const QString local = statusText(-2);
        const QString outbox = QStringLiteral(":/images/folder_outbox.png");
        const QString inbox = QStringLiteral(":/images/folder_inbox.png");
        // The number after "fax " is the fax type: "fax 13" gives type 13.
        QTest::newRow("sent fax") << "fax 0" << QStringList{"+3311", sent, "3", date} << ":/images/list_fax.png"
                                  << outbox;
        QTest::newRow("merged fax") << "fax 13" << QStringList{"+3311", sent, "3", date} << ":/images/merge.png"
                                    << outbox;
        QTest::newRow("authorized fax") << "fax 16" << QStringList{"+3311", sent, "3", date}
                                        << ":/images/list_authorized.png" << outbox;
        for (const char *type : {"14", "15", "17"})
            QTest::addRow("cover-page fax %s", type) << QStringLiteral("fax %1").arg(type)
                                                     << QStringList{"+3311", sent, "3", date}
                                                     << ":/images/cover-page.png" << outbox;
        // The plural text for three recipients replaces the number in To/From.
        QTest::newRow("fax to three") << "fax to three"
                                      << QStringList{Utils::tr("%n recipients", nullptr, 3), sent, "3", date}
                                      << ":/images/list_fax.png" << outbox;
        QTest::newRow("received fax without sender") << "received" << QStringList{"************", "", "2", date}
                                                     << ":/images/list_fax.png" << inbox;
        // 75 seconds show as 01:15 in the Size column.
        QTest::newRow("voice message of 75 s") << "voice" << QStringList{"+3399", "", "01:15", date}
                                               << ":/images/voice-mail.png" << inbox;
        QTest::newRow("sent SMS") << "sms" << QStringList{"+3366", sent, "1", date} << ":/images/list_sms.png"
                                  << outbox;
        // A pending row shows no date, and size 0.
        QTest::newRow("pending fax") << "pending fax" << QStringList{"+3311", local, "0", ""}
                                     << ":/images/list_fax.png" << outbox;
        QTest::newRow("pending SMS") << "pending sms" << QStringList{"+3366", local, "1", ""}
                                     << ":/images/list_sms.png" << outbox;
        // A pending e-mail shows no size.
        QTest::newRow("pending e-mail") << "pending email" << QStringList{"ann@example.org", local, "", ""}
                                        << ":/images/email.png" << outbox;
    }
    void rowTexts()
    {
        QFETCH(QString, kind);
        const QString date = QStringLiteral("2012-05-09 10:00:00");
        std::unique_ptr<BaseObject> record;
        // "fax to three" also starts with "fax ", so it is excluded here before the number is
        // read.
        if (kind.startsWith(QLatin1String("fax ")) && kind != QLatin1String("fax to three"))
            record = sentFax(1, 0, date, 1, kind.mid(4).toInt());
        else if (kind == QLatin1String("fax to three"))
            record = sentFax(1, 0, date, 1, 0, 3);
        else if (kind == QLatin1String("received"))
            record = receivedFax(1, 0, date);
        else if (kind == QLatin1String("voice"))
            record = voice(1, 0, date, 75);
        else if (kind == QLatin1String("sms"))
            record = sentSms(1, 0, date);
        else if (kind == QLatin1String("pending fax"))
            record = pendingFax(1000, 0);
        else if (kind == QLatin1String("pending sms"))
            record = pendingSms(1000, 0);
        else
            record = pendingEmail(1000, 0);

        // Keeps the address before the move, to check that the row holds the very object it was
        // given.
        const BaseObject *shown = record.get();
        FolderView list(nullptr, nullptr, FolderView::OutboxList, 0);
        // addRecord routes each kind to its own add function.
        addRecord(list, std::move(record));
        QCOMPARE(list.topLevelItemCount(), 1);
        const QTreeWidgetItem *row = list.topLevelItem(0);
        QTEST(columnTexts(row), "texts");
        QFETCH(QString, icon);
        QFETCH(QString, directionIcon);
        QVERIFY(showsImage(row->icon(0), icon));
        QVERIFY(showsImage(row->icon(1), directionIcon));
        QCOMPARE(CustomQTreeWidgetItem::record(row), shown);
    }

    void otherRecordsAreReleasedAndNotShown()
    {
        FolderView list(nullptr, nullptr, FolderView::InboxList, inboxId);
        // An item list shows no contact record; it destroys the record instead, and a null record
        // adds no row.
        list.addItem(std::make_unique<CountedContact>(5, 0));
        list.addItem(nullptr);
        QCOMPARE(list.topLevelItemCount(), 0);
        QCOMPARE(CountedContact::alive, 0);
    }

    void pendingRowLifeCycle()
    {
        FolderView outbox(nullptr, nullptr, FolderView::OutboxList, 2);
        outbox.addFaxSentItem(pendingFax(1000, 2));
        outbox.addSmsSentItem(pendingSms(1001, 2));
        outbox.addEmailItem(pendingEmail(1002, 2));
        QTreeWidgetItem *fax = outbox.findPendingItem(1000, PendingKey::TaskId);
        QVERIFY(fax);

        // Task 1000 now has service id 555 and status 2: the row is found by its service id, not
        // by its task id.
        outbox.confirmPendingItem(1000, 555, 2);
        QCOMPARE(outbox.findPendingItem(1000, PendingKey::TaskId), nullptr);
        QCOMPARE(outbox.findPendingItem(555, PendingKey::ServiceId), fax);
        // Status 5 is shown through statusText in the Status column.
        outbox.setPendingStatus(555, PendingKey::ServiceId, 5);
        QCOMPARE(fax->text(2), statusText(5));
        outbox.confirmPendingItem(4242, 1, 1); // no such task: nothing happens

        // queuePendingItem swaps in a FaxSent record with id 556 and status 2; from then on
        // findItem finds the row, and the pending lookup no longer does.
        outbox.queuePendingItem(fax, 556);
        const auto *queued = static_cast<const qtFAXSentInfo *>(CustomQTreeWidgetItem::record(fax));
        QCOMPARE(queued->type, int(ObjectType::FaxSent));
        QCOMPARE(queued->id, 556);
        QCOMPARE(queued->sentstatus, 2);
        QCOMPARE(fax->text(2), statusText(2));
        QCOMPARE(outbox.findItem(556, ObjectType::FaxSent), fax);
        QCOMPARE(outbox.findPendingItem(555, PendingKey::ServiceId), nullptr);

        QTreeWidgetItem *sms = outbox.findPendingItem(1001, PendingKey::TaskId);
        outbox.queuePendingItem(sms, 557);
        // The SMS row becomes SmsSent and keeps its text, "Soon".
        QCOMPARE(CustomQTreeWidgetItem::record(sms)->type, int(ObjectType::SmsSent));
        QCOMPARE(static_cast<const qtSMSSentInfo *>(CustomQTreeWidgetItem::record(sms))->content,
                 QStringLiteral("Soon"));

        QTreeWidgetItem *email = outbox.findPendingItem(1002, PendingKey::TaskId);
        outbox.queuePendingItem(email, 558);
        // An e-mail row stays PendingEmail, and its Status shows statusText(1).
        QCOMPARE(CustomQTreeWidgetItem::record(email)->type, int(ObjectType::PendingEmail));
        QCOMPARE(email->text(2), statusText(1));

        // A row that is no pending row stays as it is.
        outbox.queuePendingItem(fax, 999);
        QCOMPARE(CustomQTreeWidgetItem::record(fax)->id, 556);
    }

    // Each column of a pending row shows what its heading says at every step of its send: the Status
    // column where the send stands, the Date column no status word; an e-mail forward that the service took
    // on, which the service never lists, says in its tool tip that its row goes with the session.
    void pendingRowColumns_data()
    {
        // Kinds and steps multiply into 15 rows: three kinds, each at five steps.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("tip");
        const QString forwardTip = emailForwardText();
        const QStringList steps{"queued", "taken", "delivered", "failed", "refused"};
        // The status each step is expected to show, in the order of steps: queued -2, taken 2,
        // delivered 1, failed 5, refused 0.
        const QList<int> statuses{-2, 2, 1, 5, 0};
        const QList<QPair<QString, QStringList>> kinds{
            {"fax", {"+3311", "0"}}, {"sms", {"+3366", "1"}}, {"email", {"ann@example.org", ""}}};
        for (const auto &[kind, shown] : kinds) {
            for (int i = 0; i < steps.size(); ++i) {
                // Example: "email taken" expects the forward tip; "email queued" and "email
                // refused" do not, and "fax refused" expects the refusal text.
                const bool forwardTaken = kind == "email" && i > 0 && steps[i] != "refused";
                const QString refusal = QStringLiteral("The service refused this send: no credit");
                QTest::addRow("%s %s", qPrintable(kind), qPrintable(steps[i]))
                    << kind << steps[i] << QStringList{shown[0], statusText(statuses[i]), shown[1], ""}
                    << (forwardTaken ? forwardTip : steps[i] == "refused" ? refusal : QString());
            }
        }
    }
    void pendingRowColumns()
    {
        QFETCH(QString, kind);
        QFETCH(QString, step);
        QFETCH(QString, tip);
        FolderView outbox(nullptr, nullptr, FolderView::OutboxList, 2);
        if (kind == "fax")
            outbox.addFaxSentItem(pendingFax(1000, 2));
        else if (kind == "sms")
            outbox.addSmsSentItem(pendingSms(1000, 2));
        else
            outbox.addEmailItem(pendingEmail(1000, 2));
        QTreeWidgetItem *row = outbox.topLevelItem(0);
        // A refusal needs no service id: it is set directly on the task.
        if (step == "refused") {
            outbox.setPendingRefusal(1000, true, QStringLiteral("no credit"));
        } else if (step != "queued") {
            // Every later step first gets service id 555 and status 2, then moves on from there.
            outbox.confirmPendingItem(1000, 555, 2);
            if (step == "delivered")
                outbox.setPendingStatus(555, PendingKey::ServiceId, 1);
            else if (step == "failed")
                outbox.setPendingStatus(555, PendingKey::ServiceId, 5);
        }
        QTEST(columnTexts(row), "texts");
        // The tool tip is HTML; its plain text must start with the expected tip, or be empty when
        // none is expected.
        const QString shownTip = QTextDocumentFragment::fromHtml(row->toolTip(1)).toPlainText();
        QVERIFY2(tip.isEmpty() ? shownTip.isEmpty() : shownTip.startsWith(tip), qPrintable(shownTip));
    }

    void unreadRowsAreBoldUntilRead()
    {
        FolderView inbox(nullptr, nullptr, FolderView::InboxList, inboxId);
        inbox.addItem(receivedFax(1, inboxId, QStringLiteral("2012-05-09 10:00:00"), QString(), 0));
        QTreeWidgetItem *row = inbox.topLevelItem(0);
        // Column 0 holds only an icon and is never bold.
        QVERIFY(!row->font(0).bold());
        for (int column = 1; column <= 4; ++column)
            QVERIFY(row->font(column).bold());

        ObjectsRequest request;
        // Id 99 and the Contact entry match no row and are ignored.
        request.objects[ObjectType::FaxReceived] = {1, 99};
        request.objects[ObjectType::Contact] = {1};
        inbox.setReadStatus(request, true);
        for (int column = 0; column <= 4; ++column)
            QVERIFY(!row->font(column).bold());
        // Marking unread makes the row bold again.
        inbox.setReadStatus(request, false);
        QVERIFY(row->font(2).bold());

        // The font follows the record: a fetched record read elsewhere, with the same texts, shows plain, and
        // the view is told to draw the row again.
        QSignalSpy changed(inbox.model(), &QAbstractItemModel::dataChanged);
        // The same record, now read (last argument 1), passed with its existing row: the row is
        // updated in place rather than added.
        inbox.addItem(receivedFax(1, inboxId, QStringLiteral("2012-05-09 10:00:00"), QString(), 1), row);
        QCOMPARE(inbox.topLevelItem(0), row);
        QVERIFY(!row->font(1).bold());
        QVERIFY(!changed.isEmpty());
        // The change is reported for row 0, the updated row.
        QCOMPARE(changed.last().at(0).toModelIndex().row(), 0);
    }

    void contactsAreNeverBold()
    {
        FolderView contacts(nullptr, nullptr, FolderView::ContactsList, 0);
        contacts.addContactItem(contact(1, 0, QStringLiteral("Ann")));
        QVERIFY(!contacts.topLevelItem(0)->font(1).bold());
    }

    void timeShiftMovesTheDates()
    {
        FolderView inbox(nullptr, nullptr, FolderView::InboxList, inboxId);
        inbox.addItem(receivedFax(1, inboxId, QStringLiteral("2012-05-09 10:00:00")));
        QTreeWidgetItem *row = inbox.topLevelItem(0);
        // 3600 seconds later: 10:00 becomes 11:00 in the Date column.
        inbox.setTimeShift(3600);
        QCOMPARE(row->text(4), QStringLiteral("09-05-2012 11:00:00"));

        // The same shift again changes nothing, not even a date that changed behind the list's back.
        static_cast<BaseForView *>(CustomQTreeWidgetItem::record(row))->date = QStringLiteral("2013-01-01 00:00:00");
        inbox.setTimeShift(3600);
        QCOMPARE(row->text(4), QStringLiteral("09-05-2012 11:00:00"));
        // Shift 0 reads the record's date again: the date that changed behind the list's back
        // shows now.
        inbox.setTimeShift(0);
        QCOMPARE(row->text(4), QStringLiteral("01-01-2013 00:00:00"));
    }

    void contactsSortByKindThenName()
    {
        FolderView contacts(nullptr, nullptr, FolderView::ContactsList, 0);
        contacts.addOutlookContactItem(outlookContact(QStringLiteral("Aaron")));
        contacts.addContactItem(contact(1, 0, QStringLiteral("Bob")));
        contacts.addContactItem(contact(2, 0, QStringLiteral("adam")));
        contacts.addGroupItem(group(9, QStringLiteral("Zeta")));
        QStringList names;
        for (int top = 0; top < contacts.topLevelItemCount(); ++top)
            names += contacts.topLevelItem(top)->text(1);
        // Group rows first, then stored contacts by name regardless of case (adam before Bob), and
        // the row added by addOutlookContactItem last.
        QCOMPARE(names, (QStringList{"Zeta", "adam", "Bob", "Aaron"}));
        // The sort key of the group row as itemSortKey builds it from the record.
        QCOMPARE(itemSortKey(CustomQTreeWidgetItem::record(contacts.topLevelItem(0))),
                 QStringLiteral("           5Zeta"));
    }

    void datesSortWithMarkersFirstAndEmptyKeysLast()
    {
        FolderView outbox(nullptr, nullptr, FolderView::OutboxList, 2);
        outbox.addItem(sentFax(1, 2, QStringLiteral("2012-05-09 10:00:00")));
        outbox.addItem(sentFax(2, 2, QStringLiteral("2013-05-09 10:00:00")));
        // A date that does not parse as a date.
        outbox.addItem(sentFax(3, 2, QStringLiteral("not a date")));
        outbox.addFaxSentItem(pendingFax(1000, 2)); // registering: empty key
        // An SMS whose date field holds a marker text instead of a date.
        outbox.addItem(sentSms(4, 2, QStringLiteral("IQ"), 2));
        QList<int> order;
        for (int top = 0; top < outbox.topLevelItemCount(); ++top)
            order += CustomQTreeWidgetItem::record(outbox.topLevelItem(top))->id;
        // The marker row comes first, then the newest date, 2013, then 2012; the invalid date and
        // the pending row come after them in either order.
        QCOMPARE(order.mid(0, 3), (QList<int>{4, 2, 1}));
        QVERIFY(order.mid(3).contains(3) && order.mid(3).contains(1000));
        // The Outbox list sorts by the Date column.
        QCOMPARE(outbox.sortColumn(), 4);
    }

    // Rows added one by one, in batches, updated or moved keep the list in the order of its header, for
    // any column the user sorts by; Qt's own sort of the result changes nothing.
    void rowsKeepTheOrderOfTheHeader_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("order");
        QTest::newRow("date, newest first") << 4 << int(Qt::DescendingOrder);
        QTest::newRow("date, oldest first") << 4 << int(Qt::AscendingOrder);
        QTest::newRow("kind and party") << 0 << int(Qt::AscendingOrder);
        QTest::newRow("to/from") << 1 << int(Qt::AscendingOrder);
        QTest::newRow("size, largest first") << 3 << int(Qt::DescendingOrder);
    }

    void rowsKeepTheOrderOfTheHeader()
    {
        QFETCH(int, column);
        QFETCH(int, order);
        FolderView outbox(nullptr, nullptr, FolderView::OutboxList, 2);
        const auto idsInOrder = [&outbox] {
            QList<int> ids;
            for (int top = 0; top < outbox.topLevelItemCount(); ++top)
                ids += CustomQTreeWidgetItem::record(outbox.topLevelItem(top))->id;
            return ids;
        };
        // Day 1 + 7n mod 28: n = 0 gives 01, n = 1 gives 08, n = 3 gives 22 and n = 4 gives 01
        // again, so dates repeat and other keys decide ties.
        const auto date = [](int n) { return QStringLiteral("2012-05-%1 10:00:00").arg(1 + n * 7 % 28, 2, 10, QLatin1Char('0')); };
        // The header sorts the list as a click on it would.
        outbox.header()->setSortIndicator(column, Qt::SortOrder(order));
        for (int n = 0; n < 5; ++n)
            outbox.addItem(sentFax(n + 1, 2, date(n), 1, 0, 1 + n % 3, QStringLiteral("+33%1").arg(n * 37 % 11)));
        outbox.addFaxSentItem(pendingFax(1000, 2));
        // Rows added between beginRows and endRows count at once, but are put in the tree only by
        // endRows.
        outbox.beginRows();
        for (int n = 5; n < 40; ++n)
            outbox.addItem(n % 2 ? std::unique_ptr<BaseObject>(sentSms(n + 1, 2, date(n)))
                                 : sentFax(n + 1, 2, date(n), 1, 0, 1, QStringLiteral("+33%1").arg(n * 37 % 11)));
        // A row of the open batch updated before it is in the list, and a pending row among the batch's.
        outbox.addItem(sentFax(7, 2, date(40)), outbox.findItem(7, ObjectType::FaxSent));
        outbox.addFaxSentItem(pendingFax(1001, 2));
        // 5 rows + 1 pending + 35 batch rows + 1 pending = 42; the update of id 7 adds none.
        QCOMPARE(outbox.rowCountText(), QStringLiteral("42"));
        outbox.endRows();
        QCOMPARE(outbox.topLevelItemCount(), 42);
        const QList<int> inserted = idsInOrder();
        // Qt's own sort must find the list already in order.
        outbox.sortItems(column, Qt::SortOrder(order));
        QCOMPARE(inserted, idsInOrder());

        // A row that changes its date and kind moves, and stays selected.
        QTreeWidgetItem *pending = outbox.findPendingItem(1000, PendingKey::TaskId);
        pending->setSelected(true);
        // The pending row becomes FaxSent 900 in two steps, which changes its kind and its date.
        outbox.confirmPendingItem(1000, 900, 2);
        outbox.queuePendingItem(pending, 900);
        // Fax 3 gets an older date, so it moves in the date order.
        outbox.addItem(sentFax(3, 2, QStringLiteral("2011-01-01 00:00:00")), outbox.findItem(3, ObjectType::FaxSent));
        QVERIFY(pending->isSelected());

        const QList<int> kept = idsInOrder();
        outbox.sortItems(column, Qt::SortOrder(order));
        QCOMPARE(kept, idsInOrder());
        QCOMPARE(outbox.header()->sortIndicatorSection(), column);
        // By date, the order is that of the dates as the records now hold them (one shift moves them alike),
        // the markers of pending items after them.
        for (int top = 1; column == 4 && top < outbox.topLevelItemCount(); ++top) {
            const QString before = serviceDate(outbox.topLevelItem(top - 1));
            const QString after = serviceDate(outbox.topLevelItem(top));
            QVERIFY2(order == Qt::AscendingOrder ? before <= after : before >= after, qPrintable(before + after));
        }
    }

    // A text changed on a shown row: the view is told, and the row sorts and is found by its new text.
    void changedTextsAreShownSortedAndSearched()
    {
        FolderView contacts(nullptr, nullptr, FolderView::ContactsList, 0);
        // Sorted by name, so a new name must move the row.
        contacts.header()->setSortIndicator(1, Qt::AscendingOrder);
        contacts.addContactItem(contact(1, 0, QStringLiteral("Ann")));
        contacts.addContactItem(contact(2, 0, QStringLiteral("Bob")));
        QTreeWidgetItem *ann = contacts.findItem(1, ObjectType::Contact);
        QSignalSpy changed(contacts.model(), &QAbstractItemModel::dataChanged);
        // Same id with a new name: the row is updated in place, not added.
        contacts.addContactItem(contact(1, 0, QStringLiteral("Zed")));
        QVERIFY(!changed.isEmpty());
        // Zed now sorts after Bob, at index 1, and it is still the same item.
        QCOMPARE(contacts.topLevelItem(1), ann);
        // The model returns the new text, so the view shows it.
        QCOMPARE(contacts.model()->index(1, 1).data().toString(), QStringLiteral("Zed"));
        // The filter ignores case: "zed" matches "Zed".
        contacts.applyFilter(QStringLiteral("zed"));
        QVERIFY(!ann->isHidden());
        QVERIFY(contacts.topLevelItem(0)->isHidden());
    }

    void contactRowsFollowTheirGroup()
    {
        FolderView contacts(nullptr, nullptr, FolderView::ContactsList, 0);
        contacts.addGroupItem(group(10, QStringLiteral("Friends")));
        contacts.addGroupItem(group(11, QStringLiteral("Work")));
        contacts.addContactItem(contact(1, 10, QStringLiteral("Ann"), QStringLiteral("+3311")));
        QTreeWidgetItem *row = contacts.findItem(1, ObjectType::Contact);
        QCOMPARE(row->parent(), contacts.findGroupItem(10));

        // The same contact with group 11 moves its existing row under that group and takes the new
        // texts.
        contacts.addContactItem(contact(1, 11, QStringLiteral("Ann B"), QStringLiteral("+3312")));
        QCOMPARE(contacts.findItem(1, ObjectType::Contact), row);
        QCOMPARE(row->parent(), contacts.findGroupItem(11));
        QCOMPARE(row->text(1), QStringLiteral("Ann B"));
        QCOMPARE(row->text(2), QStringLiteral("+3312"));

        // A group that has no row: the contact is not shown and its old row stays as it was.
        auto lost = std::make_unique<CountedContact>(1, 0);
        lost->groupid = 12;
        contacts.addContactItem(std::move(lost));
        // The record for the missing group is destroyed, not kept.
        QCOMPARE(CountedContact::alive, 0);
        QCOMPARE(row->parent(), contacts.findGroupItem(11));
        QCOMPARE(row->text(1), QStringLiteral("Ann B"));

        // Group 0 puts the row back at top level.
        contacts.addContactItem(contact(1, 0, QStringLiteral("Ann C")));
        QVERIFY(!row->parent());
        QCOMPARE(contacts.indexOfTopLevelItem(row) >= 0, true);

        // Adding group 11 again renames its row; the top level now holds the two groups and Ann,
        // three rows.
        contacts.addGroupItem(group(11, QStringLiteral("Office")));
        QCOMPARE(contacts.findGroupItem(11)->text(1), QStringLiteral("Office"));
        QCOMPARE(contacts.topLevelItemCount(), 3);
    }

    void rowsShowAtTheirOwnHeight_data()
    {
        QTest::addColumn<QString>("language");
        // One row per language the application offers.
        for (const QString &code : languageCodes())
            QTest::newRow(qPrintable(code)) << code;
    }

    void rowsShowAtTheirOwnHeight()
    {
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(loadLanguage(translator, language));
        // Installed before the rows are added and retranslated, so every text is in that language.
        QCoreApplication::installTranslator(&translator);
        // Every kind of row, plain and bold; the list shows them all at one height.
        MeasuredList outbox(nullptr, nullptr, FolderView::OutboxList, 2);
        outbox.resize(900, 400);
        outbox.addItem(receivedFax(1, 2, QStringLiteral("2012-05-09 10:00:00"), QString(), 0));
        outbox.addItem(voice(2, 2, QStringLiteral("2012-05-09 11:00:00")));
        outbox.addItem(sentFax(3, 2, QStringLiteral("2012-05-09 12:00:00"), 2, 13, 3));
        outbox.addItem(sentSms(4, 2, QStringLiteral("2012-05-09 13:00:00"), -2));
        outbox.addFaxSentItem(pendingFax(1001, 2));
        outbox.addEmailItem(pendingEmail(1002, 2));
        // Updates the translated texts of rows already shown.
        outbox.retranslate();
        outbox.show();
        QVERIFY(QTest::qWaitForWindowExposed(&outbox));
        // Removed after the window is shown, before the rows are measured.
        QCoreApplication::removeTranslator(&translator);

        for (int top = 0; top < outbox.topLevelItemCount(); ++top) {
            QTreeWidgetItem *row = outbox.topLevelItem(top);
            // Each row is drawn at the height it asks for on its own, so no row is cut or padded
            // by a uniform row height.
            QCOMPARE(outbox.visualItemRect(row).height(), outbox.ownHeight(row));
        }
    }

    void rowsReleaseTheirRecords()
    {
        {
            FolderView inbox(nullptr, nullptr, FolderView::InboxList, inboxId);
            inbox.addFaxReceivedItem(std::make_unique<CountedFax>(1, 1));
            QTreeWidgetItem *row = inbox.topLevelItem(0);
            // Passing the existing row updates it in place: one of the two records is destroyed,
            // one stays alive.
            inbox.addFaxReceivedItem(std::make_unique<CountedFax>(1, 0), row);
            QCOMPARE(CountedFax::alive, 1);
            QCOMPARE(inbox.topLevelItemCount(), 1);
            // Removing a row destroys its record.
            inbox.removeItem(row);
            QCOMPARE(CountedFax::alive, 0);

            inbox.addFaxReceivedItem(std::make_unique<CountedFax>(2, 1));
            inbox.addFaxReceivedItem(std::make_unique<CountedFax>(3, 1));
            // clearItems destroys the records of all rows.
            inbox.clearItems();
            QCOMPARE(CountedFax::alive, 0);
            inbox.addFaxReceivedItem(std::make_unique<CountedFax>(4, 1));
        }
        // The list destroyed with record 4 still in it: the count is back to zero.
        QCOMPARE(CountedFax::alive, 0); // a list destroyed with rows releases them too

        FolderView contacts(nullptr, nullptr, FolderView::ContactsList, 0);
        // The second is copied into the shown record, then released.
        contacts.addContactItem(std::make_unique<CountedContact>(1, 0));
        contacts.addContactItem(std::make_unique<CountedContact>(1, 0));
        // Only the record of the shown row lives on.
        QCOMPARE(CountedContact::alive, 1);

        FolderView outbox(nullptr, nullptr, FolderView::OutboxList, 2);
        auto pending = std::make_unique<CountedPending>();
        pending->id = 1000;
        outbox.addFaxSentItem(std::move(pending));
        // Queuing swaps the pending record for a FaxSent record and destroys the pending one.
        outbox.queuePendingItem(outbox.topLevelItem(0), 5);
        QCOMPARE(CountedPending::alive, 0);
    }
};

QTEST_MAIN(ItemRowsTest)
#include "tst_itemrows.moc"
