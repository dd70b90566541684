// The synchronisation as the window sees it: a cycle asked for by the settings, the cache shown at log-in.
#include "MainWindow.h"

#include "BusyCursor.h"
#include "EntitiesView.h"
#include "FirstPaintMark.h"
#include "FolderView.h"
#include "qtObjectsInfo.h"

void MainWindow::eventSyncGenerate()
{
    m_pump.cycle().syncNow();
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
}
