#pragma once

#include "AttemptWindow.h"
#include "CreationMatch.h"
#include "TaskItem.h"

#include <QHash>
#include <QList>
#include <QPair>

class BaseObject;
class CreationClaims;
class HeldCreations;
class LookupWindow;
class qtObjectsInfo;

// Places each fetched object that the service listed since a held creation's attempt, and that no creation
// claimed, against the held creations: it is the result of the nearest one it is the same as beyond doubt,
// or a like item of each it resembles (kept with them, for their questions), or nobody's. Nearness is read on
// the attempts' windows: of two identical sends, the first made is the one the service may have. GUI thread
// only.
class FetchedPlacement
{
public:
    // All outlive this object.
    FetchedPlacement(HeldCreations &held, CreationClaims &claims, LookupWindow &window)
        : m_held(held), m_claims(claims), m_window(window)
    {
    }

    // The held creations whose result the batch brings, each with its object, in the batch's order: taken out
    // of the held ones until the batch is stored (HeldCreations::fetchStored()). What the batch's confirmed
    // sends teach of the service's dates is learnt first.
    using Made = QList<QPair<TaskItem, const BaseObject *>>;
    Made place(const qtObjectsInfo &fetched);

private:
    // A fetched object like a held creation, and how near.
    struct Pair
    {
        AttemptWindow::Nearness nearness;
        int held;
        const BaseObject *object;
        CreationMatch::Likeness likeness;
    };
    // Groups and folders first, as the service lists them, so that a contact's group is known by then.
    static QList<const BaseObject *> inListedOrder(const qtObjectsInfo &fetched);
    // Each pair of an awaited, unclaimed object and a held creation it is like, nearest first; of equally near
    // ones, the creation held first. The like items are kept with their creations.
    QList<Pair> likePairs(const QList<const BaseObject *> &objects);
    // The object each creation makes, by the held creation's index: an object is the candidate of the nearest
    // creation still unmade, made by it when it is its own beyond doubt.
    static QHash<const BaseObject *, int> makers(const QList<Pair> &pairs);

    HeldCreations &m_held;
    CreationClaims &m_claims;
    LookupWindow &m_window;
};
