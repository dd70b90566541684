/*
 * Flattens a list's two-level tree into Rows in tree order, each top-level row followed by its
 * children, and appends every row's folded search text to one shared string that each Row
 * addresses by start and length. build fills it; rowsToChange then compares each row's stored
 * hidden state with the filter.
 */
#include "FilterIndex.h"

#include "CustomQTreeWidgetItem.h"
#include "FilterMatcher.h"

void FilterIndex::build(QTreeWidgetItem *root)
{
    clear();
    const int count = root->childCount();
    m_rows.reserve(std::size_t(count));
    for (int top = 0; top < count; ++top) {
        QTreeWidgetItem *row = root->child(top);
        add(row, top, -1);
        for (int position = 0; position < row->childCount(); ++position)
            add(row->child(position), position, top);
    }
    m_built = true;
}

void FilterIndex::add(QTreeWidgetItem *row, int position, int parentPosition)
{
    // Every row of a list is one that the list made (see FolderView).
    auto *listRow = static_cast<CustomQTreeWidgetItem *>(row);
    const QStringView text = listRow->searchText();
    // textStart is read before appending, so it marks where this row's text begins; appendFolded
    // writes as many units as the text has, so textLength spans it exactly.
    m_rows.push_back({listRow, position, parentPosition, qint32(m_foldedTexts.size()), qint32(text.size()),
                      listRow->filteredOut()});
    FilterMatcher::appendFolded(text, m_foldedTexts);
}

void FilterIndex::clear()
{
    if (!m_built)
        return;
    std::vector<Row>().swap(m_rows);
    m_foldedTexts = QString();
    m_built = false;
}

std::vector<std::size_t> FilterIndex::rowsToChange(const FilterMatcher &filter, bool shownRows, bool hiddenRows) const
{
    std::vector<std::size_t> changed;
    const QStringView texts(m_foldedTexts);
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const Row &entry = m_rows[i];
        if (entry.hidden ? !hiddenRows : !shownRows)
            continue;
        const bool hide = !filter.foundInFolded(texts.sliced(entry.textStart, entry.textLength));
        if (entry.hidden != hide)
            changed.push_back(i);
    }
    return changed;
}
