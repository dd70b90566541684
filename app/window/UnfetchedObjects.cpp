// Objects whose fetch the service refused for good: remembered in the cache, named to the user once, and
// asked for again in every later cycle until a fetch brings them or reports them removed.
#include "UnfetchedObjects.h"

#include "CacheDatabase.h"
#include "ChangeList.h"
#include "MessageBoxes.h"
#include "ObjectType.h"
#include "SettingsStore.h"
#include "TaskKind.h"
#include "TaskPump.h"

#include <QStringList>
#include <QWidget>
#include <algorithm>

UnfetchedObjects::UnfetchedObjects(CacheDatabase &cache, TaskPump &pump, QWidget *window)
    : QObject(window), m_window(window), m_cache(cache), m_pump(pump)
{
}

bool UnfetchedObjects::remember(const ObjectRef &object)
{
    bool isNew = false;
    if (!m_cache.rememberUnfetched(object, isNew))
        return false;
    if (!isNew)
        return true;
    // One message for the objects given up in a row of tasks: it waits for the event loop, and the box
    // then holds nothing back while it is up.
    if (m_toTell.isEmpty())
        QMetaObject::invokeMethod(this, &UnfetchedObjects::tell, Qt::QueuedConnection);
    m_toTell += object;
    return true;
}

void UnfetchedObjects::tell()
{
    QStringList names;
    for (const ObjectRef &object : std::as_const(m_toTell))
        names += nameOf(object);
    m_toTell.clear();
    // A session closed meanwhile has nothing to say; the objects stay remembered for the next.
    if (names.isEmpty() || !SettingsStore::instance().isLoggedIn())
        return;
    tellMessage(MessageKind::Information,
                tr("These items could not be fetched from the service: %1. They will be asked for again at "
                   "each synchronisation.")
                    .arg(names.join(QStringLiteral(", "))),
                m_window);
}

QString UnfetchedObjects::nameOf(const ObjectRef &object) const
{
    switch (object.type) {
    case ObjectType::FaxSent:
        return tr("sent fax %1").arg(object.object);
    case ObjectType::FaxReceived:
        return tr("received fax %1").arg(object.object);
    case ObjectType::VoiceReceived:
        return tr("voice message %1").arg(object.object);
    case ObjectType::SmsSent:
        return tr("sent SMS %1").arg(object.object);
    case ObjectType::ContactGroup:
        return tr("contact group %1").arg(object.object);
    case ObjectType::Contact:
        return tr("contact %1").arg(object.object);
    default:
        return tr("folder %1").arg(object.object);
    }
}

bool UnfetchedObjects::askAgain(const QList<ChangeEntry> &listed)
{
    QList<ObjectRef> again;
    for (const ObjectRef &object : m_cache.unfetchedObjects()) {
        const bool inList = std::any_of(listed.begin(), listed.end(), [&](const ChangeEntry &entry) {
            return entry.object == object.object && entry.type == object.type;
        });
        if (!inList)
            again += object;
    }
    for (qsizetype first = 0; first < again.size(); first += TaskPump::fetchBatchSize)
        m_pump.askAgain(again.mid(first, TaskPump::fetchBatchSize));
    return !again.isEmpty();
}

void UnfetchedObjects::forget(const TaskItem &fetch)
{
    // Should this fail, the objects are asked for once more in the next cycle and forgotten then.
    if (const auto *objects = taskRecord<QList<ObjectRef>>(fetch.type, fetch.argument))
        m_cache.forgetUnfetched(*objects);
}
