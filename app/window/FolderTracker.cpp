/*
 * Holds an item list so that its folder id can be read later, found by a user folder's id when no
 * list is given.
 */
#include "FolderTracker.h"

#include "EntitiesView.h"
#include "FolderView.h"

FolderTracker::FolderTracker(FolderView *list)
    : m_list(list)
{
}

FolderTracker::FolderTracker(const EntitiesView &entities, int folderId)
{
    if (const EntityEntry *entry = entities.findUserFolder(folderId))
        m_list = entry->view;
}

// Gives 0 when no list was given or found.
int FolderTracker::folderId() const
{
    return m_list ? m_list->folderId() : 0;
}
