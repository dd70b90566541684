/*
 * Indexes tree rows by their record's type and id: the first row under a key sits in m_rows, later
 * rows with the same key in m_sharing. When the first row leaves, a sharing row takes its place,
 * so rows() returns the first row and then the others. Rows without a record are skipped.
 */
#include "RowIndex.h"

#include "BaseObject.h"
#include "CustomQTreeWidgetItem.h"

quint64 RowIndex::key(int type, int id)
{
    // Type fills the high 32 bits and id the low 32 bits as unsigned, so negative ids stay
    // distinct: type 3 with id -1 gives 0x00000003FFFFFFFF.
    return (quint64(quint32(type)) << 32) | quint32(id);
}

void RowIndex::add(QTreeWidgetItem *row)
{
    const BaseObject *record = CustomQTreeWidgetItem::record(row);
    if (!record)
        return;
    const quint64 rowKey = key(record->type, record->id);
    auto first = m_rows.find(rowKey);
    if (first == m_rows.end())
        m_rows.insert(rowKey, row);
    else
        m_sharing.insert(rowKey, row);
}

void RowIndex::remove(QTreeWidgetItem *row)
{
    const BaseObject *record = CustomQTreeWidgetItem::record(row);
    if (!record)
        return;
    const quint64 rowKey = key(record->type, record->id);
    // A sharing row leaves without touching the first row.
    if (m_sharing.remove(rowKey, row) > 0)
        return;
    auto first = m_rows.find(rowKey);
    // A row not indexed under this key is ignored.
    if (first == m_rows.end() || first.value() != row)
        return;
    // A row that shares the key takes the place of the one that leaves.
    auto other = m_sharing.find(rowKey);
    if (other == m_sharing.end()) {
        m_rows.erase(first);
        return;
    }
    first.value() = other.value();
    m_sharing.erase(other);
}

RowIndex::Rows RowIndex::rows(int type, int id) const
{
    Rows found;
    const quint64 wanted = key(type, id);
    const auto first = m_rows.constFind(wanted);
    // With no first row there are no sharing ones either, since add fills m_rows first and remove
    // promotes a sharing row before erasing.
    if (first == m_rows.cend())
        return found;
    found.append(first.value());
    for (auto it = m_sharing.constFind(wanted); it != m_sharing.cend() && it.key() == wanted; ++it)
        found.append(it.value());
    return found;
}

void RowIndex::clear()
{
    m_rows.clear();
    m_sharing.clear();
}
