/*
 * Keeps settings and task parameters as text in two SQLite tables, with every query run under the
 * object's mutex. Numbers are written as decimal text and parsed back on reading. Tasks are sets
 * of (id, parameter, value) rows; nextTaskId hands out ids from 1000 up, and rewriteTaskReferences
 * turns a task's local id into the one the service gave. The inbox and outbox ids are mirrored
 * into SettingsStore whenever they are stored or loaded.
 */
#include "CacheDatabase.h"
#include "CacheDatabaseDetail.h"
#include "SettingsStore.h"

#include <QMutexLocker>
#include <QSqlQuery>

bool CacheDatabase::setSetting(const QString &parameter, int value)
{
    // The number goes in as decimal text, which findSetting parses back with toInt.
    return setTextSetting(parameter, QString::number(value));
}

bool CacheDatabase::setTextSetting(const QString &parameter, const QString &value)
{
    return runLocked(QStringLiteral("replace into settings(parameter,value) values(?,?)"), {parameter, value});
}

int CacheDatabase::getSetting(const QString &parameter)
{
    // A missing setting and a stored 0 both give 0 here; findSetting tells them apart.
    return findSetting(parameter).value_or(0);
}

std::optional<int> CacheDatabase::findSetting(const QString &parameter)
{
    const std::optional<QString> text = findTextSetting(parameter);
    if (!text)
        return std::nullopt;
    // Text that is not a number, say "abc", still gives a set optional holding 0.
    return text->toInt();
}

std::optional<QString> CacheDatabase::findTextSetting(const QString &parameter)
{
    QMutexLocker locker(&mutex);
    QSqlQuery query(database);
    // A failed query and a missing row both end as nullopt.
    if (!run(query, QStringLiteral("SELECT value FROM settings WHERE parameter=?"), {parameter}) ||
        !query.next())
        return std::nullopt;
    return query.value(0).toString();
}

bool CacheDatabase::setInboxOutboxIds(int inboxId, int outboxId)
{
    // The && stops at the first failure, so OUTBOX_ID is not written when INBOX_ID fails.
    // SettingsStore still gets both values even then.
    const bool stored =
        setSetting(QStringLiteral("INBOX_ID"), inboxId) && setSetting(QStringLiteral("OUTBOX_ID"), outboxId);
    // Outside the database lock: the settings store's lock is always the innermost.
    SettingsStore::instance().setInboxId(inboxId);
    SettingsStore::instance().setOutboxId(outboxId);
    return stored;
}

bool CacheDatabase::loadInboxOutboxIds(int &inboxId, int &outboxId)
{
    inboxId = getSetting(QStringLiteral("INBOX_ID"));
    outboxId = getSetting(QStringLiteral("OUTBOX_ID"));
    // Only the outbox id is checked: an inbox id of 0 with outbox 5 still counts as loaded. A
    // failure leaves SettingsStore untouched.
    if (outboxId <= 0)
        return false;
    SettingsStore::instance().setInboxId(inboxId);
    SettingsStore::instance().setOutboxId(outboxId);
    return true;
}

bool CacheDatabase::setTaskParam(int taskId, const QString &parameter, const QString &value)
{
    return runLocked(QStringLiteral("replace into localtask(id,parameter,value) values(?,?,?)"),
                     {taskId, parameter, CacheDatabaseDetail::text(value)});
}

bool CacheDatabase::setTaskParam(int taskId, const QString &parameter, int value)
{
    return setTaskParam(taskId, parameter, QString::number(value));
}

QString CacheDatabase::getTaskParam(int taskId, const QString &parameter)
{
    QMutexLocker locker(&mutex);
    QSqlQuery query(database);
    if (!run(query, QStringLiteral("SELECT value FROM localtask WHERE parameter=? and id=?"),
             {parameter, taskId}) ||
        !query.next())
        return QString();
    // A failed query, a missing row and a stored empty value all give an empty string.
    return query.value(0).toString();
}

std::optional<bool> CacheDatabase::hasTaskRows(int taskId)
{
    QMutexLocker locker(&mutex);
    QSqlQuery query(database);
    if (!run(query, QStringLiteral("SELECT 1 FROM localtask WHERE id=? LIMIT 1"), {taskId}))
        return std::nullopt;
    // There are three outcomes: nullopt when the query failed, false when the task has no rows,
    // and true when it has at least one.
    return query.next();
}

bool CacheDatabase::deleteTask(int taskId)
{
    // Id 0 means there is nothing to delete, which counts as success.
    if (taskId == 0)
        return true;
    // Synced like the task's writing: a finished task that came back after a power cut would run again.
    if (!beginTransaction())
        return false;
    if (runLocked(QStringLiteral("delete from localtask where id=?"), {taskId}) && commitTransaction())
        return true;
    // A failed delete or commit is rolled back, so the task's rows stay whole.
    rollbackTransaction();
    return false;
}

bool CacheDatabase::deleteUnnumberedTasks()
{
    // Ids of zero or below are never given out by nextTaskId.
    return runLocked(QStringLiteral("delete from localtask where id<=0"), {});
}

int CacheDatabase::nextTaskId()
{
    QMutexLocker locker(&mutex);
    QSqlQuery query(database);
    // A task whose rows could not be stored leaves no trace in the table, yet its id may be in use (its
    // task still queued, a record numbered by it): the mark keeps the id from being given twice.
    int next = qMax(1000, taskIdMark + 1);
    if (query.exec(QStringLiteral("SELECT max(id) FROM localtask")) && query.next())
        next = qMax(next, query.value(0).toInt() + 1);
    // The mark only grows, so an id is never handed out twice within one object's life.
    taskIdMark = next;
    return next;
}

bool CacheDatabase::loadTaskParams(int taskId, QHash<QString, QString> &params)
{
    QMutexLocker locker(&mutex);
    QSqlQuery query(database);
    if (!run(query, QStringLiteral("SELECT parameter, value FROM localtask WHERE id=?"), {taskId}))
        return false;
    while (query.next())
        params.insert(query.value(0).toString(), query.value(1).toString());
    return true;
}

bool CacheDatabase::rewriteTaskReferences(int localId, int serviceId)
{
    QMutexLocker locker(&mutex);
    // Numbers are stored as decimal text. The numbered T_OBJECT_ rows hold ids; their TYPE and COUNT rows
    // do not, and local ids (1000 and up, negated) are never a type or a count anyway.
    return allOrNothing([&] {
        // For localId 1003 and serviceId 57, each id-bearing value "1003" becomes "57", and a
        // localid row holding "-1003" becomes "0".
        return run(QStringLiteral("UPDATE localtask SET value=? WHERE value=? AND (parameter IN "
                                  "('id','groupid','from_folderid','to_folderid') OR "
                                  "(parameter GLOB 'T_OBJECT_*_*' AND parameter NOT GLOB '*_TYPE' AND "
                                  "parameter NOT GLOB '*_COUNT'))"),
                   {QString::number(serviceId), QString::number(localId)}) &&
               run(QStringLiteral("UPDATE localtask SET value='0' WHERE parameter='localid' AND value=?"),
                   {QString::number(-localId)});
    });
}

bool CacheDatabase::canWrite()
{
    QMutexLocker locker(&mutex);
    return allOrNothing([&] {
        // The probe row is written and removed together, so a successful check leaves the settings
        // as they were.
        return run(QStringLiteral("replace into settings(parameter,value) values('write_check',1)"), {}) &&
               run(QStringLiteral("delete from settings where parameter='write_check'"), {});
    });
}

void CacheDatabase::loadTaskTypes(QMap<int, QString> &types)
{
    QMutexLocker locker(&mutex);
    QSqlQuery query(database);
    if (!run(query, QStringLiteral("SELECT id, value from localtask where parameter=? order by id"),
             {QStringLiteral("OBJECT_TYPE")}))
        return;
    // A failed query leaves the map as the caller passed it.
    while (query.next())
        types[query.value(0).toInt()] = query.value(1).toString();
}
