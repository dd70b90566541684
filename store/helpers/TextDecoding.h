#pragma once

#include <QByteArray>
#include <QString>

// A file's bytes as text, and how they were read.
struct DecodedText
{
    // Its lines end with a line feed, whether the file ended them with CR LF or, as old Mac tools do, with a
    // CR alone.
    QString text;
    // The encoding the bytes were read in, named as users know it: "UTF-8", "UTF-16", "Windows-1252", or the
    // legacy encoding of the system's locale.
    QString encoding;
    // A NUL outside UTF-16 and UTF-32: an image, an archive or a program rather than text. text is empty.
    bool binary = false;
};

// UTF-8 (with or without a byte-order mark), UTF-16 and UTF-32 with one, and UTF-16 without one (told by
// its zero bytes) as they are; bytes that are not valid UTF-8 in the legacy encoding they were written in:
// the system locale's where it names one, else Windows-1252, which western spreadsheets write.
DecodedText decodeText(const QByteArray &bytes);
