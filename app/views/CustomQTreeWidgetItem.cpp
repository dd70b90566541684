#include "CustomQTreeWidgetItem.h"

#include "BaseContactInfo.h"
#include "BaseFAXSentInfo.h"
#include "BaseRecipients.h"
#include "FolderView.h"
#include "ItemTexts.h"
#include "PendingSend.h"
#include "RecordKinds.h"
#include "RecordVariant.h"
#include "ViewIcons.h"
#include "qtContactGroupInfo.h"
#include "qtFAXReceivedInfo.h"
#include "qtVOICEReceivedInfo.h"

#include <QFont>
#include <QTextDocument>
#include <algorithm>
#include <vector>

namespace {

constexpr int dateColumn = 4;

const char *faxIcon(int faxType)
{
    switch (faxType) {
    case 13:
        return ":/images/merge.png";
    case 16:
        return ":/images/list_authorized.png";
    case 14:
    case 15:
    case 17:
        return ":/images/cover-page.png";
    default:
        return ":/images/list_fax.png";
    }
}

// Column 0 shows the kind of the record, column 1 of a list item whether it came in or goes out.
const char *iconPath(const BaseObject *record, int column)
{
    if (!record || column > 1)
        return nullptr;
    if (column == 1) {
        if (!RecordKinds::isListItem(record->type))
            return nullptr;
        return RecordKinds::hasRecipients(record->type) ? ":/images/folder_outbox.png"
                                                        : ":/images/folder_inbox.png";
    }
    switch (record->type) {
    case ObjectType::FaxSent:
    case ObjectType::PendingFax:
        return faxIcon(static_cast<const BaseFAXSentInfo *>(record)->faxtype);
    case ObjectType::FaxReceived:
        return ":/images/list_fax.png";
    case ObjectType::VoiceReceived:
        return ":/images/voice-mail.png";
    case ObjectType::SmsSent:
    case ObjectType::PendingSms:
        return ":/images/list_sms.png";
    case ObjectType::PendingEmail:
        return ":/images/email.png";
    case ObjectType::ContactGroup:
        return ":/images/contacts-name.png";
    case ObjectType::Contact:
        return ":/images/contact-qelvox.png";
    case ObjectType::OutlookContact:
        return ":/images/contact-outlook.png";
    default:
        return nullptr;
    }
}

bool isUnreadItem(const BaseObject *record)
{
    return record && RecordKinds::isListItem(record->type) && static_cast<const BaseForView *>(record)->status == 0;
}

// One font for every bold cell, resolved against the list's own font when the cell is drawn.
const QFont &boldFont()
{
    static const QFont bold = [] {
        QFont font;
        font.setBold(true);
        return font;
    }();
    return bold;
}

// The name part of the column-0 key. Only a sent item with several recipients has to build it; every other
// record lends its own field.
const QString &sortName(const BaseObject &record, QString &built)
{
    switch (record.type) {
    case ObjectType::ContactGroup:
        return static_cast<const qtContactGroupInfo &>(record).name;
    case ObjectType::Contact:
    case ObjectType::OutlookContact:
        return static_cast<const BaseContactInfo &>(record).name;
    case ObjectType::FaxReceived:
        return static_cast<const qtFAXReceivedInfo &>(record).sender;
    case ObjectType::VoiceReceived:
        return static_cast<const qtVOICEReceivedInfo &>(record).sender;
    default: {
        const auto &item = static_cast<const BaseRecipients &>(record);
        if (item.recipients == 1)
            return item.recipient;
        built = recipientsText(item);
        return built;
    }
    }
}

bool hasSortKey(const BaseObject *record)
{
    return record
           && (RecordKinds::isListItem(record->type) || RecordKinds::isContact(record->type)
               || record->type == ObjectType::ContactGroup);
}

// Column 0's keys compared without building them: a type code padded with blanks to 12 characters orders
// as the number does, and a record without a key has the empty key, which comes first.
int compareSortKeys(const BaseObject *record, const BaseObject *other)
{
    const bool keyed = hasSortKey(record);
    const bool otherKeyed = hasSortKey(other);
    if (!keyed || !otherKeyed)
        return int(keyed) - int(otherKeyed);
    if (record->type != other->type)
        return record->type < other->type ? -1 : 1;
    QString built;
    QString otherBuilt;
    return QString::compare(sortName(*record, built), sortName(*other, otherBuilt), Qt::CaseInsensitive);
}

// The Date column's order of a row's record; 0 (before every date) for a record without a date.
qint64 recordDateOrder(const BaseObject *record)
{
    if (!record || !RecordKinds::isListItem(record->type))
        return 0;
    return dateOrder(*static_cast<const BaseForView *>(record));
}

} // namespace

QString itemSortKey(const BaseObject *record)
{
    if (!hasSortKey(record))
        return QString();
    QString built;
    return QStringLiteral("%1").arg(record->type, 12) + sortName(*record, built);
}

CustomQTreeWidgetItem::CustomQTreeWidgetItem(std::unique_ptr<BaseObject> record, const QStringList &texts)
    : QTreeWidgetItem(RowType)
{
    QStringView held[lastTextColumn - firstTextColumn + 1];
    for (qsizetype column = 0; column < texts.size(); ++column) {
        if (holdsText(int(column), Qt::DisplayRole))
            held[column - firstTextColumn] = texts[column];
        // Column 0 shows its icon only: an empty text there would only take a list of variants.
        else if (!texts[column].isEmpty())
            QTreeWidgetItem::setData(int(column), Qt::DisplayRole, texts[column]);
    }
    // Laid out once, for the record's kind.
    m_texts.assign(record ? record->type : 0, held);
    if (record)
        setRecord(std::move(record));
}

QVariant CustomQTreeWidgetItem::data(int column, int role) const
{
    if (holdsText(column, role))
        return columnText(column).toString();
    switch (role) {
    case Qt::UserRole:
        if (column == 0 && m_record)
            return recordToVariant(m_record.get());
        break;
    case Qt::DecorationRole:
        if (const char *path = iconPath(m_record.get(), column))
            return viewIcon(path);
        break;
    case Qt::FontRole:
        if (column >= 1 && column <= dateColumn && isUnreadItem(m_record.get()))
            return boldFont();
        break;
    case Qt::ToolTipRole:
        // As rich text, which a tool tip wraps, and escaped: the reason is the service's text.
        if (const PendingSend *send = PendingSend::of(m_record.get()); send && send->refused)
            return Qt::convertFromPlainText(refusalText(*send), Qt::WhiteSpaceNormal);
        if (m_recordType == ObjectType::PendingEmail && m_sendConfirmed)
            return Qt::convertFromPlainText(emailForwardText(), Qt::WhiteSpaceNormal);
        if (const QString *reason = creationRefusal())
            return Qt::convertFromPlainText(creationRefusalText(m_recordType, *reason), Qt::WhiteSpaceNormal);
        break;
    case Qt::ForegroundRole:
        if (creationRefusal())
            return refusedCreationBrush();
        break;
    default:
        break;
    }
    return QTreeWidgetItem::data(column, role);
}

void CustomQTreeWidgetItem::setData(int column, int role, const QVariant &value)
{
    if (!holdsText(column, role)) {
        QTreeWidgetItem::setData(column, role, value);
        return;
    }
    // The Date column's text follows its record's date key, which may have changed with it.
    if (column == dateColumn)
        m_dateOrder = recordDateOrder(m_record.get());
    if (!m_texts.setText(column, value.toString()))
        return;
    // As the tree widget's own setData tells its model; row edits keep it silent.
    emitDataChanged();
}

void CustomQTreeWidgetItem::setColumnTexts(const QStringView (&texts)[lastTextColumn - firstTextColumn + 1])
{
    bool same = true;
    for (int column = firstTextColumn; column <= lastTextColumn; ++column)
        same = same && columnText(column) == texts[column - firstTextColumn];
    if (same)
        return;
    m_texts.assign(m_recordType, texts);
    emitDataChanged();
}

const QString *CustomQTreeWidgetItem::creationRefusal() const
{
    // Only a record made here, which keeps a negative id until the service has made it, can be refused.
    if (!m_record || m_record->id >= 0
        || (m_recordType != ObjectType::Contact && m_recordType != ObjectType::ContactGroup))
        return nullptr;
    const auto *list = qobject_cast<const FolderView *>(treeWidget());
    return list ? list->creationRefusal(m_record->id) : nullptr;
}

const QBrush &refusedCreationBrush()
{
    static const QBrush refused(QColor(0xb0, 0x1c, 0x1c));
    return refused;
}

bool CustomQTreeWidgetItem::operator<(const QTreeWidgetItem &other) const
{
    const QTreeWidget *list = treeWidget();
    return lessThan(*this, other, list ? list->sortColumn() : 0);
}

bool CustomQTreeWidgetItem::lessThan(const QTreeWidgetItem &row, const QTreeWidgetItem &other, int column)
{
    int order;
    if (column == 0)
        order = compareSortKeys(record(&row), record(&other));
    else if (column == dateColumn)
        order = compareDates(row, other);
    else if (holdsText(column, Qt::DisplayRole) && row.type() == RowType && other.type() == RowType)
        order = static_cast<const CustomQTreeWidgetItem &>(row).columnText(column).compare(
            static_cast<const CustomQTreeWidgetItem &>(other).columnText(column), Qt::CaseInsensitive);
    else
        order = QString::compare(row.text(column), other.text(column), Qt::CaseInsensitive);
    return order < 0;
}

void CustomQTreeWidgetItem::sortRows(QList<QTreeWidgetItem *> &rows, int column, Qt::SortOrder order)
{
    const bool ascending = order == Qt::AscendingOrder;
    const auto before = [column, ascending](const QTreeWidgetItem *row, const QTreeWidgetItem *other) {
        return ascending ? lessThan(*row, *other, column) : lessThan(*other, *row, column);
    };
    if (column != dateColumn) {
        std::stable_sort(rows.begin(), rows.end(), before);
        return;
    }
    // Each row's date read once, beside the row: read from the row at each comparison, wherever the row lies,
    // it missed the cache twice a comparison, which grew with the list faster than its rows did.
    struct Dated
    {
        qint64 order;
        QTreeWidgetItem *row;
    };
    std::vector<Dated> dated;
    dated.reserve(std::size_t(rows.size()));
    for (QTreeWidgetItem *row : std::as_const(rows))
        dated.push_back({dateOrderOf(*row), row});
    std::stable_sort(dated.begin(), dated.end(), [&](const Dated &first, const Dated &second) {
        // Two dates compare as numbers; a marker is compared as lessThan does.
        if (first.order >= 0 && second.order >= 0)
            return ascending ? first.order < second.order : second.order < first.order;
        return before(first.row, second.row);
    });
    for (qsizetype at = 0; at < rows.size(); ++at)
        rows[at] = dated[std::size_t(at)].row;
}

int CustomQTreeWidgetItem::compareDates(const QTreeWidgetItem &row, const QTreeWidgetItem &other)
{
    const qint64 first = dateOrderOf(row);
    const qint64 second = dateOrderOf(other);
    if (first >= 0 && second >= 0)
        return first < second ? -1 : (first > second ? 1 : 0);
    // A marker comes after every date and among the markers by its text, which is upper case.
    if (first >= 0 || second >= 0)
        return first >= 0 ? -1 : 1;
    return QString::compare(static_cast<const BaseForView *>(record(&row))->date,
                            static_cast<const BaseForView *>(record(&other))->date, Qt::CaseSensitive);
}

qint64 CustomQTreeWidgetItem::dateOrderOf(const QTreeWidgetItem &row)
{
    if (row.type() == RowType)
        return static_cast<const CustomQTreeWidgetItem &>(row).m_dateOrder;
    return recordDateOrder(record(&row));
}

BaseObject *CustomQTreeWidgetItem::record(const QTreeWidgetItem *row)
{
    if (row->type() == RowType)
        return static_cast<const CustomQTreeWidgetItem *>(row)->m_record.get();
    return recordFromVariant<BaseObject>(row->data(0, Qt::UserRole));
}

void CustomQTreeWidgetItem::setRecord(std::unique_ptr<BaseObject> record)
{
    m_record = std::move(record);
    m_recordType = m_record ? m_record->type : 0;
    m_texts.setRecordType(m_recordType);
    m_dateOrder = recordDateOrder(m_record.get());
    // Its icons and font may differ from the last record's. Row edits keep the model silent and repaint the
    // list at their end; telling it would only look the row up.
    if (const QTreeWidget *list = treeWidget(); list && !list->model()->signalsBlocked())
        emitDataChanged();
}
