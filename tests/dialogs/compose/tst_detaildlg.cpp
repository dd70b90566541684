#include "ContactsCsvReader.h"
#include "DetailDlg.h"
#include "EMAILSentInfoRegister.h"
#include "FAXSentInfoRegister.h"
#include "Languages.h"
#include "LongTextView.h"
#include "ObjectType.h"
#include "PromptRecorder.h"
#include "QelvoxTestCase.h"
#include "SMSSentInfoRegister.h"
#include "qtFAXSentInfo.h"
#include "qtSMSSentInfo.h"

#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextStream>
#include <QTranslator>
#include <memory>

namespace {

std::unique_ptr<BaseObject> itemOf(int type, const QString &text)
{
    switch (type) {
    case ObjectType::SmsSent: {
        auto sms = std::make_unique<qtSMSSentInfo>(30002, 1);
        sms->content = text;
        return sms;
    }
    case ObjectType::PendingFax:
        return std::make_unique<FAXSentInfoRegister>();
    case ObjectType::PendingSms: {
        auto sms = std::make_unique<SMSSentInfoRegister>();
        sms->content = text;
        return sms;
    }
    case ObjectType::PendingEmail:
        return std::make_unique<EMAILSentInfoRegister>();
    default:
        return std::make_unique<qtFAXSentInfo>(30001, 1);
    }
}

QStringList rowsOf(const QTreeWidget *tree)
{
    QStringList rows;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        rows += tree->topLevelItem(i)->text(0) + u'|' + tree->topLevelItem(i)->text(1);
    return rows;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

} // namespace

// The details dialog: the message text of a sent SMS only, the recipients with their statuses, and the
// export of the recipients in the order the caller gave them.
class DetailDlgTest : public QelvoxTestCase
{
    Q_OBJECT

private:
    std::unique_ptr<PromptRecorder> m_prompts;
    std::unique_ptr<QTemporaryDir> m_dir;

protected:
    void setUp() override
    {
        m_prompts = std::make_unique<PromptRecorder>();
        m_dir = std::make_unique<QTemporaryDir>();
    }
    void tearDown() override
    {
        QVERIFY(m_prompts->boxes.isEmpty());
        m_prompts.reset();
        m_dir.reset();
    }

private slots:
    void showsTheTextOfAnSmsOnly_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("textShown");
        QTest::newRow("sent SMS") << int(ObjectType::SmsSent) << true;
        QTest::newRow("sent fax") << int(ObjectType::FaxSent) << false;
        QTest::newRow("pending fax") << int(ObjectType::PendingFax) << false;
        QTest::newRow("pending SMS") << int(ObjectType::PendingSms) << true;
        QTest::newRow("pending e-mail forward") << int(ObjectType::PendingEmail) << false;
    }
    void showsTheTextOfAnSmsOnly()
    {
        QFETCH(int, type);
        QFETCH(bool, textShown);
        // Markup from the service is the user's text, not formatting.
        const QString text = QStringLiteral("<b>Meet</b> at 5 & <img src=x>");
        const std::unique_ptr<BaseObject> item = itemOf(type, text);
        const QList<RecipientStatus> recipients{{"+3311", 1}};
        DetailDlg dialog(nullptr, &recipients, item.get());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.sms->isVisible(), textShown);
        QCOMPARE(dialog.smsLabel->isVisible(), textShown);
        if (textShown) {
            QCOMPARE(dialog.sms->toPlainText(), text);
            QVERIFY(dialog.sms->isReadOnly());
        }
        QCOMPARE(rowsOf(dialog.details), QStringList{"+3311|OK"});
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Details"));
        QVERIFY(dialog.isModal());
    }

    // The numbers under "To" are what the user reads: whole at the dialog's own size, beside the longest
    // status, in every language. With QELVOX_GRAB_DIR set, the dialog is written there as a picture to look
    // at.
    void showsTheNumbersWhole_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &code : languageCodes())
            QTest::newRow(qPrintable(code)) << code;
    }
    void showsTheNumbersWhole()
    {
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(loadLanguage(translator, language));
        QCoreApplication::installTranslator(&translator);
        auto removeTranslator = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
        const QList<RecipientStatus> recipients{{"+4917012345678", 2}, {"+33612345678", 6}, {"+3311", 1}};
        const std::unique_ptr<BaseObject> item = itemOf(ObjectType::SmsSent, QStringLiteral("Bis morgen"));
        DetailDlg dialog(nullptr, &recipients, item.get());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        if (const QString folder = qEnvironmentVariable("QELVOX_GRAB_DIR"); !folder.isEmpty())
            QVERIFY(dialog.grab().save(QDir(folder).filePath("details-" + language + ".png")));
        const QTreeWidget *table = dialog.details;
        // What each column needs for its texts, as the view measures them.
        const QAbstractItemView *view = table;
        for (int column = 0; column < 2; ++column) {
            QVERIFY2(view->sizeHintForColumn(column) <= table->columnWidth(column),
                     qPrintable(QStringLiteral("column %1: %2 wide for %3")
                                    .arg(column)
                                    .arg(table->columnWidth(column))
                                    .arg(view->sizeHintForColumn(column))));
        }
        QVERIFY(table->columnViewportPosition(1) + table->columnWidth(1) <= table->viewport()->width());
    }

    void exportsTheCallersOrderWhateverTheTableShows()
    {
        const QList<RecipientStatus> recipients{{"+3312", 1}, {"Zoë;Ünal", 6}, {"+3399", 2}, {"+3311", 0}};
        const std::unique_ptr<BaseObject> item = itemOf(ObjectType::FaxSent, {});
        DetailDlg dialog(nullptr, &recipients, item.get());
        QCOMPARE(rowsOf(dialog.details), (QStringList{"Zoë;Ünal|BU", "+3399|IQ", "+3312|OK", "+3311|FA"}));
        dialog.details->sortByColumn(1, Qt::AscendingOrder);
        QCOMPARE(dialog.details->topLevelItem(0)->text(1), QStringLiteral("BU"));

        const QString chosen = m_dir->filePath(QStringLiteral("delivery"));
        m_prompts->fileAnswers = {{chosen}};
        dialog.btnExport->click();
        QCOMPARE(fileBytes(chosen + ".csv"),
                 QByteArray("+3312;OK\r\n\"Zo\xc3\xab;\xc3\x9cnal\";BU\r\n+3399;IQ\r\n+3311;FA\r\n"));
        QCOMPARE(m_prompts->fileDialogs.size(), 1);
        QCOMPARE(m_prompts->fileDialogs.first().filter, QStringLiteral("CSV files (*.csv)"));
    }

    // A recipient that a spreadsheet would run as a formula is written so that it shows as text, and the
    // contacts reader reads it back as it was.
    void exportGuardsFormulas_data()
    {
        QTest::addColumn<QString>("recipient");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("=") << "=1+1" << QByteArray("'=1+1;OK\r\n");
        QTest::newRow("+ before a name") << "+44 desk" << QByteArray("'+44 desk;OK\r\n");
        QTest::newRow("-") << "-x" << QByteArray("'-x;OK\r\n");
        QTest::newRow("@") << "@home" << QByteArray("'@home;OK\r\n");
        QTest::newRow("a number as the program writes them") << "+3312" << QByteArray("+3312;OK\r\n");
    }
    void exportGuardsFormulas()
    {
        QFETCH(QString, recipient);
        QFETCH(QByteArray, line);
        const QList<RecipientStatus> recipients{{recipient, 1}};
        const std::unique_ptr<BaseObject> item = itemOf(ObjectType::FaxSent, {});
        DetailDlg dialog(nullptr, &recipients, item.get());
        const QString chosen = m_dir->filePath(QStringLiteral("delivery.csv"));
        m_prompts->fileAnswers = {{chosen}};
        dialog.btnExport->click();
        QCOMPARE(fileBytes(chosen), line);

        QFile file(chosen);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QTextStream stream(&file);
        ContactsCsvReader reader(stream);
        QStringList fields;
        QVERIFY(reader.readRecord(fields));
        QCOMPARE(fields, QStringList({recipient, "OK"}));
    }

    void emptyListShowsAnEmptyTableAndExportsAnEmptyFile()
    {
        const QList<RecipientStatus> recipients;
        const std::unique_ptr<BaseObject> item = itemOf(ObjectType::SmsSent, QStringLiteral("Hi"));
        DetailDlg dialog(nullptr, &recipients, item.get());
        QCOMPARE(dialog.details->topLevelItemCount(), 0);
        const QString chosen = m_dir->filePath(QStringLiteral("empty.csv"));
        m_prompts->fileAnswers = {{chosen}, {}};
        dialog.btnExport->click();
        QCOMPARE(fileBytes(chosen), QByteArray());
        dialog.btnExport->click(); // cancelled: nothing written, nothing said
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"empty.csv"});
    }

    // A text of a million characters, with a stretch that has no blank to break at, shows at once and whole,
    // grows with the dialog, and what is copied of it is its own characters; the recipient beside it is kept
    // whole too.
    void showsAVeryLongTextAtOnceAndWhole()
    {
        QString text;
        while (text.size() < 1000000)
            text += QStringLiteral("Lorem ipsum dolor sit amet. ");
        text.truncate(1000000);
        text.replace(500000, 5000, QString(5000, u'x'));
        const std::unique_ptr<BaseObject> item = itemOf(ObjectType::SmsSent, text);
        const QList<RecipientStatus> recipients{{text, 1}};
        QElapsedTimer shown;
        shown.start();
        DetailDlg dialog(nullptr, &recipients, item.get());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(!dialog.grab().isNull());
        dialog.sms->verticalScrollBar()->setValue(dialog.sms->verticalScrollBar()->maximum());
        QVERIFY(!dialog.sms->grab().isNull());
        // Far above what it takes; laid out whole, the text took over a minute.
        QVERIFY2(shown.elapsed() < 10000, qPrintable(QStringLiteral("%1 ms").arg(shown.elapsed())));
        qInfo("shown and painted, the end of the text included, in %lld ms", shown.elapsed());
        // Where it is read: a larger dialog gives the text more lines, not only the list below it more rows.
        const int textHeight = dialog.sms->height();
        const int listHeight = dialog.details->height();
        dialog.resize(dialog.width(), dialog.height() * 2);
        QTRY_VERIFY(dialog.sms->height() > textHeight * 3 / 2);
        QVERIFY(dialog.details->height() > listHeight * 3 / 2);

        QCOMPARE(dialog.sms->text(), text);
        QCOMPARE(dialog.details->topLevelItem(0)->text(0), text);
        dialog.sms->selectAll();
        dialog.sms->copy();
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
        // Across the first break the view adds, which comes after the last blank of the first block.
        const int firstBreak = int(text.lastIndexOf(u' ', LongTextView::blockLength - 1)) + 1;
        QTextCursor cursor(dialog.sms->document());
        cursor.setPosition(firstBreak - 5);
        cursor.setPosition(firstBreak + 6, QTextCursor::KeepAnchor);
        dialog.sms->setTextCursor(cursor);
        dialog.sms->copy();
        QCOMPARE(QGuiApplication::clipboard()->text(), text.mid(firstBreak - 5, 10));
    }
};

QTEST_MAIN(DetailDlgTest)
#include "tst_detaildlg.moc"
