// Creations whose answer was lost and whose possible result the service would not give: the user decides.
#include "MainWindow.h"

#include "CacheDatabase.h"
#include "EntitiesView.h"
#include "EntityEntry.h"
#include "ItemTexts.h"
#include "MessageBoxes.h"
#include "OutcomeLookup.h"
#include "QelFolderInfo.h"
#include "SendFaxRequest.h"
#include "SendSmsRequest.h"
#include "SettingsStore.h"
#include "TaskKind.h"
#include "qtContactGroupInfo.h"
#include "qtContactInfo.h"
#include "qtSMSSentInfo.h"

#include <QStringList>

// For a contact with no name, the number stands in; sends and any other kinds give an empty
// string.
QString MainWindow::createdName(const TaskItem &task)
{
    const int type = task.type;
    const QVariant &argument = task.argument;
    if (auto *group = taskRecord<qtContactGroupInfo>(type, argument))
        return group->name;
    if (auto *contact = taskRecord<qtContactInfo>(type, argument))
        return contact->name.isEmpty() ? contact->number : contact->name;
    if (auto *folder = taskRecord<QelFolderInfo>(type, argument))
        return folder->name;
    return QString();
}

QString MainWindow::shownDate(const QString &serviceDate)
{
    // The date is put into a throwaway sent-SMS item so that dateText formats it just as the lists
    // do, with the cache's time shift applied.
    qtSMSSentInfo item(0, 0);
    item.date = serviceDate;
    return dateText(item, m_cache.timeShift());
}

QString MainWindow::folderShownIn(int folderId) const
{
    // A user folder is looked for first, then the inbox; an id of 0 never matches the inbox, and
    // any id found in neither place, 0 included, shows as the outbox.
    if (const EntityEntry *folder = m_entities->findUserFolder(folderId))
        return folder->name;
    if (folderId != 0 && folderId == SettingsStore::instance().inboxId())
        return m_entities->inboxEntry().name;
    return m_entities->outboxEntry().name;
}

QString MainWindow::resendQuestion(const TaskItem &task)
{
    const int type = task.type;
    const QVariant &argument = task.argument;
    const std::optional<OutcomeLookup::Doubt> doubt = m_lookup.doubtOf(task.sequence);
    // What the user looks at to decide: the item the service lists, its date as the list shows it, and where.
    if (doubt && !doubt->unreadable && !doubt->date.isEmpty()) {
        const QString date = shownDate(doubt->date);
        const QString folder = folderShownIn(doubt->folderId);
        // Only SMS and fax get the question that points at the listed item; any other task falls
        // through to the generic questions below.
        if (auto *sms = taskRecord<SendSmsRequest>(type, argument))
            return tr("Your SMS to %1 may already have gone out: the service lists one with the same text and "
                      "recipients, dated %2, in \"%3\", and cannot tell whether it is yours or one sent from "
                      "elsewhere about then. Look at it there. Send your SMS again?")
                .arg(sms->numbers.join(QStringLiteral(", ")), date, folder);
        if (auto *fax = taskRecord<SendFaxRequest>(type, argument))
            return tr("Your fax to %1 may already have gone out: the service lists a fax to the same recipients, "
                      "dated %2, in \"%3\", but does not say whether it carries your documents. Look at it "
                      "there. Send your fax again?")
                .arg(fax->numbers.join(QStringLiteral(", ")), date, folder);
    }
    // Reached when there is no doubt, when it is unreadable or undated, or when the task is
    // neither an SMS nor a fax.
    if (auto *sms = taskRecord<SendSmsRequest>(type, argument))
        return tr("The service may already have sent the SMS to %1: it listed one that could not be read. "
                  "Send it again?")
            .arg(sms->numbers.join(QStringLiteral(", ")));
    if (auto *fax = taskRecord<SendFaxRequest>(type, argument))
        return tr("The service may already have sent the fax to %1: it listed one that could not be read. "
                  "Send it again?")
            .arg(fax->numbers.join(QStringLiteral(", ")));
    if (taskRecord<qtContactGroupInfo>(type, argument))
        return tr("The service may already have made the contact group \"%1\": it listed one that could not "
                  "be read. Make it again?")
            .arg(createdName(task));
    if (taskRecord<qtContactInfo>(type, argument))
        return tr("The service may already have made the contact \"%1\": it listed one that could not be "
                  "read. Make it again?")
            .arg(createdName(task));
    if (taskRecord<QelFolderInfo>(type, argument))
        return tr("The service may already have made the folder \"%1\": it listed one that could not be "
                  "read. Make it again?")
            .arg(createdName(task));
    // Empty when the task is none of the kinds that can be asked about.
    return {};
}

void MainWindow::askResend(int sequence, const QString &question)
{
    // A session ended meanwhile let go of the task; its note has the next session look it up again.
    if (!SettingsStore::instance().isLoggedIn())
        return;
    // Unanswered, the program is ending: the task stays noted as asked, and the next start asks again.
    const std::optional<bool> again = answerYesNo(QMessageBox::Question, windowTitle(), question, false, this);
    // The answer is settled by sequence, so the pump finds the task that was asked about.
    if (again)
        m_pump.settleAsked(sequence, *again);
}

// Drops a creation together with the changes that waited on it, and tells the user which changes
// they must make again.
void MainWindow::dropAsDone(const TaskItem &task, const QList<TaskItem> &dependants)
{
    dropRows(task);
    if (dependants.isEmpty())
        return;
    QStringList names;
    for (const TaskItem &dependant : dependants) {
        dropRows(dependant);
        names += changeName(dependant);
    }
    // Several dependants of the same action and name, such as two edits of one contact, are listed
    // once.
    names.removeDuplicates();
    tellMessage(MessageKind::Information,
                tr("These changes were waiting for \"%1\" to be made, and were not sent: %2\nMake them again "
                   "once it is shown.")
                    .arg(createdName(task), names.join(QStringLiteral(", "))),
                this);
}

void MainWindow::dropRows(const TaskItem &task)
{
    const int type = task.type;
    const QVariant &argument = task.argument;
    // Sends leave the pending list by their task id; a made group, contact or folder leaves by its
    // own id, which is negative while it is still to be made.
    if (taskRecord<SendSmsRequest>(type, argument) || taskRecord<SendFaxRequest>(type, argument))
        m_entities->removePendingSend(taskIdOf(task));
    else if (auto *group = taskRecord<qtContactGroupInfo>(type, argument))
        m_entities->removeGroup(group->id);
    else if (auto *contact = taskRecord<qtContactInfo>(type, argument))
        m_entities->removeContact(contact->id);
    else if (auto *folder = taskRecord<QelFolderInfo>(type, argument))
        m_entities->removeFolderEntity(folder->id);
    // When the rows cannot go now, the queue tries again before the next task.
    m_tasks.complete(taskIdOf(task));
}
