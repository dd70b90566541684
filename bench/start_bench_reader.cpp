// The baseline of start_bench: a bare Qt reader of the program's cache file. It reads the cache's tables with
// QtSql and fills plain QTreeWidgets, one for each folder and one for the contacts, with the texts that the
// program's lists show (dates shifted by the cache's time shift, unread rows bold, each list sorted once),
// shows them in an 800x600 window beside a tree of the folders with their counts, the Inbox current, and
// writes "list painted" on stderr when the Inbox first paints.
// Usage: start_bench_reader <cache.db>

#include <QApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QStyle>
#include <QTimeZone>
#include <QTreeWidget>
#include <cstdio>

namespace {

// Prints the mark at the widget's first painting.
class PaintMark : public QObject
{
public:
    using QObject::QObject;

protected:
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

struct Reader
{
    int timeShift = 0;
    int inboxId = 0;
    int outboxId = 0;
    QHash<int, QList<QTreeWidgetItem *>> rows; // by folder id
    QHash<int, QString> folderNames;           // user folders
    QList<QTreeWidgetItem *> contacts;
    QIcon icon = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
    QFont bold = [] {
        QFont font;
        font.setBold(true);
        return font;
    }();

    // "2012-05-09 11:00:00" shifted, as "09-05-2012 11:00:00".
    QString date(const QString &service) const
    {
        const QStringView text(service);
        if (text.size() < 19)
            return service;
        const QDateTime parsed(QDate(text.mid(0, 4).toInt(), text.mid(5, 2).toInt(), text.mid(8, 2).toInt()),
                               QTime(text.mid(11, 2).toInt(), text.mid(14, 2).toInt(), text.mid(17, 2).toInt()),
                               QTimeZone::utc());
        const QDateTime shifted = parsed.addSecs(timeShift);
        const QDate day = shifted.date();
        const QTime time = shifted.time();
        return QString::asprintf("%02d-%02d-%04d %02d:%02d:%02d", day.day(), day.month(), day.year(), time.hour(),
                                 time.minute(), time.second());
    }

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
        return count == 1 ? recipient : QStringLiteral("%1 recipients").arg(count);
    }

    void addRow(int folderId, int unread, const QStringList &texts)
    {
        auto *row = new QTreeWidgetItem(texts);
        row->setFlags(row->flags() | Qt::ItemNeverHasChildren);
        row->setIcon(0, icon);
        if (unread == 0) {
            for (int column = 1; column <= 4; ++column)
                row->setFont(column, bold);
        }
        rows[folderId].append(row);
    }

    void read()
    {
        QSqlQuery query;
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
            if (query.value(1).toInt() != 1 && query.value(1).toInt() != 2)
                folderNames.insert(query.value(0).toInt(), query.value(2).toString());
        }
        const QString masked = QStringLiteral("************");
        query.exec(QStringLiteral("SELECT folderid, status, date, pagescount, sender FROM faxreceived"));
        while (query.next()) {
            const QString sender = query.value(4).toString();
            addRow(query.value(0).toInt(), query.value(1).toInt(),
                   {QString(), sender.isEmpty() ? masked : sender, QString(), query.value(3).toString(),
                    date(query.value(2).toString())});
        }
        query.exec(QStringLiteral("SELECT folderid, status, date, duration, sender FROM voicereceived"));
        while (query.next()) {
            const int duration = query.value(3).toInt();
            const QString sender = query.value(4).toString();
            addRow(query.value(0).toInt(), query.value(1).toInt(),
                   {QString(), sender.isEmpty() ? masked : sender, QString(),
                    QString::asprintf("%.2d:%.2d", duration / 60, duration % 60), date(query.value(2).toString())});
        }
        query.exec(QStringLiteral(
            "SELECT folderid, status, sentstatus, date, pagescount, recipients, recipient FROM faxsent"));
        while (query.next())
            addRow(query.value(0).toInt(), query.value(1).toInt(),
                   {QString(), recipients(query.value(5).toInt(), query.value(6).toString()),
                    status(query.value(2).toInt()), query.value(4).toString(), date(query.value(3).toString())});
        query.exec(QStringLiteral("SELECT folderid, status, sentstatus, date, recipients, recipient FROM smssent"));
        while (query.next())
            addRow(query.value(0).toInt(), query.value(1).toInt(),
                   {QString(), recipients(query.value(4).toInt(), query.value(5).toString()),
                    status(query.value(2).toInt()), QStringLiteral("1"), date(query.value(3).toString())});
        QHash<int, QTreeWidgetItem *> groups;
        query.exec(QStringLiteral("SELECT id, name FROM contactgroup"));
        while (query.next()) {
            auto *group = new QTreeWidgetItem({QString(), query.value(1).toString()});
            group->setIcon(0, icon);
            groups.insert(query.value(0).toInt(), group);
            contacts.append(group);
        }
        query.exec(QStringLiteral("SELECT groupid, name, number, gsmnumber FROM contact"));
        while (query.next()) {
            auto *contact = new QTreeWidgetItem(
                {QString(), query.value(1).toString(), query.value(2).toString(), query.value(3).toString()});
            contact->setIcon(0, icon);
            if (QTreeWidgetItem *group = groups.value(query.value(0).toInt()))
                group->addChild(contact);
            else
                contacts.append(contact);
        }
    }
};

QTreeWidget *listOf(const QList<QTreeWidgetItem *> &rows, int sortColumn, Qt::SortOrder order)
{
    auto *list = new QTreeWidget;
    list->setColumnCount(5);
    list->setHeaderLabels({QString(), QStringLiteral("Name"), QStringLiteral("Status"), QStringLiteral("Size"),
                           QStringLiteral("Date")});
    list->setUniformRowHeights(true);
    list->addTopLevelItems(rows);
    list->sortItems(sortColumn, order);
    list->setSortingEnabled(true);
    return list;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: start_bench_reader <cache.db>\n");
        return 2;
    }
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    database.setDatabaseName(QString::fromLocal8Bit(argv[1]));
    if (!database.open()) {
        std::fprintf(stderr, "start_bench_reader: %s cannot be opened\n", argv[1]);
        return 1;
    }
    Reader reader;
    reader.read();

    QWidget window;
    window.resize(800, 600);
    auto *layout = new QHBoxLayout(&window);
    auto *folders = new QTreeWidget;
    folders->setHeaderHidden(true);
    auto *stack = new QStackedWidget;
    layout->addWidget(folders, 1);
    layout->addWidget(stack, 4);
    const auto addList = [&](const QString &name, QTreeWidget *list, int count) {
        folders->addTopLevelItem(new QTreeWidgetItem({QStringLiteral("%1(%2)").arg(name).arg(count)}));
        stack->addWidget(list);
    };
    QTreeWidget *inbox = listOf(reader.rows.value(reader.inboxId), 4, Qt::DescendingOrder);
    addList(QStringLiteral("Inbox"), inbox, inbox->topLevelItemCount());
    QTreeWidget *outbox = listOf(reader.rows.value(reader.outboxId), 4, Qt::DescendingOrder);
    addList(QStringLiteral("Outbox"), outbox, outbox->topLevelItemCount());
    addList(QStringLiteral("Contacts"), listOf(reader.contacts, 1, Qt::AscendingOrder),
            int(reader.contacts.size()));
    for (auto folder = reader.folderNames.cbegin(); folder != reader.folderNames.cend(); ++folder) {
        QTreeWidget *list = listOf(reader.rows.value(folder.key()), 4, Qt::DescendingOrder);
        addList(folder.value(), list, list->topLevelItemCount());
    }
    stack->setCurrentWidget(inbox);
    inbox->viewport()->installEventFilter(new PaintMark(inbox));
    window.show();
    return application.exec();
}
