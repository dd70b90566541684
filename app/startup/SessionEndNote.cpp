#include "SessionEndNote.h"

#include "OwnFile.h"
#include "SettingsStore.h"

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
    // Only a note of the program's own is read: a link or a second name of another file is not its note.
    const QByteArray note = OwnFile::readStart(notePath(), noteSize);
    // Blank at its full size, the note is ready for this session's end as it is: writing it again would only
    // cost a sync of the disk at every start.
    if (note.size() == noteSize && note.count(' ') == noteSize)
        return loss;
    const QList<QByteArray> fields = note.simplified().split(' ');
    bool counted = false;
    const int changes = fields.value(1).toInt(&counted);
    if (fields.size() == 3 && fields.first() == "lost" && counted && changes > 0)
        loss = Loss{QDateTime::fromString(QString::fromLatin1(fields.at(2)), Qt::ISODate), changes};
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
    // Whatever else is in the note's place (a link, another name of a file of the user's, a FIFO) is
    // replaced by a file of the program's own, never written through. The note's own file is opened without
    // truncating: the blocks it holds are written over, none is given back.
    OwnFile file;
    if (file.openOrReplace(notePath()) != OwnFile::Status::Open)
        return false;
    // Padded with spaces rather than zeros, which a copy may turn into a hole without blocks.
    QByteArray content = text.left(noteSize);
    content.append(noteSize - content.size(), ' ');
    return ::pwrite(file.descriptor(), content.constData(), size_t(noteSize), 0) == noteSize &&
           ::fsync(file.descriptor()) == 0;
}
