#pragma once

#include "ChangeList.h"
#include "ObjectRef.h"
#include "ServiceResult.h"

#include <QObject>
#include <QTimer>

class CacheDatabase;
class FetchRefusals;
class OutcomeLookup;
class ParkedTasks;
class TaskQueue;
struct TaskOutcome;
struct TaskRun;

// The synchronisation's cycle: its start at log-in and on a rebuilt cache, the timer that starts the next
// one, what a change list means and the fetches it queues, the values the cycle's queries answer and the
// timestamp that ends it, each stored in the cache before the window hears of it. GUI thread only.
class SyncCycle : public QObject
{
    Q_OBJECT

public:
    // The queue, the cache, the lookup, the parked tasks and the refused fetches outlive this object.
    SyncCycle(TaskQueue &tasks, CacheDatabase &cache, OutcomeLookup &lookup, ParkedTasks &parked,
              FetchRefusals &refusals, QObject *parent = nullptr);

    // At log-in, the account's cache open: the cycle starts from what the cache kept (its timestamp, time
    // shift and mailbox ids), with the start-up's queries and either a full review, for an account never
    // synchronised here, or a change query. startingFromCache() comes before the review or the query.
    void openSession();
    // A cache set aside as damaged in the session: the fresh one holds neither objects nor ids nor a
    // timestamp, and is filled from the service as at a first log-in.
    void refillRebuiltCache();
    // Queues a change query at once while somebody is logged in, unless one waits in the queue already: that
    // one is the cycle asked for, and its round. The timer waits for its end.
    void syncNow();
    // At the session's start: the first cycle comes after the start-up's delay.
    void timeFirst();
    // No cycle is timed.
    void stop();
    // The wait from the session's start or a cycle's end until the next cycle; 0 while none is timed (no
    // session, or a cycle runs).
    int intervalMs() const { return m_timer.isActive() ? m_timer.interval() : 0; }
    // A cycle has ended and the next one is timed at the user's interval: none runs, is asked for or waits
    // for the session's start-up delay.
    bool waitsForNext() const { return m_waitsForNext; }
    // The wait between the end of a cycle and the next, as the user set it.
    static int userIntervalMs();
    // What the next change query lists changes after.
    int timestamp() const { return m_timestamp; }

    // A run's outcome, with the time shift that its fetched objects are shown with; from a time shift query
    // on, the shift it answered.
    TaskOutcome outcomeOf(TaskRun &&run);
    enum class Applied {
        // The cache could not keep a value or the timestamp: the task comes again after the back-off.
        NotStored,
        Stored,
        // Stored, and the cycle is over: its timestamp is stored or nothing was listed.
        CycleOver,
    };
    // What the cycle's own tasks leave beyond the settle: change lists, the cycle's values and timestamp,
    // and the answers the window shows.
    Applied apply(TaskOutcome &outcome);
    // Once what waited for the cycle's end has been let go: the next cycle is timed, or starts now where a
    // held creation needs a look back in the change log.
    void end();

signals:
    // What the lists show of the session's cache as it opens (openSession()): it was synchronised before,
    // and its objects are to be shown, or it was not, and a full review fills it.
    void startingFromCache(bool synchronisedBefore);
    // The service's answers that the window shows, each stored in the cache first where it is kept there;
    // at a session's opening, as the cache kept them.
    void timeShiftLearnt(int shift);
    void mailboxIdsLearnt(int inboxId, int outboxId);
    void versionAnswered(const QByteArray &latest, const QString &address, const ServiceResult &status);
    // The exporter wrote the Outlook contacts into csvPath, or was ended after its limit (stopped).
    void contactsExported(const QString &csvPath, bool stopped);
    // A full review listed these changes: the entries it lists as removed are gone from the cache.
    void removalsListed(const QList<ChangeEntry> &entries);
    // The service listed a send's progress: the send known by pendingId went out as serviceId, or its
    // status is now status.
    void sendProgressed(int pendingId, int serviceId);
    void sendStatusListed(int pendingId, int status);
    // The cycle ended, its timestamp stored or nothing listed: no batch follows.
    void cycleEnded();

private:
    // The start of the next change query, and of the lookup's reading of the change log.
    void setTimestamp(int timestamp);
    Applied applyChangeQuery(ChangeList &changes);
    // The fetches a change list asks for, in batches, groups and folders first; then a full review, or the
    // list's timestamp, which ends the cycle.
    void queueChangeList(const ChangeList &list);
    // The held creations that the cycle's list could not cover are looked up in the change log from their
    // attempt's timestamp, in a cycle that starts now.
    void lookBack();

    TaskQueue &m_tasks;
    CacheDatabase &m_cache;
    OutcomeLookup &m_lookup;
    ParkedTasks &m_parked;
    FetchRefusals &m_refusals;
    QTimer m_timer;
    int m_timestamp = 0;
    int m_timeShift = 0;
    // Kept as the cycle moves: the start-up delay and the user's interval may be as long.
    bool m_waitsForNext = false;
};
