#include "FirstPaintMark.h"

#include <QEvent>
#include <QWidget>
#include <cstdio>

void FirstPaintMark::armOn(QWidget *widget)
{
    if (qEnvironmentVariableIsSet("QELVOXDESK_PAINT_MARK"))
        widget->installEventFilter(new FirstPaintMark(widget));
}

bool FirstPaintMark::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint) {
        std::fputs("list painted\n", stderr);
        std::fflush(stderr);
        watched->removeEventFilter(this);
        deleteLater();
    }
    return QObject::eventFilter(watched, event);
}
