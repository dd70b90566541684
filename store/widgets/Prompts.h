#pragma once

#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// A modal message box: what it shows and the buttons it offers, in order.
struct MessageBoxRequest
{
    struct Button
    {
        QString text;
        QMessageBox::ButtonRole role;
        // Run by the button, which then leaves the box up; none for a button that answers it.
        std::function<void()> action = {};
    };

    QWidget *parent = nullptr;
    QMessageBox::Icon icon = QMessageBox::Information;
    QString title;
    QString text;
    QList<Button> buttons;
    int defaultButton = -1; // index into buttons; -1 for none
    // Shown later (Prompts::askLater, Prompts::tell): the parent window stays usable while it is up, so that
    // the user can look at what the box speaks of.
    bool leavesParentUsable = false;
    // Esc and the box's close button answer it as its reject button would; false: they close it unanswered
    // (-1), for a question that closing must not decide.
    bool closingAnswers = true;
};

// A file dialog: save one file, open one file or open several.
struct FileDialogRequest
{
    enum Kind { SaveFile, OpenFile, OpenFiles };

    Kind kind = SaveFile;
    QWidget *parent = nullptr;
    QString caption;
    QString directory;
    QString filter;
    // Added by a save dialog to a typed name without a suffix ("csv", no dot); empty for none.
    QString defaultSuffix;
};

// The one seam through which the program's modal message boxes and file dialogs pass, so that tests can
// record and answer them without a modal event loop. GUI thread only.
class Prompts
{
public:
    // The index of the pressed button, or -1 when the box was closed without one.
    using MessageBoxAnswer = std::function<int(const MessageBoxRequest &)>;
    // The chosen file names (one at most unless the kind is OpenFiles); empty when the dialog was cancelled.
    using FileDialogAnswer = std::function<QStringList(const FileDialogRequest &)>;
    // Hears each real box as it is shown.
    using MessageBoxShown = std::function<void(const MessageBoxRequest &)>;

    // Blocks in a modal event loop unless an answer is installed. -1 also for a box still up when the
    // program is quit or ends, which closes it.
    static int ask(const MessageBoxRequest &request);
    // Shows the box and returns at once, so that the event loop, its timers and the task pump go on while
    // it is up: modal to its parent window, or a window of its own without a parent. An installed answer
    // is asked as for ask(), its answer unused.
    static void tell(const MessageBoxRequest &request);
    // As tell(), and answered gets what ask() would return once the box is done: the user goes on with the
    // window and the tray meanwhile. An installed answer is passed to answered before the call returns. The
    // box shown, which the caller may close unanswered (answered then gets -1); none after an installed answer.
    static QPointer<QWidget> askLater(const MessageBoxRequest &request, std::function<void(int)> answered);
    // The chosen name, or an empty text when cancelled; the request's kind is set by the call.
    static QString askSaveFileName(FileDialogRequest request);
    static QString askOpenFileName(FileDialogRequest request);
    static QStringList askOpenFileNames(FileDialogRequest request);

    // Replace the real dialogs; an empty function restores them.
    static void setMessageBoxAnswer(MessageBoxAnswer answer);
    static void setFileDialogAnswer(FileDialogAnswer answer);
    // None unless set: a test that runs the real program sees which question is up, which no window title
    // tells (a question bears the main window's). An empty function removes it.
    static void setMessageBoxShown(MessageBoxShown shown);
};
