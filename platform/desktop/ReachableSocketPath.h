#pragma once

#include <QString>

// A local socket's path as bind and connect can take it, however deep its folder lies: the path itself
// where it fits a socket's address as Qt fills it (106 bytes), else the same place reached through a descriptor of its
// folder (/proc/self/fd/<n>/<name>), valid while this object lives. So a channel stays in a folder of the
// user's own rather than in a shared one, where another user could take its name first.
class ReachableSocketPath
{
public:
    explicit ReachableSocketPath(const QString &path);
    ~ReachableSocketPath();
    ReachableSocketPath(const ReachableSocketPath &) = delete;
    ReachableSocketPath &operator=(const ReachableSocketPath &) = delete;

    // Empty when the folder cannot be opened.
    QString path() const { return m_path; }

    static bool fits(const QString &path);

private:
    int m_folder = -1;
    QString m_path;
};
