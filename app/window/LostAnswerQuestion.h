#pragma once

#include "TaskItem.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class CacheDatabase;
class EntitiesView;
class HeldChanges;
class QWidget;
class TaskPump;
class TaskSettler;
struct EntityEntry;

// A creation whose answer was lost may have been made, and what the service listed could not be read or told
// apart from it: the user is shown the list it speaks of and says whether it goes again. A "No" takes the
// creation's rows and its dependants' out of the lists, in one settle with their rows in the cache.
// GUI thread only; a child of the window.
class LostAnswerQuestion : public QObject
{
    Q_OBJECT

public:
    // What the questions read and change. The window shows itself, out of the tray, through showWindow.
    struct Parts
    {
        CacheDatabase &cache;
        EntitiesView &entities;
        TaskPump &pump;
        TaskSettler &settler;
        HeldChanges &heldChanges;
        // The name of a change as the user made it.
        std::function<QString(const TaskItem &)> changeName;
        std::function<void()> showWindow;
    };

    LostAnswerQuestion(Parts parts, QWidget *window);

private:
    // The list a question about a lost answer sends the user to.
    struct AskedList
    {
        enum Kind { None, Items, Contacts } kind = None;
        // For items: the folder of the item the service lists (0: none, the Outbox shows the send).
        int folderId = 0;
    };

    QString resendQuestion(const TaskItem &task);
    // A date of the service as the lists show it, and the name of the list a folder's items show in.
    QString shownDate(const QString &serviceDate);
    // The entity that shows the items of this folder: a user folder, the Inbox, or else the Outbox.
    const EntityEntry &entityShownIn(int folderId) const;
    AskedList listAskedAbout(const TaskItem &task) const;
    void showAskedList(const AskedList &list);
    void askResend(int sequence, const QString &question, const AskedList &list);
    // The user said it is not to go again: its rows and its row in the views go, with those of the changes
    // that depended on it, which the user is told of.
    void dropAsDone(const TaskItem &task, const QList<TaskItem> &dependants);
    // Takes the task's pending row or record out of the views; its rows go with the settler's drop.
    void removeDroppedRow(const TaskItem &task);

    QWidget *m_window;
    CacheDatabase &m_cache;
    EntitiesView &m_entities;
    TaskPump &m_pump;
    TaskSettler &m_settler;
    HeldChanges &m_heldChanges;
    std::function<QString(const TaskItem &)> m_changeName;
    std::function<void()> m_showWindow;
};
