#pragma once

#include "TaskItem.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class CacheDatabase;
class EntitiesView;
class FilterBox;
class FolderView;
class ObjectsRequest;
class QWidget;
class Ui_MainWindow;

// The user's folders: creating, renaming and deleting them from the tree's menu. GUI thread only.
class FolderCommands : public QObject
{
    Q_OBJECT

public:
    // The window's own functions the commands use; the deletion question and tasks are also those of the
    // deletions of items and contacts.
    struct WindowCalls
    {
        // Runs a modal dialog of the window with the tray's send actions off meanwhile.
        std::function<void(const std::function<void()> &run)> runModal;
        // The deletion check and question over all the rows of the named folder, which the list shows;
        // false when refused, not confirmed, or when the list went while the user was asked.
        std::function<bool(FolderView &list, const QString &folderName)> askDeletion;
        // The deletions to queue for the request; records that stay are taken out of it.
        std::function<QList<TaskItem>(ObjectsRequest &request)> deletionTasks;
        // Stores the changes in one unit and queues them.
        std::function<bool(const QList<TaskItem> &changes)> queueChanges;
    };

    // Wires the form's folder actions; the window is the parent of the dialogs and boxes.
    FolderCommands(const Ui_MainWindow &form, CacheDatabase &cache, EntitiesView &entities, FilterBox &filter,
                   WindowCalls calls, QWidget *window);

private slots:
    void eventCreateFolder();
    void eventRenameFolder();
    void eventDeleteFolder();

private:
    // The folder name dialog's confirmed name; empty when the user cancelled.
    QString askFolderName(const QString &currentName);
    // Shows the user folder with this id (0: a new one, numbered with a local id) under the name and
    // queues its creation or renaming.
    void saveFolder(int id, const QString &name);

    CacheDatabase &m_cache;
    EntitiesView &m_entities;
    FilterBox &m_filter;
    WindowCalls m_calls;
    QWidget *m_window;
};
