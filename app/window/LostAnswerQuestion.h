#pragma once

#include "ResendDoubt.h"
#include "TaskItem.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>

class CacheDatabase;
class EntitiesView;
class LikeSendQuestions;
class QAction;
class QTimer;
class QWidget;
class TaskPump;
struct EntityEntry;

// A creation whose answer was lost may have been made, and what the service listed could not be read or told
// apart from it: the user is told where the listed item is and says whether it goes again. The questions come
// one at a time, each saying which of the user's like sends it is about, and leave the window usable and as the
// user left it, so that the user can open the listed item (its "Show it" button selects it and opens it as the
// preview does) before answering. Closing a question answers nothing: it is asked again within a minute, whether
// a cycle runs meanwhile or not, and until then the window says that a question waits (waitingText()). A
// question on screen stands only in words true now: when the pairing moves on, or the item it names moves or
// goes, it is asked again in new words; when its send is decided meanwhile it goes, and the user is told which
// send goes again. A "No" goes to the pump, which drops the creation and its dependants in one unit; their rows
// leave the lists then. A session's questions go with it. GUI thread only; a child of the window.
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

    // Says that questions the user closed wait to be asked again; empty while none does.
    QString waitingText() const;
    // The lists or the cache changed (a task settled, a cycle ended: another client, or the user, may have moved
    // or deleted the item a question names): the question up is asked again where its words no longer hold.
    void scheduleRecheck();

signals:
    // A question is up: the window is to come up, out of the tray, so that the user can look at the list it
    // speaks of.
    void windowWanted();
    // waitingText() changed.
    void waitingChanged();

private:
    // The pump asks about the task, or asks again in new words.
    void ask(const TaskItem &task);
    // Once no question is up: the next one waiting that is still asked.
    void scheduleNext();
    void askNext();
    // The words of the task's question as they hold now.
    QString questionNow(const TaskItem &task, const std::optional<ResendDoubt> &doubt);
    void recheck();
    void answered(int sequence, int copyId, int answer);
    // The questions the user closed come up again.
    void askClosedAgain();
    // The window is told, and the timer runs while any question is closed.
    void setClosed(const QList<int> &closed);
    // The question on screen, if it is the task's, goes unanswered.
    bool withdraw(int sequence);
    // The task asked about goes again, decided without an answer: a user who saw its question is told.
    void goesAgain(const TaskItem &task);
    // The session ended: its questions with it.
    void endAll();
    // Where the item a question names is now: in a list the account has, gone from the cache (deleted at the
    // service since it was listed), or nowhere this window shows.
    struct Place
    {
        enum class Kind { Unplaced, Shown, Gone };
        Kind kind = Kind::Unplaced;
        QString list;
    };
    QString resendQuestion(const TaskItem &task, const std::optional<ResendDoubt> &doubt,
                           const Place &place);
    // The question on a send whose like item the service lists.
    QString likeItemQuestion(const TaskItem &task, const ResendDoubt &doubt, const Place &place);
    // Which of the user's like sends the question or message is about, where there is more than one.
    static QString whichOfLike(bool sms, const ResendDoubt &doubt);
    // A date of the service as the lists show it.
    QString shownDate(const QString &serviceDate);
    // The entity that shows the items of this folder, if the account has it: a user folder, the Inbox or the
    // Outbox.
    const EntityEntry *entityShownIn(int folderId) const;
    Place placeOf(const TaskItem &task, const std::optional<ResendDoubt> &doubt) const;
    // The listed item's row, selected, and opened as the preview opens it where it has something to open.
    void showCopy(int objectType, int copyId, bool opened);
    // The pump dropped a creation the user said is not to go again: its row in the views goes, with those of
    // the changes that depended on it, which the user is told of.
    void dropAsDone(const TaskItem &task, const QList<TaskItem> &dependants);
    // Takes the task's pending row or record out of the views; its rows went with the pump's drop.
    void removeDroppedRow(const TaskItem &task);

    QWidget *m_window;
    CacheDatabase &m_cache;
    EntitiesView &m_entities;
    TaskPump &m_pump;
    const LikeSendQuestions &m_questions;
    QAction &m_preview;
    // The tasks whose question waits, in the order they were asked; those the user closed unanswered, asked
    // again when m_askAgain times out.
    QList<int> m_waiting;
    QList<int> m_closed;
    QTimer *m_askAgain;
    // The task whose question is up, its words, and its box (none where a test's answer took it at once).
    std::optional<int> m_up;
    QString m_upText;
    QPointer<QWidget> m_box;
    // By task, the question as the user last saw it, so that a word on what became of its send names the same
    // send.
    QHash<int, ResendDoubt> m_seen;
    bool m_nextScheduled = false;
    bool m_recheckScheduled = false;
};
