#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// A whole number as the program writes one into its own files (decimal digits, a minus sign at most), within
// [low, high]; none for any other text, so that nothing out of range reaches the arithmetic that follows.
inline std::optional<qint64> storedNumber(const QString &text, qint64 low, qint64 high)
{
    const qsizetype digitsFrom = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (text.size() == digitsFrom)
        return std::nullopt;
    for (qsizetype i = digitsFrom; i < text.size(); ++i) {
        if (text.at(i) < QLatin1Char('0') || text.at(i) > QLatin1Char('9'))
            return std::nullopt;
    }
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}
