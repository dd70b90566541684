#include "ColumnFit.h"

#include <QEvent>
#include <QHeaderView>
#include <QTreeView>
#include <algorithm>

ColumnFit::ColumnFit(QTreeView *list, const QList<Yielding> &yielding)
    : QObject(list), m_list(list), m_viewport(list->viewport()), m_yielding(yielding)
{
    m_viewport->installEventFilter(this);
    connect(list->header(), &QHeaderView::sectionResized, this, &ColumnFit::eventSectionResized);
    for (const Yielding &entry : yielding)
        m_wanted << list->header()->sectionSize(entry.column);
    fit();
}

void ColumnFit::titlesChanged()
{
    for (int k = 0; k < m_yielding.size(); ++k)
        m_wanted[k] = std::max(m_wanted[k], m_list->header()->sectionSizeHint(m_yielding[k].column));
    fit();
}

bool ColumnFit::eventFilter(QObject *watched, QEvent *event)
{
    // The viewport is compared by the pointer kept: it still sends events while the list is being destroyed.
    if (watched == m_viewport && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        fit();
    return QObject::eventFilter(watched, event);
}

void ColumnFit::eventSectionResized(int column, int, int newSize)
{
    // A width the user drags a yielding column to is the one it returns to; a last column that stretches
    // over the rest of the list is not resized by the user.
    QHeaderView *columns = m_list->header();
    if (m_fitting || (columns->stretchLastSection() && columns->logicalIndex(columns->count() - 1) == column))
        return;
    for (int k = 0; k < m_yielding.size(); ++k)
        if (m_yielding[k].column == column)
            m_wanted[k] = newSize;
}

void ColumnFit::fit()
{
    // Not shown yet: the designed widths stand until the list has a width of its own.
    if (!m_list->isVisible())
        return;
    QHeaderView *columns = m_list->header();
    int total = 0;
    for (int column = 0; column < columns->count(); ++column) {
        if (columns->isSectionHidden(column))
            continue;
        const auto yielding = std::find_if(m_yielding.cbegin(), m_yielding.cend(),
                                           [column](const Yielding &entry) { return entry.column == column; });
        total += yielding == m_yielding.cend() ? columns->sectionSize(column)
                                               : m_wanted[int(yielding - m_yielding.cbegin())];
    }
    int lacking = total - m_viewport->width();
    m_fitting = true;
    for (int k = 0; k < m_yielding.size(); ++k) {
        const int floor = std::max(m_yielding[k].floor, columns->sectionSizeHint(m_yielding[k].column));
        const int given = std::clamp(lacking, 0, std::max(m_wanted[k] - floor, 0));
        columns->resizeSection(m_yielding[k].column, m_wanted[k] - given);
        lacking -= given;
    }
    m_fitting = false;
}
