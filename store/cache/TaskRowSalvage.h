#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

// How far the persisted task rows ({id, parameter, value}) of a damaged cache file could be read.
enum class TaskSalvage {
    Whole,      // the whole table, from the file with its write-ahead log: a task it lacks is finished
    Part,       // rows up to damage, or from the file without its log or under a rebuilt header
    Unreadable, // every attempt reached the file and none could read the table: the damage took it
    NoRoom,     // a copy the reading needed found no room, and the file read where it is gave nothing
};

// Reads the task rows out of a damaged cache file, on copies so that the file itself stays as it was
// found: the file with its write-ahead log, which holds every change committed since the last checkpoint;
// under a rebuilt header on that same copy, for a header spoiled over pages that are still whole; then the
// file alone, as it stands and under a rebuilt header. The copies go beside the file, where the fresh cache
// is about to be written anyway, or else into the temporary folder, one at a time; where neither has room,
// the file is read in place, read-only, as it stands, and a salvage short of room says so.
TaskSalvage salvageTaskRows(const QString &path, QList<QVariantList> &rows);
