/*
 * Reads a recipients file through ContactsCsvReader and turns each record into a FileRecipient,
 * which it passes to the caller's callback.
 */
#include "RecipientsFile.h"

#include "ContactsCsvReader.h"
#include "TextDecoding.h"
#include "TextHelpers.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTextStream>

namespace {

FileRecipient recipientOf(const QStringList &fields)
{
    // A one-field record is the number alone; otherwise the first field is the name and the second
    // the number, and further fields are ignored.
    const QString number = (fields.size() == 1 ? fields.at(0) : fields.at(1)).trimmed();
    FileRecipient recipient;
    recipient.number = normalizeNumber(number);
    // Tested on the trimmed text as typed, not on the normalised number.
    recipient.national = lacksCountryCode(number);
    if (fields.size() > 1)
        recipient.name = xmlText(fields.at(0).trimmed());
    return recipient;
}

} // namespace

RecipientsFileRead readRecipientsFile(const QString &path, const std::function<bool(const FileRecipient &)> &take)
{
    RecipientsFileRead read;
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return read;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return read;
    // Reads one byte past the limit, so a file of exactly maxRecipientsFileSize bytes passes and a
    // larger one is caught without being read whole.
    const QByteArray bytes = file.read(maxRecipientsFileSize + 1);
    if (bytes.size() > maxRecipientsFileSize) {
        read.status = RecipientsFileRead::TooLarge;
        return read;
    }
    DecodedText decoded = decodeText(bytes);
    if (decoded.binary) {
        read.status = RecipientsFileRead::NotText;
        return read;
    }
    read.status = RecipientsFileRead::Read;
    read.encoding = decoded.encoding;
    QString &text = decoded.text;
    QTextStream stream(&text, QIODevice::ReadOnly);
    ContactsCsvReader reader(stream, ContactsCsvReader::separatorOf(text));
    QStringList fields;
    while (reader.readRecord(fields)) {
        FileRecipient recipient = recipientOf(fields);
        recipient.line = reader.recordLine();
        // A record whose number has no digit is skipped silently; take returning false stops the
        // loop while the status stays Read.
        if (!recipient.number.isEmpty() && !take(recipient))
            break;
    }
    return read;
}
