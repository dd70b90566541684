#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

class ServiceProxy;

// How far a document's download has come, and its cancellation: shared by the thread that downloads and the
// one that shows it, every member usable from either.
class DownloadProgress
{
public:
    // The reply's bytes received so far, and the length its head announced (0 while none was).
    std::int64_t received() const { return receivedBytes; }
    std::int64_t announced() const { return announcedBytes; }
    // Ends the download at once: its exchange is cut and it fails as one whose connection was lost.
    void cancel();
    bool isCancelled() const;

    // For the engine of the download: what it counted, and the engine itself while the exchange lasts
    // (null once it is over), which cancel() cuts.
    void noteReceived(std::int64_t bytes) { receivedBytes = bytes; }
    void noteAnnounced(std::int64_t bytes) { announcedBytes = bytes; }
    void attach(ServiceProxy *engine);

private:
    std::atomic<std::int64_t> receivedBytes{0};
    std::atomic<std::int64_t> announcedBytes{0};
    mutable std::mutex lock;
    ServiceProxy *engine = nullptr;
    bool cancelled = false;
};
