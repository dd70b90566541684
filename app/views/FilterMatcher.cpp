#include "FilterMatcher.h"

FilterMatcher::FilterMatcher(const QString &filter) : m_text(filter)
{
    appendFolded(filter, m_folded);
}

void FilterMatcher::appendFolded(QStringView text, QString &folded)
{
    const qsizetype start = folded.size();
    folded.resize(start + text.size());
    char16_t *out = reinterpret_cast<char16_t *>(folded.data()) + start;
    const char16_t *in = text.utf16();
    const char16_t *const end = in + text.size();
    while (in < end) {
        const char16_t c = *in++;
        if (c < 0x80) {
            *out++ = c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
            continue;
        }
        // A pair folds as the character it makes; simple case folding keeps every character in its plane,
        // so a pair stays a pair and a single unit a single unit. A lone surrogate is left as it is.
        if (QChar::isHighSurrogate(c) && in < end && QChar::isLowSurrogate(*in)) {
            const char32_t folded32 = QChar::toCaseFolded(QChar::surrogateToUcs4(c, *in++));
            *out++ = QChar::highSurrogate(folded32);
            *out++ = QChar::lowSurrogate(folded32);
            continue;
        }
        *out++ = QChar::toCaseFolded(c);
    }
}
