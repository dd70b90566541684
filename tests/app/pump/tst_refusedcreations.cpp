#include "AddContactDlg.h"
#include "AddContactGroupDlg.h"
#include "ClientProcess.h"
#include "ConnectProxy.h"
#include "CustomQTreeWidgetItem.h"
#include "EntitiesView.h"
#include "FolderView.h"
#include "ListRows.h"
#include "MainWindowTestCase.h"
#include "ModalDriver.h"
#include "ObjectType.h"
#include "RenameFolderDlg.h"
#include "SettingsStore.h"
#include "StandinWaits.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>

namespace {

const int cycleTimeoutMs = 60000;
const QString retried =
    "It will be tried again automatically at the next synchronisation. Delete it to give it up.";

// The operation that makes each kind of record at the service.
QString makingOperation(int type)
{
    switch (type) {
    case ObjectType::ContactGroup:
        return "updateContactGroupInfo";
    case ObjectType::Folder:
        return "renameFolder";
    default:
        return "updateContactInfo";
    }
}

// The name each kind of record is made under.
QString madeName(int type)
{
    switch (type) {
    case ObjectType::ContactGroup:
        return "New group";
    case ObjectType::Folder:
        return "New folder";
    default:
        return "New contact";
    }
}

} // namespace

// A new contact, contact group or folder that the service refuses to make, or that the user deletes before
// the service has made it: what the user reads of a refusal, how often it goes again, and that a deletion
// gives the creation up rather than sending it, over a new start of the real program too.
class RefusedCreationsTest : public MainWindowTestCase
{
    Q_OBJECT

    ConnectProxy m_proxy;

    // The record made through its editor, under its kind's name (a group with the typed member "Tom").
    bool make(int type)
    {
        ModalDriver driver;
        driver.whenShown([type](QWidget *shown) {
            if (auto *contact = qobject_cast<AddContactDlg *>(shown)) {
                contact->name->setText(madeName(ObjectType::Contact));
                contact->number->setText("+3391");
                contact->btnOk->click();
            } else if (auto *group = qobject_cast<AddContactGroupDlg *>(shown)) {
                group->name->setText(madeName(ObjectType::ContactGroup));
                group->contactName->setText("Tom");
                group->contactFax->setText("+3392");
                group->addContact->click();
                group->btnOk->click();
            } else if (auto *folder = qobject_cast<RenameFolderDlg *>(shown)) {
                folder->name->setText(madeName(ObjectType::Folder));
                folder->btnOk->click();
            }
        });
        session().trigger(type == ObjectType::Folder         ? &Ui_MainWindow::actionCreateFolder
                          : type == ObjectType::ContactGroup ? &Ui_MainWindow::actionAddContactGroup
                                                             : &Ui_MainWindow::actionAddContact);
        return driver.shown();
    }
    // The record's row in the contacts list, or its folder's item in the tree; null when there is none.
    QTreeWidgetItem *shown(int type, QString name = QString())
    {
        if (name.isEmpty())
            name = madeName(type);
        if (type == ObjectType::Folder) {
            for (int top = 0; top < session().entities()->topLevelItemCount(); ++top) {
                QTreeWidgetItem *item = session().entities()->topLevelItem(top);
                if (item->text(0).startsWith(name + '('))
                    return item;
            }
            return nullptr;
        }
        const QList<QTreeWidgetItem *> rows =
            session().contacts()->findItems(name, Qt::MatchExactly | Qt::MatchRecursive, 1);
        return rows.isEmpty() ? nullptr : rows.first();
    }
    // The tool tip of every column of the row; one text when they all agree.
    static QString toolTip(const QTreeWidgetItem *row)
    {
        QSet<QString> tips;
        for (int column = 0; column < row->treeWidget()->columnCount(); ++column)
            tips += row->data(column, Qt::ToolTipRole).toString();
        return tips.size() == 1 ? *tips.cbegin() : QString("columns differ");
    }
    static bool showsRefused(const QTreeWidgetItem *row)
    {
        return row
            && row->data(row->treeWidget()->columnCount() - 1, Qt::ForegroundRole).value<QBrush>()
                   == refusedCreationBrush();
    }
    void refuse(int type, const QString &reason)
    {
        QVERIFY(session()
                    .standin()
                    .inject(makingOperation(type),
                            {{"kind", "soap11-fault"}, {"code", "SOAP-ENV:Client"}, {"reason", reason}})
                    .value("ok")
                    .toBool());
    }
    // The calls went as often as counted, and no more once the session has settled.
    bool calledOnly(const QString &operation, int count)
    {
        return QTest::qWaitFor([&] { return session().count(operation) >= count; }, standinTimeoutMs)
            && session().settle() && session().count(operation) == count;
    }
    // Delete on the record's row, "Yes" to the question: the boxes shown.
    QStringList deleteShown(int type)
    {
        if (type == ObjectType::Folder) {
            // An empty folder goes without a question.
            session().entities()->setCurrentItem(shown(type));
            session().trigger(&Ui_MainWindow::actionDeleteFolder);
        } else {
            session().prompts().boxAnswers = {0};
            session().show(MainWindowSession::Contacts);
            session().select({shown(type)});
            session().trigger(&Ui_MainWindow::actionDelete);
        }
        // The word on what went with it comes once the event loop turns.
        QTest::qWait(0);
        QCoreApplication::processEvents();
        return session().takeBoxTexts();
    }

protected:
    void setUpTestCase() override { m_proxy.redirectTo(m_session.standin().httpsPort()); }

private slots:
    // The refusal is told where the record is shown, its creation is tried once a cycle, and once the
    // service takes it the record is shown as any other.
    void refusalIsToldWhereTheRecordIsShown_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("told");
        QTest::newRow("contact") << int(ObjectType::Contact) << "Invalid number"
                                 << "The service refused to make this contact: Invalid number";
        QTest::newRow("group, no reason") << int(ObjectType::ContactGroup) << ""
                                          << "The service refused to make this contact group without giving a "
                                             "reason.";
        // The service's words are shown as written, never rendered.
        QTest::newRow("folder") << int(ObjectType::Folder) << "<b>Name</b> taken"
                                << "The service refused to make this folder: <b>Name</b> taken";
    }
    void refusalIsToldWhereTheRecordIsShown()
    {
        QFETCH(int, type);
        QFETCH(QString, reason);
        QFETCH(QString, told);
        QVERIFY(session().logInSeeded({}));
        session().installTranslator();
        refuse(type, reason);
        const QString operation = makingOperation(type);
        QVERIFY(make(type));
        QVERIFY(QTest::qWaitFor([&] { return showsRefused(shown(type)); }, standinTimeoutMs));
        QCOMPARE(toolTip(shown(type)), Qt::convertFromPlainText(told + '\n' + retried, Qt::WhiteSpaceNormal));
        // A group's new member waits for it, never sent with an id the service does not know.
        QVERIFY(calledOnly(operation, 1));
        QCOMPARE(session().count("updateContactInfo"), type == ObjectType::Contact ? 1 : 0);

        session().syncNow();
        QVERIFY(calledOnly(operation, 2));
        QVERIFY(showsRefused(shown(type)));

        session().standin().control("clear-injections");
        session().syncNow();
        QVERIFY(calledOnly(operation, 3));
        QVERIFY(session().persistedTasks().isEmpty());
        QVERIFY(!showsRefused(shown(type)));
        QCOMPARE(toolTip(shown(type)), QString());
        if (type == ObjectType::ContactGroup)
            QCOMPARE(session().count("updateContactInfo"), 1);
    }

    // Deleted by the user, a refused creation never goes, and what waited for it (the group's member) goes
    // with it: not when the refusal ends, not after a new start of the session; no deletion is sent either.
    void deletedRefusedCreationNeverGoes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("contact") << int(ObjectType::Contact) << QStringList{"Do you want to delete 1 item?"};
        QTest::newRow("group with a new member")
            << int(ObjectType::ContactGroup)
            << QStringList{"Do you want to delete 1 item?\n\nThe group \"New group\" will be deleted with its 1 "
                           "contact.",
                           "These changes waited for \"New group\", which was deleted, and were not sent either: "
                           "Add contact \"Tom\""};
        QTest::newRow("folder") << int(ObjectType::Folder) << QStringList();
    }
    void deletedRefusedCreationNeverGoes()
    {
        QFETCH(int, type);
        QFETCH(QStringList, told);
        QVERIFY(session().logInSeeded({}));
        const MainWindowSession::Account account = session().account();
        refuse(type, "No");
        QVERIFY(make(type));
        QVERIFY(QTest::qWaitFor([&] { return showsRefused(shown(type)); }, standinTimeoutMs));
        QVERIFY(session().settle());

        QCOMPARE(deleteShown(type), told);
        QVERIFY(!shown(type));
        QVERIFY(!shown(ObjectType::Contact, "Tom"));
        QVERIFY(session().persistedTasks().isEmpty());

        session().standin().control("clear-injections");
        QVERIFY(session().syncToService());
        QVERIFY(session().settle());
        session().closeWindow();
        session().logIn(account);
        QVERIFY(session().settle());
        QVERIFY(!shown(type));
        QCOMPARE(session().count(makingOperation(type)), 1);
        QCOMPARE(session().count("updateContactInfo"), type == ObjectType::Contact ? 1 : 0);
        QVERIFY(!session().operations().contains("deleteObjects"));
    }

    // Deleted while their creations wait in the queue (the service out of reach), a contact, a group and a
    // folder reach nothing at the service: not in this run, and not when the real program starts again on
    // the same data.
    void deletedWhileQueuedReachesNothingAcrossARestart()
    {
        const QByteArray host = QByteArray(QELVOX_SERVICE_HOST).split(':').first();
        if (host != "127.0.0.1" && host != "localhost")
            QSKIP("the build's service host is not the loopback address");
        QVERIFY(session().logInSeeded({}));
        session().setReachable(false);
        for (const int type : {ObjectType::Contact, ObjectType::ContactGroup, ObjectType::Folder})
            QVERIFY(make(type));
        QCOMPARE(session().persistedTaskKinds().size(), 4);
        for (const int type : {ObjectType::Contact, ObjectType::ContactGroup, ObjectType::Folder}) {
            deleteShown(type);
            QVERIFY(!shown(type));
        }
        QVERIFY(session().persistedTasks().isEmpty());
        session().setReachable(true);
        QVERIFY(session().syncToService());
        QVERIFY(session().settle());
        const auto reachedNothing = [this] {
            const QStringList operations = session().operations();
            for (const char *made : {"updateContactInfo", "updateContactGroupInfo", "renameFolder", "deleteObjects"})
                QVERIFY2(!operations.contains(made), qPrintable(operations.join(' ')));
        };
        reachedNothing();
        session().closeWindow();

        SettingsStore &settings = SettingsStore::instance();
        QVERIFY(settings.setAutoConnect(true) && settings.setProxyEnabled(1) &&
                settings.setProxyHost(QStringLiteral("127.0.0.1")) && settings.setProxyPort(m_proxy.port()));
        session().standin().control("clear-log");
        QTemporaryDir runtime;
        QVERIFY(QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        ClientProcess client({QDir::homePath(), QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
                              QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
                              runtime.path(), QString()},
                             session().standin().caFile());
        QVERIFY(client.start());
        // Its start-up tasks and the change query asked for at their end.
        const bool ran = QTest::qWaitFor([&] { return session().count("getModifiedObjects") >= 2; }, cycleTimeoutMs);
        QVERIFY2(ran && client.isRunning(), qPrintable(client.output()));
        client.kill();
        reachedNothing();
    }

    // Deleted while its creation's reply is held, a contact may be made at the service already: its deletion
    // follows the creation, and the service holds nothing of it in the end.
    void deletedWhileItsCreationRunsIsDeletedThere()
    {
        QVERIFY(session().logInSeeded({}));
        QVERIFY(session().standin().inject("updateContactInfo", {{"kind", "hold"}, {"times", 1}}).value("ok").toBool());
        QVERIFY(make(ObjectType::Contact));
        QVERIFY(QTest::qWaitFor([&] { return session().count("updateContactInfo") == 1; }, standinTimeoutMs));
        QCOMPARE(deleteShown(ObjectType::Contact), QStringList{"Do you want to delete 1 item?"});
        session().standin().control("release");
        QVERIFY(QTest::qWaitFor([&] { return session().operations().contains("deleteObjects"); }, standinTimeoutMs));
        QVERIFY(session().settle());
        QVERIFY(session().persistedTasks().isEmpty());
        QVERIFY(session().syncToService());
        QVERIFY(session().settle());
        QVERIFY(session().cachedObjects().contacts.isEmpty());
        QVERIFY(!shown(ObjectType::Contact));
    }
};

QTEST_MAIN(RefusedCreationsTest)
#include "tst_refusedcreations.moc"
