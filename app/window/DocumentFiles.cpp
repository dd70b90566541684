/*
 * Builds the local path of a fax or voice item's document from the customer directory, a prefix
 * for the item's type, its id and the format's extension, and removes those files once items are
 * gone. removeCopies tries every extension listed for the type and returns only the paths that
 * fail for the first time; m_reported keeps them for the object's life.
 */
#include "DocumentFiles.h"

#include "ObjectType.h"
#include "SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Received voice messages take "rx"; any type other than a received fax or voice message, sent
// faxes among them, takes "Fax_tx".
QString prefix(int type)
{
    switch (type) {
    case ObjectType::FaxReceived:
        return QStringLiteral("Fax_rx");
    case ObjectType::VoiceReceived:
        return QStringLiteral("rx");
    default:
        return QStringLiteral("Fax_tx");
    }
}

// Types without an entry get an empty list, so removeCopies touches no file of theirs.
QStringList formats(int type)
{
    switch (type) {
    case ObjectType::FaxReceived:
        return {QStringLiteral("pdf"), QStringLiteral("tiff")};
    case ObjectType::VoiceReceived:
        return {QStringLiteral("wav")};
    case ObjectType::FaxSent:
        return {QStringLiteral("pdf"), QStringLiteral("tiff"), QStringLiteral("zip")};
    default:
        return {};
    }
}

// For example, received fax 42 as pdf gives folder/Fax_rx_42.pdf.
QString pathIn(const QString &folder, int type, int id, const QString &extension)
{
    return folder + u'/' + prefix(type) + u'_' + QString::number(id) + u'.' + extension;
}

} // namespace

QString DocumentFiles::path(int type, int id, const QString &extension)
{
    return pathIn(SettingsStore::instance().customerDirectory(), type, id, extension);
}

QStringList DocumentFiles::removeCopies(const QList<ObjectRef> &items)
{
    QStringList left;
    if (items.isEmpty())
        return left;
    // Asking for the folder makes sure it exists: once for the whole list.
    const QString folder = SettingsStore::instance().customerDirectory();
    for (const ObjectRef &item : items) {
        for (const QString &format : formats(item.type)) {
            const QString copy = pathIn(folder, item.type, item.object, format);
            // exists() follows links: a dangling one is removed all the same.
            if ((QFileInfo::exists(copy) || QFileInfo(copy).isSymLink()) && !QFile::remove(copy) &&
                !m_reported.contains(copy)) {
                // A copy that still cannot be removed at a later call is not returned again.
                m_reported.insert(copy);
                left += copy;
            }
        }
    }
    return left;
}

QString DocumentFiles::notRemovedText(const QStringList &paths)
{
    return tr("%n document(s) of deleted items could not be removed from the folder %1.", nullptr, int(paths.size()))
        .arg(QDir::toNativeSeparators(SettingsStore::instance().customerDirectory()));
}
