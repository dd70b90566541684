// A returning user's start on an account of 50,000 cached objects: the time from the program's process start
// until its list is first painted with the cache's rows, and its resident memory and CPU time then. The
// baseline, measured in the same run, is start_bench_reader: a bare Qt reader of the same cache file into
// plain tree widgets. Both are started in turn, offscreen, for several rounds after one unmeasured warm-up;
// each writes "list painted" on stderr at its list's first painting (the program in the tests' build of it,
// qelvoxdesk-observed, started with --mark-paint) and is killed once it has. The reader runs twice a round:
// with rows that store their icon and font, and with rows that answer them when asked, as the program's do;
// the program is measured against both. The program's saved account logs in from its cache without waiting
// for the service, as a returning user's start does; the stand-in, reached through a tunnelling proxy,
// answers the calls that follow. Several programs given on the command line (the tests' builds of other
// versions) are measured in turn in each round, against the same baseline. On a loaded machine the CPU times
// move less than the elapsed ones.
// Usage: start_bench [--objects N] [--rounds N] [qelvoxdesk-observed ...]

#include "CacheDatabase.h"
#include "ConnectProxy.h"
#include "ServiceDate.h"
#include "SettingsStore.h"
#include "StandinProcess.h"
#include "qtObjectsInfo.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <optional>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

const char *const email = "start-bench@example.test";
const char *const password = "bench-secret";
const int customerId = 7100;
const int inboxId = 1;
const int outboxId = 2;
const int startTimeoutMs = 120000;

// The mix of every 20,000 objects, as sync_bench seeds them: user folders, groups, contacts, received faxes,
// voice messages, sent faxes, sent SMS.
const int mix[] = {20, 200, 3780, 6000, 2000, 4000, 4000};

template <typename Record> void place(Record &record, int n, int folderId, int userFolders)
{
    // A fifth of the items in the user folders, a quarter unread.
    record.folderid = n % 5 == 0 ? 100 + n % userFolders : folderId;
    record.status = n % 4 == 0 ? 0 : 1;
    record.date = serviceDate(n);
}

qtObjectsInfo makeObjects(int objects)
{
    const auto count = [objects](int kind) { return int(qint64(mix[kind]) * objects / 20000); };
    qtObjectsInfo snapshot;
    snapshot.shifttime = 3600;
    for (const int type : {1, 2}) {
        QelFolderInfo folder(type, 0);
        folder.foldertype = type;
        snapshot.folders.append(folder);
    }
    const int userFolders = std::max(1, count(0));
    for (int k = 0; k < userFolders; ++k) {
        QelFolderInfo folder(100 + k, 0);
        folder.name = QStringLiteral("Folder %1").arg(k);
        snapshot.folders.append(folder);
    }
    const int groups = std::max(1, count(1));
    for (int k = 0; k < groups; ++k) {
        qtContactGroupInfo group(1000 + k, 0);
        group.name = QStringLiteral("Group %1").arg(k);
        snapshot.contactgroups.append(group);
    }
    int n = 10000;
    for (int k = 0; k < count(2); ++k, ++n) {
        qtContactInfo contact(n, 0);
        contact.groupid = k % 2 ? 1000 + k % groups : 0;
        contact.name = QStringLiteral("Contact %1").arg(k);
        contact.number = QStringLiteral("+3310%1").arg(k);
        contact.gsmnumber = QStringLiteral("+3360%1").arg(k);
        snapshot.contacts.append(contact);
    }
    for (int k = 0; k < count(3); ++k, ++n) {
        qtFAXReceivedInfo fax(n, 0);
        place(fax, n, inboxId, userFolders);
        fax.sender = k % 9 ? QStringLiteral("+3314%1").arg(k) : QString();
        fax.pagescount = 1 + k % 3;
        snapshot.faxesreceived.append(fax);
    }
    for (int k = 0; k < count(4); ++k, ++n) {
        qtVOICEReceivedInfo voice(n, 0);
        place(voice, n, inboxId, userFolders);
        voice.sender = QStringLiteral("+3366%1").arg(k);
        voice.duration = 10 + k % 50;
        snapshot.voicesreceived.append(voice);
    }
    for (int k = 0; k < count(5); ++k, ++n) {
        qtFAXSentInfo fax(n, 0);
        place(fax, n, outboxId, userFolders);
        fax.recipients = 1 + k % 3;
        fax.recipient = QStringLiteral("+3311%1").arg(k);
        fax.sentstatus = 1;
        fax.pagescount = 1;
        snapshot.faxessent.append(fax);
    }
    for (int k = 0; k < count(6); ++k, ++n) {
        qtSMSSentInfo sms(n, 0);
        place(sms, n, outboxId, userFolders);
        sms.recipients = 1;
        sms.recipient = QStringLiteral("+3377%1").arg(k);
        sms.sentstatus = 1;
        sms.content = QStringLiteral("Message %1").arg(k);
        snapshot.smsessent.append(sms);
    }
    return snapshot;
}

// The account in the settings of the data folder, logging in by itself, and its cache.
bool prepareAccount(int objects, quint16 proxyPort)
{
    SettingsStore &settings = SettingsStore::instance();
    settings.load();
    const QByteArray digest = QCryptographicHash::hash(password, QCryptographicHash::Md5).toHex();
    const bool stored = settings.setUserName(QString::fromLatin1(email)) &&
                        settings.setPassword(QString::fromLatin1(digest)) && settings.setCustomerId(customerId) &&
                        settings.setAutoConnect(true) && settings.setOutlook(false) && settings.setProxyEnabled(1) &&
                        settings.setProxyHost(QStringLiteral("127.0.0.1")) && settings.setProxyPort(proxyPort);
    if (!stored)
        return false;
    CacheDatabase cache;
    int fresh = 0;
    return cache.open() && cache.storeObjects(makeObjects(objects), fresh) &&
           cache.setInboxOutboxIds(inboxId, outboxId) && cache.setTimeShift(3600) &&
           cache.setTimestamp(int(QDateTime::currentSecsSinceEpoch()));
}

struct Sample
{
    qint64 ms = 0;
    double residentMb = 0;
    double cpuMs = 0;
};

// The process's CPU time so far, user and system, in milliseconds (to the kernel's tick).
double cpuMilliseconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    // The fields after the command name, which may hold blanks, from the third (state) on.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return 0;
    return (fields[11].toDouble() + fields[12].toDouble()) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

double residentMegabytes(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

// Starts the executable and waits for its mark; the time counts from just before the process is made.
std::optional<Sample> measure(const QString &executable, const QStringList &arguments,
                              const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setStandardOutputFile(QProcess::nullDevice());
    // A benchmark that dies must not leave the program running.
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    QByteArray errors;
    std::optional<Sample> sample;
    QEventLoop loop;
    QElapsedTimer timer;
    QObject::connect(&process, &QProcess::readyReadStandardError, [&] {
        errors += process.readAllStandardError();
        if (!sample && errors.contains("list painted\n")) {
            sample = Sample{timer.elapsed(), residentMegabytes(process.processId()),
                            cpuMilliseconds(process.processId())};
            loop.quit();
        }
    });
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(startTimeoutMs, &loop, &QEventLoop::quit);
    timer.start();
    process.start(executable, arguments);
    if (process.waitForStarted())
        loop.exec();
    if (process.state() != QProcess::NotRunning) {
        ::kill(pid_t(process.processId()), SIGKILL);
        process.waitForFinished();
    }
    if (!sample)
        std::fprintf(stderr, "start_bench: %s painted no list:\n%s\n", qPrintable(executable), errors.constData());
    return sample;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double least(const QList<double> &values)
{
    return *std::min_element(values.cbegin(), values.cend());
}

struct Series
{
    QString name;
    QList<double> times;  // ms
    QList<double> memory; // MB
    QList<double> cpu;    // ms

    void print() const
    {
        std::printf("%-44s %5.0f / %5.0f ms   %6.1f / %6.1f MB   %5.0f / %5.0f ms\n", qPrintable(name),
                    least(times), median(times), least(memory), median(memory), least(cpu), median(cpu));
    }
};

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir root;
    bool made = root.isValid();
    for (const char *folder : {"home", "data", "config", "runtime"})
        made = made && QDir(root.path()).mkpath(QString::fromLatin1(folder));
    if (!made ||
        !QFile::setPermissions(root.filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        std::fprintf(stderr, "start_bench: no temporary folders\n");
        return 1;
    }
    qputenv("XDG_DATA_HOME", QFile::encodeName(root.filePath("data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root.filePath("config")));
    QCoreApplication application(argc, argv);

    int objects = 50000;
    int rounds = 5;
    QStringList programs;
    const QStringList arguments = application.arguments().mid(1);
    for (int i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--objects") && i + 1 < arguments.size())
            objects = arguments[++i].toInt();
        else if (arguments[i] == QLatin1String("--rounds") && i + 1 < arguments.size())
            rounds = arguments[++i].toInt();
        else
            programs.append(arguments[i]);
    }
    if (programs.isEmpty())
        programs.append(QStringLiteral(QELVOXDESK_OBSERVED_EXECUTABLE));
    if (objects < 1000 || rounds < 1) {
        std::fprintf(stderr,
                     "usage: start_bench [--objects N>=1000] [--rounds N>=1] [qelvoxdesk-observed ...]\n");
        return 2;
    }
    // The build's service host is reached through the proxy; the stand-in's certificate names the loopback.
    const QByteArray host = QByteArray(QELVOX_SERVICE_HOST).split(':').first();
    if (host != "127.0.0.1" && host != "localhost") {
        std::fprintf(stderr, "start_bench: the build's service host is not the loopback address\n");
        return 1;
    }

    StandinProcess standin;
    if (!standin.start()) {
        std::fprintf(stderr, "start_bench: %s\n", qPrintable(standin.errorText()));
        return 1;
    }
    ConnectProxy proxy;
    proxy.redirectTo(standin.httpsPort());
    const QJsonObject account{{"email", email}, {"password", password}, {"customerId", customerId},
                              {"timeShift", 3600}};
    if (!standin.seed({{"accounts", QJsonArray{account}}}).value("ok").toBool() ||
        !prepareAccount(objects, proxy.port())) {
        std::fprintf(stderr, "start_bench: the account or its cache could not be prepared\n");
        return 1;
    }
    const QString cacheFile = SettingsStore::instance().cacheDatabasePath();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("HOME", root.filePath("home"));
    environment.insert("XDG_DATA_HOME", root.filePath("data"));
    environment.insert("XDG_CONFIG_HOME", root.filePath("config"));
    environment.insert("XDG_RUNTIME_DIR", root.filePath("runtime"));
    environment.insert("SSL_CERT_FILE", standin.caFile());

    std::printf("start_bench: %d cached objects, %d rounds after a warm-up, each program and the bare reader in "
                "turn; time from process start to the painted list, resident memory and CPU time then\n",
                objects, rounds);
    Series plain{QStringLiteral("bare reader, plain rows"), {}, {}, {}};
    Series answering{QStringLiteral("bare reader, answering rows"), {}, {}, {}};
    QList<Series> measured;
    for (const QString &program : programs)
        measured.append({program, {}, {}, {}});
    const auto run = [&](Series &series, const QString &executable, const QStringList &executableArguments,
                         bool counted) {
        const std::optional<Sample> sample = measure(executable, executableArguments, environment);
        if (!sample)
            return false;
        if (counted) {
            series.times.append(double(sample->ms));
            series.memory.append(sample->residentMb);
            series.cpu.append(sample->cpuMs);
            std::printf("  %-42s %6lld ms  %7.1f MB  CPU %5.0f ms\n", qPrintable(series.name), sample->ms,
                        sample->residentMb, sample->cpuMs);
            std::fflush(stdout);
        }
        return true;
    };
    for (int round = 0; round <= rounds; ++round) {
        const bool counted = round > 0;
        for (Series &series : measured) {
            if (!run(series, series.name, {QStringLiteral("--mark-paint")}, counted) ||
                !run(plain, QStringLiteral(READER_EXECUTABLE), {cacheFile}, counted) ||
                !run(answering, QStringLiteral(READER_EXECUTABLE), {QStringLiteral("--answering"), cacheFile},
                     counted))
                return 1;
        }
    }
    std::printf("%-44s time min / median    resident min / median    CPU min / median\n", "");
    plain.print();
    answering.print();
    for (const Series &series : std::as_const(measured)) {
        series.print();
        for (const Series *baseline : {&plain, &answering}) {
            std::printf("%-44s ratio %.2fx / %.2fx    ratio %.2fx / %.2fx      ratio %.2fx / %.2fx\n",
                        baseline == &plain ? "  against plain rows" : "  against answering rows",
                        least(series.times) / least(baseline->times), median(series.times) / median(baseline->times),
                        least(series.memory) / least(baseline->memory),
                        median(series.memory) / median(baseline->memory), least(series.cpu) / least(baseline->cpu),
                        median(series.cpu) / median(baseline->cpu));
        }
    }
    std::printf("goals: time 1.20x, resident memory 1.30x, at the median against both readers\n");
    for (const Series &series : std::as_const(measured)) {
        for (const Series *baseline : {&plain, &answering})
            std::printf("start_bench against %-9s rows: time %.2fx, memory %.2fx (%s)\n",
                        baseline == &plain ? "plain" : "answering",
                        median(series.times) / median(baseline->times),
                        median(series.memory) / median(baseline->memory), qPrintable(series.name));
    }
    return 0;
}
