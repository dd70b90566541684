#pragma once

#include "TaskItem.h"

#include <QDateTime>
#include <QHash>
#include <QPair>
#include <QString>
#include <optional>

class BaseObject;
class CacheDatabase;

// Where in time a lost creation's result can lie: the attempt's window on the computer's clock, read on the
// service's (ServiceClock), and the zone the service stamps its sent items in, learnt from the sends whose
// answers came and kept in the account's cache. GUI thread only.
class LookupWindow
{
public:
    // The cache outlives this object.
    explicit LookupWindow(CacheDatabase &cache);

    // When the answer of the task's call, made at attempt, was due at the latest.
    static QDateTime answerDueBy(const TaskItem &task, const QDateTime &attempt);

    // Where a sent item's date puts it against an attempt's window.
    enum class Fit {
        Outside,
        Inside,
        // Inside only in a zone that the service may stamp in, while the zone is not known.
        InsideInAnotherZone,
    };
    static Fit fitOf(const QDateTime &attempt, const QDateTime &answerDue, const QString &date);

    // A call starts now: the window of a send that its answer confirms (confirmSent()).
    void callStarted(const QDateTime &now) { m_lastCall = now; }
    // A sent item that the last call's answer named: once fetched, its date tells the zone.
    void confirmSent(int objectType, int id);
    // Whether a confirmed send's item is still to be fetched.
    bool awaitsConfirmed() const { return !m_confirmed.isEmpty(); }
    // A fetched object: when it is a confirmed send's item, its zone is learnt and kept.
    void learnZone(const BaseObject &fetched);
    // At log-in: the zone the account's cache kept, or none.
    void restoreItemZone();
    // The session ended.
    void clear() { m_confirmed.clear(); }

private:
    struct Window
    {
        QDateTime from;
        QDateTime until;
    };

    CacheDatabase &m_cache;
    // The start of the last call.
    QDateTime m_lastCall;
    // The sends confirmed this session whose item is not fetched yet, with their calls' windows.
    QHash<QPair<int, int>, Window> m_confirmed;
    // The zone the account's cache holds, as far as this session knows.
    std::optional<int> m_storedZone;
};
