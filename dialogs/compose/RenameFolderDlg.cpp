#include "RenameFolderDlg.h"

#include "TextHelpers.h"

RenameFolderDlg::RenameFolderDlg(QWidget *parent, const QString &currentName)
    : QDialog(parent), oldName(currentName)
{
    setupUi(this);
    // Each its own title: one for both was too long for some languages' title bars.
    setWindowTitle(oldName.isEmpty() ? tr("New folder") : tr("Rename folder"));
    name->setText(oldName);
    btnOk->setEnabled(false);
    // Connected after the old name is in the field, so that showing it does not offer OK.
    connect(btnOk, &QPushButton::clicked, this, &RenameFolderDlg::eventSet);
    connect(btnCancel, &QPushButton::clicked, this, &RenameFolderDlg::close);
    connect(name, &QLineEdit::textChanged, this, &RenameFolderDlg::eventValidate);
}

void RenameFolderDlg::eventValidate()
{
    const QString typed = name->text().trimmed();
    btnOk->setEnabled(!typed.isEmpty() && (oldName.isEmpty() || typed != oldName));
}

void RenameFolderDlg::eventSet()
{
    newName = xmlText(name->text().trimmed());
    accept();
}
