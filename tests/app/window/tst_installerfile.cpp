/*
 * Data-driven checks that installerFileName reduces a download address to a bare file name, and
 * that installerDownloadPath puts that name in a download folder under SettingsStore::dataPath().
 * Per the rows, the query is dropped and a decoded slash ends the name. Backslashes, blanks,
 * non-ASCII letters and control characters each become one underscore, and leading dots are not
 * kept. An empty result falls back to "installer", and a long base is cut to 96 characters with
 * its extension kept.
 */
#include "InstallerFile.h"
#include "QelvoxTestCase.h"
#include "SettingsStore.h"
#include "TestHome.h"

#include <QFileInfo>
#include <QTest>
#include <QUrl>

// Where a downloaded installer goes: the address comes from the service, so its name must never reach
// outside the download folder, hide itself or be empty.
class InstallerFileTest : public QelvoxTestCase
{
    Q_OBJECT

private slots:
    void installerNameIsSafe_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "http://host/files/QelvoxdeskSetup.exe" << "QelvoxdeskSetup.exe";
        QTest::newRow("query dropped") << "https://host/get/Setup-2.30_x86.msi?lang=de&x=/y" << "Setup-2.30_x86.msi";
        // The decoded slashes leave only the last segment, ".bashrc", and its leading dot goes
        // too, so no hidden file is written.
        QTest::newRow("encoded separators") << "http://host/files/..%2F..%2F.bashrc" << "bashrc";
        // "..\..\evil.exe" with each backslash turned into "_" is ".._.._evil.exe"; dropping the
        // leading dots gives "_.._evil.exe".
        QTest::newRow("backslashes") << "http://host/..%5C..%5Cevil.exe" << "_.._evil.exe";
        QTest::newRow("blanks and letters beyond ASCII") << "http://host/Qelvox%20d%C3%A9sk.exe" << "Qelvox_d_sk.exe";
        QTest::newRow("control characters") << "http://host/setup.exe%00%0A.sh" << "setup.exe__.sh";
        QTest::newRow("dot-dot only") << "http://host/files/.." << "installer";
        QTest::newRow("no name") << "http://host/" << "installer";
        QTest::newRow("no path") << "http://host" << "installer";
        // 300 letters before ".exe" are cut to 96, so the name is 100 characters long.
        QTest::newRow("long") << "http://host/" + QString(300, 'a') + ".exe" << QString(96, 'a') + ".exe";
    }

    void installerNameIsSafe()
    {
        QFETCH(QString, address);
        // QTEST compares the result with the row's "name" column.
        QTEST(installerFileName(QUrl(address)), "name");
    }

    void pathIsInThePrivateDownloadFolder()
    {
        TestHome home;
        const QString path = installerDownloadPath(QUrl(QStringLiteral("http://host/a/..%2F..%2Fsetup.exe")));
        // The encoded "../" segments do not reach the path: only the bare name is joined to the
        // download folder.
        QCOMPARE(path, SettingsStore::dataPath() + QStringLiteral("download/setup.exe"));
        const QFileInfo folder(QFileInfo(path).absolutePath());
        // The call must leave the folder existing, not only return a path into it.
        QVERIFY(folder.isDir());
        // Group read, other read and other write must all be off on the folder the call made.
        QCOMPARE(folder.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0);
    }
};

QTEST_MAIN(InstallerFileTest)
#include "tst_installerfile.moc"
