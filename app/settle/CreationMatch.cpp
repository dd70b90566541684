#include "CreationMatch.h"

#include "LookupWindow.h"
#include "ObjectType.h"
#include "QelFolderInfo.h"
#include "SendFaxRequest.h"
#include "SendSmsRequest.h"
#include "TaskKind.h"
#include "TaskRecords.h"
#include "qtContactGroupInfo.h"
#include "qtContactInfo.h"
#include "qtFAXSentInfo.h"
#include "qtSMSSentInfo.h"

namespace {

// The service lists the recipients' count, and the number itself only for a single one.
bool sameRecipients(const BaseRecipients &item, const QStringList &numbers)
{
    if (item.recipients != numbers.size())
        return false;
    return numbers.size() != 1 || item.recipient == numbers.first();
}

// The clocks narrow a match: they exclude a like item only where they are sure.
CreationMatch::Likeness dateLikeness(const AttemptWindow &attempt, const LookupWindow &window, const QString &date)
{
    switch (window.place(attempt, date)) {
    case AttemptWindow::Placement::Within:
        return CreationMatch::Likeness::Same;
    case AttemptWindow::Placement::Unsure:
        return CreationMatch::Likeness::Alike;
    case AttemptWindow::Placement::Outside:
        break;
    }
    return CreationMatch::Likeness::Other;
}

} // namespace

bool CreationMatch::canLookUp(const TaskItem &task)
{
    // A forward's item carries nothing of what was forwarded, and an e-mail forward is never listed.
    return TaskRecords::createsAtService(task) && TaskKind::of(task.type)->argument != TaskArgument::Forward;
}

int CreationMatch::resultType(const TaskItem &task)
{
    return TaskRecords::madeTypeOf(task);
}

bool CreationMatch::isDated(int objectType)
{
    return objectType == ObjectType::SmsSent || objectType == ObjectType::FaxSent;
}

bool CreationMatch::readsAs(const TaskItem &task, const BaseObject &fetched)
{
    if (fetched.type == ObjectType::SmsSent) {
        const auto *sms = taskRecord<SendSmsRequest>(task.type, task.argument);
        const auto &item = static_cast<const qtSMSSentInfo &>(fetched);
        return sms && item.content == sms->content && sameRecipients(item, sms->numbers);
    }
    if (fetched.type == ObjectType::FaxSent) {
        const auto *fax = taskRecord<SendFaxRequest>(task.type, task.argument);
        return fax && sameRecipients(static_cast<const qtFAXSentInfo &>(fetched), fax->numbers);
    }
    return false;
}

CreationMatch::Likeness CreationMatch::of(const TaskItem &task, const AttemptWindow &attempt,
                                          const LookupWindow &window, const BaseObject &fetched)
{
    const int type = task.type;
    const QVariant &argument = task.argument;
    const auto same = [](bool same) { return same ? Likeness::Same : Likeness::Other; };
    switch (fetched.type) {
    case ObjectType::SmsSent:
        if (!readsAs(task, fetched))
            return Likeness::Other;
        return dateLikeness(attempt, window, static_cast<const qtSMSSentInfo &>(fetched).date);
    case ObjectType::FaxSent: {
        if (!readsAs(task, fetched))
            return Likeness::Other;
        // The service lists nothing of a fax's documents but the pages it counted, and the request leaves the
        // counting to it: another client's fax of other documents to the same numbers reads the same, so a
        // like one is the user's to judge wherever the clocks do not rule it out.
        const Likeness dated = dateLikeness(attempt, window, static_cast<const qtFAXSentInfo &>(fetched).date);
        return dated == Likeness::Same ? Likeness::Alike : dated;
    }
    case ObjectType::ContactGroup: {
        const auto *group = taskRecord<qtContactGroupInfo>(type, argument);
        return same(group && static_cast<const qtContactGroupInfo &>(fetched).name == group->name);
    }
    case ObjectType::Contact: {
        const auto *contact = taskRecord<qtContactInfo>(type, argument);
        const auto &item = static_cast<const qtContactInfo &>(fetched);
        return same(contact && item.name == contact->name && item.number == contact->number &&
                    item.gsmnumber == contact->gsmnumber);
    }
    case ObjectType::Folder: {
        const auto *folder = taskRecord<QelFolderInfo>(type, argument);
        const auto &item = static_cast<const QelFolderInfo &>(fetched);
        return same(folder && item.foldertype == 0 && item.name == folder->name);
    }
    default:
        return Likeness::Other;
    }
}
