/*
 * Keeps one process-wide callback in a function-local static; armOn attaches a self-deleting
 * filter to a widget only while a callback is set, and that filter calls it on the widget's first
 * Paint event.
 */
#include "FirstPaintMark.h"

#include <QEvent>
#include <QWidget>

FirstPaintMark::Painted &FirstPaintMark::painted()
{
    static Painted heard;
    return heard;
}

void FirstPaintMark::setPainted(Painted painted)
{
    FirstPaintMark::painted() = std::move(painted);
}

void FirstPaintMark::armOn(QWidget *widget)
{
    if (painted())
        widget->installEventFilter(new FirstPaintMark(widget));
}

bool FirstPaintMark::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint) {
        if (painted())
            painted()();
        watched->removeEventFilter(this);
        deleteLater();
    }
    return QObject::eventFilter(watched, event);
}
