#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <sys/stat.h>
#include <unistd.h>

// Whole-file reads and writes for test fixtures.

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Puts what is no file of the program's in the free place path, as a user or a mishap may: a "fifo", a
// "symlink" to other, a "hardlink" of other (a second name of it), or a "folder".
inline bool plantForeign(const QString &path, const QString &kind, const QString &other = QString())
{
    const QByteArray name = QFile::encodeName(path);
    const QByteArray target = QFile::encodeName(other);
    if (kind == QLatin1String("fifo"))
        return ::mkfifo(name.constData(), 0600) == 0;
    if (kind == QLatin1String("symlink"))
        return ::symlink(target.constData(), name.constData()) == 0;
    if (kind == QLatin1String("hardlink"))
        return ::link(target.constData(), name.constData()) == 0;
    return kind == QLatin1String("folder") && QDir().mkdir(path);
}
