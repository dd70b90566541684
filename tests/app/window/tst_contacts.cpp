#include "AddContactDlg.h"
#include "AddContactGroupDlg.h"
#include "AttachmentWidget.h"
#include "ChangeList.h"
#include "ContactsImport.h"
#include "EntitiesView.h"
#include "FAXWidget.h"
#include "FolderFault.h"
#include "ListRows.h"
#include "LoginDlg.h"
#include "MainWindowTestCase.h"
#include "ModalDriver.h"
#include "ObjectRef.h"
#include "ObjectType.h"
#include "PlatformPaths.h"
#include "QelvoxAPI.h"
#include "RecipientsWidget.h"
#include "SendDlg.h"
#include "SettingsDlg.h"
#include "SettingsStore.h"
#include "StandinWaits.h"
#include "TaskExecuter.h"
#include "TaskPump.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStatusBar>
#include <QStringEncoder>
#include <QTemporaryDir>

namespace {

// The seeded address book of every session: the group Suppliers with Encre Noël, and Desk without a group.
QJsonObject addressBook()
{
    return {{"groups", QJsonArray{QJsonObject{
                           {"name", "Suppliers"},
                           {"contacts", QJsonArray{QJsonObject{{"name", "Encre Noël"}, {"number", "+3314"}, {"gsmnumber", ""}}}}}}},
            {"contacts", QJsonArray{QJsonObject{{"name", "Desk"}, {"number", "+3315"}, {"gsmnumber", "+3366"}}}}};
}

QString contactText(const QString &name, const QString &fax, const QString &sms)
{
    return name + '|' + fax + '|' + sms;
}

// Rows of the contacts list as "name|fax|sms", members under their group as "group/name|fax|sms", with the
// ids' signs when asked for.
QStringList contactRows(const FolderView &list, bool withSign = false)
{
    QStringList rows;
    for (QTreeWidgetItemIterator it(const_cast<FolderView *>(&list)); *it; ++it) {
        const BaseObject *record = recordOf(*it);
        QString text;
        if (record->type == ObjectType::ContactGroup) {
            text = QStringLiteral("group ") + static_cast<const qtContactGroupInfo *>(record)->name;
        } else {
            const auto *contact = static_cast<const BaseContactInfo *>(record);
            text = contactText(contact->name, contact->number, contact->gsmnumber);
            if ((*it)->parent())
                text.prepend((*it)->parent()->text(1) + '/');
            if (record->type == ObjectType::OutlookContact)
                text.prepend(QStringLiteral("outlook "));
        }
        if (withSign && record->type != ObjectType::OutlookContact)
            text += record->id < 0 ? QStringLiteral(" local") : QStringLiteral(" service");
        rows += text;
    }
    rows.sort();
    return rows;
}

} // namespace

// The main window's contact commands against the stand-in: the editors, the CSV import and export, the
// Outlook contacts with a fake exporter, and changes made offline that must reach the service once each.
class ContactsTest : public MainWindowTestCase
{
    Q_OBJECT

    QTemporaryDir m_files;

    FolderView &contacts() { return session().show(MainWindowSession::Contacts); }

    bool logIn(bool outlook = false)
    {
        SettingsStore::instance().setOutlook(outlook);
        return m_session.logInSeeded(addressBook());
    }

    // The contact calls this session's account made since the log was last cleared, in order.
    // The count the status bar gives of the changes still to go out; -1 while it gives none.
    int changesLeft()
    {
        const auto *left = session().window()->findChild<QLabel *>("changesLeft");
        const QString prefix = "Changes left to send: ";
        return left && left->text().startsWith(prefix)
                   ? QString(left->text().mid(prefix.size())).remove(',').toInt()
                   : -1;
    }

    QStringList contactCalls()
    {
        QStringList calls;
        for (const QJsonValue &value : m_session.standin().requestLog()) {
            const QJsonObject entry = value.toObject();
            if (entry.value("email").toString() != session().account().email)
                continue;
            const QString operation = entry.value("operation").toString();
            const QJsonObject params = entry.value("params").toObject();
            if (operation == "updateContactInfo") {
                const QJsonObject info = params.value("info").toObject();
                calls += QStringLiteral("contact ") + contactText(info.value("name").toString(),
                                                                  info.value("number").toString(),
                                                                  info.value("gsmnumber").toString());
            } else if (operation == "updateContactGroupInfo") {
                calls += QStringLiteral("group ") + params.value("info").toObject().value("name").toString();
            } else if (operation == "deleteObjects") {
                calls += QStringLiteral("delete");
            }
        }
        return calls;
    }

    // Waits until the pump has carried out every persisted task.
    bool tasksDone()
    {
        return QTest::qWaitFor([this] { return session().persistedTaskKinds().isEmpty(); }, standinTimeoutMs);
    }

    // A fake exporter in the test's directory: it counts its runs and writes the lines as the Outlook file.
    QString writeExporter(const QByteArray &csv)
    {
        const QString script = m_files.filePath("exporter.sh");
        QFile file(script);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write("#!/bin/sh\necho \"$1\" >> '" + m_files.filePath("runs").toUtf8() + "'\ncat > \"$1\" <<'CSV'\n" +
                   csv + "CSV\n");
        file.close();
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        return script;
    }
    QStringList exporterRuns()
    {
        QFile runs(m_files.filePath("runs"));
        if (!runs.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(runs.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    // The Outlook address book the fake exporter hands over: a header line, a line of four fields, one of two,
    // one of a single field and one with an SMS number only.
    static QByteArray outlookBook()
    {
        return "Name;Fax;Company;Mobile\nEve;+49 30 1;+99 ignored;+49 17 2\nFinn;+33 1\nGil\nHal;;x;+7 7\n";
    }
    static QStringList outlookRows()
    {
        return {"outlook Eve|+49301|+49172", "outlook Finn|+331|", "outlook Hal||+77"};
    }
    void selectRows(const QStringList &names)
    {
        FolderView &list = contacts();
        list.clearSelection();
        for (const QString &name : names)
            list.findItems(name, Qt::MatchExactly | Qt::MatchRecursive, 1).first()->setSelected(true);
    }
    // Triggers the main window's action and, in the editor of that class it opens, the user's part.
    template <typename Editor> bool inEditor(FormAction command, const std::function<void(Editor &)> &user)
    {
        ModalDriver driver;
        driver.whenShown([&user](QWidget *dialog) {
            auto *editor = qobject_cast<Editor *>(dialog);
            QVERIFY(editor);
            user(*editor);
        });
        session().trigger(command);
        return driver.shown();
    }

    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_files.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        return path;
    }
    // Lines of distinct contacts, the first named as a shop's name is written with one quote.
    static QByteArray strayQuoteFile(int lines)
    {
        QByteArray text("\"Bob's shop;+3314000000;\r\n");
        for (int n = 1; n < lines; ++n)
            text += "Contact " + QByteArray::number(n) + ";+33" + QByteArray::number(14000000 + n) + ";\r\n";
        return text;
    }
    // A fax of one page to the number, sent from the send dialog; false when the dialog did not show.
    bool sendFax(const QString &number)
    {
        const QString pdf = writeFile("order.pdf", "%PDF-1.4\n% a small order\n%%EOF\n");
        ModalDriver driver;
        driver.whenShown(
            [&](QWidget *shown) {
                auto *dialog = qobject_cast<SendDlg *>(shown);
                auto *picker = dialog->findChild<RecipientsWidget *>();
                picker->directNumber->setText(number);
                picker->btnAdd->click();
                dialog->findChild<AttachmentWidget *>()->addFiles({pdf});
                dialog->btnSend->click();
            },
            10000, "SendDlg");
        session().trigger(&Ui_MainWindow::actionFax);
        return driver.shown();
    }
    QString statusText() { return session().window()->statusBar()->currentMessage(); }
    ContactsImport *contactsImport() { return session().window()->findChild<ContactsImport *>("contactsImport"); }
    // A file is read a slice at a time, the first once the event loop turns: waits for the end of its reading.
    bool importDone(int timeoutMs = standinTimeoutMs)
    {
        return QTest::qWaitFor([this] { return !contactsImport()->isRunning(); }, timeoutMs);
    }
    // The names of the contacts list's rows whose fax number begins with the text, sorted.
    QStringList namesWithFax(const QString &start)
    {
        QStringList names;
        for (QTreeWidgetItem *row : contacts().findItems(start, Qt::MatchStartsWith | Qt::MatchRecursive, 2))
            names += row->text(1);
        names.sort();
        return names;
    }

    QList<int> persistedTasks() { return session().persistedTasks(); }
    void goOffline() { session().setReachable(false); }
    // Back at the stand-in, and the pump tries again at once rather than after its back-off.
    void goOnline()
    {
        session().setReachable(true);
        session().runPump();
    }

    static void select(QTreeWidget *list, const QString &name)
    {
        list->clearSelection();
        list->findItems(name, Qt::MatchExactly, 1).first()->setSelected(true);
    }
    static QStringList withService(const QStringList &rows)
    {
        QStringList marked;
        for (const QString &row : rows)
            marked += row + " service";
        return marked;
    }
    // The account's groups and contacts as the service holds them, written as contactRows() writes rows.
    QStringList serviceContacts()
    {
        ChangeList all;
        if (QelvoxAPI::reviewObjects(&all).status() != 0)
            return {"review failed"};
        QList<ObjectRef> wanted;
        for (const ChangeEntry &entry : std::as_const(all.entries)) {
            if (entry.type == ObjectType::ContactGroup || entry.type == ObjectType::Contact)
                wanted += ObjectRef(entry.object, entry.type);
        }
        qtObjectsInfo *fetched = nullptr;
        if (QelvoxAPI::getObjects(&wanted, &fetched).status() != 0 || !fetched)
            return {"fetch failed"};
        const std::unique_ptr<qtObjectsInfo> objects(fetched);
        QMap<int, QString> groups;
        QStringList rows;
        for (const qtContactGroupInfo &group : std::as_const(objects->contactgroups)) {
            groups.insert(group.id, group.name);
            rows += "group " + group.name;
        }
        for (const qtContactInfo &contact : std::as_const(objects->contacts)) {
            const QString text = contactText(contact.name, contact.number, contact.gsmnumber);
            rows += contact.groupid == 0 ? text : groups.value(contact.groupid, "unknown group") + '/' + text;
        }
        rows.sort();
        return rows;
    }

protected:
    void setUp() override
    {
        MainWindowTestCase::setUp();
        m_session.prompts().fileDialogs.clear();
        QFile::remove(m_files.filePath("runs"));
    }
    void tearDown() override
    {
        // These tests read the message boxes where they expect one; the rest are not theirs to check.
        m_session.takeBoxTexts();
        MainWindowTestCase::tearDown();
        PlatformPaths::setContactsExporter(QString());
        m_session.service().useHttps();
    }

private slots:

    // A new contact shows at once under a local id and is created once; its edit names the service's id.
    void contactEditor()
    {
        QVERIFY(logIn());
        QVERIFY(inEditor<AddContactDlg>(&Ui_MainWindow::actionAddContact, [](AddContactDlg &editor) {
            editor.name->setText("Zed");
            editor.number->setText("+49 (30) 1");
            QTest::mouseClick(editor.btnOk, Qt::LeftButton);
        }));
        QCOMPARE(contactRows(contacts(), true),
                 QStringList({"Desk|+3315|+3366 service", "Suppliers/Encre Noël|+3314| service", "Zed|+49301| local",
                              "group Suppliers service"}));
        QVERIFY(tasksDone());
        QTRY_COMPARE_WITH_TIMEOUT(contactRows(contacts(), true).filter("Zed"),
                                  QStringList({"Zed|+49301| service"}), standinTimeoutMs);
        // Created: the call carries no service id.
        QVERIFY(session().lastParams("updateContactInfo").value("info").toObject().value("id").toInt() <= 0);

        m_session.standin().control("clear-log");
        contacts().clearSelection();
        contacts().findItems("Zed", Qt::MatchExactly, 1).first()->setSelected(true);
        QVERIFY(inEditor<AddContactDlg>(&Ui_MainWindow::actionEditContacts, [](AddContactDlg &editor) {
            QCOMPARE(editor.name->text(), QStringLiteral("Zed"));
            editor.gsmnumber->setText("+49170");
            QTest::mouseClick(editor.btnOk, Qt::LeftButton);
        }));
        QVERIFY(tasksDone());
        QCOMPARE(contactCalls(), QStringList({"contact Zed|+49301|+49170"}));
        QVERIFY(session().lastParams("updateContactInfo").value("info").toObject().value("id").toInt() > 0);
        // A fetch queued before the edit may show the older state until the edit's change query.
        QTRY_COMPARE_WITH_TIMEOUT(contactRows(contacts()).filter("Zed"), QStringList({"Zed|+49301|+49170"}),
                                  standinTimeoutMs);
    }

    void cancelledEditorsChangeNothing()
    {
        QVERIFY(logIn());
        const QStringList before = contactRows(contacts(), true);
        QVERIFY(inEditor<AddContactDlg>(&Ui_MainWindow::actionAddContact, [](AddContactDlg &editor) {
            editor.number->setText("+331");
            QTest::mouseClick(editor.btnCancel, Qt::LeftButton);
        }));
        QVERIFY(inEditor<AddContactGroupDlg>(&Ui_MainWindow::actionAddContactGroup,
                                             [](AddContactGroupDlg &editor) {
                                                 editor.name->setText("Team");
                                                 select(editor.contacts, "Desk");
                                                 QTest::mouseClick(editor.addBtn, Qt::LeftButton);
                                                 QTest::mouseClick(editor.btnCancel, Qt::LeftButton);
                                             }));
        QCOMPARE(contactRows(contacts(), true), before);
        QCOMPARE(session().persistedTaskKinds(), (QMap<int, QString>()));
    }

    // Each usable line becomes a contact row at once and one creation on the service, in file order, its name
    // as written whatever the file's encoding; the user is told what was skipped and why, and what
    // encoding a file that is not UTF-8 was read in (%1 stands for the file).
    void importCsv_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("contacts");
        QTest::addColumn<QString>("told");
        const QString expectedForm = "Each line should read Name;Fax;SMS: a name, a fax number and an SMS number, "
                                     "separated by semicolons, commas or tabs, the numbers with their country code. "
                                     "For example:\nJürgen Müller;+49 30 1234567;+49 170 1234567";
        const QString names = QStringLiteral("Jürgen Müller;+49 30 1;+49 170 1\r\nЖанна;+7495;\r\n");
        const QStringList decoded{"Jürgen Müller|+49301|+491701", "Жанна|+7495|"};
        QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);

        QTest::newRow("UTF-8") << names.toUtf8() << decoded << "";
        QTest::newRow("UTF-8 with a byte order mark") << "\xEF\xBB\xBF" + names.toUtf8() << decoded << "";
        QTest::newRow("UTF-16 with a byte order mark")
            << QByteArray(utf16.encode(names)) << decoded
            << "2 contacts imported from %1.\n\nThe file was read as UTF-16.";
        QTest::newRow("Windows-1252") << QByteArray("J\xFCrgen M\xFCller \x80;+4930\n") << QStringList{"Jürgen Müller €|+4930|"}
                                      << "1 contact imported from %1.\n\nThe file was read as Windows-1252.";
        QTest::newRow("comma-separated, a heading and a quoted name")
            << QByteArray("Name,Fax,SMS\r\nAnn,+331,+336\r\n\"Meier, Jo\",+332,\r\n")
            << QStringList{"Ann|+331|+336", "Meier, Jo|+332|"} << "";
        QTest::newRow("a heading of semicolons") << QByteArray("Name;Fax;SMS\nAnn;+331;+336\n")
                                                 << QStringList{"Ann|+331|+336"} << "";
        // Only the first line names the columns.
        QTest::newRow("a line of words after the first")
            << QByteArray("Ann;+331\nName;Fax;SMS\n") << QStringList{"Ann|+331|"}
            << "1 contact imported from %1.\n\n1 line skipped, without a fax or SMS number: 2.";
        QTest::newRow("control characters in names")
            << QByteArray("A\x01nn;+331\nBob;+332\nC\x02\x1Fy;+333\n") << QStringList{"A nn|+331|", "Bob|+332|", "C  y|+333|"}
            << "3 contacts imported from %1.\n\n2 names held characters that cannot be sent, which were replaced by "
               "spaces: lines 1, 3.";
        QTest::newRow("tab-separated") << QByteArray("Bob\t+3312\t+3366\n") << QStringList({"Bob|+3312|+3366"}) << "";
        QTest::newRow("one semicolon beside tabs") << QByteArray("Carl\tX;+3313\n") << QStringList({"Carl\tX|+3313|"})
                                                   << "";
        QTest::newRow("numbers beginning with 0")
            << QByteArray("Ann;0612345678\nBob;+4930;030 1234567\nEve;+331\n") << QStringList{"Eve|+331|"}
            << "1 contact imported from %1.\n\n2 lines skipped, as the numbers in them begin with 0: 1, 2. Type each "
               "number with its country code, for example +33 6 12 34 56 78, and import these lines again.";
        QTest::newRow("a vertical tab in a cell, as spreadsheets write a line break")
            << QByteArray("Line1\vLine2 Meier;+331\n") << QStringList{"Line1 Line2 Meier|+331|"}
            << "1 contact imported from %1.\n\n1 name held characters that cannot be sent, which were replaced by "
               "spaces: line 1.";
        QTest::newRow("no usable line") << QByteArray("Dora\n\n;;\nIvy;none;n/a\n") << QStringList()
                                        << "0 contacts imported from %1.\n\n3 lines skipped, without a fax or SMS "
                                           "number: 1, 3, 4.\n\n" + expectedForm;
        QTest::newRow("an empty file") << QByteArray() << QStringList() << "0 contacts imported from %1.\n\n" + expectedForm;
        QTest::newRow("no name") << QByteArray(";+612;\n") << QStringList({"|+612|"}) << "";
        QTest::newRow("fields after the third") << QByteArray("Finn;+1;+2;+3\n") << QStringList({"Finn|+1|+2"}) << "";
        QTest::newRow("CR LF lines in order") << QByteArray("Gus;+5\r\n\r\nHal;;+6\r\n")
                                              << QStringList({"Gus|+5|", "Hal||+6"}) << "";
        QTest::newRow("quoted fields, over two lines")
            << QByteArray("\"Ann; \"\"A.\"\"\nB\";\"+331\";\r\nBo \"Q\" Li;+332\n")
            << QStringList({"Ann; \"A.\"\nB|+331|", "Bo \"Q\" Li|+332|"}) << "";
        QTest::newRow("a quote no line closes") << QByteArray("\"Odd;+333\nEve;+334\n")
                                                << QStringList({"\"Odd|+333|", "Eve|+334|"}) << "";
        QTest::newRow("a stray quote that a later line's quote closes inside a field")
            << QByteArray("\"Odd;+333\nEve;+334\nFay \"F\" Lee;+335\n")
            << QStringList({"\"Odd|+333|", "Eve|+334|", "Fay \"F\" Lee|+335|"}) << "";
        QTest::newRow("a stray quote that a later line's quote closes before a number")
            << QByteArray("\"Odd;+333\nEve;\"+334\"\n") << QStringList({"\"Odd|+333|", "Eve|+334|"}) << "";
        QTest::newRow("two stray quotes, one line after the other")
            << QByteArray("\"Odd;+333\n\"Bob's shop;+334\nEve;+335\n")
            << QStringList({"\"Odd|+333|", "\"Bob's shop|+334|", "Eve|+335|"}) << "";
    }
    void importCsv()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, contacts);
        QFETCH(QString, told);
        QVERIFY(logIn());
        const QString path = m_files.filePath("contacts.csv");
        QFile csv(path);
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write(file);
        csv.close();
        m_session.prompts().fileAnswers = {{path}};
        const QStringList before = contactRows(this->contacts());
        session().trigger(&Ui_MainWindow::actionImport);
        QVERIFY(importDone());
        QCOMPARE(m_session.prompts().fileDialogs.size(), 1);
        QCOMPARE(m_session.prompts().fileDialogs.first().caption, QStringLiteral("Select a file ..."));
        QCOMPARE(m_session.prompts().fileDialogs.first().filter, QStringLiteral("CSV files (*.csv)"));
        QCOMPARE(m_session.takeBoxTexts(),
                 told.isEmpty() ? QStringList() : QStringList{told.arg(QDir::toNativeSeparators(path))});
        QStringList added = contactRows(this->contacts(), true);
        for (const QString &row : before)
            added.removeOne(row + " service");
        QStringList expectedRows;
        for (const QString &contact : contacts)
            expectedRows += contact + " local";
        expectedRows.sort();
        QCOMPARE(added, expectedRows);

        QVERIFY(tasksDone());
        QStringList calls;
        for (const QString &contact : contacts)
            calls += "contact " + contact;
        QCOMPARE(contactCalls(), calls);
    }

    // A file that is not text (here random bytes, as a picture or an archive chosen by mistake) makes
    // nothing, and the user learns what a contacts file is.
    void importRefusesAFileThatIsNotText()
    {
        QVERIFY(logIn());
        QByteArray bytes(5000, '\0');
        QRandomGenerator random(66);
        for (char &byte : bytes)
            byte = char(random.bounded(256));
        const QString path = writeFile("photo.csv", bytes);
        m_session.prompts().fileAnswers = {{path}};
        const QStringList before = contactRows(contacts(), true);
        session().trigger(&Ui_MainWindow::actionImport);
        QVERIFY(!contactsImport()->isRunning());
        QCOMPARE(m_session.takeBoxTexts(),
                 QStringList{QDir::toNativeSeparators(path) +
                             " is not a text file: no contact was imported from it. A contacts file is text in "
                             "which each line reads Name;Fax;SMS."});
        QCOMPARE(contactRows(contacts(), true), before);
        QCOMPARE(session().persistedTasks(), QList<int>());
        QVERIFY(session().window()->form().actionImport->isEnabled());
    }

    // A long file whose first name opens a quote that never closes is read in one pass, a slice at a time:
    // the window goes on answering meanwhile, the action waits for the end, a second import waits for it too,
    // and the user learns the count. Every contact is stored and queued once, and reaches the service once.
    void aLongImportLeavesTheWindowAnswering()
    {
        QVERIFY(logIn());
        contacts(); // the contacts' actions are shown: a hidden action reads as disabled whatever it was set to
        goOffline(); // the creations wait in the queue: what is watched is the window's own work
        const int lines = 8000;
        const QString path = writeFile("long.csv", strayQuoteFile(lines));
        m_session.prompts().fileAnswers = {{path}};

        // A timer that the event loop serves at each of its turns, which counts what was queued since the last.
        int turns = 0;
        QList<qint64> holds;
        QElapsedTimer sinceTurn;
        int queuedAtTurn = 0;
        int mostQueuedInOneTurn = 0;
        QTimer turn;
        turn.setInterval(0);
        connect(&turn, &QTimer::timeout, this, [&] {
            ++turns;
            holds += sinceTurn.restart();
            const int queued = std::max(0, changesLeft());
            mostQueuedInOneTurn = std::max(mostQueuedInOneTurn, queued - queuedAtTurn);
            queuedAtTurn = queued;
        });
        int turnsBeforeEnd = -1;
        connect(contactsImport(), &ContactsImport::finished, this, [&] { turnsBeforeEnd = turns; });
        QElapsedTimer whole;
        whole.start();
        session().trigger(&Ui_MainWindow::actionImport);
        sinceTurn.start();
        turn.start();
        QVERIFY(!session().window()->form().actionImport->isEnabled());
        QCOMPARE(statusText(), "Importing contacts from " + QDir::toNativeSeparators(path) + " ...");
        QVERIFY(QTest::qWaitFor([this] { return contactsImport()->isRunning() && !persistedTasks().isEmpty(); },
                                standinTimeoutMs));
        session().trigger(&Ui_MainWindow::actionImport);
        QCOMPARE(m_session.prompts().fileDialogs.size(), 1);

        QVERIFY(importDone(120000));
        turn.stop();
        const qint64 wholeMs = whole.elapsed();
        std::sort(holds.begin(), holds.end());
        qInfo("%d lines imported in %lld ms over %d turns of the event loop; the window was held at most %lld ms "
              "at a time, half of the turns %lld ms or less (slices of %d ms and their store), and queued at most %d "
              "contacts in one turn",
              lines, wholeMs, turnsBeforeEnd, holds.last(), holds.at(holds.size() / 2),
              ContactsImport::sliceMs, mostQueuedInOneTurn);
        QVERIFY2(turnsBeforeEnd > 10, qPrintable(QString::number(turnsBeforeEnd)));
        // A part of the reading that no longer yields makes much of the file in one turn. Its time would not
        // tell that from a loaded machine, where one slice's disk sync alone has held the window for a second;
        // what one turn queued tells them apart on any machine.
        QVERIFY2(mostQueuedInOneTurn <= lines / 4, qPrintable(QString::number(mostQueuedInOneTurn)));
        QVERIFY(session().window()->form().actionImport->isEnabled());
        QCOMPARE(statusText(),
                 QString("%1 contacts imported from %2.").arg(QLocale().toString(lines)).arg(QDir::toNativeSeparators(path)));
        QCOMPARE(contactRows(contacts(), true).filter(" local").size(), lines);
        QCOMPARE(namesWithFax("+3314000000"), QStringList{"\"Bob's shop"});
        // Each line stored once, as its own creation.
        QSet<QString> stored;
        for (const int task : persistedTasks()) {
            QHash<QString, QString> params;
            QVERIFY(session().cache().loadTaskParams(task, params));
            QCOMPARE(params.value("OBJECT_TYPE"), QStringLiteral("CHANGE_CONTACT"));
            stored += params.value("name") + '|' + params.value("number");
        }
        QCOMPARE(stored.size(), lines);
        QVERIFY(stored.contains("\"Bob's shop|+3314000000"));
        QVERIFY(stored.contains("Contact 7999|+3314007999"));
    }

    // A fax sent while the contacts of a long import go out goes next, as a send ranks before the contact
    // changes, not behind the last of them; meanwhile the status bar counts the changes left to send.
    void aFaxGoesBeforeTheRestOfALongImport()
    {
        QVERIFY(logIn());
        contacts();
        auto *left = session().window()->findChild<QLabel *>("changesLeft");
        // Nothing left, once the start's synchronisation is over.
        QVERIFY(m_session.settle());
        QVERIFY(left && !left->isVisibleTo(session().window()));
        const int lines = 3000;
        m_session.prompts().fileAnswers = {{writeFile("long.csv", strayQuoteFile(lines))}};
        session().trigger(&Ui_MainWindow::actionImport);
        QVERIFY(importDone(120000));
        QVERIFY(QTest::qWaitFor([&] { return !contactCalls().isEmpty(); }, standinTimeoutMs));
        QVERIFY(QTest::qWaitFor([&] { return left->isVisibleTo(session().window()) && changesLeft() < lines; },
                                standinTimeoutMs));
        QVERIFY2(changesLeft() > 0, qPrintable(left->text()));

        const int sentBefore = int(contactCalls().size());
        QVERIFY(sendFax("+3311"));
        QVERIFY(QTest::qWaitFor([this] { return session().operations().contains("sendFaxRegister"); },
                                standinTimeoutMs));
        const QStringList operations = session().operations();
        const int contactsBefore = int(operations.mid(0, operations.indexOf("sendFaxRegister")).count("updateContactInfo"));
        // The creation running when the fax was queued may have gone first; no other.
        QVERIFY2(contactsBefore <= sentBefore + 1, qPrintable(QString("%1 after %2").arg(contactsBefore).arg(sentBefore)));
        QVERIFY(contactsBefore < lines);
        QVERIFY(changesLeft() > 0);
    }

    // Each contact made asks for a synchronisation; while one waits they are all that one: after the last
    // creation a cycle or two, each of one change query, its fetches at once. A fax the service delivered
    // meanwhile reads "OK" after that cycle, an SMS whose answer was lost is settled by it, and the status
    // bar says that work goes on until it ends.
    void anImportAsksForOneChangeQueryACycle()
    {
        QVERIFY(logIn());
        contacts();
        auto *left = session().window()->findChild<QLabel *>("changesLeft");
        const int lines = 300;
        m_session.prompts().fileAnswers = {{writeFile("long.csv", strayQuoteFile(lines))}};
        session().trigger(&Ui_MainWindow::actionImport);
        QVERIFY(importDone(120000));
        QVERIFY(QTest::qWaitFor([&] { return !contactCalls().isEmpty(); }, standinTimeoutMs));
        QVERIFY(sendFax("+3311"));
        m_session.service().injectOnce("sendSmsAsynchronous", {{"kind", "close"}});
        QVERIFY(m_session.sendSms("Lost on its way back"));
        QVERIFY(QTest::qWaitFor([this] { return m_session.count("sendSmsAsynchronous") == 1; }, standinTimeoutMs));
        // Taken on by the service, the pending row bears the service's id (the stand-in's are above 10000).
        int faxId = 0;
        QVERIFY(QTest::qWaitFor(
            [&] {
                const QList<QTreeWidgetItem *> pending = rowsOfType(*m_session.outbox(), ObjectType::PendingFax);
                faxId = pending.isEmpty() ? 0 : recordOf(pending.first())->id;
                return faxId > 10000;
            },
            standinTimeoutMs));
        QVERIFY(m_session.standin().control("advance", {{"id", faxId}, {"status", 1}}).value("ok").toBool());

        // No task runs but the status bar says that work goes on.
        bool toldThroughout = true;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            toldThroughout = toldThroughout &&
                             (left->isVisibleTo(session().window()) || !m_session.pump().isRunningTask());
        });
        watch.start(10);
        QVERIFY(QTest::qWaitFor([this] { return m_session.persistedTasks().isEmpty(); }, 120000));
        QVERIFY(m_session.settle());
        watch.stop();
        QVERIFY(toldThroughout);
        QVERIFY(!left->isVisibleTo(session().window()));

        const QStringList operations = m_session.operations();
        const qsizetype lastCreation = operations.lastIndexOf("updateContactInfo");
        const QStringList after = operations.mid(lastCreation + 1);
        qInfo("%d contacts made: %lld change queries in all, %lld after the last creation: %s", lines,
              operations.count("getModifiedObjects"), after.count("getModifiedObjects"),
              qPrintable(after.join(' ')));
        QVERIFY2(operations.count("getModifiedObjects") <= 7, qPrintable(QString::number(operations.count("getModifiedObjects"))));
        // The lost SMS's lookup asked for a query of its own, behind the one the contacts asked for.
        QVERIFY2(after.count("getModifiedObjects") <= 4 && after.value(0) == "getModifiedObjects"
                     && after.mid(0, 3).contains("getObjects"),
                 qPrintable(after.join(' ')));
        QCOMPARE(operations.count("updateContactInfo"), lines);
        QCOMPARE(m_session.count("sendSmsAsynchronous"), 1);
        QCOMPARE(MainWindowSession::countSms(m_session.cachedObjects(), "Lost on its way back"), 1);
        QVERIFY(m_session.takeBoxTexts().isEmpty());
        const QTreeWidgetItem *fax = m_session.outbox()->findItem(faxId, ObjectType::FaxSent);
        QVERIFY(fax);
        QCOMPARE(fax->text(2), QStringLiteral("OK"));
    }

    // The contacts of an import go out one by one and each is stored as its answer comes: the lookup of lost
    // answers keeps nothing of them.
    void anImportLeavesNothingInTheLookup()
    {
        QVERIFY(logIn());
        const int lines = 400;
        m_session.prompts().fileAnswers = {{writeFile("long.csv", strayQuoteFile(lines))}};
        session().trigger(&Ui_MainWindow::actionImport);
        QVERIFY(importDone(120000));
        QVERIFY(QTest::qWaitFor([this] { return persistedTasks().isEmpty(); }, 120000));
        QCOMPARE(contactCalls().size(), lines);
        QVERIFY(session().pump().lookup().holdsNothing());
    }

    // A log-out while a file is read ends the import: nothing more of the file is queued and nothing is told
    // of it; what was queued before goes in the next session, each contact once, in the file's order.
    void aLogOutEndsTheImport()
    {
        QVERIFY(logIn());
        contacts();
        goOffline();
        m_session.prompts().fileAnswers = {{writeFile("long.csv", strayQuoteFile(8000))}};
        session().trigger(&Ui_MainWindow::actionImport);
        QVERIFY(QTest::qWaitFor([this] { return !persistedTasks().isEmpty(); }, standinTimeoutMs));
        m_session.logOut();
        const int queued = int(persistedTasks().size());
        QVERIFY(queued < 8000);
        QVERIFY(!contactsImport()->isRunning());
        QVERIFY(statusText().isEmpty());

        m_session.standin().control("clear-log");
        session().setReachable(true);
        QElapsedTimer sending;
        sending.start();
        session().logIn(session().account());
        QVERIFY(QTest::qWaitFor([this] { return persistedTasks().isEmpty(); }, 120000));
        qInfo("%d contacts queued before the log-out reached the service in %lld ms", queued, sending.elapsed());
        QVERIFY(session().settle());
        QStringList expected{"contact \"Bob's shop|+3314000000|"};
        for (int n = 1; n < queued; ++n)
            expected += QString("contact Contact %1|+33%2|").arg(n).arg(14000000 + n);
        QCOMPARE(contactCalls(), expected);
        QCOMPARE(contactRows(contacts(), true).filter(" local"), QStringList());
        QVERIFY(statusText().isEmpty());
    }

    // On a full disk the first slice's contacts cannot be stored: the user is told once, the rest of the file
    // is not read, and what was queued is saved and sent, each contact once, when there is room again.
    void aStoreThatFailsEndsTheImport()
    {
        const MainWindowSession::Account account = session().addAccount(addressBook());
        QVERIFY(session().fillCache(account));
        session().closeWindow();
        FolderFault fault(SettingsStore::instance().customerDirectory());
        if (!(fault.mountSmallDisk(4 << 20) && fault.fill(4096)))
            QSKIP(qPrintable(fault.error()));
        session().installTranslator();
        session().logIn(account);
        QCOMPARE(session().takeBoxTexts().size(), 1); // the disk is full
        QVERIFY(fault.fill(0));
        contacts();
        const QString path = writeFile("long.csv", strayQuoteFile(2000));
        m_session.prompts().fileAnswers = {{path}};
        session().trigger(&Ui_MainWindow::actionImport);
        QVERIFY(importDone());
        const QStringList told = session().takeBoxTexts();
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().startsWith("This change could not be saved on this computer: Import of contacts\n"),
                 qPrintable(told.first()));
        const int queued = int(contactRows(contacts(), true).filter(" local").size());
        QVERIFY(queued > 0 && queued < 2000);
        QCOMPARE(statusText(), QString("%1 contacts imported from %2. The rest of the file was not read: the "
                                       "contacts could not be saved on this computer.")
                                   .arg(QLocale().toString(queued))
                                   .arg(QDir::toNativeSeparators(path)));
        QVERIFY(session().window()->form().actionImport->isEnabled());

        QVERIFY(fault.makeRoom());
        m_session.standin().control("clear-log");
        session().runPump();
        QVERIFY(QTest::qWaitFor([&] { return contactCalls().size() >= queued; }, 120000));
        QVERIFY(session().settle());
        const QStringList calls = contactCalls();
        QCOMPARE(calls.size(), queued);
        QCOMPARE(QSet<QString>(calls.cbegin(), calls.cend()).size(), queued);
        QVERIFY(persistedTasks().isEmpty());
        QCOMPARE(session().takeBoxTexts(), QStringList());
    }

    void importWithoutAFileDoesNothing()
    {
        QVERIFY(logIn());
        const QStringList before = contactRows(contacts(), true);
        session().trigger(&Ui_MainWindow::actionImport);
        m_session.prompts().fileAnswers = {{m_files.filePath("missing.csv")}};
        session().trigger(&Ui_MainWindow::actionImport);
        QCOMPARE(m_session.prompts().fileDialogs.size(), 2);
        QCOMPARE(contactRows(contacts(), true), before);
    }

    // The selected contacts and the members of a selected group, as UTF-8 lines ending in CR LF.
    void exportBytes()
    {
        QVERIFY(logIn());
        FolderView &list = contacts();
        list.clearSelection();
        list.findItems("Suppliers", Qt::MatchExactly, 1).first()->setSelected(true);
        list.findItems("Desk", Qt::MatchExactly, 1).first()->setSelected(true);
        const QString path = m_files.filePath("export.csv");
        QFile older(path);
        QVERIFY(older.open(QIODevice::WriteOnly));
        older.write("an older and longer content\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
        older.close();
        m_session.prompts().fileAnswers = {{path}};
        session().trigger(&Ui_MainWindow::actionExport);
        QFile exported(path);
        QVERIFY(exported.open(QIODevice::ReadOnly));
        QCOMPARE(exported.readAll(), QByteArray("Encre No\xC3\xABl;+3314;\r\nDesk;+3315;+3366\r\n"));
    }

    void exportAsksForAFileAndTellsWhenItCannotBeWritten()
    {
        QVERIFY(logIn());
        FolderView &list = contacts();
        list.clearSelection();
        session().trigger(&Ui_MainWindow::actionExport); // nothing selected: no dialog
        QVERIFY(m_session.prompts().fileDialogs.isEmpty());

        list.findItems("Desk", Qt::MatchExactly, 1).first()->setSelected(true);
        session().trigger(&Ui_MainWindow::actionExport); // cancelled
        QCOMPARE(m_session.prompts().fileDialogs.size(), 1);
        const FileDialogRequest dialog = m_session.prompts().fileDialogs.takeFirst();
        QCOMPARE(dialog.kind, FileDialogRequest::SaveFile);
        QCOMPARE(dialog.caption, QStringLiteral("Select a file name ..."));
        QCOMPARE(dialog.filter, QStringLiteral("CSV files (*.csv)"));
        QCOMPARE(dialog.directory, QDir::toNativeSeparators(QDir::homePath()));
        QCOMPARE(dialog.parent, session().window());
        // A name typed without ".csv" gets it, so that the import lists the file.
        QCOMPARE(dialog.defaultSuffix, QStringLiteral("csv"));

        const QString path = m_files.filePath("missing/export.csv");
        m_session.prompts().fileAnswers = {{path}};
        session().trigger(&Ui_MainWindow::actionExport);
        m_session.prompts().fileDialogs.clear();
        QCOMPARE(session().takeBoxTexts(),
                 QStringList{"The contacts could not be saved in " + QDir::toNativeSeparators(path) + "."});
        QVERIFY(!QFile::exists(path));
    }

    // A field that holds a separator (of either kind), a quote or a line break is quoted, and the import reads
    // it back.
    void exportQuotesWhatWouldBreakALine()
    {
        QVERIFY(logIn());
        const QByteArray file("\"Ann; \"\"A.\"\"\nB\";+441;\r\nBo \"Q\" Li;+442;\r\n"
                              "\"Cy,=cmd|' /C calc'!A0,\";+443;\r\n");
        const QString in = m_files.filePath("in.csv");
        QFile csv(in);
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write(file);
        csv.close();
        const QString out = m_files.filePath("out.csv");
        m_session.prompts().fileAnswers = {{in}, {out}};
        session().trigger(&Ui_MainWindow::actionImport);
        QVERIFY(importDone());
        FolderView &list = contacts();
        list.clearSelection();
        for (QTreeWidgetItem *row : list.findItems("+44", Qt::MatchStartsWith, 2))
            row->setSelected(true);
        session().trigger(&Ui_MainWindow::actionExport);
        m_session.prompts().fileDialogs.clear();
        QFile exported(out);
        QVERIFY(exported.open(QIODevice::ReadOnly));
        QCOMPARE(exported.readAll(),
                 QByteArray("\"Ann; \"\"A.\"\"\nB\";+441;\r\n\"Bo \"\"Q\"\" Li\";+442;\r\n"
                            "\"Cy,=cmd|' /C calc'!A0,\";+443;\r\n"));
        QVERIFY(tasksDone());
    }

    // Names that a spreadsheet would run as formulas are written with a "'" in front, plain numbers as they
    // are; the import reads the names back as they were. A name that begins with "'" before such a character
    // keeps it.
    void exportGuardsFormulasAndTheImportReadsThemBack()
    {
        QVERIFY(logIn());
        const QByteArray file(
            "''=x;+445;\r\n'+44 desk;+442;+4466\r\n'-x;+443;\r\n'=1+1;+441;\r\n'@home;+444;\r\n");
        const QStringList names{"'=x", "+44 desk", "-x", "=1+1", "@home"};
        const QString out = m_files.filePath("out.csv");
        m_session.prompts().fileAnswers = {{writeFile("in.csv", file)}, {out}, {out}};
        session().trigger(&Ui_MainWindow::actionImport);
        QVERIFY(importDone());
        QCOMPARE(namesWithFax("+44"), names);

        FolderView &list = contacts();
        list.clearSelection();
        for (QTreeWidgetItem *row : list.findItems("+44", Qt::MatchStartsWith, 2))
            row->setSelected(true);
        session().trigger(&Ui_MainWindow::actionExport);
        QFile exported(out);
        QVERIFY(exported.open(QIODevice::ReadOnly));
        QCOMPARE(exported.readAll(), file);

        session().trigger(&Ui_MainWindow::actionImport);
        QVERIFY(importDone());
        m_session.prompts().fileDialogs.clear();
        QStringList twice = names + names;
        twice.sort();
        QCOMPARE(namesWithFax("+44"), twice);
        QVERIFY(tasksDone());
    }

    // The exporter's file becomes Outlook rows; two of them copied into the account make two contacts and two
    // creations, and the Outlook rows stay.
    void outlookContacts()
    {
        PlatformPaths::setContactsExporter(writeExporter(outlookBook()));
        QVERIFY(logIn(true));
        QTRY_COMPARE(contactRows(contacts()).filter("outlook"), outlookRows());
        QCOMPARE(exporterRuns(), QStringList(SettingsStore::instance().outlookCsvPath()));

        selectRows({"Eve", "Finn"});
        QVERIFY(session().window()->form().actionAddToContacts->isEnabled());
        m_session.standin().control("clear-log");
        session().window()->form().actionAddToContacts->trigger();
        QCOMPARE(contactRows(contacts(), true),
                 QStringList({"Desk|+3315|+3366 service", "Eve|+49301|+49172 local", "Finn|+331| local",
                              "Suppliers/Encre Noël|+3314| service", "group Suppliers service", "outlook Eve|+49301|+49172",
                              "outlook Finn|+331|", "outlook Hal||+77"}));
        QVERIFY(tasksDone());
        QCOMPARE(contactCalls(), QStringList({"contact Eve|+49301|+49172", "contact Finn|+331|"}));
        QCOMPARE(contactRows(contacts()).filter("outlook"), outlookRows());
    }

    // An exporter that never ends is ended at its limit: the import failed, the user is told, and the send
    // queued behind it goes out; the Outlook rows stay as they were.
    void exporterThatNeverEndsHoldsNothing()
    {
        PlatformPaths::setContactsExporter(writeExporter(outlookBook()));
        QVERIFY(logIn(true));
        QTRY_COMPARE(contactRows(contacts()).filter("outlook"), outlookRows());
        QFile hanging(m_files.filePath("exporter.sh"));
        QVERIFY(hanging.open(QIODevice::WriteOnly | QIODevice::Truncate));
        hanging.write("#!/bin/sh\nexec sleep 100000\n");
        hanging.close();
        TaskExecuter::setExporterLimit(300);
        const auto usual = qScopeGuard([] { TaskExecuter::setExporterLimit(0); });

        session().trigger(&Ui_MainWindow::actionOutlookContacts);
        QVERIFY(m_session.sendSms("Behind the import"));
        QVERIFY(tasksDone());
        QTRY_COMPARE_WITH_TIMEOUT(m_session.prompts().boxes.size(), 1, standinTimeoutMs);
        QCOMPARE(m_session.takeBoxTexts(),
                 QStringList{"The Outlook contacts could not be imported: the contacts exporter did not finish in "
                             "time."});
        QCOMPARE(m_session.count("sendSmsAsynchronous"), 1);
        QCOMPARE(contactRows(contacts()).filter("outlook"), outlookRows());
    }

    // Each log-in sets the Outlook actions up again; they must still run once per trigger.
    void outlookActionsAfterASecondLogIn()
    {
        PlatformPaths::setContactsExporter(writeExporter(outlookBook()));
        QVERIFY(logIn(true));
        QTRY_COMPARE(contactRows(contacts()).filter("outlook"), outlookRows());
        session().trigger(&Ui_MainWindow::actionLogout);
        QCOMPARE(contactRows(contacts()), QStringList());
        // Settings saved from the log-in dialog set the Outlook contacts up without a session: the next
        // session imports once, as its log-in asks.
        emit session().window()->findChild<SettingsDlg *>()->signalOutlook();
        SettingsStore::instance().setLoggedIn(true);
        emit session().window()->findChild<LoginDlg *>()->signalClose(session().account().customerId, false);
        QTRY_COMPARE(contactRows(contacts()).filter("outlook"), outlookRows());
        QVERIFY(session().pumpPolls());
        QCOMPARE(exporterRuns().size(), 2);

        selectRows({"Eve", "Finn"});
        m_session.standin().control("clear-log");
        session().window()->form().actionAddToContacts->trigger();
        QCOMPARE(contactRows(contacts(), true).filter("local"), QStringList({"Eve|+49301|+49172 local", "Finn|+331| local"}));
        QVERIFY(tasksDone());
        QCOMPARE(contactCalls(), QStringList({"contact Eve|+49301|+49172", "contact Finn|+331|"}));

        session().window()->form().actionOutlookContacts->trigger();
        QTRY_COMPARE(exporterRuns().size(), 3);
        QVERIFY(session().pumpPolls());
        QCOMPARE(exporterRuns().size(), 3);
    }

    // A number typed into the send dialog's picker with "add to contacts" checked becomes a new contact.
    void pickerSavesTypedNumbers()
    {
        QVERIFY(logIn());
        ModalDriver driver;
        driver.whenShown([](QWidget *dialog) {
            auto *picker = dialog->findChild<RecipientsWidget *>();
            QVERIFY(picker && picker->addToContactsBox->isVisible());
            picker->addToContactsBox->setChecked(true);
            picker->lineName->setText("Uma");
            picker->directNumber->setText("+33 7 1");
            QTest::mouseClick(picker->btnAdd, Qt::LeftButton);
        });
        session().trigger(&Ui_MainWindow::actionSMS);
        QVERIFY(driver.shown());
        QCOMPARE(contactRows(contacts(), true).filter("local"), QStringList({"Uma||+3371 local"}));
        QVERIFY(tasksDone());
        QCOMPARE(contactCalls(), QStringList({"contact Uma||+3371"}));
    }

    // A group's members are contacts of their own at the service, which deletes them with the group: the
    // question names the groups that have members and counts those, and what it asked about is what goes.
    void deletingGroupsTellsOfTheirContacts_data()
    {
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("left"); // what the service holds afterwards
        const QString ann = "Crew/Ann|+3311|", bob = "Crew/Bob|+3312|", tom = "Team/Tom|+3313|";
        const QString desk = "Desk|+3315|";
        QTest::newRow("a group with two contacts")
            << QStringList{"Crew"}
            << "Do you want to delete 1 item?\n\nThe group \"Crew\" will be deleted with its 2 contacts."
            << QStringList{desk, "group Empty", "group Team", tom};
        QTest::newRow("a group without contacts") << QStringList{"Empty"} << "Do you want to delete 1 item?"
                                                  << QStringList{ann, bob, desk, "group Crew", "group Team", tom};
        QTest::newRow("two groups with contacts, one of them selected too")
            << QStringList{"Crew", "Team", "Ann"}
            << "Do you want to delete 3 items?\n\nThe groups \"Crew\", \"Team\" will be deleted with their 3 "
               "contacts."
            << QStringList{desk, "group Empty"};
        QTest::newRow("plain rows") << QStringList{"Desk", "Tom"} << "Do you want to delete 2 items?"
                                    << QStringList{ann, bob, "group Crew", "group Empty", "group Team"};
    }
    void deletingGroupsTellsOfTheirContacts()
    {
        QFETCH(QStringList, selected);
        QFETCH(QStringList, left);
        left.sort();
        const auto member = [](const char *name, const char *number) {
            return QJsonObject{{"name", name}, {"number", number}, {"gsmnumber", ""}};
        };
        const QJsonObject seed{
            {"groups", QJsonArray{QJsonObject{{"name", "Crew"},
                                              {"contacts", QJsonArray{member("Ann", "+3311"), member("Bob", "+3312")}}},
                                  QJsonObject{{"name", "Team"}, {"contacts", QJsonArray{member("Tom", "+3313")}}},
                                  QJsonObject{{"name", "Empty"}}}},
            {"contacts", QJsonArray{member("Desk", "+3315")}}};
        QVERIFY(m_session.logInSeeded(seed));
        selectRows(selected);
        m_session.prompts().boxAnswers = {0};
        session().trigger(&Ui_MainWindow::actionDelete);
        QTEST(session().takeBoxTexts().join(u'|'), "box");
        QCOMPARE(contactRows(contacts()), left);
        QVERIFY(tasksDone());
        QCOMPARE(contactCalls(), QStringList{"delete"});
        QCOMPARE(serviceContacts(), left);
    }

    // Made while the service cannot be reached: a new group with a picked and a typed member, a new contact
    // edited twice, a member taken out again and a contact deleted, each before its creation ran. Once the
    // service is back it holds exactly what the user left, under service ids, and a change query brings
    // nothing back. The contacts deleted before the service made them are never sent, nor is their deletion.
    void offlineChangesReachTheServiceOnce()
    {
        QVERIFY(logIn());
        QSignalSpy online(session().window(), SIGNAL(signalRefreshOnline(bool)));
        goOffline();

        QVERIFY(inEditor<AddContactGroupDlg>(&Ui_MainWindow::actionAddContactGroup,
                                             [](AddContactGroupDlg &editor) {
                                                 editor.name->setText("Team");
                                                 select(editor.contacts, "Desk");
                                                 QTest::mouseClick(editor.addBtn, Qt::LeftButton);
                                                 editor.contactName->setText("Tom");
                                                 editor.contactFax->setText("+331");
                                                 QTest::mouseClick(editor.addContact, Qt::LeftButton);
                                                 QTest::mouseClick(editor.btnOk, Qt::LeftButton);
                                             }));
        for (const char *name : {"Zed", "Yan"}) {
            QVERIFY(inEditor<AddContactDlg>(&Ui_MainWindow::actionAddContact, [name](AddContactDlg &editor) {
                editor.name->setText(name);
                editor.number->setText("+332");
                QTest::mouseClick(editor.btnOk, Qt::LeftButton);
            }));
        }
        QTRY_VERIFY_WITH_TIMEOUT(online.contains({false}), standinTimeoutMs);
        QCOMPARE(contactRows(contacts(), true).filter("local"),
                 QStringList({"Team/Desk|+3315|+3366 local", "Team/Tom|+331| local", "Yan|+332| local",
                              "Zed|+332| local", "group Team local"}));

        for (const auto &[from, to] : {std::pair("Zed", "Zoe"), std::pair("Zoe", "Zoey")}) {
            selectRows({from});
            QVERIFY(
                inEditor<AddContactDlg>(&Ui_MainWindow::actionEditContacts, [to = to](AddContactDlg &editor) {
                    editor.name->setText(to);
                    QTest::mouseClick(editor.btnOk, Qt::LeftButton);
                }));
        }
        selectRows({"Team"});
        QVERIFY(
            inEditor<AddContactGroupDlg>(&Ui_MainWindow::actionEditContacts, [](AddContactGroupDlg &editor) {
                editor.name->setText("Crew");
                select(editor.contactsFinal, "Tom");
                QTest::mouseClick(editor.removeBtn, Qt::LeftButton);
                QTest::mouseClick(editor.btnOk, Qt::LeftButton);
            }));
        selectRows({"Yan"});
        m_session.prompts().boxAnswers = {0};
        session().trigger(&Ui_MainWindow::actionDelete);
        QCOMPARE(m_session.prompts().boxes.size(), 1);

        const QStringList intended = {"Crew/Desk|+3315|+3366", "Desk|+3315|+3366", "Suppliers/Encre Noël|+3314|",
                                      "Zoey|+332|", "group Crew", "group Suppliers"};
        QCOMPARE(contactRows(contacts()), intended);
        QCOMPARE(contactCalls(), QStringList());

        goOnline();
        QVERIFY(tasksDone());
        QCOMPARE(contactCalls(), QStringList({"group Team", "contact Desk|+3315|+3366", "contact Zed|+332|",
                                              "contact Zoe|+332|", "contact Zoey|+332|", "group Crew"}));
        QVERIFY(session().pumpPolls());
        QCOMPARE(serviceContacts(), intended);
        QTRY_COMPARE_WITH_TIMEOUT(contactRows(contacts(), true), withService(intended), standinTimeoutMs);
        // The next change query brings nothing back.
        m_session.standin().control("clear-log");
        session().syncNow();
        QTRY_VERIFY_WITH_TIMEOUT(session().operations().contains("getModifiedObjects"), standinTimeoutMs);
        QVERIFY(session().pumpPolls());
        QCOMPARE(contactRows(contacts(), true), withService(intended));
    }

    // The creations of a contact, and of a group with a member, run while their editors are open: what the
    // editors return then names the service's ids, so nothing is created twice and the member goes.
    void editorsOpenWhileTheirCreationsRun()
    {
        QVERIFY(logIn());
        QSignalSpy online(session().window(), SIGNAL(signalRefreshOnline(bool)));
        const auto untilCreated = [this](const QString &row) {
            return QTest::qWaitFor([&] { return contactRows(contacts(), true).contains(row + " service"); },
                                   standinTimeoutMs);
        };

        goOffline();
        QVERIFY(inEditor<AddContactDlg>(&Ui_MainWindow::actionAddContact, [](AddContactDlg &editor) {
            editor.name->setText("Zed");
            editor.number->setText("+332");
            QTest::mouseClick(editor.btnOk, Qt::LeftButton);
        }));
        QTRY_VERIFY_WITH_TIMEOUT(online.contains({false}), standinTimeoutMs);
        selectRows({"Zed"});
        QVERIFY(inEditor<AddContactDlg>(&Ui_MainWindow::actionEditContacts, [&](AddContactDlg &editor) {
            goOnline();
            QVERIFY(untilCreated("Zed|+332|"));
            editor.name->setText("Zoe");
            QTest::mouseClick(editor.btnOk, Qt::LeftButton);
        }));
        QVERIFY(tasksDone());

        online.clear();
        goOffline();
        QVERIFY(inEditor<AddContactGroupDlg>(&Ui_MainWindow::actionAddContactGroup,
                                             [](AddContactGroupDlg &editor) {
                                                 editor.name->setText("Team");
                                                 editor.contactName->setText("Tom");
                                                 editor.contactFax->setText("+331");
                                                 QTest::mouseClick(editor.addContact, Qt::LeftButton);
                                                 QTest::mouseClick(editor.btnOk, Qt::LeftButton);
                                             }));
        QTRY_VERIFY_WITH_TIMEOUT(online.contains({false}), standinTimeoutMs);
        selectRows({"Team"});
        QVERIFY(
            inEditor<AddContactGroupDlg>(&Ui_MainWindow::actionEditContacts, [&](AddContactGroupDlg &editor) {
                goOnline();
                QVERIFY(untilCreated("Team/Tom|+331|"));
                editor.name->setText("Crew");
                select(editor.contactsFinal, "Tom");
                QTest::mouseClick(editor.removeBtn, Qt::LeftButton);
                QTest::mouseClick(editor.btnOk, Qt::LeftButton);
            }));
        QVERIFY(tasksDone());
        QVERIFY(session().pumpPolls());
        const QStringList intended = {"Desk|+3315|+3366", "Suppliers/Encre Noël|+3314|", "Zoe|+332|", "group Crew",
                                      "group Suppliers"};
        QCOMPARE(serviceContacts(), intended);
        QTRY_COMPARE_WITH_TIMEOUT(contactRows(contacts(), true), withService(intended), standinTimeoutMs);
    }
};

QTEST_MAIN(ContactsTest)
#include "tst_contacts.moc"
