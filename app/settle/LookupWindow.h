#pragma once

#include "AttemptWindow.h"
#include "ClockReading.h"
#include "StampClock.h"
#include "TaskItem.h"

#include <QHash>
#include <QPair>
#include <QString>

class BaseObject;
class CacheDatabase;

// Where in time a lost creation's result can lie: when each creating call went out (AttemptWindow), and how
// the service's item dates read against the computer's clock, learnt from the sends whose answers came and
// kept in the account's cache (StampClock). GUI thread only.
class LookupWindow
{
public:
    // The cache outlives this object.
    explicit LookupWindow(CacheDatabase &cache) : m_cache(cache) {}

    // How long after its attempt the answer of the task's call was due at the latest, in ms.
    static qint64 answerBoundMs(const TaskItem &task);

    // A creating call of the task goes out now.
    AttemptWindow attemptNow(const TaskItem &task) const;
    // Where a sent item's date puts it against an attempt's window.
    AttemptWindow::Placement place(const AttemptWindow &attempt, const QString &date) const;
    // When the attempt's call went out, as the service would have dated an item then: on the clock the lists
    // show their dates on (once shifted as they are), so that it reads beside a listed item's date.
    QString attemptDated(const AttemptWindow &attempt) const;
    // Whether attemptDated() reads on the clock the service dates its items on as learnt; false where only a
    // guess puts it there, and it may read hours from a listed item's date though that item is the user's.
    bool datesAttemptOnItemClock(const AttemptWindow &attempt) const { return attempt.isOnItemClock(m_stamps); }
    // How near an attempt a sent item's date puts it (AttemptWindow::nearness()).
    AttemptWindow::Nearness nearness(const AttemptWindow &attempt, const QString &date) const;

    // A call starts now: the window of a send that its answer confirms (confirmSent()).
    void callStarted() { m_callStart = ClockReading::now(); }
    // A sent item that the last call's answer named, now: once fetched, its date tells the item clock.
    void confirmSent(int objectType, int id);
    // Whether a confirmed send's item is still to be fetched.
    bool awaitsConfirmed() const { return !m_confirmed.isEmpty(); }
    // A fetched object: when it is a confirmed send's item, what its date tells is learnt and kept.
    void learnFrom(const BaseObject &fetched);
    // At log-in: what the account's cache kept; a damaged one is dropped.
    void restore();
    // The session ended.
    void clear();

private:
    CacheDatabase &m_cache;
    StampClock m_stamps;
    ClockReading m_callStart;
    // The sends confirmed this session whose item is not fetched yet: their calls' start and end.
    QHash<QPair<int, int>, QPair<ClockReading, ClockReading>> m_confirmed;
    // What the account's cache holds, as far as this session knows.
    QString m_stored;
};
