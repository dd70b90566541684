/*
 * Keeps a guarded pointer to a folder list, given or found by user folder id, and reads its id
 * back, 0 without one.
 */
#include "UserFolderTracker.h"

#include "EntitiesView.h"
#include "FolderView.h"

UserFolderTracker::UserFolderTracker(FolderView *list) : m_list(list) {}

UserFolderTracker::UserFolderTracker(const EntitiesView &entities, int folderId)
{
    if (const EntityEntry *entry = entities.findUserFolder(folderId))
        m_list = entry->view;
}

int UserFolderTracker::folderId() const
{
    return m_list ? m_list->folderId() : 0;
}
