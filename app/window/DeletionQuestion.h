#pragma once

#include "FolderView.h"

#include <QCoreApplication>
#include <QString>

// What a deletion takes beyond the rows it counts, told below the question: the contacts of the groups
// that go (the service deletes a group's members with it), or the items of a folder that goes.
class DeletionQuestion
{
    Q_DECLARE_TR_FUNCTIONS(DeletionQuestion)

public:
    // Empty when no selected group has members.
    static QString groupsText(const QList<FolderView::DeletionCheck::Group> &groups);
    static QString folderText(const QString &folderName, int items);

private:
    static QString quoted(const QString &name);
};
