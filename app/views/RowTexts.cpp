#include "RowTexts.h"

#include "ObjectType.h"

namespace {

// The columns a kind of row is searched in, in the order of its search text. Each column shows what its part
// names: the Date column the date text with the list's time shift, Size the page count or duration, To/From
// the recipients or sender, Status the sent status; name, fax number and SMS number in the contacts list.
struct SearchColumns
{
    int count;
    int columns[4];
};

SearchColumns searchColumns(int type)
{
    switch (type) {
    case ObjectType::FaxSent:
        return {4, {4, 3, 1, 2}};
    case ObjectType::FaxReceived:
    case ObjectType::VoiceReceived:
        return {3, {4, 3, 1}};
    case ObjectType::SmsSent:
        return {3, {4, 1, 2}};
    case ObjectType::ContactGroup:
        return {1, {1}};
    case ObjectType::Contact:
        return {3, {3, 1, 2}};
    default:
        return {0, {}};
    }
}

} // namespace

void RowTexts::assign(int recordType, const QStringView (&texts)[count])
{
    const SearchColumns search = searchColumns(recordType);
    // The searched columns, then the others in column order.
    int order[count];
    bool placed[count] = {};
    int n = 0;
    for (int i = 0; i < search.count; ++i) {
        order[n++] = search.columns[i] - firstColumn;
        placed[search.columns[i] - firstColumn] = true;
    }
    for (int i = 0; i < count; ++i) {
        if (!placed[i])
            order[n++] = i;
    }
    qsizetype length = count - 1;
    for (const QStringView &text : texts)
        length += text.size();
    QString joined;
    joined.reserve(length);
    for (int k = 0; k < count; ++k) {
        if (k > 0)
            joined += u'\n';
        const int i = order[k];
        m_start[i] = qint32(joined.size());
        m_length[i] = qint32(texts[i].size());
        joined += texts[i];
        if (k + 1 == search.count)
            m_searchLength = qint32(joined.size());
    }
    if (search.count == 0)
        m_searchLength = 0;
    m_joined = std::move(joined);
    m_recordType = recordType;
}

void RowTexts::setRecordType(int recordType)
{
    if (recordType == m_recordType)
        return;
    const QStringView texts[count] = {text(1), text(2), text(3), text(4)};
    assign(recordType, texts);
}

bool RowTexts::setText(int column, QStringView text)
{
    if (this->text(column) == text)
        return false;
    QStringView texts[count] = {this->text(1), this->text(2), this->text(3), this->text(4)};
    texts[column - firstColumn] = text;
    assign(m_recordType, texts);
    return true;
}
