#include "QelApplication.h"

#include "AutostartEntry.h"
#include "CacheRescue.h"
#include "DataFolderLock.h"
#include "LocalInstanceChannel.h"
#include "MainWindow.h"
#include "MessageBoxes.h"
#include "PlatformPaths.h"
#include "QelvoxAPI.h"
#include "ScreenFit.h"
#include "SettingsStore.h"
#include "TerminationSignals.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <sys/stat.h>

namespace {

// Without a screen nobody could close a message box, and the process would never end.
bool hasScreenForUser()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

} // namespace

QelApplication::QelApplication(int &argc, char **argv)
    : QApplication(argc, argv), m_channel(InstanceChannelFactory::create())
{
    setApplicationName(QStringLiteral("Qelvoxdesk"));
    setApplicationVersion(QString::fromLatin1(appVersion()));
    setWindowIcon(QIcon(QStringLiteral(":/images/qelvoxdesk.png")));
    m_languages.install();
    ScreenFit::installOn(this);
}

// The main window goes before the catalogues it points to.
QelApplication::~QelApplication()
{
    CacheRescue::dropAhead();
}

int QelApplication::run(int &argc, char **argv)
{
    // Messages, faxes and credentials are the user's alone, whatever umask the session hands down; the few
    // files meant for others (the autostart entry) set their own mode.
    ::umask(S_IRWXG | S_IRWXO);
    QelApplication application(argc, argv);
    return application.runSingleInstance();
}

int QelApplication::runSingleInstance()
{
    // Another user's folder in the data's place could hold his settings, a proxy of his among them: it is
    // not read at all, and the refusal is said in the language of the installation.
    const QString dataFolder = SettingsStore::dataPath();
    if (PlatformPaths::isOwnedByAnotherUser(dataFolder)) {
        m_languages.load(SettingsStore::instance().effectiveLanguage());
        return cannotStart(tr("The data folder %1 belongs to another user, so the program does not use it. "
                              "Have it removed or renamed, then start the program again.")
                               .arg(QDir::toNativeSeparators(QDir::cleanPath(dataFolder))));
    }
    // First, so that a start that cannot go on says why in the user's language.
    SettingsStore::instance().load();
    m_languages.load(SettingsStore::instance().effectiveLanguage());
    if (SettingsStore::instance().isFileForeign())
        return cannotStart(tr("%1 is in the place of the program's settings file and is not a plain file of "
                              "the program's own, so the settings cannot be read. Remove or rename it, then "
                              "start the program again.")
                               .arg(QDir::toNativeSeparators(SettingsStore::settingsFilePath())));
    switch (m_channel->claim()) {
    case InstanceChannel::Claim::Forwarded:
        return 0;
    case InstanceChannel::Claim::Failed:
        return cannotStart(m_channel->errorText());
    case InstanceChannel::Claim::Owner:
        break;
    }
    // Starts that share the data but not the runtime folder meet here.
    m_dataLock = std::make_unique<DataFolderLock>(SettingsStore::dataDirectory());
    const DataFolderLock::Claim claim = m_dataLock->claim(LocalInstanceChannel::socketPath());
    switch (claim) {
    case DataFolderLock::Claim::Forwarded:
        return 0;
    case DataFolderLock::Claim::InUse:
    case DataFolderLock::Claim::NotALock:
        return cannotStart(m_dataLock->errorText());
    case DataFolderLock::Claim::NoLock:
        // Unlocked, the changes wait (another copy could send them too) and the user is told why, at log-in.
        std::fprintf(stderr, "%s\n", qPrintable(m_dataLock->errorText()));
        break;
    case DataFolderLock::Claim::Owner:
        break;
    }
    startUp(claim == DataFolderLock::Claim::Owner);
    // A signal during the start (while a question asked as the window came up waits, say) has ended it.
    const int code = m_ending ? 0 : exec();
    letNextStartWait();
    return code;
}

void QelApplication::letNextStartWait()
{
    // Asked to show itself now, this copy would not, and a start would end having shown nothing: with the
    // channel closed a start waits for the data instead.
    m_channel.reset();
    if (m_dataLock)
        m_dataLock->noteEnding();
}

int QelApplication::cannotStart(const QString &reason)
{
    const QString text = tr("Qelvoxdesk cannot start: %1").arg(reason);
    std::fprintf(stderr, "%s\n", qPrintable(text));
    if (hasScreenForUser())
        showError(text, nullptr);
    return 1;
}

void QelApplication::closeWayToData()
{
    QStringList own{SettingsStore::dataPath(), QFileInfo(LocalInstanceChannel::socketPath()).path()};
    const QString autostart = QFileInfo(AutostartEntry::filePath()).absolutePath();
    if (QFileInfo(autostart).isDir())
        own << autostart;
    const QStringList open = PlatformPaths::closeWayTo(own);
    if (open.isEmpty())
        return;
    QStringList names;
    for (const QString &folder : open)
        names << QDir::toNativeSeparators(folder);
    const QString text = tr("Other users can write into %1, so they could move the program's data away or add "
                            "programs that start with your session. The program could not change that: have "
                            "the permissions of these folders changed.")
                             .arg(names.join(QStringLiteral(", ")));
    std::fprintf(stderr, "%s\n", qPrintable(text));
    tellMessage(MessageKind::Error, text, m_mainWindow.get());
}

void QelApplication::startUp(bool dataLocked)
{
    // First: the start brings up the window and may ask a question before the event loop runs.
    // The exchanges in flight are cut the moment a signal comes, even while a call holds the event loop.
    m_termination = std::make_unique<TerminationSignals>(&QelvoxAPI::cutExchanges);
    connect(m_termination.get(), &TerminationSignals::received, this, &QelApplication::eventTerminate);
    setQuitOnLastWindowClosed(false);
    // A returning user's start logs in by itself and opens the cache once the window is built; nothing else
    // writes the cache meanwhile, so its check need not wait for the window.
    const SettingsStore &settings = SettingsStore::instance();
    if (dataLocked && settings.autoConnect() && !settings.password().isEmpty())
        CacheRescue::examineAhead(settings.cacheDatabasePath());
    connect(m_channel.get(), &InstanceChannel::showRequested, this, &QelApplication::eventShowRequested);
    m_mainWindow = std::make_unique<MainWindow>(&m_languages);
    m_mainWindow->setDataLock(m_dataLock.get());
    closeWayToData();
    setActiveWindow(m_mainWindow.get());
    m_mainWindow->showMainState(0);
    m_mainWindow->setKeepHidden(arguments().contains(QStringLiteral("-silent")));
}

void QelApplication::eventTerminate()
{
    m_ending = true;
    if (m_mainWindow)
        m_mainWindow->endUnasked();
    else
        exit(0);
}

void QelApplication::eventShowRequested()
{
    m_mainWindow->showMainState(0);
}
