#include "TaskExecuter.h"

#include "ForwardEntry.h"
#include "MoveToFolderRequest.h"
#include "ObjectRef.h"
#include "ObjectsRequest.h"
#include "QelFolderInfo.h"
#include "QelvoxAPI.h"
#include "RecordVariant.h"
#include "SendFaxRequest.h"
#include "SendSmsRequest.h"
#include "SettingsStore.h"
#include "TaskKind.h"
#include "TaskType.h"
#include "qtContactGroupInfo.h"
#include "qtContactInfo.h"
#include "qtObjectsInfo.h"

#include <QFile>
#include <QProcess>
#include <QSemaphore>
#include <QThread>
#include <atomic>

namespace {

// An exporter that hangs would hold the task pump, and the owner's destruction, for ever.
constexpr int exporterLimitMs = 2 * 60 * 1000;
std::atomic<int> exporterLimit{exporterLimitMs};

} // namespace

void TaskExecuter::setExporterLimit(int ms)
{
    exporterLimit = ms > 0 ? ms : exporterLimitMs;
}

TaskExecuter::TaskExecuter(QObject *parent) : QObject(parent) {}

TaskExecuter::~TaskExecuter()
{
    if (!m_thread)
        return;
    // A run asked for goes before the end of the thread: its record is this object's, and quit() would drop
    // a queued run not yet taken.
    wait();
    m_thread->quit();
    m_thread->wait();
}

TaskExecuter::Work TaskExecuter::workOf(int type)
{
    using E = TaskExecuter;
    // Every type is named, so that a type added without its work does not compile (-Werror=switch).
    switch (TaskType::Code(type)) {
    case TaskType::LOGIN:
        return &E::authenticate;
    case TaskType::IMPORT_OUTLOOK_CONTACTS:
        return &E::importOutlookContacts;
    case TaskType::REGISTER_APP:
        return &E::registerApp;
    case TaskType::GET_SHIFT_TIME:
        return &E::getShiftTime;
    case TaskType::GET_INBOX_OUTBOX_ID:
        return &E::getInboxOutboxId;
    case TaskType::REVIEW_OBJECTS:
        return &E::reviewObjects;
    case TaskType::SEND_SMS:
        return &E::sendSms;
    case TaskType::SEND_FAX:
        return &E::sendFax;
    case TaskType::SEND_FORWARD:
        return &E::forward;
    case TaskType::CHECK_APP_VERSION:
        return &E::checkAppVersion;
    case TaskType::CHANGE_GROUP:
        return &E::changeContactGroup;
    case TaskType::CHANGE_CONTACT:
        return &E::changeContact;
    case TaskType::DELETE_OBJECT:
        return &E::deleteObjects;
    case TaskType::MARK_READ:
        return &E::markRead;
    case TaskType::MARK_UNREAD:
        return &E::markUnread;
    case TaskType::CHANGE_FOLDER:
        return &E::changeFolder;
    case TaskType::MOVE_TO_FOLDER:
        return &E::moveToFolder;
    case TaskType::GET_OBJECTS:
        return &E::getObjects;
    case TaskType::GET_MODIFIED_OBJECTS:
        return &E::getModifiedObjects;
    // Never queued: the synchronisation fetches in batches.
    case TaskType::GET_FAX_RECEIVED:
    case TaskType::GET_VOICE_RECEIVED:
    case TaskType::GET_SMS_SENT:
    case TaskType::GET_FAX_SENT:
    case TaskType::GET_CONTACT_GROUP:
    case TaskType::GET_CONTACT:
    // Only marks a timestamp for the owner.
    case TaskType::SET_TIMESTAMP:
        return nullptr;
    }
    // A number that names no type.
    return nullptr;
}

bool TaskExecuter::start(const TaskItem &task, int changesSince)
{
    return startRun(TaskRun(task), changesSince);
}

bool TaskExecuter::logIn(const qtAuthenticateInfo &credentials)
{
    TaskRun run(TaskItem(TaskType::LOGIN, QVariant(0)));
    run.login = credentials;
    return startRun(std::move(run), 0);
}

bool TaskExecuter::startRun(TaskRun run, int changesSince)
{
    if (m_pending || m_abandoned)
        return false;
    const int type = run.task.type;
    const TaskKind *kind = TaskKind::of(type);
    if (workOf(type) && kind->argument != TaskArgument::None && !holdsRecord(run.task.argument))
        return false;
    m_type = type;
    m_changesSince = changesSince;
    m_run = std::move(run);
    m_pending = true;
    m_ended = std::make_shared<QSemaphore>();
    if (!m_thread) {
        m_thread = std::make_unique<QThread>();
        m_thread->setObjectName(QStringLiteral("TaskExecuter"));
        m_runner = new QObject;
        m_runner->moveToThread(m_thread.get());
        connect(m_thread.get(), &QThread::finished, m_runner, &QObject::deleteLater);
        m_thread->start();
    }
    QMetaObject::invokeMethod(
        m_runner, [this, ended = m_ended] { runTask(*ended); }, Qt::QueuedConnection);
    return true;
}

bool TaskExecuter::isRunning() const
{
    return m_ended && m_ended->available() == 0;
}

bool TaskExecuter::wait(int timeoutMs)
{
    if (!m_ended)
        return true;
    // A negative time-out waits for ever.
    if (!m_ended->tryAcquire(1, timeoutMs))
        return false;
    // Given back, so that the run still counts as ended.
    m_ended->release();
    return true;
}

void TaskExecuter::stop()
{
    m_abandoned = true;
    if (!m_pending)
        deleteLater();
}

void TaskExecuter::eventFinished()
{
    m_pending = false;
    // Whatever nobody takes of the run goes at the end of this function, its batch included.
    TaskRun run = std::move(*m_run);
    m_run.reset();
    if (m_abandoned)
        deleteLater();
    else
        emit runEnded(run);
}

void TaskExecuter::runTask(QSemaphore &ended)
{
    if (const Work work = workOf(m_run->task.type))
        (this->*work)(*m_run);
    // Posted before the run counts as ended, so that whoever awaited the run finds its end posted. The
    // abandoned flag is read on the owner's thread.
    QMetaObject::invokeMethod(this, &TaskExecuter::eventFinished, Qt::QueuedConnection);
    ended.release();
}

template <typename T> T *TaskExecuter::record(const TaskRun &run)
{
    return taskRecord<T>(run.task.type, run.task.argument);
}

template <typename T> void TaskExecuter::send(TaskRun &run, ServiceResult (*operation)(T *))
{
    T *request = record<T>(run);
    // A send that fails keeps these, so the owner can tell it from a refusal.
    request->remoteid = 0;
    request->sentstatus = 2;
    run.result = operation(request);
}

void TaskExecuter::authenticate(TaskRun &run)
{
    QelvoxAPI::authenticate(&run.login);
}

void TaskExecuter::importOutlookContacts(TaskRun &run)
{
    run.csvPath = SettingsStore::instance().outlookCsvPath();
    QFile::remove(run.csvPath);
    QProcess exporter;
    exporter.start(SettingsStore::outlookExporterPath(), {run.csvPath});
    // Neither a missing exporter nor its exit code is an error: the owner reads whatever file it left.
    if (!exporter.waitForStarted() || exporter.waitForFinished(exporterLimit.load()))
        return;
    exporter.kill();
    exporter.waitForFinished();
    run.exporterStopped = true;
    // Half a file would import half the contacts as if they were all.
    QFile::remove(run.csvPath);
}

void TaskExecuter::registerApp(TaskRun &run)
{
    run.result = QelvoxAPI::registerApp(appVersion().toStdString(), &run.outValue);
}

void TaskExecuter::getShiftTime(TaskRun &run)
{
    run.result = QelvoxAPI::getShiftTime(&run.timeShift);
}

void TaskExecuter::getInboxOutboxId(TaskRun &run)
{
    run.result = QelvoxAPI::getInboxOutboxID(&run.inboxId, &run.outboxId, &run.outValue);
}

void TaskExecuter::reviewObjects(TaskRun &run)
{
    run.result = QelvoxAPI::reviewObjects(&run.changes);
}

void TaskExecuter::sendSms(TaskRun &run)
{
    send<SendSmsRequest>(run, &QelvoxAPI::sendSmsAsynchronous);
}

void TaskExecuter::sendFax(TaskRun &run)
{
    send<SendFaxRequest>(run, &QelvoxAPI::sendFaxRegister);
}

void TaskExecuter::forward(TaskRun &run)
{
    send<ForwardEntry>(run, &QelvoxAPI::forwardAsynchronous);
}

void TaskExecuter::checkAppVersion(TaskRun &run)
{
    std::string latest;
    run.versionResult = QelvoxAPI::getAppVersion(&latest, &run.updateUrl);
    run.latestVersion = QByteArray::fromStdString(latest);
}

void TaskExecuter::changeContactGroup(TaskRun &run)
{
    run.result = QelvoxAPI::updateContactGroupInfo(record<qtContactGroupInfo>(run));
}

void TaskExecuter::changeContact(TaskRun &run)
{
    run.result = QelvoxAPI::updateContactInfo(record<qtContactInfo>(run));
}

void TaskExecuter::deleteObjects(TaskRun &run)
{
    run.result = QelvoxAPI::deleteObjects(record<ObjectsRequest>(run), &run.outValue);
}

void TaskExecuter::markRead(TaskRun &run)
{
    run.result = QelvoxAPI::changeStatus(record<ObjectsRequest>(run), true, &run.outValue);
}

void TaskExecuter::markUnread(TaskRun &run)
{
    run.result = QelvoxAPI::changeStatus(record<ObjectsRequest>(run), false, &run.outValue);
}

void TaskExecuter::changeFolder(TaskRun &run)
{
    run.result = QelvoxAPI::renameFolder(record<QelFolderInfo>(run));
}

void TaskExecuter::moveToFolder(TaskRun &run)
{
    run.result = QelvoxAPI::moveToFolder(record<MoveToFolderRequest>(run), &run.outValue);
}

void TaskExecuter::getObjects(TaskRun &run)
{
    qtObjectsInfo *fetched = nullptr;
    run.result = QelvoxAPI::getObjects(record<QList<ObjectRef>>(run), &fetched);
    run.objects.reset(fetched);
}

void TaskExecuter::getModifiedObjects(TaskRun &run)
{
    run.result = QelvoxAPI::getModifiedObjects(m_changesSince, &run.changes);
}
