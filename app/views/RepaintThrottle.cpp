#include "RepaintThrottle.h"

#include "HeldLayoutTree.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QScrollBar>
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

} // namespace

RepaintThrottle::RepaintThrottle(int intervalMs, QWidget *alongside, std::function<void()> catchUp,
                                 QObject *parent)
    : QObject(parent), m_intervalMs(intervalMs), m_alongside(alongside), m_catchUp(std::move(catchUp))
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &RepaintThrottle::endHold);
    // The widget alongside stays the same: watched once.
    if (alongside)
        watchInput(alongside);
}

RepaintThrottle::~RepaintThrottle()
{
    // Whatever goes alongside may be on its way out too: it is not asked to catch up.
    release();
}

void RepaintThrottle::aboutToChange(QWidget *widget)
{
    watchInput(widget);
    if (m_held && m_held != widget)
        endHold();
    if (!m_held && paintedWithinInterval(widget))
        hold(widget);
}

void RepaintThrottle::changed(QWidget *widget)
{
    watchInput(widget);
    if (m_held && m_held != widget)
        endHold();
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
    // A view's rows and scroll bars take their own input.
    if (auto *view = qobject_cast<QAbstractItemView *>(widget)) {
        const QList<QWidget *> parts{view->viewport(), view->verticalScrollBar(),
                                     view->horizontalScrollBar()};
        for (QWidget *part : parts)
            part->installEventFilter(this);
    }
}

bool RepaintThrottle::eventFilter(QObject *watched, QEvent *event)
{
    if (isUserInput(event->type())) {
        m_sinceInput.restart();
        // What the input changes shows now, not at the end of the hold.
        if (m_held)
            endHold();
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
    m_holding = true;
    // Only the changes of the widget alongside wait: it stays painted as it was.
    if (widget != m_alongside) {
        widget->setUpdatesEnabled(false);
        if (auto *tree = qobject_cast<HeldLayoutTree *>(widget))
            tree->holdLayout();
    }
    // The layout run above may have outlasted the interval: the hold then ends on the next pass.
    m_timer.start(std::max(0, int(intervalFor(widget) - m_sincePainting.elapsed())));
}

void RepaintThrottle::endHold()
{
    const bool held = m_holding;
    release();
    // The held widget may be gone (a folder removed meanwhile); what goes alongside still catches up.
    if (held && m_catchUp)
        m_catchUp();
}

void RepaintThrottle::release()
{
    m_timer.stop();
    if (m_held && m_held != m_alongside) {
        if (auto *tree = qobject_cast<HeldLayoutTree *>(m_held.data()))
            tree->releaseLayout();
        // Updates on again paint the whole widget once.
        m_held->setUpdatesEnabled(true);
    }
    m_holding = false;
    m_held = nullptr;
    m_sincePainting.restart();
}
