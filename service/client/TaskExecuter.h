#pragma once

#include "ChangeList.h"
#include "ServiceResult.h"
#include "TaskItem.h"
#include "qtAuthenticateInfo.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <QWaitCondition>
#include <memory>
#include <optional>
#include <string>

class QThread;
class qtObjectsInfo;

// Runs one queued task at a time against the service on its own thread and leaves the result code and the
// outputs in its members for the owner. Everything but the runs happens on the owner's (GUI) thread, and the
// owner touches the members only while no run is pending: from before start() until signalEnd. The thread is
// made at the first start() and waits between runs: a thread made for each task cost the owner's process
// about as much as the task's own work on its side.
class TaskExecuter : public QObject
{
    Q_OBJECT

public:
    explicit TaskExecuter(QObject *parent = nullptr);
    // Blocks until a pending run has ended (the facade's time-outs bound it): a thread object must not die
    // under its thread. Releases a fetched batch that the owner did not take.
    ~TaskExecuter() override;

    // How long the contacts exporter may run before it is ended; 0 or less: the usual two minutes. For
    // tests. Any thread.
    static void setExporterLimit(int ms);

    // Runs currentTask's work for the given type once. False, with nothing started, while a run is pending,
    // after stop(), or when the type needs a record and currentTask carries none.
    bool start(int type);
    // Whether a run has been started and has not ended yet (its signalEnd may still be on its way).
    bool isRunning() const;
    // Blocks until a pending run has ended, at most timeoutMs when that is not negative; true when no run is
    // pending then. A run's signalEnd is posted to this object by the time it counts as ended.
    bool wait(int timeoutMs = -1);

    // Abandons the executer: no signalEnd follows, not even for a run that ended a moment ago, and it
    // deletes itself once its run has ended (at once when idle). The caller drops its pointer and uses a
    // fresh executer for the next attempt. Meant for the log-in, whose record the executer owns: a task
    // record must stay valid until the run ends.
    void stop();

    int taskType = -1;
    // Sent by the change query; written by the owner.
    int syncTimestamp = 0;
    // What became of the run's call, the service's reason for a refusal included; none for a task that
    // makes no call whose result counts (applied like a success).
    std::optional<ServiceResult> result;
    // The int reply of an operation that answers one.
    int outValue = -1;
    int inboxId = 0;
    int outboxId = 0;
    // Filled by the owner before a log-in; the run writes the result code and the customer id.
    qtAuthenticateInfo login;
    // The task to run; its argument points at a record that the owner keeps.
    TaskItem currentTask;
    ChangeList changes;
    // A fetched batch, handed over to the owner, who deletes it and sets the pointer back to null.
    qtObjectsInfo *objects = nullptr;
    std::string latestVersion;
    QString updateUrl;
    // The update check's result; the run's result stays none, so that the check never changes the online
    // look.
    ServiceResult versionResult;
    QString csvPath;
    // The exporter did not end within its limit and was ended: the import failed, its file is gone.
    bool exporterStopped = false;
    int timeShift = 0;

signals:
    // After each run that was not abandoned; the outputs are in place.
    void signalEnd();

private slots:
    void eventFinished();

private:
    // The thread's loop: each run asked for, until the executer goes.
    void serve();
    void runTask();

    using Work = void (TaskExecuter::*)();
    // The work of a type; null for a type that calls nothing.
    static Work workOf(int type);

    // The task's record, which start() made sure of for every type with work that takes one.
    template <typename T> T *record() const;
    template <typename T> void send(ServiceResult (*operation)(T *));

    void authenticate();
    void importOutlookContacts();
    void registerApp();
    void getShiftTime();
    void getInboxOutboxId();
    void reviewObjects();
    void sendSms();
    void sendFax();
    void forward();
    void checkAppVersion();
    void changeContactGroup();
    void changeContact();
    void deleteObjects();
    void markRead();
    void markUnread();
    void changeFolder();
    void moveToFolder();
    void getObjects();
    void getModifiedObjects();

    bool m_pending = false;
    bool m_abandoned = false;
    // Between the owner and the thread, under m_mutex: a run asked for and not yet taken, a run not yet
    // ended, and the thread to end.
    mutable QMutex m_mutex;
    QWaitCondition m_changed;
    bool m_runAsked = false;
    bool m_running = false;
    bool m_quitting = false;
    std::unique_ptr<QThread> m_thread;
};
