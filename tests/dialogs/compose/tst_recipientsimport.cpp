/*
 * Tests how RecipientsWidget::importRecipientsFile turns a file into recipients. It covers how
 * lines split into name and number, the notices for other encodings, skipped lines and non-text
 * files, the all-or-nothing rule at 2000 recipients, the file size cap, paths that give no
 * readable file, and the file dialog behind the import button. A fresh SendDialogTestKit per test
 * function writes the files into its directory and collects message box texts. cleanup requires
 * every collected text to have been taken by the test itself, so any unexpected box fails the
 * function that raised it. Rows are compared as sorted "name|number" strings.
 */
#include "RecipientForm.h"
#include "RecipientsFile.h"
#include "RecipientsWidget.h"
#include "SendDialogTestKit.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTranslator>
#include <QStringEncoder>

namespace {

// %L1 puts the locale's group separator into 2000; the text is what an import that would pass the
// limit is expected to say.
const QString limitText = QStringLiteral("A fax or SMS can go to at most %L1 recipients: none was added.").arg(2000);

// Gives count distinct numbers starting at 500000 + first; for example numberLines(2, 3) is
// "+44500003\n+44500004\n", so two calls with overlapping ranges share numbers.
QByteArray numberLines(int count, int first = 0)
{
    QByteArray lines;
    for (int i = first; i < first + count; ++i)
        lines += "+44" + QByteArray::number(500000 + i) + '\n';
    return lines;
}

} // namespace

// Recipients added from a text file: how lines are read, all or nothing at 2000 recipients, and paths
// that name no readable file.
class RecipientsImportTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SendDialogTestKit> m_kit;

    // Sorted, so the comparison does not depend on the order the form lists its rows in.
    static QStringList sortedRows(RecipientsWidget &picker)
    {
        QStringList rows = rowsOf(picker.findChild<RecipientForm *>()->recipients);
        rows.sort();
        return rows;
    }

private slots:
    void init() { m_kit = std::make_unique<SendDialogTestKit>(); }
    void cleanup()
    {
        // Any message box text the test did not take fails here.
        QCOMPARE(m_kit->takeBoxTexts(), QStringList());
        m_kit.reset();
    }

    void readsLines_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("rows"); // "name|number", sorted

        // Blanks inside and around a number are dropped: " +33 2 " gives "+332", with an empty
        // name.
        QTest::newRow("numbers alone") << QByteArray("+331\n +33 2 \n") << QStringList{"|+331", "|+332"};
        QTest::newRow("semicolon and tab") << QByteArray("Ann ; +33 1\nBob\t+33-2\n")
                                           << QStringList{"Ann|+331", "Bob|+332"};
        // With both present the line splits at the semicolon, so the tab stays inside the name.
        QTest::newRow("semicolon wins over tab") << QByteArray("Ann\tX;+331\n") << QStringList{"Ann\tX|+331"};
        QTest::newRow("third field ignored") << QByteArray("Ann;+331;+339\n") << QStringList{"Ann|+331"};
        QTest::newRow("heading without digit") << QByteArray("Name;Number\nAnn;+331\n") << QStringList{"Ann|+331"};
        // Letters are dropped and a plus is put in front: "tel 12x3" gives "+123".
        QTest::newRow("letters among digits") << QByteArray("Ann;tel 12x3\n") << QStringList{"Ann|+123"};
        QTest::newRow("CR line ends") << QByteArray("A;+331\rB;+332\r") << QStringList{"A|+331", "B|+332"};
        QTest::newRow("CR LF line ends") << QByteArray("A;+331\r\nB;+332\r\n") << QStringList{"A|+331", "B|+332"};
        // "+33 1" is the same number as "+331", so only the first line's name is kept.
        QTest::newRow("first name of a duplicate") << QByteArray("A;+331\nB;+33 1\n") << QStringList{"A|+331"};
        QTest::newRow("UTF-8 names") << QByteArray("Zoë;+331\n") << QStringList{"Zoë|+331"};
        // "+3399" is already listed as Old, so X is skipped and Old keeps its name.
        QTest::newRow("listed number skipped") << QByteArray("X;+3399\nB;+332\n")
                                               << QStringList{"B|+332", "Old|+3399"};
        QTest::newRow("nothing usable") << QByteArray("\n;\nname\n") << QStringList{"Old|+3399"};
        // The quoted name keeps its semicolon, and a leading apostrophe is dropped from "'=1+1".
        QTest::newRow("a contacts export") << QByteArray("\"Ann; A.\";+331;\r\n'=1+1;+332;+3366\r\n")
                                           << QStringList{"Ann; A.|+331", "=1+1|+332"};
        QTest::newRow("a stray quote") << QByteArray("\"Bob's shop;+331\nEve;+332\n")
                                       << QStringList{"\"Bob's shop|+331", "Eve|+332"};

        const QString names = QStringLiteral("Zoë;+331\r\nЖанна;+332\r\n");
        QTest::newRow("UTF-8 with a byte-order mark") << "\xEF\xBB\xBF" + names.toUtf8()
                                                       << QStringList{"Zoë|+331", "Жанна|+332"};
        QTest::newRow("comma-separated") << QByteArray("Ann,+331\n\"Meier, Jo\",+332\n")
                                         << QStringList{"Ann|+331", "Meier, Jo|+332"};
    }
    void readsLines()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, rows);
        RecipientsWidget picker(nullptr, nullptr, false, true);
        // Every row imports into a list that already holds Old, so merging is tested too; Old is
        // added to the expected rows below unless the row already lists it.
        picker.importRecipientsFile(m_kit->writeFile("old.txt", "Old;+3399\n"));
        QSignalSpy changed(&picker, &RecipientsWidget::signalChanged);
        picker.importRecipientsFile(m_kit->writeFile("file.csv", file));
        if (!rows.contains("Old|+3399"))
            rows += "Old|+3399";
        rows.sort();
        QCOMPARE(sortedRows(picker), rows);
        // One signal when the file added anything beyond Old, none otherwise; "nothing usable"
        // expects only Old and so no signal.
        QCOMPARE(changed.count(), rows.size() > 1 ? 1 : 0);
    }

    // What the user should know of a file: lines skipped for a number without its country code, an encoding
    // other than UTF-8, a file that is not text (%1 stands for the file).
    void tellsWhatWasNotAsWritten_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("told");
        const QString names = QStringLiteral("Zoë;+331\r\nЖанна;+332\r\n");
        const QStringList decoded{"Zoë|+331", "Жанна|+332"};
        const QString readAsUtf16 = "2 recipients added from %1.\n\nThe file was read as UTF-16.";
        // Encodes the same names in the given UTF-16 byte order, with or without a byte-order
        // mark, so all four rows expect the same rows and notice.
        const auto utf16 = [&](QStringConverter::Encoding encoding, bool marked) {
            QStringEncoder encoder(encoding, marked ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
            return QByteArray(encoder.encode(names));
        };
        QTest::newRow("UTF-16 LE marked") << utf16(QStringConverter::Utf16LE, true) << decoded << readAsUtf16;
        QTest::newRow("UTF-16 BE marked") << utf16(QStringConverter::Utf16BE, true) << decoded << readAsUtf16;
        QTest::newRow("UTF-16 LE unmarked") << utf16(QStringConverter::Utf16LE, false) << decoded << readAsUtf16;
        QTest::newRow("UTF-16 BE unmarked") << utf16(QStringConverter::Utf16BE, false) << decoded << readAsUtf16;
        QTest::newRow("Windows-1252") << QByteArray("Zo\xEB;+331\nJos\xE9 \x80;+332\n")
                                      << QStringList{"José €|+332", "Zoë|+331"}
                                      << "2 recipients added from %1.\n\nThe file was read as Windows-1252.";
        QTest::newRow("numbers beginning with 0")
            << QByteArray("Ann;+331\nBob;06 12\n0033 2\n") << QStringList{"Ann|+331"}
            << "1 recipient added from %1.\n\n2 lines skipped, as the numbers in them begin with 0: 2, 3. Type each "
               "number with its country code, for example +33 6 12 34 56 78, and import these lines again.";
        // The length is given because the bytes contain zero bytes, where a plain C string would
        // end.
        QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\0\0\0\x01\0", 24) << QStringList()
                                  << "%1 is not a text file: no recipient was added from it.";
    }
    void tellsWhatWasNotAsWritten()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, rows);
        QFETCH(QString, told);
        QTranslator english;
        // The English translation is loaded so the box texts can be compared with the English
        // strings written here.
        QVERIFY(english.load(QStringLiteral(":/lang/lang_en.qm")));
        QCoreApplication::installTranslator(&english);
        const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&english); });
        RecipientsWidget picker(nullptr, nullptr, false, true);
        const QString path = m_kit->writeFile("file.csv", file);
        picker.importRecipientsFile(path);
        QCOMPARE(sortedRows(picker), rows);
        // %1 is filled with the path in native separators.
        QCOMPARE(m_kit->takeBoxTexts(), QStringList{told.arg(QDir::toNativeSeparators(path))});
    }

    void addsAllOrNothing_data()
    {
        QTest::addColumn<int>("listed");
        QTest::addColumn<int>("inFile");
        QTest::addColumn<int>("alreadyListed"); // of the file's numbers
        QTest::addColumn<int>("rows");
        QTest::newRow("2000 into an empty list") << 0 << 2000 << 0 << 2000;
        QTest::newRow("2001 into an empty list") << 0 << 2001 << 0 << 0;
        // Worked example: the file's 20 numbers start at 1975, so 15 are already among the 1990
        // and only 5 are new, giving 1995. In the next row, 11 new numbers would make 2001, so
        // none is added.
        QTest::newRow("20 of which 15 listed, to 1995") << 1990 << 20 << 15 << 1995;
        QTest::newRow("11 new onto 1990") << 1990 << 11 << 0 << 1990;
    }
    void addsAllOrNothing()
    {
        QFETCH(int, listed);
        QFETCH(int, inFile);
        QFETCH(int, alreadyListed);
        QFETCH(int, rows);
        RecipientsWidget picker(nullptr, nullptr, false, true);
        picker.importRecipientsFile(m_kit->writeFile("listed.txt", numberLines(listed)));
        QSignalSpy changed(&picker, &RecipientsWidget::signalChanged);
        // Starting at listed - alreadyListed makes the file's first alreadyListed numbers repeat
        // numbers already in the list.
        picker.importRecipientsFile(m_kit->writeFile("file.txt", numberLines(inFile, listed - alreadyListed)));
        QCOMPARE(picker.recipientNumbers().size(), rows);
        // A refusal shows as an unchanged count; every accepted row here adds at least one
        // recipient, so the two cannot be confused.
        const bool refused = rows == listed;
        QCOMPARE(m_kit->takeBoxTexts(), refused ? QStringList{limitText} : QStringList());
        QCOMPARE(changed.count(), refused ? 0 : 1);
    }

    // A file past the size limit (here one long line, as a binary file would be) is refused unread.
    void refusesAHugeFile()
    {
        RecipientsWidget picker(nullptr, nullptr, false, true);
        // Five bytes over maxRecipientsFileSize. Chopping five of the 7s leaves exactly that size,
        // which is read, giving +331 and the long number.
        QByteArray bytes = "+331\n" + QByteArray(maxRecipientsFileSize, '7');
        const QString path = m_kit->writeFile("huge.txt", bytes);
        picker.importRecipientsFile(path);
        QVERIFY(!picker.hasRecipients());
        QCOMPARE(m_kit->takeBoxTexts(),
                 QStringList{QStringLiteral("The file %1 is too large for a list of recipients: it may hold at most 1 MB.")
                                 .arg(path)});
        bytes.chop(5);
        picker.importRecipientsFile(m_kit->writeFile("huge.txt", bytes));
        QCOMPARE(picker.recipientNumbers().size(), 2);
    }

    void ignoresPathsWithoutReadableFile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("empty") << QString();
        QTest::newRow("missing") << "missing.txt";
        QTest::newRow("directory") << ".";
    }
    void ignoresPathsWithoutReadableFile()
    {
        QFETCH(QString, path);
        RecipientsWidget picker(nullptr, nullptr, false, true);
        QSignalSpy changed(&picker, &RecipientsWidget::signalChanged);
        // The empty path goes in as it is; the others are resolved in the kit's directory, where
        // "." is that directory itself.
        picker.importRecipientsFile(path.isEmpty() ? path : m_kit->files.filePath(path));
        QVERIFY(!picker.hasRecipients());
        QCOMPARE(changed.count(), 0);
    }

    void importsTheChosenFile()
    {
        RecipientsWidget picker(nullptr, nullptr, false, true);
        PromptRecorder &prompts = m_kit->desktop->prompts;
        // Two answers are queued: a chosen file for the first click, then an empty answer that
        // stands for a cancelled dialog.
        prompts.fileAnswers = {{m_kit->writeFile("chosen.txt", "Ann;+331\n")}, {}};
        picker.btnImportDirect->click();
        QCOMPARE(picker.recipientNumbers(), QStringList{"+331"});
        picker.btnImportDirect->click(); // cancelled
        QCOMPARE(picker.recipientNumbers(), QStringList{"+331"});

        // Both clicks opened a dialog; the first request is checked for kind, parent, caption,
        // start directory and filter.
        QCOMPARE(prompts.fileDialogs.size(), 2);
        const FileDialogRequest &dialog = prompts.fileDialogs.first();
        QCOMPARE(dialog.kind, FileDialogRequest::OpenFile);
        QCOMPARE(dialog.parent, &picker);
        QCOMPARE(dialog.caption, QStringLiteral("Select a file ..."));
        QCOMPARE(dialog.directory, QDir::toNativeSeparators(QDir::homePath()));
        QCOMPARE(dialog.filter, QStringLiteral("CSV(*.csv);;TXT(*.txt)"));
    }
};

QTEST_MAIN(RecipientsImportTest)
#include "tst_recipientsimport.moc"
