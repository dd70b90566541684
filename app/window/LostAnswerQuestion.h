#pragma once

#include "OutcomeLookup.h"
#include "TaskItem.h"

#include <QList>
#include <QObject>
#include <QString>

class CacheDatabase;
class EntitiesView;
class QAction;
class QWidget;
class TaskPump;
struct EntityEntry;

// A creation whose answer was lost may have been made, and what the service listed could not be read or told
// apart from it: the user is shown the list it speaks of and says whether it goes again. The questions come one
// at a time, each saying how many wait after it, and leave the window usable, so that the user can open the
// listed item (its "Show it" button selects it and opens it as the preview does) before answering. A "No"
// goes to the pump, which drops the creation and its dependants in one unit; their rows leave the lists then.
// GUI thread only; a child of the window.
class LostAnswerQuestion : public QObject
{
    Q_OBJECT

public:
    // What the questions read and change.
    struct Parts
    {
        CacheDatabase &cache;
        EntitiesView &entities;
        TaskPump &pump;
        // Opens the selected item as a double click does: a fax's document, an SMS's details.
        QAction &preview;
    };

    LostAnswerQuestion(Parts parts, QWidget *window);

signals:
    // A question sends the user to a list: the window is to come up, out of the tray, before it returns.
    void windowWanted();

private:
    // Once no question is up: the next one waiting that is still asked.
    void scheduleNext();
    void askNext();
    QString resendQuestion(const TaskItem &task, const std::optional<OutcomeLookup::Doubt> &doubt,
                           const QString &shownIn);
    // A date of the service as the lists show it.
    QString shownDate(const QString &serviceDate);
    // The entity that shows the items of this folder, if the account has it: a user folder, the Inbox or the
    // Outbox.
    const EntityEntry *entityShownIn(int folderId) const;
    // Shows the window with the list the question sends the user to, the listed item selected where there is
    // one; the name of the list that holds that item, empty when none is known to.
    QString showAskedList(const TaskItem &task, const std::optional<OutcomeLookup::Doubt> &doubt);
    // The listed item's row, selected and opened as the preview opens it.
    void showCopy(int objectType, int copyId);
    // The pump dropped a creation the user said is not to go again: its row in the views goes, with those of
    // the changes that depended on it, which the user is told of.
    void dropAsDone(const TaskItem &task, const QList<TaskItem> &dependants);
    // Takes the task's pending row or record out of the views; its rows went with the pump's drop.
    void removeDroppedRow(const TaskItem &task);

    QWidget *m_window;
    CacheDatabase &m_cache;
    EntitiesView &m_entities;
    TaskPump &m_pump;
    QAction &m_preview;
    // The tasks whose question waits, in the order they were asked; whether one is up, or about to be.
    QList<int> m_waiting;
    bool m_questionUp = false;
    bool m_nextScheduled = false;
};
