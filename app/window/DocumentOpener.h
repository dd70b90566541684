#pragma once

#include "DocumentFiles.h"
#include "ObjectRef.h"

#include <QObject>
#include <QPointer>
#include <QString>

class BaseObject;
class DocumentDownloadDialog;
class EntitiesView;
class ItemCommands;
class QAction;
class QWidget;
class ServiceResult;

// The documents of the window's items: an item's fax document or recording, downloaded once into the
// customer directory and opened with the desktop's default application, and removed with the item.
// GUI thread only.
class DocumentOpener : public QObject
{
    Q_OBJECT

public:
    // The item commands the preview hands on to: a sent SMS's details, and the read mark of an item whose
    // document was opened. The window is the parent of the boxes and of the download's dialog.
    DocumentOpener(EntitiesView &entities, QAction *preview, ItemCommands &items, QWidget *window);

    // The download running, if any, is cancelled and its dialog closed: the session ends.
    void cancelDocumentDownload();
    // Removes the local copies of the documents of items deleted at the service; tells the user of those
    // that stay.
    void removeDocuments(const QList<ObjectRef> &items);

private slots:
    void eventItemPreview();

private:
    // Empty for items without a document.
    QString attachmentExtension(const BaseObject &record) const;
    // Opens the document, once it is downloaded when it is not on disk yet: the download runs on a thread of
    // its own, one at a time, under a dialog that shows its progress and can cancel it.
    void openAttachment(const BaseObject &record);
    // What the download of the item's document to path came to: opened, or the user told why not.
    void openDownloaded(const BaseObject &record, const QString &path, const ServiceResult &status);

    EntitiesView &m_entities;
    ItemCommands &m_items;
    QWidget *m_window;
    DocumentFiles m_documents;
    QPointer<DocumentDownloadDialog> m_documentDownload;
};
