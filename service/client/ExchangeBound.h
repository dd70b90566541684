#pragma once

#include <chrono>
#include <cstdint>

// How long one exchange with the service may last, from the connection to the reply's last byte: an
// allowance, plus the time its request's bytes (and the bytes of a document's reply that have arrived) need
// at the slowest rate the client waits for, so that a large fax or document passes on a slow line but a peer
// trickling or feeding its reply cannot hold the caller for ever. Past it the client gives the exchange up: whatever a
// creating call made at the service, it made by then.
namespace ExchangeBound {

constexpr std::chrono::milliseconds defaultAllowance(180000);
constexpr std::int64_t slowestRate = 16 * 1024; // bytes per second

constexpr std::chrono::milliseconds of(std::chrono::milliseconds allowance, std::int64_t bytes)
{
    return allowance + std::chrono::milliseconds(bytes * 1000 / slowestRate);
}

} // namespace ExchangeBound
