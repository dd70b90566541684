/*
 * Gathers the objects the pump gave up on and names them to the user in one information box. The
 * first givenUp of a batch queues tell on the event loop, and later calls only append, so every
 * object added before the loop runs shares that message.
 */
#include "UnfetchedNotice.h"

#include "MessageBoxes.h"
#include "ObjectType.h"
#include "SettingsStore.h"

#include <QStringList>
#include <QWidget>

UnfetchedNotice::UnfetchedNotice(QWidget *window) : QObject(window), m_window(window) {}

void UnfetchedNotice::givenUp(const ObjectRef &object)
{
    // An empty list means no tell is pending; queuing one per object would open several boxes.
    if (m_toTell.isEmpty())
        QMetaObject::invokeMethod(this, &UnfetchedNotice::tell, Qt::QueuedConnection);
    m_toTell += object;
}

void UnfetchedNotice::tell()
{
    QStringList names;
    for (const ObjectRef &object : std::as_const(m_toTell))
        names += nameOf(object);
    // Cleared before the box opens, so objects given up while it is up start a new list and queue
    // a new tell.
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

QString UnfetchedNotice::nameOf(const ObjectRef &object) const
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
    // Any other type is named as a folder.
    default:
        return tr("folder %1").arg(object.object);
    }
}
