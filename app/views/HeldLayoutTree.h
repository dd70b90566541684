#pragma once

#include <QTreeWidget>

// A tree widget that can put off laying out the rows that go in. Rows that come or go make a tree view lay
// itself out again on the next pass of the event loop, a walk over every row it holds: a long list that takes
// a batch every few milliseconds would pay a walk that grows with the list each time. While the layout is
// held, new rows are left out of it, as the view leaves them while a layout of its own is due anyway, and
// the layout that ends the hold places them all. Whatever holds the layout also holds the painting, and
// ends the hold before the user's input reaches the tree; selecting every row lays the tree out first.
// GUI thread only.
class HeldLayoutTree : public QTreeWidget
{
    Q_OBJECT

public:
    explicit HeldLayoutTree(QWidget *parent = nullptr);

    // A layout already due runs now, so that the hold starts from the rows laid out.
    void holdLayout();
    // Lays out the rows that went in during the hold.
    void releaseLayout();

    void doItemsLayout() override;
    void selectAll() override;

protected:
    void rowsInserted(const QModelIndex &parent, int start, int end) override;

private:
    void layOutOwedRows();

    bool m_held = false;
    // Rows went in that the last layout did not place.
    bool m_owed = false;
};
