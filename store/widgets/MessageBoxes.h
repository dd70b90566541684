#pragma once

#include "Prompts.h"

#include <QMessageBox>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

// The kinds of the standard message boxes; each value is also the box's icon code.
enum class MessageKind { Information = 1, Restriction = 2, Error = 3 };

// Modal boxes with one "OK" button over parent; they return when dismissed.
void showMessage(MessageKind kind, const QString &text, QWidget *parent);
// As showMessage, but returns at once while the box stays up (Prompts::tell).
void tellMessage(MessageKind kind, const QString &text, QWidget *parent);
void showInformation(const QString &text, QWidget *parent);
void showRestriction(const QString &text, QWidget *parent);
void showError(const QString &text, QWidget *parent);

// A modal "Yes"/"No" question: true for "Yes", false for "No", and nothing when the box was closed without
// an answer (the program ended under it).
std::optional<bool> answerYesNo(QMessageBox::Icon icon, const QString &title, const QString &text,
                                bool yesByDefault, QWidget *parent);
// The box of such a question, for a caller that shows it through Prompts with more to it, and what its
// answer (Prompts::ask's) means.
MessageBoxRequest yesNoRequest(QMessageBox::Icon icon, const QString &title, const QString &text, bool yesByDefault,
                               QWidget *parent);
std::optional<bool> yesNoAnswer(int answer);
// A modal "Yes"/"No" question; true only when "Yes" was pressed.
bool askYesNo(QMessageBox::Icon icon, const QString &title, const QString &text, bool yesByDefault, QWidget *parent);
// Modal "Yes"/"No" questions whose default is "No"; true only when "Yes" was pressed.
// confirmDelete tells below its question what else goes with the items, when alsoDeleted is not empty.
bool confirmDelete(int count, QWidget *parent, const QString &alsoDeleted = QString());
bool confirmRemoveFolder(const QString &folderName, QWidget *parent);
