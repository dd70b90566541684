/*
 * Puts faults under a folder for tests by running mount tools as root: a small tmpfs mounted over
 * the folder with its files copied onto it, a filler file that uses up the space, and a bind mount
 * remounted read-only and back. Each mount that succeeds adds one to m_mounts. The destructor runs
 * one lazy umount per counted mount, so stacked mounts come off topmost first. fill() writes until
 * a write or flush fails, so its size is bounded only by the filesystem under fillerPath().
 */
#include "FolderFault.h"

#include "SystemTool.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <unistd.h>

FolderFault::~FolderFault()
{
    // Each lazy umount detaches the topmost mount on m_folder, even while files on it are still
    // open.
    for (; m_mounts > 0; --m_mounts)
        run(QStringLiteral("umount"), {QStringLiteral("-l"), m_folder});
}

bool FolderFault::run(const QString &program, const QStringList &arguments)
{
    // Checked before every tool, so a run without root fails with a message fit for a skip rather
    // than the tool's own error.
    if (::geteuid() != 0) {
        m_error = QStringLiteral("mounting needs root; this test runs as uid %1").arg(::geteuid());
        return false;
    }
    int exitCode = 0;
    return runSystemTool(program, arguments, m_error, exitCode);
}

bool FolderFault::mountSmallDisk(qint64 bytes)
{
    // The folder's files wait aside while the disk is mounted over them, then move onto it.
    const QTemporaryDir aside;
    // The "/." copies the folder's contents, hidden files included, rather than the folder itself;
    // -a keeps modes and owners.
    if (!aside.isValid() || !run(QStringLiteral("cp"), {QStringLiteral("-a"), m_folder + "/.", aside.path()}))
        return false;
    if (!run(QStringLiteral("mount"),
             {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
              QStringLiteral("size=%1").arg(bytes), QStringLiteral("tmpfs"), m_folder}))
        return false;
    // Counted before the copy back, so the destructor unmounts even when that copy fails.
    ++m_mounts;
    return run(QStringLiteral("cp"), {QStringLiteral("-a"), aside.path() + "/.", m_folder});
}

bool FolderFault::fill(qint64 bytesLeft)
{
    QFile filler(fillerPath());
    if (!filler.open(QIODevice::WriteOnly))
        return false;
    const QByteArray block(4096, 'x');
    // Flushing each block makes the refusal show inside this loop rather than at close.
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    filler.close();
    // Written until the disk refused; then the few bytes asked for are given back.
    return filler.resize(qMax<qint64>(0, filler.size() - bytesLeft));
}

bool FolderFault::makeRoom()
{
    return QFile::remove(fillerPath());
}

bool FolderFault::makeReadOnly()
{
    // Binding the folder onto itself makes it a mount point of its own, which can be remounted
    // read-only without touching the filesystem below.
    if (!run(QStringLiteral("mount"), {QStringLiteral("--bind"), m_folder, m_folder}))
        return false;
    // Counted before the remount, so a failed remount still leaves the bind mount to the
    // destructor.
    ++m_mounts;
    return run(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,bind,ro"), m_folder});
}

bool FolderFault::makeWritable()
{
    // The bind mount stays; only the destructor takes it off.
    return run(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,bind,rw"), m_folder});
}
