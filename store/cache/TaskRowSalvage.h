#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

// How far the persisted task rows ({id, parameter, value}) of a damaged cache file could be read.
enum class TaskSalvage {
    Whole,      // the whole table, from the file with its write-ahead log: a task it lacks is finished
    Part,       // rows up to damage, or from the file without its log or under a rebuilt header
    Unreadable, // every attempt reached the file and none could read the table: the damage took it
    NoRoom,     // no copy of the file could be made, nor the file read where it is: nothing is known
};

// Reads the task rows out of a damaged cache file, on copies so that the file itself stays as it was
// found: the file with its write-ahead log, which holds every change committed since the last checkpoint;
// then the file alone; then the file under a rebuilt header, for a header spoiled over pages that are still
// whole. The copies go beside the file, where the fresh cache is about to be written anyway, or else into
// the temporary folder; where neither has room, the file is read in place, read-only, as it stands.
TaskSalvage salvageTaskRows(const QString &path, QList<QVariantList> &rows);
