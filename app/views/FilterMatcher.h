#pragma once

#include <QString>
#include <QStringView>

// The search filter, and the one rule by which a row's search text holds it: without regard to case, as
// QString::contains finds with Qt::CaseInsensitive. Both sides are folded to one case, character by
// character as that search folds them, so a text folded once (see FilterIndex) is searched with a plain
// comparison on every later keystroke.
class FilterMatcher
{
public:
    FilterMatcher() = default;
    explicit FilterMatcher(const QString &filter);

    const QString &text() const { return m_text; }
    bool isEmpty() const { return m_text.isEmpty(); }
    // True for the empty filter.
    bool foundIn(QStringView searchText) const;
    // The same, in a search text that appendFolded folded.
    bool foundInFolded(QStringView foldedText) const { return foldedText.contains(m_folded); }

    // Appends text folded to one case; as long as text, in UTF-16 units.
    static void appendFolded(QStringView text, QString &folded);

private:
    QString m_text;
    QString m_folded;
};
