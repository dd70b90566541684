#pragma once

#include "InstanceChannel.h"
#include "ReachableSocketPath.h"
#include "SeamFactory.h"

#include <QLocalServer>
#include <memory>

// The channel as a local socket readable by the user only, in a folder nobody else can write into: the
// user's runtime folder, or else a folder of the user's own under the cache folder, reached through a
// descriptor of that folder where the path would be too long for a socket. A socket left behind by
// a crashed instance answers no connection and is replaced; a lock beside it makes the decision of two
// simultaneous starts one after the other. "show" goes only to a peer of the same user.
class LocalInstanceChannel : public InstanceChannel
{
    Q_OBJECT

public:
    Claim claim() override;
    QString errorText() const override { return m_error; }

    // The socket's path for the current user.
    static QString socketPath();
    // Its name outside the runtime folder: a digest of the host name, as short for any host.
    static QString hostSocketName();
    // Asks the instance listening at that socket to show itself; false when none of this user answered.
    static bool askToShow(const QString &path);

private:
    bool listen();

    // Before the server, which removes its socket through it as it closes.
    std::unique_ptr<ReachableSocketPath> m_listening;
    QLocalServer m_server;
    QString m_error;
};

using InstanceChannelFactory = SeamFactory<InstanceChannel, LocalInstanceChannel>;
