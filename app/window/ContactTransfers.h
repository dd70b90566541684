#pragma once

#include "ContactsImport.h"

#include <QObject>

class ContactEditors;
class EntitiesView;
class QWidget;
class TaskQueue;
class Ui_MainWindow;
class UserChanges;

// The main window's contacts import and export as CSV files, and the Outlook contacts: the exporter's file
// read into the contacts list and the rows the user adds to the contacts from it. GUI thread only.
class ContactTransfers : public QObject
{
    Q_OBJECT

public:
    // The form's import, export and Outlook actions are connected here and turned on and off as the imports
    // go; its status bar tells of them. window is the parent of their dialogs and of this object.
    ContactTransfers(TaskQueue &tasks, EntitiesView &entities, const Ui_MainWindow &form, QWidget *window,
                     ContactEditors &editors, UserChanges &changes);

    // A contacts file ("name;fax;sms", or tab-separated; read a slice at a time, see ContactsImport) or the
    // Outlook exporter's file ("name;fax;;sms"); a missing or unreadable file does nothing.
    void importContactsCsv(const QString &path, bool outlookFile);
    // The session ends: the rest of the file is not read, and nothing is told of it.
    void stopContactsImport();
    // The Outlook exporter was ended for taking too long: the Outlook rows stay as they were.
    void tellImportFailed();

public slots:
    void eventSetupOutlookContacts();

private slots:
    void eventImport();
    void eventExport();
    void eventAddToContacts();
    void eventOutlookContacts();

private:
    void addOutlookContact(const QString &name, const QString &fax, const QString &sms);
    void tellContactsImported(const QString &path, const ContactsImport::Summary &summary);

    TaskQueue &m_tasks;
    EntitiesView &m_entities;
    const Ui_MainWindow &m_form;
    QWidget *m_window;
    ContactEditors &m_editors;
    UserChanges &m_changes;
    ContactsImport m_contactsImport;
    // The Outlook actions are connected once per run, however often a log-in sets them up.
    bool m_outlookActionsConnected = false;
};
