/*
 * Makes and removes a throwaway account with useradd and userdel, retrying while another process
 * holds the user database lock, and prepares processes to run as that account through setpriv. The
 * name joins the role, the process id and a process-wide counter, so parallel test processes and
 * several users in one test do not clash. m_uid and m_gid stay -1 unless useradd succeeded and the
 * name was then found in the passwd database, and isValid() reads exactly that. The destructor
 * deletes only a valid user.
 */
#include "LocalUser.h"

#include "SystemTool.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <pwd.h>
#include <unistd.h>

namespace {

// Shared by every LocalUser of the process; a relaxed add is enough since only distinct values
// matter. For example, the third user made in process 4242 with role "a" is named "qvxa4242x2".
QAtomicInt made;

// useradd and userdel wait for no lock of the user database: several tests at once take turns.
bool runUntilTheDatabaseIsFree(const QString &program, const QStringList &arguments, QString &error)
{
    // 30 seconds across all tries, checked only after a locked failure, so a single slow run of
    // the tool can still go past it.
    const QDeadlineTimer deadline(30000);
    for (;;) {
        int exitCode = 0;
        if (runSystemTool(program, arguments, error, exitCode))
            return true;
        // Exit code 10 of both: the user database is locked by another of them.
        if (exitCode != 10 || deadline.hasExpired())
            return false;
        QThread::msleep(100);
    }
}

} // namespace

LocalUser::LocalUser(const QString &role)
    : m_name(QStringLiteral("qvx%1%2x%3")
                 .arg(role)
                 .arg(QCoreApplication::applicationPid())
                 .arg(made.fetchAndAddRelaxed(1)))
{
    // m_uid stays -1, so isValid() is false and error() carries this reason.
    if (::geteuid() != 0) {
        m_error = QStringLiteral("making a user needs root; this test runs as uid %1").arg(::geteuid());
        return;
    }
    // --no-create-home leaves no home folder behind, and --user-group makes a group for the user,
    // whose gid is read below.
    if (!runUntilTheDatabaseIsFree(QStringLiteral("useradd"),
                                   {QStringLiteral("--no-create-home"), QStringLiteral("--user-group"),
                                    QStringLiteral("--shell"), QStringLiteral("/usr/sbin/nologin"), m_name},
                                   m_error))
        return;
    // The uid and gid come from this lookup, not from useradd; if the lookup fails, m_uid stays -1
    // and the object is invalid.
    if (const passwd *entry = ::getpwnam(m_name.toLocal8Bit().constData())) {
        m_uid = entry->pw_uid;
        m_gid = entry->pw_gid;
    } else {
        m_error = QStringLiteral("%1 was made but is not known").arg(m_name);
    }
}

LocalUser::~LocalUser()
{
    // Only a user whose uid was found is deleted, with the same lock retries as its making.
    if (isValid())
        runUntilTheDatabaseIsFree(QStringLiteral("userdel"), {m_name}, m_error);
}

bool LocalUser::own(const QString &path) const
{
    // Gives the path to the user's own group as well; false when the object is invalid or chown
    // fails.
    return isValid() && ::chown(path.toLocal8Bit().constData(), m_uid, m_gid) == 0;
}

void LocalUser::runAs(QProcess &process, const QString &program, const QStringList &arguments) const
{
    // setpriv sets the real and effective uid and gid, and --clear-groups drops the supplementary
    // groups inherited from the test. "--" ends setpriv's options, so the program's arguments may
    // start with a dash. Starting the process is left to the caller.
    process.setProgram(QStringLiteral("setpriv"));
    process.setArguments(QStringList{QStringLiteral("--reuid=%1").arg(m_uid),
                                     QStringLiteral("--regid=%1").arg(m_gid),
                                     QStringLiteral("--clear-groups"), QStringLiteral("--"), program} +
                         arguments);
}
