/*
 * Answers the window's preview action: a sent SMS goes to the item commands' details, and a
 * service item's document opens from the customer directory or is first downloaded under a single
 * DocumentDownloadDialog. The dialog's downloaded signal leads to openDownloaded, which marks the
 * item read when its status is 0 and opens the file. removeDocuments hands deleted items to
 * DocumentFiles and reports the copies left.
 */
#include "DocumentOpener.h"

#include "BaseFAXSentInfo.h"
#include "ConnectionProblem.h"
#include "DesktopOpen.h"
#include "DocumentDownloadDialog.h"
#include "DocumentFiles.h"
#include "EntitiesView.h"
#include "ItemCommands.h"
#include "MessageBoxes.h"
#include "ObjectType.h"
#include "QelvoxAPI.h"
#include "RecordKinds.h"
#include "SettingsStore.h"

#include <QAction>
#include <QFileInfo>
#include <memory>
#include <utility>

namespace {

// A fax format setting of 0 gives "pdf"; any other value gives "tiff".
QString faxExtension()
{
    return SettingsStore::instance().faxFormat() != 0 ? QStringLiteral("tiff") : QStringLiteral("pdf");
}

} // namespace

DocumentOpener::DocumentOpener(EntitiesView &entities, QAction *preview, ItemCommands &items, QWidget *window)
    : QObject(window), m_entities(entities), m_items(items), m_window(window)
{
    connect(preview, &QAction::triggered, this, &DocumentOpener::eventItemPreview);
}

void DocumentOpener::eventItemPreview()
{
    // The current record is owned here and freed on return; with no current record nothing
    // happens.
    const std::unique_ptr<BaseObject> record(m_entities.currentRecord());
    if (!record)
        return;
    if (record->type == ObjectType::SmsSent)
        m_items.showDetails(static_cast<const BaseRecipients &>(*record));
    else if (RecordKinds::isServiceItem(record->type))
        openAttachment(*record);
}

QString DocumentOpener::attachmentExtension(const BaseObject &record) const
{
    switch (record.type) {
    case ObjectType::FaxReceived:
        return faxExtension();
    case ObjectType::VoiceReceived:
        return QStringLiteral("wav");
    case ObjectType::FaxSent: {
        const int faxType = static_cast<const BaseFAXSentInfo &>(record).faxtype;
        // A sent fax whose faxtype is 13 or 16 is fetched as "zip"; any other takes the fax format
        // setting's extension.
        return faxType == 13 || faxType == 16 ? QStringLiteral("zip") : faxExtension();
    }
    default:
        return QString();
    }
}

void DocumentOpener::openAttachment(const BaseObject &record)
{
    const QString extension = attachmentExtension(record);
    if (extension.isEmpty())
        return;
    const QString path = DocumentFiles::path(record.type, record.id, extension);
    // A file already on disk opens without asking the service again.
    if (QFileInfo::exists(path)) {
        openDocument(path, m_window);
        return;
    }
    // The QPointer turns null once the dialog is deleted, so a download still running is brought
    // to the front, and the new item's document is not fetched.
    if (m_documentDownload) {
        m_documentDownload->show();
        m_documentDownload->raise();
        m_documentDownload->activateWindow();
        return;
    }
    m_documentDownload = new DocumentDownloadDialog(record.type, record.id, extension, path, m_window);
    // The item's row may be gone by the end: the mark goes by a copy of the record.
    const std::shared_ptr<const BaseObject> kept(record.clone());
    // The copy and the path are captured by value, so the lambda still holds them after
    // eventItemPreview has freed its record.
    connect(m_documentDownload, &DocumentDownloadDialog::downloaded, this,
            [this, kept, path](const ServiceResult &status) { openDownloaded(*kept, path, status); });
}

void DocumentOpener::openDownloaded(const BaseObject &record, const QString &path, const ServiceResult &status)
{
    if (status.isUnreached()) {
        // Not the service's word on the document: it was never asked.
        showError(ConnectionProblem::explain(tr("The document could not be downloaded because the service "
                                                "could not be reached."),
                                             status),
                  m_window);
        return;
    }
    // A download reported as done whose file is not at path gets the same error as one the service
    // refused.
    if (!status.isDone() || !QFileInfo::exists(path)) {
        // Shown as the service's own words, in every language.
        showError(QStringLiteral("resource is not available"), m_window);
        return;
    }
    if (static_cast<const BaseForView &>(record).status == 0)
        m_items.markItemRead(record);
    openDocument(path, m_window);
}

void DocumentOpener::cancelDocumentDownload()
{
    if (m_documentDownload)
        m_documentDownload->cancelDownload();
}

void DocumentOpener::removeDocuments(const QList<ObjectRef> &items)
{
    const QStringList left = m_documents.removeCopies(items);
    // Copies already reported do not come back, so a failure is told once and an empty list tells
    // nothing.
    if (!left.isEmpty())
        tellMessage(MessageKind::Error, DocumentFiles::notRemovedText(left), m_window);
}
