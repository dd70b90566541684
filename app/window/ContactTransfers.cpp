#include "ContactTransfers.h"

#include "ContactEditors.h"
#include "EntitiesView.h"
#include "FileHelpers.h"
#include "FolderView.h"
#include "MessageBoxes.h"
#include "OutlookContactInfo.h"
#include "Prompts.h"
#include "SettingsStore.h"
#include "TaskQueue.h"
#include "TaskType.h"
#include "UserChanges.h"
#include "ui_MainWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <memory>

namespace {

// The file dialogs of the contacts import and export: CSV files, from the user's home folder.
FileDialogRequest csvFileDialog(QWidget *parent, const QString &caption)
{
    FileDialogRequest request;
    request.parent = parent;
    request.caption = caption;
    request.directory = QDir::toNativeSeparators(QDir::homePath());
    request.filter = ContactTransfers::tr("CSV files (*.csv)");
    return request;
}

} // namespace

ContactTransfers::ContactTransfers(TaskQueue &tasks, EntitiesView &entities, const Ui_MainWindow &form,
                                   QWidget *window, ContactEditors &editors, UserChanges &changes)
    : QObject(window), m_tasks(tasks), m_entities(entities), m_form(form), m_window(window),
      m_editors(editors), m_changes(changes), m_contactsImport(editors, changes, this)
{
    connect(form.actionImport, &QAction::triggered, this, &ContactTransfers::eventImport);
    connect(form.actionExport, &QAction::triggered, this, &ContactTransfers::eventExport);
    connect(&m_contactsImport, &ContactsImport::finished, this, &ContactTransfers::tellContactsImported);
}

void ContactTransfers::addOutlookContact(const QString &name, const QString &fax, const QString &sms)
{
    auto contact = std::make_unique<OutlookContactInfo>();
    if (ContactEditors::fillContact(*contact, name, fax, sms))
        m_entities.addOutlookContactRow(std::move(contact));
}

void ContactTransfers::importContactsCsv(const QString &path, bool outlookFile)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    if (!outlookFile) {
        // The action stays off until the file is read, so that two imports never mix their contacts.
        const ContactsImport::Start start = m_contactsImport.start(path);
        if (start == ContactsImport::Start::Started) {
            m_form.actionImport->setEnabled(false);
            m_form.statusbar->showMessage(
                tr("Importing contacts from %1 ...").arg(QDir::toNativeSeparators(path)));
        } else if (const QString refusal = ContactsImport::refusal(start, path); !refusal.isEmpty()) {
            showError(refusal, m_window);
        }
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::Utf8);
    QString line;
    while (stream.readLineInto(&line)) {
        // The user may turn the Outlook contacts off while a long file is read.
        if (!SettingsStore::instance().outlook())
            return;
        const QStringList fields = line.split(QLatin1Char(';'));
        if (fields.size() >= 2)
            addOutlookContact(fields.at(0), fields.at(1), fields.value(3));
    }
}

void ContactTransfers::tellContactsImported(const QString &path, const ContactsImport::Summary &summary)
{
    m_form.actionImport->setEnabled(true);
    const QString file = QDir::toNativeSeparators(path);
    const int count = summary.count;
    m_form.statusbar->showMessage(
        summary.end == ContactsImport::End::Read
            ? tr("%Ln contact(s) imported from %1.", nullptr, count).arg(file)
            : tr("%Ln contact(s) imported from %1. The rest of the file was not read: "
                 "the contacts could not be saved on this computer.",
                 nullptr, count)
                  .arg(file));
    // Told without waiting: the queued contacts go out while the user reads it.
    if (const QString report = ContactsImport::report(path, summary); !report.isEmpty())
        tellMessage(MessageKind::Information, report, m_window);
}

void ContactTransfers::stopContactsImport()
{
    if (!m_contactsImport.isRunning())
        return;
    m_contactsImport.stop();
    m_form.actionImport->setEnabled(true);
    m_form.statusbar->clearMessage();
}

void ContactTransfers::tellImportFailed()
{
    // Queued: the pump goes on while the message is shown; a session that ended meanwhile hears nothing.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (SettingsStore::instance().isLoggedIn())
                showError(
                    tr("The Outlook contacts could not be imported: the contacts exporter did not finish "
                       "in time."),
                    m_window);
        },
        Qt::QueuedConnection);
}

void ContactTransfers::eventImport()
{
    // One import at a time: the action is off while a file is read, and no other way in starts a second.
    if (m_contactsImport.isRunning())
        return;
    importContactsCsv(Prompts::askOpenFileName(csvFileDialog(m_window, tr("Select a file ..."))), false);
}

void ContactTransfers::eventExport()
{
    FolderView *list = m_entities.contactsView();
    if (list->countSelected() == 0)
        return;
    FileDialogRequest dialog = csvFileDialog(m_window, tr("Select a file name ..."));
    // Import lists only names ending in ".csv".
    dialog.defaultSuffix = QStringLiteral("csv");
    const QString fileName = Prompts::askSaveFileName(dialog);
    if (!fileName.isEmpty() && !writeTextFile(QString(), list->selectedContactsCsv(), fileName))
        showError(tr("The contacts could not be saved in %1.").arg(QDir::toNativeSeparators(fileName)),
                  m_window);
}

void ContactTransfers::eventAddToContacts()
{
    QList<QStringList> selected;
    m_entities.selectedOutlookContacts(&selected);
    // Saved together: one disk sync, and one message should they not be saved.
    QList<TaskItem> changes;
    for (const QStringList &contact : std::as_const(selected)) {
        if (std::optional<TaskItem> change =
                m_editors.newContact(contact.value(0), contact.value(1), contact.value(2)))
            changes.append(*change);
    }
    m_changes.queue(changes);
}

void ContactTransfers::eventOutlookContacts()
{
    // Settings saved from the log-in dialog set the Outlook contacts up too: without a session there is none
    // to import into, and the log-in that follows queues the import itself.
    if (SettingsStore::instance().isLoggedIn())
        m_tasks.addProgramTask(TaskType::IMPORT_OUTLOOK_CONTACTS, 0);
}

void ContactTransfers::eventSetupOutlookContacts()
{
    const bool outlook = SettingsStore::instance().outlook();
    m_form.actionOutlookContacts->setEnabled(outlook);
    m_form.actionOutlookContacts->setVisible(outlook);
    m_form.actionAddToContacts->setEnabled(outlook);
    m_form.actionAddToContacts->setVisible(outlook && m_entities.isContactsCurrent());
    if (!outlook) {
        m_entities.removeOutlookContacts();
        return;
    }
    // Every log-in sets the actions up again; a second connection would run each trigger twice.
    if (!m_outlookActionsConnected) {
        connect(m_form.actionOutlookContacts, &QAction::triggered, this,
                &ContactTransfers::eventOutlookContacts);
        connect(m_form.actionAddToContacts, &QAction::triggered, this, &ContactTransfers::eventAddToContacts);
        m_outlookActionsConnected = true;
    }
    eventOutlookContacts();
}
