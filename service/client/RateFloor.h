#pragma once

#include <QtGlobal>
#include <chrono>
#include <deque>
#include <utility>

// The slowest pace a transfer may keep once it has run for a window: the bytes of the last window must come
// to the window's time at the floor rate, whatever length the peer announced. A peer that stops sending at a
// usable rate is let go of after about a window, rather than at the bound its announced length would give;
// a window without a byte fails it at once. The caller keeps the clock: times are milliseconds since the
// transfer started.
class RateFloor
{
public:
    static constexpr std::chrono::milliseconds defaultWindow{60000};
    static constexpr qint64 defaultRate = 1024; // bytes per second

    explicit RateFloor(std::chrono::milliseconds window = defaultWindow, qint64 bytesPerSecond = defaultRate);

    // Bytes that arrived at elapsedMs; times never go back.
    void add(qint64 bytes, qint64 elapsedMs);
    // False when the window before elapsedMs brought fewer bytes than the floor asks.
    bool holds(qint64 elapsedMs);
    // How often holds is worth asking: the times are kept to this step.
    std::chrono::milliseconds step() const { return m_step; }

private:
    // The total at the end of a step, counted from the start.
    qint64 totalBefore(qint64 stepIndex) const;

    std::chrono::milliseconds m_window;
    std::chrono::milliseconds m_step;
    qint64 m_required;
    qint64 m_total = 0;
    // (step index, total at the end of that step) for the steps that brought bytes, oldest first; only the
    // last window's and the one step before it are kept.
    std::deque<std::pair<qint64, qint64>> m_steps;
};
