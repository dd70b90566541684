#pragma once

#include <QObject>
#include <functional>

class QWidget;

// Tells the first painting of a widget to what was set to hear it; with nothing set, nothing is watched. Lets
// a benchmark's build of the program say when the list filled at start-up is first on screen, which no other
// output tells.
class FirstPaintMark : public QObject
{
public:
    using Painted = std::function<void()>;

    // Heard at each armed widget's first painting from then on; none unless set. GUI thread only.
    static void setPainted(Painted painted);
    // Watches the widget when something hears it; the watch goes with the widget or its first paint.
    static void armOn(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
    static Painted &painted();
};
