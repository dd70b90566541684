#include "MainWindowSession.h"

#include "CacheDatabase.h"
#include "EntitiesView.h"
#include "FilterBox.h"
#include "FolderView.h"
#include "LoginDlg.h"
#include "MainWindow.h"
#include "QelvoxAPI.h"
#include "RecordVariant.h"
#include "SendSmsRequest.h"
#include "SettingsStore.h"
#include "StandinWaits.h"
#include "TaskKind.h"
#include "TaskPump.h"
#include "TaskQueue.h"
#include "TaskType.h"
#include "qtContactInfo.h"

#include <QSplitter>
#include <QStackedLayout>
#include <QTreeWidgetItemIterator>

MainWindowSession::MainWindowSession() = default;

MainWindowSession::~MainWindowSession() = default;

bool MainWindowSession::start()
{
    m_desktop = std::make_unique<DesktopFixture>();
    if (!m_desktop->startService())
        return false;
    // Refused at once, for as long as the session lives.
    m_deadOrigin = "https://127.0.0.1:" + QByteArray::number(m_deadPort.port());
    return true;
}

void MainWindowSession::setUp()
{
    m_home = std::make_unique<TestHome>();
    SettingsStore &settings = SettingsStore::instance();
    settings.load();
    // Logged out, so that a window built afterwards starts from the log-in state; logIn() switches
    // this on.
    settings.setLoggedIn(false);
    settings.setOutlook(false);
    settings.setSyncInterval(5);
    // A proxy that an earlier test saved is not this test's.
    QelvoxAPI::resetConnection();
    service().reset();
    service().useHttps();
    prompts().boxes.clear();
    prompts().boxAnswers.clear();
    prompts().whileAsked = nullptr;
    prompts().answerBy = nullptr;
    desktop().urls.opened.clear();
}

void MainWindowSession::tearDown()
{
    // Released before the window goes, because closing the window waits for a task still running.
    standin().control("release");
    closeWindow();
    m_cache.reset();
    // The texts are taken and checked last: QVERIFY2 returns on failure, and by then the window,
    // cache and home are already gone.
    const QStringList texts = takeBoxTexts();
    m_home.reset();
    QVERIFY2(texts.isEmpty(), qPrintable(texts.join(" | ")));
}

MainWindowSession::Account MainWindowSession::addAccount(QJsonObject seed, bool store)
{
    ++m_accounts;
    Account account{QStringLiteral("user%1@example.test").arg(m_accounts),
                    QStringLiteral("secret-%1").arg(m_accounts), 6000 + m_accounts};
    seed.insert("email", account.email);
    seed.insert("password", account.password);
    seed.insert("customerId", account.customerId);
    // A failed seed only warns; the account, ids and timestamp are still taken from the answer.
    const QJsonObject answer = standin().seed({{"accounts", QJsonArray{seed}}});
    if (!answer.value("ok").toBool())
        qWarning() << "seed:" << answer;
    m_account = account;
    m_ids = answer.value("accounts").toArray().first().toObject();
    m_seedTimestamp = answer.value("timestamp").toInt();
    if (store)
        storeAccount(account);
    return account;
}

void MainWindowSession::storeAccount(const Account &account)
{
    SettingsStore &settings = SettingsStore::instance();
    settings.setUserName(account.email);
    // The settings keep the password's digest, the same value logIn() gives the facade.
    settings.setPassword(QString::fromLatin1(Accounts::digest(qPrintable(account.password))));
    settings.setCustomerId(account.customerId);
}

MainWindow *MainWindowSession::window()
{
    // The catalogues are made first because the window is built with them; closeWindow() drops
    // them in the reverse order.
    if (!m_window) {
        m_languages = std::make_unique<LanguageCatalogues>();
        m_window = std::make_unique<MainWindow>(m_languages.get());
    }
    return m_window.get();
}

void MainWindowSession::trigger(FormAction action)
{
    // Its signal rather than QAction::trigger(), which does nothing while the action is off: a command's
    // own checks (nothing selected, an import running) are tested whatever the action's state.
    emit(window()->form().*action)->triggered();
}

void MainWindowSession::filter(const QString &text)
{
    // The box's signal is emitted directly, as if the user had typed the text.
    emit window()->findChild<FilterBox *>()->filterChanged(text);
}

TaskPump &MainWindowSession::pump()
{
    // Only the window's direct child is looked for, so a pump nested deeper is never picked up.
    return *window()->findChild<TaskPump *>(QString(), Qt::FindDirectChildrenOnly);
}

void MainWindowSession::installTranslator()
{
    // Called for its effect alone: m_languages exists only once the window does.
    window();
    m_languages->install();
}

void MainWindowSession::logIn(const Account &account)
{
    MainWindow *main = window();
    storeAccount(account);
    SettingsStore::instance().setLoggedIn(true);
    // The facade's credentials are set before the dialog's signal, so the window's first calls
    // already carry them.
    QelvoxAPI::setCredentials(account.email.toStdString(),
                              Accounts::digest(qPrintable(account.password)).toStdString());
    emit main->findChild<LoginDlg *>()->signalClose(account.customerId, false);
}

void MainWindowSession::logOut()
{
    trigger(&Ui_MainWindow::actionLogout);
}

void MainWindowSession::closeWindow()
{
    m_window.reset();
    m_languages.reset();
    SettingsStore::instance().setLoggedIn(false);
}

void MainWindowSession::runPump()
{
    pump().startNext();
}

bool MainWindowSession::isBackingOff()
{
    // Either the refused task's own wait or the pump's wait after an unreached call counts.
    return pump().refusedWaitOutBackOff() || pump().nextTurn() == TaskPump::NextTurn::AfterBackOff;
}

void MainWindowSession::passBackOff()
{
    // A refused task's wait is ended outright; the pump's own back-off is passed by running one
    // turn at once.
    if (pump().refusedWaitOutBackOff())
        pump().endBackOff();
    else
        runPump();
}

void MainWindowSession::syncNow()
{
    pump().cycle().syncNow();
}

bool MainWindowSession::isSettled()
{
    return pump().isIdle();
}

bool MainWindowSession::settle()
{
    // qWaitFor keeps processing events while it polls; false when the time runs out unsettled.
    return QTest::qWaitFor([this] { return isSettled(); }, standinTimeoutMs);
}

bool MainWindowSession::waitsOutBackOff()
{
    return QTest::qWaitFor([this] { return pump().nextTurn() == TaskPump::NextTurn::AfterBackOff; },
                           standinTimeoutMs);
}

bool MainWindowSession::pumpPolls()
{
    return QTest::qWaitFor([this] { return pump().nextTurn() == TaskPump::NextTurn::Poll; },
                           standinTimeoutMs);
}

bool MainWindowSession::settleThroughBackOffs()
{
    return QTest::qWaitFor(
        [this] {
            // Every back-off met while polling is passed at once, and several may come in a row,
            // hence the tripled bound.
            if (isBackingOff())
                passBackOff();
            return isSettled();
        },
        3 * standinTimeoutMs);
}

int MainWindowSession::countSms(const qtObjectsInfo &objects, const QString &content)
{
    return int(std::count_if(objects.smsessent.begin(), objects.smsessent.end(),
                             [&content](const qtSMSSentInfo &sms) { return sms.content == content; }));
}

bool MainWindowSession::fillCache(const Account &account)
{
    logIn(account);
    // A session that never settles leaves the window logged in and the log uncleared.
    if (!settle())
        return false;
    logOut();
    service().reset();
    return true;
}

void MainWindowSession::setReachable(bool reachable)
{
    if (reachable)
        service().useHttps();
    else
        QelvoxAPI::setServiceOrigin(m_deadOrigin, standin().caFile().toUtf8());
}

EntitiesView *MainWindowSession::entities()
{
    return window()->findChild<EntitiesView *>();
}

FolderView *MainWindowSession::list(int index)
{
    // The stack is the splitter's other pane, beside the entity tree.
    auto *splitter = qobject_cast<QSplitter *>(entities()->parentWidget());
    // The stack's pages are 0 inbox, 1 outbox, 2 contacts, as inbox(), outbox() and contacts()
    // use.
    auto *stack = qobject_cast<QStackedLayout *>(splitter->widget(1)->layout());
    return qobject_cast<FolderView *>(stack->widget(index));
}

FolderView *MainWindowSession::inbox()
{
    return list(0);
}

FolderView *MainWindowSession::outbox()
{
    return list(1);
}

FolderView *MainWindowSession::contacts()
{
    return list(2);
}

QString MainWindowSession::label(const QString &entity)
{
    for (QTreeWidgetItemIterator it(entities()); *it; ++it) {
        // Matching on the name plus "(" keeps "Inbox" from matching "Inboxes(1)"; an empty string
        // comes back when no entity has that name.
        if ((*it)->text(0).startsWith(entity + QLatin1Char('(')))
            return (*it)->text(0);
    }
    return {};
}

QStringList MainWindowSession::operations()
{
    const QString email = SettingsStore::instance().userName();
    QStringList names;
    // Only calls made with the current settings' user count, so another account's calls and the
    // update check are left out.
    for (const QJsonValue &entry : service().requests()) {
        const QString name = entry.toObject().value("operation").toString();
        if (entry.toObject().value("email").toString() == email && name != QLatin1String("getAppVersion"))
            names << name;
    }
    return names;
}

QJsonArray MainWindowSession::requests(const QString &operation)
{
    QJsonArray matching;
    for (const QJsonValue &entry : service().requests()) {
        if (entry.toObject().value("operation").toString() == operation)
            matching.append(entry);
    }
    return matching;
}

bool MainWindowSession::showsOnline()
{
    // Online is the plain look or the badge of new items; offline has one look.
    const QImage offline = QIcon(QStringLiteral(":/images/logo-extra-gray.png")).pixmap(16).toImage();
    // Any 16-pixel icon that differs from the gray offline logo counts as online; with no tray or
    // a null icon the answer is false.
    return tray() && !tray()->icon.isNull() && tray()->icon.pixmap(16).toImage() != offline;
}

std::unique_ptr<CacheDatabase> MainWindowSession::openCache()
{
    auto cache = std::make_unique<CacheDatabase>();
    // A cache that does not open only warns; the caller still receives the connection.
    if (!cache->open())
        qWarning() << "the cache of customer" << SettingsStore::instance().customerId() << "does not open";
    return cache;
}

int MainWindowSession::nextTaskId()
{
    // Each call opens and drops its own connection.
    return openCache()->nextTaskId();
}

int MainWindowSession::persistSms(const QString &content)
{
    auto *sms = new SendSmsRequest;
    sms->taskid = nextTaskId();
    sms->numbers = {QStringLiteral("+3366")};
    sms->content = content;
    return persistTask(TaskType::SEND_SMS, recordToVariant(sms));
}

int MainWindowSession::persistContact(const QString &name)
{
    const int taskId = nextTaskId();
    // The record's id is the negative task id, with the same number as both its local id and its
    // task id.
    auto *contact = new qtContactInfo(-taskId, 0);
    contact->localid = taskId;
    contact->taskid = taskId;
    contact->name = name;
    contact->number = QStringLiteral("+3391");
    return persistTask(TaskType::CHANGE_CONTACT, recordToVariant(contact));
}

int MainWindowSession::persistTask(int type, const QVariant &argument)
{
    std::unique_ptr<CacheDatabase> cache = openCache();
    TaskQueue queue(cache.get());
    // A task that is not added only warns; the id returned then comes from whatever was already
    // persisted.
    if (!queue.add(type, argument))
        qWarning() << "task of type" << type << "not persisted";
    const QList<int> ids = persistedTasks();
    // The map's keys run in ascending order, so the highest persisted id is returned: with tasks 3
    // and 7 in the cache this is 7. With none it is 0.
    return ids.isEmpty() ? 0 : ids.last();
}

QList<int> MainWindowSession::persistedTasks()
{
    QMap<int, QString> types;
    openCache()->loadTaskTypes(types);
    return types.keys();
}
