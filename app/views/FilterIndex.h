#pragma once

#include <QString>
#include <QStringView>
#include <vector>

class CustomQTreeWidgetItem;
class FilterMatcher;
class QTreeWidgetItem;

// A list's rows as its search filter walks them, in tree order (a group's rows right after the group): each
// row's search text folded to one case, all of them in one run of memory, and whether the filter hides the
// row. The rows themselves lie wherever they were made, seldom in their list's order; a keystroke over many
// thousand of them reads this in order instead. It holds while the list's rows, their order and their texts
// stay as they were when it was built: the list drops it at any change of them (see FolderView).
class FilterIndex
{
public:
    struct Row
    {
        CustomQTreeWidgetItem *row;
        // The row's position under its parent, and the parent's position among the top-level rows (-1 for
        // a top-level row).
        int position;
        int parentPosition;
        qint32 textStart;
        qint32 textLength;
        bool hidden;
    };

    bool isBuilt() const { return m_built; }
    // Reads every row under root, and whether each is hidden, as the rows say.
    void build(QTreeWidgetItem *root);
    // Releases what it holds; built again by the next filter.
    void clear();

    const Row &row(std::size_t i) const { return m_rows[i]; }
    // The rows, by their place here, whose hidden state the filter changes: of the shown rows, the hidden
    // rows or both.
    std::vector<std::size_t> rowsToChange(const FilterMatcher &filter, bool shownRows, bool hiddenRows) const;
    void setHidden(std::size_t i, bool hidden) { m_rows[i].hidden = hidden; }

private:
    void add(QTreeWidgetItem *row, int position, int parentPosition);

    std::vector<Row> m_rows;
    QString m_foldedTexts;
    bool m_built = false;
};
