// HTTPS with the certificate authority that the stand-in keeps in its TLS folder.

#include "QelvoxTestCase.h"
#include "SoapMessages.h"
#include "StandinProcess.h"

#include <QTemporaryDir>
#include <QtTest>
#include <arpa/inet.h>
#include <memory>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace soapmsg;

class StandinTlsTest : public QelvoxTestCase
{
    Q_OBJECT

private slots:
    void trustedCaConnects();
    void anotherCaIsRefused();
    void restartKeepsTheAuthority();
    void sessionTicketsResume_data();
    void sessionTicketsResume();
    void ticketFrontPassesAnAbortOn();
};

namespace {

// A single deleter type overloaded for each OpenSSL object, so unique_ptr can own connections,
// contexts and sessions alike.
struct SslFree
{
    void operator()(SSL *connection) const { SSL_free(connection); }
    void operator()(SSL_CTX *context) const { SSL_CTX_free(context); }
    void operator()(SSL_SESSION *session) const { SSL_SESSION_free(session); }
};

// One exchange over TLS as a client that keeps its session does: the session given is offered, and the one
// the connection ends with (its tickets read with the reply) is handed back.
struct Resumption
{
    // True only when connect, handshake and write all succeeded and the reply was read to its end.
    bool exchanged = false;
    bool resumed = false;
    QByteArray reply;
    // Obtained from SSL_get1_session, which takes its own reference, so it stays valid after the
    // connection is freed.
    std::unique_ptr<SSL_SESSION, SslFree> session;
};

// The checks short-circuit in order: socket, SSL object, TCP connect, binding the fd, offering the
// session (only when one is given), handshake and write. On the first failure the socket is closed
// and a result with exchanged false is returned. The session has to be set before SSL_connect to
// be offered in the handshake.
Resumption exchangeOver(SSL_CTX *context, quint16 port, const QByteArray &request, SSL_SESSION *offered)
{
    Resumption result;
    const int socketFd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::unique_ptr<SSL, SslFree> connection(SSL_new(context));
    if (socketFd < 0 || !connection ||
        ::connect(socketFd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
        SSL_set_fd(connection.get(), socketFd) != 1 ||
        (offered && SSL_set_session(connection.get(), offered) != 1) || SSL_connect(connection.get()) != 1 ||
        SSL_write(connection.get(), request.constData(), int(request.size())) <= 0) {
        if (socketFd >= 0)
            close(socketFd);
        return result;
    }
    char buffer[4096];
    int read = 0;
    // Reading stops only when SSL_read returns 0 or less, so the loop relies on the server closing
    // or ending the connection after its reply.
    while ((read = SSL_read(connection.get(), buffer, int(sizeof buffer))) > 0)
        result.reply.append(buffer, read);
    result.exchanged = true;
    result.resumed = SSL_session_reused(connection.get()) == 1;
    result.session.reset(SSL_get1_session(connection.get()));
    // Sends close_notify before the socket is closed.
    SSL_shutdown(connection.get());
    close(socketFd);
    return result;
}

} // namespace

void StandinTlsTest::trustedCaConnects()
{
    StandinProcess standin({"--demo"});
    QVERIFY2(standin.start(), qPrintable(standin.errorText()));
    QVERIFY(QFile::exists(standin.caFile()));
    const HttpExchange::Response reply =
        standin.send(accountCall("authenticate", {}, {"demo@qelvox.test", md5("demo-fax-2029")}), true);
    QVERIFY2(reply.connected, qPrintable(reply.error));
    QCOMPARE(reply.status, 200);
    QCOMPARE(text(reply.body, "return"), QString("4711"));
    QVERIFY(standin.lastRequest().value("https").toBool());
}

void StandinTlsTest::anotherCaIsRefused()
{
    StandinProcess first;
    StandinProcess second;
    QVERIFY2(first.start(), qPrintable(first.errorText()));
    QVERIFY2(second.start(), qPrintable(second.errorText()));
    // The client trusts the second instance's CA but connects to the first instance's port, so
    // verification fails. The first instance's empty log shows the call never reached it.
    const HttpExchange::Response reply =
        HttpExchange::send(first.httpsPort(), signupCall("getIpNationality", {}), second.caFile());
    QVERIFY(!reply.connected);
    QVERIFY(!reply.error.isEmpty());
    QVERIFY(first.requestLog().isEmpty());
}

// A client that trusts the CA of the service's first start connects after a restart on the same folder;
// a folder whose files are incomplete gets a fresh CA that works.
void StandinTlsTest::restartKeepsTheAuthority()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QStringList arguments{"--demo", "--tls-dir", folder.filePath("tls")};
    const QString trusted = folder.filePath("trusted.pem");
    const QByteArray call = accountCall("authenticate", {}, {"demo@qelvox.test", md5("demo-fax-2029")});
    // Yields the file's whole content, or an empty array when the file cannot be opened.
    const auto caBytes = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    {
        StandinProcess first(arguments);
        QVERIFY2(first.start(), qPrintable(first.errorText()));
        // The CA is copied while the first instance runs; it is stopped when the scope ends.
        QVERIFY(QFile::copy(first.caFile(), trusted));
    }
    StandinProcess second(arguments);
    QVERIFY2(second.start(), qPrintable(second.errorText()));
    // A restart on the same TLS folder must reuse the CA byte for byte.
    QCOMPARE(caBytes(second.caFile()), caBytes(trusted));
    HttpExchange::Response reply = HttpExchange::send(second.httpsPort(), call, trusted);
    QVERIFY2(reply.connected, qPrintable(reply.error));
    QCOMPARE(reply.status, 200);
    QVERIFY(second.stop());

    // Removing the server key leaves the folder incomplete, so the third start must make a CA that
    // differs from the trusted one and still serves.
    QVERIFY(QFile::remove(folder.filePath("tls/server.key")));
    StandinProcess third(arguments);
    QVERIFY2(third.start(), qPrintable(third.errorText()));
    QVERIFY(caBytes(third.caFile()) != caBytes(trusted));
    reply = HttpExchange::send(third.httpsPort(), call, third.caFile());
    QVERIFY2(reply.connected, qPrintable(reply.error));
    QCOMPARE(reply.status, 200);
}

// With tickets the second connection resumes the first one's session, and the third the second's; by default
// every connection makes a full handshake. Either way the call is answered and counts as HTTPS.
void StandinTlsTest::sessionTicketsResume_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("resumes");
    QTest::newRow("tickets") << QStringList{"--demo", "--session-tickets"} << true;
    QTest::newRow("default") << QStringList{"--demo"} << false;
}

void StandinTlsTest::sessionTicketsResume()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, resumes);
    StandinProcess standin(arguments);
    QVERIFY2(standin.start(), qPrintable(standin.errorText()));
    std::unique_ptr<SSL_CTX, SslFree> context(SSL_CTX_new(TLS_client_method()));
    QVERIFY(context);
    QCOMPARE(SSL_CTX_load_verify_locations(context.get(), QFile::encodeName(standin.caFile()).constData(),
                                           nullptr),
             1);
    SSL_CTX_set_verify(context.get(), SSL_VERIFY_PEER, nullptr);
    const QByteArray call = accountCall("authenticate", {}, {"demo@qelvox.test", md5("demo-fax-2029")});
    std::unique_ptr<SSL_SESSION, SslFree> session;
    // Three connections in a row, each offering the session the previous one ended with; the first
    // offers none. With tickets, connections 1 and 2 must resume, and by default none may.
    for (int connection = 0; connection < 3; ++connection) {
        Resumption exchange = exchangeOver(context.get(), standin.httpsPort(), call, session.get());
        QVERIFY2(exchange.exchanged, "the TLS exchange failed");
        QVERIFY2(exchange.reply.startsWith("HTTP/1.1 200"), exchange.reply.left(200).constData());
        // The body starts after the blank line that ends the headers; adding 4 skips the
        // "\r\n\r\n".
        QCOMPARE(text(exchange.reply.mid(exchange.reply.indexOf("\r\n\r\n") + 4), "return"), QString("4711"));
        QCOMPARE(exchange.resumed, connection > 0 && resumes);
        QVERIFY(standin.lastRequest().value("https").toBool());
        // Moving the new session in frees the previous one and makes the next connection offer
        // this one.
        session = std::move(exchange.session);
    }
}

// A call the service drops without a word is dropped on the client too, not answered empty.
void StandinTlsTest::ticketFrontPassesAnAbortOn()
{
    StandinProcess standin({"--demo", "--session-tickets"});
    QVERIFY2(standin.start(), qPrintable(standin.errorText()));
    // The "drop" fault makes the service close the authenticate call without answering; an empty
    // raw reply with status 0 shows the client got no bytes at all.
    QVERIFY(standin.inject("authenticate", {{"kind", "drop"}}).value("ok").toBool());
    const HttpExchange::Response reply =
        standin.send(accountCall("authenticate", {}, {"demo@qelvox.test", md5("demo-fax-2029")}), true);
    QVERIFY(reply.raw.isEmpty());
    QCOMPARE(reply.status, 0);
}

QTEST_GUILESS_MAIN(StandinTlsTest)
#include "tst_standin_tls.moc"
