#pragma once

#include <QObject>

class QWidget;

// Writes "list painted" on stderr the first time a widget paints, when the environment sets
// QELVOXDESK_PAINT_MARK; otherwise nothing is watched. Lets a benchmark see from outside the process when the
// list filled at start-up is first on screen, which no other output tells.
class FirstPaintMark : public QObject
{
public:
    // Watches the widget when the environment asks for it; the watch goes with the widget or its first paint.
    static void armOn(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
