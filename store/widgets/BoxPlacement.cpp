/*
 * Centres a box over its parent's top-level window: the constructor centres it once and installs
 * an event filter on that window, and each Show, Move or Resize event of the window centres it
 * again.
 */
#include "BoxPlacement.h"

#include "ScreenFit.h"

#include <QEvent>
#include <QWidget>

void BoxPlacement::keepCentred(QWidget *box)
{
    if (QWidget *parent = box->parentWidget())
        new BoxPlacement(box, parent->window());
}

BoxPlacement::BoxPlacement(QWidget *box, QWidget *window) : QObject(box), m_box(box), m_window(window)
{
    centre();
    m_window->installEventFilter(this);
}

bool BoxPlacement::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
        centre();
        break;
    default:
        break;
    }
    // The window still receives every event.
    return false;
}

void BoxPlacement::centre()
{
    // The box keeps its size; only its centre moves onto the window's.
    QRect frame = m_box->frameGeometry();
    frame.moveCenter(m_window->frameGeometry().center());
    m_box->move(frame.topLeft());
    // Over a window partly off the screen, the box stays on it.
    ScreenFit::clamp(m_box);
}
