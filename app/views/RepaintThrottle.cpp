#include "RepaintThrottle.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QtWidgets/private/qabstractitemview_p.h>
#include <algorithm>

namespace {

// Laying a list out walks every row it holds: a list of many thousand rows is laid out less often, so that
// the walks take the same small share of the time whatever the list's length. At most a second, so that
// the list still shows a synchronisation's progress.
constexpr int rowsPerHoldMillisecond = 50;
constexpr int longestHoldMs = 1000;

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
        return true;
    default:
        return false;
    }
}

// Rows that come or go make an item view lay itself out again on the next pass of the event loop, a walk
// over every row it holds: a list that takes a batch every few milliseconds would pay a walk that grows
// with the list each time. While the list is held, its layout is marked as pending without being timed,
// as the view leaves it while hidden: new rows then add nothing to it, and whatever needs the layout
// sooner (a click, a key, a scroll, a selection) still runs it first, as for any layout not run yet; after
// that, rows lay the list out as usual until the next hold. Derived from the view only to reach its
// protected way of running a pending layout; never made.
class HeldLayout : public QAbstractItemView
{
public:
    static void hold(QWidget *widget)
    {
        if (auto *view = qobject_cast<QAbstractItemView *>(widget)) {
            // A layout already timed runs now, as it would have on the next pass, so that no timer is left.
            runPending(view);
            markPending(view);
        }
    }

    static void release(QWidget *widget)
    {
        if (auto *view = qobject_cast<QAbstractItemView *>(widget))
            runPending(view);
    }

private:
    // Qt exports no type information for the view's private side, which the sanitizer's type check needs.
    __attribute__((no_sanitize("vptr"))) static void markPending(QAbstractItemView *view)
    {
        static_cast<QAbstractItemViewPrivate *>(QObjectPrivate::get(view))->delayedPendingLayout = true;
    }
    static void runPending(QAbstractItemView *view) { (view->*(&HeldLayout::executeDelayedItemsLayout))(); }
};

} // namespace

RepaintThrottle::RepaintThrottle(int intervalMs, QObject *parent) : QObject(parent), m_intervalMs(intervalMs)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &RepaintThrottle::release);
}

RepaintThrottle::~RepaintThrottle()
{
    release();
}

void RepaintThrottle::aboutToChange(QWidget *widget)
{
    watchInput(widget);
    if (m_held && m_held != widget)
        release();
    if (!m_held && paintedWithinInterval(widget))
        hold(widget);
}

void RepaintThrottle::changed(QWidget *widget)
{
    watchInput(widget);
    if (m_held && m_held != widget)
        release();
    if (m_held)
        return;
    if (!paintedWithinInterval(widget)) {
        m_sincePainting.restart();
        return;
    }
    hold(widget);
}

void RepaintThrottle::watchInput(QWidget *widget)
{
    // Installing a filter again moves it to the front without doubling it.
    widget->installEventFilter(this);
    if (auto *view = qobject_cast<QAbstractItemView *>(widget))
        view->viewport()->installEventFilter(this);
}

bool RepaintThrottle::eventFilter(QObject *watched, QEvent *event)
{
    if (isUserInput(event->type())) {
        m_sinceInput.restart();
        // What the input changes shows now, not at the end of the hold.
        if (m_held)
            release();
    }
    return QObject::eventFilter(watched, event);
}

int RepaintThrottle::intervalFor(QWidget *widget) const
{
    // A user at work on the widget sees every change within the short interval.
    if (m_sinceInput.isValid() && !m_sinceInput.hasExpired(longestHoldMs))
        return m_intervalMs;
    const auto *view = qobject_cast<const QAbstractItemView *>(widget);
    const int rows = view && view->model() ? view->model()->rowCount(view->rootIndex()) : 0;
    return std::max(m_intervalMs, std::min(rows / rowsPerHoldMillisecond, longestHoldMs));
}

bool RepaintThrottle::paintedWithinInterval(QWidget *widget) const
{
    return m_sincePainting.isValid() && !m_sincePainting.hasExpired(intervalFor(widget));
}

void RepaintThrottle::hold(QWidget *widget)
{
    m_held = widget;
    widget->setUpdatesEnabled(false);
    HeldLayout::hold(widget);
    // The layout run above may have outlasted the interval: the hold then ends on the next pass.
    m_timer.start(std::max(0, int(intervalFor(widget) - m_sincePainting.elapsed())));
}

void RepaintThrottle::release()
{
    m_timer.stop();
    if (m_held) {
        HeldLayout::release(m_held);
        // Updates on again paint the whole widget once.
        m_held->setUpdatesEnabled(true);
    }
    m_held = nullptr;
    m_sincePainting.restart();
}
