#pragma once

#include <QString>

// A service date ("2012-05-09 11:00:00") that varies with n over fourteen years, for the benchmarks' records.
inline QString serviceDate(int n)
{
    return QStringLiteral("20%1-%2-%3 %4:%5:%6")
        .arg(10 + n % 14)
        .arg(1 + n % 12, 2, 10, QLatin1Char('0'))
        .arg(1 + n % 28, 2, 10, QLatin1Char('0'))
        .arg(n % 24, 2, 10, QLatin1Char('0'))
        .arg(n / 7 % 60, 2, 10, QLatin1Char('0'))
        .arg(n / 3 % 60, 2, 10, QLatin1Char('0'));
}
