#pragma once

#include "HttpReply.h"

#include <QByteArray>
#include <QHash>
#include <QString>

// Files served by plain GET under "/files/<name>" (the update installer), each
// served whole, refused with 404, cut off halfway, followed by filler for ever
// without a length, or a byte every intervalMs after the head, as the tests ask.
// A file with a location is a redirect there (302), its content the redirect's
// body, served the same ways.
class FileShelf
{
public:
    enum class Mode { Serve, NotFound, Cut, Endless, Trickle };

    // False when the name is not a plain file name.
    bool put(const QString &name, const QByteArray &content, Mode mode = Mode::Serve, int intervalMs = 1000,
             const QByteArray &location = {});
    bool setMode(const QString &name, Mode mode, int intervalMs = 1000);
    // Adds every regular file of the directory; false when it cannot be read.
    bool addDirectory(const QString &path);
    HttpReply get(const QString &name) const;

    static bool isPlainName(const QString &name);

private:
    struct Entry
    {
        QByteArray content;
        Mode mode = Mode::Serve;
        int intervalMs = 1000;
        QByteArray location;
    };
    QHash<QString, Entry> files;
};
