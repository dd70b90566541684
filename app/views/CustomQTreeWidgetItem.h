#pragma once

#include "BaseObject.h"
#include "RowTexts.h"

#include <QBrush>
#include <QTreeWidgetItem>
#include <memory>

// One row of an item list or of the contacts list. The row owns the record it shows, which column 0 gives
// under Qt::UserRole: replacing the record or deleting the row releases it, so no list operation has to.
// Sorting reads the record's pointer rather than a variant. What follows from the record alone (the icons,
// the bold font of an unread item, the pointer under Qt::UserRole) is answered from it when asked rather
// than stored in the row: a list of 50,000 rows would hold each of them 50,000 times. The texts of columns 1
// to 4 are the row's own, in one string (see RowTexts), rather than variants in the tree widget's list: the
// search reads them in place, without a variant's copy and its reference counts for each searched column of
// every row.
class CustomQTreeWidgetItem : public QTreeWidgetItem
{
public:
    static constexpr int RowType = QTreeWidgetItem::UserType + 1;

    static constexpr int firstTextColumn = RowTexts::firstColumn;
    static constexpr int lastTextColumn = RowTexts::lastColumn;

    // record may be null; texts fill the columns from column 0 on.
    explicit CustomQTreeWidgetItem(std::unique_ptr<BaseObject> record = nullptr,
                                   const QStringList &texts = QStringList());

    // Sort order of the lists: column 0 by object type and then name, sender or recipients; column 4 by the
    // shifted date; the other columns by their text; every comparison without regard to case.
    bool operator<(const QTreeWidgetItem &other) const override;
    // Besides the stored texts: the record under Qt::UserRole in column 0, the icons of columns 0 and 1, the
    // bold font of columns 1 to 4 while a list item is unread, and the tool tip of a pending send, or the
    // colour and tool tip of a new group or contact, that the service refused (why, and that it will be tried
    // again), made when asked for, in the language then in use.
    QVariant data(int column, int role) const override;
    // A text of columns 1 to 4 goes to the row's member (setText comes here too); anything else to the
    // tree widget's list.
    void setData(int column, int role, const QVariant &value) override;
    // Columns 1 to 4 at once: one string made for them, and the view told once.
    void setColumnTexts(const QStringView (&texts)[lastTextColumn - firstTextColumn + 1]);
    // The text of a column from 1 to 4 as the row holds it.
    QStringView columnText(int column) const { return m_texts.text(column); }
    // What the search filter is looked for in (see RowTexts::searchText).
    QStringView searchText() const { return m_texts.searchText(); }
    // The same order for a given sort column, for rows that are not in a list yet.
    static bool lessThan(const QTreeWidgetItem &row, const QTreeWidgetItem &other, int column);
    // Sorts rows stably as lessThan orders them by the column, in the given order.
    static void sortRows(QList<QTreeWidgetItem *> &rows, int column, Qt::SortOrder order);

    // The record a row shows, or null; it stays owned by the row.
    static BaseObject *record(const QTreeWidgetItem *row);
    // The same as the record type T that the row's kind says it is (the caller checked the type).
    template <typename T> static T *rowRecord(const QTreeWidgetItem *row) { return static_cast<T *>(record(row)); }
    // The one way to change a row's record: the row releases the one it held (null leaves it without one).
    void setRecord(std::unique_ptr<BaseObject> record);
    // The type of the record, or 0 without one: read from the row itself, it saves the filter a look into
    // the record of each of many thousand rows.
    int recordType() const { return m_recordType; }

    // Why the service refused to make the new group or contact this row shows (see
    // FolderView::creationRefusal); null for any other row.
    const QString *creationRefusal() const;

    // A pending Outbox row whose send the service confirmed: its id is the service's from then on, while
    // any other pending row still carries its task's id.
    bool sendConfirmed() const { return m_sendConfirmed; }
    void setSendConfirmed() { m_sendConfirmed = true; }

    // Whether the list's filter hides the row, as the list last told its view: the filter reads it here
    // rather than asking the view, a look-up of the row's index in a set, for each of many thousand rows.
    // A row that goes into a list is shown there, whatever it was before (see FolderView::insertSorted).
    bool filteredOut() const { return m_filteredOut; }
    void setFilteredOut(bool hidden) { m_filteredOut = hidden; }
    // Asks the memory for the line that setFilteredOut writes.
    void prefetchFilteredOut() { __builtin_prefetch(&m_filteredOut, 1); }

private:
    static int compareDates(const QTreeWidgetItem &row, const QTreeWidgetItem &other);
    // The Date column's order of any row, its own or that of its record.
    static qint64 dateOrderOf(const QTreeWidgetItem &row);
    static bool holdsText(int column, int role)
    {
        return column >= firstTextColumn && column <= lastTextColumn
               && (role == Qt::DisplayRole || role == Qt::EditRole);
    }

    // First, in what the base class leaves free at its end.
    bool m_filteredOut = false;
    RowTexts m_texts;
    std::unique_ptr<BaseObject> m_record;
    // The Date column's order (see dateOrder), taken from the record whenever the record or the date changes:
    // comparing it reads the row alone. One time shift moves every date of a list alike, so the order of the
    // service's dates is that of the dates shown.
    qint64 m_dateOrder = 0;
    int m_recordType = 0;
    bool m_sendConfirmed = false;
};

// The text colour of a new group, contact or folder that the service refused to make.
const QBrush &refusedCreationBrush();

// The sort key of column 0: the type code padded to 12 characters, then the name, sender or recipients.
QString itemSortKey(const BaseObject *record);
