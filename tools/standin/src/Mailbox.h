#pragma once

#include "StateStore.h"

#include <QDateTime>
#include <QHash>
#include <QStringList>

// The service's rules over the stored state: what a send, a forward, an edit
// or a deletion does to an account and which change entries it leaves for the
// client's synchronisation. Shared by the SOAP operations and the control interface.
class Mailbox
{
public:
    // Outcome of an operation that answers with one item (a refusal code) or
    // two items (0 and the id of the object it made).
    struct Outcome
    {
        int code = 0;
        int id = 0;
        bool accepted() const { return code == 0; }
    };

    struct ObjectRef
    {
        int object = 0;
        int type = 0;
    };

    explicit Mailbox(StateStore &store);

    static bool isEmailShaped(const QString &email);
    // Current service time in the service's date form.
    static QString serviceNow();
    // The service's clock as it dates its items: UTC moved by the zone it stamps in, and by how far the
    // clock that stamps them is off the one that dates the replies.
    static QDateTime serviceClock();
    static void setStampOffset(int seconds);

    // Creates the account with its Inbox and Outbox; a customerId of 0 takes the next free one.
    Account createAccount(const QString &email, const QString &passwordDigest, int customerId = 0);

    Outcome sendFax(const Account &account, const QStringList &numbers, const QList<Document> &documents,
                    const QJsonObject &options, int pages);
    Outcome sendSms(const Account &account, const QStringList &numbers, const QString &content, bool unicode);
    Outcome forward(const Account &account, int id, int type, int kind, const QString &to);
    // Moves a sent item (or forward) to its final delivery status; false when no such item is pending.
    bool advance(int id, int status);
    // Delivers every item that has been in queue since before the cutoff.
    void advanceQueuedBefore(const QDateTime &cutoff);
    int addReceivedFax(const Account &account, StoredObject fax, const Document &document);

    Outcome updateGroup(const Account &account, int id, const QString &name);
    Outcome updateContact(const Account &account, const StoredObject &contact);
    Outcome renameFolder(const Account &account, int id, const QString &name);
    void deleteObjects(const Account &account, const QList<ObjectRef> &refs);
    void changeStatus(const Account &account, const QList<ObjectRef> &refs, int status);
    int moveToFolder(const Account &account, const QList<ObjectRef> &refs, int folder);

    // Every listed object of the account, each once with action 1.
    QList<ChangeEntry> review(const Account &account);
    // The account's changes after the timestamp, one entry per object (its latest action), progress entries
    // as logged.
    QList<ChangeEntry> changesSince(const Account &account, int timestamp);
    // The account's next change queries (that many) are answered with a request for a full review, as the
    // service asks for one whenever it sees fit.
    void askReview(const Account &account, int times) { reviewsAsked[account.id] = times; }
    // Whether this change query of the account is answered so, counting one.
    bool takeReviewAsked(const Account &account);

    StateStore &store() { return state; }

private:
    Outcome createSentItem(const Account &account, StoredObject item, const QStringList &numbers);
    void removeWithContents(const Account &account, const StoredObject &object);

    StateStore &state;
    // By account id: the change queries still to be answered with a request for a full review.
    QHash<int, int> reviewsAsked;
};
