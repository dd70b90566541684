#include "MainWindowTestCase.h"
#include "StandinWaits.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// Text that XML 1.0 cannot carry, in changes an earlier run left queued: the requests hold a space in its
// place, so that the service reads them, and each change goes once.
class NonXmlTextTest : public MainWindowTestCase
{
    Q_OBJECT

private slots:
    // A spreadsheet's line break in a cell (a vertical tab) and a NUL, in contacts queued before a plain one,
    // over four synchronisation cycles.
    void queuedContactsReachTheServiceReadable()
    {
        const MainWindowSession::Account account = session().addAccount();
        QVERIFY(session().fillCache(account));
        const QStringList names = {QStringLiteral("Line1\vLine2 Meier"), QStringLiteral("Nul") + QChar(0) + "Name",
                                   QStringLiteral("Plain")};
        for (const QString &name : names)
            QVERIFY(session().persistContact(name) > 0);

        session().logIn(account);
        for (int cycle = 0; cycle < 4; ++cycle) {
            QVERIFY(session().syncToService());
            QVERIFY(session().settle());
        }

        QStringList created;
        for (const QJsonValue &value : session().standin().requestLog()) {
            const QJsonObject entry = value.toObject();
            QVERIFY2(entry.value("error").toString().isEmpty(), qPrintable(QJsonDocument(entry).toJson()));
            QCOMPARE(entry.value("reply").toObject().value("status").toInt(), 200);
            if (entry.value("operation").toString() == "updateContactInfo")
                created += entry.value("params").toObject().value("info").toObject().value("name").toString();
        }
        QCOMPARE(created, QStringList({"Line1 Line2 Meier", "Nul Name", "Plain"}));
        QCOMPARE(session().persistedTasks(), QList<int>());
    }
};

QTEST_MAIN(NonXmlTextTest)
#include "tst_nonxmltext.moc"
