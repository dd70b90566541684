/*
 * Turns the window's item commands into queued changes: sending a fax or SMS, forwarding,
 * deleting, marking read or unread, and moving to a folder, plus showing an item's recipients.
 * Each command follows the same path. A dialog runs through m_traySends.runModal. Each new task
 * gets an id from the cache. The visible rows change at once through m_entities. The task then
 * goes to m_changes.queue. Deleting a pending send does not queue a task; it gives up the parked
 * task in the pump. Recipients come from the item itself, the cache or the service, in that order.
 */
#include "ItemCommands.h"

#include "BusyCursor.h"
#include "CacheDatabase.h"
#include "ContactEditors.h"
#include "DeletionQuestion.h"
#include "DetailDlg.h"
#include "EMAILSentInfoRegister.h"
#include "EntitiesView.h"
#include "FAXSentInfoRegister.h"
#include "FilterBox.h"
#include "FolderView.h"
#include "ForwardDlg.h"
#include "HeldChanges.h"
#include "MessageBoxes.h"
#include "MoveToFolderRequest.h"
#include "MovetoFolderDlg.h"
#include "ObjectType.h"
#include "ObjectsRequest.h"
#include "OwnedRecord.h"
#include "QelvoxAPI.h"
#include "RecordKinds.h"
#include "RecordVariant.h"
#include "SMSSentInfoRegister.h"
#include "SendDlg.h"
#include "TaskKind.h"
#include "TaskPump.h"
#include "TaskType.h"
#include "TraySendActions.h"
#include "UserChanges.h"
#include "UserFolderTracker.h"
#include "ui_MainWindow.h"

#include <QPointer>
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Sent faxes and SMS whose recipients the service is still working through.
const int sentStatusInService = 2;

// The folder's name, with the id its view holds now.
FolderChoice choiceOf(const EntityEntry &entry)
{
    return {entry.name, entry.view->folderId()};
}

// Every number gets the same status: the sent status of the item that lists them.
void appendPendingRecipients(const QStringList &numbers, int sentStatus, QList<RecipientStatus> &list)
{
    for (const QString &number : numbers)
        list.append(RecipientStatus(number, sentStatus));
}

} // namespace

// Parented to the window, so it is destroyed with it. The parts are kept as references and must
// outlive this object. The tray actions lead to the same slots as the window's.
ItemCommands::ItemCommands(const Ui_MainWindow &form, Parts parts, QWidget *window)
    : QObject(window), m_cache(parts.cache), m_pump(parts.pump), m_entities(parts.entities),
      m_changes(parts.changes), m_traySends(parts.traySends), m_heldChanges(parts.heldChanges),
      m_contactEditors(parts.contactEditors), m_window(window)
{
    // Connects one action's triggered signal to one of this object's slots.
    const auto connectAction = [this](QAction *action, void (ItemCommands::*slot)()) {
        connect(action, &QAction::triggered, this, slot);
    };
    connectAction(form.actionFax, &ItemCommands::eventSendFax);
    connectAction(form.actionTrayFax, &ItemCommands::eventSendFax);
    connectAction(form.actionSMS, &ItemCommands::eventSendSms);
    connectAction(form.actionTraySMS, &ItemCommands::eventSendSms);
    connectAction(form.actionForward, &ItemCommands::eventForward);
    connectAction(form.actionDelete, &ItemCommands::eventDelete);
    connectAction(form.actionMovetoFolder, &ItemCommands::eventMovetoFolder);
    connectAction(form.actionItemMarkAsRead, &ItemCommands::eventItemMarkAsRead);
    connectAction(form.actionItemMarkAsUnread, &ItemCommands::eventItemMarkAsUnread);
    connectAction(form.actionItemDetails, &ItemCommands::eventItemDetails);
    connectAction(form.actionSelectAll, &ItemCommands::eventSelectAll);
    // The filter text goes straight to the entities; nothing is queued for it.
    connect(&parts.filter, &FilterBox::filterChanged, this, &ItemCommands::eventFilter);
}

void ItemCommands::eventSendFax()
{
    sendMessage(true);
}

void ItemCommands::eventSendSms()
{
    sendMessage(false);
}

// The request is built only inside the dialog. When the dialog is cancelled, both pointers stay
// null and nothing is queued. The fax request is checked first. Each request gets a task id from
// the cache before it is wrapped. release() takes the record out of the unique_ptr, so it is not
// freed at the end of this scope. The pending row is added before queuing, so the Outbox shows the
// send at once.
void ItemCommands::sendMessage(bool fax)
{
    std::unique_ptr<SendFaxRequest> faxRequest;
    std::unique_ptr<SendSmsRequest> smsRequest;
    m_traySends.runModal([&] {
        SendDlg dialog(m_window, m_entities.contactsView(), m_entities.isContactsCurrent(), fax,
                       m_contactEditors.contactSink());
        // The program's end leaves the dialog's loop without closing it: only a send the user made counts.
        if (dialog.exec() != QDialog::Accepted)
            return;
        faxRequest = dialog.faxRequest();
        smsRequest = dialog.smsRequest();
    });
    std::optional<TaskItem> send;
    if (faxRequest) {
        faxRequest->taskid = m_cache.nextTaskId();
        send = TaskItem(TaskType::SEND_FAX, recordToVariant(faxRequest.release()));
    } else if (smsRequest) {
        smsRequest->taskid = m_cache.nextTaskId();
        send = TaskItem(TaskType::SEND_SMS, recordToVariant(smsRequest.release()));
    }
    if (!send)
        return;
    showPendingSend(*send);
    m_changes.queue({*send});
}

// Adds the Outbox row for a send task. A forward entry's row goes in as a fax, an SMS or an
// e-mail, as its destination says. Returns false, adding nothing, when the task carries none of
// these records; the callers here ignore the result.
bool ItemCommands::showPendingSend(const TaskItem &send)
{
    const int outbox = m_entities.outboxFolderId();
    if (auto *sms = taskRecord<SendSmsRequest>(send.type, send.argument)) {
        m_entities.addPendingSms(owned(SMSSentInfoRegister::fromSendSmsRequest(*sms, outbox)));
    } else if (auto *fax = taskRecord<SendFaxRequest>(send.type, send.argument)) {
        m_entities.addPendingFax(owned(FAXSentInfoRegister::fromSendFaxRequest(*fax, outbox)));
    } else if (auto *entry = taskRecord<ForwardEntry>(send.type, send.argument)) {
        // By its destination; one not chosen has no row.
        switch (entry->forward) {
        case ForwardEntry::toFax:
            m_entities.addPendingFax(owned(FAXSentInfoRegister::fromForwardEntry(*entry, outbox)));
            break;
        case ForwardEntry::toSms:
            m_entities.addPendingSms(owned(SMSSentInfoRegister::fromForwardEntry(*entry, outbox)));
            break;
        case ForwardEntry::toEmail:
            m_entities.addPendingEmail(owned(EMAILSentInfoRegister::fromForwardEntry(*entry, outbox)));
            break;
        }
    } else {
        return false;
    }
    return true;
}

// An empty selection returns before any dialog opens. The dialog takes the collected request. Each
// accepted entry becomes its own SEND_FORWARD task with its own id and Outbox row, and all of them
// are queued in one call.
void ItemCommands::eventForward()
{
    auto collected = std::make_unique<ForwardRequest>();
    m_entities.collectForward(collected.get());
    if (collected->isEmpty())
        return;
    std::unique_ptr<ForwardRequest> request;
    m_traySends.runModal([&] {
        ForwardDlg dialog(m_window, std::move(collected));
        if (dialog.exec() == QDialog::Accepted)
            request = dialog.forwardRequest();
    });
    if (!request)
        return;
    QList<TaskItem> forwards;
    for (ForwardEntry *entry : request->takeEntries()) {
        entry->taskid = m_cache.nextTaskId();
        forwards += TaskItem(TaskType::SEND_FORWARD, recordToVariant(entry));
        showPendingSend(forwards.last());
    }
    m_changes.queue(forwards);
}

// The order matters. giveUpSends() takes the pending rows out of the request, so the deletion
// tasks and removeObjects() see only objects the service knows. The rows leave the view before the
// deletions are queued.
void ItemCommands::eventDelete()
{
    FolderView *list = m_entities.currentView();
    if (!askDeletion(*list, std::nullopt))
        return;
    // Outlook contacts stay out of the request: it names only objects the service knows.
    std::unique_ptr<ObjectsRequest> request = list->deletionRequest();
    if (!request) {
        // Rows that existed only here may have gone, and with them a count.
        m_entities.refreshLabels();
        return;
    }
    giveUpSends(*request);
    const QList<TaskItem> deletions = m_changes.deletionTasks(*request);
    m_entities.removeObjects(*request);
    m_changes.queue(deletions);
}

// take() removes each pending type from the request as it is read.
void ItemCommands::giveUpSends(ObjectsRequest &request)
{
    // A pending row is a send the service refused (askDeletion() lets no other go): the service knows
    // nothing of it, so nothing goes there; its waiting task goes with the row. One that cannot go keeps
    // its row, and the user is told why.
    for (const int type : {ObjectType::PendingFax, ObjectType::PendingSms, ObjectType::PendingEmail}) {
        // Done drops the row. BeingSent and NotSaved keep it and tell the user why.
        for (const int taskId : request.objects.take(type)) {
            switch (m_pump.parked().giveUpSend(taskId)) {
            case ParkedTasks::GiveUp::Done:
                m_entities.removePendingSend(taskId);
                break;
            case ParkedTasks::GiveUp::BeingSent:
                showRestriction(sendBeingSentText(), m_window);
                break;
            case ParkedTasks::GiveUp::NotSaved:
                showError(sendNotDeletedText(), m_window);
                break;
            }
        }
    }
}

QString ItemCommands::sendBeingSentText() const
{
    return tr(
        "The send cannot be deleted now: it is on its way to the service, or its outcome is not known yet.");
}

QString ItemCommands::sendNotDeletedText() const
{
    return tr("The send could not be deleted: %1\nIt stays in the Outbox and is tried again at the next "
              "synchronisation.")
        .arg(m_heldChanges.whyWritesFail());
}

// With folderName set, deleting a folder is asked about, and checkDeletion is told so. Each pass
// checks the rows selected now. A refusal, a kept e-mail forward or a send that is no longer
// parked ends the loop unconfirmed, even after a "yes". For example: the user says yes to 3 rows,
// and a result applied meanwhile adds a fourth. asked no longer covers the check, so the user is
// asked again about 4 rows. When the list is gone, the result is false and nothing of it is
// touched.
bool ItemCommands::askDeletion(FolderView &list, const std::optional<QString> &folderName)
{
    // Results applied while a box is open may delete rows, or the list itself: the caller collects the
    // rows once the user has answered, and touches nothing of the list when it went meanwhile. They may
    // also bring rows, or make one undeletable (a send the service has taken on): the answer covers only
    // the rows it was asked about, so the check runs again on what is there now.
    const QPointer<FolderView> guard(&list);
    FolderView::DeletionCheck asked;
    bool confirmed = false;
    for (;;) {
        const FolderView::DeletionCheck check = list.checkDeletion(folderName.has_value());
        if (check.refused) {
            showRestriction(tr("Impossible to delete selected item(s)."), m_window);
            confirmed = false;
            break;
        }
        if (check.keptForwards > 0) {
            showRestriction(tr("A forward by e-mail that the service has taken on cannot be deleted: the service "
                               "keeps no list of e-mail forwards. Its row leaves the Outbox by itself when you log "
                               "out or quit the program."),
                            m_window);
            confirmed = false;
            break;
        }
        if (!std::all_of(check.pendingSends.cbegin(), check.pendingSends.cend(),
                         [this](int taskId) { return m_pump.parked().isParkedSend(taskId); })) {
            showRestriction(sendBeingSentText(), m_window);
            confirmed = false;
            break;
        }
        if (confirmed && asked.covers(check))
            break;
        const QString alsoDeleted = folderName ? DeletionQuestion::folderText(*folderName, check.rows)
                                               : DeletionQuestion::groupsText(check.groups);
        // With no rows, confirmDelete is not called and the answer counts as "no".
        confirmed = check.rows > 0 && confirmDelete(check.rows, m_window, alsoDeleted);
        if (!confirmed || !guard)
            break;
        asked = check;
    }
    if (!guard)
        return false;
    // Any "no" clears the selection, so nothing stays marked for a deletion the user declined.
    if (!confirmed)
        list.clearSelection();
    return confirmed;
}

// With no request (nothing markable selected), nothing changes. Otherwise the rows show the new
// state before the task is queued.
void ItemCommands::markSelection(bool read)
{
    // Only sent and received items (types 1 to 4) come back: pending rows have nothing to mark yet.
    std::unique_ptr<ObjectsRequest> request = m_entities.currentView()->markRequest();
    if (!request)
        return;
    m_entities.markRows(*request, read);
    m_changes.queue(
        {TaskItem(read ? TaskType::MARK_READ : TaskType::MARK_UNREAD, recordToVariant(request.release()))});
}

void ItemCommands::eventItemMarkAsRead()
{
    markSelection(true);
}

void ItemCommands::eventItemMarkAsUnread()
{
    markSelection(false);
}

// Marks one item read, in the view and at the service. It is used when the recipients of an item
// whose status is 0 are fetched.
void ItemCommands::markItemRead(const BaseObject &item)
{
    auto request = std::make_unique<ObjectsRequest>();
    request->objects[item.type].append(item.id);
    m_entities.markRows(*request, true);
    m_changes.queue({TaskItem(TaskType::MARK_READ, recordToVariant(request.release()))});
}

// Example: 5 rows are selected and 2 are unmovable. staying is 2 but not all, so the other 3 move
// and the message comes after. With 2 of 2, nothing moves and only the message shows.
void ItemCommands::eventMovetoFolder()
{
    // Sends not finished yet stay where they are; the user is told so, and offered no folder for them alone.
    const FolderView &list = *m_entities.currentView();
    const int staying = list.unmovableSelected();
    if (staying > 0 && staying == list.countSelected()) {
        showRestriction(notMovedText(staying), m_window);
        return;
    }
    // The rows chosen when the command starts: whatever comes up while the chooser is open moves nothing else.
    std::unique_ptr<MoveToFolderRequest> request = m_entities.selectionToMove();
    const int target = askMoveTarget();
    // A target of 0 is a cancelled chooser; the source folder itself is no move.
    if (!request || target == 0 || target == request->from_folderid)
        return;
    request->to_folderid = target;
    m_entities.moveItems(*request);
    m_changes.queue({TaskItem(TaskType::MOVE_TO_FOLDER, recordToVariant(request.release()))});
    if (staying > 0)
        showRestriction(notMovedText(staying), m_window);
}

QString ItemCommands::notMovedText(int staying) const
{
    return tr("%n item(s) cannot be moved to another folder while still being sent; they stay where they "
              "are.",
              nullptr, staying);
}

// userFolders and offered share an index. The chosen id is matched against the ids offered when
// the chooser opened, and the tracker's current id is returned. The Inbox and Outbox ids come back
// as chosen.
int ItemCommands::askMoveTarget()
{
    QList<FolderChoice> userFolders;
    // The pump may give a folder created offline its service id, or remove a folder, while the chooser is
    // open: the chosen folder's list knows its id then.
    std::vector<UserFolderTracker> offered;
    for (const EntityEntry &entry : m_entities.userFolderEntries()) {
        userFolders.append(choiceOf(entry));
        offered.emplace_back(entry.view);
    }
    int chosen = 0;
    m_traySends.runModal([&] {
        MovetoFolderDlg dialog(m_window, choiceOf(m_entities.inboxEntry()),
                               choiceOf(m_entities.outboxEntry()), userFolders);
        if (dialog.exec() == QDialog::Accepted)
            chosen = dialog.selectedFolderId;
    });
    for (std::size_t i = 0; chosen != 0 && i < offered.size(); ++i) {
        if (userFolders.at(qsizetype(i)).folderId == chosen)
            return offered[i].folderId();
    }
    return chosen;
}

void ItemCommands::eventItemDetails()
{
    // The unique_ptr frees the record that currentRecord() returns when this method ends.
    const std::unique_ptr<BaseObject> record(m_entities.currentRecord());
    if (record && RecordKinds::hasRecipients(record->type))
        showDetails(static_cast<const BaseRecipients &>(*record));
}

// With fewer than 2 recipients, the item's own recipient is shown. Otherwise the list is
// collected, and a failure shows no dialog.
void ItemCommands::showDetails(const BaseRecipients &item)
{
    QList<RecipientStatus> recipients;
    if (item.recipients < 2)
        item.appendOwnRecipient(recipients);
    else if (!collectRecipients(item, recipients))
        return;
    m_traySends.runModal([&] {
        DetailDlg dialog(m_window, &recipients, &item);
        dialog.exec();
    });
}

// Pending sends take their recipients from memory, and a pending e-mail uses its own recipient.
// For the other kinds, the in-service status returns true without loading anything. Otherwise the
// cache is tried, then the service under a busy cursor. A service failure shows an error and
// returns false. A fetched list is stored in the cache, and an item whose status is 0 is marked
// read.
bool ItemCommands::collectRecipients(const BaseRecipients &item, QList<RecipientStatus> &recipients)
{
    switch (item.type) {
    case ObjectType::PendingFax:
        appendPendingRecipients(static_cast<const FAXSentInfoRegister &>(item).recipientlist, item.sentstatus,
                                recipients);
        return true;
    case ObjectType::PendingSms:
        appendPendingRecipients(static_cast<const SMSSentInfoRegister &>(item).recipientlist, item.sentstatus,
                                recipients);
        return true;
    case ObjectType::PendingEmail:
        item.appendOwnRecipient(recipients);
        return true;
    default:
        break;
    }
    if (item.sentstatus == sentStatusInService || m_cache.loadRecipients(item, recipients))
        return true;
    ServiceResult status;
    {
        BusyCursor busy(m_window);
        status = QelvoxAPI::getRecipients(&item, &recipients);
    }
    if (!status.isDone()) {
        showError(tr("No internet connection."), m_window);
        return false;
    }
    m_cache.storeRecipients(item, recipients);
    if (item.status == 0)
        markItemRead(item);
    return true;
}

void ItemCommands::eventSelectAll()
{
    m_entities.selectAll();
}

void ItemCommands::eventFilter(const QString &text)
{
    m_entities.applyFilter(text);
}
