#include "SessionEndNote.h"

#include "PlatformPaths.h"
#include "SettingsStore.h"

#include <QFile>
#include <unistd.h>

namespace {

// Room for one note ("lost COUNT TIME") with a wide margin.
constexpr qint64 noteSize = 512;

QString notePath()
{
    return SettingsStore::instance().customerDirectory() + QStringLiteral("/session-end.note");
}

} // namespace

std::optional<SessionEndNote::Loss> SessionEndNote::takeAtLogIn()
{
    std::optional<Loss> loss;
    QFile file(notePath());
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray text = file.read(noteSize);
        const QList<QByteArray> fields = text.simplified().split(' ');
        bool counted = false;
        const int changes = fields.value(1).toInt(&counted);
        if (fields.size() == 3 && fields.first() == "lost" && counted && changes > 0)
            loss = Loss{QDateTime::fromString(QString::fromLatin1(fields.at(2)), Qt::ISODate), changes};
    }
    // A note that cannot be cleared would be told again at every log-in, and one that cannot be made now is
    // made at the session's end if the disk allows: neither keeps this log-in from going on.
    overwrite(QByteArray());
    return loss;
}

bool SessionEndNote::write(int changes)
{
    return overwrite("lost " + QByteArray::number(changes) + ' ' +
                     QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toLatin1() + '\n');
}

bool SessionEndNote::overwrite(const QByteArray &text)
{
    const QString path = notePath();
    if (!PlatformPaths::makePrivateFile(path))
        return false;
    // Opened without truncating: the blocks the file holds are written over, none is given back.
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    // Padded with spaces rather than zeros, which a copy may turn into a hole without blocks.
    QByteArray content = text.left(noteSize);
    content.append(noteSize - content.size(), ' ');
    return file.write(content) == noteSize && file.flush() && ::fsync(file.handle()) == 0;
}
