#include "DeletionQuestion.h"

#include <QStringList>

namespace {

// Beyond this, a selection of many groups is named by its first ones.
const int namedGroups = 5;

} // namespace

// Names in a list of several stay apart, whatever they hold, quoted as the language quotes.
QString DeletionQuestion::quoted(const QString &name)
{
    return tr("\"%1\"", "one name in a list of names").arg(name);
}

QString DeletionQuestion::groupsText(const QList<FolderView::DeletionCheck::Group> &groups)
{
    if (groups.isEmpty())
        return QString();
    if (groups.size() == 1)
        return tr("The group \"%1\" will be deleted with its %n contact(s).", nullptr, groups.first().contacts)
            .arg(groups.first().name);
    QStringList names;
    int contacts = 0;
    for (const FolderView::DeletionCheck::Group &group : groups) {
        if (names.size() < namedGroups)
            names += quoted(group.name);
        contacts += group.contacts;
    }
    if (groups.size() > namedGroups)
        names += QStringLiteral("...");
    return tr("The groups %1 will be deleted with their %n contact(s).", nullptr, contacts).arg(names.join(", "));
}

QString DeletionQuestion::folderText(const QString &folderName, int items)
{
    return tr("The folder \"%1\" will be deleted with the %n item(s) it holds.", nullptr, items).arg(folderName);
}
