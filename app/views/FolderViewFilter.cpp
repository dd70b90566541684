// FolderView: the search filter.
#include "FolderView.h"

#include "CustomQTreeWidgetItem.h"
#include "FilterMatcher.h"

#include <vector>

namespace {

// Every row of a list is one that the list made (see the class comment).
const CustomQTreeWidgetItem *rowOf(const QTreeWidgetItem *row)
{
    return static_cast<const CustomQTreeWidgetItem *>(row);
}

// The empty filter matches every row; any other is looked for in the row's search text: its searched
// columns' texts joined by line breaks, as the row holds them (see RowTexts). Pending rows and Outlook
// contacts have no search text, so any filter hides them.
bool matches(const FilterMatcher &filter, const QTreeWidgetItem *row)
{
    return filter.foundIn(rowOf(row)->searchText());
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
    const Recheck recheck = rowsToRecheck(m_filter.text(), text);
    m_filter = FilterMatcher(text);
    refilterRows(recheck == Recheck::AllRows || recheck == Recheck::ShownRows,
                 recheck == Recheck::AllRows || recheck == Recheck::HiddenRows);
    eventRefreshMenu();
}

void FolderView::filterItem(QTreeWidgetItem *row)
{
    // Called after every change of a row's texts. A row on its way into the list is filtered once it is there: hiding needs the list.
    if (!row->treeWidget())
        return;
    const bool hide = !matches(m_filter, row);
    if (isFilteredOut(row) != hide)
        setFilteredOut(row, hide);
}

bool FolderView::isFilteredOut(const QTreeWidgetItem *row) const
{
    return rowOf(row)->filteredOut();
}

void FolderView::setFilteredOut(QTreeWidgetItem *row, bool hide, int position, const QModelIndex &parent)
{
    static_cast<CustomQTreeWidgetItem *>(row)->setFilteredOut(hide);
    // The view finds a row by its position faster than the row finds its own.
    if (position >= 0)
        setRowHidden(position, parent, hide);
    else
        row->setHidden(hide);
}

void FolderView::refilterRows(bool shownRows, bool hiddenRows)
{
    const auto filterRow = [&](QTreeWidgetItem *row, int position, const QModelIndex &parent) {
        const bool hidden = isFilteredOut(row);
        if (hidden ? !hiddenRows : !shownRows)
            return;
        const bool hide = !matches(m_filter, row);
        if (hidden != hide)
            setFilteredOut(row, hide, position, parent);
    };
    // A group's rows right after the group, while it is still at hand: a second walk over the top-level
    // rows to find the groups would fetch each of them from memory again.
    // The rows are taken once: each child() asks the model whether a sort is pending, and the walk reads
    // three rows a step.
    QTreeWidgetItem *root = invisibleRootItem();
    const int count = root->childCount();
    std::vector<QTreeWidgetItem *> rows(std::size_t(count), nullptr);
    for (int top = 0; top < count; ++top)
        rows[std::size_t(top)] = root->child(top);
    constexpr int fieldsAhead = 16;
    constexpr int textAhead = 8;
    for (int top = 0; top < count; ++top) {
        if (top + fieldsAhead < count)
            rowOf(rows[std::size_t(top + fieldsAhead)])->prefetchFilterFields();
        if (top + textAhead < count)
            rowOf(rows[std::size_t(top + textAhead)])->prefetchSearchText();
        QTreeWidgetItem *row = rows[std::size_t(top)];
        filterRow(row, top, QModelIndex());
        if (row->childCount() == 0)
            continue;
        const QModelIndex group = model()->index(top, 0);
        for (int position = 0; position < row->childCount(); ++position)
            filterRow(row->child(position), position, group);
    }
}
