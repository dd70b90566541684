// The baseline of start_bench: a bare Qt reader of the program's cache file. It reads the cache's tables with
// forward-only QtSql queries and fills bare QTreeWidgets, one for each folder and one for the contacts, with
// the texts that the program's lists show (dates shifted by the cache's time shift and written digit by digit,
// unread rows bold, each list sorted once, the item lists by date in time order), shows them in an 800x600
// window beside a tree of the folders with their counts, the Inbox current, and writes "list painted" on stderr
// when the Inbox first paints. Its rows store their icon and font, or with --answering answer them when asked,
// as the program's rows do.
// Usage: start_bench_reader [--answering] <cache.db>

#include "BareRows.h"

#include <QApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QStyle>
#include <QTreeWidget>
#include <cstdio>
#include <cstring>

namespace {

// Prints the mark at the widget's first painting.
class PaintMark : public QObject
{
public:
    using QObject::QObject;

protected:
    // Prints the mark on the first Paint event and then uninstalls itself, so later paints print
    // nothing; the base call returns false, so the paint still goes ahead.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            std::fputs("list painted\n", stderr);
            std::fflush(stderr);
            watched->removeEventFilter(this);
        }
        return QObject::eventFilter(watched, event);
    }
};

// "2012-05-09 11:00:00" read digit by digit, as seconds from the start of the Julian days; 0 for another form.
qint64 serviceSeconds(QStringView text)
{
    // Only the 19-character form "yyyy-MM-dd hh:mm:ss" is parsed; any other length gives 0.
    if (text.size() != 19)
        return 0;
    // Reads a fixed run of digits as a decimal number, e.g. number(5, 2) on "2012-05-09 11:00:00"
    // gives 5.
    const auto number = [text](qsizetype from, qsizetype length) {
        int value = 0;
        for (qsizetype i = from; i < from + length; ++i)
            value = value * 10 + (text[i].unicode() - u'0');
        return value;
    };
    const QDate day(number(0, 4), number(5, 2), number(8, 2));
    // Day and time share one scale, so adding the time shift can carry across midnight, and
    // displayDate can split the value back with / and % 86400.
    return day.toJulianDay() * 86400 + number(11, 2) * 3600 + number(14, 2) * 60 + number(17, 2);
}

// Those seconds as "09-05-2012 11:00:00".
QString displayDate(qint64 seconds)
{
    int year = 0;
    int month = 0;
    int day = 0;
    // The day number and the time of day are the quotient and remainder of the same 86400 used by
    // serviceSeconds.
    QDate::fromJulianDay(seconds / 86400).getDate(&year, &month, &day);
    const int second = int(seconds % 86400);
    // A fixed 19-character buffer, whose separators and digits are set in place.
    QString text(19, u' ');
    // Writes digits from the last position back, padding with zeros, e.g. put(3, 5, 2) writes '0'
    // then '5'.
    const auto put = [&text](qsizetype at, int number, int digits) {
        for (int i = digits - 1; i >= 0; --i, number /= 10)
            text[at + i] = QChar(u'0' + number % 10);
    };
    put(0, day, 2);
    text[2] = u'-';
    put(3, month, 2);
    text[5] = u'-';
    put(6, year, 4);
    put(11, second / 3600, 2);
    text[13] = u':';
    put(14, second / 60 % 60, 2);
    text[16] = u':';
    put(17, second % 60, 2);
    return text;
}

struct Reader
{
    // Chooses AnsweringRow over plain rows in bareRow.
    bool answering = false;
    // Seconds added to every service date before it is shown and sorted.
    int timeShift = 0;
    // Inbox and Outbox ids come from the cache's settings table and pick the rows of the two fixed
    // lists in main.
    int inboxId = 0;
    int outboxId = 0;
    // Filled per folder id as the item tables are read; an id is added on its first row.
    QHash<int, QList<QTreeWidgetItem *>> rows; // by folder id
    QHash<int, QString> folderNames;           // user folders
    QList<QTreeWidgetItem *> contacts;
    // Column 0 gets the file icon and column 1 a null icon, which both row kinds skip;
    // AnsweringRow keeps a pointer to this array, so the Reader must outlive its rows, as it does
    // in main.
    const QIcon icons[2] = {QApplication::style()->standardIcon(QStyle::SP_FileIcon), QIcon()};

    // 1 and 2 have their own text; every other value reads as Failure.
    static QString status(int sentStatus)
    {
        switch (sentStatus) {
        case 1:
            return QStringLiteral("Success");
        case 2:
            return QStringLiteral("In queue");
        default:
            return QStringLiteral("Failure");
        }
    }

    static QString recipients(int count, const QString &recipient)
    {
        // One recipient shows its number; 3 shows "3 recipients".
        return count == 1 ? recipient : QStringLiteral("%1 recipients").arg(count);
    }

    // texts without the date, which goes last.
    void addRow(int folderId, int status, const QString &serviceDate, QStringList texts)
    {
        // "2012-05-09 23:30:00" with a shift of 3600 gives the next day, shown as "10-05-2012
        // 00:30:00"; the row keeps these seconds so the Date column sorts in time order.
        const qint64 when = serviceSeconds(serviceDate) + timeShift;
        texts.append(displayDate(when));
        // Status 0 marks the row unread, which makes columns 1 to 4 bold.
        QTreeWidgetItem *row = bareRow(answering, texts, when, icons, status == 0);
        // The rows are leaves; the flag spares the view its checks for children.
        row->setFlags(row->flags() | Qt::ItemNeverHasChildren);
        rows[folderId].append(row);
    }

    // A contact or a group, by name.
    QTreeWidgetItem *contactRow(const QStringList &texts) const
    {
        // Contact lists sort by name, so the date seconds are left at 0.
        return bareRow(answering, texts, 0, icons, false);
    }

    void read()
    {
        // Uses the default connection opened in main; forward-only keeps QtSql from caching rows
        // already passed.
        QSqlQuery query;
        query.setForwardOnly(true);
        // The settings are read first because addRow needs timeShift for every item row below.
        query.exec(QStringLiteral("SELECT parameter, value FROM settings"));
        while (query.next()) {
            const QString name = query.value(0).toString();
            if (name == QLatin1String("TIME_SHIFT"))
                timeShift = query.value(1).toInt();
            else if (name == QLatin1String("INBOX_ID"))
                inboxId = query.value(1).toInt();
            else if (name == QLatin1String("OUTBOX_ID"))
                outboxId = query.value(1).toInt();
        }
        query.exec(QStringLiteral("SELECT id, foldertype, name FROM folder"));
        while (query.next()) {
            // Folders of type 1 or 2 are skipped, so only the other folders get lists of their own
            // in main.
            if (query.value(1).toInt() != 1 && query.value(1).toInt() != 2)
                folderNames.insert(query.value(0).toInt(), query.value(2).toString());
        }
        // Shown in the Name column when a received item has no sender.
        const QString masked = QStringLiteral("************");
        query.exec(QStringLiteral("SELECT folderid, status, date, pagescount, sender FROM faxreceived"));
        while (query.next()) {
            const QString sender = query.value(4).toString();
            // Columns are icon, name, status and size; received items leave status empty and
            // addRow appends the date.
            addRow(query.value(0).toInt(), query.value(1).toInt(), query.value(2).toString(),
                   {QString(), sender.isEmpty() ? masked : sender, QString(), query.value(3).toString()});
        }
        query.exec(QStringLiteral("SELECT folderid, status, date, duration, sender FROM voicereceived"));
        while (query.next()) {
            const int duration = query.value(3).toInt();
            const QString sender = query.value(4).toString();
            addRow(query.value(0).toInt(), query.value(1).toInt(), query.value(2).toString(),
                   {QString(), sender.isEmpty() ? masked : sender, QString(),
                    QString::asprintf("%.2d:%.2d", duration / 60, duration % 60)});
        }
        query.exec(QStringLiteral(
            "SELECT folderid, status, sentstatus, date, pagescount, recipients, recipient FROM faxsent"));
        while (query.next())
            addRow(query.value(0).toInt(), query.value(1).toInt(), query.value(3).toString(),
                   {QString(), recipients(query.value(5).toInt(), query.value(6).toString()),
                    status(query.value(2).toInt()), query.value(4).toString()});
        query.exec(QStringLiteral("SELECT folderid, status, sentstatus, date, recipients, recipient FROM smssent"));
        while (query.next())
            addRow(query.value(0).toInt(), query.value(1).toInt(), query.value(3).toString(),
                   {QString(), recipients(query.value(4).toInt(), query.value(5).toString()),
                    status(query.value(2).toInt()), QStringLiteral("1")});
        // Groups are read before contacts so that each contact can be put under its group; an
        // unknown group id, such as 0, puts the contact at the top level.
        QHash<int, QTreeWidgetItem *> groups;
        query.exec(QStringLiteral("SELECT id, name FROM contactgroup"));
        while (query.next()) {
            QTreeWidgetItem *group = contactRow({QString(), query.value(1).toString()});
            groups.insert(query.value(0).toInt(), group);
            contacts.append(group);
        }
        query.exec(QStringLiteral("SELECT groupid, name, number, gsmnumber FROM contact"));
        while (query.next()) {
            QTreeWidgetItem *contact = contactRow(
                {QString(), query.value(1).toString(), query.value(2).toString(), query.value(3).toString()});
            if (QTreeWidgetItem *group = groups.value(query.value(0).toInt()))
                group->addChild(contact);
            else
                contacts.append(contact);
        }
    }
};

// Builds one five-column list from the given rows, which the widget then owns.
QTreeWidget *listOf(const QList<QTreeWidgetItem *> &rows, int sortColumn, Qt::SortOrder order)
{
    auto *list = new QTreeWidget;
    list->setColumnCount(5);
    list->setHeaderLabels({QString(), QStringLiteral("Name"), QStringLiteral("Status"), QStringLiteral("Size"),
                           QStringLiteral("Date")});
    list->setUniformRowHeights(true);
    list->addTopLevelItems(rows);
    // Sorts once here rather than turning on the widget's sorting, which would sort all rows
    // again.
    sortOnce(list, sortColumn, order);
    return list;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    // Either exactly one argument, the file, or "--answering" followed by the file; the file is
    // always the last argument.
    const bool answering = argc == 3 && std::strcmp(argv[1], "--answering") == 0;
    if (argc != 2 && !answering) {
        std::fprintf(stderr, "usage: start_bench_reader [--answering] <cache.db>\n");
        return 2;
    }
    const char *file = argv[argc - 1];
    // Registered as the default connection, which Reader's queries use without naming it.
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    database.setDatabaseName(QString::fromLocal8Bit(file));
    if (!database.open()) {
        std::fprintf(stderr, "start_bench_reader: %s cannot be opened\n", file);
        return 1;
    }
    Reader reader;
    reader.answering = answering;
    reader.read();

    QWidget window;
    window.resize(800, 600);
    auto *layout = new QHBoxLayout(&window);
    auto *folders = new QTreeWidget;
    folders->setHeaderHidden(true);
    auto *stack = new QStackedWidget;
    layout->addWidget(folders, 1);
    layout->addWidget(stack, 4);
    // Adds a "Name(count)" entry to the folder tree and the list to the stack, in the same order.
    const auto addList = [&](const QString &name, QTreeWidget *list, int count) {
        folders->addTopLevelItem(new QTreeWidgetItem({QStringLiteral("%1(%2)").arg(name).arg(count)}));
        stack->addWidget(list);
    };
    // Item lists sort by the Date column with the newest first; the contacts sort by name.
    QTreeWidget *inbox = listOf(reader.rows.value(reader.inboxId), 4, Qt::DescendingOrder);
    addList(QStringLiteral("Inbox"), inbox, inbox->topLevelItemCount());
    QTreeWidget *outbox = listOf(reader.rows.value(reader.outboxId), 4, Qt::DescendingOrder);
    addList(QStringLiteral("Outbox"), outbox, outbox->topLevelItemCount());
    addList(QStringLiteral("Contacts"), listOf(reader.contacts, 1, Qt::AscendingOrder),
            int(reader.contacts.size()));
    // User folders follow the hash's order.
    for (auto folder = reader.folderNames.cbegin(); folder != reader.folderNames.cend(); ++folder) {
        QTreeWidget *list = listOf(reader.rows.value(folder.key()), 4, Qt::DescendingOrder);
        addList(folder.value(), list, list->topLevelItemCount());
    }
    // The Inbox is made current before the window shows, so its list is the one that paints first.
    stack->setCurrentWidget(inbox);
    // Items are painted on the viewport, so the filter goes there; parented to the Inbox, the
    // filter goes with it.
    inbox->viewport()->installEventFilter(new PaintMark(inbox));
    window.show();
    return application.exec();
}
