/*
 * Builds damaged or interrupted states of an SQLite cache file for tests, through short-lived
 * connections of its own under one fixed name. Some helpers write bytes into the file directly.
 * Others make SQLite write a log or journal, copy the file and that side file aside while the
 * connection still holds them, let the connection close, then put the copies back, so the file
 * looks as a killed writer leaves it. Checkpointing before damage puts every page in the file
 * itself.
 */
#include "CacheFileFaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

// Runs the work on a connection of its own to the file; the connection goes when the work is done.
template <typename Work> bool onConnection(const QString &path, Work work)
{
    bool done = false;
    {
        // The fixed name allows only one such connection at a time.
        QSqlDatabase cache = QSqlDatabase::addDatabase("QSQLITE", "faulting");
        cache.setDatabaseName(path);
        done = cache.open() && work(cache);
        cache.close();
    }
    // Outside the scope, so no QSqlDatabase handle of that name is alive when it is removed.
    QSqlDatabase::removeDatabase("faulting");
    return done;
}

bool checkpointAll(const QString &path)
{
    return onConnection(path, [](QSqlDatabase &cache) {
        // TRUNCATE copies every logged page into the file and empties the log, so the log cannot
        // undo a direct edit of the file.
        return QSqlQuery(cache).exec("PRAGMA wal_checkpoint(TRUNCATE)");
    });
}

// The file and its journal or log (suffix), as copied aside while a connection held them, put back in
// place of what closing that connection left.
bool putBack(const QString &copy, const QString &path, const QString &suffix)
{
    // Deletes whatever closing the connection left, including a shared-memory index that would no
    // longer match the restored log.
    for (const char *made : {"", "-journal", "-wal", "-shm"})
        QFile::remove(path + made);
    // An empty copied side file counts as failure: then no unfinished state was caught.
    return QFileInfo(copy + suffix).size() > 0 && QFile::copy(copy, path) &&
           QFile::copy(copy + suffix, path + suffix);
}

bool copyAside(const QString &path, const QString &copy, const QString &suffix)
{
    // Both copies are taken while the connection is still open, before its close can checkpoint or
    // delete the side file.
    return QFile::copy(path, copy) && QFile::copy(path + suffix, copy + suffix);
}

// The page that holds the table's root; 0 when it could not be read.
int rootPage(const QString &path, const QString &table)
{
    int page = 0;
    onConnection(path, [&](QSqlDatabase &cache) {
        QSqlQuery query(cache);
        // rootpage counts from 1, as damageCache's pageN does.
        query.prepare("SELECT rootpage FROM sqlite_master WHERE type = 'table' AND name = ?");
        query.addBindValue(table);
        page = query.exec() && query.next() ? query.value(0).toInt() : 0;
        return page > 0;
    });
    return page;
}

} // namespace

bool damageCache(const QString &path, const QString &damage, bool checkpoint)
{
    if (checkpoint && !checkpointAll(path))
        return false;
    if (damage.startsWith(QLatin1String("table "))) {
        const int page = rootPage(path, damage.mid(6));
        // Recurses as pageN, e.g. a root page of 5 overwrites bytes 16384 to 20479.
        return page > 0 && damageCache(path, QStringLiteral("page%1").arg(page), false);
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    // Offsets are counted in 4096-byte pages, SQLite's default page size.
    const qint64 pageSize = 4096;
    if (damage == QLatin1String("half"))
        return file.size() > 4 * pageSize && file.resize(file.size() / 2);
    const bool header = damage == QLatin1String("header");
    // header overwrites only SQLite's 100-byte header at the start of the first page.
    QByteArray noise(header ? 100 : pageSize, Qt::Uninitialized);
    for (char &byte : noise)
        byte = char(QRandomGenerator::global()->bounded(256));
    // N comes after "page": page1 starts at 0, page3 at 8192; a range past the file's end is
    // refused rather than written.
    const qint64 offset = header ? 0 : (damage.mid(4).toInt() - 1) * pageSize;
    return file.size() >= offset + noise.size() && file.seek(offset) && file.write(noise) == noise.size();
}

bool makeOtherDatabase(const QString &path)
{
    return onConnection(path, [](QSqlDatabase &database) {
        // Turns whatever is at the path, or a new file, into an SQLite database whose only table
        // is the user's.
        return QSqlQuery(database).exec(QStringLiteral("CREATE TABLE mine(x)"));
    });
}

bool growCache(const QString &path, int bytes)
{
    const bool grown = onConnection(path, [&](QSqlDatabase &cache) {
        QSqlQuery query(cache);
        // Inserts bytes/1000 rows of 1000 random bytes from a recursive counter, e.g. 5000000
        // bytes give 5000 rows; a remainder under 1000 is dropped.
        return query.exec("CREATE TABLE ballast(x)") &&
               query.exec(QStringLiteral("INSERT INTO ballast SELECT randomblob(1000) FROM "
                                         "(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<%1) "
                                         "SELECT i FROM n)")
                              .arg(bytes / 1000));
    });
    // The checkpoint moves the new pages out of the log, so the file itself grows.
    return grown && checkpointAll(path);
}

bool leaveInLog(const QString &path, const std::function<bool()> &writes)
{
    // The copies live in a temporary folder removed on return, after putBack has used them.
    const QTemporaryDir aside;
    const QString copy = aside.filePath("cache.db");
    const bool copied = onConnection(path, [&](QSqlDatabase &holder) {
        QSqlQuery read(holder);
        // The read stays unfinished while writes runs, and the file and its -wal are copied before
        // this connection closes.
        return read.exec("SELECT count(*) FROM localtask") && read.next() && writes() &&
               copyAside(path, copy, "-wal");
    });
    // Restored in place of what the close left, so the writes exist only in the log.
    return copied && putBack(copy, path, "-wal");
}

bool leaveHotJournal(const QString &path)
{
    const QTemporaryDir aside;
    const QString copy = aside.filePath("cache.db");
    const bool copied = onConnection(path, [&](QSqlDatabase &cache) {
        QSqlQuery query(cache);
        // A cache too small for the commit writes its pages into the file before the commit ends.
        const bool crashed =
            query.exec("PRAGMA journal_mode=DELETE") && query.exec("CREATE TABLE ballast(x)") &&
            query.exec("PRAGMA cache_size=10") && cache.transaction() &&
            query.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<300) "
                       "INSERT INTO ballast SELECT randomblob(1000) FROM n") &&
            copyAside(path, copy, "-journal");
        // Finishing the query and rolling back lets the connection close without error; putBack
        // then undoes what the rollback did.
        query.finish();
        cache.rollback();
        return crashed;
    });
    // The restored journal, with content, next to a file holding uncommitted pages is a hot
    // journal, which SQLite rolls back on its next open.
    return copied && putBack(copy, path, "-journal");
}
