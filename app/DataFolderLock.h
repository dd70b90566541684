#pragma once

#include <QCoreApplication>
#include <QLockFile>
#include <QString>

// One running copy of the program owns the per-user data folder: the settings and every customer's cache
// with its persisted tasks, which two copies would both send. The single-instance channel lives in the
// runtime folder, which two starts on the same data need not share (a shell without the session's runtime
// folder, a home shared by two machines); this lock lives beside the data. It is judged stale only by its
// process: a copy killed without releasing it never blocks the next start, and one that runs for days
// never loses it.
class DataFolderLock
{
    Q_DECLARE_TR_FUNCTIONS(DataFolderLock)

public:
    enum class Claim {
        Owner,     // this copy holds the folder until the object goes
        Forwarded, // the copy that holds it heard this start's "show"
        InUse,     // another copy holds it and could not be reached; errorText() names it
        NoLock,    // no lock can be made in the folder (a full disk, a read-only folder); errorText() says why
    };

    explicit DataFolderLock(const QString &folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock &) = delete;
    DataFolderLock &operator=(const DataFolderLock &) = delete;

    // Takes the lock, or hands "show" to the copy that holds it. channel is the socket where this copy
    // hears "show"; the owner leaves its own in the folder for later starts. Blocks for a few seconds at
    // most while the owner has not said yet where it listens.
    Claim claim(const QString &channel);
    QString errorText() const { return m_error; }

private:
    QString channelFilePath() const;
    QString ownerChannel() const;
    void recordChannel(const QString &channel);

    QString m_folder;
    QLockFile m_lock;
    QString m_error;
};
