/*
 * Answers the program's dialogs from commands on standard input: a socket notifier wakes
 * readCommands, which splits the input into lines, runs each and reports the outcome on stderr. An
 * event filter on the application records every message box as it is shown, so box commands act on
 * the latest one still visible. "move" cannot finish at once because its chooser runs a modal
 * loop: a zero-delay timer triggers the move action from the event loop, while a polling timer
 * waits inside that loop for the chooser's folder tree.
 */
#include "BoxAnswerer.h"

#include "EntitiesView.h"
#include "FolderView.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>
#include <unistd.h>

BoxAnswerer::BoxAnswerer(QObject *application)
    : QObject(application), m_input(new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this))
{
    // A filter on the application object sees the events of every object, so each message box's
    // Show is caught.
    application->installEventFilter(this);
    connect(m_input, &QSocketNotifier::activated, this, &BoxAnswerer::readCommands);
}

bool BoxAnswerer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        if (auto *box = qobject_cast<QMessageBox *>(watched)) {
            // Removing before appending keeps one entry per box and puts a box shown again last,
            // where shownBox looks first.
            m_shown.removeAll(box);
            m_shown.append(box);
        }
    }
    // Never consumes the event; the box shows as usual.
    return false;
}

void BoxAnswerer::readCommands()
{
    char buffer[256];
    // At most 256 bytes per wake; a command cut across reads waits in m_pending for its newline.
    const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
    // The test closed its end: no command comes any more.
    if (got <= 0) {
        // A readable end of file would otherwise wake the notifier again and again.
        m_input->setEnabled(false);
        return;
    }
    m_pending.append(buffer, got);
    qsizetype end;
    // Each complete line runs in order, e.g. "yes\nno\nes" runs yes and no and keeps "es" until
    // the rest arrives.
    while ((end = m_pending.indexOf('\n')) >= 0) {
        const QByteArray command = m_pending.left(end).trimmed();
        m_pending.remove(0, end + 1);
        // move confirms later from its own timers; every other command is confirmed here.
        if (command.startsWith("move "))
            startMove(command);
        else
            confirm(run(command), command);
    }
}

void BoxAnswerer::confirm(bool done, const QByteArray &command)
{
    const QByteArray mark = (done ? "answered: " : "not answered: ") + command + '\n';
    std::fputs(mark.constData(), stderr);
    // Flushed at once so a test reading the merged output sees the mark before it sends the next
    // command.
    std::fflush(stderr);
}

void BoxAnswerer::startMove(const QByteArray &command)
{
    // Skips the 5 bytes of "move "; the rest is the folder name, matched exactly.
    const QString folder = QString::fromUtf8(command.mid(5));
    auto *poll = new QTimer(this);
    // Fires every 10 ms until the active modal widget has a tree named "folders", then stops and
    // confirms once.
    connect(poll, &QTimer::timeout, this, [poll, folder, command] {
        QWidget *dialog = QApplication::activeModalWidget();
        auto *folders = dialog ? dialog->findChild<QTreeWidget *>(QStringLiteral("folders")) : nullptr;
        if (!folders)
            return;
        poll->deleteLater();
        poll->stop();
        const QList<QTreeWidgetItem *> rows = folders->findItems(folder, Qt::MatchExactly);
        if (!rows.isEmpty())
            rows.first()->setSelected(true);
        confirm(!rows.isEmpty(), command);
    });
    poll->start(10);
    // Deferred to the event loop because triggering the action opens a modal chooser whose loop
    // blocks the caller until it closes; the poll timer keeps firing inside that loop.
    QTimer::singleShot(0, this, [this, poll, command] {
        if (selectFirstRow() && triggerAction("actionMovetoFolder"))
            return;
        // No list with rows or no main window with the action: the poll is discarded and the move
        // reported not answered.
        poll->deleteLater();
        confirm(false, command);
    });
}

bool BoxAnswerer::selectFirstRow()
{
    // Takes the first top-level window whose entities view has a current list with at least one
    // row.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *entities = window->findChild<EntitiesView *>();
        if (!entities || !entities->currentView()->topLevelItemCount())
            continue;
        FolderView *list = entities->currentView();
        // Cleared first so that the first row is the only one selected.
        list->clearSelection();
        list->topLevelItem(0)->setSelected(true);
        return true;
    }
    return false;
}

bool BoxAnswerer::run(const QByteArray &command)
{
    // Window commands come before any box lookup, so they work with no box shown.
    if (command == "yes")
        return clickButtonOf(QMessageBox::AcceptRole);
    if (command == "no")
        return clickButtonOf(QMessageBox::RejectRole);
    if (command == "show")
        return clickButtonOf(QMessageBox::ActionRole);
    if (command == "quit")
        return triggerAction("actionTrayQuit");
    if (command == "logout")
        return triggerAction("actionLogout");
    if (command.startsWith("login "))
        return logIn(QString::fromUtf8(command.mid(6)));
    QMessageBox *box = shownBox();
    if (!box)
        return false;
    if (command == "esc") {
        // Press and release go straight to the box, so it reacts as to a key from the keyboard
        // whatever has focus.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &press);
        QCoreApplication::sendEvent(box, &release);
        return true;
    }
    if (command == "close")
        return box->close();
    return false;
}

QMessageBox *BoxAnswerer::shownBox()
{
    // QPointer turns a deleted box into null, and these entries are dropped here.
    m_shown.removeAll(nullptr);
    // Walks back from the latest shown box, skipping hidden ones, so closing the top box makes the
    // one beneath it current.
    for (auto box = m_shown.crbegin(); box != m_shown.crend(); ++box) {
        if ((*box)->isVisible())
            return *box;
    }
    return nullptr;
}

bool BoxAnswerer::clickButtonOf(int role)
{
    QMessageBox *box = shownBox();
    if (!box)
        return false;
    for (QAbstractButton *button : box->buttons()) {
        // A box may keep a hidden button of the role for what its Esc does.
        if (box->buttonRole(button) == role && button->isVisible()) {
            button->click();
            return true;
        }
    }
    return false;
}

bool BoxAnswerer::triggerAction(const char *name)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *main = qobject_cast<QMainWindow *>(window)) {
            // Finds the action by object name among each main window's descendants and triggers
            // the first match.
            if (auto *action = main->findChild<QAction *>(QLatin1String(name))) {
                action->trigger();
                return true;
            }
        }
    }
    return false;
}

bool BoxAnswerer::logIn(const QString &password)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // Only a visible window named LoginDlg is used; if it lacks the field or the button, no
        // other window is tried.
        if (window->objectName() != QLatin1String("LoginDlg") || !window->isVisible())
            continue;
        auto *field = window->findChild<QLineEdit *>(QStringLiteral("ui_password"));
        auto *button = window->findChild<QAbstractButton *>(QStringLiteral("ui_btnAction"));
        if (!field || !button)
            return false;
        // The button takes a log-in once both fields are filled.
        field->setText(password);
        // The password stays typed even when the button is disabled and the command is reported
        // not answered.
        if (!button->isEnabled())
            return false;
        button->click();
        return true;
    }
    return false;
}
