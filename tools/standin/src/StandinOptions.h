#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QCoreApplication;

// The command line of qelvox-standin.
struct StandinOptions
{
    quint16 httpPort = 0;
    quint16 httpsPort = 0;
    QString tlsDirectory; // HTTPS is served only when it is given
    // One TLS context for every HTTPS connection, issuing session tickets that resume the next connection.
    bool sessionTickets = false;
    QString statePath = ":memory:";
    QStringList seedFiles;
    bool demo = false;
    QString filesDirectory;
    // The client's own version by default, so that the demo offers no update.
    QString appVersion = QStringLiteral(QELVOX_VERSION);
    QString appLink; // empty: the default installer on the HTTP port
    QString ipNationality = "FRA";
    int deliverAfterMs = 0; // 0: sent items stay in queue until a control command delivers them
    int stampOffsetMinutes = 0; // the zone the items are dated in, east of UTC

    // Prints usage or the error and returns nothing when the command line is not usable.
    static std::optional<StandinOptions> parse(const QCoreApplication &application);
};
