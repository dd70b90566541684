#pragma once

#include "ObjectRef.h"

#include <QCoreApplication>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// The downloaded documents of faxes and voice messages: one file per item and format in the customer
// directory, named by the item's type and id, and removed once the item is gone at the service.
class DocumentFiles
{
    Q_DECLARE_TR_FUNCTIONS(DocumentFiles)

public:
    // The item's document file in that format (an extension: "pdf", "tiff", "zip", "wav").
    static QString path(int type, int id, const QString &extension);
    // Removes every local copy of the items' documents, in each format the item may have been downloaded
    // in (the fax format can change between two previews); other types have none. The copies still there
    // afterwards that were not reported before: an item is listed as removed again by the next change
    // query, and the user is told of a copy once.
    QStringList removeCopies(const QList<ObjectRef> &items);
    // What the user is told of copies that could not be removed.
    static QString notRemovedText(const QStringList &paths);

private:
    QSet<QString> m_reported;
};
