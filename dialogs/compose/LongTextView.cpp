/*
 * Shows a long text with newlines inserted into each paragraph longer than blockLength, and
 * records their positions so a copied selection maps back to the original characters.
 */
#include "LongTextView.h"

#include <QMimeData>
#include <QTextCursor>
#include <algorithm>

LongTextView::LongTextView(QWidget *parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
}

void LongTextView::setText(const QString &text)
{
    m_text = text;
    m_breaks.clear();
    QString shown;
    // Room for the text plus at most one inserted break per blockLength characters.
    shown.reserve(text.size() + text.size() / blockLength + 1);
    qsizetype start = 0;
    while (true) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            end = text.size();
        qsizetype from = start;
        while (end - from > blockLength) {
            const QStringView block = QStringView(text).mid(from, blockLength);
            const qsizetype blank = block.lastIndexOf(u' ');
            // Breaks after the last blank if it lies in the block's second half, otherwise cuts at
            // exactly blockLength; a blank at index 1500 gives a 1501-character piece.
            qsizetype length = blank >= blockLength / 2 ? blank + 1 : blockLength;
            // Never splits a surrogate pair: the piece ends one character early instead.
            if (block.at(length - 1).isHighSurrogate())
                --length;
            shown += block.left(length);
            m_breaks += int(shown.size());
            shown += u'\n';
            from += length;
        }
        shown += QStringView(text).mid(from, end - from);
        if (end == text.size())
            break;
        shown += u'\n';
        start = end + 1;
    }
    setPlainText(shown);
}

qsizetype LongTextView::textIndex(int position) const
{
    // Counts the breaks before the position, each of which shifts later text by one; with breaks
    // {2000}, position 2001 maps to text index 2000.
    const auto before = std::lower_bound(m_breaks.cbegin(), m_breaks.cend(), position) - m_breaks.cbegin();
    return position - before;
}

QMimeData *LongTextView::createMimeDataFromSelection() const
{
    const QTextCursor cursor = textCursor();
    const qsizetype from = textIndex(cursor.selectionStart());
    auto *data = new QMimeData;
    data->setText(m_text.mid(from, textIndex(cursor.selectionEnd()) - from));
    return data;
}
