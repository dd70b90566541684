// Objects remembered beside the mirror: those the service kept refusing to hand out, asked for again in every
// synchronisation cycle until a fetch settles them, and those that this account's creations made, which a
// later lookup of a lost answer must never take for another creation's.
#include "CacheDatabase.h"
#include "ObjectRef.h"
#include "qtObjectsInfo.h"

#include <QMutexLocker>
#include <QSqlQuery>
#include <QStringList>

bool CacheDatabase::rememberUnfetched(const ObjectRef &object, bool &isNew)
{
    QMutexLocker locker(&mutex);
    const QVariantList key{object.object, object.type};
    isNew = !hasRow(QStringLiteral("SELECT 1 FROM unfetched WHERE id=? AND type=?"), key);
    unfetchedMayExist = true;
    return run(QStringLiteral("REPLACE INTO unfetched(id,type) VALUES(?,?)"), key);
}

QList<ObjectRef> CacheDatabase::unfetchedObjects()
{
    QMutexLocker locker(&mutex);
    QList<ObjectRef> objects;
    QSqlQuery query(database);
    if (!run(query, QStringLiteral("SELECT id, type FROM unfetched ORDER BY rowid"), {}))
        return objects;
    while (query.next())
        objects.append(ObjectRef(query.value(0).toInt(), query.value(1).toInt()));
    return objects;
}

bool CacheDatabase::forgetUnfetched(const QList<ObjectRef> &objects)
{
    QMutexLocker locker(&mutex);
    return forgetRemembered(QStringLiteral("unfetched"), unfetchedMayExist, objects);
}

bool CacheDatabase::rememberClaimed(const ObjectRef &object, int stamp)
{
    QMutexLocker locker(&mutex);
    claimedMayExist = true;
    return run(QStringLiteral("REPLACE INTO claimed(id,type,stamp) VALUES(?,?,?)"),
               {object.object, object.type, stamp});
}

std::optional<bool> CacheDatabase::isClaimed(const ObjectRef &object)
{
    QMutexLocker locker(&mutex);
    QSqlQuery query(database);
    if (!run(query, QStringLiteral("SELECT 1 FROM claimed WHERE id=? AND type=?"), {object.object, object.type}))
        return std::nullopt;
    return query.next();
}

bool CacheDatabase::forgetClaimed(const qtObjectsInfo &snapshot)
{
    QMutexLocker locker(&mutex);
    if (!claimedMayExist)
        return true;
    QList<ObjectRef> removed;
    for (const ChangeEntry &entry : snapshot.removed)
        removed.append(ObjectRef(entry.object, entry.type));
    return forgetRemembered(QStringLiteral("claimed"), claimedMayExist, removed);
}

bool CacheDatabase::forgetClaimsBefore(int stamp)
{
    QMutexLocker locker(&mutex);
    if (!claimedMayExist)
        return true;
    return run(QStringLiteral("DELETE FROM claimed WHERE stamp < ?"), {stamp});
}

// Nearly every fetch finds the table empty: once it was seen so, nothing is asked of the database until an
// object is remembered again.
bool CacheDatabase::forgetRemembered(const QString &table, bool &mayExist, const QList<ObjectRef> &objects)
{
    if (objects.isEmpty() || !mayExist)
        return true;
    {
        QSqlQuery any(database);
        if (!run(any, QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(table), {}))
            return false;
        mayExist = any.next();
    }
    if (!mayExist)
        return true;
    QStringList rows;
    QVariantList values;
    for (const ObjectRef &object : objects) {
        rows += QStringLiteral("(?,?)");
        values << object.object << object.type;
    }
    return run(QStringLiteral("DELETE FROM %1 WHERE (id,type) IN (VALUES %2)").arg(table, rows.join(',')),
               values);
}
