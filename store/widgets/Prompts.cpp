#include "Prompts.h"

#include "BoxPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QPushButton>
#include <QTimer>

namespace {

// The box's buttons, in the request's order.
QList<QAbstractButton *> fillMessageBox(QMessageBox &box, const MessageBoxRequest &request)
{
    // Texts carry file names, contacts, numbers and the service's words: never markup.
    box.setTextFormat(Qt::PlainText);
    QList<QAbstractButton *> buttons;
    for (const MessageBoxRequest::Button &button : request.buttons) {
        QAbstractButton *added = box.addButton(button.text, button.role);
        buttons += added;
        if (!button.action)
            continue;
        // A click closes the box through the button box's handler: this one only acts.
        QObject::disconnect(added, &QAbstractButton::clicked, nullptr, nullptr);
        QObject::connect(added, &QAbstractButton::clicked, &box, button.action);
    }
    if (request.defaultButton >= 0 && request.defaultButton < buttons.size())
        box.setDefaultButton(qobject_cast<QPushButton *>(buttons[request.defaultButton]));
    if (!request.closingAnswers) {
        // Without one of its own, the box takes its reject button for Esc and its close button.
        QPushButton *unanswered = box.addButton(QMessageBox::Cancel);
        unanswered->hide();
        box.setEscapeButton(unanswered);
    }
    return buttons;
}

Prompts::MessageBoxShown &messageBoxShown()
{
    static Prompts::MessageBoxShown shown;
    return shown;
}

void markShown(const MessageBoxRequest &request)
{
    if (messageBoxShown())
        messageBoxShown()(request);
}

// Hears the program being quit while a box is up. Quitting closes every window first, and a box closed
// counts as its escape button: one still up then was not answered.
class QuitHeard : public QObject
{
public:
    QuitHeard() { QCoreApplication::instance()->installEventFilter(this); }
    bool heard = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        heard = heard || event->type() == QEvent::Quit;
        return false;
    }
};

const Qt::WindowFlags messageBoxFlags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint;

int execMessageBox(const MessageBoxRequest &request)
{
    QMessageBox box(request.icon, request.title, request.text, QMessageBox::NoButton, request.parent,
                    messageBoxFlags);
    const QList<QAbstractButton *> buttons = fillMessageBox(box, request);
    const QuitHeard quit;
    markShown(request);
    box.exec();
    return quit.heard ? -1 : int(buttons.indexOf(box.clickedButton()));
}

QMessageBox *showMessageBox(const MessageBoxRequest &request, std::function<void(int)> answered = {})
{
    auto *box = new QMessageBox(request.icon, request.title, request.text, QMessageBox::NoButton,
                                request.parent, messageBoxFlags);
    box->setAttribute(Qt::WA_DeleteOnClose);
    const QList<QAbstractButton *> buttons = fillMessageBox(*box, request);
    box->setWindowModality(request.parent && !request.leavesParentUsable ? Qt::WindowModal : Qt::NonModal);
    if (answered) {
        auto *quit = new QuitHeard;
        quit->setParent(box);
        QObject::connect(box, &QMessageBox::finished, box, [box, quit, buttons, answered = std::move(answered)] {
            answered(quit->heard ? -1 : int(buttons.indexOf(box->clickedButton())));
        });
    }
    // Typing in another window of the program (a dialog), or in a field of its own window (the search box),
    // goes on there: a box that took the keyboard would swallow the keys meant for the field, and a Return
    // would answer it. Where the window system activates it all the same, the keyboard is given back once it
    // has.
    const QPointer<QWidget> typing = QApplication::activeWindow();
    const QWidget *focus = QApplication::focusWidget();
    const bool inField = focus && focus->testAttribute(Qt::WA_InputMethodEnabled);
    if (typing && (inField || typing != (request.parent ? request.parent->window() : nullptr))) {
        box->setAttribute(Qt::WA_ShowWithoutActivating);
        QTimer::singleShot(0, box, [typing] {
            if (typing && typing->isVisible())
                typing->activateWindow();
        });
    }
    box->show();
    BoxPlacement::keepCentred(box);
    markShown(request);
    return box;
}

// The static save dialog has no default suffix: a name typed without one would be saved without it, and the
// question whether to replace a file would be asked about a name other than the one written.
QString execSaveDialog(const FileDialogRequest &request)
{
    QFileDialog dialog(request.parent, request.caption, request.directory, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(request.defaultSuffix);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

QStringList execFileDialog(const FileDialogRequest &request)
{
    switch (request.kind) {
    case FileDialogRequest::SaveFile:
        return {execSaveDialog(request)};
    case FileDialogRequest::OpenFile:
        return {QFileDialog::getOpenFileName(request.parent, request.caption, request.directory, request.filter)};
    case FileDialogRequest::OpenFiles:
        return QFileDialog::getOpenFileNames(request.parent, request.caption, request.directory, request.filter);
    }
    return {};
}

Prompts::MessageBoxAnswer &messageBoxAnswer()
{
    static Prompts::MessageBoxAnswer answer;
    return answer;
}

Prompts::FileDialogAnswer &fileDialogAnswer()
{
    static Prompts::FileDialogAnswer answer;
    return answer;
}

QStringList askFileNames(const FileDialogRequest &request)
{
    QStringList names = fileDialogAnswer() ? fileDialogAnswer()(request) : execFileDialog(request);
    names.removeAll(QString());
    return names;
}

} // namespace

int Prompts::ask(const MessageBoxRequest &request)
{
    return messageBoxAnswer() ? messageBoxAnswer()(request) : execMessageBox(request);
}

void Prompts::tell(const MessageBoxRequest &request)
{
    if (messageBoxAnswer())
        messageBoxAnswer()(request);
    else
        showMessageBox(request);
}

QPointer<QWidget> Prompts::askLater(const MessageBoxRequest &request, std::function<void(int)> answered)
{
    if (!messageBoxAnswer())
        return showMessageBox(request, std::move(answered));
    answered(messageBoxAnswer()(request));
    return nullptr;
}

QString Prompts::askSaveFileName(FileDialogRequest request)
{
    request.kind = FileDialogRequest::SaveFile;
    return askFileNames(request).value(0);
}

QString Prompts::askOpenFileName(FileDialogRequest request)
{
    request.kind = FileDialogRequest::OpenFile;
    return askFileNames(request).value(0);
}

QStringList Prompts::askOpenFileNames(FileDialogRequest request)
{
    request.kind = FileDialogRequest::OpenFiles;
    return askFileNames(request);
}

void Prompts::setMessageBoxAnswer(MessageBoxAnswer answer)
{
    messageBoxAnswer() = std::move(answer);
}

void Prompts::setFileDialogAnswer(FileDialogAnswer answer)
{
    fileDialogAnswer() = std::move(answer);
}

void Prompts::setMessageBoxShown(MessageBoxShown shown)
{
    messageBoxShown() = std::move(shown);
}
