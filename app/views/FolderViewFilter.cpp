// FolderView: the search filter.
#include "FolderView.h"

#include "CustomQTreeWidgetItem.h"

namespace {

// Every row of a list is one that the list made (see the class comment).
const CustomQTreeWidgetItem *rowOf(const QTreeWidgetItem *row)
{
    return static_cast<const CustomQTreeWidgetItem *>(row);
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
    // The empty filter matches every row; any other is looked for in the row's search text: its searched
    // columns' texts joined by line breaks, as the row holds them (see RowTexts). Pending rows and Outlook
    // contacts have no search text, so any filter hides them.
    const bool hide = !m_filter.foundIn(rowOf(row)->searchText());
    if (isFilteredOut(row) != hide) {
        setFilteredOut(row, hide);
        m_filterIndex.clear();
    }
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
    if (!m_filterIndex.isBuilt())
        m_filterIndex.build(invisibleRootItem());
    const std::vector<std::size_t> changed = m_filterIndex.rowsToChange(m_filter, shownRows, hiddenRows);
    // The rows lie wherever they were made: each one's line of memory is asked for a few rows before it is
    // written, rather than waited for in turn.
    constexpr std::size_t ahead = 16;
    for (std::size_t k = 0; k < changed.size(); ++k) {
        if (k + ahead < changed.size())
            m_filterIndex.row(changed[k + ahead]).row->prefetchFilteredOut();
        const FilterIndex::Row &entry = m_filterIndex.row(changed[k]);
        const bool hide = !entry.hidden;
        m_filterIndex.setHidden(changed[k], hide);
        const QModelIndex parent = entry.parentPosition < 0 ? QModelIndex() : model()->index(entry.parentPosition, 0);
        setFilteredOut(entry.row, hide, entry.position, parent);
    }
}
