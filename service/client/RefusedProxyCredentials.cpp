#include "RefusedProxyCredentials.h"

#include "SettingsStore.h"

#include <QMutex>
#include <chrono>
#include <optional>

namespace {

QMutex mutex;
std::optional<ProxySettings> refused;
// When the refused credentials were last offered, on the clock below.
qint64 lastOffered = 0;
// The user asked for one more offer.
bool offerOnce = false;
RefusedProxyCredentials::Clock injectedClock;

qint64 now()
{
    if (injectedClock)
        return injectedClock();
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

void RefusedProxyCredentials::note(const ServiceResult &result, const ProxySettings &sent)
{
    if (!sent.isUsed())
        return;
    QMutexLocker locker(&mutex);
    if (result.kind() == ServiceResult::Kind::ProxyCredentialsRefused) {
        refused = sent;
        lastOffered = now();
        offerOnce = false;
    // Settings changed since the refusal are worth a try, and a proxy that let a call through takes them.
    } else if (refused && (*refused != sent || !result.isUnreached())) {
        refused.reset();
    }
}

bool RefusedProxyCredentials::inUse()
{
    const ProxySettings proxy = SettingsStore::instance().proxy();
    QMutexLocker locker(&mutex);
    return refused && proxy.isUsed() && *refused == proxy && !offerOnce && now() - lastOffered < pauseMs;
}

void RefusedProxyCredentials::offerAgain()
{
    QMutexLocker locker(&mutex);
    offerOnce = refused.has_value();
}

void RefusedProxyCredentials::setClock(Clock replacement)
{
    QMutexLocker locker(&mutex);
    injectedClock = std::move(replacement);
}
