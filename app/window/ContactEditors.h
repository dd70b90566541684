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
class QWidget;
class TraySendActions;
class Ui_MainWindow;
class UserChanges;
class qtContactGroupInfo;
class qtContactInfo;

// The main window's contact and group editors, and the new contacts that the recipients picker and the
// imports make: each is numbered, shown in the contacts list and its change queued. GUI thread only.
class ContactEditors : public QObject
{
    Q_OBJECT

public:
    // The form's contact actions are connected to the editors; window is the parent of their dialogs and
    // of this object.
    ContactEditors(CacheDatabase &cache, EntitiesView &entities, const Ui_MainWindow &form,
                   UserChanges &changes, TraySendActions &traySends, QWidget *window);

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
    UserChanges &m_changes;
    TraySendActions &m_traySends;
};
