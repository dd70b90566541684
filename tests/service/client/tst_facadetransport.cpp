#include "ChangeList.h"
#include "ConnectProxy.h"
#include "Downloader.h"
#include "FacadeFixture.h"
#include "QelvoxTestCase.h"
#include "RefusedProxyCredentials.h"
#include "RefusingPort.h"
#include "qtAuthenticateInfo.h"
#include "qtContactGroupInfo.h"
#include "qtDestinationInfo.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <memory>
#include <thread>

using namespace Accounts;

namespace {

// Writes every ProxySettings field into the shared SettingsStore singleton. Tests call
// resetConnection afterwards wherever the next call must use the new values.
void store(const ProxySettings &proxy)
{
    SettingsStore &settings = SettingsStore::instance();
    settings.setProxyEnabled(proxy.enabled);
    settings.setProxyHost(proxy.host);
    settings.setProxyPort(proxy.port);
    settings.setProxyUserId(proxy.userId);
    settings.setProxyPassword(proxy.password);
}

// One call of each service.
QList<int> callBothServices()
{
    // Returns getShiftTime's status (0 on success) and maps getFaxRegions' bool to 0 or -1, so {0,
    // 0} means both calls succeeded.
    int shift = 0;
    QList<qtDestinationInfo> regions;
    return {QelvoxAPI::getShiftTime(&shift).status(), QelvoxAPI::getFaxRegions("us|0", &regions) ? 0 : -1};
}

// How a caller tells the results apart.
QString resultClass(const ServiceResult &result)
{
    // Any kind not listed here falls to the default, so CertificateRefused and Refused also read
    // as "service error".
    switch (result.kind()) {
    case ServiceResult::Kind::ProxyCredentialsRefused:
        return "proxy refused the credentials";
    case ServiceResult::Kind::ProxyConnectionRefused:
        return "proxy refused the connection";
    case ServiceResult::Kind::AnswerLost:
        return "answer lost";
    case ServiceResult::Kind::NotReached:
        return "no connection";
    case ServiceResult::Kind::Done:
        return "success";
    default:
        return "service error";
    }
}


} // namespace

// Lets ProxySettings be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(ProxySettings)

class FacadeTransportTest : public QelvoxTestCase
{
    Q_OBJECT

protected:
    void setUp() override;

private slots:
    void initTestCase();

    // Must run first: no engine has been built before it.
    void configuredProxyIsUsedFromTheStart();
    void proxyRuleForBothServices_data();
    void proxyRuleForBothServices();
    void serverMustProveItsIdentity_data();
    void serverMustProveItsIdentity();
    void logInWithoutTrustIsNoConnection();
    void proxyAnswersDecideTheResult_data();
    void proxyAnswersDecideTheResult();
    void soapCallsAndDownloadSendTheSameCredentials();
    void creationWithoutAnswerIsUnknown_data();
    void creationWithoutAnswerIsUnknown();
    void refusalIsChargedToTheCredentialsSent();

private:
    FacadeFixture fixture;
    // A local CONNECT proxy. It can refuse tunnels with a given status line, stay silent, hold
    // refusals or cut open tunnels.
    ConnectProxy proxy;
};

void FacadeTransportTest::initTestCase()
{
    QVERIFY(fixture.start());
    // Fields are given as enabled, port, host, user, password, matching the rows below. The proxy
    // is stored before any call is made.
    store({1, proxy.port(), "127.0.0.1", "", ""});
}

void FacadeTransportTest::setUp()
{
    // The fixture goes back to HTTPS because tests that switch the origin to plain HTTP or to
    // another peer do not always switch it back.
    fixture.reset();
    fixture.useHttps();
    proxy.clear();
    // An empty refusal lets the proxy open tunnels, as in the "answer" column of
    // proxyAnswersDecideTheResult_data.
    proxy.refuseWith({});
    proxy.setAnswering(true);
}

void FacadeTransportTest::configuredProxyIsUsedFromTheStart()
{
    QCOMPARE(callBothServices(), QList<int>({0, 0}));
    // Each service call opens its own tunnel, so two calls give two tunnels.
    QCOMPARE(proxy.tunnels().size(), 2);
}

void FacadeTransportTest::proxyRuleForBothServices_data()
{
    QTest::addColumn<ProxySettings>("settings");
    QTest::addColumn<QByteArray>("authorization");
    QTest::addColumn<int>("tunnels");
    const QString host = "127.0.0.1";
    const int port = proxy.port();
    // The header is Base64 of user + ":" + password, so the colon inside "pa:ss" is sent
    // unchanged. A user without a password, or a password without a user, still tunnels but sends
    // no header. A disabled proxy or port 0 means a direct connection and no tunnels.
    QTest::newRow("on, with credentials") << ProxySettings{1, port, host, "proxy-user", "pa:ss"}
                                          << "Basic " + QByteArray("proxy-user:pa:ss").toBase64() << 2;
    QTest::newRow("on, user without password")
        << ProxySettings{1, port, host, "proxy-user", ""} << QByteArray() << 2;
    QTest::newRow("on, password without user")
        << ProxySettings{1, port, host, "", "secret"} << QByteArray() << 2;
    QTest::newRow("off, host and port stored")
        << ProxySettings{0, port, host, "proxy-user", "secret"} << QByteArray() << 0;
    QTest::newRow("on, no port") << ProxySettings{1, 0, host, "proxy-user", "secret"} << QByteArray() << 0;
}

void FacadeTransportTest::proxyRuleForBothServices()
{
    QFETCH(ProxySettings, settings);
    QFETCH(QByteArray, authorization);
    QFETCH(int, tunnels);
    store(settings);
    // Without this reset the calls would keep the connection set up under the settings stored
    // before.
    QelvoxAPI::resetConnection();

    QCOMPARE(callBothServices(), QList<int>({0, 0}));
    // Both requests reached the service, in the order they were made.
    QCOMPARE(fixture.operations(), QStringList({"getShiftTime", "getFaxRegions"}));
    const QList<ConnectProxy::Tunnel> opened = proxy.tunnels();
    QCOMPARE(opened.size(), tunnels);
    for (const ConnectProxy::Tunnel &tunnel : opened) {
        QCOMPARE(tunnel.target, "127.0.0.1:" + QByteArray::number(fixture.standin.httpsPort()));
        QCOMPARE(tunnel.authorization, authorization);
    }
    // The proxy's credentials went to the proxy only, never through the tunnel to the service.
    for (const QJsonValue &request : fixture.requests())
        QVERIFY(!request.toObject().value("headers").toArray().contains("Proxy-Authorization"));
}

// A proxy that checks the credentials byte by byte must see the same ones from both roads, also for letters
// beyond ASCII: the UTF-8 of "user:password".
void FacadeTransportTest::soapCallsAndDownloadSendTheSameCredentials()
{
    store({1, proxy.port(), "127.0.0.1", "jürgen", "pässwörd€"});
    QelvoxAPI::resetConnection();
    int shift = 0;
    QCOMPARE(QelvoxAPI::getShiftTime(&shift).status(), 0);

    QTemporaryDir folder;
    Downloader downloader;
    QSignalSpy done(&downloader, &Downloader::signalDone);
    const QString url =
        QStringLiteral("https://127.0.0.1:%1/files/setup.exe").arg(fixture.standin.httpsPort());
    QVERIFY(downloader.download(folder.path() + QStringLiteral("/setup.exe"), QUrl(url)));
    // Waits up to 20 seconds for the downloader to report it has finished.
    QVERIFY(done.wait(20000));

    const QList<ConnectProxy::Tunnel> opened = proxy.tunnels();
    // One tunnel comes from the SOAP call and one from the download.
    QCOMPARE(opened.size(), 2);
    // The expected header is a fixed literal. Both roads are checked against known bytes, not only
    // against each other.
    QCOMPARE(opened[0].authorization, QByteArray("Basic asO8cmdlbjpww6Rzc3fDtnJk4oKs"));
    QCOMPARE(opened[1].authorization, opened[0].authorization);
}

void FacadeTransportTest::serverMustProveItsIdentity_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("caFile"); // "test": the stand-in's CA
    QTest::addColumn<ServiceResult::Kind>("kind");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("tunnels");
    QTest::newRow("trusted test CA") << "127.0.0.1"
                                     << "test" << ServiceResult::Kind::Done << int(SOAP_OK) << 1;
    QTest::newRow("unknown CA") << "127.0.0.1"
                                << "" << ServiceResult::Kind::CertificateRefused << int(SOAP_SSL_ERROR) << 1;
    QTest::newRow("wrong host name") << "wrong-name.test"
                                     << "test" << ServiceResult::Kind::CertificateRefused << int(SOAP_SSL_ERROR)
                                     << 1;
    // Without the configured trust no connection is even tried.
    QTest::newRow("CA file missing") << "127.0.0.1"
                                     << "/nonexistent/ca.pem" << ServiceResult::Kind::Refused
                                     << int(SOAP_SSL_ERROR) << 0;
}

void FacadeTransportTest::serverMustProveItsIdentity()
{
    QFETCH(QString, host);
    QFETCH(QString, caFile);
    QFETCH(ServiceResult::Kind, kind);
    QFETCH(int, status);
    QFETCH(int, tunnels);
    // Through the proxy, which leads every name to the stand-in.
    store({1, proxy.port(), "127.0.0.1", "", ""});
    QelvoxAPI::resetConnection();
    const QByteArray origin =
        QStringLiteral("https://%1:%2").arg(host).arg(fixture.standin.httpsPort()).toUtf8();
    QelvoxAPI::setServiceOrigin(origin,
                                caFile == "test" ? fixture.standin.caFile().toUtf8() : caFile.toUtf8());

    int shift = 0;
    const ServiceResult result = QelvoxAPI::getShiftTime(&shift);
    QCOMPARE(result.kind(), kind);
    QCOMPARE(result.status(), status);
    // The tunnel count shows whether a connection was attempted at all.
    QCOMPARE(proxy.tunnels().size(), tunnels);
    QCOMPARE(fixture.requests().size(), status == SOAP_OK ? 1 : 0);
}

void FacadeTransportTest::logInWithoutTrustIsNoConnection()
{
    QelvoxAPI::setServiceOrigin(fixture.standin.httpsUrl().toUtf8(), "/nonexistent/ca.pem");
    qtAuthenticateInfo login;
    login.username = annEmail;
    login.password = QString::fromStdString(annDigest());
    // The result is preset to a proxy refusal, so the checks below prove that authenticate
    // overwrites it.
    login.result = ServiceResult::proxyRefused(407);
    QelvoxAPI::authenticate(&login);
    QCOMPARE(login.result.kind(), ServiceResult::Kind::NotReached);
    // A login without trust ends as NotReached with SOAP_TCP_ERROR. getShiftTime under the same
    // missing CA file gives Refused with SOAP_SSL_ERROR.
    QCOMPARE(login.result.status(), int(SOAP_TCP_ERROR));
    QCOMPARE(fixture.requests().size(), 0);
}

void FacadeTransportTest::proxyAnswersDecideTheResult_data()
{
    QTest::addColumn<QByteArray>("answer"); // the proxy's status line; "" tunnels, "none" closes unanswered
    QTest::addColumn<bool>("proxyUp");
    QTest::addColumn<bool>("plainHttp");
    QTest::addColumn<QString>("result");
    QTest::newRow("407 to CONNECT") << QByteArray("407 Proxy Authentication Required") << true << false
                                    << "proxy refused the credentials";
    QTest::newRow("403 to CONNECT") << QByteArray("403 Forbidden") << true << false
                                    << "proxy refused the connection";
    QTest::newRow("502 to CONNECT") << QByteArray("502 Bad Gateway") << true << false
                                    << "proxy refused the connection";
    // The runtime reads a 500 as a reply that may carry a fault; to CONNECT it is still the proxy's.
    QTest::newRow("500 to CONNECT") << QByteArray("500 Internal Server Error") << true << false
                                    << "proxy refused the connection";
    QTest::newRow("407 to a plain request")
        << QByteArray("407 Proxy Authentication Required") << true << true << "proxy refused the credentials";
    // proxyUp false points the settings at a port that refuses connections, so the answer column
    // is unused.
    QTest::newRow("connection refused") << QByteArray() << false << false << "no connection";
    QTest::newRow("closed without an answer") << QByteArray("none") << true << false << "no connection";
    // The control: the service itself refuses, through a working tunnel.
    QTest::newRow("service refusal") << QByteArray() << true << false << "service error";
}

void FacadeTransportTest::proxyAnswersDecideTheResult()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, proxyUp);
    QFETCH(bool, plainHttp);
    QFETCH(QString, result);
    // Holds a port that accepts no connections, for the rows whose proxy is down.
    const RefusingPort closed;
    store({1, proxyUp ? proxy.port() : closed.port(), "127.0.0.1", "proxy-user", "wrong"});
    QelvoxAPI::resetConnection();
    // An empty CA goes with the plain HTTP origin, so the 407 comes to a proxied request rather
    // than to a CONNECT.
    if (plainHttp)
        QelvoxAPI::setServiceOrigin(fixture.standin.httpUrl().toUtf8(), {});
    // "none" makes the proxy close without answering. Any other value becomes the status line it
    // refuses with.
    if (answer == "none")
        proxy.setAnswering(false);
    else
        proxy.refuseWith(answer);
    // Only the control row injects a SOAP fault, and only into the next getShiftTime.
    if (result == "service error")
        fixture.injectOnce("getShiftTime", {{"kind", "soap11-fault"}, {"code", "SOAP-ENV:Client"}});

    int shift = 0;
    const ServiceResult status = QelvoxAPI::getShiftTime(&shift);
    QCOMPARE(resultClass(status), result);
    // Every proxy or connection failure counts as unreached. A fault from the service does not.
    QCOMPARE(status.isUnreached(), result != "service error");
    QCOMPARE(fixture.requests().size(), result == "service error" ? 1 : 0);
}

void FacadeTransportTest::creationWithoutAnswerIsUnknown_data()
{
    QTest::addColumn<QJsonObject>("injection");  // "hold": the proxy cuts the tunnel while the reply is held
    QTest::addColumn<QByteArray>("proxyAnswer"); // as in proxyAnswersDecideTheResult
    QTest::addColumn<QString>("result");
    // The number of groups the service created, read from the change list before and after the
    // call.
    QTest::addColumn<int>("made");
    // The request went out whole and the service acted; what came back is no answer.
    QTest::newRow("cut after the head")
        << QJsonObject{{"kind", "close"}, {"cutAfter", "head"}} << QByteArray() << "answer lost" << 1;
    QTest::newRow("cut half way") << QJsonObject{{"kind", "close"}} << QByteArray() << "answer lost" << 1;
    QTest::newRow("unreadable") << QJsonObject{{"kind", "malformed"}} << QByteArray() << "answer lost" << 1;
    QTest::newRow("empty") << QJsonObject{{"kind", "empty"}} << QByteArray() << "answer lost" << 1;
    QTest::newRow("proxy cuts the tunnel")
        << QJsonObject{{"kind", "hold"}} << QByteArray() << "answer lost" << 1;
    // Stated answers, and calls that never reached the service, keep their results.
    QTest::newRow("fault") << QJsonObject{{"kind", "soap11-fault"}, {"code", "SOAP-ENV:Client"}}
                           << QByteArray() << "service error" << 0;
    QTest::newRow("HTTP error") << QJsonObject{{"kind", "http-status"}, {"status", 503}} << QByteArray()
                                << "service error" << 0;
    QTest::newRow("proxy refuses the tunnel")
        << QJsonObject() << QByteArray("403 Forbidden") << "proxy refused the connection" << 0;
    QTest::newRow("proxy closes unanswered") << QJsonObject() << QByteArray("none") << "no connection" << 0;
}

void FacadeTransportTest::creationWithoutAnswerIsUnknown()
{
    QFETCH(QJsonObject, injection);
    QFETCH(QByteArray, proxyAnswer);
    QFETCH(QString, result);
    QFETCH(int, made);
    store({1, proxy.port(), "127.0.0.1", "", ""});
    QelvoxAPI::resetConnection();
    // Counts the change entries of type 5. Comparing the count before and after the call tells
    // whether the group was created.
    const auto groups = [] {
        ChangeList changes;
        QelvoxAPI::reviewObjects(&changes);
        return std::count_if(changes.entries.begin(), changes.entries.end(),
                             [](const ChangeEntry &entry) { return entry.type == 5; });
    };
    const auto before = groups();
    if (proxyAnswer == "none")
        proxy.setAnswering(false);
    else
        proxy.refuseWith(proxyAnswer);
    if (!injection.isEmpty())
        fixture.injectOnce("updateContactGroupInfo", injection);
    qtContactGroupInfo group(-1003, 0);
    group.localid = 1003;
    group.name = "Asked once";

    ServiceResult status;
    std::unique_ptr<QThread> call(
        QThread::create([&status, &group] { status = QelvoxAPI::updateContactGroupInfo(&group); }));
    call->start();
    if (injection["kind"] == QLatin1String("hold")) {
        QTRY_COMPARE(fixture.operations().count("updateContactGroupInfo"), 1);
        proxy.cutOpenConnections();
        // The held reply is released only after the tunnel is cut, so it has no way back to the
        // client.
        QVERIFY(fixture.standin.control("release").value("ok").toBool());
    }
    QVERIFY(call->wait(30000));

    QCOMPARE(resultClass(status), result);
    // The proxy must tunnel and answer again before groups() runs, because reviewObjects goes
    // through the same proxy.
    proxy.refuseWith({});
    proxy.setAnswering(true);
    QCOMPARE(int(groups() - before), made);
}

// New credentials saved while a slow proxy's refusal of the old ones is on its way were never offered: they
// are not held back, the old ones are.
void FacadeTransportTest::refusalIsChargedToTheCredentialsSent()
{
    const ProxySettings sent{1, proxy.port(), "127.0.0.1", "proxy-user", "sent"};
    store(sent);
    QelvoxAPI::resetConnection();
    proxy.refuseWith("407 Proxy Authentication Required");
    // The proxy keeps its 407 back until releaseRefusals, which leaves time to store new
    // credentials meanwhile.
    proxy.holdRefusals(true);
    ServiceResult status;
    std::thread call([&status] {
        int shift = 0;
        status = QelvoxAPI::getShiftTime(&shift);
    });
    // One tunnel means the old credentials are already on the wire.
    QTRY_COMPARE_WITH_TIMEOUT(proxy.tunnels().size(), 1, 20000);
    store({1, proxy.port(), "127.0.0.1", "proxy-user", "saved meanwhile"});
    QelvoxAPI::resetConnection();
    proxy.releaseRefusals();
    call.join();

    QCOMPARE(status.kind(), ServiceResult::Kind::ProxyCredentialsRefused);
    // The refusal is charged to the credentials that were sent, not to the newly stored ones.
    QVERIFY(!RefusedProxyCredentials::inUse());
    store(sent);
    // Storing the refused credentials again makes them count as refused once more.
    QVERIFY(RefusedProxyCredentials::inUse());
}

// Runs the test case without a GUI application.
QTEST_GUILESS_MAIN(FacadeTransportTest)
#include "tst_facadetransport.moc"
