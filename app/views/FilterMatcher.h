#pragma once

#include <QString>
#include <QStringView>

// The search filter, and the one rule by which a row's search text holds it: without regard to case, as
// QString::contains finds with Qt::CaseInsensitive. For a list's many rows at each keystroke, both sides are
// folded to one case, character by character as that search folds them, so that the rows' texts, folded once
// (see FilterIndex), are searched with a plain comparison.
class FilterMatcher
{
public:
    FilterMatcher() = default;
    explicit FilterMatcher(const QString &filter);

    const QString &text() const { return m_text; }
    // True for the empty filter. One row's text, searched as Qt searches it without regard to case.
    bool foundIn(QStringView searchText) const { return searchText.contains(m_text, Qt::CaseInsensitive); }
    // The same, in a search text that appendFolded folded.
    bool foundInFolded(QStringView foldedText) const { return foldedText.contains(m_folded); }

    // Appends text folded to one case; as long as text, in UTF-16 units.
    static void appendFolded(QStringView text, QString &folded);

private:
    QString m_text;
    QString m_folded;
};
