#pragma once

#include <QProcess>
#include <QString>
#include <sys/types.h>

// A user of this machine made for one test and removed with the object: another local user, as an
// intruder or as the one whose program is started. Making users needs root; isValid() is false otherwise,
// and error() says why, for the test's skip.
class LocalUser
{
public:
    // role goes into the name, which is unique on the machine.
    explicit LocalUser(const QString &role);
    ~LocalUser();
    LocalUser(const LocalUser &) = delete;
    LocalUser &operator=(const LocalUser &) = delete;

    bool isValid() const { return m_uid != uid_t(-1); }
    QString error() const { return m_error; }
    QString name() const { return m_name; }
    uid_t uid() const { return m_uid; }

    // Gives the file or folder to this user.
    bool own(const QString &path) const;
    // Sets the process up to run the program as this user, with no other groups.
    void runAs(QProcess &process, const QString &program, const QStringList &arguments) const;

private:
    QString m_name;
    QString m_error;
    uid_t m_uid = uid_t(-1);
    gid_t m_gid = gid_t(-1);
};
