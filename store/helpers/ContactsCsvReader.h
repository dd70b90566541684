#pragma once

#include <QString>
#include <QStringList>

class QTextStream;

// Reads the records of a contacts file: fields separated by ";" or "," (a line without one is split at tabs),
// quoted as CSV quotes them only where a field holds a ";", a ",", a tab, a double quote or a line break, so
// that every other line reads as plain text, and no reader that splits at another separator splits a field.
// field() and numberField() write a field that way.
//
// A quoted field may go on over at most maxFieldLines line breaks. A quote that no line within them closes,
// or that closes with more than a separator after it, is a plain character of a file written by hand: its
// line is read as it stands and the lines after it are records of their own. So every line is looked at a
// bounded number of times, and a stray quote costs no more than a few lines' reading.
//
// A field written with a "'" before a leading "=", "+", "-", "@", tab or carriage return (which a
// spreadsheet would take for a formula) is read without that "'".
class ContactsCsvReader
{
public:
    // Far more than any name needs; small enough that a stray quote is told from a field at once.
    static constexpr int maxFieldLines = 64;

    // The stream must outlive the reader.
    explicit ContactsCsvReader(QTextStream &stream, QChar separator = u';');

    // The separator of a file's text: "," where none of its first lines holds a ";" or a tab but one holds a
    // comma (what spreadsheets write outside the German-speaking countries), else ";".
    static QChar separatorOf(const QString &text);

    // The next record's fields; a quoted field may go on over the lines that follow. False at the end.
    bool readRecord(QStringList &fields);
    // The number of the line (from 1) where the record readRecord() gave last begins.
    int recordLine() const { return m_recordLine; }

    // The field as written: with a "'" in front when a spreadsheet would run it as a formula; quoted, inner
    // quotes doubled, when it needs it; as it is otherwise.
    static QString field(const QString &text);
    // The same for a phone number, except that a number as the program writes them ("+" and digits) stays
    // as it is: a spreadsheet reads it as a number, and other tools read it unchanged.
    static QString numberField(const QString &text);
    // The field's text without the "'" that field() puts before a formula's first character.
    static QString unguarded(const QString &field);

private:
    bool nextLine(QString &line);
    void putBack(const QStringList &lines);

    QTextStream &m_stream;
    const QChar m_separator;
    // The lines taken from the stream, and the first line of the last record.
    int m_streamLines = 0;
    int m_recordLine = 0;
    // Lines read ahead for a quote that was never closed, from m_backlogNext on; they are records of their
    // own.
    QStringList m_backlog;
    qsizetype m_backlogNext = 0;
};
