// FolderView: the search filter.
#include "FolderView.h"

#include "CustomQTreeWidgetItem.h"

namespace {

// The empty filter matches every row; any other is looked for in the row's search text: its searched
// columns' texts joined by line breaks, as the row holds them (see RowTexts). Pending rows and Outlook
// contacts have no search text, so any filter hides them.
struct RowFilter
{
    RowFilter(const QString &text, Qt::CaseSensitivity cs) : text(text), cs(cs) {}

    bool matches(const QTreeWidgetItem *item) const
    {
        if (text.isEmpty())
            return true;
        if (item->type() != CustomQTreeWidgetItem::RowType)
            return false;
        return static_cast<const CustomQTreeWidgetItem *>(item)->searchText().contains(text, cs);
    }

    const QString &text;
    // That of searchCase for text.
    const Qt::CaseSensitivity cs;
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
