#pragma once

#include "TaskRowSalvage.h"

#include <QList>
#include <QString>
#include <QVariantList>

class QSqlError;

// A cache file that SQLite reports as damaged: one whose pages fail its quick check, or that is not a
// database at all. Such a file is kept aside under a dated name, for whoever wants to look into it, and the
// persisted task rows that can still be read from it and its write-ahead log are carried over into the
// fresh cache that takes its place. The objects are not: the service has them all, and a first
// synchronisation brings them back.
//
// Only damage, or something in the file's place that is not the program's own, sets a file aside. A file that cannot be read for any other reason (a full disk, a folder
// that cannot be written, a lock, an I/O error) is left where it is: the next attempt may well read it.
class CacheRescue
{
public:
    enum class Verdict {
        Sound,    // missing (a new cache), or opens and passes the quick check
        Damaged,  // SQLite calls it corrupt or not a database, or its quick check finds problems
        Unusable, // could not be checked now, for a reason other than damage
        Foreign,  // not a plain file of this user with one name (a link, a second name, a FIFO): never read
        // The file is the program's own or missing, but something else is at the name of its journal, log or
        // log's index: nothing is read until that has gone aside (setAsideForeignJournals)
        ForeignJournal,
    };
    static Verdict examine(const QString &path);
    // Starts examine(path) on a thread of its own, so that a start checks its cache while it builds its
    // window; the next examine() of that path takes its verdict. Only for a file that nothing else writes
    // until then (the data's lock is held).
    static void examineAhead(const QString &path);
    // Waits for a check started ahead that no examine() took (a start that did not open its cache).
    static void dropAhead();
    // SQLITE_CORRUPT and SQLITE_NOTADB, whatever their extended codes.
    static bool isDamage(const QSqlError &error);

    // Reads the task rows the file still yields. False when nothing could be read for want of room (no
    // copy could be made, nor the file read in place): the rows may all be there, so the file is no more
    // given up than one on a full disk would be.
    bool salvage(const QString &path);
    // Moves whatever is at the name of the file's journal, log or log's index and is not a plain file of the
    // program's own to "<path>.damaged-<date and time><its suffix>", unread. False when a rename failed.
    bool setAsideForeignJournals(const QString &path);
    // What setAsideForeignJournals() moved: where each was, and where it went.
    struct Moved
    {
        QString from;
        QString to;
    };
    const QList<Moved> &foreignJournals() const { return m_foreignJournals; }

    // Renames the file, with a journal or log that holds something, to "<path>.damaged-<date and time>"
    // (empty journal files are removed). False when a rename failed; the file is then where it was.
    bool setAside(const QString &path);
    // Undoes setAside() once the fresh cache that was to take the rows could not be made: the damaged file
    // is still their only copy, and the next start rescues them again.
    bool putBack(const QString &path);

    // Where the file went; empty until setAside() succeeded.
    QString keptPath() const { return m_keptPath; }
    // Each row is {id, parameter, value}, in the order read.
    const QList<QVariantList> &taskRows() const { return m_taskRows; }
    // False when the task table could not be read at all: the queued changes, if any, are lost.
    bool tasksReadable() const { return m_salvage == TaskSalvage::Whole || m_salvage == TaskSalvage::Part; }
    // The whole table was read from the file with its log: a task it does not hold is finished.
    bool tasksWhole() const { return m_salvage == TaskSalvage::Whole; }

private:
    static Verdict examineNow(const QString &path);

    QString m_keptPath;
    QList<Moved> m_foreignJournals;
    QList<QVariantList> m_taskRows;
    TaskSalvage m_salvage = TaskSalvage::Unreadable;
};
