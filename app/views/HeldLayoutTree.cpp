#include "HeldLayoutTree.h"

HeldLayoutTree::HeldLayoutTree(QWidget *parent) : QTreeWidget(parent) {}

void HeldLayoutTree::holdLayout()
{
    if (m_held)
        return;
    executeDelayedItemsLayout();
    m_held = true;
}

void HeldLayoutTree::releaseLayout()
{
    if (!m_held)
        return;
    m_held = false;
    layOutOwedRows();
}

void HeldLayoutTree::layOutOwedRows()
{
    if (m_owed)
        doItemsLayout();
}

void HeldLayoutTree::doItemsLayout()
{
    // Any layout, the view's own after rows went out included, places every row the model holds.
    m_owed = false;
    QTreeWidget::doItemsLayout();
}

void HeldLayoutTree::selectAll()
{
    // The tree view selects from the first to the last row it laid out.
    layOutOwedRows();
    QTreeWidget::selectAll();
}

void HeldLayoutTree::rowsInserted(const QModelIndex &parent, int start, int end)
{
    if (!m_held) {
        QTreeWidget::rowsInserted(parent, start, end);
        return;
    }
    // What the tree view does for rows that come while its layout is due: only the item view's part, which
    // leaves the layout alone.
    m_owed = true;
    QAbstractItemView::rowsInserted(parent, start, end);
}
