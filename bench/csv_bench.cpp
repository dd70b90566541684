// Reads contacts files of 2,000 and 8,000 lines whose first name opens a quote that no line closes (an
// ordinary name such as "Bob's shop written with one quote), and, as the baseline of the same run, the same
// files without that quote. Times are the best of a few readings of the whole file with ContactsCsvReader.
// Read in one pass, the larger file takes about four times the smaller one, with the quote as without it.
// Run from a Release build: bench/csv_bench

#include "ContactsCsvReader.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int repetitions = 7;

QString writeFile(const QTemporaryDir &dir, int lines, bool strayQuote)
{
    const QString path = dir.filePath(QStringLiteral("contacts-%1-%2.csv").arg(lines).arg(strayQuote));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    QByteArray text;
    for (int n = 0; n < lines; ++n) {
        const QByteArray name =
            n == 0 && strayQuote ? QByteArray("\"Bob's shop") : "Contact " + QByteArray::number(n);
        text += name + ";+3314" + QByteArray::number(100000 + n) + ";+3366" + QByteArray::number(100000 + n) +
                "\r\n";
    }
    return file.write(text) == text.size() ? path : QString();
}

// Milliseconds of the quickest reading; the records read go to count.
double readTime(const QString &path, int &count)
{
    double best = 1e12;
    for (int round = 0; round < repetitions; ++round) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        QElapsedTimer timer;
        timer.start();
        QTextStream stream(&file);
        stream.setEncoding(QStringConverter::Utf8);
        ContactsCsvReader reader(stream);
        QStringList fields;
        count = 0;
        while (reader.readRecord(fields))
            count += fields.size() >= 2;
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

} // namespace

int main()
{
    QTemporaryDir dir;
    const int sizes[] = {2000, 8000};
    double stray[2] = {};
    double baseline[2] = {};
    for (int k = 0; k < 2; ++k) {
        const QString withQuote = writeFile(dir, sizes[k], true);
        const QString without = writeFile(dir, sizes[k], false);
        int strayRecords = 0;
        int baselineRecords = 0;
        stray[k] = readTime(withQuote, strayRecords);
        baseline[k] = readTime(without, baselineRecords);
        if (withQuote.isEmpty() || without.isEmpty() || stray[k] < 0 || baseline[k] < 0 ||
            strayRecords != sizes[k] || baselineRecords != sizes[k]) {
            std::fprintf(stderr, "csv_bench: the files of %d lines could not be written or read whole\n",
                         sizes[k]);
            return 1;
        }
        std::printf("csv_bench: %d lines: stray quote %.2f ms, baseline %.2f ms (%.2fx)\n", sizes[k],
                    stray[k], baseline[k], stray[k] / baseline[k]);
    }
    std::printf("csv_bench: 8000 against 2000 lines: stray quote %.2fx, baseline %.2fx\n",
                stray[1] / stray[0], baseline[1] / baseline[0]);
    return 0;
}
