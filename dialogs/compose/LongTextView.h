#pragma once

#include <QList>
#include <QPlainTextEdit>

// A read-only plain text of any length that opens at once. The view lays out only the blocks that scroll
// into sight, so a paragraph longer than blockLength is shown as several blocks, each broken after a blank
// where the last half of it has one. Copying gives the text's own characters, without those breaks.
class LongTextView : public QPlainTextEdit
{
    Q_OBJECT

public:
    static constexpr qsizetype blockLength = 2000;

    explicit LongTextView(QWidget *parent = nullptr);

    void setText(const QString &text);
    // The whole text as set.
    const QString &text() const { return m_text; }

protected:
    QMimeData *createMimeDataFromSelection() const override;

private:
    // The text's index of a position in the document.
    qsizetype textIndex(int position) const;

    QString m_text;
    // The document positions of the breaks that the text does not hold, in ascending order.
    QList<int> m_breaks;
};
