#pragma once

#include "TaskItem.h"

#include <QList>
#include <QObject>
#include <QString>
#include <optional>

class BaseObject;
class BaseRecipients;
class CacheDatabase;
class ContactEditors;
class EntitiesView;
class FilterBox;
class FolderView;
class HeldChanges;
class ObjectsRequest;
class QWidget;
class RecipientStatus;
class TaskPump;
class TraySendActions;
class Ui_MainWindow;
class UserChanges;

// The commands on the lists' items: sends and forwards with their pending rows, deletions, moves, read
// marks, details, the selection and the search filter. GUI thread only; a child of the window.
class ItemCommands : public QObject
{
    Q_OBJECT

public:
    // What the commands read and change.
    struct Parts
    {
        CacheDatabase &cache;
        TaskPump &pump;
        EntitiesView &entities;
        FilterBox &filter;
        UserChanges &changes;
        TraySendActions &traySends;
        HeldChanges &heldChanges;
        // Where the send dialog's recipients picker saves a typed number as a new contact.
        ContactEditors &contactEditors;
    };

    // Wires the form's item actions; the window is the parent of the dialogs and boxes.
    ItemCommands(const Ui_MainWindow &form, Parts parts, QWidget *window);

    // Shows a send's pending row in the Outbox: a fax's, an SMS's, or a forward's by its destination (a fax,
    // an SMS or an e-mail). False when the task is no send.
    bool showPendingSend(const TaskItem &send);
    // The deletion check and question over the list's visible selected rows, or, given the folder's name,
    // over all the rows of the folder that goes with them; false when refused, not confirmed, or when the
    // list went while the user was asked.
    bool askDeletion(FolderView &list, const std::optional<QString> &folderName);
    // Shows the row of one sent or received item as read and queues the mark.
    void markItemRead(const BaseObject &item);
    // The details dialog of a sent or pending item; may fetch the recipients, blocking, from the service.
    void showDetails(const BaseRecipients &item);

private slots:
    void eventSendFax();
    void eventSendSms();
    void eventForward();
    void eventDelete();
    void eventMovetoFolder();
    void eventItemMarkAsRead();
    void eventItemMarkAsUnread();
    void eventItemDetails();
    void eventSelectAll();
    void eventFilter(const QString &text);

private:
    // The send dialog in fax or SMS mode, and the pending row and task of what it sends.
    void sendMessage(bool fax);
    void markSelection(bool read);
    // Takes the pending rows out of a deletion: their sends are given up here, never asked of the service.
    void giveUpSends(ObjectsRequest &request);
    QString sendBeingSentText() const;
    QString sendNotDeletedText() const;
    QString notMovedText(int staying) const;
    // The folder chosen to move the selection to, by the id it has once the chooser closes; 0 for none.
    int askMoveTarget();
    // False, after an error box, when the recipients could not be fetched.
    bool collectRecipients(const BaseRecipients &item, QList<RecipientStatus> &recipients);

    CacheDatabase &m_cache;
    TaskPump &m_pump;
    EntitiesView &m_entities;
    UserChanges &m_changes;
    TraySendActions &m_traySends;
    HeldChanges &m_heldChanges;
    ContactEditors &m_contactEditors;
    QWidget *m_window;
};
