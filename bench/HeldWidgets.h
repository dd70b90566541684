#pragma once

#include <QApplication>
#include <QWidget>
#include <algorithm>

// While fills follow each other, the current list and the entity tree hold their layout and painting back
// for a while, their updates off until the hold ends. A benchmark's timed region ends only once no widget
// is held, so that the work the lists put off is counted.
inline bool anyWidgetHeld()
{
    const QWidgetList widgets = QApplication::allWidgets();
    return std::any_of(widgets.cbegin(), widgets.cend(),
                       [](const QWidget *widget) { return !widget->updatesEnabled(); });
}
