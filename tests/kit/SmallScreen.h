#pragma once

#include <QApplication>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

class QDialog;

// The smallest screen the program is used on, at the scale factor of a high-density panel: 683 x 384
// device-independent pixels, less than the designed height of the larger dialogs.
namespace SmallScreen {

QSize logicalSize();

// Describes that screen to the offscreen platform in a file of dir and sets the scale factor, for the
// application made next. False when the description cannot be written.
bool describe(const QTemporaryDir &dir);

// Shows dialog and waits until it lies within the screen's available area, its title bar included; then
// each named button must be visible, on the screen and reached by a press in its middle. Returns what is
// wrong, empty when nothing is.
QString problemsWhenShown(QDialog *dialog, const QStringList &buttons);

// The main function of a test that runs on that screen.
template <typename Test> int run(int argc, char **argv);

} // namespace SmallScreen

template <typename Test> int SmallScreen::run(int argc, char **argv)
{
    QTemporaryDir configDir;
    if (!describe(configDir))
        return 1;
    QApplication app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}
