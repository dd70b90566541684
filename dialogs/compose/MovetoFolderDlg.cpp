/*
 * Lists the offered folders, each row carrying its id, and tracks the highlighted one. OK is
 * enabled only while a row with an id is highlighted, and accept() copies that id to
 * selectedFolderId.
 */
#include "MovetoFolderDlg.h"

MovetoFolderDlg::MovetoFolderDlg(QWidget *parent, const FolderChoice &inbox, const FolderChoice &outbox,
                                 const QList<FolderChoice> &userFolders)
    : QDialog(parent)
{
    setupUi(this);
    connect(folders, &QTreeWidget::itemSelectionChanged, this, &MovetoFolderDlg::eventSelected);
    addFolderRow(inbox);
    addFolderRow(outbox);
    for (const FolderChoice &folder : userFolders)
        addFolderRow(folder);
    btnOk->setEnabled(false);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void MovetoFolderDlg::addFolderRow(const FolderChoice &folder)
{
    // An id of 0 is skipped, so 0 can mean that no folder was chosen.
    if (folder.folderId == 0)
        return;
    auto *row = new QTreeWidgetItem(folders, QStringList(folder.name));
    row->setData(0, Qt::UserRole, folder.folderId);
}

void MovetoFolderDlg::eventSelected()
{
    const QList<QTreeWidgetItem *> selected = folders->selectedItems();
    // The first selected row's id, or 0 once the selection is emptied.
    m_highlighted = selected.isEmpty() ? 0 : selected.first()->data(0, Qt::UserRole).toInt();
    btnOk->setEnabled(m_highlighted != 0);
}

void MovetoFolderDlg::accept()
{
    selectedFolderId = m_highlighted;
    QDialog::accept();
}
