#include "FetchBatches.h"

#include <QTest>

namespace {

// Change entries written as runs "type*count" in list order, each object numbered as it comes.
QList<ChangeEntry> entries(const QString &runs)
{
    QList<ChangeEntry> list;
    int object = 0;
    for (const QString &run : runs.split(' ', Qt::SkipEmptyParts)) {
        const QStringList parts = run.split('*');
        for (int i = 0; i < parts.value(1, "1").toInt(); ++i)
            list.append(ChangeEntry{++object, parts.first().toInt(), 1});
    }
    return list;
}

// Batches written as their runs of object types, batches apart by " | ": "7*3 3*17 | 3 4*2".
QString written(const QList<QList<ObjectRef>> &batches)
{
    QStringList out;
    for (const QList<ObjectRef> &batch : batches) {
        QStringList runs;
        for (qsizetype i = 0; i < batch.size();) {
            qsizetype end = i;
            while (end < batch.size() && batch.at(end).type == batch.at(i).type)
                ++end;
            runs += end - i == 1 ? QString::number(batch.at(i).type)
                                 : QStringLiteral("%1*%2").arg(batch.at(i).type).arg(end - i);
            i = end;
        }
        out += runs.join(' ');
    }
    return out.join(QStringLiteral(" | "));
}

} // namespace

// The fetches of a change list alone, without a service: what goes into which batch, in which order.
class FetchBatchesTest : public QObject
{
    Q_OBJECT

private slots:
    void batchesByKindInOrder_data()
    {
        QTest::addColumn<QString>("listed");
        QTest::addColumn<QString>("batches");
        QTest::newRow("nothing to fetch") << "8 10 11" << "";
        QTest::newRow("faxes fill batches, contacts close the last") << "6*3 2*45" << "2*20 | 2*20 | 2*5 6*3";
        QTest::newRow("folders first, counted once others join") << "4*2 3*18 7*3" << "7*3 3*17 | 3 4*2";
        QTest::newRow("groups past the size stay whole until another kind joins") << "2 5*25" << "5*25 2";
        QTest::newRow("received before sent, whatever the list's order") << "1 4 6 3 2" << "3 2 1 4 6";
        QTest::newRow("kinds outside the table are not fetched") << "9 12 6" << "6";
    }
    void batchesByKindInOrder()
    {
        QFETCH(QString, listed);
        QFETCH(QString, batches);
        QCOMPARE(written(FetchBatches::of(entries(listed))), batches);
    }
};

QTEST_MAIN(FetchBatchesTest)
#include "tst_fetchbatches.moc"
