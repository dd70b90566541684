#include "UserFolderCommands.h"

#include "CacheDatabase.h"
#include "EntitiesView.h"
#include "FilterBox.h"
#include "FolderView.h"
#include "ItemCommands.h"
#include "MessageBoxes.h"
#include "ObjectType.h"
#include "ObjectsRequest.h"
#include "QelFolderInfo.h"
#include "RecordVariant.h"
#include "RenameFolderDlg.h"
#include "TaskType.h"
#include "TraySendActions.h"
#include "UserChanges.h"
#include "UserFolderTracker.h"
#include "ui_MainWindow.h"

#include <memory>

UserFolderCommands::UserFolderCommands(const Ui_MainWindow &form, CacheDatabase &cache,
                                       EntitiesView &entities, FilterBox &filter, ItemCommands &items,
                                       UserChanges &changes, TraySendActions &traySends, QWidget *window)
    : QObject(window), m_cache(cache), m_entities(entities), m_filter(filter), m_items(items),
      m_changes(changes), m_traySends(traySends), m_window(window)
{
    connect(form.actionCreateFolder, &QAction::triggered, this, &UserFolderCommands::eventCreateFolder);
    connect(form.actionRenameFolder, &QAction::triggered, this, &UserFolderCommands::eventRenameFolder);
    connect(form.actionDeleteFolder, &QAction::triggered, this, &UserFolderCommands::eventDeleteFolder);
}

QString UserFolderCommands::askFolderName(const QString &currentName)
{
    QString name;
    m_traySends.runModal([&] {
        RenameFolderDlg dialog(m_window, currentName);
        if (dialog.exec() == QDialog::Accepted)
            name = dialog.newName;
    });
    return name;
}

void UserFolderCommands::eventCreateFolder()
{
    const QString name = askFolderName(QString());
    if (!name.isEmpty())
        saveFolder(0, name);
}

void UserFolderCommands::eventRenameFolder()
{
    int folderId = 0;
    QString currentName;
    if (!m_entities.currentUserFolder(&folderId, &currentName))
        return;
    const UserFolderTracker folder(m_entities, folderId);
    const QString name = askFolderName(currentName);
    if (!name.isEmpty() && folder.folderId() != 0)
        saveFolder(folder.folderId(), name);
}

void UserFolderCommands::saveFolder(int id, const QString &name)
{
    auto folder = std::make_unique<QelFolderInfo>(id, 0);
    if (id == 0) {
        // A record created offline carries the negated id of its creation task.
        folder->localid = m_cache.nextTaskId();
        folder->taskid = folder->localid;
        folder->id = -folder->localid;
    }
    folder->name = name;
    m_entities.renameFolder(*folder);
    m_changes.queue({TaskItem(TaskType::CHANGE_FOLDER, recordToVariant(folder.release()))});
}

void UserFolderCommands::eventDeleteFolder()
{
    int folderId = 0;
    QString name;
    if (!m_entities.currentUserFolder(&folderId, &name)) {
        showRestriction(tr("Impossible to delete selected item(s)."), m_window);
        return;
    }
    // Every row goes with the folder, those the search hides as well: the user sees them all before the
    // question counts them.
    m_filter.showPlaceholder();
    m_entities.clearFilter();
    const UserFolderTracker folder(m_entities, folderId);
    FolderView *list = folder.list();
    if (!list)
        return;
    list->selectAll();
    // An empty folder goes without a question.
    if (list->topLevelItemCount() > 0 && !m_items.askDeletion(*list, name))
        return;
    // The request names the folder by the id it has once the question is answered.
    std::unique_ptr<ObjectsRequest> request = list->folderDeletionRequest();
    const QList<TaskItem> deletions = m_changes.deletionTasks(*request);
    // A folder made here whose creation could not be given up stays, with what it holds.
    if (!request->objects.contains(ObjectType::Folder))
        return;
    m_entities.removeFolderEntity(folder.folderId());
    m_changes.queue(deletions);
}
