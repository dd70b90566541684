// Creations whose answer was lost and whose possible result the service would not give: the user decides.
#include "LostAnswerQuestion.h"

#include "AttachmentInfo.h"
#include "BaseForView.h"
#include "CacheDatabase.h"
#include "CreationDependency.h"
#include "EntitiesView.h"
#include "EntityEntry.h"
#include "ItemTexts.h"
#include "MessageBoxes.h"
#include "ObjectType.h"
#include "OutcomeLookup.h"
#include "Prompts.h"
#include "SendFaxRequest.h"
#include "SendSmsRequest.h"
#include "SettingsStore.h"
#include "TaskKind.h"
#include "TaskPump.h"
#include "TaskRecords.h"
#include "UserChanges.h"
#include "qtSMSSentInfo.h"

#include <QAction>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <memory>

namespace {

// A question closed unanswered comes back after this long: soon enough that the send does not wait on the
// timed synchronisation (an hour, where the user set so), late enough that the user can look around first.
constexpr int askAgainMs = 60000;

} // namespace

LostAnswerQuestion::LostAnswerQuestion(Parts parts, QWidget *window)
    : QObject(window), m_window(window), m_cache(parts.cache), m_entities(parts.entities), m_pump(parts.pump),
      m_questions(parts.pump.lookup().questions()),
      m_preview(parts.preview), m_askAgain(new QTimer(this))
{
    m_askAgain->setObjectName(QStringLiteral("askAgainTimer"));
    m_askAgain->setSingleShot(true);
    m_askAgain->setInterval(askAgainMs);
    connect(m_askAgain, &QTimer::timeout, this, &LostAnswerQuestion::askClosedAgain);
    // Asked once the pump has gone on, in their turn; the words when each is shown, as the answers before it
    // left the pairing of like sends and their items.
    connect(&m_pump.lostAnswers(), &LostAnswerTasks::resendAsked, this, &LostAnswerQuestion::ask);
    connect(&m_pump.lostAnswers(), &LostAnswerTasks::askedGoesAgain, this, &LostAnswerQuestion::goesAgain);
    connect(&m_pump.lostAnswers(), &LostAnswerTasks::takenAsDone, this, &LostAnswerQuestion::dropAsDone);
    connect(&m_pump.lostAnswers(), &LostAnswerTasks::asksEnded, this, &LostAnswerQuestion::endAll);
}

QString LostAnswerQuestion::waitingText() const
{
    if (m_closed.isEmpty())
        return {};
    return tr("%n question(s) wait for your answer and come up again within a minute.", nullptr,
              int(m_closed.size()));
}

void LostAnswerQuestion::askClosedAgain()
{
    m_waiting += m_closed;
    setClosed({});
    scheduleNext();
}

void LostAnswerQuestion::setClosed(const QList<int> &closed)
{
    if (closed == m_closed)
        return;
    m_closed = closed;
    if (m_closed.isEmpty())
        m_askAgain->stop();
    else if (!m_askAgain->isActive())
        m_askAgain->start();
    emit waitingChanged();
}

void LostAnswerQuestion::ask(const TaskItem &task)
{
    // Up in words that still hold: closed and shown again unchanged, it would only lose the user's place.
    if (m_up == task.sequence && questionNow(task, m_questions.doubtOf(task.sequence)) == m_upText)
        return;
    // Up in words that no longer hold: asked again at once, in the words of now.
    if (withdraw(task.sequence))
        m_waiting.prepend(task.sequence);
    else if (!m_waiting.contains(task.sequence) && !m_closed.contains(task.sequence))
        m_waiting.append(task.sequence);
    scheduleNext();
}

void LostAnswerQuestion::scheduleNext()
{
    if (m_up || m_nextScheduled)
        return;
    m_nextScheduled = true;
    QMetaObject::invokeMethod(this, &LostAnswerQuestion::askNext, Qt::QueuedConnection);
}

void LostAnswerQuestion::askNext()
{
    m_nextScheduled = false;
    if (m_up)
        return;
    // An answer before may have settled a later one: it went again, with nothing listed left to be its own.
    m_waiting.removeIf([this](int sequence) { return !m_questions.askedTask(sequence); });
    if (m_waiting.isEmpty())
        return;
    const int sequence = m_waiting.takeFirst();
    const TaskItem task = *m_questions.askedTask(sequence);
    const std::optional<ResendDoubt> doubt = m_questions.doubtOf(sequence);
    // Read once: where the item is not in a list, its place is read from the cache.
    const Place place = placeOf(task, doubt);
    const QString question = resendQuestion(task, doubt, place);
    MessageBoxRequest request = yesNoRequest(QMessageBox::Question, m_window->windowTitle(), question, false, m_window);
    // The user looks at the listed item before answering: the window stays usable under the question, and a
    // question closed is asked again, never taken for a "No".
    request.leavesParentUsable = true;
    request.closingAnswers = false;
    const int copyId = doubt ? doubt->copyId : 0;
    const int type = TaskRecords::madeTypeOf(task);
    // A fax of its cover page alone has no document at the service to open: its row tells its pages.
    const auto *fax = taskRecord<SendFaxRequest>(task.type, task.argument);
    const bool opened = !fax || !fax->attachments.isEmpty();
    if (copyId > 0 && place.kind == Place::Kind::Shown && m_entities.hasItem(type, copyId))
        request.buttons.append({tr("Show it"), QMessageBox::ActionRole,
                                [this, type, copyId, opened] { showCopy(type, copyId, opened); }});
    // Up before the window is asked to come up, which runs events: a rename or a decision of this send among
    // them withdraws this question, rather than finding nothing up and leaving the box to show stale words.
    m_up = sequence;
    m_upText = question;
    emit windowWanted();
    if (m_up != sequence)
        return;
    // Only a question the user has seen is followed by a word on what became of its send.
    if (doubt)
        m_seen.insert(sequence, *doubt);
    const QPointer<QWidget> box =
        Prompts::askLater(request, [this, sequence, copyId](int answer) { answered(sequence, copyId, answer); });
    if (m_up == sequence)
        m_box = box;
}

QString LostAnswerQuestion::questionNow(const TaskItem &task, const std::optional<ResendDoubt> &doubt)
{
    return resendQuestion(task, doubt, placeOf(task, doubt));
}

void LostAnswerQuestion::scheduleRecheck()
{
    if (!m_up || m_recheckScheduled)
        return;
    m_recheckScheduled = true;
    // After the window has shown what the cycle or the task changed.
    QMetaObject::invokeMethod(this, &LostAnswerQuestion::recheck, Qt::QueuedConnection);
}

void LostAnswerQuestion::recheck()
{
    m_recheckScheduled = false;
    if (!m_up)
        return;
    const std::optional<TaskItem> task = m_questions.askedTask(*m_up);
    // Its send decided: what became of it comes with the decision.
    if (!task || questionNow(*task, m_questions.doubtOf(*m_up)) == m_upText)
        return;
    const int sequence = *m_up;
    withdraw(sequence);
    m_waiting.prepend(sequence);
    scheduleNext();
}

void LostAnswerQuestion::answered(int sequence, int copyId, int answer)
{
    // Withdrawn: its task was decided, asked again in new words, or its session ended.
    if (m_up != sequence)
        return;
    m_up.reset();
    m_upText.clear();
    m_box = nullptr;
    if (const std::optional<bool> again = yesNoAnswer(answer)) {
        m_seen.remove(sequence);
        m_pump.lostAnswers().settleAsked(sequence, *again, copyId);
    } else {
        setClosed(m_closed + QList<int>{sequence});
    }
    scheduleNext();
}

bool LostAnswerQuestion::withdraw(int sequence)
{
    if (m_up != sequence)
        return false;
    m_up.reset();
    m_upText.clear();
    if (m_box)
        m_box->close();
    m_box = nullptr;
    return true;
}

void LostAnswerQuestion::goesAgain(const TaskItem &task)
{
    QList<int> closed = m_closed;
    const bool seen = withdraw(task.sequence) || closed.removeAll(task.sequence) > 0;
    setClosed(closed);
    m_waiting.removeAll(task.sequence);
    // QHash::take() would hand back an empty question for one never seen.
    std::optional<ResendDoubt> doubt;
    if (m_seen.contains(task.sequence))
        doubt = m_seen.take(task.sequence);
    scheduleNext();
    const auto *sms = taskRecord<SendSmsRequest>(task.type, task.argument);
    const auto *fax = taskRecord<SendFaxRequest>(task.type, task.argument);
    if (!seen || !doubt || (!sms && !fax))
        return;
    // Named as its question named it: the user who answered another like send's question knows which goes.
    const QString numbers = (sms ? sms->numbers : fax->numbers).join(QStringLiteral(", "));
    const QString sent = shownDate(doubt->attemptDate);
    QString text = sms ? tr("Your SMS to %1, sent at %2, goes out again: the SMS the service listed, which could "
                            "have been it, is taken for another of yours.")
                             .arg(numbers, sent)
                       : tr("Your fax to %1, sent at %2, goes out again: the fax the service listed, which could "
                            "have been it, is taken for another of yours.")
                             .arg(numbers, sent);
    if (doubt->sentTogether > 1)
        text += QLatin1Char(' ') + whichOfLike(sms != nullptr, *doubt);
    tellMessage(MessageKind::Information, text, m_window);
}

void LostAnswerQuestion::endAll()
{
    if (m_up)
        withdraw(*m_up);
    m_waiting.clear();
    setClosed({});
    m_seen.clear();
}

QString LostAnswerQuestion::shownDate(const QString &serviceDate)
{
    qtSMSSentInfo item(0, 0);
    item.date = serviceDate;
    return dateText(item, m_cache.timeShift());
}

const EntityEntry *LostAnswerQuestion::entityShownIn(int folderId) const
{
    if (const EntityEntry *folder = m_entities.findUserFolder(folderId))
        return folder;
    const SettingsStore &settings = SettingsStore::instance();
    if (folderId != 0 && folderId == settings.inboxId())
        return &m_entities.inboxEntry();
    if (folderId != 0 && folderId == settings.outboxId())
        return &m_entities.outboxEntry();
    return nullptr;
}

LostAnswerQuestion::Place LostAnswerQuestion::placeOf(const TaskItem &task,
                                                     const std::optional<ResendDoubt> &doubt) const
{
    const int type = TaskRecords::madeTypeOf(task);
    if (!doubt || doubt->cause != ResendDoubt::Cause::Alike || doubt->copyId <= 0 ||
        (type != ObjectType::SmsSent && type != ObjectType::FaxSent))
        return {};
    if (const QString name = m_entities.listNameOf(type, doubt->copyId); !name.isEmpty())
        return {Place::Kind::Shown, name};
    // Not in a list: where the cache has it, or gone from it. An item the cache cannot read now is placed
    // nowhere rather than where it was once listed.
    std::unique_ptr<BaseForView> item;
    if (!m_cache.loadSentItem(type, doubt->copyId, item))
        return {};
    if (!item)
        return {Place::Kind::Gone, {}};
    const EntityEntry *entry = entityShownIn(item->folderid);
    return entry ? Place{Place::Kind::Shown, entry->name} : Place{};
}

void LostAnswerQuestion::showCopy(int objectType, int copyId, bool opened)
{
    emit windowWanted();
    if (m_entities.showItem(copyId, objectType) && opened)
        m_preview.trigger();
}

QString LostAnswerQuestion::resendQuestion(const TaskItem &task, const std::optional<ResendDoubt> &doubt,
                                           const Place &place)
{
    const auto *sms = taskRecord<SendSmsRequest>(task.type, task.argument);
    const auto *fax = taskRecord<SendFaxRequest>(task.type, task.argument);
    const QString numbers = sms ? sms->numbers.join(QStringLiteral(", "))
                                : fax ? fax->numbers.join(QStringLiteral(", ")) : QString();
    using Cause = ResendDoubt::Cause;
    // What the user looks at to decide: the item the service lists, its date as the list shows it, and where,
    // beside when the user's own went out, both on the clock the lists show their dates on: a user reading
    // the two side by side must not take an hour between the service's zone and the computer's for another
    // send.
    if (doubt && doubt->cause == Cause::Alike && doubt->attemptMs > 0 && (sms || fax))
        return likeItemQuestion(task, *doubt, place);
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
            .arg(UserChanges::nameOf(task));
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

QString LostAnswerQuestion::likeItemQuestion(const TaskItem &task, const ResendDoubt &doubt,
                                             const Place &place)
{
    const auto *sms = taskRecord<SendSmsRequest>(task.type, task.argument);
    const auto *fax = taskRecord<SendFaxRequest>(task.type, task.argument);
    const QString numbers = (sms ? sms->numbers : fax->numbers).join(QStringLiteral(", "));
    // What the user looks at to decide: the item the service lists, its date as the list shows it, and where,
    // beside when the user's own went out, both on the clock the lists show their dates on: a user reading
    // the two side by side must not take an hour between the service's zone and the computer's for another
    // send. Where nothing is learnt of that clock yet, the replies' Date places the user's time on it as a
    // guess, and the question says so.
    const QString sent = shownDate(doubt.attemptDate);
    const QString date = shownDate(doubt.date);
    QStringList sentences;
    sentences += sms ? tr("Your SMS to %1, sent at %2, may already have gone out.").arg(numbers, sent)
                     : tr("Your fax to %1, sent at %2, may already have gone out.").arg(numbers, sent);
    if (doubt.sentTogether > 1)
        sentences += whichOfLike(sms != nullptr, doubt);
    switch (place.kind) {
    case Place::Kind::Shown:
        sentences += sms ? tr("The service lists an SMS with the same text and recipients, dated %1, in \"%2\", "
                              "and cannot tell whether it is yours or one sent from elsewhere about then. Look at "
                              "it there.")
                               .arg(date, place.list)
                         : tr("The service lists a fax to the same recipients, dated %1, in \"%2\", but does not "
                              "say whether it carries your documents. Look at it there.")
                               .arg(date, place.list);
        break;
    case Place::Kind::Unplaced:
        sentences += sms ? tr("The service lists an SMS with the same text and recipients, dated %1, and cannot "
                              "tell whether it is yours or one sent from elsewhere about then.")
                               .arg(date)
                         : tr("The service lists a fax to the same recipients, dated %1, but does not say whether "
                              "it carries your documents.")
                               .arg(date);
        break;
    case Place::Kind::Gone:
        // Listed, so it may have been the user's all the same: the question stands, in these words.
        sentences += sms ? tr("The service listed an SMS with the same text and recipients, dated %1, which has "
                              "since been deleted: whether it was yours cannot be told.")
                               .arg(date)
                         : tr("The service listed a fax to the same recipients, dated %1, which has since been "
                              "deleted: whether it carried your documents cannot be told.")
                               .arg(date);
        break;
    }
    sentences += sms ? tr("Send your SMS again?") : tr("Send your fax again?");
    QString question = sentences.join(QLatin1Char(' '));
    if (!doubt.attemptOnItemClock)
        question += QStringLiteral("\n\n") +
                    tr("This program has not learnt yet how the service's dates read against this computer's "
                       "clock: the two times may lie hours apart even where the one listed is yours.");
    // Which of the user's faxes to one number it is: the documents tell them apart.
    if (fax) {
        QStringList documents;
        for (const AttachmentInfo *attachment : fax->attachments)
            documents.append(attachment->filename);
        question += QStringLiteral("\n\n") +
                    (documents.isEmpty()
                         ? tr("The fax asked about carries only its cover page.")
                         : tr("The fax asked about carries %1.").arg(documents.join(QStringLiteral(", "))));
    }
    // Like sends that went out together: the item named may be another's of the user's own.
    if (doubt.likeSends > 1)
        question += QStringLiteral("\n\n") +
                    (sms ? tr("The service lists %n like SMS from about then: the one named here may be another "
                              "of yours.", nullptr, doubt.likeListed)
                         : tr("The service lists %n like fax(es) from about then: the one named here may be "
                              "another of yours.", nullptr, doubt.likeListed));
    return question;
}

QString LostAnswerQuestion::whichOfLike(bool sms, const ResendDoubt &doubt)
{
    // Like sends read alike to the second: only the order their calls went out in tells them apart.
    return (sms ? tr("Of the %n like SMS you sent about then, this is number %1 in the order they went out.",
                     nullptr, doubt.sentTogether)
                : tr("Of the %n like fax(es) you sent about then, this is number %1 in the order they went out.",
                     nullptr, doubt.sentTogether))
        .arg(doubt.likeOrder);
}

void LostAnswerQuestion::dropAsDone(const TaskItem &task, const QList<TaskItem> &dependants)
{
    removeDroppedRow(task);
    QStringList names;
    for (const TaskItem &dependant : dependants) {
        removeDroppedRow(dependant);
        names += UserChanges::nameOf(dependant);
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
