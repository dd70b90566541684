#include "Standin.h"

#include "CertificateAuthority.h"
#include "Seeder.h"

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QSslCertificate>
#include <QSslKey>
#include <cstdio>

namespace {

// start registers a file under this name and builds the default installer link from it, so the
// default link always points at that placeholder.
const char *const installerName = "QelvoxdeskSetup.exe";

// Prints the message with the program prefix and returns false, so that callers can write `return
// fail(...)`.
bool fail(const QString &message)
{
    std::fprintf(stderr, "qelvox-standin: %s\n", qPrintable(message));
    return false;
}

// Sets *ok from whether the file opened and returns an empty array on failure; a readable empty
// file also returns an empty array, but with *ok true.
QByteArray readFile(const QString &path, bool *ok)
{
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly);
    return *ok ? file.readAll() : QByteArray();
}

} // namespace

// Members are built in their header declaration order, so store exists before mailbox wraps it.
// The control endpoint's two callbacks emit shutdownRequested and forward a certificate body to
// serveCertificate.
Standin::Standin(const StandinOptions &options, QObject *parent)
    : QObject(parent), options(options), store(options.statePath), mailbox(store),
      soap(mailbox, settings, log, faults),
      control({mailbox, settings, log, faults, files, holds, [this] { emit shutdownRequested(); },
               [this](const QJsonObject &body) { return serveCertificate(body); }}),
      server([this](const HttpRequest &request, bool https) { return route(request, https); }, &holds)
{
    settings.appVersion = options.appVersion;
    settings.ipNationality = options.ipNationality;
    // Minutes become seconds through a static setter, so the offset holds for the whole process;
    // for example, 90 minutes gives 5400.
    Mailbox::setStampOffset(options.stampOffsetMinutes * 60);
}

// Only a StoreError becomes a reply; other exceptions from dispatch propagate. A throw skips
// commit, so the transaction is never committed for that request.
HttpReply Standin::route(const HttpRequest &request, bool https)
{
    try {
        // A request changes the state all at once or not at all.
        StateStore::Transaction transaction(store);
        const HttpReply reply = dispatch(request, https);
        transaction.commit();
        return reply;
    } catch (const StoreError &error) {
        return HttpReply::make(500, "text/plain", QByteArray("state failure: ") + error.what() + '\n');
    }
}

// Checks SOAP first, then control, then files, so a request matching more than one goes to the
// earliest. mid(7) drops "/files/"; for example, "/files/My%20Setup.exe" becomes "My Setup.exe".
HttpReply Standin::dispatch(const HttpRequest &request, bool https)
{
    if (SoapEndpoint::isServiceRequest(request))
        return soap.handle(request, https);
    if (ControlEndpoint::isControlRequest(request))
        return control.handle(request);
    if (request.method == "GET" && request.path.startsWith("/files/"))
        return files.get(QString::fromUtf8(QByteArray::fromPercentEncoding(request.path.mid(7))));
    return HttpReply::make(404, "text/plain", "not found\n");
}

// Applies the demo seed only when --demo is set and its first account's email is not already
// stored, so a persistent state file is not seeded twice. Seed files follow in command-line order.
// The first unreadable or non-object file stops the loop, and seeds already applied stay in the
// mailbox.
bool Standin::seed()
{
    try {
        Seeder seeder(mailbox);
        const QJsonObject demo = Seeder::demoSeed();
        const QString demoEmail =
            demo.value("accounts").toArray().first().toObject().value("email").toString();
        if (options.demo && !store.accountByEmail(demoEmail))
            seeder.apply(demo);
        for (const QString &path : options.seedFiles) {
            bool readable = false;
            const QJsonDocument document = QJsonDocument::fromJson(readFile(path, &readable));
            if (!readable || !document.isObject())
                return fail("cannot read the seed file " + path);
            seeder.apply(document.object());
        }
    } catch (const SeedError &error) {
        return fail(QString::fromStdString(error.what()));
    }
    return true;
}

// The timer calls this every second. It delivers items queued before the service clock minus the
// delay; with a 3000 ms delay at 12:00:10, items queued before 12:00:07 go out. Store errors are
// printed, not thrown, because a timer slot has no caller to report to.
void Standin::deliverDueItems()
{
    try {
        StateStore::Transaction transaction(store);
        mailbox.advanceQueuedBefore(Mailbox::serviceClock().addMSecs(-options.deliverAfterMs));
        transaction.commit();
    } catch (const StoreError &error) {
        std::fprintf(stderr, "qelvox-standin: %s\n", error.what());
    }
}

QString Standin::serveCertificate(const QJsonObject &body)
{
    if (!server.servesHttps())
        return "HTTPS is not served";
    if (!body.contains("certificate")) {
        return server.setTls(ownTls) ? QString() : server.errorText();
    }
    const QList<QSslCertificate> chain = QSslCertificate::fromData(body.value("certificate").toString().toUtf8());
    const QByteArray keyPem = body.value("key").toString().toUtf8();
    QSslKey key(keyPem, QSsl::Ec);
    if (key.isNull())
        key = QSslKey(keyPem, QSsl::Rsa);
    if (chain.isEmpty() || key.isNull())
        return "certificate and key are PEM texts";
    QSslConfiguration tls = ownTls;
    tls.setLocalCertificateChain(chain);
    tls.setPrivateKey(key);
    return server.setTls(tls) ? QString() : server.errorText();
}

bool Standin::start()
{
    // Seeding comes before listening, so no request can see a half-seeded store.
    if (!seed())
        return false;
    // The files directory is added after this placeholder, so a directory file with the same name
    // can take its place, depending on FileShelf.
    files.put(installerName, "stand-in installer: not a program\n");
    if (!options.filesDirectory.isEmpty() && !files.addDirectory(options.filesDirectory))
        return fail("cannot read the files directory " + options.filesDirectory);
    if (!server.listenHttp(options.httpPort))
        return fail(server.errorText());
    settings.appLink = options.appLink.isEmpty()
                           ? QString("http://127.0.0.1:%1/files/%2").arg(server.httpPort()).arg(installerName)
                           : options.appLink;
    // The "http-port", "https-port", "ca-file" and "ready" lines on standard output let a parent
    // process learn the chosen ports.
    std::printf("http-port %u\n", unsigned(server.httpPort()));
    if (!options.tlsDirectory.isEmpty()) {
        try {
            // prepare may throw a std::runtime_error, which the catch below turns into a failed
            // start.
            const CertificateAuthority::Files tls = CertificateAuthority::prepare(options.tlsDirectory);
            bool readable = false;
            QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
            configuration.setLocalCertificate(QSslCertificate(readFile(tls.serverCertificate, &readable)));
            configuration.setPrivateKey(QSslKey(readFile(tls.serverKey, &readable), QSsl::Ec));
            configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
            // The service verifies no peer: no trust store to build into each connection's context.
            configuration.setCaCertificates({});
            // Saved before listening, so serveCertificate can restore exactly this configuration.
            ownTls = configuration;
            if (!server.listenHttps(options.httpsPort, configuration, options.sessionTickets))
                return fail(server.errorText());
            std::printf("https-port %u\nca-file %s\n", unsigned(server.httpsPort()),
                        qPrintable(tls.caCertificate));
        } catch (const std::runtime_error &error) {
            return fail(QString::fromStdString(error.what()));
        }
    }
    // With a zero delay no timer runs, and queued items wait for a control command. Polling once a
    // second delivers an item up to about a second after it is due.
    if (options.deliverAfterMs > 0) {
        connect(&deliveryTimer, &QTimer::timeout, this, &Standin::deliverDueItems);
        deliveryTimer.start(1000);
    }
    // "ready" comes last and stdout is flushed, so a reader waiting for it has already received
    // every port line.
    std::printf("ready\n");
    std::fflush(stdout);
    return true;
}
