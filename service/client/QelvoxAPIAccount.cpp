/*
 * The account-service operations of the facade. Each public method wraps one engine call in a
 * lambda and passes it to withAccount, or to withCreation for calls that send or create something
 * at the service. withAccount takes the facade mutex, sets up and prepares the shared account
 * engine, runs the lambda and turns its status into a ServiceResult. The lambdas build request
 * structures from the caller's records, copy a reply back only on SOAP_OK, and release the request
 * arrays they built. Integer-array replies are read by their item count: one item is a code, and
 * more items carry ids. The e-mail and password changes also replace the facade's credentials
 * while the mutex is still held.
 */
#include "BindingTypes.h"
#include "ChangeList.h"
#include "FaxAttachments.h"
#include "ForwardEntry.h"
#include "FromService.h"
#include "MoveToFolderRequest.h"
#include "ObjectRef.h"
#include "ObjectType.h"
#include "ObjectsRequest.h"
#include "QelFolderInfo.h"
#include "QelvoxAPI.h"
#include "QelvoxAPIDetail.h"
#include "QelvoxProxy.h"
#include "RecipientStatus.h"
#include "RefusedProxyCredentials.h"
#include "SendFaxRequest.h"
#include "SendSmsRequest.h"
#include "ServiceResult.h"
#include "SettingsStore.h"
#include "ToService.h"
#include "qtAccountInfo.h"
#include "qtContactGroupInfo.h"
#include "qtContactInfo.h"
#include "qtCountryInfo.h"
#include "qtLanguageInfo.h"
#include "qtObjectsInfo.h"

namespace {

const char *const appVersionKey = "ZQD";

// Used only for the fax request's report text.
std::string latin1(const QString &text)
{
    return text.toLatin1().toStdString();
}

// A null reply or a null array counts as empty, so callers can test the count before reading
// __ptr. For example, a reply with __size 2 but a null __ptr gives 0.
int itemCount(const ArrayOfInteger *reply)
{
    return reply && reply->__ptr ? reply->__size : 0;
}

// Sends: one item is the service's status for the item, two items mean queued under the second's id.
void applySendReply(const ArrayOfInteger *reply, int &sentstatus, int &remoteid)
{
    // Any count other than one or two leaves -1 and keeps remoteid unchanged. For example, {5}
    // gives status 5, and {x, 42} gives status 2 with remote id 42.
    sentstatus = -1;
    if (itemCount(reply) == 1) {
        sentstatus = reply->__ptr[0];
    } else if (itemCount(reply) == 2) {
        sentstatus = 2;
        remoteid = reply->__ptr[1];
    }
}

// Changes of contacts, groups and folders: one item is the service's error code, two items mean accepted
// under the second's id. The change status was preset to -1 by the caller.
void applyUpdateReply(const ArrayOfInteger *reply, int &changeStatus, int &id)
{
    // Any other count leaves both fields as they were, so the caller's -1 stands. For example, {0,
    // 17} gives status 0 and id 17, and {3} gives status 3 with the id unchanged.
    if (itemCount(reply) == 1) {
        changeStatus = reply->__ptr[0];
    } else if (itemCount(reply) == 2) {
        changeStatus = 0;
        id = reply->__ptr[1];
    }
}

// Runs call with the request's ids as the array it sends (an empty one for no request), then releases them.
template <class Call> int withIds(const ObjectsRequest *request, Call call)
{
    // With no request, the empty array is still sent and still released.
    ArrayOfObjectsID ids;
    if (request)
        toArrayOfObjectsID(*request, ids);
    const int status = call(&ids);
    // Released whatever status the call returned.
    freeArrayOfObjectsID(ids);
    return status;
}

} // namespace

// The mutex is held for the whole exchange, so account calls from different threads run one after
// another on the one engine. If the engine cannot be set up, its status becomes the result and
// call never runs.
template <class Call> ServiceResult QelvoxAPI::withAccount(Call call, ServiceProxy::Exchange exchange)
{
    QelvoxAPI &api = instance();
    QMutexLocker locker(&api.mutex);
    if (const int status = api.ensureServiceProxy())
        return ServiceResult::ofStatus(status);
    // The exchange kind goes with the status, so that a creation cut short is reported as one
    // whose answer was lost.
    const ServiceResult result = api.serviceProxy->result(call(*api.serviceProxy), exchange);
    // Checked after every call, against the proxy settings the engine was set up with.
    RefusedProxyCredentials::note(result, api.engineSetup.proxySettings());
    return result;
}

ServiceResult QelvoxAPI::getModifiedObjects(int timestamp, ChangeList *list)
{
    return withAccount([&](QelvoxProxy &engine) {
        // Value-initialised, so return_ stays null unless the reply filled it.
        ns1__QelvoxService_x002egetModifiedObjectsResponse reply{};
        const int status = engine.getModifiedObjects(timestamp, reply);
        if (status == SOAP_OK)
            fromObjectsIDInfo(*list, reply.return_);
        return status;
    });
}

ServiceResult QelvoxAPI::reviewObjects(ChangeList *list)
{
    return withAccount([&](QelvoxProxy &engine) {
        ns1__QelvoxService_x002ereviewObjectsResponse reply{};
        const int status = engine.reviewObjects(reply);
        if (status == SOAP_OK)
            fromObjectsIDInfo(*list, reply.return_);
        return status;
    });
}

ServiceResult QelvoxAPI::getObjects(const QList<ObjectRef> *objects, qtObjectsInfo **result)
{
    return withAccount([&](QelvoxProxy &engine) {
        ArrayOfObjectData data;
        toArrayOfObjectData(data, *objects);
        ns1__QelvoxService_x002egetObjectsResponse reply{};
        const int status = engine.getObjects(&data, reply);
        // Released before the status is examined, so this happens on every path.
        freeArrayOfObjectData(data);
        // A snapshot is allocated on every success, even when the reply has no record. In that
        // case it stays default-constructed, and the caller owns it either way.
        if (status == SOAP_OK) {
            *result = new qtObjectsInfo;
            if (reply.return_)
                fromObjectsInfo(**result, *reply.return_);
        }
        return status;
    });
}

ServiceResult QelvoxAPI::getShiftTime(int *shift)
{
    return withAccount([&](QelvoxProxy &engine) { return engine.getShiftTime(*shift); });
}

ServiceResult QelvoxAPI::getInboxOutboxID(int *inboxId, int *outboxId, int *code)
{
    return withAccount([&](QelvoxProxy &engine) {
        ns1__QelvoxService_x002egetInboxOutboxIDResponse reply{};
        const int status = engine.getInboxOutboxID(reply);
        // On failure none of the three outputs is touched.
        if (status != SOAP_OK)
            return status;
        *code = -1;
        // For example, {7} gives code 7, and {x, 10, 11} gives code 0, inbox 10 and outbox 11. Any
        // other count leaves code -1 and the ids as they were.
        if (itemCount(reply.return_) == 1) {
            *code = reply.return_->__ptr[0];
        } else if (itemCount(reply.return_) == 3) {
            *code = 0;
            *inboxId = reply.return_->__ptr[1];
            *outboxId = reply.return_->__ptr[2];
        }
        return status;
    });
}

ServiceResult QelvoxAPI::registerApp(const std::string &version, int *reply)
{
    // Built before the lock is taken: the platform name, a dash, then the caller's version.
    const std::string text = appPlatform().toStdString() + "-" + version;
    return withAccount([&](QelvoxProxy &engine) { return engine.registerApp(qelvoxAppId, text, *reply); });
}

ServiceResult QelvoxAPI::getAppVersion(std::string *version, QString *url)
{
    // Cleared before the lock, so a failed call or a reply without a record leaves it empty. The
    // url is left unchanged in those cases.
    version->clear();
    return withAccount([&](QelvoxProxy &engine) {
        ns1__QelvoxService_x002egetAppVersionResponse reply{};
        const int status = engine.getAppVersion(appPlatform().toStdString(), appVersionKey, reply);
        if (status == SOAP_OK && reply.return_) {
            *version = reply.return_->version;
            *url = QString::fromLatin1(reply.return_->link.c_str());
        }
        return status;
    });
}

ServiceResult QelvoxAPI::sendSmsAsynchronous(SendSmsRequest *request)
{
    // A creation, so a lost connection is reported as the answer being lost, not as nothing sent.
    return withCreation([&](QelvoxProxy &engine) {
        SendSmsInfo info;
        toSendSmsInfo(*request, info);
        ns1__QelvoxService_x002esendSmsAsynchronousResponse reply{};
        const int status = engine.sendSmsAsynchronous(&info, reply);
        // The number array that toSendSmsInfo built is released after the exchange, whatever its
        // status.
        deleteArrayOfString(info.numbers);
        if (status == SOAP_OK)
            applySendReply(reply.return_, request->sentstatus, request->remoteid);
        return status;
    });
}

ServiceResult QelvoxAPI::sendFaxRegister(SendFaxRequest *request)
{
    return withCreation([&](QelvoxProxy &engine) {
        SendFaxInfo info;
        toSendFaxInfo(*request, info);
        // It lives until the lambda returns, so it spans the sendFaxRegister exchange on this
        // engine.
        const FaxAttachments documents(&engine, request->attachments);
        ns1__QelvoxService_x002esendFaxRegisterResponse reply{};
        const int status =
            engine.sendFaxRegister(&info, latin1(request->report), reply);
        deleteArrayOfString(info.numbers);
        if (status == SOAP_OK)
            applySendReply(reply.return_, request->sentstatus, request->remoteid);
        return status;
    });
}

ServiceResult QelvoxAPI::forwardAsynchronous(ForwardEntry *entry)
{
    return withCreation([&](QelvoxProxy &engine) {
        ForwardInfo info;
        toForwardInfo(*entry, info);
        ns1__QelvoxService_x002eforwardAsynchronousResponse reply{};
        const int status = engine.forwardAsynchronous(&info, reply);
        if (status == SOAP_OK)
            applySendReply(reply.return_, entry->sentstatus, entry->remoteid);
        return status;
    });
}

ServiceResult QelvoxAPI::updateContactGroupInfo(qtContactGroupInfo *group)
{
    // Preset before the lock. It therefore stands when the engine cannot be set up, the call
    // fails, or the reply count is neither one nor two.
    group->status = -1;
    return withCreation([&](QelvoxProxy &engine) {
        ContactGroupInfo info;
        toContactGroupInfo(*group, info);
        // A group created offline is new to the service. Its record keeps the local id until the service
        // gives it one, so that a failure does not spread id 0 through the views and the queue.
        if (group->localid)
            info.id = 0;
        ns1__QelvoxService_x002eupdateContactGroupInfoResponse reply{};
        const int status = engine.updateContactGroupInfo(&info, reply);
        if (status == SOAP_OK)
            applyUpdateReply(reply.return_, group->status, group->id);
        return status;
    });
}

ServiceResult QelvoxAPI::updateContactInfo(qtContactInfo *contact)
{
    return withCreation([&](QelvoxProxy &engine) {
        ContactInfo info;
        toContactInfo(*contact, info);
        ns1__QelvoxService_x002eupdateContactInfoResponse reply{};
        const int status = engine.updateContactInfo(&info, reply);
        // Preset only after the exchange. If the engine cannot be set up the lambda never runs and
        // the earlier status stays; a failed call leaves -1.
        contact->status = -1;
        if (status == SOAP_OK)
            applyUpdateReply(reply.return_, contact->status, contact->id);
        return status;
    });
}

ServiceResult QelvoxAPI::renameFolder(QelFolderInfo *folder)
{
    // A folder created offline is sent as id 0, so the service creates it. A successful two-item
    // reply then replaces its local id with the service's.
    const int folderId = folder->localid ? 0 : folder->id;
    const std::string name = utf8(folder->name);
    folder->status = -1;
    return withCreation([&](QelvoxProxy &engine) {
        ns1__QelvoxService_x002erenameFolderResponse reply{};
        const int status = engine.renameFolder(folderId, name, reply);
        if (status == SOAP_OK)
            applyUpdateReply(reply.return_, folder->status, folder->id);
        return status;
    });
}

ServiceResult QelvoxAPI::moveToFolder(MoveToFolderRequest *request, int *reply)
{
    return withAccount([&](QelvoxProxy &engine) {
        return withIds(request->objects, [&](ArrayOfObjectsID *ids) {
            return engine.moveToFolder(ids, request->to_folderid, *reply);
        });
    });
}

ServiceResult QelvoxAPI::changeStatus(ObjectsRequest *request, bool read, int *reply)
{
    return withAccount([&](QelvoxProxy &engine) {
        return withIds(request,
                       [&](ArrayOfObjectsID *ids) { return engine.changeStatus(ids, read ? 1 : 0, *reply); });
    });
}

ServiceResult QelvoxAPI::deleteObjects(ObjectsRequest *request, int *reply)
{
    return withAccount([&](QelvoxProxy &engine) {
        return withIds(request, [&](ArrayOfObjectsID *ids) { return engine.deleteObjects(ids, *reply); });
    });
}

ServiceResult QelvoxAPI::getRecipients(const BaseObject *item, QList<RecipientStatus> *list)
{
    // Every other type is asked for as a fax.
    const std::string kind = item->type == ObjectType::SmsSent ? "SMS" : "FAX";
    return withAccount([&](QelvoxProxy &engine) {
        ns1__QelvoxService_x002egetRecipientsResponse reply{};
        const int status = engine.getRecipients(item->id, kind, reply);
        if (status == SOAP_OK && reply.return_)
            fromArrayOfRecipientInfo(*list, *reply.return_);
        return status;
    });
}

ServiceResult QelvoxAPI::getAllCountries(QList<qtCountryInfo> *list)
{
    return withAccount([&](QelvoxProxy &engine) {
        ns1__QelvoxService_x002egetAllCountriesResponse reply{};
        const int status = engine.getAllCountries(reply);
        if (status == SOAP_OK && reply.return_)
            fromArrayOfCountryInfo(*list, *reply.return_);
        return status;
    });
}

ServiceResult QelvoxAPI::getAllLanguages(QList<qtLanguageInfo> *list)
{
    return withAccount([&](QelvoxProxy &engine) {
        ns1__QelvoxService_x002egetAllLanguagesResponse reply{};
        const int status = engine.getAllLanguages(reply);
        if (status == SOAP_OK && reply.return_)
            fromArrayOfLanguageInfo(*list, *reply.return_);
        return status;
    });
}

ServiceResult QelvoxAPI::getAccountInfo(qtAccountInfo *info)
{
    return withAccount([&](QelvoxProxy &engine) {
        ns1__QelvoxService_x002egetAccountInfoResponse reply{};
        const int status = engine.getAccountInfo(reply);
        if (status == SOAP_OK && reply.return_)
            fromAccountInfo(*info, *reply.return_);
        return status;
    });
}

ServiceResult QelvoxAPI::setAccountInfo(const qtAccountInfo *info, int *reply)
{
    AccountInfo details;
    toAccountInfo(*info, details);
    return withAccount([&](QelvoxProxy &engine) { return engine.setAccountInfo(&details, *reply); });
}

ServiceResult QelvoxAPI::getExtendedTitle(bool *on)
{
    return withAccount([&](QelvoxProxy &engine) {
        std::string text;
        const int status = engine.getExtendedTitle(text);
        if (status == SOAP_OK)
            *on = QelvoxAPIDetail::leadingNumber(text.c_str()) != 0;
        return status;
    });
}

ServiceResult QelvoxAPI::setExtendedTitle(bool on, int *reply)
{
    // The setting travels as the text "1" or "0"; getExtendedTitle reads it back through its
    // leading number.
    return withAccount([&](QelvoxProxy &engine) { return engine.setExtendedTitle(on ? "1" : "0", *reply); });
}

ServiceResult QelvoxAPI::setNewEmail(const std::string &email, int *reply)
{
    return withAccount([&](QelvoxProxy &engine) {
        // Runs inside withAccount's lock, which replaceCredentials requires. Taking a new ticket
        // there keeps a log-in already under way with older credentials from overwriting these.
        const int status = engine.setNewEmail(email, *reply);
        // From now on the service knows the account by the new address only.
        QelvoxAPI &api = instance();
        // Only a clean status with reply 0 switches the address. The password digest the calls
        // carried is kept.
        if (status == SOAP_OK && *reply == 0)
            api.replaceCredentials(SOAP_ENV__Header{email, api.authHeader.password});
        return status;
    });
}

ServiceResult QelvoxAPI::setNewPassword(const std::string &passwordDigest, int *reply)
{
    return withAccount([&](QelvoxProxy &engine) {
        const int status = engine.setNewPassword(passwordDigest, *reply);
        QelvoxAPI &api = instance();
        // The e-mail that the calls carried is kept with the new digest, and any other reply
        // leaves the credentials unchanged.
        if (status == SOAP_OK && *reply == 0)
            api.replaceCredentials(SOAP_ENV__Header{api.authHeader.email, passwordDigest});
        return status;
    });
}
