// What a task's success shows: the lists show what the settle settled, and the Outlook contacts the
// exporter wrote replace those shown.
#include "MainWindow.h"

#include "ContactTransfers.h"
#include "DocumentOpener.h"
#include "EntitiesView.h"
#include "LostAnswerQuestion.h"
#include "ObjectType.h"
#include "SettledChanges.h"

namespace {

// Where a record made here takes the service's id in the lists, by its kind.
using IdReplacer = void (EntitiesView::*)(int localId, int serviceId);
IdReplacer idReplacerOf(int objectType)
{
    switch (objectType) {
    case ObjectType::ContactGroup:
        return &EntitiesView::replaceGroupId;
    case ObjectType::Contact:
        return &EntitiesView::replaceContactId;
    default:
        return &EntitiesView::replaceFolderId;
    }
}

} // namespace

void MainWindow::showSettled(const SettledChanges &settled)
{
    // Before the views take fetched objects, so that each pending row becomes its object's row.
    for (const SettledChanges::Sent &sent : settled.sends)
        m_entities->updatePendingSent(sent.taskId, sent.serviceId, sent.status);
    for (const SettledChanges::TakenId &taken : settled.takenIds)
        (m_entities->*idReplacerOf(taken.objectType))(taken.localId, taken.serviceId);
    m_documents->removeDocuments(settled.deleted);
    if (settled.objects) {
        m_entities->fillViews(*settled.objects);
        if (settled.fresh != 0)
            notifyNewItem(settled.fresh);
    }
    m_lostAnswers->scheduleRecheck();
}

void MainWindow::showCycleEnded()
{
    // No batch follows the cycle's timestamp to share a painting with.
    m_entities->showHeldChanges();
    m_lostAnswers->scheduleRecheck();
}

void MainWindow::showExportedContacts(const QString &csvPath, bool exporterStopped)
{
    if (exporterStopped) {
        m_contactTransfers->tellImportFailed();
        return;
    }
    m_entities->removeOutlookContacts();
    m_contactTransfers->importContactsCsv(csvPath, true);
}
