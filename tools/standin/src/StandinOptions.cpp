/*
 * Turns the qelvox-standin command line into a StandinOptions value. QCommandLineParser declares
 * the options and their defaults, and process handles --help and unknown options itself. The code
 * then checks the two ports, the delivery delay and the stamp offset. On the first bad value it
 * prints one line on standard error and returns no options, so the caller should not start the
 * service.
 */
#include "StandinOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

namespace {

// Returns a port only for an unsigned number from 0 to 65535: "8080" gives 8080, while "70000",
// "-1" and "" give nothing.
std::optional<quint16> port(const QString &text)
{
    bool ok = false;
    const uint value = text.toUInt(&ok);
    return ok && value <= 65535 ? std::optional<quint16>(quint16(value)) : std::nullopt;
}

} // namespace

std::optional<StandinOptions> StandinOptions::parse(const QCoreApplication &application)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Stand-in provider service for tests and the demo: the account and sign-up "
        "web services on 127.0.0.1.");
    parser.addHelpOption();
    // Both ports default to "0", which later lets the server bind any free port.
    const QCommandLineOption httpPort("http-port", "HTTP port (0: any free port).", "port", "0");
    const QCommandLineOption httpsPort("https-port", "HTTPS port (0: any free port).", "port", "0");
    const QCommandLineOption tlsDir(
        "tls-dir", "Directory for the generated CA and server certificate; enables HTTPS.", "dir");
    const QCommandLineOption tickets(
        "session-tickets", "Issue TLS session tickets that later connections resume with, as a real "
                           "service's front does.");
    const QCommandLineOption state("state", "SQLite file of the state (default: in memory).", "file");
    const QCommandLineOption seed("seed", "Seed file to load at start (repeatable).", "file");
    const QCommandLineOption demo("demo", "Seed the demo account.");
    const QCommandLineOption files("files", "Directory whose files are served under /files/.", "dir");
    // The default is the client's build version, so an unchanged command line announces no newer
    // version.
    const QCommandLineOption version("app-version", "Version that the update check announces.", "version",
                                     QStringLiteral(QELVOX_VERSION));
    const QCommandLineOption link("app-link", "Installer link that the update check announces.", "url");
    const QCommandLineOption nationality("ip-nationality", "Country code of the caller's address.", "code",
                                         "FRA");
    const QCommandLineOption deliver("deliver-after-ms",
                                     "Deliver sent items this long after they were queued.", "ms", "0");
    const QCommandLineOption stamp("stamp-offset-minutes",
                                   "Date the items this many minutes east of UTC (negative: west).", "minutes",
                                   "0");
    parser.addOptions({httpPort, httpsPort, tlsDir, tickets, state, seed, demo, files, version, link,
                       nationality, deliver, stamp});
    // QCommandLineParser::process prints help or the parse error and ends the program itself, so
    // the checks below see only well-formed options.
    parser.process(application);

    StandinOptions options;
    const std::optional<quint16> plain = port(parser.value(httpPort));
    const std::optional<quint16> secure = port(parser.value(httpsPort));
    if (!plain || !secure) {
        std::fprintf(stderr, "qelvox-standin: ports are numbers from 0 to 65535\n");
        return std::nullopt;
    }
    options.httpPort = *plain;
    options.httpsPort = *secure;
    options.tlsDirectory = parser.value(tlsDir);
    options.sessionTickets = parser.isSet(tickets);
    // Without --state, the default ":memory:" stays in place.
    if (parser.isSet(state))
        options.statePath = parser.value(state);
    // values returns every --seed in the order given, which is the order seed() applies them.
    options.seedFiles = parser.values(seed);
    options.demo = parser.isSet(demo);
    options.filesDirectory = parser.value(files);
    options.appVersion = parser.value(version);
    options.appLink = parser.value(link);
    options.ipNationality = parser.value(nationality);
    // One flag serves both integer checks; each toInt call overwrites it.
    bool numeric = false;
    options.deliverAfterMs = parser.value(deliver).toInt(&numeric);
    // Rejects text that is not a number and negative delays; "abc" and "-5" both fail, and "0"
    // keeps delivery manual.
    if (!numeric || options.deliverAfterMs < 0) {
        std::fprintf(stderr, "qelvox-standin: --deliver-after-ms takes milliseconds\n");
        return std::nullopt;
    }
    options.stampOffsetMinutes = parser.value(stamp).toInt(&numeric);
    // The limit is 14 × 60 = 840 minutes either way: -840 passes and 900 fails.
    if (!numeric || std::abs(options.stampOffsetMinutes) > 14 * 60) {
        std::fprintf(stderr, "qelvox-standin: --stamp-offset-minutes takes minutes, at most 14 hours\n");
        return std::nullopt;
    }
    return options;
}
