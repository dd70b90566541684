#pragma once

#include <QString>
#include <functional>

// One usable line of a recipients file: the number normalised, and the name beside it (may be empty).
struct FileRecipient
{
    QString number;
    QString name;
    int line = 0; // from 1
    // The number as typed lacks its country code: the "+" before its digits would make it another
    // country's number.
    bool national = false;
};

// How a recipients file was read: to its end (in the encoding named), or not at all.
struct RecipientsFileRead
{
    enum Status { Read, NoFile, TooLarge, NotText };
    Status status = NoFile;
    QString encoding;
};

// The largest recipients file read: far more than 2000 named lines, small enough to read at once.
constexpr qint64 maxRecipientsFileSize = 1024 * 1024;

// Reads a recipients file: one recipient per line (LF, CR LF or CR ends a line), either a number alone or a
// name and a number separated by ";" or "," or, in a line without them, by a tab. Fields are read as the
// contacts import reads them (ContactsCsvReader: quoted fields, stray quotes, formula guards), so that a
// contacts export serves as a recipients file, and the text is decoded as decodeText() does. Hands every
// record whose number holds a digit to take, in file order and duplicates included, until take returns
// false. NoFile when path names no readable file, TooLarge (nothing read) above maxRecipientsFileSize,
// NotText (nothing read) for an image, an archive or a program.
RecipientsFileRead readRecipientsFile(const QString &path, const std::function<bool(const FileRecipient &)> &take);
