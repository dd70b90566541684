#include "ContactsCsvReader.h"

#include <QStringTokenizer>
#include <QTextStream>
#include <algorithm>

namespace {

const QChar quote(u'"');
const QChar separator(u';');
const QChar formulaGuard(u'\'');

// The fields of a record's lines, split at the separators outside quotes; a quote opens only at a field's
// start. Each line is looked at once, as it comes.
class QuotedSplit
{
public:
    explicit QuotedSplit(QChar separator) : m_separator(separator) {}

    // The record's first line, then each line a quoted field goes on over.
    void addLine(const QString &line);

    QStringList fields() const { return m_fields + QStringList{m_current}; }
    // The lines so far end inside a quoted field.
    bool open() const { return m_quoted; }
    // A quoted field went over a line break and its closing quote is followed by more than a separator or
    // the line's end: a stray quote of a file written by hand rather than a field over several lines.
    bool strayClose() const { return m_strayClose; }

private:
    const QChar m_separator;
    QStringList m_fields;
    QString m_current;
    bool m_quoted = false;
    bool m_overLines = false;
    bool m_atStart = true;
    bool m_strayClose = false;
    bool m_started = false;
};

void QuotedSplit::addLine(const QString &line)
{
    if (m_started) {
        m_current += u'\n';
        m_overLines = true;
    }
    m_started = true;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (m_quoted) {
            if (c != quote) {
                m_current += c;
            } else if (i + 1 < line.size() && line.at(i + 1) == quote) {
                m_current += line.at(++i);
            } else {
                m_quoted = false;
                const bool fieldEnds = i + 1 == line.size() || line.at(i + 1) == m_separator;
                m_strayClose = m_strayClose || (m_overLines && !fieldEnds);
            }
        } else if (c == m_separator) {
            m_fields += m_current;
            m_current.clear();
            m_atStart = true;
            continue;
        } else if (c == quote && m_atStart) {
            m_quoted = true;
            m_overLines = false;
        } else {
            m_current += c;
        }
        m_atStart = false;
    }
}

bool startsFormula(QStringView text)
{
    while (text.startsWith(formulaGuard))
        text = text.mid(1);
    if (text.isEmpty())
        return false;
    const QChar first = text.front();
    return first == u'=' || first == u'+' || first == u'-' || first == u'@' || first == u'\t' ||
           first == u'\r';
}

bool isPlainNumber(const QString &text)
{
    if (!text.startsWith(u'+'))
        return false;
    return std::all_of(text.begin() + 1, text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

ContactsCsvReader::ContactsCsvReader(QTextStream &stream, QChar separator) : m_stream(stream), m_separator(separator)
{
}

QChar ContactsCsvReader::separatorOf(const QString &text)
{
    // Enough lines to pass a heading and a few names without a separator of their own.
    const int sampleLines = 20;
    bool comma = false;
    int lines = 0;
    for (const QStringView line : qTokenize(text, u'\n', Qt::SkipEmptyParts)) {
        if (line.contains(separator) || line.contains(u'\t'))
            return separator;
        comma = comma || line.contains(u',');
        if (++lines == sampleLines)
            break;
    }
    return comma ? QChar(u',') : separator;
}

bool ContactsCsvReader::nextLine(QString &line)
{
    if (m_backlogNext == m_backlog.size()) {
        if (!m_stream.readLineInto(&line))
            return false;
        ++m_streamLines;
        return true;
    }
    line = m_backlog.at(m_backlogNext++);
    return true;
}

void ContactsCsvReader::putBack(const QStringList &lines)
{
    // At most maxFieldLines lines wait at any time: copying them is as cheap as reading them was.
    m_backlog = lines + m_backlog.mid(m_backlogNext);
    m_backlogNext = 0;
}

bool ContactsCsvReader::readRecord(QStringList &fields)
{
    m_recordLine = m_streamLines - int(m_backlog.size() - m_backlogNext) + 1;
    QString first;
    if (!nextLine(first))
        return false;
    QuotedSplit split(m_separator);
    split.addLine(first);
    QStringList following;
    QString line;
    while (split.open() && following.size() < maxFieldLines && nextLine(line)) {
        following += line;
        split.addLine(line);
    }
    QString record = first;
    if (split.open() || split.strayClose()) {
        // A quote that no line closes as a field ends is a plain character of a file written by hand:
        // its line is read as it stands.
        putBack(following);
        fields = first.split(m_separator);
    } else {
        fields = split.fields();
        if (!following.isEmpty())
            record += u'\n' + following.join(u'\n');
    }
    if (fields.size() < 2)
        fields = record.split(u'\t');
    for (QString &field : fields)
        field = unguarded(field);
    return true;
}

QString ContactsCsvReader::field(const QString &text)
{
    const QString guarded = startsFormula(text) ? formulaGuard + text : text;
    // Every character some reader splits fields or lines at: a spreadsheet that splits at commas or tabs
    // would otherwise start a cell, a formula perhaps, in the middle of a name.
    const auto splits = [](QChar c) {
        return c == separator || c == quote || c == u',' || c == u'\t' || c == u'\n' || c == u'\r';
    };
    if (std::none_of(text.cbegin(), text.cend(), splits))
        return guarded;
    QString doubled = guarded;
    doubled.replace(quote, QStringLiteral("\"\""));
    return quote + doubled + quote;
}

QString ContactsCsvReader::numberField(const QString &text)
{
    return isPlainNumber(text) ? text : field(text);
}

QString ContactsCsvReader::unguarded(const QString &field)
{
    return field.startsWith(formulaGuard) && startsFormula(field) ? field.mid(1) : field;
}
