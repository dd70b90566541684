/*
 * Shares a download's cancellation between threads, keeping the flag and the attached engine under
 * one lock.
 */
#include "DownloadProgress.h"

#include "ServiceProxy.h"

void DownloadProgress::cancel()
{
    const std::lock_guard<std::mutex> locked(lock);
    cancelled = true;
    // The cut happens under the lock, so attach() cannot swap the engine between the check and the
    // cut.
    if (engine)
        engine->cut();
}

bool DownloadProgress::isCancelled() const
{
    const std::lock_guard<std::mutex> locked(lock);
    return cancelled;
}

void DownloadProgress::attach(ServiceProxy *engine)
{
    const std::lock_guard<std::mutex> locked(lock);
    this->engine = engine;
    // Cancelled before the exchange began: it ends before it connects.
    if (engine && cancelled)
        engine->cut();
}
