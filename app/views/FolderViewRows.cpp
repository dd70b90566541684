// FolderView: the rows of every record kind, pending Outbox rows, read marks and the time shift.
#include "FolderView.h"

#include "CustomQTreeWidgetItem.h"
#include "EMAILSentInfoRegister.h"
#include "ItemTexts.h"
#include "ObjectsRequest.h"
#include "OutlookContactInfo.h"
#include "OwnedRecord.h"
#include "PendingSend.h"
#include "RecordKinds.h"
#include "RowEdits.h"
#include "TextHelpers.h"
#include "qtContactGroupInfo.h"
#include "qtContactInfo.h"
#include "qtFAXReceivedInfo.h"
#include "qtFAXSentInfo.h"
#include "qtSMSSentInfo.h"
#include "qtVOICEReceivedInfo.h"


namespace {

// The date marker that stands for a pending item's sent status until the service gives its date.
QString pendingMarker(int sentStatus)
{
    // Statuses 1, 2 and -2 each have their own marker; any other value, such as 0 or 3, falls to
    // the default and gets the same marker.
    switch (sentStatus) {
    case 1:
        return QStringLiteral("OK");
    case 2:
        return QStringLiteral("IQ");
    case -2:
        return QStringLiteral("IQL");
    default:
        return QStringLiteral("FA");
    }
}

// The text of texts under key, made and kept there the first time.
template <typename Make> const QString &sharedText(QHash<int, QString> &texts, int key, Make make)
{
    // make runs only the first time a key is met; later calls with that key return the stored
    // text. For example, the first pageCountText(3) stores "3", and every later fax of three pages
    // is given that same stored text.
    auto found = texts.constFind(key);
    if (found == texts.constEnd())
        found = texts.insert(key, make());
    return *found;
}

// Every row of a list is a CustomQTreeWidgetItem.
void setContactTexts(QTreeWidgetItem *row, const BaseContactInfo &contact)
{
    auto *contactRow = static_cast<CustomQTreeWidgetItem *>(row);
    // The fourth entry is the row's own column-4 text, passed back so that column keeps what it
    // showed.
    contactRow->setColumnTexts({contact.name, contact.number, contact.gsmnumber, contactRow->columnText(4)});
}

} // namespace

void FolderView::addItem(std::unique_ptr<BaseObject> record, QTreeWidgetItem *row)
{
    // A null record switches on 0 and, like any type outside these four, matches no case: the
    // record is released on return and no row changes.
    switch (record ? record->type : 0) {
    case ObjectType::FaxSent:
        addFaxSentItem(ownedAs<qtFAXSentInfo>(std::move(record)), row);
        break;
    case ObjectType::FaxReceived:
        addFaxReceivedItem(ownedAs<qtFAXReceivedInfo>(std::move(record)), row);
        break;
    case ObjectType::VoiceReceived:
        addVoiceItem(ownedAs<qtVOICEReceivedInfo>(std::move(record)), row);
        break;
    case ObjectType::SmsSent:
        addSmsSentItem(ownedAs<qtSMSSentInfo>(std::move(record)), row);
        break;
    }
}

QStringList FolderView::itemTexts(BaseObject &record)
{
    // Received faxes and voice messages have a sender and no sent status, so column 2 stays empty
    // for them; every other type is read as a record with recipients.
    switch (record.type) {
    case ObjectType::FaxReceived: {
        auto &fax = static_cast<qtFAXReceivedInfo &>(record);
        return {QString(), senderText(fax), QString(), pageCountText(fax.pagescount), dateText(fax, m_timeShift)};
    }
    case ObjectType::VoiceReceived: {
        auto &voice = static_cast<qtVOICEReceivedInfo &>(record);
        return {QString(), senderText(voice), QString(), durationShown(voice), dateText(voice, m_timeShift)};
    }
    default:
        break;
    }
    // The size column holds the page count for sent and pending faxes, "1" for sent and pending
    // SMS, and stays empty for any other type, such as an e-mail forward.
    auto &item = static_cast<BaseRecipients &>(record);
    QString size;
    if (record.type == ObjectType::FaxSent || record.type == ObjectType::PendingFax)
        size = pageCountText(static_cast<BaseFAXSentInfo &>(record).pagescount);
    else if (record.type == ObjectType::SmsSent || record.type == ObjectType::PendingSms)
        size = QStringLiteral("1");
    // Five texts, one per column from 0 to 4. For example, a sent SMS to three recipients with
    // status 2 gives {"", the shared text for 3 recipients, the text for status 2, "1", its date}.
    return {QString(), recipientsShown(item), sentStatusText(item.sentstatus), size, dateText(item, m_timeShift)};
}

const QString &FolderView::sentStatusText(int sentStatus)
{
    return sharedText(m_statusTexts, sentStatus, [sentStatus] { return statusText(sentStatus); });
}

const QString &FolderView::recipientsShown(const BaseRecipients &item)
{
    // With one recipient, the record's own recipient text is shown and nothing is stored;
    // otherwise the text depends only on the count, so all items with 3 recipients share one text.
    if (item.recipients == 1)
        return item.recipient;
    return sharedText(m_recipientsTexts, item.recipients, [&item] { return recipientsText(item); });
}

const QString &FolderView::pageCountText(int pages)
{
    return sharedText(m_pageCountTexts, pages, [pages] { return QString::number(pages); });
}

const QString &FolderView::durationShown(const qtVOICEReceivedInfo &voice)
{
    return sharedText(m_durationTexts, voice.duration, [&voice] { return durationText(voice); });
}

void FolderView::showItem(std::unique_ptr<BaseObject> record, QTreeWidgetItem *row)
{
    // The texts are taken before the record moves into a row, while record still points at it.
    const QStringList texts = itemTexts(*record);
    // A null row, or a row of another list, is not taken over: a new row is made instead.
    if (ownsRow(row)) {
        setRowRecord(row, std::move(record));
        // Column 0 is skipped because it shows only icons, and only columns whose text differs are
        // written.
        for (int column = 1; column < texts.size(); ++column) {
            if (row->text(column) != texts[column])
                row->setText(column, texts[column]);
        }
        // The new texts may have moved the row out of its sorted place.
        keepInOrder(row);
    } else {
        row = new CustomQTreeWidgetItem(std::move(record), texts);
        // Item lists are flat: the view then never asks a row for children when it lays the list out.
        row->setFlags(row->flags() | Qt::ItemNeverHasChildren);
        insertTopLevelRow(row);
    }
    // A new row waiting in an open batch has no tree yet, so filterItem returns at once; flushRows
    // filters it when the batch goes into the list.
    filterItem(row);
}

void FolderView::addFaxSentItem(std::unique_ptr<BaseFAXSentInfo> record, QTreeWidgetItem *row)
{
    showItem(std::move(record), row);
}

void FolderView::addFaxReceivedItem(std::unique_ptr<qtFAXReceivedInfo> record, QTreeWidgetItem *row)
{
    showItem(std::move(record), row);
}

void FolderView::addVoiceItem(std::unique_ptr<qtVOICEReceivedInfo> record, QTreeWidgetItem *row)
{
    showItem(std::move(record), row);
}

void FolderView::addSmsSentItem(std::unique_ptr<BaseSMSSentInfo> record, QTreeWidgetItem *row)
{
    showItem(std::move(record), row);
}

void FolderView::addEmailItem(std::unique_ptr<EMAILSentInfoRegister> record)
{
    // There is no row to update, so each call adds a new row.
    showItem(std::move(record), nullptr);
}

void FolderView::updateItemTexts(QTreeWidgetItem *row)
{
    BaseObject *record = CustomQTreeWidgetItem::record(row);
    if (!record)
        return;
    // Records with recipients rewrite columns 1, 2 and 4, and the size in column 3 stays as it is.
    // Received items only have a leftover status text in column 2 cleared.
    if (RecordKinds::hasRecipients(record->type)) {
        auto *item = static_cast<BaseRecipients *>(record);
        row->setText(1, recipientsShown(*item));
        row->setText(2, sentStatusText(item->sentstatus));
        row->setText(4, dateText(*item, m_timeShift));
    } else if (RecordKinds::isListItem(record->type) && !row->text(2).isEmpty()) {
        row->setText(2, QString());
    }
}

void FolderView::addGroupItem(std::unique_ptr<qtContactGroupInfo> record)
{
    QTreeWidgetItem *row = findGroupItem(record->id);
    const bool isNew = !row;
    // The reference stays valid after the move, because the row then owns the same object.
    const qtContactGroupInfo &group = *record;
    if (row) {
        setRowRecord(row, std::move(record));
    } else {
        row = new CustomQTreeWidgetItem(std::move(record));
    }
    row->setText(1, group.name);
    // An existing group row keeps its place unless its new name sorts it elsewhere.
    if (isNew)
        insertTopLevelRow(row);
    else
        keepInOrder(row);
    filterItem(row);
}

void FolderView::addOutlookContactItem(std::unique_ptr<OutlookContactInfo> record)
{
    const OutlookContactInfo &contact = *record;
    // Each call adds a row, even for a contact already shown. Rows with one key are told apart by
    // firstInTreeOrder.
    auto *row = new CustomQTreeWidgetItem(std::move(record));
    setContactTexts(row, contact);
    insertTopLevelRow(row);
    filterItem(row);
}

void FolderView::addContactItem(std::unique_ptr<qtContactInfo> record)
{
    QTreeWidgetItem *row = findItem(record->id, ObjectType::Contact);
    const bool isNew = !row;
    QTreeWidgetItem *group = nullptr;
    if (record->groupid != 0) {
        group = findGroupItem(record->groupid);
        // A contact whose group has no row is left as it was: the record is released on return.
        if (!group)
            return;
    }
    if (row) {
        auto *shown = CustomQTreeWidgetItem::rowRecord<qtContactInfo>(row);
        // A contact that changed group leaves its old parent first. The record is copied into the
        // object the row already holds, and it has the same id and type, so the index key stays
        // valid.
        if (shown->groupid != record->groupid)
            detachItem(row);
        *shown = *record;
    } else {
        row = new CustomQTreeWidgetItem(std::move(record));
        // A new row is indexed here; where it goes is decided below.
        m_index.add(row);
    }
    setContactTexts(row, *CustomQTreeWidgetItem::rowRecord<qtContactInfo>(row));
    // Either a new row, or one detached above, goes under its group. For example, a contact moved
    // from group 5 to group 0 was detached above, no longer belongs to any list, and goes to the
    // top level.
    if (group && row->parent() != group)
        insertSorted(group, {row});
    // A new row is in no list yet; asking would search the rows waiting in a batch, one by one.
    else if (!group && (isNew || !ownsRow(row)))
        placeTopLevelRow(row);
    else
        keepInOrder(row);
    filterItem(row);
}

void FolderView::setPendingDate(QTreeWidgetItem *row, int sentStatus, const QString &marker)
{
    auto *item = CustomQTreeWidgetItem::rowRecord<BaseRecipients>(row);
    // Until the service gives a date, the date field holds the marker, so the row sorts and shows
    // by it.
    item->sentstatus = sentStatus;
    item->date = marker;
    updateItemTexts(row);
    keepInOrder(row);
    filterItem(row);
}

void FolderView::confirmPendingItem(int taskId, int serviceId, int sentStatus)
{
    // The TaskId key finds only rows whose send is not yet confirmed. After setSendConfirmed
    // below, the row is found by its service id instead.
    QTreeWidgetItem *row = findPendingItem(taskId, PendingKey::TaskId);
    if (!row)
        return;
    // The id is re-keyed in the index before the row is marked confirmed, so the row is never
    // indexed under both ids.
    changeRowId(row, serviceId);
    static_cast<CustomQTreeWidgetItem *>(row)->setSendConfirmed();
    // Taken on by the service, whatever it refused before.
    if (PendingSend *send = PendingSend::of(CustomQTreeWidgetItem::record(row))) {
        send->refused = false;
        send->refusalReason.clear();
    }
    setPendingDate(row, sentStatus, pendingMarker(sentStatus));
}

void FolderView::setPendingStatus(int id, PendingKey key, int sentStatus)
{
    QTreeWidgetItem *row = findPendingItem(id, key);
    if (row)
        setPendingDate(row, sentStatus, pendingMarker(sentStatus == 1 ? 1 : 0));
}

void FolderView::setPendingRefusal(int taskId, bool refused, const QString &reason)
{
    QTreeWidgetItem *row = findPendingItem(taskId, PendingKey::TaskId);
    PendingSend *send = row ? PendingSend::of(CustomQTreeWidgetItem::record(row)) : nullptr;
    if (!send)
        return;
    send->refused = refused;
    send->refusalReason = reason;
    // A refused send shows status 0, and a send on its way again shows -2, with the markers of
    // those statuses.
    const int sentStatus = refused ? 0 : -2;
    setPendingDate(row, sentStatus, pendingMarker(sentStatus));
}

void FolderView::setCreationRefusal(int id, bool refused, const QString &reason)
{
    // A repeated refusal replaces the stored reason. Withdrawing a refusal that was never stored
    // returns without a repaint.
    if (refused)
        m_refusedCreations.insert(id, reason);
    else if (!m_refusedCreations.remove(id))
        return;
    // Its colour and tool tip are read from here when the row is painted or hovered.
    viewport()->update();
}

const QString *FolderView::creationRefusal(int id) const
{
    const auto found = m_refusedCreations.constFind(id);
    // The pointer points into the table, so it is valid only until the table next changes.
    return found == m_refusedCreations.constEnd() ? nullptr : &*found;
}

void FolderView::queuePendingItem(QTreeWidgetItem *row, int serviceId)
{
    // A null row, or a row of another list, leaves everything unchanged.
    BaseObject *record = row && row->treeWidget() == this ? CustomQTreeWidgetItem::record(row) : nullptr;
    switch (record ? record->type : 0) {
    case ObjectType::PendingSms:
        // The queued copy carries the service id and its own type, and setRowRecord re-keys the
        // index for it. The old record is not used after this point.
        setRowRecord(row,
                     owned(qtSMSSentInfo::queuedCopy(*static_cast<BaseSMSSentInfo *>(record), serviceId)));
        break;
    case ObjectType::PendingFax:
        setRowRecord(row,
                     owned(qtFAXSentInfo::queuedCopy(*static_cast<BaseFAXSentInfo *>(record), serviceId)));
        break;
    case ObjectType::PendingEmail:
        // An e-mail forward keeps its record and is only shown as sent, with the marker of status
        // 1.
        static_cast<BaseRecipients *>(record)->sentstatus = 1;
        static_cast<BaseRecipients *>(record)->date = pendingMarker(1);
        break;
    default:
        return;
    }
    updateItemTexts(row);
    keepInOrder(row);
    filterItem(row);
}

void FolderView::setReadStatus(const ObjectsRequest &request, bool read)
{
    // The read state changes neither texts nor order.
    RowEdits edits(this, false);
    for (auto type = request.objects.cbegin(); type != request.objects.cend(); ++type) {
        // Only service item types are marked; other types in the request are skipped.
        if (!RecordKinds::isServiceItem(type.key()))
            continue;
        for (const int id : type.value()) {
            QTreeWidgetItem *row = findItem(id, type.key());
            if (!row)
                continue;
            CustomQTreeWidgetItem::rowRecord<BaseForView>(row)->status = read ? 1 : 0;
            updateItemTexts(row);
            // The font follows the read state; the edits repaint the list at their end.
            // The read state is no part of the search text, so the row's filter state stays as it is.
        }
    }
}

void FolderView::setTimeShift(int seconds)
{
    // The contacts list stores the shift but shows no dates, so no text changes there.
    if (seconds == m_timeShift)
        return;
    m_timeShift = seconds;
    if (!isItemList())
        return;
    {
        // The edits end with this block, so the rows are filtered again only afterwards.
        RowEdits edits(this, true);
        for (QTreeWidgetItem *row : allRows()) {
            if (auto *record = CustomQTreeWidgetItem::record(row); record && RecordKinds::isListItem(record->type)) {
                row->setText(4, dateText(*static_cast<BaseForView *>(record), m_timeShift));
            }
        }
    }
    // The dates are part of the search texts, so a shift can show rows as well as hide them: both
    // the shown and the hidden rows are checked again.
    refilterRows();
}
