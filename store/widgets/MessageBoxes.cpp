/*
 * Builds the requests for the standard boxes and yes/no questions and passes them to Prompts: ask
 * blocks until the box is answered, and tell returns at once. The title and icon follow the
 * MessageKind. Yes/no boxes list Yes at index 0 and No at index 1, and yesNoAnswer turns Prompts'
 * index back into a bool or nothing.
 */
#include "MessageBoxes.h"

#include "Prompts.h"
#include "Utils.h"

#include <QCoreApplication>

namespace {

QString titleOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Restriction:
        return Utils::tr("Restriction");
    case MessageKind::Error:
        return Utils::tr("Error");
    case MessageKind::Information:
        // Information falls through to the title below, which also covers any value outside the
        // enum.
        break;
    }
    return Utils::tr("Information");
}

bool confirm(const QString &text, QWidget *parent)
{
    // Confirmations carry the Restriction title over an information icon, and No (index 1) is the
    // default.
    return askYesNo(QMessageBox::Information, Utils::tr("Restriction"), text, false, parent);
}

MessageBoxRequest messageRequest(MessageKind kind, const QString &text, QWidget *parent)
{
    MessageBoxRequest request;
    request.parent = parent;
    // The values 1, 2 and 3 are QMessageBox's Information, Warning and Critical icons, so
    // Restriction shows Warning and Error shows Critical.
    request.icon = static_cast<QMessageBox::Icon>(kind);
    request.title = titleOf(kind);
    request.text = text;
    request.buttons = {{Utils::tr("OK"), QMessageBox::AcceptRole}};
    return request;
}

} // namespace

MessageBoxRequest yesNoRequest(QMessageBox::Icon icon, const QString &title, const QString &text, bool yesByDefault,
                               QWidget *parent)
{
    MessageBoxRequest request;
    request.parent = parent;
    request.icon = icon;
    request.title = title;
    request.text = text;
    // Yes and No are translated in the QApplication context, not through Utils.
    request.buttons = {{QCoreApplication::translate("QApplication", "Yes"), QMessageBox::AcceptRole},
                       {QCoreApplication::translate("QApplication", "No"), QMessageBox::RejectRole}};
    request.defaultButton = yesByDefault ? 0 : 1;
    return request;
}

std::optional<bool> yesNoAnswer(int answer)
{
    // For example, 0 gives true (Yes), 1 gives false (No), and -1 (the box closed unanswered)
    // gives nullopt.
    return answer < 0 ? std::nullopt : std::optional<bool>(answer == 0);
}

std::optional<bool> answerYesNo(QMessageBox::Icon icon, const QString &title, const QString &text,
                                bool yesByDefault, QWidget *parent)
{
    return yesNoAnswer(Prompts::ask(yesNoRequest(icon, title, text, yesByDefault, parent)));
}

bool askYesNo(QMessageBox::Icon icon, const QString &title, const QString &text, bool yesByDefault, QWidget *parent)
{
    // An unanswered box counts as No.
    return answerYesNo(icon, title, text, yesByDefault, parent).value_or(false);
}

void showMessage(MessageKind kind, const QString &text, QWidget *parent)
{
    // The returned index is ignored; the call only blocks until the box is dismissed.
    Prompts::ask(messageRequest(kind, text, parent));
}

void tellMessage(MessageKind kind, const QString &text, QWidget *parent)
{
    Prompts::tell(messageRequest(kind, text, parent));
}

void showInformation(const QString &text, QWidget *parent)
{
    showMessage(MessageKind::Information, text, parent);
}

void showRestriction(const QString &text, QWidget *parent)
{
    showMessage(MessageKind::Restriction, text, parent);
}

void showError(const QString &text, QWidget *parent)
{
    showMessage(MessageKind::Error, text, parent);
}

bool confirmDelete(int count, QWidget *parent, const QString &alsoDeleted)
{
    // %n takes count, so a translation can choose its singular or plural form.
    const QString question = Utils::tr("Do you want to delete %n item(s) ?", "Comment", count);
    return confirm(alsoDeleted.isEmpty() ? question : question + QStringLiteral("\n\n") + alsoDeleted, parent);
}

bool confirmRemoveFolder(const QString &folderName, QWidget *parent)
{
    return confirm(Utils::tr("Do you want to remove the folder %1 ?").arg(folderName), parent);
}
