#include "BoxAnswerer.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QSocketNotifier>
#include <cstdio>
#include <unistd.h>

BoxAnswerer::BoxAnswerer(QObject *application)
    : QObject(application), m_input(new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this))
{
    application->installEventFilter(this);
    connect(m_input, &QSocketNotifier::activated, this, &BoxAnswerer::readCommands);
}

bool BoxAnswerer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        if (auto *box = qobject_cast<QMessageBox *>(watched)) {
            m_shown.removeAll(box);
            m_shown.append(box);
        }
    }
    return false;
}

void BoxAnswerer::readCommands()
{
    char buffer[256];
    const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
    // The test closed its end: no command comes any more.
    if (got <= 0) {
        m_input->setEnabled(false);
        return;
    }
    m_pending.append(buffer, got);
    qsizetype end;
    while ((end = m_pending.indexOf('\n')) >= 0) {
        const QByteArray command = m_pending.left(end).trimmed();
        m_pending.remove(0, end + 1);
        const QByteArray mark = (run(command) ? "answered: " : "not answered: ") + command + '\n';
        std::fputs(mark.constData(), stderr);
        std::fflush(stderr);
    }
}

bool BoxAnswerer::run(const QByteArray &command)
{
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
    m_shown.removeAll(nullptr);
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
        if (window->objectName() != QLatin1String("LoginDlg") || !window->isVisible())
            continue;
        auto *field = window->findChild<QLineEdit *>(QStringLiteral("ui_password"));
        auto *button = window->findChild<QAbstractButton *>(QStringLiteral("ui_btnAction"));
        if (!field || !button)
            return false;
        // The button takes a log-in once both fields are filled.
        field->setText(password);
        if (!button->isEnabled())
            return false;
        button->click();
        return true;
    }
    return false;
}
