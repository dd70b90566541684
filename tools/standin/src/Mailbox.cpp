/*
 * Applies the service's rules to a StateStore. Sends and forwards become Outbox items with a
 * status per recipient, edits and deletions act on groups, contacts and folders, and change
 * entries are logged for the client's synchronisation. A send is first queued, and createSentItem
 * logs a Progress entry with the negated in-queue code. Later advance or advanceQueuedBefore sets
 * its final status and logs a second Progress entry that carries the item's id. Dates are strings
 * in one fixed form, read from a process-wide clock moved by setStampOffset, and review requests
 * are counted per account in memory.
 */
#include "Mailbox.h"

#include "ServiceCodes.h"

#include <QDateTime>
#include <QHash>
#include <QRegularExpression>

namespace {

// Sends with more cleaned numbers than this are refused with TooManyNumbers: 500 numbers pass, 501
// fail.
constexpr int MaxNumbers = 500;
// Form of every stored item date; advanceQueuedBefore parses dates back with this same form, so
// the two must stay matched.
const char *const dateFormat = "yyyy-MM-dd hh:mm:ss";

constexpr int ForwardToFax = 3;
constexpr int ForwardToSms = 4;
constexpr int ForwardToEmail = 5;

// Trims each number and drops those left empty, so {" 123 ", "", "  "} becomes {"123"}. The send
// checks count, and store, only what remains.
QStringList cleaned(const QStringList &numbers)
{
    QStringList result;
    for (const QString &number : numbers)
        if (!number.trimmed().isEmpty())
            result.append(number.trimmed());
    return result;
}

} // namespace

Mailbox::Mailbox(StateStore &store) : state(store) {}

bool Mailbox::isEmailShaped(const QString &email)
{
    static const QRegularExpression shape(R"(^[^@\s]+@[^@\s]+\.[^@\s]+$)");
    return shape.match(email).hasMatch();
}

namespace {

// Process-wide, so it is shared by every Mailbox; only setStampOffset changes it.
int stampOffsetSeconds = 0;

} // namespace

QString Mailbox::serviceNow()
{
    return serviceClock().toString(dateFormat);
}

QDateTime Mailbox::serviceClock()
{
    // With an offset of 3600, an item stamped at 10:00 UTC is dated 11:00:00.
    return QDateTime::currentDateTimeUtc().addSecs(stampOffsetSeconds);
}

void Mailbox::setStampOffset(int seconds)
{
    stampOffsetSeconds = seconds;
}

// The store assigns the id, with customerId passed through to it. The two folders can only be
// inserted once that id exists, and the account is written again so it records their ids.
Account Mailbox::createAccount(const QString &email, const QString &passwordDigest, int customerId)
{
    Account account;
    account.id = customerId;
    account.email = email;
    account.passwordDigest = passwordDigest;
    account.id = state.createAccount(account);
    for (int folderType : {FolderType::Inbox, FolderType::Outbox}) {
        StoredObject folder;
        folder.account = account.id;
        folder.type = ObjectType::Folder;
        folder.folderType = folderType;
        folder.name = folderType == FolderType::Inbox ? "Inbox" : "Outbox";
        (folderType == FolderType::Inbox ? account.inbox : account.outbox) = state.insertObject(folder);
    }
    state.updateAccount(account);
    return account;
}

// Common tail of every send. The item goes to the Outbox with status 1 and is queued, each
// recipient starts queued too, and a Progress change with the negated in-queue code is logged
// under the new id. The item is taken by value, so the caller's copy is left untouched.
Mailbox::Outcome Mailbox::createSentItem(const Account &account, StoredObject item,
                                         const QStringList &numbers)
{
    item.account = account.id;
    item.folder = account.outbox;
    item.status = 1;
    item.sentStatus = ServiceCode::InQueue;
    item.date = serviceNow();
    const int id = state.insertObject(item);
    QList<Recipient> recipients;
    for (const QString &number : numbers)
        recipients.append({number, ServiceCode::InQueue});
    state.setRecipients(id, recipients);
    state.appendChange(account.id, id, ObjectType::Progress, -ServiceCode::InQueue);
    return {0, id};
}

// Refusals are checked in this order, so a send with no numbers and no documents answers
// NoRecipients, not NoAttachment.
Mailbox::Outcome Mailbox::sendFax(const Account &account, const QStringList &numbers,
                                  const QList<Document> &documents, const QJsonObject &options, int pages)
{
    const QStringList valid = cleaned(numbers);
    if (valid.isEmpty())
        return {ServiceCode::NoRecipients};
    if (valid.size() > MaxNumbers)
        return {ServiceCode::TooManyNumbers};
    if (documents.isEmpty() && !options.value("coverpage").toBool())
        return {ServiceCode::NoAttachment};
    StoredObject fax;
    fax.type = ObjectType::SentFax;
    // A positive page count is kept; otherwise it is one page per document and at least one, so a
    // cover-page-only fax with no documents counts 1.
    fax.pages = pages > 0 ? pages : qMax(1, int(documents.size()));
    fax.details = options;
    const Outcome outcome = createSentItem(account, fax, valid);
    // Documents are attached only after the item exists, because they are stored under its id.
    for (const Document &document : documents)
        state.addDocument(outcome.id, document);
    return outcome;
}

Mailbox::Outcome Mailbox::sendSms(const Account &account, const QStringList &numbers, const QString &content,
                                  bool unicode)
{
    const QStringList valid = cleaned(numbers);
    if (valid.isEmpty())
        return {ServiceCode::NoRecipients};
    if (valid.size() > MaxNumbers)
        return {ServiceCode::TooManyNumbers};
    // Empty text is refused with the general failure code, but only after the number checks have
    // passed.
    if (content.isEmpty())
        return {ServiceCode::GeneralFailure};
    StoredObject sms;
    sms.type = ObjectType::SentSms;
    sms.content = content;
    sms.details = QJsonObject{{"unicode", unicode}};
    return createSentItem(account, sms, valid);
}

// Only an item type owned by the account can be forwarded, and only to a non-blank target, and
// kinds other than the three named ones fail. The fax and SMS paths go through sendFax and
// sendSms, so their checks and queueing apply to the single target.
Mailbox::Outcome Mailbox::forward(const Account &account, int id, int type, int kind, const QString &to)
{
    const std::optional<StoredObject> source =
        ObjectType::isItem(type) ? state.object(account.id, id, type) : std::nullopt;
    if (!source || to.trimmed().isEmpty())
        return {ServiceCode::GeneralFailure};
    // Becomes the details of a forwarded fax or e-mail job; a forwarded SMS keeps only the text
    // and the unicode flag.
    const QJsonObject origin{{"forwardOf", id}, {"forwardType", type}};
    switch (kind) {
    case ForwardToFax: {
        const QList<Document> documents = state.documents(id);
        if (documents.isEmpty())
            return {ServiceCode::NoAttachment};
        // The source's page count is passed on; when it is 0 or less, sendFax counts the documents
        // instead.
        return sendFax(account, {to}, documents, origin, source->pages);
    }
    case ForwardToSms:
        // Only a sent SMS has content that can be resent.
        if (type != ObjectType::SentSms)
            return {ServiceCode::GeneralFailure};
        return sendSms(account, {to}, source->content, source->details.value("unicode").toBool());
    case ForwardToEmail: {
        StoredObject job;
        job.type = ObjectType::ForwardJob;
        job.details = origin;
        // The trimmed target becomes the job's one recipient; its shape is not checked here.
        return createSentItem(account, job, {to.trimmed()});
    }
    default:
        return {ServiceCode::GeneralFailure};
    }
}

// Only a sent fax, SMS or forward job that is still queued moves, so a second call with another
// status keeps the first one. The new status reaches the item and every recipient.
bool Mailbox::advance(int id, int status)
{
    std::optional<StoredObject> item = state.objectById(id);
    const bool sent = item && (item->type == ObjectType::SentFax || item->type == ObjectType::SentSms ||
                               item->type == ObjectType::ForwardJob);
    if (!sent || item->sentStatus != ServiceCode::InQueue)
        return false;
    item->sentStatus = status;
    QList<Recipient> recipients = state.recipients(id);
    for (Recipient &recipient : recipients)
        recipient.status = status;
    state.setRecipients(id, recipients);
    state.updateObject(*item);
    // The pending item that the client shows for this send becomes the listed item.
    state.appendChange(item->account, id, ObjectType::Progress, id);
    return true;
}

// Stored dates are read as UTC; one that fails to parse is skipped and stays queued. An item
// queued at 10:00:00 is delivered by a cutoff of 10:00:00 or any later time.
void Mailbox::advanceQueuedBefore(const QDateTime &cutoff)
{
    for (const StoredObject &item : state.sentItemsInState(ServiceCode::InQueue)) {
        QDateTime queued = QDateTime::fromString(item.date, dateFormat);
        queued.setTimeSpec(Qt::UTC);
        if (queued.isValid() && queued <= cutoff)
            advance(item.id, ServiceCode::Delivered);
    }
}

// Only what the caller left unset is filled in: folder 0 becomes the Inbox and an empty date
// becomes now. A document with no content is not stored.
int Mailbox::addReceivedFax(const Account &account, StoredObject fax, const Document &document)
{
    fax.account = account.id;
    fax.type = ObjectType::ReceivedFax;
    if (fax.folder == 0)
        fax.folder = account.inbox;
    if (fax.date.isEmpty())
        fax.date = serviceNow();
    const int id = state.insertObject(fax);
    if (!document.content.isEmpty())
        state.addDocument(id, document);
    return id;
}

// Id 0 creates a group; any other id must be a group of this account, which is then renamed. Blank
// names are refused in both cases.
Mailbox::Outcome Mailbox::updateGroup(const Account &account, int id, const QString &name)
{
    if (name.trimmed().isEmpty())
        return {ServiceCode::GeneralFailure};
    if (id == 0) {
        StoredObject group;
        group.account = account.id;
        group.type = ObjectType::ContactGroup;
        group.name = name;
        return {0, state.insertObject(group)};
    }
    std::optional<StoredObject> group = state.object(account.id, id, ObjectType::ContactGroup);
    if (!group)
        return {ServiceCode::GeneralFailure};
    group->name = name;
    state.updateObject(*group);
    return {0, id};
}

// A non-zero group id must be a group of this account. An id of 0 or below inserts a new contact
// with the given id cleared, while a positive id must name an existing contact of the account.
Mailbox::Outcome Mailbox::updateContact(const Account &account, const StoredObject &contact)
{
    if (contact.groupId != 0 && !state.object(account.id, contact.groupId, ObjectType::ContactGroup))
        return {ServiceCode::GeneralFailure};
    StoredObject stored = contact;
    stored.account = account.id;
    stored.type = ObjectType::Contact;
    if (contact.id <= 0) {
        stored.id = 0;
        return {0, state.insertObject(stored)};
    }
    if (!state.object(account.id, contact.id, ObjectType::Contact))
        return {ServiceCode::GeneralFailure};
    state.updateObject(stored);
    return {0, contact.id};
}

// Like updateGroup, except that only user folders can be renamed, so built-in folders fail. A new
// folder is made a user folder.
Mailbox::Outcome Mailbox::renameFolder(const Account &account, int id, const QString &name)
{
    if (name.trimmed().isEmpty())
        return {ServiceCode::GeneralFailure};
    if (id == 0) {
        StoredObject folder;
        folder.account = account.id;
        folder.type = ObjectType::Folder;
        folder.folderType = FolderType::User;
        folder.name = name;
        return {0, state.insertObject(folder)};
    }
    std::optional<StoredObject> folder = state.object(account.id, id, ObjectType::Folder);
    if (!folder || folder->folderType != FolderType::User)
        return {ServiceCode::GeneralFailure};
    folder->name = name;
    state.updateObject(*folder);
    return {0, id};
}

void Mailbox::removeWithContents(const Account &account, const StoredObject &object)
{
    // A group takes its contacts along; a folder hands its items back to the Inbox or Outbox.
    if (object.type == ObjectType::ContactGroup) {
        for (const StoredObject &contact : state.objectsWhere(account.id, "groupid", object.id))
            if (contact.type == ObjectType::Contact)
                state.removeObject(account.id, contact.id, contact.type);
    } else if (object.type == ObjectType::Folder) {
        // Received faxes and voice messages go back to the Inbox and every other type to the
        // Outbox. They are rewritten before the folder itself is removed.
        for (StoredObject item : state.objectsWhere(account.id, "folder", object.id)) {
            item.folder = item.type == ObjectType::ReceivedFax || item.type == ObjectType::VoiceMessage
                              ? account.inbox
                              : account.outbox;
            state.updateObject(item);
        }
    }
    state.removeObject(account.id, object.id, object.type);
}

// Refs that do not name an object of this account, or that name a non-user folder, are skipped
// without any error.
void Mailbox::deleteObjects(const Account &account, const QList<ObjectRef> &refs)
{
    for (const ObjectRef &ref : refs) {
        const std::optional<StoredObject> object = state.object(account.id, ref.object, ref.type);
        if (!object)
            continue;
        if (object->type == ObjectType::Folder && object->folderType != FolderType::User)
            continue;
        removeWithContents(account, *object);
    }
}

// Only item types can change status. Refs to other types, or to items already at that status, are
// skipped without a write.
void Mailbox::changeStatus(const Account &account, const QList<ObjectRef> &refs, int status)
{
    for (const ObjectRef &ref : refs) {
        std::optional<StoredObject> object =
            ObjectType::isItem(ref.type) ? state.object(account.id, ref.object, ref.type) : std::nullopt;
        if (!object || object->status == status)
            continue;
        object->status = status;
        state.updateObject(*object);
    }
}

// If the target folder is not one of the account's, nothing moves and the general failure code is
// returned. Otherwise the result is 0, with non-items and items already in that folder skipped.
int Mailbox::moveToFolder(const Account &account, const QList<ObjectRef> &refs, int folder)
{
    if (!state.object(account.id, folder, ObjectType::Folder))
        return ServiceCode::GeneralFailure;
    for (const ObjectRef &ref : refs) {
        std::optional<StoredObject> item =
            ObjectType::isItem(ref.type) ? state.object(account.id, ref.object, ref.type) : std::nullopt;
        if (!item || item->folder == folder)
            continue;
        item->folder = folder;
        state.updateObject(*item);
    }
    return 0;
}

// Built from the objects as they are now, not from the change log.
QList<ChangeEntry> Mailbox::review(const Account &account)
{
    QList<ChangeEntry> entries;
    for (const StoredObject &object : state.objects(account.id))
        if (ObjectType::isListed(object.type))
            entries.append({object.id, object.type, 1});
    return entries;
}

// Each listed object keeps the position of its first change but takes its latest action, so
// changes A:1, P, A:3 give A:3 and then P. Entries of unlisted types pass through in order.
// Objects are keyed by the pair of id and type.
QList<ChangeEntry> Mailbox::changesSince(const Account &account, int timestamp)
{
    QList<ChangeEntry> entries;
    QHash<QPair<int, int>, int> listedAt;
    for (const ChangeEntry &change : state.changesSince(account.id, timestamp)) {
        if (!ObjectType::isListed(change.type)) {
            entries.append(change);
            continue;
        }
        const QPair<int, int> key(change.object, change.type);
        const auto known = listedAt.constFind(key);
        if (known != listedAt.constEnd()) {
            entries[*known].action = change.action;
            continue;
        }
        listedAt.insert(key, int(entries.size()));
        entries.append(change);
    }
    return entries;
}

// Counts down one per call while the count is positive and drops the entry at zero. After
// askReview(account, 2), the next two calls return true and the third returns false.
bool Mailbox::takeReviewAsked(const Account &account)
{
    const auto asked = reviewsAsked.find(account.id);
    if (asked == reviewsAsked.end() || *asked <= 0)
        return false;
    if (--*asked == 0)
        reviewsAsked.erase(asked);
    return true;
}
