#include "ContactsImport.h"

#include "ContactsCsvReader.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <algorithm>

namespace {

// How often a slice that found a modal window open looks again.
const int modalPollMs = 50;
// The first slice's records, before any pace is known; the bounds of the later ones.
const int firstSliceRecords = 50;
const int maxSliceRecords = 5000;

} // namespace

struct ContactsImport::OpenFile
{
    explicit OpenFile(const QString &path) : file(path), stream(&file), reader(stream)
    {
        stream.setEncoding(QStringConverter::Utf8);
    }

    QFile file;
    QTextStream stream;
    ContactsCsvReader reader;
};

ContactsImport::ContactsImport(MakeContact make, Queue queue, QObject *parent)
    : QObject(parent), m_make(std::move(make)), m_queue(std::move(queue))
{
    setObjectName(QStringLiteral("contactsImport"));
    m_nextSlice.setSingleShot(true);
    connect(&m_nextSlice, &QTimer::timeout, this, &ContactsImport::readSlice);
}

ContactsImport::~ContactsImport() = default;

bool ContactsImport::start(const QString &path)
{
    if (isRunning())
        return false;
    auto file = std::make_unique<OpenFile>(path);
    if (!file->file.open(QIODevice::ReadOnly))
        return false;
    m_file = std::move(file);
    m_path = path;
    m_count = 0;
    m_sliceRecords = firstSliceRecords;
    // The first slice, too, waits for the event loop: start() returns before any contact is made, whatever
    // the file's length, so that the caller shows the import before it can end.
    m_nextSlice.start(0);
    return true;
}

void ContactsImport::stop()
{
    m_nextSlice.stop();
    m_file.reset();
}

void ContactsImport::readSlice()
{
    // A nested event loop (a question, a message) runs this timer too.
    if (QApplication::activeModalWidget()) {
        m_nextSlice.start(modalPollMs);
        return;
    }
    QElapsedTimer slice;
    slice.start();
    QList<TaskItem> changes;
    QStringList fields;
    bool atEnd = false;
    // Making a contact takes the greater part of the time, and storing it nearly all the rest: the reading
    // stops at the slice's time too, should the pace have fallen.
    for (int records = 0; records < m_sliceRecords && !slice.hasExpired(sliceMs); ++records) {
        if (!m_file->reader.readRecord(fields)) {
            atEnd = true;
            break;
        }
        if (fields.size() < 2)
            continue;
        if (std::optional<TaskItem> change = m_make(fields.at(0), fields.at(1), fields.value(2)))
            changes += *change;
    }
    const bool saved = changes.isEmpty() || m_queue(changes);
    m_count += int(changes.size());
    const qint64 tookMs = std::max<qint64>(1, slice.elapsed());
    m_sliceRecords = int(std::clamp<qint64>(m_sliceRecords * sliceMs / tookMs, 1, maxSliceRecords));
    // The message about what could not be saved may have let the session end meanwhile.
    if (!isRunning())
        return;
    if (!saved)
        end(End::NotSaved);
    else if (atEnd)
        end(End::Read);
    else
        m_nextSlice.start(0);
}

void ContactsImport::end(End how)
{
    stop();
    emit finished(m_path, m_count, how);
}
