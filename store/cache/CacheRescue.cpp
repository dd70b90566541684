#include "CacheRescue.h"

#include "OwnConnection.h"
#include "OwnFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSqlError>
#include <QSqlQuery>
#include <cerrno>
#include <future>
#include <sys/stat.h>

namespace {

// The files SQLite keeps beside a database. One that holds something goes aside with it (the fresh cache
// would replay a damaged file's journal); the empty ones that a check leaves are only removed. The index of
// the log ("-shm") is rebuilt from the log whenever it is missing.
const char *const journalSuffixes[] = {"-journal", "-wal"};
const char *const indexSuffix = "-shm";
const char *const besideSuffixes[] = {"-journal", "-wal", "-shm"};

const int sqliteCorrupt = 11;
const int sqliteNotADatabase = 26;

// False for a file whose first bytes are readable and not SQLite's; an empty file is a new database.
bool hasDatabaseHeader(QFile &file)
{
    const QByteArray start = file.read(16);
    return start.isEmpty() || start == QByteArray("SQLite format 3\0", 16);
}

// Something beside the file at the name of one of SQLite's files that is not the program's own: SQLite
// would read it and write through it as it does the file.
bool isForeign(const QString &path)
{
    struct stat status = {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && !OwnFile::isOwn(status);
}

bool hasForeignJournal(const QString &path)
{
    for (const char *suffix : besideSuffixes) {
        if (isForeign(path + QLatin1String(suffix)))
            return true;
    }
    return false;
}

// The name a file set aside takes, with the suffix of the SQLite file it was.
QString keptName(const QString &path, const char *suffix = "")
{
    return path + QStringLiteral(".damaged-") +
           QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")) + QLatin1String(suffix);
}

// Whether a journal beside the file may have to be rolled back before the file can be read.
bool hasHotJournalCandidate(const QString &path)
{
    return QFileInfo(path + QStringLiteral("-journal")).size() > 0;
}

// A check started ahead of its examine(): the file's path and the verdict to come.
struct AheadCheck
{
    QString path;
    std::future<CacheRescue::Verdict> verdict;
};

AheadCheck &aheadCheck()
{
    static AheadCheck check;
    return check;
}

QMutex aheadMutex;

} // namespace

bool CacheRescue::isDamage(const QSqlError &error)
{
    // The driver reports the primary code or an extended one, whose low byte is the primary.
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    return ok && (code == sqliteCorrupt || code == sqliteNotADatabase);
}

void CacheRescue::examineAhead(const QString &path)
{
    dropAhead();
    // The database driver is made here first, so that its plugin's object belongs to this thread rather than
    // to the check's, which ends.
    const QString name = ownConnectionName();
    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    QSqlDatabase::removeDatabase(name);
    QMutexLocker locker(&aheadMutex);
    aheadCheck() = {path, std::async(std::launch::async, [path] { return examineNow(path); })};
}

void CacheRescue::dropAhead()
{
    std::future<Verdict> verdict;
    {
        QMutexLocker locker(&aheadMutex);
        verdict = std::move(aheadCheck().verdict);
    }
    if (verdict.valid())
        verdict.wait();
}

CacheRescue::Verdict CacheRescue::examine(const QString &path)
{
    std::future<Verdict> ahead;
    {
        QMutexLocker locker(&aheadMutex);
        if (aheadCheck().path == path)
            ahead = std::move(aheadCheck().verdict);
    }
    // Taken once: a later examine() checks the file as it is then.
    if (ahead.valid())
        return ahead.get();
    dropAhead();
    return examineNow(path);
}

CacheRescue::Verdict CacheRescue::examineNow(const QString &path)
{
    // Nothing is opened through a link, nor a file of another name written: SQLite would follow both, at
    // the journals' names as at the file's, a new file's too.
    struct stat status = {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0) {
        if (errno != ENOENT)
            return Verdict::Unusable;
        return hasForeignJournal(path) ? Verdict::ForeignJournal : Verdict::Sound;
    }
    if (!OwnFile::isOwn(status))
        return Verdict::Foreign;
    if (hasForeignJournal(path))
        return Verdict::ForeignJournal;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Verdict::Unusable;
    if (!hasDatabaseHeader(file))
        return Verdict::Damaged;
    file.close();
    // A hot journal is rolled back only by a connection that may write; elsewhere a read-only one, since a
    // writing connection to a damaged file in the log's format would copy the log into it on closing.
    const QString options =
        hasHotJournalCandidate(path) ? QString() : QStringLiteral("QSQLITE_OPEN_READONLY");
    Verdict verdict = Verdict::Unusable;
    withOwnConnection(path, options, [&](QSqlDatabase &database) {
        if (!database.isOpen()) {
            verdict = isDamage(database.lastError()) ? Verdict::Damaged : Verdict::Unusable;
            return;
        }
        QSqlQuery query(database);
        if (!query.exec(QStringLiteral("PRAGMA quick_check"))) {
            verdict = isDamage(query.lastError()) ? Verdict::Damaged : Verdict::Unusable;
            return;
        }
        // One row "ok" for a sound file; the problems found, one per row, otherwise.
        const bool ok = query.next() && query.value(0).toString() == QLatin1String("ok") && !query.next();
        if (ok)
            verdict = Verdict::Sound;
        else
            verdict = query.lastError().isValid() && !isDamage(query.lastError()) ? Verdict::Unusable
                                                                                  : Verdict::Damaged;
    });
    return verdict;
}

bool CacheRescue::salvage(const QString &path)
{
    m_taskRows.clear();
    // Something other than a file in its place holds no rows.
    m_salvage = QFileInfo(path).isFile() ? salvageTaskRows(path, m_taskRows) : TaskSalvage::Unreadable;
    return m_salvage != TaskSalvage::NoRoom;
}

bool CacheRescue::setAsideForeignJournals(const QString &path)
{
    QDir folder;
    for (const char *suffix : besideSuffixes) {
        const QString journal = path + QLatin1String(suffix);
        if (!isForeign(journal))
            continue;
        // The name moves, never what it leads to: the file of another name keeps its content and mode.
        const QString kept = keptName(path, suffix);
        if (!folder.rename(journal, kept))
            return false;
        m_foreignJournals.append({journal, kept});
    }
    return true;
}

bool CacheRescue::setAside(const QString &path)
{
    const QString kept = keptName(path);
    QDir folder;
    // The journals first: one left in place would be taken for the fresh cache's.
    for (const char *suffix : journalSuffixes) {
        const QString journal = path + QLatin1String(suffix);
        const QFileInfo info(journal);
        if (!info.exists())
            continue;
        const bool moved =
            info.size() > 0 ? folder.rename(journal, kept + QLatin1String(suffix)) : QFile::remove(journal);
        if (!moved)
            return false;
    }
    const QString index = path + QLatin1String(indexSuffix);
    if (QFileInfo::exists(index) && !QFile::remove(index))
        return false;
    if (!folder.rename(path, kept))
        return false;
    m_keptPath = kept;
    return true;
}

bool CacheRescue::putBack(const QString &path)
{
    if (m_keptPath.isEmpty())
        return true;
    // What the failed attempt made in its place goes first.
    for (const QString &made : {path, path + "-journal", path + "-wal", path + QLatin1String(indexSuffix)})
        QFile::remove(made);
    QDir folder;
    bool back = folder.rename(m_keptPath, path);
    for (const char *suffix : journalSuffixes) {
        if (QFileInfo::exists(m_keptPath + QLatin1String(suffix)))
            back = folder.rename(m_keptPath + QLatin1String(suffix), path + QLatin1String(suffix)) && back;
    }
    if (back)
        m_keptPath.clear();
    return back;
}
