#include "PauseDeadline.h"

#include <QThread>
#include <algorithm>

namespace {

constexpr qint64 nsPerMs = 1000 * 1000;

} // namespace

void PauseDeadline::start(int ms)
{
    if (!m_clock.isValid())
        m_clock.start();
    m_deadlineNs = m_clock.nsecsElapsed() + ms * nsPerMs;
}

qint64 PauseDeadline::nsLeft() const
{
    return isSet() ? std::max<qint64>(0, m_deadlineNs - m_clock.nsecsElapsed()) : 0;
}

int PauseDeadline::wholeMsLeft() const
{
    return int(nsLeft() / nsPerMs);
}

void PauseDeadline::waitOut()
{
    // Never a millisecond's worth: the timer that fired had only that part of the pause left to time.
    const qint64 left = std::min(nsLeft(), nsPerMs);
    if (left > 0)
        QThread::usleep(static_cast<unsigned long>((left + 999) / 1000));
    clear();
}
