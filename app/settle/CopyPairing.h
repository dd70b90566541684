#pragma once

#include "AttemptWindow.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

// Which listed item each of the user's lost sends is asked about, where like sends went out together and the
// service lists like items for them. The service makes what it is sent in the order the calls reach it, and
// numbers its items in that order: of sends that share like items, the earlier send is paired with the earlier
// item (by date, then by the service's id), each item with one send wherever every send can have one of its
// own, so that each question names the send's own copy where all were made. Where the service lists more like
// items than there are sends, those farthest from every attempt are another's and named to none, as long as no
// send is left without one of its own for it; where it lists fewer, a send left over is named the nearest of
// its own candidates, which another send's question names too.
class CopyPairing
{
public:
    // (object type, id) of a listed item.
    using Ref = QPair<int, int>;
    struct Copy
    {
        Ref ref;
        // As the service gave it: "yyyy-MM-dd HH:mm:ss" sorts as it reads.
        QString date;
        AttemptWindow::Nearness nearness;
    };
    struct Send
    {
        int key;
        // When its call went out, on the computer's wall clock.
        qint64 attemptMs;
        QList<Copy> candidates;
    };

    // For each send with a candidate, by its key: the item its question names.
    static QHash<int, Ref> pair(const QList<Send> &sends);

private:
    // The sends connected by the items they share, each group in the order of the given list.
    static QList<QList<Send>> groups(const QList<Send> &sends);
    static void pairGroup(QList<Send> group, QHash<int, Ref> &named);
    // More items than sends: the farthest go, each only where the sends keep as many items of their own.
    static void dropFarthest(const QList<Send> &group, QList<Copy> &pool);
    // For each item of the pool (in date order), the index of the send in the group it is paired with, or -1:
    // as many sends as can be given an item of their own, the earlier sends the earlier items.
    static QList<int> owners(const QList<Send> &group, const QList<Copy> &pool);
    static int ownedCount(const QList<Send> &group, const QList<Copy> &pool);
};
