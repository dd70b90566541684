/*
 * Describes a single 1366 by 768 screen to Qt's offscreen platform at scale factor 2, and checks
 * dialogs against it. describe() writes a JSON screen description into a temporary folder and
 * points QT_QPA_PLATFORM and QT_SCALE_FACTOR at it; these take effect only for an application
 * created afterwards, which SmallScreen::run arranges. problemsWhenShown() then shows a dialog and
 * reports, as text, where it or its buttons do not fit.
 */
#include "SmallScreen.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>

namespace {

const QSize physicalScreen(1366, 768);
// A string because it goes straight into the environment; logicalSize() divides by the same 2.
const char scaleFactor[] = "2";

QByteArray screenConfig()
{
    // The screen is given in device pixels with no ratio of its own.
    return QStringLiteral(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": %1, "height": %2,
                             "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
        .arg(physicalScreen.width())
        .arg(physicalScreen.height())
        .toUtf8();
}

QString describeRect(const QRect &rect)
{
    // For example, a rectangle at 10, 20 that is 300 by 200 reads "10,20 300x200".
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

} // namespace

QSize SmallScreen::logicalSize()
{
    // 1366 / 2 = 683 and 768 / 2 = 384, the size the dialogs must fit.
    return physicalScreen / 2;
}

bool SmallScreen::describe(const QTemporaryDir &dir)
{
    const QString configPath = QDir(dir.path()).filePath(QStringLiteral("screen.json"));
    QFile config(configPath);
    // Written and flushed while still open; the QFile closes when the function returns.
    if (!dir.isValid() || !config.open(QIODevice::WriteOnly) || config.write(screenConfig()) < 0 ||
        !config.flush())
        return false;
    // encodeName gives the path in the file system's encoding, so paths with non-ASCII characters
    // still reach the plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(configPath));
    qputenv("QT_SCALE_FACTOR", scaleFactor);
    return true;
}

QString SmallScreen::problemsWhenShown(QDialog *dialog, const QStringList &buttons)
{
    dialog->show();
    // qWaitForWindowExposed gives up after its default timeout.
    if (!QTest::qWaitForWindowExposed(dialog))
        return QStringLiteral("not exposed");
    const QRect available = dialog->screen()->availableGeometry();
    // frameGeometry includes the title bar. The check is repeated until it holds or qWaitFor's
    // default timeout ends, since the position may settle only after showing.
    if (!QTest::qWaitFor([&] { return available.contains(dialog->frameGeometry()); }))
        return QStringLiteral("frame %1 outside %2")
            .arg(describeRect(dialog->frameGeometry()), describeRect(available));
    QStringList problems;
    for (const QString &name : buttons) {
        // Buttons are found by object name anywhere below the dialog.
        const auto *button = dialog->findChild<QPushButton *>(name);
        if (!button || !button->isVisible()) {
            problems += name + QStringLiteral(" not shown");
            continue;
        }
        // Mapped to global coordinates so the rectangle compares with the available area, which is
        // given in screen coordinates.
        const QRect onScreen(button->mapToGlobal(QPoint()), button->size());
        if (!available.contains(onScreen))
            problems += name + QStringLiteral(" at ") + describeRect(onScreen);
        // Nothing of the dialog covers the button: a press in its middle reaches it.
        else if (dialog->childAt(button->mapTo(dialog, button->rect().center())) != button)
            problems += name + QStringLiteral(" covered");
    }
    // Empty when the frame fits and every button passed.
    return problems.join(QStringLiteral("; "));
}
