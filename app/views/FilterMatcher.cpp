#include "FilterMatcher.h"

namespace {

bool hasCasedCharacters(const QString &text)
{
    return !(text.toCaseFolded() == text && text.toUpper() == text && text.toLower() == text);
}

char16_t asciiLower(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}

char16_t asciiUpper(char16_t c)
{
    return c >= u'a' && c <= u'z' ? char16_t(c - (u'a' - u'A')) : c;
}

} // namespace

FilterMatcher::FilterMatcher(const QString &filter) : m_text(filter)
{
    if (filter.isEmpty())
        m_search = Search::Everything;
    else if (!hasCasedCharacters(filter))
        m_search = Search::CaseSensitive;
    else if (filter.front().unicode() < 0x80)
        m_search = Search::AsciiStart;
    else
        m_search = Search::CaseInsensitive;
    if (m_search == Search::AsciiStart) {
        m_lower = asciiLower(filter.front().unicode());
        m_upper = asciiUpper(filter.front().unicode());
    }
}

bool FilterMatcher::foundIn(QStringView searchText) const
{
    switch (m_search) {
    case Search::Everything:
        return true;
    case Search::CaseSensitive:
        return searchText.contains(m_text, Qt::CaseSensitive);
    case Search::AsciiStart:
        return foundFromAsciiStart(searchText);
    case Search::CaseInsensitive:
        break;
    }
    return searchText.contains(m_text, Qt::CaseInsensitive);
}

bool FilterMatcher::foundFromAsciiStart(QStringView searchText) const
{
    const qsizetype length = m_text.size();
    if (searchText.size() < length)
        return false;
    // Where a match can begin: an ASCII character folds only to its own lower case, so among ASCII
    // characters only the first character's two cases; anything beyond ASCII is left to the full comparison.
    const char16_t *const begin = searchText.utf16();
    const char16_t *const last = begin + (searchText.size() - length);
    for (const char16_t *at = begin; at <= last; ++at) {
        const char16_t c = *at;
        if ((c == m_lower || c == m_upper || c >= 0x80)
            && QStringView(at, length).compare(m_text, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}
