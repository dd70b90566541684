#pragma once

#include <QByteArray>
#include <QString>

// A lock the kernel holds on an open file for as long as this object (and so the process) lives. Nothing a
// crash leaves behind can hold it: the file may be empty, garbled or left from a copy killed long ago, and
// taking the lock writes nothing, so a full disk does not stop it either. The file is opened as it is, never
// truncated; what is written into it is a best-effort note for whoever finds the lock taken.
class FileLock
{
public:
    enum class Result {
        Locked,   // this object holds the lock until it goes
        Busy,     // another open file holds it
        NotAFile, // something other than a plain file of this user with one name is in the lock's place
        Failed,   // the file can neither be made nor opened, or takes no lock; errorString() says why
    };

    explicit FileLock(const QString &path) : m_path(path) {}
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    // Does not wait for another holder, nor on whatever is in the file's place.
    Result tryLock();
    // True while the file locked is still the one at the path: removed or replaced (a rename over it), it
    // keeps nobody else from taking a lock on the file now there.
    bool isAtPath() const;
    // Gives the lock up; tryLock() takes it on the file then at the path.
    void unlock();
    // Writes the note over the file's start, without truncation: a note no longer than the one before takes
    // no room on the disk. Shorter notes are padded with blank lines. False when it could not be written.
    bool writeNote(const QByteArray &note);
    // What the holder wrote, or whatever is in the file; empty when nothing can be read.
    static QByteArray readNote(const QString &path);

    QString path() const { return m_path; }
    QString errorString() const { return m_error; }

private:
    QString m_path;
    QString m_error;
    int m_descriptor = -1;
};
