#pragma once

#include <QString>
#include <QStringList>

// Per-user locations and the owner-only files that hold credentials.
class PlatformPaths
{
public:
    // The per-user application-data directory (it may not exist yet).
    static QString dataLocation();

    // The per-user configuration directory (it may not exist yet).
    static QString configLocation();

    // Where the external contacts exporter is looked for: beside the executable. Absent by default.
    static QString contactsExporter();
    // For tests, which must not write beside their executable: the exporter's place from now on; an
    // empty path goes back to the place beside the executable.
    static void setContactsExporter(const QString &path);

    // Creates the missing parents of path, then path itself, each readable by its owner only whatever the
    // umask. An existing directory of this user is narrowed to its owner; a link to one is left as it is.
    // False when the directory does not exist afterwards, or is another user's.
    static bool makePrivateDirectory(const QString &path);
    // Closes the way to the program's own folders to other users: each folder from the home down to each
    // of them (such as ~/.local/share or ~/.config/autostart, which an older version made as the umask said)
    // that others may write into, and so rename a folder of the program's away or plant one, loses others'
    // write permission (and the group's, unless it is the user's own primary group), and nothing else, since
    // other programs share it. Folders above
    // the home and the home itself are never changed, nor is anything through a link, nor a folder whose
    // sticky bit keeps others from renaming what is not theirs. Returns the folders still open to others.
    static QStringList closeWayTo(const QStringList &ownFolders);
    // True for a real directory (no link) of this process's user that nobody else can write into.
    static bool isPrivateDirectory(const QString &path);
    // True when something at path exists and belongs to a user other than this process's.
    static bool isOwnedByAnotherUser(const QString &path);

    // Creates an empty file at path readable by its owner only, or narrows an existing file to its owner.
    // False when that fails or something other than a plain file of this user with one name is in the way
    // (whose mode stays as it was).
    static bool makePrivateFile(const QString &path);
};
