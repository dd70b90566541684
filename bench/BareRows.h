#pragma once

#include <QFont>
#include <QHeaderView>
#include <QIcon>
#include <QTreeWidget>

// The baselines' rows. A list of items sorts by its Date column (4) in time order, as the program's lists do,
// not by the date's text ("dd-MM-yyyy hh:mm:ss", which orders by day of the month): a row keeps the seconds of
// its date for that. Every other column sorts by its text.
class DatedRow : public QTreeWidgetItem
{
public:
    static constexpr int dateColumn = 4;

    DatedRow(const QStringList &texts, qint64 when) : QTreeWidgetItem(texts), m_when(when) {}

    bool operator<(const QTreeWidgetItem &other) const override
    {
        const QTreeWidget *list = treeWidget();
        if (list && list->sortColumn() == dateColumn)
            return m_when < static_cast<const DatedRow &>(other).m_when;
        return QTreeWidgetItem::operator<(other);
    }

private:
    qint64 m_when;
};

// The bold font of an unread row's cells.
inline const QFont &boldFont()
{
    static const QFont bold = [] {
        QFont font;
        font.setBold(true);
        return font;
    }();
    return bold;
}

// A plain row stores its icons and, while unread, the bold font of columns 1 to 4 in the tree widget's list of
// values for each column.
inline DatedRow *plainRow(const QStringList &texts, qint64 when, const QIcon *icons, bool unread)
{
    auto *row = new DatedRow(texts, when);
    for (int column = 0; column < 2; ++column) {
        if (!icons[column].isNull())
            row->setIcon(column, icons[column]);
    }
    if (unread) {
        for (int column = 1; column <= DatedRow::dateColumn; ++column)
            row->setFont(column, boldFont());
    }
    return row;
}

// A row that answers its icons (a pair that many rows share) and its bold font when asked, as the program's
// rows do, rather than storing them.
class AnsweringRow : public DatedRow
{
public:
    AnsweringRow(const QStringList &texts, qint64 when, const QIcon *icons, bool unread)
        : DatedRow(texts, when), m_icons(icons), m_unread(unread)
    {
    }

    QVariant data(int column, int role) const override
    {
        if (role == Qt::DecorationRole && column < 2 && !m_icons[column].isNull())
            return m_icons[column];
        if (role == Qt::FontRole && m_unread && column >= 1 && column <= dateColumn)
            return boldFont();
        return DatedRow::data(column, role);
    }

private:
    const QIcon *m_icons;
    bool m_unread;
};

// The row of the kind asked for.
inline DatedRow *bareRow(bool answering, const QStringList &texts, qint64 when, const QIcon *icons, bool unread)
{
    return answering ? new AnsweringRow(texts, when, icons, unread) : plainRow(texts, when, icons, unread);
}

// Sorted once by the given column, the header then sorting it again when clicked: turning the tree widget's
// sorting on would sort every row a second time.
inline void sortOnce(QTreeWidget *list, int column, Qt::SortOrder order)
{
    list->sortItems(column, order);
    QHeaderView *header = list->header();
    header->setSortIndicatorShown(true);
    header->setSectionsClickable(true);
    QObject::connect(header, &QHeaderView::sortIndicatorChanged, list,
                     [list](int clicked, Qt::SortOrder clickedOrder) { list->sortItems(clicked, clickedOrder); });
}
