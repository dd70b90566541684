#pragma once

#include "BindingSupport.h"
#include "EngineSetup.h"
#include "ServiceProxy.h"
#include "ServiceResult.h"

#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>

class BaseObject;
class ChangeList;
class ClientProxy;
class DownloadProgress;
class ForwardEntry;
class MoveToFolderRequest;
class ObjectRef;
class ObjectsRequest;
class QelFolderInfo;
class QelvoxProxy;
class RecipientStatus;
class RegisterCustomerInfo;
class SendFaxRequest;
class SendSmsRequest;
class qtAccountInfo;
class qtAuthenticateInfo;
class qtContactGroupInfo;
class qtContactInfo;
class qtCountryInfo;
class qtDestinationInfo;
class qtLanguageInfo;
class qtObjectsInfo;

// The process-wide facade through which every call to the two services passes. It owns one engine per
// service, set up on first use, and serialises their calls with one mutex. Every operation blocks the
// calling thread for the whole exchange and may be called from any thread. An account call's result says
// what became of it (ServiceResult), the service's reason for a refusal and the certificate's included.
// The sign-up caches and resetConnection() never wait for a call in progress.
class QelvoxAPI : public QObject
{
public:
    // Log-in with the record's credentials; writes the customer id and the result into the record: Done,
    // Refused for refused credentials, NotReached, or a refused certificate or proxy (ServiceResult.h); any
    // other failure counts as NotReached. Runs on an engine
    // of its own and holds no lock during the exchange, so an abandoned log-in blocks nobody. Only a
    // successful log-in makes its credentials the facade's, and only when no newer credentials were set
    // meanwhile.
    static void authenticate(qtAuthenticateInfo *info);
    // Replaces the credentials that every later call carries, as after a password or e-mail change.
    static void setCredentials(const std::string &email, const std::string &passwordDigest);

    static ServiceResult getModifiedObjects(int timestamp, ChangeList *list);
    static ServiceResult reviewObjects(ChangeList *list);
    // On success *result is a new snapshot that the caller owns.
    static ServiceResult getObjects(const QList<ObjectRef> *objects, qtObjectsInfo **result);
    static ServiceResult getShiftTime(int *shift);
    static ServiceResult getInboxOutboxID(int *inboxId, int *outboxId, int *code);
    static ServiceResult registerApp(const std::string &version, int *reply);
    // Leaves the version empty when the call fails.
    static ServiceResult getAppVersion(std::string *version, QString *url);

    static ServiceResult sendSmsAsynchronous(SendSmsRequest *request);
    static ServiceResult sendFaxRegister(SendFaxRequest *request);
    static ServiceResult forwardAsynchronous(ForwardEntry *entry);
    static ServiceResult updateContactGroupInfo(qtContactGroupInfo *group);
    static ServiceResult updateContactInfo(qtContactInfo *contact);
    static ServiceResult renameFolder(QelFolderInfo *folder);
    static ServiceResult moveToFolder(MoveToFolderRequest *request, int *reply);
    static ServiceResult changeStatus(ObjectsRequest *request, bool read, int *reply);
    static ServiceResult deleteObjects(ObjectsRequest *request, int *reply);

    static ServiceResult getRecipients(const BaseObject *item, QList<RecipientStatus> *list);
    // Writes the document of the item (its type and id) to path, replacing it only when the whole document
    // arrived. Runs on an engine of its own and holds no lock during the exchange, so that a long download
    // keeps no other call waiting; notes its progress in progress, which can cancel it (may be null).
    static ServiceResult downloadFile(int type, int id, const QString &format, const QString &path,
                                      DownloadProgress *progress = nullptr);

    static ServiceResult getAllCountries(QList<qtCountryInfo> *list);
    static ServiceResult getAllLanguages(QList<qtLanguageInfo> *list);
    static ServiceResult getAccountInfo(qtAccountInfo *info);
    static ServiceResult setAccountInfo(const qtAccountInfo *info, int *reply);
    static ServiceResult getExtendedTitle(bool *on);
    static ServiceResult setExtendedTitle(bool on, int *reply);
    // Once the service accepts the change (status 0, reply 0), every later call carries the new e-mail or
    // password digest; storing it in the settings is the caller's.
    static ServiceResult setNewEmail(const std::string &email, int *reply);
    static ServiceResult setNewPassword(const std::string &passwordDigest, int *reply);
    // Changes the password of the given account on an engine of its own; afterwards the facade sends the
    // stored credentials again.
    static ServiceResult setNewPasswordFor(const std::string &email, const std::string &currentDigest,
                                 const std::string &newDigest, int *reply);

    // Sign-up service.
    static bool loadSignupLists();
    static bool getFaxRegions(const std::string &key, QList<qtDestinationInfo> *list);
    // 0 with the new password, otherwise the service's error number, -1 or 28 (no fault at all).
    static int registerCustomer(RegisterCustomerInfo *info, std::string *password);
    // The sign-up caches that loadSignupLists() filled. The nationality is "FRA" while the service has not
    // named one.
    static QString ipNationality();
    static QMap<QString, QString> countries();
    static QMap<QString, QString> faxCountries();
    static QMap<QString, QString> languages();

    // Drops both engines and reloads the proxy settings before the next call; a call in progress ends on
    // the engine it began with.
    static void resetConnection();

    // Cuts every exchange in flight, on any thread, and fails every call made until as many
    // allowExchanges() calls followed: an end of the program or the session does not wait for the network.
    // A call cut short ends as one whose connection was lost (its answer lost, for a creation). Any thread.
    static void cutExchanges();
    static void allowExchanges();

    // For tests: the services at origin ("https://127.0.0.1:port"), trusting caFile. The program never
    // calls it and reads no other source for these values.
    static void setServiceOrigin(const QByteArray &origin, const QByteArray &caFile);
    // For tests: the whole exchange's allowance of every call from now on (see ServiceProxy::setTimeouts).
    static void setCallAllowance(std::chrono::milliseconds allowance);

private:
    QelvoxAPI();
    ~QelvoxAPI() override;
    static QelvoxAPI &instance();

    // Runs call (which gives the engine's status) on the account engine and tells what became of it.
    template <class Call>
    static ServiceResult withAccount(Call call, ServiceProxy::Exchange exchange = ServiceProxy::Exchange::Ordinary);
    template <class Call> static ServiceResult withCreation(Call call)
    {
        return withAccount(call, ServiceProxy::Exchange::Creation);
    }
    template <class Call> static int withSignup(Call call);
    // Runs call on an account engine of its own, set up from setup, that sends header; holds no lock.
    template <class Call>
    static ServiceResult onOwnEngine(const EngineSetup &setup, SOAP_ENV__Header header, Call call);
    // Runs call on an account engine of its own that sends header, without holding the mutex; then, with
    // the mutex held, runs update only when no other change of the credentials began meanwhile.
    template <class Call, class Update>
    static ServiceResult withOwnEngine(const SOAP_ENV__Header &header, Call call, Update update);
    // Both run with the mutex held: set up the engine on first use, then prepare it for one call.
    int ensureServiceProxy();
    int ensureClientProxy();
    void dropEngines();
    // The stored credentials, unless the calls carry others already; with the mutex held.
    void loadCredentials();
    // The engine setup, after a pending reset; with the mutex held.
    const EngineSetup &setup();
    // Takes a ticket for a change of the credentials; with the mutex held.
    quint64 nextCredentials();
    // Every later call carries these; with the mutex held.
    void replaceCredentials(const SOAP_ENV__Header &header);
    // Fetches one sign-up list into its cache unless it is filled; with the mutex held.
    template <class Reply, class Item>
    bool fillSignupList(QMap<QString, QString> QelvoxAPI::*cache, int (ClientProxy::*call)(Reply &),
                        std::string Item::*name);

    QMutex mutex;
    SOAP_ENV__Header authHeader;
    std::unique_ptr<QelvoxProxy> serviceProxy;
    std::unique_ptr<ClientProxy> clientProxy;
    EngineSetup engineSetup;
    // Set by resetConnection(), applied by the next call; set at first, so that the first engine uses the
    // configured proxy.
    std::atomic<bool> resetPending{true};
    quint64 credentialsTicket = 0;
    // Guards the sign-up caches only, never held across a call.
    mutable QMutex cacheMutex;
    QString nationality;
    QMap<QString, QString> countryNames;
    QMap<QString, QString> faxCountryNames;
    QMap<QString, QString> languageNames;
};
