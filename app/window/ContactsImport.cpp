#include "ContactsImport.h"

#include "ContactEditors.h"
#include "ContactsCsvReader.h"
#include "TextDecoding.h"
#include "TextHelpers.h"
#include "UserChanges.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <algorithm>

namespace {

// How often a slice that found a modal window open looks again.
const int modalPollMs = 50;
// The first slice's records, before any pace is known; the bounds of the later ones.
const int firstSliceRecords = 50;
const int maxSliceRecords = 5000;

// A first line of words without a digit, two of them at least: "Name;Fax;SMS" names the columns.
bool readsLikeHeading(const QStringList &fields)
{
    const auto hasDigit = [](const QString &field) {
        return std::any_of(field.cbegin(), field.cend(), [](QChar c) { return c.isDigit(); });
    };
    const auto words = std::count_if(fields.cbegin(), fields.cend(),
                                     [](const QString &field) { return !field.trimmed().isEmpty(); });
    return words >= 2 && std::none_of(fields.cbegin(), fields.cend(), hasDigit);
}

} // namespace

struct ContactsImport::OpenFile
{
    explicit OpenFile(QString decoded)
        : text(std::move(decoded)), stream(&text, QIODevice::ReadOnly),
          reader(stream, ContactsCsvReader::separatorOf(text))
    {
    }

    QString text;
    QTextStream stream;
    ContactsCsvReader reader;
};

ContactsImport::ContactsImport(ContactEditors &editors, UserChanges &changes, QObject *parent)
    : QObject(parent), m_editors(editors), m_changes(changes)
{
    setObjectName(QStringLiteral("contactsImport"));
    m_nextSlice.setSingleShot(true);
    connect(&m_nextSlice, &QTimer::timeout, this, &ContactsImport::readSlice);
}

ContactsImport::~ContactsImport() = default;

ContactsImport::Start ContactsImport::start(const QString &path)
{
    if (isRunning())
        return Start::Busy;
    QFile file(path);
    if (path.isEmpty() || !QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return Start::NoFile;
    const QByteArray bytes = file.read(maxFileBytes + 1);
    if (bytes.size() > maxFileBytes)
        return Start::TooLarge;
    DecodedText decoded = decodeText(bytes);
    if (decoded.binary)
        return Start::NotText;
    m_file = std::make_unique<OpenFile>(std::move(decoded.text));
    m_path = path;
    m_summary = Summary();
    m_summary.encoding = decoded.encoding;
    m_sliceRecords = firstSliceRecords;
    // The first slice, too, waits for the event loop: start() returns before any contact is made, whatever
    // the file's length, so that the caller shows the import before it can end.
    m_nextSlice.start(0);
    return Start::Started;
}

QString ContactsImport::refusal(Start start, const QString &path)
{
    const QString file = QDir::toNativeSeparators(path);
    switch (start) {
    case Start::NotText:
        return tr("%1 is not a text file: no contact was imported from it. A contacts file is text in which each "
                  "line reads Name;Fax;SMS.")
            .arg(file);
    case Start::TooLarge:
        return tr("%1 is too large for a contacts file: it may hold at most 64 MB. No contact was imported from it.")
            .arg(file);
    default:
        return QString();
    }
}

QString ContactsImport::report(const QString &path, const Summary &summary)
{
    QStringList parts;
    if (!summary.withoutNumber.isEmpty())
        parts += tr("%Ln line(s) skipped, without a fax or SMS number: %1.", nullptr, int(summary.withoutNumber.size()))
                     .arg(lineNumbersText(summary.withoutNumber));
    if (!summary.national.isEmpty())
        parts += nationalLinesNote(summary.national);
    if (!summary.controlsReplaced.isEmpty())
        parts += tr("%Ln name(s) held characters that cannot be sent, which were replaced by spaces: line(s) %1.",
                    nullptr, int(summary.controlsReplaced.size()))
                     .arg(lineNumbersText(summary.controlsReplaced));
    if (summary.count == 0 && summary.national.isEmpty())
        parts += tr("Each line should read Name;Fax;SMS: a name, a fax number and an SMS number, separated by "
                    "semicolons, commas or tabs, the numbers with their country code. For example:\n"
                    "Jürgen Müller;+49 30 1234567;+49 170 1234567");
    if (summary.encoding != QLatin1String("UTF-8"))
        parts += encodingNote(summary.encoding);
    if (parts.isEmpty())
        return QString();
    parts.prepend(tr("%Ln contact(s) imported from %1.", nullptr, summary.count).arg(QDir::toNativeSeparators(path)));
    return parts.join(QLatin1String("\n\n"));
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
        if (std::optional<TaskItem> change = take(fields, m_file->reader.recordLine()))
            changes += *change;
    }
    const bool saved = changes.isEmpty() || m_changes.queue(changes, tr("Import of contacts"));
    m_summary.count += int(changes.size());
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

std::optional<TaskItem> ContactsImport::take(const QStringList &fields, int line)
{
    if (fields.size() == 1 && fields.first().trimmed().isEmpty())
        return std::nullopt;
    if (line == 1 && readsLikeHeading(fields))
        return std::nullopt;
    const QString fax = fields.value(1);
    const QString sms = fields.value(2);
    if (lacksCountryCode(fax) || lacksCountryCode(sms)) {
        m_summary.national += line;
        return std::nullopt;
    }
    std::optional<TaskItem> change;
    if (fields.size() >= 2)
        change = m_editors.newContact(fields.at(0), fax, sms);
    if (!change)
        m_summary.withoutNumber += line;
    else if (const QString name = fields.at(0).trimmed(); xmlText(name) != name)
        m_summary.controlsReplaced += line;
    return change;
}

void ContactsImport::end(End how)
{
    stop();
    m_summary.end = how;
    emit finished(m_path, m_summary);
}
