// Which server certificates both stacks take for the service's: the SOAP engine and the installer download
// against the stand-in serving certificates that the test makes.
#include "ConnectionProblem.h"
#include "Downloader.h"
#include "EndedRuns.h"
#include "FacadeFixture.h"
#include "TaskType.h"
#include "QelvoxTestCase.h"
#include "TestCertificates.h"
#include "qtAuthenticateInfo.h"

#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>

namespace {

// One row of the table: the certificate to serve, the name the client dials, and what both stacks
// should make of it.
struct Case
{
    const char *name;
    const char *host; // what the client asks for
    const char *commonName;
    QStringList alternativeNames;
    // Issued by the stranger authority, which the client never trusts, since only authority's
    // certificate is written to caFile and added to the defaults.
    bool otherAuthority = false;
    // Valid from two hours ago until one hour ago, instead of the default span.
    bool expired = false;
    const char *refusal = nullptr; // OpenSSL's reason; null: accepted
};

// The expected refusals follow the rule that alternative names, when present, replace the common
// name. The address row fails with only DNS:localhost although its common name is the address,
// while the row with no alternative names is accepted on its common name.
const Case cases[] = {
    {"names the host", "localhost", "localhost", {"DNS:localhost"}},
    {"names the host's address", "127.0.0.1", "127.0.0.1", {"IP:127.0.0.1"}},
    {"common name only, no alternative names", "localhost", "localhost", {}},
    {"alternative name of another host, common name right", "localhost", "localhost", {"DNS:other.test"},
     false, false, "hostname mismatch"},
    {"address in the common name only", "127.0.0.1", "127.0.0.1", {"DNS:localhost"}, false, false,
     "IP address mismatch"},
    {"names another host", "localhost", "other.test", {"DNS:other.test"}, false, false, "hostname mismatch"},
    {"unknown authority", "localhost", "localhost", {"DNS:localhost"}, true, false,
     "unable to get local issuer certificate"},
    {"expired", "localhost", "localhost", {"DNS:localhost"}, false, true, "certificate has expired"},
};

} // namespace

class CertificatesTest : public QelvoxTestCase
{
    Q_OBJECT

private:
    FacadeFixture fixture;
    TestCertificates authority;
    TestCertificates stranger{"Stranger CA"};
    QTemporaryDir folder;
    // The authority's PEM file, handed to the SOAP engine with each origin.
    QString caFile;
    // Restored in cleanupTestCase, so later code sees Qt's defaults unchanged.
    QSslConfiguration originalTls;

    void serve(const TestCertificates::Issued &issued)
    {
        const QJsonObject answer = fixture.standin.control(
            "certificate", {{"certificate", QString::fromLatin1(issued.certificate)},
                            {"key", QString::fromLatin1(issued.key)}});
        QVERIFY2(answer.value("ok").toBool(), qPrintable(answer.value("error").toString()));
    }

    // The installer download's result from the host.
    ServiceResult download(const QString &host)
    {
        Downloader downloader;
        QSignalSpy done(&downloader, &Downloader::signalDone);
        const QUrl url(QStringLiteral("https://%1:%2/files/QelvoxdeskSetup.exe").arg(host).arg(fixture.standin.httpsPort()));
        // A download that cannot start, or gives no signal within 20 seconds, counts as status -1.
        if (!downloader.download(folder.filePath("setup.exe"), url) || !done.wait(20000))
            return ServiceResult::ofStatus(-1);
        return downloader.result();
    }

    // The facade's calls go to the stand-in under the host's name.
    void callAt(const QString &host)
    {
        fixture.reset();
        const QString origin = QStringLiteral("https://%1:%2").arg(host).arg(fixture.standin.httpsPort());
        QelvoxAPI::setServiceOrigin(origin.toUtf8(), caFile.toUtf8());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(fixture.start());
        caFile = folder.filePath("ca.pem");
        QFile file(caFile);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(authority.caPem()) > 0);
        file.close();
        originalTls = QSslConfiguration::defaultConfiguration();
        QSslConfiguration trusting = originalTls;
        // Qt's default configuration trusts the test authority too, for the stacks that use it.
        trusting.addCaCertificates(QSslCertificate::fromData(authority.caPem()));
        QSslConfiguration::setDefaultConfiguration(trusting);
    }

    void cleanupTestCase()
    {
        QSslConfiguration::setDefaultConfiguration(originalTls);
        fixture.standin.control("certificate");
    }

    void bothStacksDecideAlike_data()
    {
        QTest::addColumn<int>("index");
        // One row per table entry, named after it and carrying only its index.
        for (int i = 0; i < int(std::size(cases)); ++i)
            QTest::newRow(cases[i].name) << i;
    }

    void bothStacksDecideAlike()
    {
        QFETCH(int, index);
        const Case &c = cases[index];
        const TestCertificates &issuer = c.otherAuthority ? stranger : authority;
        // Passing -7200 and -3600 gives a certificate that expired an hour ago.
        serve(c.expired ? issuer.issue(c.commonName, c.alternativeNames, -7200, -3600)
                        : issuer.issue(c.commonName, c.alternativeNames));
        callAt(c.host);

        int shift = 0;
        // Both stacks meet the same served certificate: the SOAP call first, then the download.
        const ServiceResult call = QelvoxAPI::getShiftTime(&shift);
        const QString callText = ConnectionProblem::unreachedText(call);
        const ServiceResult fetched = download(c.host);
        const QString downloadText = ConnectionProblem::explain("The new version could not be downloaded.", fetched);

        if (!c.refusal) {
            QCOMPARE(call.kind(), ServiceResult::Kind::Done);
            QCOMPARE(fixture.operations(), QStringList{"getShiftTime"});
            QCOMPARE(fetched.kind(), ServiceResult::Kind::Done);
            return;
        }
        // Both stacks word the refusal alike: this fixed prefix, then OpenSSL's reason from the
        // row.
        const QString text = "The service's certificate could not be verified: " + QString::fromLatin1(c.refusal);
        QCOMPARE(call.kind(), ServiceResult::Kind::CertificateRefused);
        QVERIFY(call.isUnreached());
        // Refused in the handshake: not even the request, with its credentials, went out.
        QCOMPARE(fixture.requests().size(), 0);
        QCOMPARE(callText, text);
        QCOMPARE(fetched.kind(), ServiceResult::Kind::CertificateRefused);
        // The download's text puts the refusal after its own first line.
        QCOMPARE(downloadText, "The new version could not be downloaded.\n" + text);
    }

    // The log-in names the certificate too, where it said that there was no connection.
    void logInNamesTheRefusal()
    {
        // Hostname mismatch: the only alternative name is other.test.
        serve(authority.issue("localhost", {"DNS:other.test"}));
        fixture.reset();
        QelvoxAPI::setServiceOrigin(
            QStringLiteral("https://localhost:%1").arg(fixture.standin.httpsPort()).toUtf8(), caFile.toUtf8());
        qtAuthenticateInfo login;
        login.username = Accounts::annEmail;
        login.password = QString::fromStdString(Accounts::annDigest());
        QelvoxAPI::authenticate(&login);
        QCOMPARE(login.result.kind(), ServiceResult::Kind::CertificateRefused);
        // causeTextOr gives the certificate's reason instead of the fallback text.
        QCOMPARE(ConnectionProblem::causeTextOr(login.result, "No internet connection."),
                 "The service's certificate could not be verified: hostname mismatch");
        QCOMPARE(fixture.requests().size(), 0);
    }

    // Each refusal keeps its own reason, whichever came later: a task's on the executer's thread, the log-in
    // on an engine of its own, and a download.
    void eachRefusalKeepsItsReason()
    {
        // Three refusals with three different reasons, each on a different path; at the end each
        // result must still give its own reason.
        serve(authority.issue("localhost", {"DNS:other.test"}));
        callAt("localhost");
        TaskExecuter executer;
        EndedRuns runs(executer);
        QVERIFY(executer.start(TaskItem(TaskType::GET_SHIFT_TIME, QVariant(0))));
        // The task's run has ended and been handed over before the next certificate is served.
        QVERIFY(runs.waitForNext(20000));

        // Signed by the stranger authority: unknown issuer.
        serve(stranger.issue("localhost", {"DNS:localhost"}));
        callAt("localhost");
        qtAuthenticateInfo login;
        login.username = Accounts::annEmail;
        login.password = QString::fromStdString(Accounts::annDigest());
        QelvoxAPI::authenticate(&login);

        // Expired an hour ago.
        serve(authority.issue("localhost", {"DNS:localhost"}, -7200, -3600));
        const ServiceResult fetched = download("localhost");

        const QString prefix = "The service's certificate could not be verified: ";
        QVERIFY(runs.last().result);
        QCOMPARE(ConnectionProblem::unreachedText(*runs.last().result), prefix + "hostname mismatch");
        QCOMPARE(ConnectionProblem::unreachedText(login.result), prefix + "unable to get local issuer certificate");
        QCOMPARE(ConnectionProblem::unreachedText(fetched), prefix + "certificate has expired");
        QCOMPARE(fixture.requests().size(), 0);
    }
};

QTEST_GUILESS_MAIN(CertificatesTest)
#include "tst_certificates.moc"
