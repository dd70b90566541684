/*
 * Turns list records into the texts of their columns and tool tips, each translated through
 * Utils::tr. A pending item's date field holds one of the fixed marker texts in dateMarkers
 * instead of a service date, and dateText() and dateOrder() both look it up there, so that such a
 * row shows no date and sorts apart from dated rows. The refusal texts join the service's reason,
 * or a no-reason sentence, to a note on the next automatic attempt.
 */
#include "ItemTexts.h"

#include "BaseFAXSentInfo.h"
#include "ObjectType.h"
#include "PendingSend.h"
#include "TextHelpers.h"
#include "Utils.h"
#include "qtFAXReceivedInfo.h"
#include "qtVOICEReceivedInfo.h"

namespace {

struct DateMarker
{
    const char *marker;
    int status;
};

// Each marker is matched as a whole, case-sensitive text, so "IQL" and "IQ" never match each other
// and "iq" matches neither.
const DateMarker dateMarkers[] = {{"IQL", -2}, {"IQ", 2}, {"FA", 0}, {"OK", 1}};

// The pointer is into the static table, so it stays valid for the program's life; null for any
// other text, the empty one included.
const DateMarker *dateMarker(const QString &date)
{
    for (const DateMarker &marker : dateMarkers) {
        if (date == QLatin1String(marker.marker))
            return &marker;
    }
    return nullptr;
}

QString senderOrMask(const QString &sender)
{
    // Only a wholly empty sender is masked: a sender of spaces is shown as it stands.
    return sender.isEmpty() ? QStringLiteral("************") : sender;
}

} // namespace

QString sentstatusText(const BaseRecipients &item)
{
    return statusText(item.sentstatus);
}

QString senderText(const qtFAXReceivedInfo &item)
{
    return senderOrMask(item.sender);
}

QString senderText(const qtVOICEReceivedInfo &item)
{
    return senderOrMask(item.sender);
}

QString durationText(const qtVOICEReceivedInfo &item)
{
    return QString::asprintf("%.2d:%.2d", item.duration / 60, item.duration % 60);
}

QString recipientsText(const BaseRecipients &item)
{
    // Exactly one recipient shows that recipient's own text; any other count, 0 included, goes
    // through the plural form of the count.
    if (item.recipients == 1)
        return item.recipient;
    // The count inside the text: languages with several plural forms (Russian, Romanian) inflect the noun
    // by the number.
    return Utils::tr("%n recipients", nullptr, item.recipients);
}

QString dateText(const BaseForView &item, int shiftSeconds)
{
    // A pending item has no date of the service's yet: the Status column says where its send stands.
    if (dateMarker(item.date) || item.date.isEmpty())
        return QString();
    // A date that parses as no service date also comes back empty, since shiftedDisplayDate()
    // gives nothing for it.
    return shiftedDisplayDate(item.date, shiftSeconds);
}

qint64 dateOrder(const BaseForView &item)
{
    // An empty date is no marker and goes to serviceDateOrder(), which gives 0 for it: "" is not
    // 19 characters long and splits into one part, so it is read as no date.
    return dateMarker(item.date) ? -1 : serviceDateOrder(item.date);
}

QString refusalText(const PendingSend &send)
{
    if (!send.refused)
        return QString();
    // An empty reason picks the sentence without a reason, so no dangling colon is shown.
    const QString why = send.refusalReason.isEmpty()
        ? Utils::tr("The service refused this send without giving a reason.")
        : Utils::tr("The service refused this send: %1").arg(send.refusalReason);
    return why + u'\n'
        + Utils::tr("It will be tried again automatically at the next synchronisation, so there is no need to "
                    "send it again. Delete it to give it up.");
}

QString emailForwardText()
{
    return Utils::tr("The service sends e-mail forwards without listing them: this row shows what became of "
                     "the forward until you log out or quit, and is not shown again after that.");
}

QString creationRefusalText(int objectType, const QString &reason)
{
    QString why;
    // Any object type other than a contact group or a folder, an unknown one included, gets the
    // contact wording.
    switch (objectType) {
    case ObjectType::ContactGroup:
        why = reason.isEmpty() ? Utils::tr("The service refused to make this contact group without giving a reason.")
                               : Utils::tr("The service refused to make this contact group: %1").arg(reason);
        break;
    case ObjectType::Folder:
        why = reason.isEmpty() ? Utils::tr("The service refused to make this folder without giving a reason.")
                               : Utils::tr("The service refused to make this folder: %1").arg(reason);
        break;
    default:
        why = reason.isEmpty() ? Utils::tr("The service refused to make this contact without giving a reason.")
                               : Utils::tr("The service refused to make this contact: %1").arg(reason);
        break;
    }
    return why + u'\n'
        + Utils::tr("It will be tried again automatically at the next synchronisation. Delete it to give it up.");
}
