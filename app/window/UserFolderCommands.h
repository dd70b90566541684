#pragma once

#include <QObject>
#include <QString>

class CacheDatabase;
class EntitiesView;
class FilterBox;
class ItemCommands;
class QWidget;
class TraySendActions;
class Ui_MainWindow;
class UserChanges;

// The user's folders: creating, renaming and deleting them from the tree's menu. GUI thread only.
class UserFolderCommands : public QObject
{
    Q_OBJECT

public:
    // Wires the form's folder actions; the window is the parent of the dialogs and boxes.
    // The deletion question is the item commands', and the deletions the user's changes'.
    UserFolderCommands(const Ui_MainWindow &form, CacheDatabase &cache, EntitiesView &entities,
                       FilterBox &filter, ItemCommands &items, UserChanges &changes,
                       TraySendActions &traySends, QWidget *window);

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
    ItemCommands &m_items;
    UserChanges &m_changes;
    TraySendActions &m_traySends;
    QWidget *m_window;
};
