/*
 * Pins down the behaviour of the store's shared helper functions in a data-driven Qt test: status
 * and record texts, phone-number checks and normalisation, XML text cleaning, digests, the date
 * column's text and sort key, key/value and line files, directory removal, and the contacts CSV
 * guard and reader. Each data function fills named columns, and its test slot of the same name
 * reads them with QFETCH and compares them with QTEST. File tests work inside the TestHome that
 * setUp creates. Date tests rely on initTestCase setting the zone before they run.
 */
#include "ContactsCsvReader.h"
#include "FileHelpers.h"
#include "ItemTexts.h"
#include "QelvoxTestCase.h"
#include "SettingsStore.h"
#include "TestFiles.h"
#include "TestHome.h"
#include "TextHelpers.h"
#include "qtFAXReceivedInfo.h"
#include "qtFAXSentInfo.h"
#include "qtVOICEReceivedInfo.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTextStream>
#include <memory>

// Test cases run in declaration order under QTEST_GUILESS_MAIN, so no GUI application object is
// created.
class HelpersTest : public QelvoxTestCase
{
    Q_OBJECT

private:
    // Owned by the test and replaced in every setUp; any path built from it is only good until
    // tearDown resets it.
    std::unique_ptr<TestHome> m_home;

protected:
    // A TestHome that reports itself invalid fails the test here, before any file is written under
    // its path.
    void setUp() override
    {
        m_home = std::make_unique<TestHome>();
        QVERIFY(m_home->isValid());
    }
    void tearDown() override { m_home.reset(); }

private slots:
    void initTestCase()
    {
        // A zone with daylight saving: service dates must not move with it.
        qputenv("TZ", "Europe/Berlin");
    }

    // Codes not listed in the table map to "FA": negatives other than -2, zero, the gap between 16
    // and 100, 111 and both int extremes.
    void statusTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        const QList<QPair<int, const char *>> rows{
            {-3, "FA"},  {-2, "IQ local"}, {-1, "FA"},  {0, "FA"},   {1, "OK"},       {2, "IQ"},
            {3, "NF"},   {9, "NA"},        {15, "RF"},  {16, "FA"},  {100, "FA"},     {101, "BL"},
            {104, "NC"}, {107, "AF"},      {110, "GF"}, {111, "FA"}, {INT_MIN, "FA"}, {INT_MAX, "FA"}};
        // The code itself names each row, so a failure reports which code produced the wrong text.
        for (const auto &[code, text] : rows)
            QTest::addRow("%d", code) << code << QString::fromLatin1(text);
    }
    void statusTexts()
    {
        QFETCH(int, code);
        QTEST(statusText(code), "text");
    }

    // isPhoneNumber holds only for a plus followed by nothing but ASCII digits, a lone plus
    // included. normalizeNumber keeps the decimal digits of any script as ASCII and puts one plus
    // in front, or gives an empty string when no digit is left.
    void phoneNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<QString>("normalized");
        QTest::newRow("international") << "+331" << true << "+331";
        QTest::newRow("no plus") << "331" << false << "+331";
        QTest::newRow("blank inside") << "+33 1" << false << "+331";
        QTest::newRow("empty") << "" << false << "";
        QTest::newRow("lone plus") << "+" << true << "";
        QTest::newRow("punctuation") << "(01) 23-45" << false << "+012345";
        // A leading 00 is not turned into a plus: "0049 30" keeps both zeros and becomes
        // "+004930".
        QTest::newRow("leading 00 stays") << "0049 30" << false << "+004930";
        QTest::newRow("no digits") << "abc-" << false << "";
        // Typed with an input method or pasted from a document: the same number, never a shorter one.
        QTest::newRow("arabic-indic digits") << QString::fromUtf8("+\u0663\u0664") << false << "+34";
        QTest::newRow("fullwidth digits") << QString::fromUtf8("+\uff11\uff12") << false << "+12";
        QTest::newRow("devanagari among ascii") << QString::fromUtf8("0\u0967 2") << false << "+012";
        // A digit outside the BMP is a surrogate pair in QString, yet it must count as one digit,
        // 4, and not be dropped.
        QTest::newRow("digit beyond the BMP") << QString::fromUtf8("+1\U0001D7DC") << false << "+14";
        // A superscript two is numeric but not a decimal digit, so it is removed and "+1" remains.
        QTest::newRow("superscript is no digit") << QString::fromUtf8("+1\u00b2") << false << "+1";
    }
    void phoneNumbers()
    {
        QFETCH(QString, text);
        QTEST(isPhoneNumber(text), "isNumber");
        QTEST(normalizeNumber(text), "normalized");
    }

    // What XML 1.0 cannot carry becomes a space; every other character stays, one beyond the BMP included.
    void xmlTextKeepsWhatXmlCarries_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("clean");
        QTest::newRow("tab, line feed, carriage return") << "a\tb\nc\rd" << "a\tb\nc\rd";
        // Each character XML 1.0 forbids turns into exactly one space, so the length stays the
        // same: "a\vb\fc\x1b" becomes "a b c ".
        QTest::newRow("vertical tab, form feed, escape") << "a\vb\fc\x1b" << "a b c ";
        QTest::newRow("NUL") << QString("a") + QChar(0) + "b" << "a b";
        QTest::newRow("U+FFFE and U+FFFF") << QString::fromUtf16(u"a\uFFFEb\uFFFF") << "a b ";
        QTest::newRow("a pair beyond the BMP") << QString::fromUtf8("\U0001F600 ok") << QString::fromUtf8("\U0001F600 ok");
        // An unpaired high or low surrogate is replaced as a single character, while the valid
        // pair in the row above survives whole.
        QTest::newRow("lone surrogates") << QString(QChar(0xD83D)) + "x" + QChar(0xDE00) << " x ";
        QTest::newRow("accents and Cyrillic") << "Jürgen Жанна" << "Jürgen Жанна";
    }
    void xmlTextKeepsWhatXmlCarries()
    {
        QFETCH(QString, text);
        QTEST(xmlText(text), "clean");
    }

    // The digest is taken over the UTF-8 bytes, so é hashes as two bytes, and it is written as 32
    // lower-case hex digits. An empty QString still yields the digest of zero bytes.
    void digestIsLowerCaseHexOfUtf8()
    {
        QCOMPARE(md5Hex(QString()), QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
        QCOMPARE(md5Hex(QStringLiteral("password")), QStringLiteral("5f933566e6a228758725650790720349"));
        QCOMPARE(md5Hex(QString::fromUtf8("\u00e9")), QStringLiteral("66ddcd97cfdeabb2f6fb8a999b4bc76f"));
    }

    // The shift is in seconds and is added as plain wall-clock time. In Berlin, 01:30 on
    // 2012-03-25 plus 3600 gives 02:30, an hour that does not exist locally, where zone arithmetic
    // would give 03:30.
    void dateColumn_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("shift");
        QTest::addColumn<QString>("text");
        QTest::newRow("next day") << "2012-05-09 23:30:00" << 3600 << "10-05-2012 00:30:00";
        QTest::newRow("negative shift") << "2012-01-01 00:10:00" << -900 << "31-12-2011 23:55:00";
        QTest::newRow("inside the spring gap") << "2012-03-25 02:30:00" << 0 << "25-03-2012 02:30:00";
        QTest::newRow("across the spring gap") << "2012-03-25 01:30:00" << 3600 << "25-03-2012 02:30:00";
        // The autumn change does not count twice: 01:30 plus 7200 seconds reads 03:30.
        QTest::newRow("across the autumn change") << "2012-10-28 01:30:00" << 7200 << "28-10-2012 03:30:00";
        QTest::newRow("not a date") << "yesterday" << 0 << "";
        QTest::newRow("no time") << "2012-05-09" << 0 << "";
        QTest::newRow("no such day") << "2012-02-30 10:00:00" << 0 << "";
        QTest::newRow("no such hour") << "2012-05-09 24:00:00" << 0 << "";
        // Only ASCII digits parse. An Arabic-Indic zero in the hour makes the whole date invalid.
        QTest::newRow("digits of another script") << QString::fromUtf8("2012-05-09 1\u0660:00:00") << 0 << "";
        // A pending item's status is the Status column's to say.
        for (const char *marker : {"IQL", "IQ", "FA", "OK"})
            QTest::addRow("marker %s", marker) << marker << 60 << "";
        QTest::newRow("marker is case-sensitive") << "ok" << 0 << "";
        QTest::newRow("no date yet") << "" << 60 << "";
    }
    // dateText reads the item's date field only, so the constructor arguments here are arbitrary.
    void dateColumn()
    {
        QFETCH(QString, date);
        QFETCH(int, shift);
        qtFAXReceivedInfo item(1, 0);
        item.date = date;
        QTEST(dateText(item, shift), "text");
    }

    // The date column sorts by time, not by its text, the markers after every date and an invalid date
    // with the empty one before them.
    void dateOrderFollowsTime()
    {
        // Each call builds a fresh item, so only the date string decides the order key.
        const auto order = [](const char *date) {
            qtFAXReceivedInfo item(1, 0);
            item.date = QString::fromLatin1(date);
            return dateOrder(item);
        };
        const char *const ascending[] = {"2011-12-31 23:59:59", "2012-01-01 00:00:00", "2012-01-01 00:00:01",
                                         "2012-01-02 00:00:00", "2012-02-01 00:00:00", "2013-01-01 00:00:00"};
        // Adjacent pairs must rise strictly, across year, month, day and second boundaries.
        for (std::size_t i = 1; i < std::size(ascending); ++i)
            QVERIFY2(order(ascending[i - 1]) < order(ascending[i]), ascending[i]);
        // An empty date, an impossible date, free text and a lower-case marker all share key 0.
        for (const char *none : {"", "2012-02-30 10:00:00", "yesterday", "ok"})
            QCOMPARE(order(none), 0);
        // A valid date sorts above 0, after the invalid ones, and every marker gets -1.
        QVERIFY(order(ascending[0]) > 0);
        for (const char *marker : {"IQL", "IQ", "FA", "OK"})
            QCOMPARE(order(marker), -1);
    }

    // An empty sender shows as twelve asterisks. Durations show as minutes and seconds, and
    // minutes are not wrapped into hours, so 6000 seconds reads "100:00".
    void recordTexts()
    {
        qtVOICEReceivedInfo voice(1, 0);
        QCOMPARE(senderText(voice), QStringLiteral("************"));
        voice.sender = QStringLiteral("+331");
        QCOMPARE(senderText(voice), QStringLiteral("+331"));
        const QList<QPair<int, const char *>> durations{{0, "00:00"}, {65, "01:05"}, {6000, "100:00"}};
        for (const auto &[seconds, text] : durations) {
            voice.duration = seconds;
            QCOMPARE(durationText(voice), QString::fromLatin1(text));
        }

        qtFAXSentInfo fax(1, 0);
        fax.sentstatus = 6;
        QCOMPARE(sentstatusText(fax), QStringLiteral("BU"));
        QCOMPARE(recipientsText(fax), QStringLiteral("0 recipients"));
        fax.recipients = 3;
        QCOMPARE(recipientsText(fax), QStringLiteral("3 recipients"));
        // The recipient's number replaces the count only when there is exactly one recipient. Zero
        // and three both show a count.
        fax.recipients = 1;
        fax.recipient = QStringLiteral("+4930");
        QCOMPARE(recipientsText(fax), QStringLiteral("+4930"));
    }

    void joinsNumbers()
    {
        // An empty list yields a null QString, and negative values keep their sign.
        QCOMPARE(joinNumbers({}, u','), QString());
        QCOMPARE(joinNumbers({3, -1, 20}, u','), QStringLiteral("3,-1,20"));
    }

    void splitsKeyValue_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("trimmed") << " a = b "
                                 << "a"
                                 << "b";
        QTest::newRow("first separator") << "a=b=c"
                                         << "a"
                                         << "b=c";
        // When the separator leaves the key or the value empty, or is missing, both outputs are
        // left exactly as they were passed in.
        QTest::newRow("separator first") << "=abc"
                                         << "old key"
                                         << "old value";
        QTest::newRow("separator last") << "abc="
                                        << "old key"
                                        << "old value";
        QTest::newRow("no separator") << "abc"
                                      << "old key"
                                      << "old value";
    }
    // Key and value start with sentinels so the rows can tell "left alone" from "set to empty".
    void splitsKeyValue()
    {
        QFETCH(QString, line);
        QString key = QStringLiteral("old key");
        QString value = QStringLiteral("old value");
        splitKeyValue(line, key, value, u'=');
        QTEST(key, "key");
        QTEST(value, "value");
    }

    void readsKeyValueFile()
    {
        const QString path = m_home->path() + QStringLiteral("/values.txt");
        // The file mixes CRLF and LF endings, a blank line, lines without a key or a value, a
        // repeated key and UTF-8 text. Only well-formed pairs count, and the later "a=3" overrides
        // "a=1".
        QVERIFY(writeFile(path, "a=1\r\n\n  b = two words \n=x\ny=\nnothing\na=3\n \xc3\xa9=\xc3\xa8\n"));
        QMap<QString, QString> map{{QStringLiteral("kept"), QStringLiteral("yes")}};
        // Entries are merged into the map: "kept" was never in the file and must survive.
        QVERIFY(readKeyValueFile(map, path));
        const QMap<QString, QString> expected{{"kept", "yes"}, {"a", "3"}, {"b", "two words"}, {"é", "è"}};
        QCOMPARE(map, expected);
        // A missing file returns false and leaves the map as it was.
        QVERIFY(!readKeyValueFile(map, path + QStringLiteral(".missing")));
        QCOMPARE(map, expected);
    }

    void linesRoundTrip()
    {
        const QString directory = m_home->path() + u'/';
        // The directory and the file name are joined as given, so the directory must end with a
        // slash.
        QVERIFY(writeLines(directory,
                           {QStringLiteral("one"), QStringLiteral(" "), QString::fromUtf8("tr\u00e8s")},
                           QStringLiteral("lines.txt")));
        // Each line, the last one included, ends in CRLF and is written as UTF-8.
        QCOMPARE(fileBytes(directory + "lines.txt"), QByteArray("one\r\n \r\ntr\xc3\xa8s\r\n"));
        QStringList lines{QStringLiteral("before")};
        // Read lines are appended after the existing entries, and a line of only blanks is
        // dropped.
        QVERIFY(readLines(lines, directory + "lines.txt"));
        QCOMPARE(lines, QStringList({"before", "one", QString::fromUtf8("tr\u00e8s")}));

        QVERIFY(writeTextFile(directory, QStringLiteral("short"), QStringLiteral("lines.txt")));
        QString text = QStringLiteral("old");
        QVERIFY(readTextFile(text, directory + "lines.txt"));
        QCOMPARE(text, QStringLiteral("short"));
        // A failed read leaves the target string unchanged.
        QVERIFY(!readTextFile(text, directory + "missing.txt"));
        QCOMPARE(text, QStringLiteral("short"));
        // A missing parent directory is not created, so the write fails.
        QVERIFY(!writeTextFile(directory + "no/such/dir/", text, QStringLiteral("x.txt")));
    }

    void removesDirectoryOfPlainFilesOnly()
    {
        // The work directory holds a visible file, a dot file and a subdirectory.
        const QString directory = m_home->path() + QStringLiteral("/work");
        QVERIFY(QDir().mkpath(directory + "/sub"));
        QVERIFY(writeFile(directory + "/a.pdf", "a"));
        QVERIFY(writeFile(directory + "/.hidden", "h"));
        // removeDirectory reports failure when it cannot empty the directory. It still deletes the
        // visible file but leaves the hidden file and the subdirectory in place.
        QVERIFY(!removeDirectory(directory));
        QVERIFY(!QFile::exists(directory + "/a.pdf"));
        QVERIFY(QFile::exists(directory + "/.hidden"));
        QVERIFY(QFileInfo(directory + "/sub").isDir());
    }

    void removesTaskDirectory()
    {
        // customerDirectory depends on the loaded settings and the customer id, so both are set
        // before the task path is built.
        SettingsStore::instance().load();
        SettingsStore::instance().setCustomerId(7);
        const QString task = SettingsStore::instance().customerDirectory() + QStringLiteral("/Task-1001");
        QVERIFY(QDir().mkpath(task));
        QVERIFY(writeFile(task + "/doc.pdf", "%PDF"));
        // Id 0 returns true without touching Task-1001. Id 1001 removes that directory together
        // with the file inside it.
        QVERIFY(removeTaskDirectory(0));
        QVERIFY(QFileInfo(task).isDir());
        QVERIFY(removeTaskDirectory(1001));
        QVERIFY(!QFileInfo::exists(task));
    }

    // A field as written in a contacts file, as a name and as a number, and read back by the import.
    void contactsFieldsRoundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("asName");
        QTest::addColumn<QString>("asNumber");
        QTest::newRow("plain") << "Ann" << "Ann" << "Ann";
        QTest::newRow("empty") << "" << "" << "";
        // A field starting with =, +, -, @ or a tab gets a leading apostrophe, so a spreadsheet
        // shows it as text.
        QTest::newRow("formula") << "=1+1" << "'=1+1" << "'=1+1";
        QTest::newRow("plus before words") << "+44 desk" << "'+44 desk" << "'+44 desk";
        QTest::newRow("minus") << "-x" << "'-x" << "'-x";
        QTest::newRow("at") << "@home" << "'@home" << "'@home";
        QTest::newRow("tab") << "\tx" << "\"'\tx\"" << "\"'\tx\"";
        // A field that already starts with an apostrophe and then a trigger gets a second one, so
        // reading strips exactly one and gives back the original.
        QTest::newRow("guarded already") << "'=x" << "''=x" << "''=x";
        QTest::newRow("apostrophe before a letter") << "'x" << "'x" << "'x";
        // numberField leaves a valid phone number unguarded, while field still guards it because
        // it starts with a plus.
        QTest::newRow("phone number") << "+33140" << "'+33140" << "+33140";
        QTest::newRow("formula with a separator") << "=a;b" << "\"'=a;b\"" << "\"'=a;b\"";
        QTest::newRow("quotes") << "Bo \"Q\"" << "\"Bo \"\"Q\"\"\"" << "\"Bo \"\"Q\"\"\"";
        // Quoted whatever the separator a reader splits at: a spreadsheet that splits at commas would
        // otherwise show the part after one as a cell of its own, a formula here.
        QTest::newRow("comma before a formula")
            << "Ann,=cmd|' /C calc'!A0," << "\"Ann,=cmd|' /C calc'!A0,\"" << "\"Ann,=cmd|' /C calc'!A0,\"";
        QTest::newRow("tab inside") << "Ann\tBo" << "\"Ann\tBo\"" << "\"Ann\tBo\"";
        // Any comma, semicolon, quote, line feed or tab makes the field quoted, with each inner
        // quote doubled.
        QTest::newRow("every splitter") << "a,b;c\"d\ne" << "\"a,b;c\"\"d\ne\"" 
                                        << "\"a,b;c\"\"d\ne\"";
    }
    void contactsFieldsRoundTrip()
    {
        QFETCH(QString, text);
        QFETCH(QString, asName);
        QFETCH(QString, asNumber);
        QCOMPARE(ContactsCsvReader::field(text), asName);
        QCOMPARE(ContactsCsvReader::numberField(text), asNumber);
        // The name and number forms are joined with a semicolon, the separator the reader splits
        // at.
        QString line = asName + u';' + asNumber + u'\n';
        QTextStream stream(&line, QIODevice::ReadOnly);
        ContactsCsvReader reader(stream);
        QStringList fields;
        QVERIFY(reader.readRecord(fields));
        // Reading back removes the quoting and the guard, so both fields equal the original text.
        QCOMPARE(fields, (QStringList{text, text}));
    }

    // A quoted field goes on over at most maxFieldLines line breaks; a quote still open after them is a
    // plain character of its line, and every line after it a record of its own.
    void contactsFieldSpansBoundedLines_data()
    {
        QTest::addColumn<int>("linesBetween");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<int>("records");
        // With "most" line breaks allowed, the first row's field holds "most" breaks: one after
        // the opening line and one after each of the most - 1 "Line" rows.
        const int most = ContactsCsvReader::maxFieldLines;
        QStringList spanning{"Odd;+1"};
        for (int n = 1; n < most; ++n)
            spanning.first() += "\nLine;+2";
        spanning.first() += "\nend";
        spanning += "+3";
        QTest::newRow("closed on the last line a field may reach") << most - 1 << spanning << 1;
        // One more break than allowed: the opening quote becomes plain text, giving {"\"Odd",
        // "+1"}. Then come "most" Line records and a final record {"end\"", "+3"}, which is most +
        // 2 records in all.
        QTest::newRow("closed one line later") << most << QStringList{"\"Odd", "+1"} << most + 2;
    }
    void contactsFieldSpansBoundedLines()
    {
        QFETCH(int, linesBetween);
        QFETCH(QStringList, first);
        QFETCH(int, records);
        // The opening quote on the first line is closed only by the quote after "end",
        // linesBetween lines later.
        QString text = "\"Odd;+1\n";
        for (int n = 0; n < linesBetween; ++n)
            text += "Line;+2\n";
        text += "end\";+3\n";
        QTextStream stream(&text, QIODevice::ReadOnly);
        ContactsCsvReader reader(stream);
        QList<QStringList> read;
        QStringList fields;
        while (reader.readRecord(fields))
            read += fields;
        QCOMPARE(read.size(), records);
        QCOMPARE(read.first(), first);
        if (records > 1)
            QCOMPARE(read.last(), (QStringList{"end\"", "+3"}));
    }

    void fileNames()
    {
        // The result is the text after the last slash: a name without a slash comes back whole,
        // and a path ending in a slash gives an empty string.
        QCOMPARE(fileNameOfPath(QStringLiteral("/a/b/c.pdf")), QStringLiteral("c.pdf"));
        QCOMPARE(fileNameOfPath(QStringLiteral("c.pdf")), QStringLiteral("c.pdf"));
        QCOMPARE(fileNameOfPath(QStringLiteral("/a/")), QString());
    }
};

QTEST_GUILESS_MAIN(HelpersTest)
#include "tst_helpers.moc"
