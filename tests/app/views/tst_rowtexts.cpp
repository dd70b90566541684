#include "ObjectType.h"
#include "RowTexts.h"

#include <QTest>

// A row's texts in one string: each column reads back what it was given, whatever the kind of row and
// whatever changed since, and the search text is the searched columns in their order.
class RowTextsTest : public QObject
{
    Q_OBJECT

private:
    static QStringList columns(const RowTexts &texts)
    {
        QStringList all;
        for (int column = RowTexts::firstColumn; column <= RowTexts::lastColumn; ++column)
            all += texts.text(column).toString();
        return all;
    }

private slots:
    void columnsAndSearchTextFollowEveryChange()
    {
        const QStringView given[] = {u"+3311", u"OK", u"3", u"09-05-2012 10:00:00"};
        RowTexts texts;
        texts.assign(ObjectType::PendingFax, given);
        const QStringList expected{"+3311", "OK", "3", "09-05-2012 10:00:00"};
        QCOMPARE(columns(texts), expected);
        QVERIFY(texts.searchText().isEmpty());

        // The service confirmed the send: the same texts, now searched.
        texts.setRecordType(ObjectType::FaxSent);
        QCOMPARE(columns(texts), expected);
        QCOMPARE(texts.searchText().toString(), QStringLiteral("09-05-2012 10:00:00\n3\n+3311\nOK"));

        QVERIFY(!texts.setText(2, u"OK"));
        QVERIFY(texts.setText(2, u"In queue, longer"));
        QVERIFY(texts.setText(4, QStringView()));
        QCOMPARE(columns(texts), (QStringList{"+3311", "In queue, longer", "3", ""}));
        QCOMPARE(texts.searchText().toString(), QStringLiteral("\n3\n+3311\nIn queue, longer"));

        // An SMS is not searched by its size, which then follows the searched columns.
        texts.setRecordType(ObjectType::SmsSent);
        QCOMPARE(columns(texts), (QStringList{"+3311", "In queue, longer", "3", ""}));
        QCOMPARE(texts.searchText().toString(), QStringLiteral("\n+3311\nIn queue, longer"));
    }
};

QTEST_APPLESS_MAIN(RowTextsTest)
#include "tst_rowtexts.moc"
