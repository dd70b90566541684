#pragma once

#include "ProxySettings.h"
#include "ServiceResult.h"

#include <QtGlobal>
#include <functional>

// The proxy settings whose credentials the proxy refused, remembered for the rest of the run so that
// nothing offers them again on its own more than once in a pause: a proxy that checks them against the
// user's directory account would lock it after a few failures in a short time. The automatic log-in and the
// task pump ask before each attempt. A change of the proxy settings (host, port, user or password, switched
// on or off) lets them go; a save of the settings, changed or not, is the user's word to offer them once
// more. Any thread.
class RefusedProxyCredentials
{
public:
    // Milliseconds on a clock that never goes back.
    using Clock = std::function<qint64()>;
    // Refused credentials are offered again on the program's own once this long after their last offer.
    static constexpr qint64 pauseMs = 30 * 60 * 1000;

    // After each call through a proxy, with the settings that the call carried: a refusal of their
    // credentials remembers them; any other answer from beyond the proxy, or a call with other settings,
    // forgets them.
    static void note(const ServiceResult &result, const ProxySettings &sent);
    // The settings' proxy is the one whose credentials were refused, and they are not to be offered now.
    static bool inUse();
    // The user saved the connection settings: the next attempt offers the credentials once more.
    static void offerAgain();
    // Replaces the clock (null: the steady clock again); for the tests of the pause.
    static void setClock(Clock clock);
};
