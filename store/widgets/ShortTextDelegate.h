#pragma once

#include <QStyledItemDelegate>

// Draws and measures the cells of a list with at most the first shownLength characters of their text, and
// "…" where it goes on. A text of any length then shows at once; the column is far narrower than that
// anyway, and the item keeps the whole text for sorting, searching and copying.
class ShortTextDelegate : public QStyledItemDelegate
{
public:
    static constexpr qsizetype shownLength = 500;

    using QStyledItemDelegate::QStyledItemDelegate;

    // The first part of a text that a cell shows.
    static QString shownText(const QString &text);

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};
