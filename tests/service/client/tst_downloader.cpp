#include "Downloader.h"
#include "ExchangeBound.h"
#include "QelvoxTestCase.h"
#include "RateFloor.h"
#include "RefusingPort.h"
#include "ServiceResult.h"
#include "SettingsStore.h"
#include "TestFiles.h"
#include "TestHome.h"

#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTest>
#include <functional>
#include <memory>
#include <stdsoap2.h>

// A loopback HTTP(S) peer that answers every request with one scripted reply and records the request heads.
class ScriptedHttpServer : public QTcpServer
{
public:
    // The reply bytes for a request head; closeAfterReply cuts the connection once they are written.
    struct Reply
    {
        QByteArray bytes;
        bool closeAfterReply = true;
    };
    std::function<Reply(const QByteArray &head)> script;
    QList<QByteArray> heads;

    // With a configuration, connections are TLS.
    explicit ScriptedHttpServer(const QSslConfiguration &tls = {}) : m_tls(tls)
    {
        listen(QHostAddress::LocalHost);
    }

    QString origin() const
    {
        return QStringLiteral("%1://127.0.0.1:%2").arg(m_tls.isNull() ? "http" : "https").arg(serverPort());
    }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto *socket = new QSslSocket(this);
        socket->setSocketDescriptor(descriptor);
        auto received = std::make_shared<QByteArray>();
        connect(socket, &QSslSocket::readyRead, this,
                [this, socket, received] { answer(socket, *received); });
        if (!m_tls.isNull()) {
            socket->setSslConfiguration(m_tls);
            socket->startServerEncryption();
        }
    }

private:
    void answer(QSslSocket *socket, QByteArray &received)
    {
        received += socket->readAll();
        const qsizetype end = received.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QByteArray head = received.left(end);
        received.remove(0, end + 4);
        heads += head;
        const Reply reply = script(head);
        socket->write(reply.bytes);
        if (reply.closeAfterReply)
            socket->disconnectFromHost();
    }

    QSslConfiguration m_tls;
};

// A certificate for 127.0.0.1 that is its own authority, made by the openssl tool.
struct TestCertificate
{
    QSslCertificate certificate;
    QSslKey key;

    static TestCertificate make(const QString &directory)
    {
        const QString certPath = directory + QStringLiteral("/cert.pem");
        const QString keyPath = directory + QStringLiteral("/key.pem");
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                       "-days", "1", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
                       "-keyout", keyPath, "-out", certPath});
        if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
            return TestCertificate();
        const QList<QSslCertificate> certificates = QSslCertificate::fromPath(certPath);
        return {certificates.value(0), QSslKey(fileBytes(keyPath), QSsl::Ec)};
    }

    QSslConfiguration serverConfiguration() const
    {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(certificate);
        tls.setPrivateKey(key);
        tls.setPeerVerifyMode(QSslSocket::VerifyNone);
        return tls;
    }
};

namespace {

QByteArray response(const QByteArray &status, const QByteArray &body, const QByteArray &extraHeaders = {})
{
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
}

QByteArray requestLine(const QByteArray &head)
{
    return head.left(head.indexOf("\r\n"));
}

QByteArray installerBytes()
{
    QByteArray bytes;
    for (int i = 0; i < 300000; ++i)
        bytes += char(i * 7 + i / 251);
    return bytes;
}

} // namespace

class DownloaderTest : public QelvoxTestCase
{
    Q_OBJECT

private:
    std::unique_ptr<TestHome> m_home;
    std::unique_ptr<ScriptedHttpServer> m_server;
    QString m_path;
    // What the download of the last fetch ended with.
    ServiceResult m_result;

    // Runs one download to its end; the signal's arguments, or an empty list when none came.
    QList<QVariant> fetch(const QUrl &url)
    {
        Downloader downloader;
        QSignalSpy done(&downloader, &Downloader::signalDone);
        if (!downloader.download(m_path, url))
            return {};
        if (!done.wait(10000) || done.size() != 1)
            return {};
        m_result = downloader.result();
        return done.takeFirst();
    }

protected:
    void setUp() override
    {
        m_home = std::make_unique<TestHome>();
        QVERIFY(m_home->isValid());
        SettingsStore::instance().load();
        m_server = std::make_unique<ScriptedHttpServer>();
        QVERIFY(m_server->isListening());
        m_path = m_home->path() + QStringLiteral("/setup.exe");
    }
    void tearDown() override
    {
        m_server.reset();
        m_home.reset();
    }

private slots:

    void wholeBodyArrivesFromTheWholeUrl()
    {
        const QByteArray body = installerBytes();
        m_server->script = [&](const QByteArray &) {
            return ScriptedHttpServer::Reply{response("200 OK", body)};
        };
        QVERIFY(writeFile(m_path, "an older installer"));

        const QList<QVariant> done = fetch(QUrl(m_server->origin() + QStringLiteral("/files/setup.exe?x=1")));
        QCOMPARE(done, QList<QVariant>({m_path, false}));
        QCOMPARE(fileBytes(m_path), body);
        QCOMPARE(m_server->heads.size(), 1);
        QCOMPARE(requestLine(m_server->heads.first()), QByteArray("GET /files/setup.exe?x=1 HTTP/1.1"));
        QVERIFY(m_server->heads.first().contains("\r\nHost: 127.0.0.1:" +
                                                 QByteArray::number(m_server->serverPort())));
    }

    void failureLeavesNoFile_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("not found") << response("404 Not Found", "<html>missing</html>");
        QTest::newRow("server error") << response("500 Internal Server Error", "oops");
        QTest::newRow("cut connection")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n0123456789");
        QTest::newRow("redirect loop") << response("302 Found", "", "Location: /loop\r\n");
        QTest::newRow("garbage") << QByteArray("not http at all\r\n\r\n");
    }
    void failureLeavesNoFile()
    {
        QFETCH(QByteArray, reply);
        m_server->script = [&](const QByteArray &) { return ScriptedHttpServer::Reply{reply}; };
        QVERIFY(writeFile(m_path, "an older installer"));

        const QList<QVariant> done = fetch(QUrl(m_server->origin() + QStringLiteral("/loop")));
        QCOMPARE(done, QList<QVariant>({m_path, true}));
        QCOMPARE(m_result.kind(), ServiceResult::Kind::NotReceived);
        QVERIFY(!QFile::exists(m_path));
        QCOMPARE(QDir(m_home->path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    void refusedConnectionFails()
    {
        const QString origin = m_server->origin();
        m_server.reset();
        const QList<QVariant> done = fetch(QUrl(origin + QStringLiteral("/setup.exe")));
        QCOMPARE(done, QList<QVariant>({m_path, true}));
        QVERIFY(!QFile::exists(m_path));
    }

    void refusedBeforeStart_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("url");
        QTest::newRow("missing directory") << "/nowhere/at/all/setup.exe"
                                           << "http://127.0.0.1:1/setup.exe";
        QTest::newRow("local file") << ""
                                    << "file:///etc/passwd";
        QTest::newRow("ftp") << ""
                             << "ftp://127.0.0.1/setup.exe";
    }
    void refusedBeforeStart()
    {
        QFETCH(QString, path);
        QFETCH(QString, url);
        Downloader downloader;
        QSignalSpy done(&downloader, &Downloader::signalDone);
        QVERIFY(!downloader.download(path.isEmpty() ? m_path : path, QUrl(url)));
        QVERIFY(!done.wait(200));
        QVERIFY(!QFile::exists(m_path));
    }

    void oneDownloadAtATime()
    {
        m_server->script = [](const QByteArray &) {
            return ScriptedHttpServer::Reply{response("200 OK", "x")};
        };
        Downloader downloader;
        QSignalSpy done(&downloader, &Downloader::signalDone);
        QVERIFY(downloader.download(m_path, QUrl(m_server->origin() + "/a")));
        QVERIFY(!downloader.download(m_path + ".2", QUrl(m_server->origin() + "/b")));
        QVERIFY(done.wait(10000));
        QCOMPARE(done.size(), 1);
        QCOMPARE(fileBytes(m_path), QByteArray("x"));
        QVERIFY(!QFile::exists(m_path + ".2"));
    }

    void destroyedWhilePendingLeavesNothing()
    {
        m_server->script = [](const QByteArray &) {
            return ScriptedHttpServer::Reply{"HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nabc", false};
        };
        auto downloader = std::make_unique<Downloader>();
        QSignalSpy done(downloader.get(), &Downloader::signalDone);
        QVERIFY(downloader->download(m_path, QUrl(m_server->origin() + "/slow")));
        QTRY_COMPARE_WITH_TIMEOUT(m_server->heads.size(), 1, 10000);
        downloader.reset();
        QCOMPARE(done.size(), 0);
        QCOMPARE(QDir(m_home->path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    void httpsVerifiesTheServer_data()
    {
        QTest::addColumn<bool>("trusted");
        QTest::newRow("trusted authority") << true;
        QTest::newRow("unknown authority") << false;
    }
    void httpsVerifiesTheServer()
    {
        QFETCH(bool, trusted);
        const TestCertificate tls = TestCertificate::make(m_home->path());
        QVERIFY(!tls.certificate.isNull() && !tls.key.isNull());
        ScriptedHttpServer server(tls.serverConfiguration());
        server.script = [](const QByteArray &) {
            return ScriptedHttpServer::Reply{response("200 OK", "secure")};
        };
        const QSslConfiguration original = QSslConfiguration::defaultConfiguration();
        if (trusted) {
            QSslConfiguration withTestAuthority = original;
            withTestAuthority.addCaCertificate(tls.certificate);
            QSslConfiguration::setDefaultConfiguration(withTestAuthority);
        }

        const QList<QVariant> done = fetch(QUrl(server.origin() + QStringLiteral("/setup.exe")));
        QSslConfiguration::setDefaultConfiguration(original);
        QCOMPARE(done, QList<QVariant>({m_path, !trusted}));
        QCOMPARE(fileBytes(m_path), trusted ? QByteArray("secure") : QByteArray());
        QVERIFY(trusted || !QFile::exists(m_path));
    }

    // The facade's rule: switched on, with a host and a port.
    void proxyOnlyWhenEnabled_data()
    {
        QTest::addColumn<int>("enabled");
        QTest::addColumn<bool>("withPort");
        QTest::addColumn<bool>("viaProxy");
        QTest::newRow("enabled") << 1 << true << true;
        QTest::newRow("switched off") << 0 << true << false;
        QTest::newRow("enabled, port 0") << 1 << false << false;
    }
    void proxyOnlyWhenEnabled()
    {
        QFETCH(int, enabled);
        QFETCH(bool, withPort);
        QFETCH(bool, viaProxy);
        ScriptedHttpServer proxy;
        proxy.script = [](const QByteArray &) {
            return ScriptedHttpServer::Reply{response("200 OK", "proxied")};
        };
        m_server->script = [](const QByteArray &) {
            return ScriptedHttpServer::Reply{response("200 OK", "direct")};
        };
        SettingsStore &settings = SettingsStore::instance();
        settings.setProxyHost(QStringLiteral("127.0.0.1"));
        settings.setProxyPort(withPort ? proxy.serverPort() : 0);
        settings.setProxyUserId(QStringLiteral("me"));
        settings.setProxyPassword(QStringLiteral("secret"));
        settings.setProxyEnabled(enabled);

        const QString url = m_server->origin() + QStringLiteral("/setup.exe");
        QCOMPARE(fetch(QUrl(url)), QList<QVariant>({m_path, false}));
        QCOMPARE(fileBytes(m_path), viaProxy ? QByteArray("proxied") : QByteArray("direct"));
        if (viaProxy)
            QCOMPARE(requestLine(proxy.heads.first()), "GET " + url.toLatin1() + " HTTP/1.1");
    }

    void redirectIsFollowed()
    {
        m_server->script = [](const QByteArray &head) {
            if (requestLine(head).startsWith("GET /old"))
                return ScriptedHttpServer::Reply{response("302 Found", "moved", "Location: /new/setup.exe\r\n")};
            return ScriptedHttpServer::Reply{response("200 OK", "new")};
        };
        QCOMPARE(fetch(QUrl(m_server->origin() + "/old")), QList<QVariant>({m_path, false}));
        QCOMPARE(fileBytes(m_path), QByteArray("new"));
        QCOMPARE(requestLine(m_server->heads.last()), QByteArray("GET /new/setup.exe HTTP/1.1"));
    }

    // A body that stops coming is let go of, whatever length it announced: one that announces a lot at the
    // floor (its window shortened), long before the time of its length; one that announces little at the
    // allowance plus that little's time (the allowance shortened), long before the floor.
    void stalledBodyIsGivenUp_data()
    {
        QTest::addColumn<int>("allowanceMs");
        QTest::addColumn<int>("floorWindowMs");
        QTest::addColumn<qint64>("announced");
        QTest::newRow("200 MB announced: the floor") << 180000 << 1000 << qint64(200) * 1024 * 1024;
        QTest::newRow("10 bytes announced: the allowance") << 1000 << 60000 << qint64(10);
    }
    void stalledBodyIsGivenUp()
    {
        QFETCH(int, allowanceMs);
        QFETCH(int, floorWindowMs);
        QFETCH(qint64, announced);
        Downloader::setAllowance(std::chrono::milliseconds(allowanceMs));
        Downloader::setRateFloor(std::chrono::milliseconds(floorWindowMs), RateFloor::defaultRate);
        const auto restore = qScopeGuard([] {
            Downloader::setAllowance(ExchangeBound::defaultAllowance);
            Downloader::setRateFloor(RateFloor::defaultWindow, RateFloor::defaultRate);
        });
        m_server->script = [&](const QByteArray &) {
            return ScriptedHttpServer::Reply{
                "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(announced) + "\r\n\r\nMZ", false};
        };
        Downloader downloader;
        QSignalSpy done(&downloader, &Downloader::signalDone);
        QVERIFY(downloader.download(m_path, QUrl(m_server->origin() + "/setup.exe")));
        QVERIFY(done.wait(20000));
        QCOMPARE(done.takeFirst(), QList<QVariant>({m_path, true}));
        QCOMPARE(downloader.result().kind(), ServiceResult::Kind::TooSlow);
        QVERIFY(!QFile::exists(m_path));
    }

    // What the proxy answers decides the result that names it to the user; the credentials go once, as the
    // SOAP calls send them (the UTF-8 of "user:password"), on the tunnel's request for https and on the
    // request itself for http, and a refusal is not answered with them again.
    void proxyAnswerIsTold_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QByteArray>("answer"); // empty: nothing listens at the proxy's port
        QTest::addColumn<ServiceResult::Kind>("kind");
        QTest::addColumn<int>("status");
        const QByteArray challenge = "407 Proxy Authentication Required";
        for (const char *scheme : {"http", "https"}) {
            QTest::addRow("%s: 407", scheme) << QString::fromLatin1(scheme) << challenge
                                   << ServiceResult::Kind::ProxyCredentialsRefused << 407;
            QTest::addRow("%s: down", scheme) << QString::fromLatin1(scheme) << QByteArray()
                                   << ServiceResult::Kind::NotReached << int(SOAP_TCP_ERROR);
        }
        QTest::newRow("https: 403") << "https" << QByteArray("403 Forbidden") << ServiceResult::Kind::ProxyConnectionRefused
                                    << 0;
        QTest::newRow("https: 502") << "https" << QByteArray("502 Bad Gateway") << ServiceResult::Kind::ProxyConnectionRefused
                                    << 0;
        QTest::newRow("http: 403 of the server or the proxy") << "http" << QByteArray("403 Forbidden")
                                                               << ServiceResult::Kind::NotReceived << 0;
    }
    void proxyAnswerIsTold()
    {
        QFETCH(QString, scheme);
        QFETCH(QByteArray, answer);
        QFETCH(ServiceResult::Kind, kind);
        QFETCH(int, status);
        ScriptedHttpServer proxy;
        proxy.script = [&](const QByteArray &) {
            QByteArray extra;
            if (answer.startsWith("407"))
                extra = "Proxy-Authenticate: Basic realm=\"test\"\r\n";
            return ScriptedHttpServer::Reply{response(answer, "refused", extra)};
        };
        const RefusingPort closed;
        const quint16 port = answer.isEmpty() ? closed.port() : proxy.serverPort();
        SettingsStore &settings = SettingsStore::instance();
        settings.setProxyHost(QStringLiteral("127.0.0.1"));
        settings.setProxyPort(port);
        settings.setProxyUserId(QStringLiteral("jürgen"));
        settings.setProxyPassword(QStringLiteral("pässwörd€"));
        settings.setProxyEnabled(1);

        Downloader downloader;
        QSignalSpy done(&downloader, &Downloader::signalDone);
        QVERIFY(downloader.download(m_path, QUrl(scheme + QStringLiteral("://files.example.test/setup.exe"))));
        QVERIFY(done.wait(20000));
        QCOMPARE(done.takeFirst(), QList<QVariant>({m_path, true}));
        QCOMPARE(downloader.result().kind(), kind);
        QCOMPARE(downloader.result().status(), status);
        QVERIFY(!QFile::exists(m_path));
        if (answer.isEmpty())
            return;
        QCOMPARE(proxy.heads.size(), 1);
        const QByteArray head = proxy.heads.first();
        QCOMPARE(requestLine(head), scheme == "https" ? QByteArray("CONNECT files.example.test:443 HTTP/1.1")
                                                      : QByteArray("GET http://files.example.test/setup.exe HTTP/1.1"));
        QCOMPARE(head.count("Proxy-Authorization"), 1);
        QVERIFY2(head.contains("\r\nProxy-Authorization: Basic asO8cmdlbjpww6Rzc3fDtnJk4oKs"), head.constData());
    }
};

QTEST_GUILESS_MAIN(DownloaderTest)
#include "tst_downloader.moc"
