#pragma once

#include <QDateTime>
#include <optional>

// What the end of a desktop session lost: changes that could not be saved while nobody could be asked
// about them. The note lives in the customer folder for the next log-in to tell. Its file is made at its
// full size at each log-in, while the data can be written, so that the note is written into blocks the file
// already has: a disk that has become full since, or a cache file that cannot be written, still takes it.
class SessionEndNote
{
public:
    struct Loss
    {
        QDateTime when;
        int changes = 0;
    };

    // At log-in, the customer folder open: the loss the last session's end noted, if any, taken out of the
    // note, whose file is then ready for this session's end.
    std::optional<Loss> takeAtLogIn();
    // Notes the changes lost now, on the disk before it returns; false when that failed.
    bool write(int changes);

private:
    // Writes text at the start of the file, the rest of its size blank, and syncs it; an empty text clears
    // the note. Makes the file where it is missing.
    static bool overwrite(const QByteArray &text);
};
