/*
 * Keeps the program's settings in an INI file in the user's data folder, mirrored in members that
 * m_mutex guards. load() reopens the file and reads every key into the members, replacing
 * out-of-range values with defaults; each persisted setter hands its member, group and key to
 * set(), and writeValue() writes a key only while openSettingsFile() finds the file owner-private.
 * openSettingsFile() makes or checks the file before any QSettings object is built on it and drops
 * that object when the file is foreign. The ids and log-in state set by setInboxId(),
 * setOutboxId() and setLoggedIn() change memory only, and the path helpers below make the private
 * folders they name.
 */
#include "SettingsStore.h"

#include "AutostartEntry.h"
#include "InstallerValues.h"
#include "OwnFile.h"
#include "PlatformPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QVersionNumber>

namespace {

const char *const clientGroup = "CLIENT";
const char *const proxyGroup = "PROXY";
// Appended directly to dataPath(), which ends with a slash.
const QLatin1String settingsFileName("Qelvoxdesk.ini");

// A choice between 0 and 1; anything else falls back to 0.
int binaryChoice(int value)
{
    // For example 2 and -1 both give 0.
    return value == 0 || value == 1 ? value : 0;
}

QString knownReportType(const QString &value)
{
    static const QStringList known{QStringLiteral("YES"), QStringLiteral("NO"), QStringLiteral("NOT_AT_ALL")};
    // Matched exactly and case-sensitively: "yes" falls back to "NO".
    return known.contains(value) ? value : QStringLiteral("NO");
}

QVersionNumber versionNumber(const QByteArray &text)
{
    const QString trimmed = QString::fromLatin1(text).trimmed();
    qsizetype end = 0;
    const QVersionNumber number = QVersionNumber::fromString(trimmed, &end);
    // fromString() stops at the first character that is not part of a version and reports where;
    // anything left after that makes the whole text no version. "2.29.0" is read in full, while
    // "2.29 beta" stops at 4 of 9 characters and gives a null number.
    return end == trimmed.size() ? number : QVersionNumber();
}

} // namespace

QByteArray appVersion()
{
    // The build's project version.
    return QByteArrayLiteral(QELVOX_VERSION);
}

QByteArray appPlatform()
{
    return QByteArrayLiteral("WIN");
}

QByteArray appExtension()
{
    return QByteArrayLiteral(".exe");
}

bool isNewerVersion(const QByteArray &version)
{
    // An offered text that reads as no version is never newer.
    const QVersionNumber offered = versionNumber(version);
    // Normalised, so that trailing zero parts ("2.29.0") name the same version.
    return !offered.isNull() && offered.normalized() > versionNumber(appVersion()).normalized();
}

SettingsStore &SettingsStore::instance()
{
    // Built on the first call and shared by every later one.
    static SettingsStore store;
    return store;
}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::settingsFilePath()
{
    // dataDirectory() also makes the private folder when it is missing.
    return dataDirectory() + settingsFileName;
}

SettingsStore::FileState SettingsStore::openSettingsFile()
{
    // dataPath() rather than dataDirectory(), so that the folder is made once here and the result
    // of making it private is kept.
    const QString directory = dataPath();
    const QString path = directory + settingsFileName;
    // The file holds the password digest, which the service accepts as the credential. Made here first,
    // so that QSettings, which would create a missing file and folder readable by all, never has to.
    const bool folder = PlatformPaths::makePrivateDirectory(directory);
    OwnFile file;
    OwnFile::Status status = file.open(path, OwnFile::Access::Create);
    // A file that cannot be made or narrowed (a read-only folder) is still read, when it is the user's own.
    if (status == OwnFile::Status::Failed && file.open(path, OwnFile::Access::Read) == OwnFile::Status::Foreign)
        status = OwnFile::Status::Foreign;
    // QSettings would follow a link, write through a second name, and wait on a FIFO for ever.
    if (status == OwnFile::Status::Foreign) {
        // Dropped so that no read or write goes on through an object built on the earlier file.
        m_settings.reset();
        return FileState::Foreign;
    }
    // The existing object is kept while it is on the same path, so its unsynced state is not lost
    // between calls.
    if (!m_settings || m_settings->fileName() != path)
        m_settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    // A file that could not be made but reads as other than foreign keeps the Failed status: it is
    // still read through QSettings, yet counts as not private.
    return folder && status == OwnFile::Status::Open ? FileState::Private : FileState::NotPrivate;
}

bool SettingsStore::isFileForeign() const
{
    QMutexLocker locker(&m_mutex);
    return m_foreign;
}

bool SettingsStore::load()
{
    // Held for the whole read, so no getter sees half of an old file and half of a new one.
    QMutexLocker locker(&m_mutex);
    // Read afresh, not from what an earlier file object cached.
    m_settings.reset();
    const FileState state = openSettingsFile();
    m_foreign = state == FileState::Foreign;
    // A foreign file leaves every member as the previous load() left it.
    if (m_foreign)
        return false;
    QSettings &file = *m_settings;

    file.beginGroup(QLatin1String(clientGroup));
    m_language = file.value(QStringLiteral("LANGUAGE"), QString()).toString().toLower().trimmed();
    m_userName = file.value(QStringLiteral("USERNAME"), QString()).toString().trimmed();
    m_password = file.value(QStringLiteral("PASSWORD"), QString()).toString().trimmed();
    m_sound = file.value(QStringLiteral("SOUND"), false).toBool();
    m_outlook = file.value(QStringLiteral("OUTLOOK"), true).toBool();
    m_customerId = file.value(QStringLiteral("CustomerID"), 0).toInt();
    m_inboxId = file.value(QStringLiteral("INBOX_ID"), 0).toInt();
    m_outboxId = file.value(QStringLiteral("OUTBOX_ID"), 0).toInt();
    m_dithering = binaryChoice(file.value(QStringLiteral("DITHERING"), 0).toInt());
    m_faxFormat = binaryChoice(file.value(QStringLiteral("FAX_FORMAT"), 0).toInt());
    // Text that is no number reads as 0, and 0 or anything above 60 falls back to 5: "90" gives 5.
    const int interval = file.value(QStringLiteral("SYNC_INTERVAL"), QStringLiteral("5")).toInt();
    m_syncInterval = interval >= 1 && interval <= 60 ? interval : 5;
    // Stays false without both a user name and a password, whatever the file says.
    m_autoConnect = file.value(QStringLiteral("AUTOCONNECT"), true).toBool() && !m_userName.isEmpty() &&
                    !m_password.isEmpty();
    m_reportType =
        knownReportType(file.value(QStringLiteral("ReportType"), QStringLiteral("NO")).toString().trimmed());
    file.endGroup();

    file.beginGroup(QLatin1String(proxyGroup));
    // Not range-checked: text that is no number gives port 0.
    m_proxyPort = file.value(QStringLiteral("PORT"), QStringLiteral("8080")).toInt();
    m_proxyHost = file.value(QStringLiteral("HOST"), QString()).toString().trimmed();
    m_proxyUserId = file.value(QStringLiteral("USERID"), QString()).toString().trimmed();
    m_proxyPassword = file.value(QStringLiteral("PASSWD"), QString()).toString().trimmed();
    // Without a host the proxy is off whatever the file says; with one it defaults to 1, and any
    // other number in the file is kept as it stands.
    m_proxyEnabled =
        m_proxyHost.isEmpty() ? 0 : file.value(QStringLiteral("ProxyEnabled"), QStringLiteral("1")).toInt();
    file.endGroup();
    // A file that was read but is not private still fills the members, yet load() reports false.
    return state == FileState::Private;
}

bool SettingsStore::writeValue(const char *group, const char *key, const QVariant &value)
{
    // Nothing is handed to QSettings that it would write where the owner-only file is missing.
    if (openSettingsFile() != FileState::Private)
        return false;
    m_settings->beginGroup(QLatin1String(group));
    // A number, flag or text that the file holds already is not written again: every write syncs the disk,
    // and each log-in sets the same customer id.
    const QVariant stored = m_settings->value(QLatin1String(key));
    // An INI file hands its values back as text, so a number, flag or text is compared by its
    // text: setting 42 where the file holds "42", or true where it holds "true", writes nothing
    // and succeeds. Other kinds are always written.
    const bool scalar = value.typeId() == QMetaType::Int || value.typeId() == QMetaType::Bool ||
                        value.typeId() == QMetaType::QString;
    if (scalar && stored.typeId() == QMetaType::QString && stored.toString() == value.toString()) {
        m_settings->endGroup();
        return true;
    }
    m_settings->setValue(QLatin1String(key), value);
    m_settings->endGroup();
    m_settings->sync();
    if (m_settings->status() == QSettings::NoError)
        return true;
    // A change that did not reach the file is dropped, so that no later flush (at exit at the latest)
    // writes it behind the store's back.
    m_settings.reset();
    return false;
}

int SettingsStore::customerId() const
{
    return get(m_customerId);
}
int SettingsStore::inboxId() const
{
    return get(m_inboxId);
}
int SettingsStore::outboxId() const
{
    return get(m_outboxId);
}
bool SettingsStore::autoConnect() const
{
    return get(m_autoConnect);
}
QString SettingsStore::userName() const
{
    return get(m_userName);
}
QString SettingsStore::password() const
{
    return get(m_password);
}
bool SettingsStore::isLoggedIn() const
{
    return get(m_loggedIn);
}
QString SettingsStore::reportType() const
{
    return get(m_reportType);
}
bool SettingsStore::sound() const
{
    return get(m_sound);
}
bool SettingsStore::outlook() const
{
    return get(m_outlook);
}
int SettingsStore::dithering() const
{
    return get(m_dithering);
}
int SettingsStore::faxFormat() const
{
    return get(m_faxFormat);
}
int SettingsStore::syncInterval() const
{
    return get(m_syncInterval);
}
int SettingsStore::proxyEnabled() const
{
    return get(m_proxyEnabled);
}
int SettingsStore::proxyPort() const
{
    return get(m_proxyPort);
}
QString SettingsStore::proxyHost() const
{
    return get(m_proxyHost);
}
QString SettingsStore::proxyUserId() const
{
    return get(m_proxyUserId);
}
QString SettingsStore::proxyPassword() const
{
    return get(m_proxyPassword);
}
ProxySettings SettingsStore::proxy() const
{
    QMutexLocker locker(&m_mutex);
    // One lock for all five, so the proxy's fields always come from the same moment.
    return {m_proxyEnabled, m_proxyPort, m_proxyHost, m_proxyUserId, m_proxyPassword};
}

bool SettingsStore::setCustomerId(int value)
{
    return set(m_customerId, value, clientGroup, "CustomerID");
}
bool SettingsStore::setAutoConnect(bool value)
{
    return set(m_autoConnect, value, clientGroup, "AUTOCONNECT");
}
bool SettingsStore::setLanguage(const QString &value)
{
    return set(m_language, value, clientGroup, "LANGUAGE");
}
bool SettingsStore::setUserName(const QString &value)
{
    return set(m_userName, value, clientGroup, "USERNAME");
}
bool SettingsStore::setPassword(const QString &value)
{
    return set(m_password, value, clientGroup, "PASSWORD");
}
bool SettingsStore::setReportType(const QString &value)
{
    return set(m_reportType, value, clientGroup, "ReportType");
}
bool SettingsStore::setSound(bool value)
{
    return set(m_sound, value, clientGroup, "SOUND");
}
bool SettingsStore::setOutlook(bool value)
{
    return set(m_outlook, value, clientGroup, "OUTLOOK");
}
bool SettingsStore::setDithering(int value)
{
    return set(m_dithering, value, clientGroup, "DITHERING");
}
bool SettingsStore::setFaxFormat(int value)
{
    return set(m_faxFormat, value, clientGroup, "FAX_FORMAT");
}
bool SettingsStore::setSyncInterval(int value)
{
    // Not range-checked here: a value of 90 is written, and the next load() reads it back as 5.
    return set(m_syncInterval, value, clientGroup, "SYNC_INTERVAL");
}
bool SettingsStore::setProxyEnabled(int value)
{
    return set(m_proxyEnabled, value, proxyGroup, "ProxyEnabled");
}
bool SettingsStore::setProxyPort(int value)
{
    return set(m_proxyPort, value, proxyGroup, "PORT");
}
bool SettingsStore::setProxyHost(const QString &value)
{
    return set(m_proxyHost, value, proxyGroup, "HOST");
}
bool SettingsStore::setProxyUserId(const QString &value)
{
    return set(m_proxyUserId, value, proxyGroup, "USERID");
}
bool SettingsStore::setProxyPassword(const QString &value)
{
    return set(m_proxyPassword, value, proxyGroup, "PASSWD");
}

// Memory only: nothing here writes INBOX_ID, so the file's value comes back at the next load().
void SettingsStore::setInboxId(int value)
{
    QMutexLocker locker(&m_mutex);
    m_inboxId = value;
}

void SettingsStore::setOutboxId(int value)
{
    QMutexLocker locker(&m_mutex);
    m_outboxId = value;
}

void SettingsStore::setLoggedIn(bool value)
{
    QMutexLocker locker(&m_mutex);
    // Memory only; windowTitle() shows the user name while it is true.
    m_loggedIn = value;
}

QString SettingsStore::windowTitle() const
{
    QMutexLocker locker(&m_mutex);
    QString title = QStringLiteral("Qelvoxdesk ") + QString::fromLatin1(appVersion());
    if (m_loggedIn)
        title += QStringLiteral(" (") + m_userName + u')';
    return title;
}

// user and password are normalised in place (user trimmed and lowered, password trimmed) once the
// customer id check passes, even where the result is false; the user name is compared
// case-insensitively and the password exactly after trimming.
bool SettingsStore::isSameAccount(QString &user, QString &password) const
{
    QMutexLocker locker(&m_mutex);
    // No account has been stored while the customer id is below 1.
    if (m_customerId < 1)
        return false;
    user = user.trimmed().toLower();
    if (user.isEmpty())
        return false;
    password = password.trimmed();
    if (password.isEmpty())
        return false;
    return user == m_userName.trimmed().toLower() && password == m_password.trimmed();
}

QString SettingsStore::effectiveLanguage() const
{
    QMutexLocker locker(&m_mutex);
    // Trimmed before the emptiness test, so that a blank setting falls back like an empty one.
    QString language = m_language.trimmed();
    // Falls back first to the installer's language, then to "en", and lower-cases whichever is
    // chosen.
    if (language.isEmpty())
        language = InstallerValues::language().trimmed();
    if (language.isEmpty())
        language = QStringLiteral("en");
    return language.toLower();
}

bool SettingsStore::isAutostart()
{
    return AutostartEntry::isEnabled();
}

bool SettingsStore::setAutostart(bool on)
{
    if (!on)
        return AutostartEntry::disable();
    // The program's own path with native separators and "-silent" are what the entry starts.
    return AutostartEntry::enable(QDir::toNativeSeparators(QCoreApplication::applicationFilePath()),
                                  QStringLiteral("-silent"));
}

QString SettingsStore::autostartFilePath()
{
    return AutostartEntry::filePath();
}

QString SettingsStore::dataPath()
{
    return PlatformPaths::dataLocation() + QStringLiteral("/Qelvox/");
}

QString SettingsStore::dataDirectory()
{
    const QString path = dataPath();
    // A folder that cannot be made fails the first write into it, where the caller tells it.
    PlatformPaths::makePrivateDirectory(path);
    return path;
}

QString SettingsStore::customerDirectory() const
{
    // Has no trailing slash, so cacheDatabasePath() adds "/cache.db"; a customer id of 0 gives a
    // folder named "0".
    const QString path = dataDirectory() + QString::number(customerId());
    // As for the data folder: the cache's open or the probe of held changes meets the failure.
    PlatformPaths::makePrivateDirectory(path);
    return path;
}

QString SettingsStore::cacheDatabasePath() const
{
    return customerDirectory() + QStringLiteral("/cache.db");
}

bool SettingsStore::hasLocalCache() const
{
    // The password and customer id are tested first, so the customer folder is only made for an id
    // of 1 or more.
    return !password().isEmpty() && customerId() >= 1 && QFileInfo::exists(cacheDatabasePath());
}

QString SettingsStore::outlookExporterPath()
{
    return PlatformPaths::contactsExporter();
}

QString SettingsStore::outlookCsvPath() const
{
    // Unlike customerDirectory(), this makes no folder.
    return QDir::toNativeSeparators(dataPath() + QString::number(customerId()) +
                                    QStringLiteral("/outlook.csv"));
}
