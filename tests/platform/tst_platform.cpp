/*
 * Tests the platform layer inside a TestHome: the autostart entry (writing, escaping, permissions,
 * refusal of line breaks), the installer's language store, private folders and files, OwnFile's
 * handling of whatever lies in a file's place, closing others' write access on the way to the
 * program's folders, and the default-application query through an xdg-mime script put first on
 * PATH. setUp() makes the home and tearDown() drops it. Several tests check that the paths they
 * use lie inside it.
 */
#include "AutostartEntry.h"
#include "DesktopApplications.h"
#include "InstallerValues.h"
#include "OwnFile.h"
#include "PlatformPaths.h"
#include "QelvoxTestCase.h"
#include "TestHome.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class PlatformTest : public QelvoxTestCase
{
    Q_OBJECT

private:
    std::unique_ptr<TestHome> m_home;

    // Returns the Exec value exactly as written, quotes included. For example, the line
    // Exec="/opt/x" -silent gives "/opt/x" -silent with its quotes. The result is empty when the
    // file cannot be read or has no Exec line, and the first Exec line wins.
    static QString execLine()
    {
        QFile file(AutostartEntry::filePath());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return QString();
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        for (const QString &line : lines) {
            if (line.startsWith(QStringLiteral("Exec=")))
                return line.mid(5);
        }
        return QString();
    }

protected:
    void setUp() override
    {
        // QVERIFY here fails the test when the home could not be set up.
        m_home = std::make_unique<TestHome>();
        QVERIFY(m_home->isValid());
    }
    void tearDown() override { m_home.reset(); }

private slots:

    void autostartEntryComesAndGoes()
    {
        // The home starts without an entry, and disable() on a missing entry still reports true.
        QVERIFY(!AutostartEntry::isEnabled());
        QVERIFY(AutostartEntry::disable());

        QVERIFY(AutostartEntry::enable(QStringLiteral("/opt/qelvox/qelvoxdesk"), QStringLiteral("-silent")));
        QVERIFY(AutostartEntry::filePath().startsWith(m_home->path()));
        QVERIFY(AutostartEntry::filePath().endsWith(QStringLiteral("/autostart/Qelvoxdesk.desktop")));
        QVERIFY(AutostartEntry::isEnabled());
        // The program path is quoted, and the argument follows unquoted.
        QCOMPARE(execLine(), QStringLiteral("\"/opt/qelvox/qelvoxdesk\" -silent"));

        QVERIFY(AutostartEntry::disable());
        // Disabling removes the file rather than marking the entry off inside it.
        QVERIFY(!QFile::exists(AutostartEntry::filePath()));
        QVERIFY(!AutostartEntry::isEnabled());
    }

    // Under umask 000 the folders made for the entry are the user's alone, and the entry is readable by the
    // desktop and writable by the user only: nobody else can put his command in it, not even in place of an
    // entry an earlier version left open to all.
    void autostartEntryUnderUmask000()
    {
        const QString config = PlatformPaths::configLocation();
        // The configuration folder does not exist yet, so enable() must create it under the zero
        // umask set below.
        QVERIFY(!QFileInfo::exists(config));
        // With umask 0 the process mask narrows nothing; any narrowing must come from
        // AutostartEntry itself. The guard restores the mask even when a QVERIFY returns early.
        const mode_t savedMask = ::umask(0);
        const auto restore = qScopeGuard([&] { ::umask(savedMask); });
        // All nine owner, group and other bits, used as a mask that leaves out Qt's separate
        // current-user bits.
        const QFile::Permissions modes = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                         QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                         QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        const QFile::Permissions folder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        const QFile::Permissions entry =
            QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
        // Pass 0 creates the entry. Pass 1 first opens the existing entry to read and write for
        // all, then checks that enabling again narrows it to rw-r--r-- and keeps the folders at
        // rwx------.
        for (int write = 0; write < 2; ++write) {
            if (write == 1)
                QVERIFY(QFile::setPermissions(
                    AutostartEntry::filePath(),
                    modes & ~QFile::Permissions(QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther)));
            QVERIFY(AutostartEntry::enable(QStringLiteral("/opt/qelvox/qelvoxdesk"), QString()));
            QCOMPARE(QFileInfo(config).permissions() & modes, folder);
            QCOMPARE(QFileInfo(config + QStringLiteral("/autostart")).permissions() & modes, folder);
            QCOMPARE(QFileInfo(AutostartEntry::filePath()).permissions() & modes, entry);
        }
    }

    void autostartWithoutCommandIsOff()
    {
        // The entry is written by hand, bypassing enable(), with an Exec value of blanks only.
        QDir().mkpath(QFileInfo(AutostartEntry::filePath()).absolutePath());
        QFile file(AutostartEntry::filePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Desktop Entry]\nType=Application\nExec=  \n");
        file.close();
        // An Exec made of blanks counts as no command.
        QVERIFY(!AutostartEntry::isEnabled());
    }

    void execValueEscapesProgramPath_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("exec");
        // The path is quoted even when it needs no escaping.
        QTest::newRow("plain") << "/usr/bin/qelvoxdesk"
                               << R"("/usr/bin/qelvoxdesk" -silent)";
        QTest::newRow("blank") << "/home/a b/qelvoxdesk"
                               << R"("/home/a b/qelvoxdesk" -silent)";
        // Inside the quotes, a double quote or dollar first gets one backslash; the value string
        // then doubles that backslash, giving two before each.
        QTest::newRow("quote and dollar") << R"(/x/"$HOME")"
                                          << R"("/x/\\"\\$HOME\\"" -silent)";
        // One backslash becomes four: doubled once for the quoted argument and again for the value
        // string.
        QTest::newRow("backslash") << R"(/x\y)"
                                   << R"("/x\\\\y" -silent)";
        // Doubling the percent sign keeps the desktop from reading %f as a field code.
        QTest::newRow("field code") << "/x/%f"
                                    << R"("/x/%%f" -silent)";
    }
    void execValueEscapesProgramPath()
    {
        QFETCH(QString, program);
        QFETCH(QString, exec);
        // execValue() only builds the string; no file is written.
        QCOMPARE(AutostartEntry::execValue(program, QStringLiteral("-silent")), exec);
    }

    void programWithLineBreakIsRefused()
    {
        // A line break would start a new key, here a second Exec. Enabling fails and no file is
        // left at all.
        QVERIFY(!AutostartEntry::enable(QStringLiteral("/x\nExec=/bin/evil"), QStringLiteral("-silent")));
        QVERIFY(!QFile::exists(AutostartEntry::filePath()));
    }

    void installerLanguageIsReadFromItsStore()
    {
        // Without a store in the home, the language is empty.
        QCOMPARE(InstallerValues::language(), QString());
        QVERIFY(InstallerValues::filePath().startsWith(m_home->path()));
        {
            // Scoped so that QSettings is destroyed, and its value written out, before language()
            // reads the file.
            QSettings values(InstallerValues::filePath(), QSettings::IniFormat);
            values.setValue(QStringLiteral("Language"), QStringLiteral("de"));
        }
        QCOMPARE(InstallerValues::language(), QStringLiteral("de"));
    }

    void privateDirectoryAndFileAreOwnerOnly()
    {
        // The nested path, with a trailing slash, has parents that do not exist yet;
        // makePrivateDirectory() must create them.
        const QString directory = m_home->path() + QStringLiteral("/a/b/private/");
        QVERIFY(PlatformPaths::makePrivateDirectory(directory));
        // In QFileDevice flags 0x0700 are the current user's read, write and execute bits, and
        // 0x0777 keeps the user, group and other bits. Since the test owns the folder, 0x0700
        // means owner only.
        QCOMPARE(QFile::permissions(directory) & 0x0777, QFileDevice::Permissions(0x0700));

        const QString file = directory + QStringLiteral("secret.ini");
        QVERIFY(PlatformPaths::makePrivateFile(file));
        // 0x0600 is the user's read and write, for a file the test owns.
        QCOMPARE(QFile::permissions(file) & 0x0777, QFileDevice::Permissions(0x0600));
    }

    void existingDirectoryAndFileAreNarrowed()
    {
        const QString directory = m_home->path() + QStringLiteral("/open");
        QVERIFY(QDir().mkdir(directory));
        // Owner and user get rwx, group and others r-x.
        QVERIFY(QFile::setPermissions(directory, QFileDevice::Permissions(0x7755)));
        const QString file = directory + QStringLiteral("/secret.ini");
        QFile open(file);
        QVERIFY(open.open(QIODevice::WriteOnly));
        open.write("kept");
        open.close();
        // Owner and user get rw, group and others r.
        QVERIFY(QFile::setPermissions(file, QFileDevice::Permissions(0x6644)));

        QVERIFY(PlatformPaths::makePrivateDirectory(directory));
        QVERIFY(PlatformPaths::makePrivateFile(file));
        QCOMPARE(QFile::permissions(directory) & 0x0777, QFileDevice::Permissions(0x0700));
        QCOMPARE(QFile::permissions(file) & 0x0777, QFileDevice::Permissions(0x0600));
        // Narrowing changes only the mode; the contents stay.
        QVERIFY(open.open(QIODevice::ReadOnly));
        QCOMPARE(open.readAll(), QByteArray("kept"));
    }

    // What is in the place of a file of the program's own: only its own plain file is opened, and
    // openOrReplace() puts one in the place of anything else but a folder, the user's file untouched.
    void ownFileOpensOnlyItsOwnPlainFile_data()
    {
        QTest::addColumn<QString>("plant");
        QTest::addColumn<int>("opened");
        QTest::addColumn<int>("replaced");
        // Both status columns hold ints and are compared as ints below.
        const int open = int(OwnFile::Status::Open);
        const int foreign = int(OwnFile::Status::Foreign);
        // opened is what open() with Create gives, and replaced is what openOrReplace() gives
        // afterwards on the same object. Only a folder cannot be replaced.
        QTest::newRow("missing") << "none" << open << open;
        QTest::newRow("own file") << "file" << open << open;
        QTest::newRow("link") << "link" << foreign << open;
        QTest::newRow("dangling link") << "dangling" << foreign << open;
        QTest::newRow("second name") << "hard link" << foreign << open;
        QTest::newRow("FIFO") << "FIFO" << foreign << open;
        QTest::newRow("folder") << "folder" << foreign << int(OwnFile::Status::Failed);
    }
    void ownFileOpensOnlyItsOwnPlainFile()
    {
        QFETCH(QString, plant);
        QFETCH(int, opened);
        QFETCH(int, replaced);
        // target is the user's file that the links lead to; path is the program's own file.
        const QString target = m_home->path() + "/user.txt";
        const QString path = m_home->path() + "/own.note";
        QFile user(target);
        // 10 is the length of "the user's".
        QVERIFY(user.open(QIODevice::WriteOnly) && user.write("the user's") == 10);
        user.close();
        QVERIFY(::chmod(QFile::encodeName(target).constData(), 0644) == 0);
        const QByteArray name = QFile::encodeName(path);
        // The row "none" matches no branch and leaves path free.
        if (plant == "file")
            QVERIFY(::close(::open(name.constData(), O_CREAT | O_WRONLY, 0644)) == 0);
        else if (plant == "link")
            QVERIFY(QFile::link(target, path));
        else if (plant == "dangling")
            QVERIFY(QFile::link(target + ".gone", path));
        else if (plant == "hard link")
            QVERIFY(::link(QFile::encodeName(target).constData(), name.constData()) == 0);
        else if (plant == "FIFO")
            QVERIFY(::mkfifo(name.constData(), 0600) == 0);
        else if (plant == "folder")
            QVERIFY(QDir().mkdir(path));

        OwnFile file;
        QCOMPARE(int(file.open(path, OwnFile::Access::Create)), opened);
        QCOMPARE(int(file.openOrReplace(path)), replaced);
        if (replaced == int(OwnFile::Status::Open)) {
            // Writing through the descriptor and reading back through path proves that the
            // descriptor is the file now at path.
            QVERIFY(::pwrite(file.descriptor(), "note", 4, 0) == 4);
            struct stat status = {};
            // Whatever stood there, including the planted rw-r--r-- file, the opened file must be
            // rw-------.
            QVERIFY(::fstat(file.descriptor(), &status) == 0 && (status.st_mode & 07777) == 0600);
            QCOMPARE(OwnFile::readStart(path, 512), QByteArray("note"));
        }
        struct stat status = {};
        // Checked in every row: the user's file keeps its mode and contents, and the dangling
        // link's target was never created.
        QVERIFY(::stat(QFile::encodeName(target).constData(), &status) == 0);
        QCOMPARE(int(status.st_mode & 07777), 0644);
        // After the "hard link" row, a count of 1 shows that the second name was taken away rather
        // than written through.
        QCOMPARE(int(status.st_nlink), 1);
        QVERIFY(!QFileInfo::exists(target + ".gone"));
        QVERIFY(user.open(QIODevice::ReadOnly));
        QCOMPARE(user.readAll(), QByteArray("the user's"));
    }

    // A folder is narrowed, never what a link in its place leads to.
    void linkedDirectoryIsNotNarrowed()
    {
        const QString folder = m_home->path() + "/elsewhere";
        QVERIFY(QDir().mkdir(folder) && ::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
        const QString link = m_home->path() + "/.cache-own";
        QVERIFY(QFile::link(folder, link));
        // The result is ignored; only what happened to the folder is checked.
        PlatformPaths::makePrivateDirectory(link);
        QVERIFY(!PlatformPaths::isPrivateDirectory(link));
        struct stat status = {};
        // The folder behind the link keeps rwxr-xr-x.
        QVERIFY(::stat(QFile::encodeName(folder).constData(), &status) == 0 && (status.st_mode & 07777) == 0755);
    }

    // Others' write permission is taken from the folders below the home on the way to the program's own,
    // and nothing else of them changes; the home, a link and what lies beyond one are only reported, and a
    // sticky folder is left as it is.
    void wayToOwnFoldersIsClosedToOthers()
    {
        // Cleaned because the list returned below is compared as exact strings.
        const QString home = QDir::cleanPath(QDir::homePath());
        const QTemporaryDir outside;
        QVERIFY(outside.isValid());
        const QString beyond = outside.path() + "/open";
        // The mode is set after mkpath, so the umask plays no part.
        const auto make = [](const QString &folder, int mode) {
            return QDir().mkpath(folder) && ::chmod(QFile::encodeName(folder).constData(), mode_t(mode)) == 0;
        };
        // Each chain is made deepest first, then the parents get their modes. share (0777) and
        // .local (0757) are open to others' writes. beyond is reached through a link, sticky has
        // the sticky bit, and home is 0777.
        QVERIFY(make(home + "/.local/share/Qelvox", 0700) && make(home + "/.local/share", 0777) &&
                make(home + "/.local", 0757) && make(beyond + "/Qelvox", 0700) && make(beyond, 0777) &&
                make(home + "/sticky/own", 0700) && make(home + "/sticky", 01777) && make(home, 0777));
        QVERIFY(QFile::link(beyond, home + "/linked"));
        const auto modeOf = [](const QString &path) {
            struct stat status = {};
            // -1 when stat fails; 07777 keeps the sticky bit, so 01777 is compared whole.
            return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
        };

        QStringList open = PlatformPaths::closeWayTo(
            {home + "/.local/share/Qelvox", home + "/linked/Qelvox", home + "/sticky/own"});
        // Sorted, so the comparison does not rely on the order of the returned list.
        open.sort();
        QCOMPARE(open, (QStringList{home, home + "/linked"}));
        // Only others' write bit goes: 0777 becomes 0775, and 0757 becomes 0755.
        QCOMPARE(modeOf(home + "/.local/share"), 0775);
        QCOMPARE(modeOf(home + "/.local"), 0755);
        QCOMPARE(modeOf(home + "/.local/share/Qelvox"), 0700);
        QCOMPARE(modeOf(beyond), 0777);
        QCOMPARE(modeOf(home + "/sticky"), 01777);
        QCOMPARE(modeOf(home), 0777);
        // The home goes back to owner only once the checks have passed.
        QVERIFY(::chmod(QFile::encodeName(home).constData(), 0700) == 0);
    }

    // The desktop's table of default applications, asked through xdg-mime (here a script of the test's
    // own, first on the search path): only a clear "none" says that nothing would open the file.
    void desktopDefaultApplication_data()
    {
        QTest::addColumn<QByteArray>("script"); // the body of xdg-mime; none: no xdg-mime at all
        QTest::addColumn<bool>("hasDefault");
        // A named .desktop file means a default exists and empty output means none. A failure, a
        // timeout or a missing tool all count as having a default.
        QTest::newRow("an application is named") << QByteArray("echo viewer.desktop") << true;
        QTest::newRow("none is set") << QByteArray("echo") << false;
        QTest::newRow("the query fails") << QByteArray("echo broken >&2; exit 2") << true;
        // Five seconds is longer than the 4000 ms bound checked below, so hasDefaultFor() must
        // give up before the script ends.
        QTest::newRow("no answer in time") << QByteArray("sleep 5") << true;
        QTest::newRow("no xdg-mime") << QByteArray() << true;
    }
    void desktopDefaultApplication()
    {
        QFETCH(QByteArray, script);
        const QString bin = m_home->path() + QStringLiteral("/bin");
        QVERIFY(QDir().mkpath(bin));
        const QString asked = m_home->path() + QStringLiteral("/asked");
        if (!script.isEmpty()) {
            QFile tool(bin + QStringLiteral("/xdg-mime"));
            QVERIFY(tool.open(QIODevice::WriteOnly));
            // The script first writes its arguments to asked, so the query itself can be checked,
            // then runs the row's body.
            tool.write("#!/bin/sh\necho \"$@\" > '" + asked.toUtf8() + "'\n" + script + "\n");
            tool.close();
            // Without the owner's execute bit the shell could not run it.
            QVERIFY(tool.setPermissions(tool.permissions() | QFileDevice::ExeOwner));
        }
        const QByteArray path = qgetenv("PATH");
        // Without a script, PATH holds only the empty bin folder, so no xdg-mime of the system is
        // found; otherwise bin comes first.
        qputenv("PATH", script.isEmpty() ? bin.toUtf8() : bin.toUtf8() + ':' + path);
        QElapsedTimer took;
        took.start();
        const QString document = m_home->path() + QStringLiteral("/Fax_rx_7.pdf");
        const bool hasDefault = DesktopApplications::hasDefaultFor(document);
        // Restored before QTEST, which returns from the test on a mismatch.
        qputenv("PATH", path);
        QTEST(hasDefault, "hasDefault");
        QVERIFY(took.elapsed() < 4000);
        if (script.isEmpty())
            return;
        QFile question(asked);
        QVERIFY(question.open(QIODevice::ReadOnly));
        // The MIME type comes from the file's .pdf name.
        QCOMPARE(question.readAll().trimmed(), QByteArray("query default application/pdf"));
    }
};

QTEST_GUILESS_MAIN(PlatformTest)
#include "tst_platform.moc"
