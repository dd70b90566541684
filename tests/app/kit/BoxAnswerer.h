#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QMessageBox;
class QSocketNotifier;

// Answers the program's message boxes as a user at the screen does, by commands read one a line on its
// standard input: "yes", "no" and "show" click the button of that role (Yes, No, "Show it"), "esc" presses
// Escape on the box, "close" closes it as its title bar's button does; "quit" and "logout" trigger the main
// window's actions of those names, "login PASSWORD" types the password into the log-in form and presses its
// button; "move FOLDER" selects the first row of the current list, starts the move command and highlights
// FOLDER in its chooser, without confirming it. A box command acts on the box shown last that is still up.
// Each command is confirmed on the error output, "answered: COMMAND" once done (for "move", once the folder is
// highlighted) or "not answered: COMMAND" when there was nothing to act on, so that a test reads what became
// of it. GUI thread only; a child of the application.
class BoxAnswerer : public QObject
{
public:
    explicit BoxAnswerer(QObject *application);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void readCommands();
    static void confirm(bool done, const QByteArray &command);
    bool run(const QByteArray &command);
    // The move command runs its chooser's loop: it is started once this command is read, and confirms itself.
    void startMove(const QByteArray &command);
    static bool selectFirstRow();
    // The box shown last that is still up; null when none is.
    QMessageBox *shownBox();
    bool clickButtonOf(int role);
    bool triggerAction(const char *name);
    bool logIn(const QString &password);

    QSocketNotifier *m_input;
    QByteArray m_pending;
    QList<QPointer<QMessageBox>> m_shown;
};
