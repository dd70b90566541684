// Loads 100,000 mixed records (or the number given, 1,000 at least) into the entity tree's lists (fillViews),
// adds 100 more, filters the current list by keystrokes (digits, and letters in a list whose senders' names
// hold upper and lower case), counts the heap the filled lists hold, and fills twice the records to show how
// the fill grows. Baselines, measured in the same run: bare QTreeWidgets, shown in a stacked layout like the
// lists, that get the same texts (made from the bytes of each text, so that their heap counts their strings),
// icons and bold font of unread items in one call per list and are sorted once by the same column in the same
// order (the Date column in time order), then take the 100 more items with sorting on; once with plain rows
// that store their icons and font, once with rows that answer them when asked, as the program's do. The
// keystroke's baseline is a setHidden loop over the current plain list with its texts case-folded in advance,
// which looks only at the rows a longer or shorter text can change. Times are the GUI thread's CPU time,
// events included (the layout and painting that a held list puts off too), the best of a few runs. Run
// offscreen from a Release build: QT_QPA_PLATFORM=offscreen bench/view_bench [records]

#include "BareRows.h"
#include "BaseForView.h"
#include "CustomQTreeWidgetItem.h"
#include "EntitiesView.h"
#include "FolderView.h"
#include "HeldWidgets.h"
#include "ServiceDate.h"
#include "RecordKinds.h"
#include "qtObjectsInfo.h"

#include <QApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QHeaderView>
#include <QElapsedTimer>
#include <QStackedLayout>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <malloc.h>
#include <time.h>
#include <memory>

namespace {

constexpr int defaultRecordCount = 100000;
// Below this the mix leaves a list too short to show what is measured.
constexpr int smallestRecordCount = 1000;
constexpr int groupCount = 50;
constexpr int inboxId = 1;
constexpr int outboxId = 2;
constexpr int firstUserFolderId = 101;
constexpr int userFolderCount = 8;
constexpr int repetitions = 3;

template <typename Record> void fillItem(Record &record, int n, int folderId)
{
    record.folderid = n % 10 == 0 ? firstUserFolderId + n % userFolderCount : folderId;
    record.status = n % 3 == 0 ? 0 : 1;
    record.date = serviceDate(n);
}

// Who sent an Inbox item: a number, a name in upper and lower case (a quarter of them), or nobody.
QString senderOf(int n, const QString &number)
{
    static const char *const names[] = {"Martin Dupont", "ANNA MARTIN",  "Emma Lambert", "Thomas Moreau",
                                        "office reception", "Camille Roux", "DR. AHMED", "Marketing"};
    if (n % 9 == 0)
        return QString();
    if (n % 4 == 1)
        return QString::fromLatin1(names[n / 4 % std::size(names)]);
    return number;
}

// Received faxes and voice messages in the Inbox, sent faxes and SMS in the Outbox, a tenth of the items
// in eight user folders; a tenth of the records are contacts, in 50 groups or without one.
qtObjectsInfo makeObjects(int recordCount)
{
    qtObjectsInfo objects;
    objects.shifttime = 3600;
    for (int type : {1, 2}) {
        QelFolderInfo folder(type, 0);
        folder.foldertype = type;
        objects.folders.append(folder);
    }
    for (int k = 0; k < userFolderCount; ++k) {
        QelFolderInfo folder(firstUserFolderId + k, 0);
        folder.name = QStringLiteral("Folder %1").arg(k);
        objects.folders.append(folder);
    }
    for (int id = 1; id <= groupCount; ++id) {
        qtContactGroupInfo group(id, 0);
        group.name = QStringLiteral("Group %1").arg(id);
        objects.contactgroups.append(group);
    }
    for (int n = groupCount; n < recordCount; ++n) {
        const QString number = QStringLiteral("+3220%1").arg(n);
        switch (n % 10) {
        case 0:
        case 1:
        case 2: {
            qtFAXReceivedInfo fax(n, 0);
            fillItem(fax, n, inboxId);
            fax.sender = senderOf(n, number);
            fax.pagescount = 1 + n % 20;
            objects.faxesreceived.append(fax);
            break;
        }
        case 3: {
            qtVOICEReceivedInfo voice(n, 0);
            fillItem(voice, n, inboxId);
            voice.sender = senderOf(n, number);
            voice.duration = n % 500;
            objects.voicesreceived.append(voice);
            break;
        }
        case 4:
        case 5: {
            qtFAXSentInfo fax(n, 0);
            fillItem(fax, n, outboxId);
            fax.recipients = 1 + n % 3;
            fax.recipient = number;
            fax.sentstatus = n % 4;
            fax.faxtype = 13 + n % 5;
            fax.pagescount = 1 + n % 7;
            objects.faxessent.append(fax);
            break;
        }
        case 6:
        case 7:
        case 8: {
            qtSMSSentInfo sms(n, 0);
            fillItem(sms, n, outboxId);
            sms.recipients = 1;
            sms.recipient = number;
            sms.sentstatus = 1;
            sms.content = QStringLiteral("Message %1").arg(n);
            objects.smsessent.append(sms);
            break;
        }
        default: {
            qtContactInfo contact(n, 0);
            contact.groupid = n % 3 ? 1 + n % groupCount : 0;
            contact.name = QStringLiteral("Contact %1").arg(n);
            contact.number = number;
            contact.gsmnumber = QStringLiteral("+3247%1").arg(n);
            objects.contacts.append(contact);
        }
        }
    }
    return objects;
}

std::size_t heapInUse()
{
    return mallinfo2().uordblks;
}

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Lets the lists lay out and paint what changed, as the event loop would before the user sees it, the work
// a held list put off included: the region timed ends only once no list is held.
void settle()
{
    QCoreApplication::processEvents();
    // Waiting costs no CPU time; the timer bounds each wait should a hold end without an event.
    QTimer wake;
    wake.start(50);
    QDeadlineTimer deadline(10000);
    while (anyWidgetHeld() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (anyWidgetHeld())
        std::fprintf(stderr, "view_bench: a list is still held after ten seconds\n");
    QCoreApplication::processEvents();
}

// The best of a few runs, in milliseconds of CPU time; prepare runs untimed before each. The first run goes
// to first when asked for.
double bestOf(const std::function<void()> &prepare, const std::function<void()> &run, double *first = nullptr)
{
    double best = 1e12;
    for (int i = 0; i < repetitions; ++i) {
        prepare();
        settle();
        const double start = threadCpuMs();
        run();
        settle();
        const double ms = threadCpuMs() - start;
        if (first && i == 0)
            *first = ms;
        best = std::min(best, ms);
    }
    return best;
}

// The tree and its lists shown as the main window shows them, the Inbox current.
struct Views
{
    Views()
    {
        stackHost.resize(800, 600);
        stackHost.show();
        tree.show();
    }

    QWidget stackHost;
    QStackedLayout *stack = new QStackedLayout(&stackHost);
    EntitiesView tree{nullptr, stack, nullptr, nullptr, nullptr};

    QList<FolderView *> lists() const
    {
        QList<FolderView *> all = {tree.viewByFolderId(inboxId), tree.viewByFolderId(outboxId), tree.contactsView()};
        for (int k = 0; k < userFolderCount; ++k)
            all.append(tree.viewByFolderId(firstUserFolderId + k));
        return all;
    }
};

// What a bare list shows of one row: the bytes of its texts, its icons (a pair from the table of pairs), the
// seconds of its date and whether it is unread.
struct BareRow
{
    std::vector<std::u16string> texts;
    const QIcon *icons = nullptr;
    qint64 when = 0;
    bool unread = false;
};

struct BareList
{
    QList<BareRow> rows;
    int sortColumn;
    Qt::SortOrder order;
};

struct BareContents
{
    QList<BareList> lists;
    // The distinct pairs of icons, by their cache keys; a map keeps each pair where it is.
    std::map<std::pair<qint64, qint64>, std::array<QIcon, 2>> iconPairs;
};

BareContents contentsOf(const QList<FolderView *> &lists)
{
    BareContents contents;
    for (FolderView *list : lists) {
        BareList bare{{}, list->sortColumn(), list->header()->sortIndicatorOrder()};
        for (int top = 0; top < list->topLevelItemCount(); ++top) {
            const QTreeWidgetItem *item = list->topLevelItem(top);
            BareRow row;
            for (int column = 0; column < list->columnCount(); ++column)
                row.texts.push_back(item->text(column).toStdU16String());
            const std::array<QIcon, 2> icons = {item->icon(0), item->icon(1)};
            row.icons = contents.iconPairs.try_emplace({icons[0].cacheKey(), icons[1].cacheKey()}, icons)
                            .first->second.data();
            const BaseObject *record = CustomQTreeWidgetItem::record(item);
            if (record && RecordKinds::isListItem(record->type)) {
                const auto *item = static_cast<const BaseForView *>(record);
                // One shift moves every date alike: the service's dates order the rows as the shown ones do.
                row.when = QDateTime::fromString(item->date, QStringLiteral("yyyy-MM-dd hh:mm:ss")).toSecsSinceEpoch();
                row.unread = item->status == 0;
            }
            bare.rows.append(row);
        }
        contents.lists.append(bare);
    }
    return contents;
}

QTreeWidgetItem *bareItem(const BareRow &row, bool answering)
{
    QStringList texts;
    for (const std::u16string &text : row.texts)
        texts.append(QString::fromStdU16String(text));
    return bareRow(answering, texts, row.when, row.icons, row.unread);
}

// Bare lists in a shown stacked layout, the first current.
struct BareViews
{
    BareViews()
    {
        host.resize(800, 600);
        host.show();
    }
    QWidget host;
    QStackedLayout *stack = new QStackedLayout(&host);
    std::vector<QTreeWidget *> lists;
};

void fillBare(BareViews &views, const BareContents &contents, bool answering)
{
    for (const BareList &content : contents.lists) {
        auto *list = new QTreeWidget;
        list->setColumnCount(5);
        QList<QTreeWidgetItem *> items;
        items.reserve(content.rows.size());
        for (const BareRow &row : content.rows)
            items.append(bareItem(row, answering));
        list->addTopLevelItems(items);
        sortOnce(list, content.sortColumn, content.order);
        views.stack->addWidget(list);
        views.lists.push_back(list);
    }
}

struct BareFigures
{
    double fill = 0;
    double add = 0;
    std::size_t heap = 0;
};

// The bare lists' fill and the heap they hold then.
BareFigures fillBareTimed(const BareContents &contents, bool answering, std::unique_ptr<BareViews> &bare)
{
    BareFigures figures;
    std::size_t heapBefore = 0;
    figures.fill = bestOf(
        [&] {
            bare.reset();
            settle();
            heapBefore = heapInUse();
            bare = std::make_unique<BareViews>();
        },
        [&] { fillBare(*bare, contents, answering); });
    figures.heap = heapInUse() - heapBefore;
    return figures;
}

// The bare lists' fill, the heap they hold then, and the 100 more items into their Inbox with sorting on.
BareFigures measureBare(const BareContents &contents, bool answering, std::unique_ptr<BareViews> &bare)
{
    BareFigures figures = fillBareTimed(contents, answering, bare);
    QTreeWidget *inbox = bare->lists.front();
    // Turning sorting on sorts the list once more; it is not timed.
    inbox->setSortingEnabled(true);
    const QList<BareRow> &inboxRows = contents.lists.front().rows;
    QList<QTreeWidgetItem *> batch;
    figures.add = bestOf(
        [&] {
            batch.clear();
            for (int n = 0; n < 100; ++n)
                batch.append(bareItem(inboxRows[n * 97 % inboxRows.size()], answering));
        },
        [&] { inbox->addTopLevelItems(batch); });
    return figures;
}

// fillViews into fresh lists, and the heap they hold once filled.
double measureFill(const qtObjectsInfo &objects, std::unique_ptr<Views> &views, std::size_t *heapAdded)
{
    std::size_t heapBefore = 0;
    const double fill = bestOf(
        [&] {
            views.reset();
            settle();
            heapBefore = heapInUse();
            views = std::make_unique<Views>();
        },
        [&] { views->tree.fillViews(objects); });
    *heapAdded = heapInUse() - heapBefore;
    return fill;
}

// The bare loop of the search box over a list's texts, case-folded in advance. It keeps which rows it shows,
// and a longer text that holds the one before looks only at the rows still shown, a shorter one only at the
// hidden rows: as the program's list does, and as anyone writing the loop for this one list would. A row is
// hidden by its position, which the loop has at hand: a row asked to hide itself looks for its position.
class BareFilter
{
public:
    explicit BareFilter(QTreeWidget *list) : list(list)
    {
        for (int top = 0; top < list->topLevelItemCount(); ++top) {
            const QTreeWidgetItem *item = list->topLevelItem(top);
            folded.append((item->text(4) + u'\n' + item->text(3) + u'\n' + item->text(1)).toCaseFolded());
        }
        shown.assign(std::size_t(folded.size()), true);
    }

    void apply(const QString &text)
    {
        const QString filter = text.toCaseFolded();
        const bool narrows = !current.isEmpty() && filter.contains(current);
        const bool widens = !narrows && current.contains(filter);
        for (int top = 0; top < folded.size(); ++top) {
            if ((narrows && !shown[top]) || (widens && shown[top]))
                continue;
            const bool show = folded[top].contains(filter);
            if (show != bool(shown[top])) {
                shown[top] = show;
                list->setRowHidden(top, QModelIndex(), !show);
            }
        }
        current = filter;
    }

    int hiddenCount() const { return int(std::count(shown.cbegin(), shown.cend(), false)); }

private:
    QTreeWidget *list;
    QStringList folded;
    std::vector<char> shown;
    QString current;
};

// The program's time beside the baselines', the ratio after each; one baseline where both kinds of rows do the
// same.
void printLine(const char *what, double ms, double plainMs, double answeringMs = -1)
{
    std::printf("%-48s %9.1f ms CPU   %9.1f ms %5.2fx", what, ms, plainMs, ms / plainMs);
    if (answeringMs >= 0)
        std::printf("   %9.1f ms %5.2fx", answeringMs, ms / answeringMs);
    std::printf("\n");
}

// A keystroke that takes the filter from one text to the next, in the program and in the bare loop; how many
// rows it leaves hidden.
struct Keystroke
{
    const char *what;
    QString from;
    QString to;
    double ms = 0;
    double bareMs = 0;
    int hidden = 0;
    int bareHidden = 0;
    double first = 0;
};

struct Growth
{
    double fill = 0;
    double plain = 0;
    double answering = 0;
};

// The fill of twice the records, the program's and both bare lists', each from fresh lists.
Growth fillTwice(int recordCount)
{
    const qtObjectsInfo objects = makeObjects(2 * recordCount);
    std::unique_ptr<Views> views;
    std::size_t heap = 0;
    Growth growth;
    growth.fill = measureFill(objects, views, &heap);
    const BareContents contents = contentsOf(views->lists());
    views.reset();
    std::unique_ptr<BareViews> bare;
    growth.answering = fillBareTimed(contents, true, bare).fill;
    growth.plain = fillBareTimed(contents, false, bare).fill;
    return growth;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // view_bench 20000 fills that many records (and twice as many for the fill's growth).
    const int recordCount = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : defaultRecordCount;
    if (recordCount < smallestRecordCount) {
        std::fprintf(stderr, "view_bench: sizes start at %d records, not %s\n", smallestRecordCount, argv[1]);
        return 1;
    }
    const qtObjectsInfo objects = makeObjects(recordCount);
    std::printf("%d records: %lld received faxes, %lld voice messages, %lld sent faxes, %lld sent SMS, %lld groups, "
                "%lld contacts\n\n",
                recordCount, qint64(objects.faxesreceived.size()), qint64(objects.voicesreceived.size()),
                qint64(objects.faxessent.size()), qint64(objects.smsessent.size()),
                qint64(objects.contactgroups.size()), qint64(objects.contacts.size()));

    std::unique_ptr<Views> views;
    std::size_t heapAdded = 0;
    const double fill = measureFill(objects, views, &heapAdded);

    // The bare lists of each kind in turn; the plain ones stay for the keystroke.
    const BareContents contents = contentsOf(views->lists());
    std::unique_ptr<BareViews> bare;
    const BareFigures answering = measureBare(contents, true, bare);
    const BareFigures plain = measureBare(contents, false, bare);

    // A sync batch of 100 new items into the filled lists.
    qtObjectsInfo batch;
    batch.shifttime = objects.shifttime;
    int round = 0;
    const double add = bestOf(
        [&] {
            batch.faxesreceived.clear();
            ++round;
            for (int n = 0; n < 100; ++n) {
                qtFAXReceivedInfo fax(recordCount + round * 100 + n, 0);
                fillItem(fax, n * 7919 + round, inboxId);
                fax.sender = QStringLiteral("+3221%1").arg(n);
                batch.faxesreceived.append(fax);
            }
        },
        [&] { views->tree.fillViews(batch); });

    // A keystroke into the search box over the current list, against the bare loop over the bare Inbox.
    FolderView *current = views->tree.currentView();
    QTreeWidget *bareCurrent = bare->lists.front();
    BareFilter bareFilter(bareCurrent);
    const auto hiddenCount = [current] {
        int hidden = 0;
        for (int top = 0; top < current->topLevelItemCount(); ++top)
            hidden += current->topLevelItem(top)->isHidden() ? 1 : 0;
        return hidden;
    };
    Keystroke keystrokes[] = {{"keystroke \"7\" over the current list", QString(), QStringLiteral("7")},
                              {"keystroke \"77\" over the current list", QStringLiteral("7"), QStringLiteral("77")},
                              {"letter \"m\" over the current list", QString(), QStringLiteral("m")},
                              {"two letters \"ma\" over the current list", QStringLiteral("m"), QStringLiteral("ma")}};
    for (Keystroke &keystroke : keystrokes) {
        keystroke.ms = bestOf([&] { views->tree.applyFilter(keystroke.from); },
                              [&] { views->tree.applyFilter(keystroke.to); }, &keystroke.first);
        keystroke.hidden = hiddenCount();
        keystroke.bareMs =
            bestOf([&] { bareFilter.apply(keystroke.from); }, [&] { bareFilter.apply(keystroke.to); });
        keystroke.bareHidden = bareFilter.hiddenCount();
    }
    const double clearing = bestOf([&] { views->tree.applyFilter(QStringLiteral("77")); }, [&] { views->tree.clearFilter(); });
    const double bareClearing =
        bestOf([&] { bareFilter.apply(QStringLiteral("77")); }, [&] { bareFilter.apply(QString()); });
    const int listRows = current->topLevelItemCount();
    const int bareRows = bareCurrent->topLevelItemCount();
    views.reset();
    bare.reset();
    const Growth twice = fillTwice(recordCount);

    std::printf("%-48s %9s          %-24s %s\n", "", "program", "plain rows", "answering rows");
    const QByteArray fillWhat = QStringLiteral("fill, %L1 records").arg(recordCount).toUtf8();
    printLine(fillWhat.constData(), fill, plain.fill, answering.fill);
    const QByteArray twiceWhat = QStringLiteral("fill, %L1 records").arg(2 * recordCount).toUtf8();
    printLine(twiceWhat.constData(), twice.fill, twice.plain, twice.answering);
    printLine("100 more items into the filled lists", add, plain.add, answering.add);
    for (const Keystroke &keystroke : keystrokes) {
        printLine(keystroke.what, keystroke.ms, keystroke.bareMs);
        std::printf("    (%d of %d rows hidden, in the bare list %d of %d; the first time %.1f ms CPU)\n",
                    keystroke.hidden, listRows, keystroke.bareHidden, bareRows, keystroke.first);
    }
    printLine("clearing the filter", clearing, bareClearing);
    std::printf("\nheap held by the filled lists          %8.1f MB (%.0f bytes a record)\n", heapAdded / 1048576.0,
                double(heapAdded) / recordCount);
    for (const auto &[name, figures] : {std::pair{"plain", plain}, std::pair{"answering", answering}})
        std::printf("heap held by the bare lists, %-9s %8.1f MB (%.0f bytes a record)\n", name,
                    figures.heap / 1048576.0, double(figures.heap) / recordCount);
    std::printf(
        "goals: fill 2.00x and 500 ms, add 2.00x, keystroke, letter and two letters 1.20x and 30 ms each, "
        "memory 1.50x at most; twice the records filled in 2.20x the time at most\n");
    const auto ratio = [](const Keystroke &keystroke) { return keystroke.ms / keystroke.bareMs; };
    for (const auto &[name, figures] : {std::pair{"plain", plain}, std::pair{"answering", answering}})
        std::printf("view_bench against %-9s rows: fill %.2fx, add %.2fx, keystroke %.2fx, letter %.2fx, two letters "
                    "%.2fx, memory %.2fx\n",
                    name, fill / figures.fill, add / figures.add, ratio(keystrokes[0]), ratio(keystrokes[2]),
                    ratio(keystrokes[3]), double(heapAdded) / double(figures.heap));
    std::printf(
        "view_bench: letter %.1f ms, two letters %.1f ms over %d rows; fill of %d against %d records %.2fx "
        "(plain rows %.2fx, answering rows %.2fx)\n",
        keystrokes[2].ms, keystrokes[3].ms, listRows, 2 * recordCount, recordCount, twice.fill / fill,
        twice.plain / plain.fill, twice.answering / answering.fill);
    return 0;
}
