/*
 * A dialog that changes the password of the account named by *email, with the stored password in
 * *password; both strings belong to the caller. OK is enabled only while the new password is
 * non-empty, has no surrounding blanks, matches its confirmation and differs from the stored one.
 * OK sends the MD5 hex digests of the old and new passwords in one blocking service call. On
 * success it writes the new password into the caller's string and closes.
 */
#include "ChangePassword.h"

#include "BusyCursor.h"
#include "MessageBoxes.h"
#include "QelvoxAPI.h"
#include "TextHelpers.h"

ChangePassword::ChangePassword(QString *email, QString *password, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      email(email), password(password)
{
    setupUi(this);
    btnOk->setEnabled(false);
    connect(btnCancel, &QPushButton::clicked, this, &ChangePassword::eventCancel);
    connect(btnOk, &QPushButton::clicked, this, &ChangePassword::eventChangePwd);
    connect(password1, &QLineEdit::textChanged, this, &ChangePassword::eventPasswordCheck);
    connect(password2, &QLineEdit::textChanged, this, &ChangePassword::eventPasswordCheck);
}

void ChangePassword::eventPasswordCheck()
{
    const QString typed = password1->text();
    // Because the text must equal its trimmed form, the trimmed() in eventChangePwd yields exactly
    // what was typed and confirmed.
    btnOk->setEnabled(!typed.isEmpty() && typed == typed.trimmed() && typed == password2->text() &&
                      typed != *password);
}

void ChangePassword::eventChangePwd()
{
    const QString newPassword = password1->text().trimmed();
    int reply = 0;
    ServiceResult status;
    {
        // The busy cursor lets pending clicks through: a second "OK" would change the password again with
        // the digest that the first change replaced.
        btnOk->setEnabled(false);
        BusyCursor busy(this);
        status = QelvoxAPI::setNewPasswordFor(email->toStdString(), md5Hex(*password).toStdString(),
                                              md5Hex(newPassword).toStdString(), &reply);
    }
    // Re-enables OK through the same check, so a refused or unreached change can be retried
    // without retyping.
    eventPasswordCheck();
    if (!status.isDone()) {
        showError(tr("No internet connection."), this);
        return;
    }
    // A non-zero reply is the service's refusal; statusText turns its number into the message
    // shown.
    if (reply != 0) {
        showError(statusText(reply), this);
        return;
    }
    *password = newPassword;
    showInformation(tr("The password have been changed successfuly."), this);
    close();
}

void ChangePassword::eventCancel()
{
    close();
}
