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

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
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

TaskExecuter::TaskExecuter(QObject *parent)
    : QObject(parent), currentTask(TaskType::GET_MODIFIED_OBJECTS, QVariant(0))
{
}

TaskExecuter::~TaskExecuter()
{
    if (m_thread) {
        {
            const QMutexLocker locker(&m_mutex);
            m_quitting = true;
            m_changed.wakeAll();
        }
        m_thread->wait();
    }
    delete objects;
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

bool TaskExecuter::start(int type)
{
    if (m_pending || m_abandoned)
        return false;
    const TaskKind *kind = TaskKind::of(type);
    if (workOf(type) && kind->argument != TaskArgument::None && !holdsRecord(currentTask.argument))
        return false;
    taskType = type;
    m_pending = true;
    {
        const QMutexLocker locker(&m_mutex);
        m_runAsked = true;
        m_running = true;
        m_changed.wakeAll();
    }
    if (!m_thread) {
        m_thread.reset(QThread::create([this] { serve(); }));
        m_thread->setObjectName(QStringLiteral("TaskExecuter"));
        m_thread->start();
    }
    return true;
}

bool TaskExecuter::isRunning() const
{
    const QMutexLocker locker(&m_mutex);
    return m_running;
}

bool TaskExecuter::wait(int timeoutMs)
{
    const QDeadlineTimer deadline =
        timeoutMs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(timeoutMs);
    QMutexLocker locker(&m_mutex);
    while (m_running) {
        if (!m_changed.wait(&m_mutex, deadline))
            return !m_running;
    }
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
    if (m_abandoned)
        deleteLater();
    else
        emit signalEnd();
}

void TaskExecuter::serve()
{
    QMutexLocker locker(&m_mutex);
    for (;;) {
        // A run asked for goes before the end of the thread: the destructor waits for a pending run.
        while (!m_runAsked && !m_quitting)
            m_changed.wait(&m_mutex);
        if (!m_runAsked)
            return;
        m_runAsked = false;
        locker.unlock();
        runTask();
        locker.relock();
        // Posted before the run counts as ended, so that whoever awaited the run finds its end posted. The
        // abandoned flag is read on the owner's thread.
        QMetaObject::invokeMethod(this, &TaskExecuter::eventFinished, Qt::QueuedConnection);
        m_running = false;
        m_changed.wakeAll();
    }
}

void TaskExecuter::runTask()
{
    result.reset();
    outValue = -1;
    if (const Work work = workOf(taskType))
        (this->*work)();
}

template <typename T> T *TaskExecuter::record() const
{
    return taskRecord<T>(taskType, currentTask.argument);
}

template <typename T> void TaskExecuter::send(ServiceResult (*operation)(T *))
{
    T *request = record<T>();
    // A send that fails keeps these, so the owner can tell it from a refusal.
    request->remoteid = 0;
    request->sentstatus = 2;
    result = operation(request);
}

void TaskExecuter::authenticate()
{
    QelvoxAPI::authenticate(&login);
}

void TaskExecuter::importOutlookContacts()
{
    csvPath = SettingsStore::instance().outlookCsvPath();
    exporterStopped = false;
    QFile::remove(csvPath);
    QProcess exporter;
    exporter.start(SettingsStore::outlookExporterPath(), {csvPath});
    // Neither a missing exporter nor its exit code is an error: the owner reads whatever file it left.
    if (!exporter.waitForStarted() || exporter.waitForFinished(exporterLimit.load()))
        return;
    exporter.kill();
    exporter.waitForFinished();
    exporterStopped = true;
    // Half a file would import half the contacts as if they were all.
    QFile::remove(csvPath);
}

void TaskExecuter::registerApp()
{
    result = QelvoxAPI::registerApp(appVersion().toStdString(), &outValue);
}

void TaskExecuter::getShiftTime()
{
    result = QelvoxAPI::getShiftTime(&timeShift);
}

void TaskExecuter::getInboxOutboxId()
{
    inboxId = 0;
    outboxId = 0;
    result = QelvoxAPI::getInboxOutboxID(&inboxId, &outboxId, &outValue);
}

void TaskExecuter::reviewObjects()
{
    changes.clear();
    result = QelvoxAPI::reviewObjects(&changes);
}

void TaskExecuter::sendSms()
{
    send<SendSmsRequest>(&QelvoxAPI::sendSmsAsynchronous);
}

void TaskExecuter::sendFax()
{
    send<SendFaxRequest>(&QelvoxAPI::sendFaxRegister);
}

void TaskExecuter::forward()
{
    send<ForwardEntry>(&QelvoxAPI::forwardAsynchronous);
}

void TaskExecuter::checkAppVersion()
{
    latestVersion.clear();
    updateUrl.clear();
    versionResult = QelvoxAPI::getAppVersion(&latestVersion, &updateUrl);
}

void TaskExecuter::changeContactGroup()
{
    result = QelvoxAPI::updateContactGroupInfo(record<qtContactGroupInfo>());
}

void TaskExecuter::changeContact()
{
    result = QelvoxAPI::updateContactInfo(record<qtContactInfo>());
}

void TaskExecuter::deleteObjects()
{
    result = QelvoxAPI::deleteObjects(record<ObjectsRequest>(), &outValue);
}

void TaskExecuter::markRead()
{
    result = QelvoxAPI::changeStatus(record<ObjectsRequest>(), true, &outValue);
}

void TaskExecuter::markUnread()
{
    result = QelvoxAPI::changeStatus(record<ObjectsRequest>(), false, &outValue);
}

void TaskExecuter::changeFolder()
{
    result = QelvoxAPI::renameFolder(record<QelFolderInfo>());
}

void TaskExecuter::moveToFolder()
{
    result = QelvoxAPI::moveToFolder(record<MoveToFolderRequest>(), &outValue);
}

void TaskExecuter::getObjects()
{
    // A batch the owner has not taken yet is replaced only by a successful fetch, never leaked.
    qtObjectsInfo *fetched = nullptr;
    result = QelvoxAPI::getObjects(record<QList<ObjectRef>>(), &fetched);
    if (!fetched)
        return;
    delete objects;
    objects = fetched;
}

void TaskExecuter::getModifiedObjects()
{
    changes.clear();
    result = QelvoxAPI::getModifiedObjects(syncTimestamp, &changes);
}
