#pragma once

#include "FileLock.h"

#include <QCoreApplication>
#include <QString>

// One running copy of the program owns the per-user data folder: the settings and every customer's cache
// with its persisted tasks, which two copies would both send. The single-instance channel lives in the
// runtime folder, which two starts on the same data need not share (a shell without the session's runtime
// folder, a home shared by two machines); this lock lives beside the data. The kernel holds it for the
// owner's life: whatever a crash leaves in the file, the next start takes it, and a full disk does not stop
// it. The owner notes in the file who it is and where it hears "show", for later starts.
class DataFolderLock
{
    Q_DECLARE_TR_FUNCTIONS(DataFolderLock)

public:
    enum class Claim {
        Owner,     // this copy holds the folder until the object goes
        Forwarded, // the copy that holds it heard this start's "show"
        InUse,     // another copy holds it and could not be reached; errorText() names it
        NotALock,  // something that cannot be a lock is in its place; errorText() names it
        NoLock,    // no lock can be made in the folder (a read-only folder without one); errorText() says why
    };

    // endingWaitMs: how long a start waits for a copy that is ending (a minute; shorter for tests).
    explicit DataFolderLock(const QString &folder, int endingWaitMs = 60000);
    DataFolderLock(const DataFolderLock &) = delete;
    DataFolderLock &operator=(const DataFolderLock &) = delete;

    // Takes the lock, or hands "show" to the copy that holds it. channel is the socket where this copy
    // hears "show". Blocks for a few seconds at most while the owner has not said yet where it listens, and
    // for up to the ending wait while the owner is ending (noteEnding()), saying so on the terminal.
    Claim claim(const QString &channel);
    // This copy is ending: a later start waits for it to let go instead of asking it to show itself.
    void noteEnding();
    QString errorText() const { return m_error; }

    // While the program runs, before it sends a change: empty while this copy holds the lock on the file at
    // the lock's path, else why it does not, for the user. A lock file removed, or replaced by a rename, is
    // locked again at its path; where another copy has taken the new one, or no lock can be had, this copy
    // must send nothing. Never blocks.
    QString whyNotHeld();

private:
    QString inUseText() const;
    // Takes the lock on the file at the path and notes the channel in it; the claim's result.
    FileLock::Result lockAndNote();

    QString m_folder;
    FileLock m_lock;
    int m_endingWaitMs;
    QString m_channel;
    QString m_error;
    bool m_held = false;
};
