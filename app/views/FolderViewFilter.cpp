// FolderView: the search filter.
#include "FolderView.h"

#include "CustomQTreeWidgetItem.h"
#include "ObjectType.h"

namespace {

// The columns whose texts make up a row's search text, in the order of its parts. Each column shows what
// its part names: the Date column the date text with the list's time shift, Size the page count or
// duration, To/From the recipients or sender, Status the sent status; name, fax number and SMS number in
// the contacts list. Pending rows and Outlook contacts have no search text, so any filter hides them.
struct SearchColumns
{
    int count;
    int columns[4];
};

SearchColumns searchColumns(int type)
{
    switch (type) {
    case ObjectType::FaxSent:
        return {4, {4, 3, 1, 2}};
    case ObjectType::FaxReceived:
    case ObjectType::VoiceReceived:
        return {3, {4, 3, 1}};
    case ObjectType::SmsSent:
        return {3, {4, 1, 2}};
    case ObjectType::ContactGroup:
        return {1, {1}};
    case ObjectType::Contact:
        return {3, {3, 1, 2}};
    default:
        return {0, {}};
    }
}

// The empty filter matches every row; any other is looked for in the row's search text: its columns' texts
// joined by line breaks. Rows keep no search text of their own (a folded copy for every row cost a list of
// 50,000 rows some 6 MB): a filter without a line break can lie within one column only, so the columns are
// searched where the row holds them, one after the other, rather than joined into a copy for each row.

// The filter as every row is searched for it, prepared once for all of them; cs is that of searchCase for
// text.
struct RowFilter
{
    RowFilter(const QString &text, Qt::CaseSensitivity cs) : text(text), cs(cs), acrossColumns(text.contains(u'\n'))
    {
    }

    bool matches(const QTreeWidgetItem *item) const
    {
        if (text.isEmpty())
            return true;
        if (item->type() != CustomQTreeWidgetItem::RowType)
            return false;
        const auto *row = static_cast<const CustomQTreeWidgetItem *>(item);
        const SearchColumns search = searchColumns(row->recordType());
        if (!acrossColumns) {
            for (int i = 0; i < search.count; ++i) {
                if (row->columnText(search.columns[i]).contains(text, cs))
                    return true;
            }
            return false;
        }
        QString joined;
        for (int i = 0; i < search.count; ++i) {
            if (i > 0)
                joined += u'\n';
            joined += row->columnText(search.columns[i]);
        }
        return joined.contains(text, cs);
    }

    const QString &text;
    const Qt::CaseSensitivity cs;
    // A filter with a line break can only lie across columns: the row's texts are then joined.
    const bool acrossColumns;
};

// A filter without cased characters (digits and signs, most of what is looked for in these lists) finds with
// regard to case what it finds without, since case folding turns only cased characters into cased ones; and
// the search with regard to case is several times faster.
Qt::CaseSensitivity searchCase(const QString &filter)
{
    const bool uncased = filter.toCaseFolded() == filter && filter.toUpper() == filter && filter.toLower() == filter;
    return uncased ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

// Which rows a new filter can change, given the one the rows are filtered by now.
enum class Recheck { AllRows, ShownRows, HiddenRows };

Recheck rowsToRecheck(const QString &oldFilter, const QString &newFilter)
{
    // A row that lacks the old text lacks any text that contains it, and a row that holds the old text holds
    // every part of it.
    if (!oldFilter.isEmpty() && newFilter.contains(oldFilter, Qt::CaseInsensitive))
        return Recheck::ShownRows;
    if (!newFilter.isEmpty() && oldFilter.contains(newFilter, Qt::CaseInsensitive))
        return Recheck::HiddenRows;
    return Recheck::AllRows;
}

} // namespace

void FolderView::applyFilter(const QString &text)
{
    const Recheck recheck = rowsToRecheck(m_filterText, text);
    // Without a filter every row is shown, so the first keystroke need not ask the view row by row.
    const bool noneHidden = m_filterText.isEmpty();
    m_filterText = text;
    m_filterCase = searchCase(text);
    refilterRows(recheck == Recheck::AllRows || recheck == Recheck::ShownRows,
                 recheck == Recheck::AllRows || recheck == Recheck::HiddenRows, noneHidden);
    eventRefreshMenu();
}

void FolderView::filterItem(QTreeWidgetItem *row)
{
    // Called after every change of a row's texts. A row on its way into the list is filtered once it is there: hiding needs the list.
    if (!row->treeWidget())
        return;
    const bool hide = !RowFilter(m_filterText, m_filterCase).matches(row);
    if (row->isHidden() != hide)
        row->setHidden(hide);
}

void FolderView::refilterRows(bool shownRows, bool hiddenRows, bool noneHidden)
{
    // By position rather than row by row: a row finds its own position by a search once the rows have
    // been sorted.
    const RowFilter filter(m_filterText, m_filterCase);
    const auto filterRow = [&](QTreeWidgetItem *row, int position, const QModelIndex &parent) {
        const bool hidden = !noneHidden && isRowHidden(position, parent);
        if (hidden ? !hiddenRows : !shownRows)
            return;
        const bool hide = !filter.matches(row);
        if (hidden != hide)
            setRowHidden(position, parent, hide);
    };
    // A group's rows right after the group, while it is still at hand: a second walk over the top-level
    // rows to find the groups would fetch each of them from memory again.
    QTreeWidgetItem *root = invisibleRootItem();
    for (int top = 0; top < root->childCount(); ++top) {
        QTreeWidgetItem *row = root->child(top);
        filterRow(row, top, QModelIndex());
        if (row->childCount() == 0)
            continue;
        const QModelIndex group = model()->index(top, 0);
        for (int position = 0; position < row->childCount(); ++position)
            filterRow(row->child(position), position, group);
    }
}
