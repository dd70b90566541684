/*
 * Checks the resources built into the program: every image, the notification sound, the compiled
 * translation catalogues and the translation sources they come from. Tests that change language go
 * through useLanguage, which installs the one member translator, and cleanup removes it after each
 * test function so no language leaks into the next. Most language tests reuse
 * everyLanguageLoads_data for one row per language code. Several compare the editable .ts files,
 * read with readTranslationSource, against the built .qm catalogues, and one runs the extraction
 * script to compare the texts of the sources with every language file.
 */
#include "ItemTexts.h"
#include "LanguageCatalogues.h"
#include "Languages.h"
#include "TextHelpers.h"
#include "TranslationSource.h"
#include "qtFAXSentInfo.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {

// Every image the program shows, by the name its code uses.
const char *const imageNames[] = {"add-contact", "add-group", "address-book", "application-exit", "attachment", "connection", "contact-outlook", "contact-qelvox-grey", "contact-qelvox", "contacts-fax", "contacts-gsm", "contacts-name", "contacts", "cover-page", "credentials", "delete-all", "delete", "desktop-address-book", "details", "edit-delete", "edit-undo", "edit", "email", "export", "eye", "folder", "folder_inbox", "folder_outbox", "help-about", "inport", "list-add", "list-remove", "list_authorized", "list_fax", "list_sms", "logo-extra-gray", "logo-extra", "logo2", "log-out", "mark-read", "merge", "phone", "preferences-desktop", "preferences-login", "preferences-system", "preview", "printer", "question", "read-all", "sendfax", "sendsms", "star", "system-software-update", "unread-all", "unread", "user-edit", "user-info", "voice-mail", "qelvoxdesk"};

// The delivery status keys, each with a code that shows it.
const QList<QPair<const char *, int>> statusKeys = {
    {"IQ local", -2}, {"FA", 0}, {"OK", 1}, {"IQ", 2}, {"NF", 3}, {"IT", 4}, {"CF", 5}, {"BU", 6},
    {"CR", 7}, {"CE", 8}, {"NA", 9}, {"IN", 10}, {"SB", 11}, {"BA", 12}, {"LP", 13}, {"CS", 14},
    {"RF", 15}, {"BL", 101}, {"NT", 102}, {"MF", 103}, {"NC", 104}, {"SE", 105}, {"UF", 106},
    {"AF", 107}, {"NR", 108}, {"MA", 109}, {"GF", 110}};

int pluralForms(const QString &code)
{
    // Number of plural forms a numerus entry must carry: three for Romanian and Russian, two for
    // every other code.
    return code == QLatin1String("ro") || code == QLatin1String("ru") ? 3 : 2;
}

QString translationSourcePath(const QString &code)
{
    // QELVOX_SOURCE_DIR must be a string literal, since it is joined to the rest of the path at
    // compile time; "de" gives .../resources/translations/lang_de.ts.
    return QStringLiteral(QELVOX_SOURCE_DIR "/resources/translations/lang_%1.ts").arg(code);
}

QSet<QString> keysOf(const QList<TranslationEntry> &entries)
{
    QSet<QString> keys;
    for (const TranslationEntry &entry : entries)
        keys.insert(entry.key() + QLatin1String(" [") + entry.comment + QLatin1Char(']'));
    return keys;
}

QString deleteQuestion(int count)
{
    // Context, source and comment must match the catalogue entry exactly, or the source text comes
    // back untranslated; count picks the plural form and replaces %n.
    return QCoreApplication::translate("Utils", "Do you want to delete %n item(s) ?", "Comment", count);
}

// Counts the language changes the application is told of.
class LanguageChanges : public QObject
{
public:
    // Only language changes sent after this object exists are counted; Qt drops the filter when
    // the object is destroyed.
    LanguageChanges() { QCoreApplication::instance()->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange)
            ++count;
        // Returning false lets the event go on to the application; the filter only counts.
        return false;
    }
};

} // namespace

// The images, the sound and the translations are built into the program.
class ResourcesTest : public QObject
{
    Q_OBJECT

private:
    // The translator useLanguage installs; tests that call loadLanguage on it directly change the
    // installed catalogue, so language() reports the last one loaded.
    QTranslator m_translator;

    void useLanguage(const QString &code)
    {
        // Removing first keeps the translator from being installed twice when a test switches
        // languages; removing one that is not installed does nothing.
        QCoreApplication::removeTranslator(&m_translator);
        // A failed QVERIFY returns from this helper only; the calling test goes on, although the
        // failure is recorded.
        QVERIFY(loadLanguage(m_translator, code));
        QCoreApplication::installTranslator(&m_translator);
    }

private slots:
    // Qt Test calls this after each test function, so each test starts with no program translation
    // installed.
    void cleanup() { QCoreApplication::removeTranslator(&m_translator); }

    void everyImageLoads_data()
    {
        QTest::addColumn<QString>("path");
        for (const char *name : imageNames)
            QTest::newRow(name) << QStringLiteral(":/images/%1.png").arg(QLatin1String(name));
    }

    void everyImageLoads()
    {
        QFETCH(QString, path);
        const QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(path));
        // Both sides must be at least 16 pixels: a 16×15 image fails.
        QVERIFY(image.width() >= 16 && image.height() >= 16);
    }

    void notificationSoundIsAWaveFile()
    {
        QFile sound(QStringLiteral(":/info.wav"));
        QVERIFY(sound.open(QIODevice::ReadOnly));
        // A WAV file starts with "RIFF", four bytes of chunk size and then "WAVE", so the first 12
        // bytes are enough; the audio format itself is not checked.
        const QByteArray head = sound.read(12);
        QVERIFY(head.startsWith("RIFF"));
        QCOMPARE(head.mid(8, 4), QByteArray("WAVE"));
    }

    void everyLanguageLoads_data()
    {
        QTest::addColumn<QString>("code");
        for (const QString &code : languageCodes())
            QTest::newRow(qPrintable(code)) << code;
    }

    void everyLanguageLoads()
    {
        QFETCH(QString, code);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/lang/lang_%1.qm").arg(code)));
        // The language written in the catalogue must match the code in its file name.
        QCOMPARE(translator.language(), code);
    }

    // The language in use is not loaded again, which would have every window translate itself again; another
    // one is.
    void onlyAnotherLanguageIsLoaded()
    {
        useLanguage(QStringLiteral("de"));
        // Delivers the LanguageChange posted by installing the translator, so that the counter
        // made next does not see it.
        QCoreApplication::sendPostedEvents();
        LanguageChanges changes;
        // Loading the language already in use must post no change.
        QVERIFY(loadLanguage(m_translator, QStringLiteral("de")));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(changes.count, 0);
        QVERIFY(loadLanguage(m_translator, QStringLiteral("fr")));
        QCoreApplication::sendPostedEvents();
        // Switching to French must post exactly one change.
        QCOMPARE(changes.count, 1);
        QCOMPARE(m_translator.language(), QStringLiteral("fr"));
    }

    // Qt's catalogue follows the program's; where the system has none for the language (here a folder that
    // holds only the German one), Qt's texts go back to English rather than stay German, and the program's
    // own texts still change.
    void qtCatalogueFollowsTheLanguage()
    {
        const QString german = LanguageCatalogues::defaultQtFolder() + QStringLiteral("/qtbase_de.qm");
        QVERIFY2(QFile::exists(german), "Qt's catalogues are not installed (scripts/setup installs them)");
        // A folder holding only the German Qt catalogue, so Russian has no Qt catalogue to find.
        QTemporaryDir folder;
        QVERIFY(QFile::copy(german, folder.filePath(QStringLiteral("qtbase_de.qm"))));
        LanguageCatalogues languages(folder.path());
        languages.install();
        // This text comes from Qt's own catalogue, not the program's, so it shows which Qt
        // catalogue is in effect.
        const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };

        QVERIFY(languages.load(QStringLiteral("de")));
        QCOMPARE(cancel(), QStringLiteral("Abbrechen"));
        // Numbers as the language writes them, whatever the system's language (the tests run in C).
        QCOMPARE(QLocale().toString(1689), QStringLiteral("1.689"));
        QVERIFY(languages.load(QStringLiteral("ru")));
        QCOMPARE(cancel(), QStringLiteral("Cancel"));
        QCOMPARE(languages.own().language(), QStringLiteral("ru"));
        // Russian separates thousands with a no-break space where German uses a dot.
        QCOMPARE(QLocale().toString(1689), QStringLiteral("1\u00a0689"));
        // After Russian dropped Qt's German texts, German must bring them back.
        QVERIFY(languages.load(QStringLiteral("de")));
        QCOMPARE(cancel(), QStringLiteral("Abbrechen"));
        QVERIFY(languages.load(QStringLiteral("en")));
        QCOMPARE(cancel(), QStringLiteral("Cancel"));
    }

    void statusKeysAreTranslatedInEveryLanguage_data() { everyLanguageLoads_data(); }

    void statusKeysAreTranslatedInEveryLanguage()
    {
        QFETCH(QString, code);
        useLanguage(code);
        for (const auto &[key, status] : statusKeys) {
            // Every key must come back as some text, whatever the code.
            const QString text = statusText(status);
            QVERIFY2(!text.trimmed().isEmpty(), key);
            // "OK" alone may read the same in a language; every other key must be rewritten.
            if (qstrcmp(key, "OK") != 0)
                QVERIFY2(text != QLatin1String(key), key);
        }
        QVERIFY(!deleteQuestion(1).isEmpty());
        // The count must show in the text, so each language keeps its %n.
        QVERIFY(deleteQuestion(3).contains(QLatin1String("3")));
    }

    void everyTextIsTranslated_data() { everyLanguageLoads_data(); }

    // Every text of the sources, finished in the language's file and found in the program as built, with as
    // many plural forms as the language has.
    void everyTextIsTranslated()
    {
        QFETCH(QString, code);
        const QList<TranslationEntry> entries = readTranslationSource(translationSourcePath(code));
        QVERIFY(!entries.isEmpty());
        QTranslator built;
        QVERIFY(built.load(QStringLiteral(":/lang/lang_%1.qm").arg(code)));

        for (const TranslationEntry &entry : entries) {
            const QByteArray key = entry.key().toUtf8();
            QVERIFY2(entry.finished, key);
            // A Russian plural entry needs three forms and a German one two; an entry that is not
            // plural needs exactly one.
            QCOMPARE(entry.translations.size(), entry.numerus ? pluralForms(code) : 1);
            for (const QString &text : entry.translations)
                QVERIFY2(!text.trimmed().isEmpty(), key);
            // 1, 2, 5 and 21 reach every plural form of the languages here (Russian takes the
            // singular form for 21); -1 asks for the text that has no count.
            const QList<int> counts = entry.numerus ? QList<int>{1, 2, 5, 21} : QList<int>{-1};
            for (int count : counts) {
                // QTranslator::translate returns an empty string when the built catalogue lacks
                // the entry, so a .ts text that never reached the .qm fails here.
                const QString text = built.translate(entry.context.toUtf8(), entry.source.toUtf8(),
                                                     entry.comment.toUtf8().constData(), count);
                QVERIFY2(!text.trimmed().isEmpty(), key);
            }
        }
    }

    void buttonWordsReadAlikeInEveryWindow_data() { everyLanguageLoads_data(); }

    // A button's word is one word in a language, whichever dialog or box shows it.
    void buttonWordsReadAlikeInEveryWindow()
    {
        QFETCH(QString, code);
        const QList<TranslationEntry> entries = readTranslationSource(translationSourcePath(code));
        QVERIFY(!entries.isEmpty());
        for (const QString &word : {QStringLiteral("Cancel"), QStringLiteral("Close")}) {
            QMap<QString, QStringList> contextsByTranslation;
            for (const TranslationEntry &entry : entries)
                if (entry.source == word)
                    contextsByTranslation[entry.translations.value(0)] << entry.context;
            // One translation in all contexts passes; a word missing from the file gives no group
            // at all and fails as well.
            QVERIFY2(contextsByTranslation.size() == 1,
                     qPrintable(word + QLatin1String(": ") + QDebug::toString(contextsByTranslation)));
        }
    }

    // A text added to the sources without its translations would show in English in every language.
    void theTranslationsHoldEveryTextOfTheSources()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString extracted = dir.filePath(QStringLiteral("lang_en.ts"));
        // The extraction that keeps the translation files in step, so that both read the same sources.
        QProcess extraction;
        // The script's output goes straight to the test's log.
        extraction.setProcessChannelMode(QProcess::ForwardedChannels);
        extraction.start(QStringLiteral("python3"),
                         {QStringLiteral(QELVOX_SOURCE_DIR "/scripts/translations"), QStringLiteral("extract"),
                          extracted});
        // Waits up to two minutes; a script that cannot start or does not finish in time fails
        // with the process's error text.
        QVERIFY2(extraction.waitForFinished(120000), qPrintable(extraction.errorString()));
        QCOMPARE(extraction.exitStatus(), QProcess::NormalExit);
        QCOMPARE(extraction.exitCode(), 0);

        const QSet<QString> inSources = keysOf(readTranslationSource(extracted));
        QVERIFY(!inSources.isEmpty());
        for (const QString &code : languageCodes()) {
            const QSet<QString> translated = keysOf(readTranslationSource(translationSourcePath(code)));
            // Texts in the sources that the language's file lacks; the copies are needed because
            // subtract changes the set it is called on.
            const QStringList missing = QSet<QString>(inSources).subtract(translated).values();
            // Texts the file keeps that the sources no longer have.
            const QStringList stale = QSet<QString>(translated).subtract(inSources).values();
            QVERIFY2(missing.isEmpty(), qPrintable(code + QLatin1String(" lacks ") + missing.join(QLatin1String(", "))));
            QVERIFY2(stale.isEmpty(), qPrintable(code + QLatin1String(" keeps ") + stale.join(QLatin1String(", "))));
        }
    }

    void englishRewritesTheKeys()
    {
        useLanguage(QStringLiteral("en"));
        QCOMPARE(statusText(3), QStringLiteral("No fax machine answering"));
        QCOMPARE(statusText(-2), QStringLiteral("In queue"));
        QCOMPARE(statusText(107), QStringLiteral("Authentication failed"));
        // Code 111, which statusKeys does not list, gives "Failure".
        QCOMPARE(statusText(111), QStringLiteral("Failure"));
        // The English catalogue corrects the spelling of source texts, so a source text must stay
        // as the catalogue has it, or its lookup fails in every language.
        QCOMPARE(QCoreApplication::translate("SendDlg", "Send Sms"), QStringLiteral("Send SMS"));
        QCOMPARE(QCoreApplication::translate("FAXWidget", "Click here to change you Cover Page settings"),
                 QStringLiteral("Click here to change your Cover Page settings"));
        QCOMPARE(QCoreApplication::translate("ChangePassword", "The password have been changed successfuly."),
                 QStringLiteral("The password has been changed successfully."));
        QCOMPARE(QCoreApplication::translate("WelcomeQelvox", "Your account was succesfully created"),
                 QStringLiteral("Your account was successfully created"));
        QCOMPARE(QCoreApplication::translate("QelRegister", "Prepaied qelcode"), QStringLiteral("Prepaid qelcode"));
    }

    void pluralFormsFollowTheCount_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("en 1") << "en" << 1 << "Do you want to delete 1 item?";
        QTest::newRow("en 3") << "en" << 3 << "Do you want to delete 3 items?";
        QTest::newRow("ru 1") << "ru" << 1 << QString::fromUtf8("Удалить 1 элемент?");
        QTest::newRow("ru 3") << "ru" << 3 << QString::fromUtf8("Удалить 3 элемента?");
        QTest::newRow("ru 5") << "ru" << 5 << QString::fromUtf8("Удалить 5 элементов?");
        // Romanian puts "de" between numbers from 20 up and the noun.
        QTest::newRow("ro 20") << "ro" << 20 << QString::fromUtf8("Doriți să ștergeți 20 de elemente?");
    }

    void pluralFormsFollowTheCount()
    {
        QFETCH(QString, code);
        QFETCH(int, count);
        useLanguage(code);
        // QTEST compares against the "text" column of the current row.
        QTEST(deleteQuestion(count), "text");
    }

    // The count of a sent item's recipients in the item lists.
    void recipientCountsTakeThePluralOfTheirNumber_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("en 2") << "en" << 2 << "2 recipients";
        QTest::newRow("ru 2") << "ru" << 2 << QString::fromUtf8("2 получателя");
        QTest::newRow("ru 5") << "ru" << 5 << QString::fromUtf8("5 получателей");
        QTest::newRow("ru 21") << "ru" << 21 << QString::fromUtf8("21 получатель");
        QTest::newRow("ro 2") << "ro" << 2 << QString::fromUtf8("2 destinatari");
        QTest::newRow("ro 20") << "ro" << 20 << QString::fromUtf8("20 de destinatari");
    }

    void recipientCountsTakeThePluralOfTheirNumber()
    {
        QFETCH(QString, code);
        QFETCH(int, count);
        useLanguage(code);
        qtFAXSentInfo fax(1, 0);
        fax.recipients = count;
        // The recipient count is the only field set here; recipientsText picks its plural form
        // from it.
        QTEST(recipientsText(fax), "text");
    }

    void anUnknownLanguageFallsBackToEnglish_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("unknown") << "xx";
        // An empty code must fall back like an unknown one.
        QTest::newRow("empty") << "";
    }

    void anUnknownLanguageFallsBackToEnglish()
    {
        QFETCH(QString, code);
        useLanguage(code);
        // loadLanguage succeeds for an unknown code by loading English, so useLanguage's check
        // passes and the translator reports "en".
        QCOMPARE(m_translator.language(), QStringLiteral("en"));
        QCOMPARE(statusText(3), QStringLiteral("No fax machine answering"));
    }
};

// QTEST_MAIN makes the application object before any test runs; the translators and
// LanguageChanges rely on it.
QTEST_MAIN(ResourcesTest)
#include "tst_resources.moc"
