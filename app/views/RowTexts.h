#pragma once

#include <QString>
#include <QStringView>

// The texts of a row's columns 1 to 4 in one string: one allocation a row rather than one a column, and a
// search that reads one run of characters. The columns that the search looks into, which depend on the kind
// of record the row shows, come first, in their order and joined by line breaks, so that they are the search
// text itself; the other columns follow.
class RowTexts
{
public:
    static constexpr int firstColumn = 1;
    static constexpr int lastColumn = 4;

    // Lays out the texts of columns 1 to 4 for a row that shows a record of recordType (0 for none).
    void assign(int recordType, const QStringView (&texts)[lastColumn - firstColumn + 1]);
    // The same texts laid out for another kind of record.
    void setRecordType(int recordType);
    // False when the column already held text.
    bool setText(int column, QStringView text);

    QStringView text(int column) const
    {
        const int i = column - firstColumn;
        return QStringView(m_joined).sliced(m_start[i], m_length[i]);
    }
    // What a filter is looked for in: the searched columns joined by line breaks (a filter without one can lie
    // within a column only), or nothing for a kind of row that nothing finds (pending items, Outlook
    // contacts).
    QStringView searchText() const { return QStringView(m_joined).first(m_searchLength); }

private:
    static constexpr int count = lastColumn - firstColumn + 1;

    // The search text's fields first, beside each other.
    QString m_joined;
    qint32 m_searchLength = 0;
    qint32 m_start[count] = {};
    qint32 m_length[count] = {};
    int m_recordType = 0;
};
