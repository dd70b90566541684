#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

// Paints a widget that keeps changing (the current list while a synchronisation fills it batch after
// batch) at most once an interval: a change soon after the last painting holds the widget's updates back
// until the interval is over, and an item view's layout with them. The interval grows with an item view's
// rows, up to a second, while the user leaves the widget alone; the user's input ends a hold at once.
// A widget that shows what the changing one holds (the entity tree, whose labels count the list's rows) is
// held along with it, so that it is painted at the same pace. GUI thread only.
class RepaintThrottle : public QObject
{
public:
    // alongside may be null; it is not owned.
    explicit RepaintThrottle(int intervalMs, QWidget *alongside = nullptr, QObject *parent = nullptr);
    ~RepaintThrottle() override;

    // The widget is about to change: soon after the last painting it is held before the change, so that an
    // item view's rows going in add nothing to a layout.
    void aboutToChange(QWidget *widget);
    // The widget changed and wants painting.
    void changed(QWidget *widget);
    // No more changes are coming: a hold ends now rather than at the end of its interval.
    void endHold();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchInput(QWidget *widget);
    int intervalFor(QWidget *widget) const;
    bool paintedWithinInterval(QWidget *widget) const;
    void hold(QWidget *widget);

    int m_intervalMs;
    QPointer<QWidget> m_alongside;
    QPointer<QWidget> m_held;
    bool m_holding = false;
    QElapsedTimer m_sincePainting;
    QElapsedTimer m_sinceInput;
    QTimer m_timer;
};
