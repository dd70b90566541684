#pragma once

#include "ContactSink.h"
#include "TaskItem.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>

class BaseContactInfo;
class CacheDatabase;
class EntitiesView;
class ObjectsRequest;
class QWidget;
class Ui_MainWindow;
class qtContactGroupInfo;
class qtContactInfo;

// The main window's contact and group editors, and the new contacts that the recipients picker and the
// imports make: each is numbered, shown in the contacts list and its change queued. GUI thread only.
class ContactEditors : public QObject
{
    Q_OBJECT

public:
    // Stores the changes in one unit and queues them; false when some could not be stored (the user has been
    // told which, or name when given).
    using QueueChanges = std::function<bool(const QList<TaskItem> &changes, const QString &name)>;
    // Runs a modal dialog of the main window, with the tray's send actions off meanwhile.
    using RunModal = std::function<void(const std::function<void()> &run)>;
    // The deletions to queue for the request; records made here and not at the service yet are given up.
    using DeletionTasks = std::function<QList<TaskItem>(ObjectsRequest &request)>;

    // The form's contact actions are connected to the editors; window is the parent of their dialogs and
    // of this object.
    ContactEditors(CacheDatabase &cache, EntitiesView &entities, const Ui_MainWindow &form, QWidget *window,
                   QueueChanges queueChanges, RunModal runModal, DeletionTasks deletionTasks);

    // Where the recipients picker saves a typed number as a new contact.
    ContactSink contactSink();
    // A new service contact from a line's texts, shown; its creation to queue, none when neither number
    // holds a digit.
    std::optional<TaskItem> newContact(const QString &name, const QString &fax, const QString &sms);
    // Fills the contact from a line's texts; false when neither number holds a digit.
    static bool fillContact(BaseContactInfo &contact, const QString &name, const QString &fax,
                            const QString &sms);

private slots:
    void eventAddContactGroup();
    void eventAddContact();
    void eventEditContact();

private:
    // Runs the contact editor on the contact (null: a new one) and queues what the user confirmed.
    void editContact(const qtContactInfo *contact);
    // Numbers a new contact (local id and negative id), shows it and queues its creation or change.
    void editContact(std::unique_ptr<qtContactInfo> contact);
    // Numbers and shows the contact as editContact does; its change, to queue.
    TaskItem showContact(std::unique_ptr<qtContactInfo> contact);
    // Runs the group editor on the group (null: a new one), then shows and queues its changes in order.
    void editContactGroup(const qtContactGroupInfo *group);

    CacheDatabase &m_cache;
    EntitiesView &m_entities;
    QWidget *m_window;
    QueueChanges m_queueChanges;
    RunModal m_runModal;
    DeletionTasks m_deletionTasks;
};
