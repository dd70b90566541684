#pragma once

#include <QObject>

class QWidget;

// Stands a box shown without a loop of its own over its parent's window, centred on it: at once, and again
// each time that window is shown, moved or resized, for as long as the box is up. A window that has just come
// up is still being laid out and placed, and a hidden one (the program in the tray) has no place yet: centred
// once, the box would stay where the window was not. The user may still move the box aside while the window
// stays where it is. A child of the box.
class BoxPlacement : public QObject
{
public:
    // The box must be shown already, so that its size is its own; without a parent it is left alone.
    static void keepCentred(QWidget *box);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    BoxPlacement(QWidget *box, QWidget *window);
    void centre();

    QWidget *m_box;
    QWidget *m_window;
};
