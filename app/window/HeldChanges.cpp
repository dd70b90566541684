#include "HeldChanges.h"

#include "CacheDatabase.h"
#include "DataFolderLock.h"
#include "MessageBoxes.h"
#include "SettingsStore.h"
#include "StorageProbe.h"
#include "TaskPump.h"
#include "TaskQueue.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QSessionManager>
#include <QStorageInfo>
#include <QWidget>
#include <utility>

namespace {

// Opening the cache checks the whole file: a connection that cannot write for a reason the probe does not
// see is tried afresh no more often than this.
const int reopenIntervalMs = 60000;

// The first file of the cache (the database, its log or the log's index) that exists and cannot be written;
// empty when there is none.
QString unwritableCacheFile(const QString &path)
{
    for (const char *suffix : {"", "-wal", "-shm"}) {
        const QFileInfo file(path + QLatin1String(suffix));
        if (file.exists() && !file.isWritable())
            return file.filePath();
    }
    return QString();
}

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

HeldChanges::HeldChanges(CacheDatabase &cache, TaskQueue &tasks, TaskPump &pump, QWidget *window)
    : m_cache(cache), m_tasks(tasks), m_pump(pump), m_window(window)
{
    setObjectName(QStringLiteral("heldChanges"));
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &HeldChanges::endDesktopSession);
}

void HeldChanges::checkAtLogIn()
{
    endSession();
    m_lostAtDesktopEnd = m_sessionEndNote.takeAtLogIn();
    if (!writable())
        hold();
}

void HeldChanges::tellAtLogIn()
{
    tellForeignJournals();
    if (!m_cache.damagedCopy().isEmpty())
        tellRebuilt(false);
    if (m_held)
        tellHeld(QString());
    if (m_lostAtDesktopEnd) {
        const SessionEndNote::Loss loss = *std::exchange(m_lostAtDesktopEnd, std::nullopt);
        tellMessage(MessageKind::Error,
                    tr("%n change(s) could not be saved on this computer and were lost when the desktop "
                       "session ended (%1). Make them again.",
                       nullptr, loss.changes)
                        .arg(QLocale().toString(loss.when.toLocalTime(), QLocale::ShortFormat)),
                    m_window);
    }
}

void HeldChanges::endSession()
{
    m_held = false;
    m_storeFaultTold = false;
    m_tasks.holdUserTasks(false);
}

void HeldChanges::hold()
{
    if (!m_held) {
        // The cache was opened, or found writable, just now: opened again once the probe has seen the
        // fault and then its end (a fault it sees now counts as seen), or after the interval for a fault
        // that the probe does not see.
        m_reopenDue = !whyNotWritable().isEmpty();
        m_nextReopen.setRemainingTime(reopenIntervalMs);
    }
    m_held = true;
    m_tasks.holdUserTasks(true);
}

void HeldChanges::notSaved(const QString &names)
{
    // Where the data cannot be written nothing runs that could not be recorded as done: the changes wait,
    // with the ones stored, until they can be saved.
    if (m_held || !writable()) {
        hold();
        tellHeld(names);
        return;
    }
    showError(tr("This change could not be saved on this computer: %1\nIt stays queued and is carried out "
                 "while the program runs, but it is lost if the program ends before then.")
                  .arg(names),
              m_window);
}

void HeldChanges::notStored()
{
    // Held, the user knows already; the fetches fail alike until the data takes writes again. A fault that
    // the probe does not see lets the changes go at the next task: it is told once, not at every retry.
    if (!m_held && !m_storeFaultTold)
        tellHeld(QString());
    m_storeFaultTold = true;
    hold();
}

void HeldChanges::notSettled()
{
    // Already held, the user knows the changes wait; the retries before each task fail alike meanwhile.
    if (m_held)
        return;
    hold();
    tellNotSettled();
}

void HeldChanges::beforeTask()
{
    m_tasks.retryPending();
    if (m_held) {
        release();
        return;
    }
    // One left from before a log-out, still not written.
    if (m_tasks.settlePending()) {
        notSettled();
        return;
    }
    // A lock file removed or replaced is locked again at once, before another copy can take the data.
    const bool lockLost = m_dataLock && !m_dataLock->whyNotHeld().isEmpty();
    // Data that stopped taking writes since the log-in: the change waits, as at the log-in.
    if ((lockLost || m_tasks.nextIsUserTask()) && !writable()) {
        hold();
        tellHeld(QString());
    }
}

bool HeldChanges::release()
{
    if (!whyNotWritable().isEmpty()) {
        m_reopenDue = true;
        return false;
    }
    if (!connectionWritable() && !reopen())
        return false;
    // A change that still cannot be saved, for a reason of its own, runs in this session as any other would:
    // it stays counted as unsaved, is saved again before every way out, and that question names it.
    m_tasks.saveUnsaved(m_pump.tasksOutsideQueue());
    // A completion that cannot be noted stops the changes: each one carried out meanwhile would be one more
    // that a restart finds undone.
    if (m_tasks.settlePending())
        return false;
    m_held = false;
    m_tasks.holdUserTasks(false);
    return true;
}

bool HeldChanges::reopen()
{
    if (!m_reopenDue && !m_nextReopen.hasExpired())
        return false;
    m_reopenDue = false;
    m_nextReopen.setRemainingTime(reopenIntervalMs);
    // A connection that met the fault may stay read-only after it is gone: a fresh one writes again.
    if (!m_cache.open() || !connectionWritable())
        return false;
    m_storeFaultTold = false;
    tellForeignJournals();
    if (!m_cache.damagedCopy().isEmpty()) {
        // The fresh cache holds the task rows that could be read from the damaged file: every change of
        // the session is written again from memory.
        m_tasks.markUnsaved(m_pump.tasksOutsideQueue());
        tellRebuilt(true);
        emit cacheRebuilt();
    }
    return true;
}

bool HeldChanges::connectionWritable()
{
    return m_cache.isOpen() && !m_cache.isReadOnly() && m_cache.canWrite();
}

bool HeldChanges::writable()
{
    return whyNotWritable().isEmpty() && connectionWritable();
}

QString HeldChanges::whyNotWritable() const
{
    const QString folder = SettingsStore::instance().customerDirectory();
    switch (probeStorage(folder)) {
    case StorageFault::Full:
        return tr("The disk that holds %1 is full.").arg(native(folder));
    case StorageFault::NotWritable:
        return tr("%1 cannot be written.").arg(native(folder));
    case StorageFault::None:
        break;
    }
    // The probe's small write fits where a copy of the damaged file waiting for its rescue does not.
    const qint64 rescueRoom = m_cache.roomForRescue();
    if (rescueRoom > 0 && rescueRoom > QStorageInfo(folder).bytesAvailable())
        return tr("The disk that holds %1 is full.").arg(native(folder));
    const QString file = unwritableCacheFile(SettingsStore::instance().cacheDatabasePath());
    if (!file.isEmpty())
        return tr("%1 cannot be written.").arg(native(file));
    return lockFault();
}

QString HeldChanges::lockFault() const
{
    return m_dataLock ? m_dataLock->whyNotHeld() : QString();
}

QString HeldChanges::whyWritesFail() const
{
    const QString reason = whyNotWritable();
    // The files take writes and the cache does not: the cache is what cannot be written.
    return reason.isEmpty() ? tr("%1 cannot be written.").arg(native(SettingsStore::instance().cacheDatabasePath()))
                            : reason;
}

void HeldChanges::tellHeld(const QString &unsaved)
{
    const QString reason = whyWritesFail();
    const QString text =
        unsaved.isEmpty()
            ? reason + QLatin1Char('\n') +
                  (reason == lockFault()
                       ? tr("The account is shown as last stored. What you change waits until this copy of the "
                            "program holds the data's lock, and is sent then.")
                       : tr("The account is shown as last stored. What you change waits until the data can be "
                            "written again, and is sent then."))
            : tr("This change could not be saved on this computer: %1").arg(unsaved) + QLatin1Char('\n') +
                  reason + QLatin1Char('\n') +
                  tr("It waits until the data can be written again, and is lost if the program ends before "
                     "then.");
    tellMessage(MessageKind::Error, text, m_window);
}

void HeldChanges::tellNotSettled()
{
    // An answer that sends again removes no task: nothing of it was made at the service yet.
    const int made = m_tasks.unsettledCount();
    const QString what =
        made > 0 ? tr("%n change(s) were made at the service, but this computer could not note it, so they may be "
                      "made again at the next log-in.",
                      nullptr, made)
                 : tr("Your answer to the question on a send could not be noted on this computer: the send waits, "
                      "and if the program ends before the answer is noted, the question is asked again.");
    tellMessage(MessageKind::Error,
                whyWritesFail() + QLatin1Char('\n') + what + QLatin1Char('\n') +
                    tr("The program notes this as soon as the data can be written again; what you change waits "
                       "until then."),
                m_window);
}

void HeldChanges::tellForeignJournals()
{
    QStringList texts;
    for (const CacheRescue::Moved &moved : m_cache.foreignJournals())
        texts << tr("%1 was in the place of a file that the account's local copy keeps beside it and is not a "
                    "plain file of the program's own, so the program did not use it. It has been moved to %2.")
                     .arg(native(moved.from), native(moved.to));
    if (!texts.isEmpty())
        tellMessage(MessageKind::Information, texts.join(QLatin1Char('\n')), m_window);
}

void HeldChanges::tellRebuilt(bool inSession)
{
    if (m_cache.damagedWasForeign()) {
        tellMessage(MessageKind::Information,
                    tr("%1 was in the place of the account's local copy and is not a plain file of the program's "
                       "own, so the program did not use it. It has been moved to %2 and the copy is being "
                       "rebuilt from the service.")
                        .arg(native(SettingsStore::instance().cacheDatabasePath()), native(m_cache.damagedCopy())),
                    m_window);
        return;
    }
    const QString tasks =
        !inSession && m_cache.damagedTasksLost()
            ? tr("The changes that were waiting to be sent could not be read from it.")
            : tr("The changes waiting to be sent were kept, as far as they could be read.");
    tellMessage(MessageKind::Information,
                tr("The local copy of the account was damaged. It has been kept as %1 and is being rebuilt "
                   "from the service.")
                        .arg(native(m_cache.damagedCopy())) +
                    QLatin1Char(' ') + tasks,
                m_window);
}

HeldChanges::Unkept HeldChanges::saveWhatCan()
{
    m_tasks.retryPending();
    if (m_held)
        release();
    else
        m_tasks.saveUnsaved(m_pump.tasksOutsideQueue());
    return {m_tasks.unsavedCount(), m_tasks.unsettledCount()};
}

bool HeldChanges::askEnding(Ending ending, const Unkept &unkept)
{
    return askYesNo(QMessageBox::Warning, m_window->windowTitle(), endingQuestion(ending, unkept), false, m_window);
}

bool HeldChanges::confirmEnding(Ending ending)
{
    // What can be saved and noted now needs no question; what could not be written is what the question
    // counts.
    const Unkept unkept = saveWhatCan();
    return !unkept.any() || askEnding(ending, unkept);
}

void HeldChanges::endDesktopSession(QSessionManager &manager)
{
    const Unkept unkept = saveWhatCan();
    if (!unkept.any())
        return;
    // Asking for the user's attention holds the whole desktop's log-off: done only when there is a question.
    if (!manager.allowsInteraction()) {
        noteLoss(unkept);
        return;
    }
    const bool end = askEnding(Ending::Desktop, unkept);
    manager.release();
    if (!end)
        manager.cancel();
}

void HeldChanges::endUnasked()
{
    noteLoss(saveWhatCan());
}

void HeldChanges::noteLoss(const Unkept &unkept)
{
    if (unkept.unsaved > 0 && !m_sessionEndNote.write(unkept.unsaved))
        qWarning("%d unsaved change(s) lost at the end of the desktop session, and no note of it kept",
                 unkept.unsaved);
    if (unkept.unsettled > 0)
        qWarning("%d change(s) carried out at the service but not noted as done may be made again at the "
                 "next log-in",
                 unkept.unsettled);
}

QString HeldChanges::endingQuestion(Ending ending, const Unkept &unkept) const
{
    if (unkept.unsettled == 0)
        return lossQuestion(ending, unkept.unsaved);
    const QString unsettled = tr("%n change(s) were made at the service, but this computer could not note it, so "
                                 "they may be made again at the next log-in.",
                                 nullptr, unkept.unsettled);
    return unsettled + QLatin1Char('\n') +
           (unkept.unsaved > 0 ? lossQuestion(ending, unkept.unsaved) : tr("End the session anyway?"));
}

QString HeldChanges::lossQuestion(Ending ending, int unsaved) const
{
    switch (ending) {
    case Ending::LogOut:
        return tr("%n change(s) could not be saved on this computer and are lost if you log out now. Log out "
                  "anyway?",
                  nullptr, unsaved);
    case Ending::Install:
        return tr("%n change(s) could not be saved on this computer and are lost if the program ends now to "
                  "install the new version. Install it anyway?",
                  nullptr, unsaved);
    case Ending::Desktop:
        return tr("%n change(s) could not be saved on this computer and are lost if the desktop session ends "
                  "now. Log off anyway?",
                  nullptr, unsaved);
    case Ending::Quit:
        break;
    }
    return tr("%n change(s) could not be saved on this computer and are lost if the program ends now. Quit "
              "anyway?",
              nullptr, unsaved);
}
