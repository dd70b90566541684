// Creations whose answer was lost and whose possible result the service would not give: the user decides.
#include "LostAnswerQuestion.h"

#include "CacheDatabase.h"
#include "CreationDependency.h"
#include "EntitiesView.h"
#include "EntityEntry.h"
#include "HeldChanges.h"
#include "ItemTexts.h"
#include "MessageBoxes.h"
#include "ObjectType.h"
#include "OutcomeLookup.h"
#include "SendFaxRequest.h"
#include "SendSmsRequest.h"
#include "SettingsStore.h"
#include "TaskKind.h"
#include "TaskPump.h"
#include "TaskRecords.h"
#include "TaskSettler.h"
#include "qtSMSSentInfo.h"

#include <QDateTime>
#include <QStringList>
#include <QWidget>

namespace {

// When the user's own call went out (the computer's wall clock, ms since the epoch), on the computer's clock
// as the user sent it, in the form the lists show dates in: where the service's item clock is not learnt, the
// user's own clock is the likeliest to read as the service's.
QString attemptShownLocally(qint64 wallMs)
{
    return QDateTime::fromMSecsSinceEpoch(wallMs).toLocalTime().toString(QStringLiteral("dd-MM-yyyy hh:mm:ss"));
}

} // namespace

LostAnswerQuestion::LostAnswerQuestion(Parts parts, QWidget *window)
    : QObject(window),
      m_window(window),
      m_cache(parts.cache),
      m_entities(parts.entities),
      m_pump(parts.pump),
      m_settler(parts.settler),
      m_heldChanges(parts.heldChanges),
      m_changeName(std::move(parts.changeName)),
      m_showWindow(std::move(parts.showWindow))
{
    // The words now, while the task's record is there; the question once the pump has gone on.
    connect(&m_pump, &TaskPump::resendAsked, this, [this](const TaskItem &task) {
        QMetaObject::invokeMethod(
            this,
            [this, sequence = task.sequence, question = resendQuestion(task), list = listAskedAbout(task)] {
                askResend(sequence, question, list);
            },
            Qt::QueuedConnection);
    });
    connect(&m_pump, &TaskPump::takenAsDone, this, &LostAnswerQuestion::dropAsDone);
}

QString LostAnswerQuestion::shownDate(const QString &serviceDate)
{
    qtSMSSentInfo item(0, 0);
    item.date = serviceDate;
    return dateText(item, m_cache.timeShift());
}

const EntityEntry &LostAnswerQuestion::entityShownIn(int folderId) const
{
    if (const EntityEntry *folder = m_entities.findUserFolder(folderId))
        return *folder;
    if (folderId != 0 && folderId == SettingsStore::instance().inboxId())
        return m_entities.inboxEntry();
    return m_entities.outboxEntry();
}

LostAnswerQuestion::AskedList LostAnswerQuestion::listAskedAbout(const TaskItem &task) const
{
    switch (TaskRecords::madeTypeOf(task)) {
    case ObjectType::SmsSent:
    case ObjectType::FaxSent: {
        const std::optional<OutcomeLookup::Doubt> doubt = m_settler.lookup().doubtOf(task.sequence);
        return {AskedList::Items,
                doubt && doubt->cause == OutcomeLookup::Doubt::Cause::Alike ? doubt->folderId : 0};
    }
    case ObjectType::ContactGroup:
    case ObjectType::Contact:
        return {AskedList::Contacts, 0};
    default:
        return {AskedList::None, 0};
    }
}

void LostAnswerQuestion::showAskedList(const AskedList &list)
{
    // The question sends the user to a list: the window shows it, whether the start left it in the tray or
    // the user put it there.
    if (list.kind == AskedList::Items)
        m_entities.setCurrentItem(entityShownIn(list.folderId).item);
    else if (list.kind == AskedList::Contacts)
        m_entities.setCurrentItem(m_entities.contactsEntry().item);
    m_showWindow();
}

QString LostAnswerQuestion::resendQuestion(const TaskItem &task)
{
    const auto *sms = taskRecord<SendSmsRequest>(task.type, task.argument);
    const auto *fax = taskRecord<SendFaxRequest>(task.type, task.argument);
    const std::optional<OutcomeLookup::Doubt> doubt = m_settler.lookup().doubtOf(task.sequence);
    const QString numbers = sms ? sms->numbers.join(QStringLiteral(", "))
                                : fax ? fax->numbers.join(QStringLiteral(", ")) : QString();
    using Cause = OutcomeLookup::Doubt::Cause;
    // What the user looks at to decide: the item the service lists, its date as the list shows it, and where,
    // beside when the user's own went out.
    if (doubt && doubt->cause == Cause::Alike && doubt->attemptMs > 0) {
        // On the clock the listed item's date is shown on, where it is learnt: a user reading the two side by
        // side must not take an hour between the service's zone and the computer's for another send.
        const QString sent = doubt->attemptDate.isEmpty() ? attemptShownLocally(doubt->attemptMs)
                                                           : shownDate(doubt->attemptDate);
        const QString date = shownDate(doubt->date);
        const QString folder = entityShownIn(doubt->folderId).name;
        if (sms)
            return tr("Your SMS to %1, sent at %2, may already have gone out: the service lists one with the same "
                      "text and recipients, dated %3, in \"%4\", and cannot tell whether it is yours or one sent "
                      "from elsewhere about then. Look at it there. Send your SMS again?")
                .arg(numbers, sent, date, folder);
        if (fax)
            return tr("Your fax to %1, sent at %2, may already have gone out: the service lists a fax to the same "
                      "recipients, dated %3, in \"%4\", but does not say whether it carries your documents. Look "
                      "at it there. Send your fax again?")
                .arg(numbers, sent, date, folder);
    }
    // Nothing known of what the service listed: nothing is said of it.
    if (!doubt || doubt->cause != Cause::Unreadable) {
        if (sms)
            return tr("The answer to your SMS to %1 was lost, and whether the service sent it cannot be told. "
                      "Send it again?")
                .arg(numbers);
        if (fax)
            return tr("The answer to your fax to %1 was lost, and whether the service sent it cannot be told. "
                      "Send it again?")
                .arg(numbers);
        return tr("The answer to this change was lost, and whether the service made it cannot be told: %1. "
                  "Make it again?")
            .arg(m_changeName(task));
    }
    if (sms)
        return tr("The service may already have sent the SMS to %1: it listed one that could not be read. "
                  "Send it again?")
            .arg(numbers);
    if (fax)
        return tr("The service may already have sent the fax to %1: it listed one that could not be read. "
                  "Send it again?")
            .arg(numbers);
    switch (TaskRecords::madeTypeOf(task)) {
    case ObjectType::ContactGroup:
        return tr("The service may already have made the contact group \"%1\": it listed one that could not "
                  "be read. Make it again?")
            .arg(TaskRecords::nameOf(task));
    case ObjectType::Contact:
        return tr("The service may already have made the contact \"%1\": it listed one that could not be "
                  "read. Make it again?")
            .arg(TaskRecords::nameOf(task));
    case ObjectType::Folder:
        return tr("The service may already have made the folder \"%1\": it listed one that could not be "
                  "read. Make it again?")
            .arg(TaskRecords::nameOf(task));
    default:
        return {};
    }
}

void LostAnswerQuestion::askResend(int sequence, const QString &question, const AskedList &list)
{
    // A session ended meanwhile let go of the task; its note has the next session look it up again.
    if (!SettingsStore::instance().isLoggedIn())
        return;
    showAskedList(list);
    // Modal to the window alone: the tray and the pump go on while the user looks. Unanswered, the program
    // is ending: the task stays noted as asked, and the next start asks again. An answer given after a
    // log-out names a task the pump no longer holds, and settles nothing.
    answerYesNoLater(QMessageBox::Question, m_window->windowTitle(), question, false, m_window,
                     [this, sequence](std::optional<bool> again) {
                         if (again && SettingsStore::instance().isLoggedIn())
                             m_pump.settleAsked(sequence, *again);
                     });
}

void LostAnswerQuestion::dropAsDone(const TaskItem &task, const QList<TaskItem> &dependants)
{
    // The creation's rows and its dependants' go in one unit; where it cannot be written now, it is tried
    // again before the next task, and the changes wait.
    if (!m_settler.drop(task, dependants))
        m_heldChanges.notSettled();
    removeDroppedRow(task);
    QStringList names;
    for (const TaskItem &dependant : dependants) {
        removeDroppedRow(dependant);
        names += m_changeName(dependant);
    }
    if (dependants.isEmpty())
        return;
    names.removeDuplicates();
    tellMessage(MessageKind::Information,
                tr("These changes were waiting for \"%1\" to be made, and were not sent: %2\nMake them again "
                   "once it is shown.")
                    .arg(TaskRecords::nameOf(task), names.join(QStringLiteral(", "))),
                m_window);
}

void LostAnswerQuestion::removeDroppedRow(const TaskItem &task)
{
    switch (TaskRecords::madeTypeOf(task)) {
    case ObjectType::SmsSent:
    case ObjectType::FaxSent:
        m_entities.removePendingSend(taskIdOf(task));
        break;
    case ObjectType::ContactGroup:
        m_entities.removeGroup(TaskRecords::serviceIdOf(task));
        break;
    case ObjectType::Contact:
        m_entities.removeContact(TaskRecords::serviceIdOf(task));
        break;
    case ObjectType::Folder:
        m_entities.removeFolderEntity(TaskRecords::serviceIdOf(task));
        break;
    }
}
