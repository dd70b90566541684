#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

class QWidget;

// Paints a widget that keeps changing (the current list while a synchronisation fills it batch after
// batch) at most once an interval: a change soon after the last painting holds the widget's updates back
// until the interval is over, and an item view's layout with them. The interval grows with an item view's
// rows, up to a second, while the user leaves the widget alone; the user's input ends a hold at once.
// A widget that shows what the changing one holds (the entity tree, whose labels count the list's rows)
// keeps its updates: it holds back its own changes while a hold lasts and makes them when catchUp is
// called at the hold's end, so that it shows them at the same pace and only what changed in it is painted
// again. Input to it ends a hold as input to the held widget does; a change of its own is paced without
// holding its updates. GUI thread only.
class RepaintThrottle : public QObject
{
public:
    // alongside may be null; it is not owned.
    explicit RepaintThrottle(int intervalMs, QWidget *alongside = nullptr, std::function<void()> catchUp = {},
                             QObject *parent = nullptr);
    ~RepaintThrottle() override;

    // The widget is about to change: soon after the last painting it is held before the change, so that an
    // item view's rows going in add nothing to a layout.
    void aboutToChange(QWidget *widget);
    // The widget changed and wants painting.
    void changed(QWidget *widget);
    // No more changes are coming: a hold ends now rather than at the end of its interval.
    void endHold();
    // A hold lasts: what goes alongside waits for catchUp.
    bool isHolding() const { return m_holding; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchInput(QWidget *widget);
    int intervalFor(QWidget *widget) const;
    bool paintedWithinInterval(QWidget *widget) const;
    void hold(QWidget *widget);
    void release();

    int m_intervalMs;
    QPointer<QWidget> m_alongside;
    std::function<void()> m_catchUp;
    QPointer<QWidget> m_held;
    bool m_holding = false;
    QElapsedTimer m_sincePainting;
    QElapsedTimer m_sinceInput;
    QTimer m_timer;
};
