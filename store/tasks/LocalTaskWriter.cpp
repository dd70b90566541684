/*
 * Writes one queued task into the cache database so that it outlives the run. save() finds the
 * task's row in the TaskKind table and calls that row's member writer inside a database
 * transaction. The writer stores the task's type name and its record's fields as named task
 * parameters. Send tasks also put their text and attachment data as files in a per-task directory.
 * A failure rolls the transaction back and removes that directory, so half a task is never left
 * behind.
 */
#include "LocalTaskWriter.h"

#include "CacheDatabase.h"
#include "FileHelpers.h"
#include "ForwardEntry.h"
#include "MoveToFolderRequest.h"
#include "QelFolderInfo.h"
#include "RecordVariant.h"
#include "SendFaxRequest.h"
#include "SendSmsRequest.h"
#include "TaskKind.h"
#include "qtContactGroupInfo.h"
#include "qtContactInfo.h"

#include <QDir>

LocalTaskWriter::LocalTaskWriter(CacheDatabase *database, int type, const QVariant &argument)
    : database(database), type(type), argument(argument)
{
}

// Kinds with no writer are not persisted at all, so there is nothing to fail and the result is
// true.
bool LocalTaskWriter::save()
{
    const TaskKind *kind = TaskKind::of(type);
    if (!kind || !kind->save)
        return true;
    // An argument that holds no record fails before any transaction is opened.
    if (!holdsRecord(argument) || !database->beginTransaction())
        return false;
    // The files are complete before the rows are committed: a task whose rows exist is whole.
    if ((this->*kind->save)() && database->commitTransaction())
        return true;
    // directoryTaskId is set only by the two send writers, so only a send's failure removes a
    // directory, together with whatever files were already written into it.
    database->rollbackTransaction();
    if (directoryTaskId > 0)
        removeTaskDirectory(directoryTaskId);
    return false;
}

template <typename Value> bool LocalTaskWriter::param(int taskId, const char *name, const Value &value)
{
    return database->setTaskParam(taskId, QString::fromLatin1(name), value);
}

bool LocalTaskWriter::kindParam(int taskId)
{
    // OBJECT_TYPE carries the row's persisted name, which TaskKind::persistedAs matches when the
    // task is read back. It is only reached from a writer, and a writer exists only for a row with
    // such a name.
    return param(taskId, "OBJECT_TYPE", QString::fromLatin1(TaskKind::of(type)->persistedName));
}

// Writes the new id back through the reference, so the queued record itself keeps the task id. A
// record that already has a nonzero id reuses it and takes nothing from the database.
int LocalTaskWriter::assignTaskId(int &taskId)
{
    if (taskId == 0)
        taskId = database->nextTaskId();
    return taskId;
}

QString LocalTaskWriter::taskDirectory(int taskId)
{
    const QString path = taskDirectoryPath(taskId);
    // The result of mkdir is ignored; an existing directory is reused. A missing directory only
    // shows up when a later file write into it fails.
    QDir().mkdir(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

bool LocalTaskWriter::saveNumbers(int taskId, const QStringList &numbers)
{
    // For example, {"a","b"} gives T_NUMBERS=2, T_NUMBER_1="a" and T_NUMBER_2="b". Numbering
    // starts at 1, and writing stops at the first failed row.
    bool saved = param(taskId, "T_NUMBERS", int(numbers.size()));
    for (int n = 1; saved && n <= numbers.size(); ++n)
        saved = database->setTaskParam(taskId, QStringLiteral("T_NUMBER_%1").arg(n), numbers.at(n - 1));
    return saved;
}

bool LocalTaskWriter::saveObjects(int taskId, const ObjectsRequest &request)
{
    // T_OBJECTS counts every entry, empty ones included, so k can run up to it. For example, with
    // an empty first entry and a second entry of ids {7,9}, the rows written are T_OBJECTS=2,
    // T_OBJECT_2_TYPE, T_OBJECT_2_COUNT=2, T_OBJECT_2_1=7 and T_OBJECT_2_2=9.
    bool saved = param(taskId, "T_OBJECTS", int(request.objects.size()));
    int k = 0;
    for (auto entry = request.objects.cbegin(); saved && entry != request.objects.cend(); ++entry) {
        // An empty list writes no rows but still takes its number.
        ++k;
        const QList<int> &ids = entry.value();
        if (ids.isEmpty())
            continue;
        const QString prefix = QStringLiteral("T_OBJECT_%1_").arg(k);
        saved = database->setTaskParam(taskId, prefix + QStringLiteral("TYPE"), entry.key()) &&
                database->setTaskParam(taskId, prefix + QStringLiteral("COUNT"), int(ids.size()));
        for (int j = 1; saved && j <= ids.size(); ++j)
            saved = database->setTaskParam(taskId, prefix + QString::number(j), ids.at(j - 1));
    }
    return saved;
}

bool LocalTaskWriter::saveSendSms()
{
    const SendSmsRequest &request = *recordFromVariant<SendSmsRequest>(argument);
    const int id = request.taskid;
    // Send tasks use the task id their request already carries; assignTaskId is not used. The id
    // is recorded before the directory is made so that save() can remove the directory on failure.
    directoryTaskId = id;
    return writeTextFile(taskDirectory(id), request.content, QStringLiteral("content")) && kindParam(id) &&
           param(id, "unicode", request.unicode) && saveNumbers(id, request.numbers);
}

bool LocalTaskWriter::saveSendFax()
{
    const SendFaxRequest &request = *recordFromVariant<SendFaxRequest>(argument);
    const int id = request.taskid;
    directoryTaskId = id;
    const QString directory = taskDirectory(id);
    bool saved = kindParam(id) && param(id, "dithering", request.dithering) &&
                 param(id, "coverpage", request.coverpage) && param(id, "header", request.header) &&
                 param(id, "report", request.report) &&
                 param(id, "attachments", int(request.attachments.size()));
    // Attachments are numbered from 1, matching the "attachments" count. A null attachment ends
    // the save as a failure.
    for (int i = 1; saved && i <= request.attachments.size(); ++i) {
        const AttachmentInfo *attachment = request.attachments.at(i - 1);
        const QString name = QStringLiteral("attachment_%1").arg(i);
        // The data is Base64 text, written up to the first zero byte as the restore expects.
        saved = attachment && database->setTaskParam(id, name, attachment->filename) &&
                writeTextFile(directory, QString::fromLatin1(attachment->data.constData()), name);
    }
    return saved && saveNumbers(id, request.numbers) &&
           writeTextFile(directory, request.content, QStringLiteral("content"));
}

bool LocalTaskWriter::saveForward()
{
    // A forward writes no files and no directory, only parameters under its carried task id.
    const ForwardEntry &entry = *recordFromVariant<ForwardEntry>(argument);
    const int id = entry.taskid;
    return kindParam(id) && param(id, "objectid", entry.objectid) &&
           param(id, "objecttype", entry.objecttype) && param(id, "forward", entry.forward) &&
           param(id, "to", entry.to);
}

bool LocalTaskWriter::saveGroup()
{
    qtContactGroupInfo &group = *recordFromVariant<qtContactGroupInfo>(argument);
    const int id = assignTaskId(group.taskid);
    return kindParam(id) && param(id, "id", group.id) && param(id, "objecttype", group.type) &&
           param(id, "localid", group.localid) && param(id, "name", group.name) &&
           param(id, "status", group.status);
}

bool LocalTaskWriter::saveContact()
{
    qtContactInfo &contact = *recordFromVariant<qtContactInfo>(argument);
    const int id = assignTaskId(contact.taskid);
    return kindParam(id) && param(id, "id", contact.id) && param(id, "objecttype", contact.type) &&
           param(id, "localid", contact.localid) && param(id, "name", contact.name) &&
           param(id, "number", contact.number) && param(id, "gsmnumber", contact.gsmnumber) &&
           param(id, "groupid", contact.groupid) && param(id, "status", contact.status);
}

bool LocalTaskWriter::saveFolder()
{
    QelFolderInfo &folder = *recordFromVariant<QelFolderInfo>(argument);
    const int id = assignTaskId(folder.taskid);
    return kindParam(id) && param(id, "id", folder.id) && param(id, "localid", folder.localid) &&
           param(id, "name", folder.name) && param(id, "status", folder.status);
}

bool LocalTaskWriter::saveObjectsTask()
{
    ObjectsRequest &request = *recordFromVariant<ObjectsRequest>(argument);
    const int id = assignTaskId(request.taskid);
    return kindParam(id) && saveObjects(id, request);
}

bool LocalTaskWriter::saveMove()
{
    MoveToFolderRequest &request = *recordFromVariant<MoveToFolderRequest>(argument);
    const int id = assignTaskId(request.taskid);
    // A move without an object list still writes T_OBJECTS=0, through this empty request.
    const ObjectsRequest none;
    return kindParam(id) && param(id, "from_folderid", request.from_folderid) &&
           param(id, "to_folderid", request.to_folderid) &&
           saveObjects(id, request.objects ? *request.objects : none);
}
