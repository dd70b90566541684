#pragma once

#include <QString>
#include <QStringView>

// Looks for the search filter in a row's search text without regard to case, as QString::contains does with
// Qt::CaseInsensitive, and finds what it finds. That search folds the case of every character it reads, a
// look-up in Qt's tables each; here only the characters that can begin a match are looked at closely: for a
// filter that begins with an ASCII character, the two cases of that character and any character beyond
// ASCII (which might fold to it), found by plain comparisons. A filter without cased characters (digits and
// signs, most of what is looked for in these lists) is searched with regard to case, which finds the same,
// since case folding turns only cased characters into cased ones.
class FilterMatcher
{
public:
    FilterMatcher() = default;
    explicit FilterMatcher(const QString &filter);

    const QString &text() const { return m_text; }
    // True for the empty filter.
    bool foundIn(QStringView searchText) const;

private:
    bool foundFromAsciiStart(QStringView searchText) const;

    enum class Search { Everything, CaseSensitive, AsciiStart, CaseInsensitive };

    QString m_text;
    Search m_search = Search::Everything;
    // The filter's first character in lower and in upper case, for a filter that begins with ASCII.
    char16_t m_lower = 0;
    char16_t m_upper = 0;
};
