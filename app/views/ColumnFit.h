#pragma once

#include <QList>
#include <QObject>

class QTreeView;
class QWidget;

// Keeps a list's columns within its width where they can be: when the columns are wider than the list, the
// yielding columns give up what is lacking, in their order, each down to its floor, so that no column goes
// behind a horizontal scroll bar on a small screen. Back in a wider list they return to the widths they had
// (the designed ones, or the ones the user dragged them to). Only when the floors do not fit does the list
// scroll. A child of the list; GUI thread only.
class ColumnFit : public QObject
{
    Q_OBJECT

public:
    struct Yielding
    {
        int column;
        // The width it keeps at least; never less than its title's.
        int floor;
    };

    ColumnFit(QTreeView *list, const QList<Yielding> &yielding);

    // After the titles changed: a column returns to at least its title's width.
    void titlesChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fit();
    void eventSectionResized(int column, int oldSize, int newSize);

    QTreeView *m_list;
    QWidget *m_viewport;
    QList<Yielding> m_yielding;
    // The yielding columns' widths to return to, in the order of m_yielding.
    QList<int> m_wanted;
    bool m_fitting = false;
};
