/*
 * Cuts the text a cell draws to shownLength characters and an ellipsis, never splitting a
 * surrogate pair, while the model keeps the whole text.
 */
#include "ShortTextDelegate.h"

QString ShortTextDelegate::shownText(const QString &text)
{
    if (text.size() <= shownLength)
        return text;
    qsizetype length = shownLength;
    // A character outside the basic plane stays whole.
    if (text.at(length - 1).isHighSurrogate())
        --length;
    return text.left(length) + QChar(0x2026);
}

void ShortTextDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->text = shownText(option->text);
}
