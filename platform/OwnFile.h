#pragma once

#include <QByteArray>
#include <QString>

struct stat;

// A file the program keeps for itself (a lock, a note, a settings file), opened so that nothing planted in
// its place leads the program elsewhere: no link is followed, opening never waits on a FIFO or a device, and
// only a plain file of this user with a single name is taken for it. A link, a second name of another file,
// or anything else at the path is "foreign": the program neither reads it nor writes through it.
class OwnFile
{
public:
    enum class Access {
        Read,   // an existing file, read only
        Write,  // an existing file, read and write
        Create, // read and write, made owner-only when missing; an existing one is narrowed to its owner
    };
    enum class Status { Open, Missing, Foreign, Failed };

    OwnFile() = default;
    ~OwnFile();
    OwnFile(const OwnFile &) = delete;
    OwnFile &operator=(const OwnFile &) = delete;

    // Closes what was open before. error() holds the system's error number unless it is Open.
    Status open(const QString &path, Access access);
    // Removes what is at path (never a folder, which only fails) and makes an owner-only file there: for a
    // file of the program's own that must not be written through whatever was planted in its place.
    Status replace(const QString &path);
    // open() with Create, then replace() when the file found there is foreign.
    Status openOrReplace(const QString &path);

    int descriptor() const { return m_descriptor; }
    // Hands the descriptor over to the caller, who closes it.
    int release();
    int error() const { return m_error; }

    // At most the first most bytes of the file of the program's own at path; empty when there is none (it is
    // missing, foreign or cannot be read).
    static QByteArray readStart(const QString &path, qsizetype most);
    // A plain file of this user with one name.
    static bool isOwn(const struct stat &status);

private:
    Status opened(Access access);

    int m_descriptor = -1;
    int m_error = 0;
};
