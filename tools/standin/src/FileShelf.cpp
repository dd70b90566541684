/*
 * Keeps named file contents in memory, each with a serving mode, an interval and an optional
 * redirect location. get turns an entry into a reply whose cut, filler or trickle fields tell the
 * connection how to send it. put and addDirectory add entries, replacing any entry of the same
 * name, and setMode changes how an existing entry is served.
 */
#include "FileShelf.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <limits>

bool FileShelf::isPlainName(const QString &name)
{
    // Rejects names that could reach another directory through a separator or a dot entry.
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\\');
}

bool FileShelf::put(const QString &name, const QByteArray &content, Mode mode, int intervalMs,
                    const QByteArray &location)
{
    // A CR or LF in the location would split the Location header line, so such locations are
    // refused.
    if (!isPlainName(name) || location.contains('\r') || location.contains('\n'))
        return false;
    files.insert(name, {content, mode, intervalMs, location});
    return true;
}

bool FileShelf::setMode(const QString &name, Mode mode, int intervalMs)
{
    auto found = files.find(name);
    if (found == files.end())
        return false;
    found->mode = mode;
    found->intervalMs = intervalMs;
    return true;
}

bool FileShelf::addDirectory(const QString &path)
{
    const QDir dir(path);
    if (!dir.exists())
        return false;
    for (const QFileInfo &info : dir.entryInfoList(QDir::Files)) {
        QFile file(info.absoluteFilePath());
        // Stops at the first unreadable file, leaving the files added before it on the shelf.
        if (!file.open(QIODevice::ReadOnly))
            return false;
        put(info.fileName(), file.readAll());
    }
    return true;
}

HttpReply FileShelf::get(const QString &name) const
{
    const auto found = files.constFind(name);
    if (found == files.constEnd() || found->mode == Mode::NotFound)
        return HttpReply::make(404, "text/plain", "no such file\n");
    HttpReply reply = HttpReply::make(found->location.isEmpty() ? 200 : 302, "application/octet-stream",
                                      found->content);
    // The Location header goes in right after the status line.
    if (!found->location.isEmpty())
        reply.bytes.insert(reply.bytes.indexOf("\r\n") + 2, "Location: " + found->location + "\r\n");
    // This is the head's length, since the content is the reply's tail. Example: 1000 content
    // bytes in a 1180-byte reply give 180, and Cut then stops at 680.
    const qsizetype headSize = reply.bytes.size() - found->content.size();
    switch (found->mode) {
    case Mode::Cut:
        reply.cutAfter = headSize + found->content.size() / 2;
        break;
    case Mode::Endless: {
        // No length: the body ends only with the connection, which the filler never lets come.
        const qsizetype length = reply.bytes.indexOf("Content-Length:");
        reply.bytes.remove(length, reply.bytes.indexOf("\r\n", length) + 2 - length);
        reply.fillAt = reply.bytes.size();
        reply.fillBytes = std::numeric_limits<qint64>::max();
        break;
    }
    case Mode::Trickle:
        reply.trickleMs = std::max(found->intervalMs, 1);
        reply.trickleAfter = headSize;
        break;
    default:
        break;
    }
    return reply;
}
