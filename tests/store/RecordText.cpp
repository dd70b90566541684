/*
 * Turns a cache record into one line of text and fills a record with values that differ field by
 * field, so tests can compare a record that went through the cache with the one that went in. Both
 * functions test the record against the same sequence of base and concrete kinds with
 * dynamic_cast, so a record that is several of them gets each matching group of fields. recordText
 * writes through FieldWriter, which quotes strings and brackets lists, so an int and a string
 * holding the same digits never print alike.
 */
#include "RecordText.h"

#include "BaseContactInfo.h"
#include "BaseFAXSentInfo.h"
#include "BaseSMSSentInfo.h"
#include "FAXSentInfoRegister.h"
#include "QelFolderInfo.h"
#include "SMSSentInfoRegister.h"
#include "qtContactGroupInfo.h"
#include "qtContactInfo.h"
#include "qtFAXReceivedInfo.h"
#include "qtVOICEReceivedInfo.h"

#include <QStringList>

namespace {

// Collects "name=value" pieces in the order they are added; recordText joins them with single
// spaces.
class FieldWriter
{
public:
    void add(const char *name, int value)
    {
        // Ints print bare: add("id", 301) gives id=301.
        parts << QStringLiteral("%1=%2").arg(QLatin1String(name)).arg(value);
    }
    void add(const char *name, const QString &value)
    {
        // Strings are quoted, so an empty string still shows as date='' instead of vanishing into
        // the separator.
        parts << QStringLiteral("%1='%2'").arg(QLatin1String(name), value);
    }
    void add(const char *name, const QStringList &value)
    {
        // Lists print comma-joined inside brackets, for example recipientlist=[n1-3,n2-3].
        parts << QStringLiteral("%1=[%2]").arg(QLatin1String(name), value.join(QLatin1Char(',')));
    }
    QStringList parts;
};

// Yields null when the record is not a T, which lets each caller test one kind per if and fall
// through to the next.
template <typename T> const T *as(const BaseObject &record)
{
    return dynamic_cast<const T *>(&record);
}

template <typename T> T *as(BaseObject &record)
{
    return dynamic_cast<T *>(&record);
}

// text(3, "date") gives "date-3"; the field name is part of the value, so two string fields filled
// with the same seed still differ.
QString text(int seed, const char *field)
{
    return QStringLiteral("%1-%2").arg(QLatin1String(field)).arg(seed);
}

} // namespace

// The order of the checks fixes the order of the pieces, so two records print the same only when
// every printed field matches.
QString recordText(const BaseObject &record)
{
    FieldWriter w;
    w.add("type", record.type);
    w.add("id", record.id);
    if (auto *r = as<BaseForView>(record)) {
        w.add("folderid", r->folderid);
        w.add("status", r->status);
        w.add("date", r->date);
    }
    if (auto *r = as<BaseRecipients>(record)) {
        w.add("sentstatus", r->sentstatus);
        w.add("recipients", r->recipients);
        w.add("recipient", r->recipient);
    }
    if (auto *r = as<BaseFAXSentInfo>(record)) {
        w.add("faxtype", r->faxtype);
        w.add("pagescount", r->pagescount);
    }
    if (auto *r = as<BaseSMSSentInfo>(record))
        w.add("content", r->content);
    if (auto *r = as<BaseContactInfo>(record)) {
        w.add("groupid", r->groupid);
        w.add("name", r->name);
        w.add("number", r->number);
        w.add("gsmnumber", r->gsmnumber);
    }
    if (auto *r = as<qtLocalTaskBase>(record))
        w.add("taskid", r->taskid);
    if (auto *r = as<qtLocalID>(record))
        w.add("localid", r->localid);
    if (auto *r = as<qtContactInfo>(record))
        w.add("status", r->status);
    if (auto *r = as<qtContactGroupInfo>(record)) {
        w.add("status", r->status);
        w.add("name", r->name);
    }
    if (auto *r = as<QelFolderInfo>(record)) {
        w.add("status", r->status);
        w.add("foldertype", r->foldertype);
        w.add("name", r->name);
    }
    if (auto *r = as<qtFAXReceivedInfo>(record)) {
        w.add("pagescount", r->pagescount);
        w.add("sender", r->sender);
    }
    if (auto *r = as<qtVOICEReceivedInfo>(record)) {
        w.add("duration", r->duration);
        w.add("sender", r->sender);
    }
    if (auto *r = as<FAXSentInfoRegister>(record))
        w.add("recipientlist", r->recipientlist);
    if (auto *r = as<SMSSentInfoRegister>(record))
        w.add("recipientlist", r->recipientlist);
    return w.parts.join(QLatin1Char(' '));
}

// With seed 3, n starts at 300, so id becomes 301, folderid 302, status 303 and so on; a seed
// gives distinct values for up to 99 int fields before running into the next seed's range.
void fillDistinct(BaseObject &record, int seed)
{
    // Each field takes seed plus its own offset, so no two fields share a value.
    int n = seed * 100;
    record.id = ++n;
    if (auto *r = as<BaseForView>(record)) {
        r->folderid = ++n;
        r->status = ++n;
        r->date = text(seed, "date");
    }
    if (auto *r = as<BaseRecipients>(record)) {
        r->sentstatus = ++n;
        r->recipients = ++n;
        r->recipient = text(seed, "recipient");
    }
    if (auto *r = as<BaseFAXSentInfo>(record)) {
        r->faxtype = ++n;
        r->pagescount = ++n;
    }
    if (auto *r = as<BaseSMSSentInfo>(record))
        r->content = text(seed, "content");
    if (auto *r = as<BaseContactInfo>(record)) {
        r->groupid = ++n;
        r->name = text(seed, "name");
        r->number = text(seed, "number");
        r->gsmnumber = text(seed, "gsm");
    }
    if (auto *r = as<qtLocalTaskBase>(record))
        r->taskid = ++n;
    if (auto *r = as<qtLocalID>(record))
        r->localid = ++n;
    if (auto *r = as<qtContactInfo>(record))
        r->status = ++n;
    if (auto *r = as<qtContactGroupInfo>(record)) {
        r->status = ++n;
        r->name = text(seed, "group");
    }
    if (auto *r = as<QelFolderInfo>(record)) {
        r->status = ++n;
        r->foldertype = ++n;
        r->name = text(seed, "folder");
    }
    if (auto *r = as<qtFAXReceivedInfo>(record)) {
        r->pagescount = ++n;
        r->sender = text(seed, "sender");
    }
    if (auto *r = as<qtVOICEReceivedInfo>(record)) {
        r->duration = ++n;
        r->sender = text(seed, "caller");
    }
    // Both register kinds get the same two entries, so a list that comes back reversed or
    // truncated shows in the text.
    const QStringList numbers{text(seed, "n1"), text(seed, "n2")};
    if (auto *r = as<FAXSentInfoRegister>(record))
        r->recipientlist = numbers;
    if (auto *r = as<SMSSentInfoRegister>(record))
        r->recipientlist = numbers;
}
