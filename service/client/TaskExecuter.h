#pragma once

#include "TaskRun.h"

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

class QSemaphore;
class QThread;

// Runs one task at a time against the service on its own thread: each run is given its task when it starts
// and hands over what it left, a TaskRun, with its end. Everything but the runs happens on the owner's (GUI)
// thread. The thread is made at the first start and waits in its event loop between runs, each run a queued
// call to the object that lives there: a thread made for each task cost the owner's process about as much as
// the task's own work on its side.
class TaskExecuter : public QObject
{
    Q_OBJECT

public:
    explicit TaskExecuter(QObject *parent = nullptr);
    // Blocks until a pending run has ended (the facade's time-outs bound it): a thread object must not die
    // under its thread. A run that ended without being handed over goes with it, its batch included.
    ~TaskExecuter() override;

    // How long the contacts exporter may run before it is ended; 0 or less: the usual two minutes. For
    // tests. Any thread.
    static void setExporterLimit(int ms);
    // Whether the type has work to run on the thread; one without (the cycle's timestamp marker) has nothing
    // there to wait for, so its owner need not send it across.
    static bool hasWork(int type) { return workOf(type) != nullptr; }

    // Runs the task's work once; a change query lists what changed after changesSince. The task's record
    // must stay valid until the run has ended. False, with nothing started, while a run is pending, after
    // stop(), or when the type needs a record and the task carries none.
    bool start(const TaskItem &task, int changesSince = 0);
    // Runs a log-in with these credentials once; the run's login holds them with the result and the
    // customer id.
    bool logIn(const qtAuthenticateInfo &credentials);
    // Whether a run has been started and has not ended yet (its runEnded may still be on its way).
    bool isRunning() const;
    // The type of the run pending, or of the last one started; -1 before the first.
    int taskType() const { return m_type; }
    // Blocks until a pending run has ended, at most timeoutMs when that is not negative; true when no run is
    // pending then. A run's end is posted to this object by the time it counts as ended.
    bool wait(int timeoutMs = -1);

    // Abandons the executer: no runEnded follows, not even for a run that ended a moment ago, and it
    // deletes itself once its run has ended (at once when idle). The caller drops its pointer and uses a
    // fresh executer for the next attempt. Meant for the log-in, which cannot wait for a run to end.
    void stop();

signals:
    // After each run that was not abandoned, on the owner's thread. A receiver keeps what it needs by moving
    // it out of run; what nobody took, a fetched batch included, goes once the signal returns.
    void runEnded(TaskRun &run);

private slots:
    void eventFinished();

private:
    // On the thread.
    void runTask(QSemaphore &ended);

    bool startRun(TaskRun run, int changesSince);
    using Work = void (TaskExecuter::*)(TaskRun &);
    // The work of a type; null for a type that calls nothing.
    static Work workOf(int type);

    // The task's record, which start() made sure of for every type with work that takes one.
    template <typename T> static T *record(const TaskRun &run);
    template <typename T> static void send(TaskRun &run, ServiceResult (*operation)(T *));

    void authenticate(TaskRun &run);
    void importOutlookContacts(TaskRun &run);
    void registerApp(TaskRun &run);
    void getShiftTime(TaskRun &run);
    void getInboxOutboxId(TaskRun &run);
    void reviewObjects(TaskRun &run);
    void sendSms(TaskRun &run);
    void sendFax(TaskRun &run);
    void forward(TaskRun &run);
    void checkAppVersion(TaskRun &run);
    void changeContactGroup(TaskRun &run);
    void changeContact(TaskRun &run);
    void deleteObjects(TaskRun &run);
    void markRead(TaskRun &run);
    void markUnread(TaskRun &run);
    void changeFolder(TaskRun &run);
    void moveToFolder(TaskRun &run);
    void getObjects(TaskRun &run);
    void getModifiedObjects(TaskRun &run);

    // The run pending: the owner's until start, the thread's until its end is posted, the owner's again then.
    std::optional<TaskRun> m_run;
    int m_changesSince = 0;
    int m_type = -1;
    bool m_pending = false;
    bool m_abandoned = false;
    // Released by the thread once the run's end is posted; what wait() and isRunning() read without an event
    // loop pass. One for each run, so that the end of a run nobody awaited never ends the wait for the next.
    std::shared_ptr<QSemaphore> m_ended;
    std::unique_ptr<QThread> m_thread;
    // Lives on m_thread, and goes when it ends.
    QObject *m_runner = nullptr;
};
