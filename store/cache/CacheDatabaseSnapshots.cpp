/*
 * Mirrors whole snapshots into the per-type tables, reads them back, and deletes, moves, re-flags
 * and checks the cached objects. Stores go through RecordTable<Record>: its store statement is
 * prepared once, then bound with each record's values. Deletion is driven by the deletions table,
 * indexed by object type minus one, so that a removed object takes its delivery list, contacts or
 * folder items with it. Each public operation takes the non-recursive mutex and writes through
 * inTransaction, which joins a unit the caller already holds. Calls that read or write a setting
 * therefore run before the lock is taken.
 */
#include "CacheDatabase.h"
#include "CacheDatabaseDetail.h"
#include "ChangeList.h"
#include "MoveToFolderRequest.h"
#include "ObjectType.h"
#include "RecordTable.h"
#include "qtFAXSentInfo.h"
#include "qtObjectsInfo.h"
#include "qtSMSSentInfo.h"

#include <QMutexLocker>
#include <QSet>
#include <QSqlQuery>
#include <algorithm>
#include <array>
#include <initializer_list>

namespace {

// What deleting an object of a type takes, in order; each statement takes the object id. A delivery list
// goes before the items through which its statement finds it.
const std::array<std::initializer_list<const char *>, 7> deletions = {{
    {"delete from recipients where id=? and type=1", "delete from faxsent where id=?"},
    {"delete from faxreceived where id=?"},
    {"delete from voicereceived where id=?"},
    {"delete from recipients where id=? and type=4", "delete from smssent where id=?"},
    {"delete from contact where groupid=?", "delete from contactgroup where id=?"},
    {"delete from contact where id=?"},
    {"delete from recipients where type=4 and id in (select id from smssent where folderid=?)",
     "delete from smssent where folderid=?",
     "delete from recipients where type=1 and id in (select id from faxsent where folderid=?)",
     "delete from faxsent where folderid=?", "delete from faxreceived where folderid=?",
     "delete from voicereceived where folderid=?", "delete from folder where id=?"},
}};

// The sent and received items (types 1 to 4), the only types that have a folder and a read status.
bool isItemType(int type)
{
    return type >= ObjectType::FaxSent && type <= ObjectType::SmsSent;
}

} // namespace

template <typename Record> bool CacheDatabase::storeRows(const QList<Record> &records)
{
    // An empty list returns true without preparing anything, so a table with no RecordTable rows
    // to write costs no statement.
    if (records.isEmpty())
        return true;
    QSqlQuery query(database);
    if (!query.prepare(QString::fromLatin1(RecordTable<Record>::store)))
        return false;
    for (const Record &record : records) {
        for (const QVariant &value : RecordTable<Record>::values(record))
            query.addBindValue(value);
        // A failing row ends its table's batch; the rows before it stay written.
        if (!query.exec())
            return false;
    }
    return true;
}

template <typename Record> int CacheDatabase::countNew(const QList<Record> &records)
{
    QSqlQuery query(database);
    // The table comes from the first record's type; an empty list or a failed prepare counts
    // nothing.
    if (records.isEmpty() ||
        !query.prepare(
            QStringLiteral("SELECT count(*) FROM %1 WHERE id = ?").arg(tableName(records.first().type))))
        return 0;
    int fresh = 0;
    for (const Record &record : records) {
        // Only unread records (status 0) can be fresh. For example, three faxes with one read and
        // one of the two unread already cached give 1.
        if (record.status != 0)
            continue;
        query.addBindValue(record.id);
        if (query.exec() && query.next() && query.value(0).toInt() == 0)
            ++fresh;
    }
    return fresh;
}

bool CacheDatabase::storeObjects(const qtObjectsInfo &snapshot, int &fresh)
{
    QMutexLocker locker(&mutex);
    fresh = 0;
    // One transaction: a full review of a large account must not cost one disk sync per row. A table whose
    // rows fail does not stop the others.
    return inTransaction([&] {
        // Each table's storeRows runs before the && so that one failing table never keeps the
        // later tables from being stored; the result is still false.
        bool stored = storeRows(snapshot.folders);
        stored = storeRows(snapshot.contactgroups) && stored;
        // Counted before the rows of the list are written, against what the table held until now.
        fresh += countNew<qtFAXReceivedInfo>(snapshot.faxesreceived);
        stored = storeRows(snapshot.faxesreceived) && stored;
        fresh += countNew<qtVOICEReceivedInfo>(snapshot.voicesreceived);
        stored = storeRows(snapshot.voicesreceived) && stored;
        stored = storeRows(snapshot.faxessent) && stored;
        stored = storeRows(snapshot.smsessent) && stored;
        return storeRows(snapshot.contacts) && stored;
    });
}

bool CacheDatabase::storeObjectsWithShift(const qtObjectsInfo &snapshot, int &fresh)
{
    // The shift is written first, as a setting of its own under its own lock, so it must stay
    // outside storeObjects' lock. Both are attempted and the result is false when either failed.
    const bool shifted = setTimeShift(snapshot.shifttime);
    return storeObjects(snapshot, fresh) && shifted;
}

template <typename Record> void CacheDatabase::loadRows(QList<Record> &records)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    // The record only serves to find the table and as a buffer that read() overwrites; each append
    // stores a copy.
    Record record(0, 0);
    // Sized once: a list of many thousand records grown by appends copies them over and over.
    if (query.exec(QStringLiteral("SELECT count(*) FROM %1").arg(tableName(record.type))) && query.next())
        records.reserve(records.size() + query.value(0).toLongLong());
    // On failure the list keeps only what it held before, and nothing reports it.
    if (!query.exec(QString::fromLatin1(RecordTable<Record>::load)))
        return;
    while (query.next()) {
        RecordTable<Record>::read(query, record);
        records.append(record);
    }
}

template <typename Record> bool CacheDatabase::loadRow(int id, std::unique_ptr<BaseForView> &item)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.prepare(QString::fromLatin1(RecordTable<Record>::load) + QStringLiteral(" WHERE id = ?")))
        return false;
    query.addBindValue(id);
    if (!query.exec())
        return false;
    // The item is cleared only after the query ran, so a failure leaves it as it was; a missing
    // row leaves it null.
    item.reset();
    if (query.next()) {
        auto record = std::make_unique<Record>(0, 0);
        RecordTable<Record>::read(query, *record);
        item = std::move(record);
    }
    return true;
}

bool CacheDatabase::loadSentItem(int objectType, int id, std::unique_ptr<BaseForView> &item)
{
    QMutexLocker locker(&mutex);
    if (objectType == ObjectType::SmsSent)
        return loadRow<qtSMSSentInfo>(id, item);
    if (objectType == ObjectType::FaxSent)
        return loadRow<qtFAXSentInfo>(id, item);
    // Any type but a sent SMS or fax is refused with the item left untouched.
    return false;
}

void CacheDatabase::loadAll(qtObjectsInfo &snapshot)
{
    // timeShift() locks the mutex itself, so it must run before the locker here, or the thread
    // would wait on itself.
    snapshot.shifttime = timeShift();
    QMutexLocker locker(&mutex);
    loadRows(snapshot.faxessent);
    loadRows(snapshot.faxesreceived);
    loadRows(snapshot.voicesreceived);
    loadRows(snapshot.smsessent);
    loadRows(snapshot.contactgroups);
    loadRows(snapshot.contacts);
    loadRows(snapshot.folders);
}

bool CacheDatabase::deleteIds(const QMap<int, QList<int>> &idsByType)
{
    // Nearly every fetch removes nothing.
    if (std::all_of(idsByType.cbegin(), idsByType.cend(), [](const QList<int> &ids) { return ids.isEmpty(); }))
        return true;
    // The loop visits only types 1 to 7, so map keys outside that range are ignored.
    QMutexLocker locker(&mutex);
    return inTransaction([&] {
        bool deleted = true;
        for (int type = ObjectType::FaxSent; type <= ObjectType::Folder; ++type) {
            const QList<int> ids = idsByType.value(type);
            if (ids.isEmpty())
                continue;
            // A statement that fails does not stop the others of its type.
            for (const char *statement : deletions[type - 1])
                deleted = runForEach(QString::fromLatin1(statement), ids) && deleted;
        }
        return deleted;
    });
}

bool CacheDatabase::deleteObjectList(const QList<ChangeEntry> &entries)
{
    QMap<int, QList<int>> idsByType;
    for (const ChangeEntry &entry : entries) {
        // Only removals of the seven cached types are kept; other actions and types are dropped
        // here.
        if (entry.action == -1 && CacheDatabaseDetail::isStoredType(entry.type))
            idsByType[entry.type].append(entry.object);
    }
    return deleteIds(idsByType);
}

bool CacheDatabase::deleteObjects(const ObjectsRequest &request)
{
    return deleteIds(request.objects);
}

void CacheDatabase::collectRemoved(ChangeList &list)
{
    // idsOfType keeps only entries of its own type, so the -1 entries appended for earlier types
    // never change what later types count as named.
    for (int type = ObjectType::FaxSent; type <= ObjectType::Folder; ++type)
        collectRemovedOfType(type, idsOfType(type, list.entries), list);
}

void CacheDatabase::collectRemovedOfType(int objectType, const QList<int> &named, ChangeList &list)
{
    // Every entry of the type counts as named, whatever its action. For example, with contacts 5
    // and 6 cached and only 5 listed, (6, 6, -1) is appended.
    const QSet<int> listed(named.cbegin(), named.cend());
    QMutexLocker locker(&mutex);
    QSqlQuery query(database);
    query.setForwardOnly(true);
    // When the table cannot be read, nothing is appended for that type.
    if (!query.exec(QStringLiteral("SELECT id FROM %1").arg(tableName(objectType))))
        return;
    while (query.next()) {
        const int id = query.value(0).toInt();
        if (!listed.contains(id))
            list.entries.append(ChangeEntry(id, objectType, -1));
    }
}

bool CacheDatabase::moveObjects(const MoveToFolderRequest &request)
{
    if (!request.objects)
        return true;
    bool moved = true;
    for (auto it = request.objects->objects.cbegin(); it != request.objects->objects.cend(); ++it) {
        // Only types 1 to 4 can be moved; each type is its own locked unit, and one failing type
        // does not stop the others.
        if (isItemType(it.key()) && !it.value().isEmpty())
            moved = moveObjectsOfType(it.key(), it.value(), request.to_folderid) && moved;
    }
    return moved;
}

bool CacheDatabase::moveObjectsOfType(int objectType, const QList<int> &ids, int folderId)
{
    QMutexLocker locker(&mutex);
    return inTransaction([&] {
        return runForEach(QStringLiteral("update %1 set folderid=? where id=?").arg(tableName(objectType)),
                          ids, {folderId});
    });
}

bool CacheDatabase::setReadStatus(const ObjectsRequest &request, bool read)
{
    QMutexLocker locker(&mutex);
    return inTransaction([&] {
        bool changed = true;
        // Read is stored as status 1, unread as 0, the value countNew tests.
        for (int type = ObjectType::FaxSent; type <= ObjectType::SmsSent; ++type) {
            const QList<int> ids = request.objects.value(type);
            if (!ids.isEmpty())
                changed =
                    runForEach(QStringLiteral("update %1 set status = ? where id=?").arg(tableName(type)),
                               ids, {read ? 1 : 0}) &&
                    changed;
        }
        return changed;
    });
}

bool CacheDatabase::folderHasNoQueuedItems(int folderId)
{
    {
        // The braces release the lock before the second query takes it again; the mutex is not
        // recursive.
        QMutexLocker locker(&mutex);
        if (hasRow(
                QStringLiteral("SELECT 1 FROM faxsent where (sentstatus==2 or sentstatus==-2 or type=16) and "
                               "folderid=?"),
                {folderId}))
            return false;
    }
    QMutexLocker locker(&mutex);
    // Sent SMS have the same sentstatus test without the type clause.
    return !hasRow(
        QStringLiteral("SELECT 1 FROM smssent where (sentstatus==2 or sentstatus==-2) and folderid=?"),
        {folderId});
}
