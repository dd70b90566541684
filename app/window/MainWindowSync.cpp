// The synchronisation cycle as the window starts it: a change query asked for, the cache shown at log-in.
#include "MainWindow.h"

#include "BusyCursor.h"
#include "ContactTransfers.h"
#include "EntitiesView.h"
#include "FirstPaintMark.h"
#include "FolderView.h"
#include "qtObjectsInfo.h"

void MainWindow::eventSyncGenerate()
{
    m_pump.syncNow();
}

void MainWindow::loadLocalObjects()
{
    BusyCursor busy(this);
    qtObjectsInfo objects;
    m_cache.loadAll(objects);
    m_entities->fillViews(objects);
    // No batch follows the cache's to share a painting with: the list shows as soon as it is filled.
    m_entities->showHeldChanges();
    FirstPaintMark::armOn(m_entities->currentView()->viewport());
    m_contactTransfers->eventSetupOutlookContacts();
    m_tasks.requestSync();
}
