#include "RateFloor.h"

#include <algorithm>

namespace {

constexpr int stepsPerWindow = 12;

} // namespace

RateFloor::RateFloor(std::chrono::milliseconds window, qint64 bytesPerSecond)
    : m_window(window),
      m_step(std::max<std::chrono::milliseconds::rep>(window.count() / stepsPerWindow, 1)),
      m_required(bytesPerSecond * window.count() / 1000)
{
}

void RateFloor::add(qint64 bytes, qint64 elapsedMs)
{
    m_total += bytes;
    const qint64 index = elapsedMs / m_step.count();
    if (!m_steps.empty() && m_steps.back().first == index)
        m_steps.back().second = m_total;
    else
        m_steps.emplace_back(index, m_total);
}

bool RateFloor::holds(qint64 elapsedMs)
{
    if (elapsedMs < m_window.count())
        return true;
    // The window is counted from the start of the step it begins in, so that it never holds less than a
    // window's bytes.
    const qint64 first = (elapsedMs - m_window.count()) / m_step.count();
    while (m_steps.size() > 1 && m_steps[1].first < first)
        m_steps.pop_front();
    return m_total - totalBefore(first) >= m_required;
}

qint64 RateFloor::totalBefore(qint64 stepIndex) const
{
    qint64 total = 0;
    for (const auto &[index, totalThen] : m_steps) {
        if (index >= stepIndex)
            break;
        total = totalThen;
    }
    return total;
}
