#pragma once

#include "SessionEndNote.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QString>

class CacheDatabase;
class DataFolderLock;
class QSessionManager;
class QWidget;
class TaskPump;
class TaskQueue;

// The user's changes while the account's data cannot be written. A change runs only once its completion
// can be recorded, or it would run again at the next start: while the cache or the customer folder cannot
// be written the changes wait in the queue, and the user is told why. This class probes the data cheaply,
// reopens the cache once the data has become writable, saves what could not be saved, and asks before a
// way out of the session drops a change that exists only in memory. The end of the desktop session is such
// a way out. GUI thread only.
class HeldChanges : public QObject
{
    Q_OBJECT

public:
    // The ways out of a session: the user quits, the user logs out, the program ends to install a new
    // version, the user logs off from the desktop.
    enum class Ending { Quit, LogOut, Install, Desktop };

    // The messages and the question go over window.
    HeldChanges(CacheDatabase &cache, TaskQueue &tasks, TaskPump &pump, QWidget *window);

    // The lock of the data folder that this copy of the program runs under, not owned; none in a window
    // built on its own. While this copy does not hold it the changes wait too: another copy could send them.
    void setDataLock(DataFolderLock *lock) { m_dataLock = lock; }
    // At log-in, once the cache is open: the changes wait when the data cannot be written.
    void checkAtLogIn();
    // What the user must know about the cache opened at log-in (set aside and rebuilt, or not writable)
    // and what the last desktop session's end lost, told without holding the start-up.
    void tellAtLogIn();
    // The session ended: nothing is held for it any more.
    void endSession();
    // The named changes could not be saved. Where the data cannot be written they wait and the user is told
    // why; otherwise they run in this session, and the user learns that its end would lose them.
    void notSaved(const QString &names);
    // A task's result, such as a fetched batch of the synchronisation, could not be stored: it comes again
    // after the back-off. The changes wait as while the data cannot be written, and the user is told why;
    // the cache is opened afresh once the data takes writes again, so that the next try stores.
    void notStored();
    // A change carried out at the service could not be noted as done (its settle was not written): the
    // changes wait until it is, as while the data cannot be written, and the user is told why.
    void notSettled();
    // Before each task: retries what could not be written, holds the changes when the data stopped taking
    // writes or a change carried out is still not noted as done, and lets them go once both are mended.
    void beforeTask();
    // What cannot be written (the disk, the customer folder or a file of the cache) or locked, said for the
    // user; empty when the files take writes and the data is this copy's.
    QString whyNotWritable() const;
    // The same, or the cache itself where the files take writes: why a write of the account's data failed.
    QString whyWritesFail() const;
    // True when no change exists only in memory and every change carried out is noted as done (what was
    // held is saved and noted first, when the data can be written now), or when the user accepts that this
    // way out loses them, or may make them again at the next log-in.
    bool confirmEnding(Ending ending);
    // The desktop session is ending (Qt's commitDataRequest). What can be saved and noted is; a change that
    // exists only in memory, or one carried out that could not be noted as done, is asked about as at a quit
    // where the session manager lets the program ask (and "No" cancels the session's end); else a change
    // only in memory is noted for the next log-in to tell, and one not noted as done is only warned of.
    void endDesktopSession(QSessionManager &manager);
    // The program is told to end with nobody to answer (SIGTERM at a shut-down, Ctrl+C): what can be saved
    // and noted is, and what cannot is noted or warned of as at the desktop session's end without asking.
    void endUnasked();

signals:
    // A reopen found the cache damaged and set it aside: the fresh one must be filled from the service.
    void cacheRebuilt();

private:
    void hold();
    // Lets the changes go once the data can be written, after saving those that could not be, and every
    // change carried out is noted as done; false while they wait.
    bool release();
    bool reopen();
    bool connectionWritable();
    // Why this copy does not hold the data's lock, or empty.
    QString lockFault() const;
    bool writable();
    // Says why the changes wait; unsaved names those that could not even be saved.
    void tellHeld(const QString &unsaved);
    void tellNotSettled();
    // What the last opening of the cache found planted at its journals' names and moved aside, if anything.
    void tellForeignJournals();
    // The cache was damaged, kept aside and is being rebuilt; in a session every queued change is kept.
    void tellRebuilt(bool inSession);
    // What a way out of the session would drop: the changes that exist only in memory, and those carried
    // out at the service whose end this computer could not note (a restart may make them again).
    struct Unkept
    {
        int unsaved = 0;
        int unsettled = 0;
        bool any() const { return unsaved > 0 || unsettled > 0; }
    };
    // Saves, and notes as done, what can be now; what is still unkept.
    Unkept saveWhatCan();
    // Notes the changes that the end loses for the next log-in to tell, and warns of those it may make again.
    void noteLoss(const Unkept &unkept);
    bool askEnding(Ending ending, const Unkept &unkept);
    QString endingQuestion(Ending ending, const Unkept &unkept) const;
    QString lossQuestion(Ending ending, int unsaved) const;

    CacheDatabase &m_cache;
    TaskQueue &m_tasks;
    TaskPump &m_pump;
    QWidget *m_window;
    DataFolderLock *m_dataLock = nullptr;
    bool m_held = false;
    // A result that could not be stored has been told of since the session began or the cache was
    // reopened.
    bool m_storeFaultTold = false;
    // The probe found the data unwritable since the last reopen: once it finds it writable, a fresh
    // connection may write where the old one cannot.
    bool m_reopenDue = false;
    // When a connection that cannot write, though the probe sees nothing wrong, is tried afresh.
    QDeadlineTimer m_nextReopen;
    SessionEndNote m_sessionEndNote;
    // What the last desktop session's end lost, taken from its note at log-in until told.
    std::optional<SessionEndNote::Loss> m_lostAtDesktopEnd;
};
