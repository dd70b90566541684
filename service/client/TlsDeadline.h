#pragma once

#include <atomic>
#include <chrono>

typedef struct ssl_ctx_st SSL_CTX;

// Ends every TLS connection of a context once a deadline has passed, its handshake included: each read and
// write of a connection's socket asks first. The runtime runs the handshake on the socket itself, waiting a
// tenth of a second at a time for the next bytes, so a peer that sends a byte within each wait would
// otherwise keep it going for as long as it likes.
class TlsDeadline
{
public:
    using Clock = std::chrono::steady_clock;

    // The context's deadline, made on first use; it lives as long as the context. Null when the context
    // cannot take one.
    static TlsDeadline *of(SSL_CTX *context);

    // No read or write of the context's connections goes past until; Clock::time_point::max() for none.
    void set(Clock::time_point until) { this->until = until; }
    // Ends the context's connections at their next read or write whatever the deadline, for good; any thread.
    void cut() { cutOff = true; }
    // Ends every context's connections so while on; any thread.
    static void cutAll(bool on) { allCut = on; }
    bool hasPassed() const { return cutOff || allCut || Clock::now() >= until; }

private:
    TlsDeadline() = default;

    Clock::time_point until = Clock::time_point::max();
    std::atomic<bool> cutOff{false};
    static inline std::atomic<bool> allCut{false};
};
