/*
 * Drives the QelvoxAPI facade against the fixture's local service and inspects the requests that
 * service records. The tests check which credentials each call carries, that calls from several
 * threads are sent one at a time, and that a held call does not block log-in, cache reads or
 * resetConnection. They also check how fax attachments are encoded, and that a download either
 * replaces its target file or leaves it untouched. The tests compare exact lists from
 * fixture.operations(), so each assumes the log holds only its own calls in order. The anonymous
 * helpers build inputs and read fields back from those recorded requests.
 */
#include "FacadeFixture.h"
#include "QelvoxTestCase.h"
#include "RecipientStatus.h"
#include "SendFaxRequest.h"
#include "qtAuthenticateInfo.h"
#include "qtFAXReceivedInfo.h"
#include "qtFAXSentInfo.h"
#include "qtSMSSentInfo.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <memory>

using namespace Accounts;

namespace {

// Scans the recorded requests from the end, so when an operation ran several times the newest
// request wins. If nothing matches it returns an empty object, whose value() lookups are
// undefined, so the later comparisons fail rather than crash.
QJsonObject lastOf(const QJsonArray &requests, const QString &operation)
{
    for (qsizetype i = requests.size() - 1; i >= 0; --i) {
        if (requests.at(i).toObject().value("operation").toString() == operation)
            return requests.at(i).toObject();
    }
    return {};
}

// Joins the email and password fields of one recorded request with a space, in the same form
// credentials() builds, so the two compare directly; a missing field contributes an empty string.
QString credentialsOf(const QJsonValue &request)
{
    return request.toObject().value("email").toString() + ' ' +
           request.toObject().value("password").toString();
}

QString credentials(const char *email, const std::string &digest)
{
    return QString::fromLatin1(email) + ' ' + QString::fromStdString(digest);
}

// Only username and password are set here; authenticate later fills result and customerid in the
// same record.
qtAuthenticateInfo login(const char *email, const std::string &digest)
{
    qtAuthenticateInfo info;
    info.username = email;
    info.password = QString::fromStdString(digest);
    return info;
}

// Folds status and value into one int: the shift on success, otherwise the negated status. For
// example, a failure with status 28 reads as -28 and can never equal an expected positive shift
// such as 3600.
int shiftTime()
{
    int shift = 0;
    const int status = QelvoxAPI::getShiftTime(&shift).status();
    return status == 0 ? shift : -status;
}

// Allocates with new and returns the raw pointer, which the caller appends to request.attachments.
// The bytes are stored base64-encoded, and the test decodes them again from the recorded request.
AttachmentInfo *attachment(const QString &name, const QByteArray &bytes)
{
    auto *document = new AttachmentInfo;
    document->filename = name;
    document->data = bytes.toBase64();
    return document;
}

// Reads the whole file. An absent or unreadable file yields the text "<missing>", so comparing it
// with expected bytes fails with a readable value.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

class FacadeTest : public QelvoxTestCase
{
    Q_OBJECT

protected:
    // Resets the fixture so that fixture.requests() and fixture.operations() hold only the calls
    // that follow.
    void setUp() override { fixture.reset(); }

private slots:
    // A failed start fails initTestCase, and QTest then skips every other test of the class.
    void initTestCase() { QVERIFY(fixture.start()); }

    void storedCredentialsUntilLogIn();
    void refusedLogInKeepsCredentials();
    void passwordChangeForGivenAccount();
    void credentialsFollowAccountChanges();
    void callsOfThreeThreadsNeverOverlap();
    void abandonedLogInHoldsNoLock();
    void cachesAndResetDoNotWaitForACall();
    void faxDocumentsTravelAsAttachments();
    void downloadReplacesTarget_data();
    void downloadReplacesTarget();
    void failedDownloadLeavesTargetAlone_data();
    void failedDownloadLeavesTargetAlone();

private:
    FacadeFixture fixture;
};

// Before any log-in, calls carry ann's stored credentials (shift 3600). After bob's log-in
// succeeds, every call carries bob's (shift 7200), even when SettingsStore's user name changes in
// between.
void FacadeTest::storedCredentialsUntilLogIn()
{
    QCOMPARE(shiftTime(), 3600);

    qtAuthenticateInfo bob = login(bobEmail, bobDigest());
    QelvoxAPI::authenticate(&bob);
    QCOMPARE(bob.result.kind(), ServiceResult::Kind::Done);
    QCOMPARE(bob.customerid, 5002);

    QCOMPARE(shiftTime(), 7200);
    QList<RecipientStatus> recipients;
    const qtFAXSentInfo fax(bobSentFax, 1);
    QCOMPARE(QelvoxAPI::getRecipients(&fax, &recipients).status(), 0);
    QCOMPARE(recipients.size(), 1);
    bool extended = true;
    QCOMPARE(QelvoxAPI::getExtendedTitle(&extended).status(), 0);
    // The stored credentials changing later does not replace those of the log-in.
    SettingsStore::instance().setUserName("someone@example.test");
    QCOMPARE(shiftTime(), 7200);
    // Puts back annEmail, the stored user name the other tests rely on.
    SettingsStore::instance().setUserName(annEmail);

    const QJsonArray requests = fixture.requests();
    QCOMPARE(fixture.operations(), QStringList({"getShiftTime", "authenticate", "getShiftTime",
                                                "getRecipients", "getExtendedTitle", "getShiftTime"}));
    // Request 0 is the getShiftTime sent before log-in. Requests 1 to 5, including authenticate
    // itself, all carry bob's address and digest.
    QCOMPARE(credentialsOf(requests.at(0)), credentials(annEmail, annDigest()));
    for (int i = 1; i < requests.size(); ++i)
        QCOMPARE(credentialsOf(requests.at(i)), credentials(bobEmail, bobDigest()));
}

// A refused log-in leaves the credentials that later calls carry unchanged. This holds both before
// any successful log-in, when they are the stored ones, and after bob's.
void FacadeTest::refusedLogInKeepsCredentials()
{
    qtAuthenticateInfo wrong = login(bobEmail, digest("not-bobs").toStdString());
    QelvoxAPI::authenticate(&wrong);
    QCOMPARE(wrong.result.kind(), ServiceResult::Kind::Refused);
    // The calls that follow carry what they carried before: here the stored credentials.
    QCOMPARE(shiftTime(), 3600);

    qtAuthenticateInfo bob = login(bobEmail, bobDigest());
    QelvoxAPI::authenticate(&bob);
    QCOMPARE(bob.result.kind(), ServiceResult::Kind::Done);
    // Retrying the wrong log-in after bob's has succeeded must not displace bob's credentials.
    QelvoxAPI::authenticate(&wrong);
    QCOMPARE(wrong.result.kind(), ServiceResult::Kind::Refused);
    QCOMPARE(shiftTime(), 7200);

    const QJsonArray requests = fixture.requests();
    QCOMPARE(fixture.operations(),
             QStringList({"authenticate", "getShiftTime", "authenticate", "authenticate", "getShiftTime"}));
    // Indices 1 and 4 are the two getShiftTime calls; the authenticate requests between them are
    // not checked for credentials.
    QCOMPARE(credentialsOf(requests.at(1)), credentials(annEmail, annDigest()));
    QCOMPARE(credentialsOf(requests.at(4)), credentials(bobEmail, bobDigest()));
}

// setNewPasswordFor sends the named account with its current digest instead of the session's
// credentials. The two changes run back and forth, so bob ends with his original digest.
void FacadeTest::passwordChangeForGivenAccount()
{
    const std::string newDigest = digest("changed-b").toStdString();
    // Preset to -5 so that comparing with 0 proves the call actually wrote the reply.
    int reply = -5;
    QCOMPARE(QelvoxAPI::setNewPasswordFor(bobEmail, bobDigest(), newDigest, &reply).status(), 0);
    QCOMPARE(reply, 0);
    // Afterwards the stored credentials are sent again.
    QCOMPARE(shiftTime(), 3600);
    reply = -5;
    QCOMPARE(QelvoxAPI::setNewPasswordFor(bobEmail, newDigest, bobDigest(), &reply).status(), 0);
    QCOMPARE(reply, 0);

    const QJsonArray requests = fixture.requests();
    QCOMPARE(fixture.operations(), QStringList({"setNewPassword", "getShiftTime", "setNewPassword"}));
    QCOMPARE(credentialsOf(requests.at(0)), credentials(bobEmail, bobDigest()));
    QCOMPARE(credentialsOf(requests.at(1)), credentials(annEmail, annDigest()));
    // The second change authenticates with the new digest, which shows the first change took
    // effect at the service.
    QCOMPARE(credentialsOf(requests.at(2)), credentials(bobEmail, newDigest));
}

// Seeds a separate account, so that changing its password and e-mail leaves ann and bob alone. It
// then checks that every later call carries the changed digest and then the changed address; shift
// 60 marks that account.
void FacadeTest::credentialsFollowAccountChanges()
{
    const char *const email = "carl@example.test";
    const char *const newEmail = "carl.new@example.test";
    QVERIFY(fixture.standin
                .seed(QJsonObject{
                    {"accounts",
                     QJsonArray{QJsonObject{{"email", email}, {"password", "secret-c"}, {"timeShift", 60}}}}})
                .value("ok")
                .toBool());
    QelvoxAPI::setCredentials(email, digest("secret-c").toStdString());
    const std::string newDigest = digest("changed-c").toStdString();

    int reply = -5;
    QCOMPARE(QelvoxAPI::setNewPassword(newDigest, &reply).status(), 0);
    QCOMPARE(reply, 0);
    QCOMPARE(shiftTime(), 60);
    reply = -5;
    QCOMPARE(QelvoxAPI::setNewEmail(newEmail, &reply).status(), 0);
    QCOMPARE(reply, 0);
    QCOMPARE(shiftTime(), 60);
    // A change that the service refuses changes nothing.
    QCOMPARE(QelvoxAPI::setNewEmail(annEmail, &reply).status(), 0);
    QVERIFY(reply != 0);
    QCOMPARE(shiftTime(), 60);

    const QJsonArray requests = fixture.requests();
    QCOMPARE(fixture.operations(), QStringList({"setNewPassword", "getShiftTime", "setNewEmail",
                                                "getShiftTime", "setNewEmail", "getShiftTime"}));
    QCOMPARE(credentialsOf(requests.at(1)), credentials(email, newDigest));
    QCOMPARE(credentialsOf(requests.at(3)), credentials(newEmail, newDigest));
    QCOMPARE(credentialsOf(requests.at(5)), credentials(newEmail, newDigest));
}

// Three threads each call getRecipients 20 times for their own item while the service delays every
// reply. Each reply must match its caller's item, and the recorded arrival times must be spaced
// apart, which holds only if the facade sends one call at a time.
void FacadeTest::callsOfThreeThreadsNeverOverlap()
{
    const int delayMs = 40;
    QVERIFY(fixture.standin.inject("getRecipients", {{"kind", "delay"}, {"delayMs", delayMs}})
                .value("ok")
                .toBool());
    QelvoxAPI::setCredentials(annEmail, annDigest());
    // Per-thread state: the item to query, the space-joined recipients it must yield, and the
    // mismatches found. Each thread writes only its own Caller, and the results are read only
    // after the threads are waited for.
    struct Caller
    {
        std::unique_ptr<BaseObject> item;
        QString expected;
        QStringList mismatches;
    };
    Caller callers[3];
    callers[0] = {std::make_unique<qtFAXSentInfo>(annSentFax, 1), "+3311 +3312", {}};
    callers[1] = {std::make_unique<qtSMSSentInfo>(annSentSms, 1), "+3366", {}};
    callers[2] = {std::make_unique<qtFAXSentInfo>(annSecondFax, 1), "+3321 +3322 +3323", {}};

    QList<QThread *> threads;
    for (Caller &caller : callers) {
        threads << QThread::create([&caller] {
            for (int i = 0; i < 20; ++i) {
                QList<RecipientStatus> list;
                const int status = QelvoxAPI::getRecipients(caller.item.get(), &list).status();
                QStringList numbers;
                for (const RecipientStatus &r : list)
                    numbers << r.recipient;
                // Keeps the status and numbers of any reply that failed or did not list this
                // caller's own recipients. For example, a fax caller that received the SMS list
                // would record "0: +3366".
                if (status != 0 || numbers.join(' ') != caller.expected)
                    caller.mismatches << QStringLiteral("%1: %2").arg(status).arg(numbers.join(' '));
            }
        });
        threads.last()->start();
    }
    for (QThread *thread : threads) {
        QVERIFY(thread->wait(60000));
        delete thread;
    }
    for (const Caller &caller : callers)
        QCOMPARE(caller.mismatches, QStringList());

    // Each request reaches the stand-in only after the previous reply, which it holds back delayMs.
    const QJsonArray requests = fixture.requests();
    // 3 threads × 20 calls gives 60 requests, none lost and none duplicated.
    QCOMPARE(requests.size(), 60);
    QDateTime previous;
    for (const QJsonValue &request : requests) {
        const QDateTime received =
            QDateTime::fromString(request.toObject().value("time").toString(), Qt::ISODateWithMs);
        if (previous.isValid())
            QVERIFY2(previous.msecsTo(received) >= delayMs / 2,
                     qPrintable(request.toObject().value("time").toString()));
        previous = received;
    }
}

// An authenticate held by the service in another thread must not stop other calls. Once released
// it completes as Done, but the credentials set in the meantime stay in use.
void FacadeTest::abandonedLogInHoldsNoLock()
{
    fixture.injectOnce("authenticate", {{"kind", "hold"}});
    // The guard releases the held reply even when a check returns early, so the request is not
    // left held past the test.
    const auto release = qScopeGuard([this] { fixture.standin.control("release"); });
    qtAuthenticateInfo slow = login(annEmail, annDigest());
    std::unique_ptr<QThread> thread(QThread::create([&slow] { QelvoxAPI::authenticate(&slow); }));
    thread->start();
    // Waits until the service has recorded the authenticate request, so the next call really
    // overlaps the pending log-in.
    QTRY_VERIFY_WITH_TIMEOUT(fixture.operations().contains("authenticate"), 5000);

    // Another call goes through while the log-in waits for its reply.
    QCOMPARE(shiftTime(), 3600);
    // Shows that the log-in was still pending when getShiftTime returned.
    QVERIFY(!thread->isFinished());
    QelvoxAPI::setCredentials(bobEmail, bobDigest());

    QVERIFY(fixture.standin.control("release").value("ok").toBool());
    QVERIFY(thread->wait(15000));
    QCOMPARE(slow.result.kind(), ServiceResult::Kind::Done);
    QCOMPARE(slow.customerid, 5001);
    // The late log-in does not replace the newer credentials.
    QCOMPARE(shiftTime(), 7200);
}

// While the service holds a getShiftTime call, the GUI-side calls below must all finish within
// five seconds. The held call must still complete afterwards with 3600.
void FacadeTest::cachesAndResetDoNotWaitForACall()
{
    fixture.injectOnce("getShiftTime", {{"kind", "hold"}});
    const auto release = qScopeGuard([this] { fixture.standin.control("release"); });
    int held = 0;
    std::unique_ptr<QThread> call(QThread::create([&held] { held = shiftTime(); }));
    call->start();
    QTRY_VERIFY_WITH_TIMEOUT(fixture.operations().contains("getShiftTime"), 5000);

    // What the GUI thread asks of the facade while a long call holds it.
    std::unique_ptr<QThread> gui(QThread::create([] {
        QelvoxAPI::ipNationality();
        QelvoxAPI::countries();
        QelvoxAPI::faxCountries();
        QelvoxAPI::languages();
        QelvoxAPI::resetConnection();
    }));
    gui->start();
    // If any of these calls waited for the held call, it would block until release and this
    // five-second wait would fail.
    QVERIFY(gui->wait(5000));
    QVERIFY(!call->isFinished());

    QVERIFY(fixture.standin.control("release").value("ok").toBool());
    QVERIFY(call->wait(15000));
    QCOMPARE(held, 3600);
    // A further call after resetConnection still reaches the service with ann's credentials.
    QCOMPARE(shiftTime(), 3600);
}

// Sends two attachments: a text document and one holding every byte value, under a name with CR,
// LF, a quote, a backslash and a control byte. It then checks the names, decoded bytes and content
// type in the recorded request.
void FacadeTest::faxDocumentsTravelAsAttachments()
{
    QByteArray binary;
    // Each value from 0 to 255 appears once, so any lossy transcoding of the data would show up in
    // the comparison.
    for (int i = 0; i < 256; ++i)
        binary += char(i);
    SendFaxRequest request;
    request.numbers = QStringList{"+3399"};
    request.report = "NO";
    request.attachments << attachment("report.pdf", "%PDF-1.4 first document")
                        << attachment(QString::fromUtf8("evil\r\nX-Injected: yes\"\\\x01.pdf"), binary);
    request.sentstatus = 2;
    QelvoxAPI::setCredentials(annEmail, annDigest());
    QCOMPARE(QelvoxAPI::sendFaxRegister(&request).status(), 0);
    // On success sentstatus stays at its preset 2, and remoteid receives a positive id from the
    // reply.
    QCOMPARE(request.sentstatus, 2);
    QVERIFY(request.remoteid > 0);

    const QJsonArray documents = lastOf(fixture.requests(), "sendFaxRegister").value("attachments").toArray();
    QCOMPARE(documents.size(), 2);
    const QJsonObject first = documents.at(0).toObject();
    const QJsonObject second = documents.at(1).toObject();
    QCOMPARE(first.value("name").toString(), QStringLiteral("report.pdf"));
    QCOMPARE(QByteArray::fromBase64(first.value("base64").toString().toLatin1()),
             QByteArray("%PDF-1.4 first document"));
    // CR and LF vanish, and the quote, backslash and \x01 that follow "yes" leave exactly two
    // underscores.
    QCOMPARE(second.value("name").toString(), QStringLiteral("evilX-Injected: yes__.pdf"));
    QCOMPARE(QByteArray::fromBase64(second.value("base64").toString().toLatin1()), binary);
    for (const QJsonObject &document : {first, second})
        QCOMPARE(document.value("contentType").toString(), QStringLiteral("application/octet-stream"));
}

// One row has no earlier file at the target; the other has a file already there.
void FacadeTest::downloadReplacesTarget_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::newRow("no file yet") << QByteArray();
    QTest::newRow("a broken earlier file") << QByteArray("%PDF-broken");
}

// The download must overwrite any earlier file with the served bytes and leave no other file in
// the directory.
void FacadeTest::downloadReplacesTarget()
{
    QFETCH(QByteArray, before);
    QTemporaryDir directory;
    const QString target = directory.filePath("fax.pdf");
    if (!before.isEmpty()) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(before);
    }
    const qtFAXReceivedInfo fax(annReceivedFax, 1);
    QCOMPARE(QelvoxAPI::downloadFile(fax.type, fax.id, "pdf", target).status(), 0);
    QCOMPARE(
        fileBytes(target),
        QByteArray::fromBase64("JVBERi0xLjQKJcOkw7zDtsOfCjEgMCBvYmoKPDwvVHlwZS9DYXRhbG9nPj4KZW5kb2JqCg=="));
    // fax.pdf must be the only entry, so no partial or temporary copy survives the download.
    QCOMPARE(QDir(directory.path()).entryList(QDir::Files), QStringList{"fax.pdf"});
    const QJsonObject request = lastOf(fixture.requests(), "downloadFile");
    QCOMPARE(request.value("params").toObject().value("format").toString(), QStringLiteral("pdf"));
}

// Four failure routes: the connection closing mid-reply, a SOAP fault with no earlier file, an
// item with no document and no fault injected, and a well-formed reply that names a file but
// carries no attachment.
void FacadeTest::failedDownloadLeavesTargetAlone_data()
{
    QTest::addColumn<QJsonObject>("fault");
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("existing");
    const QByteArray noAttachment =
        "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
        "<ns1:QelvoxService.downloadFileResponse xmlns:ns1=\"urn:QelvoxService\"><return>fax.pdf</return>"
        "</ns1:QelvoxService.downloadFileResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>";
    // An empty fault injects nothing, so the service answers as it normally would.
    const QJsonObject none;
    QTest::newRow("connection cut in the reply") << QJsonObject{{"kind", "close"}} << annReceivedFax << true;
    QTest::newRow("fault, no file before")
        << QJsonObject{{"kind", "soap11-fault"}} << annReceivedFax << false;
    QTest::newRow("object without document") << none << annSentFax << true;
    QTest::newRow("reply without attachment")
        << QJsonObject{{"kind", "malformed"}, {"body", QString::fromLatin1(noAttachment)}} << annReceivedFax
        << true;
}

// Every row needs a nonzero status after exactly one downloadFile request. The directory must be
// left as it was: the earlier file with its bytes, or no file at all.
void FacadeTest::failedDownloadLeavesTargetAlone()
{
    QFETCH(QJsonObject, fault);
    QFETCH(int, item);
    QFETCH(bool, existing);
    if (!fault.isEmpty())
        fixture.injectOnce("downloadFile", fault);
    QTemporaryDir directory;
    const QString target = directory.filePath("fax.pdf");
    if (existing) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("earlier");
    }
    const qtFAXReceivedInfo fax(item, 1);
    QVERIFY(QelvoxAPI::downloadFile(fax.type, fax.id, "pdf", target).status() != 0);
    QCOMPARE(fixture.operations(), QStringList{"downloadFile"});
    QCOMPARE(QDir(directory.path()).entryList(QDir::Files),
             existing ? QStringList{"fax.pdf"} : QStringList());
    if (existing)
        QCOMPARE(fileBytes(target), QByteArray("earlier"));
}

QTEST_GUILESS_MAIN(FacadeTest)
#include "tst_facade.moc"
