#pragma once

#include <QString>

class BaseForView;
class BaseRecipients;
class PendingSend;
class qtFAXReceivedInfo;
class qtVOICEReceivedInfo;

// The column texts of the item lists.

QString sentstatusText(const BaseRecipients &item);

// The sender, or twelve asterisks when the service gave none.
QString senderText(const qtFAXReceivedInfo &item);
QString senderText(const qtVOICEReceivedInfo &item);

// Minutes and seconds, each at least two digits: 65 seconds give "01:05", 6000 give "100:00".
QString durationText(const qtVOICEReceivedInfo &item);

// The single recipient, or the count with the plural of "recipients" that it takes.
QString recipientsText(const BaseRecipients &item);

// The date column: a service date moved by shiftSeconds as "dd-MM-yyyy hh:mm:ss"; empty for a pending item,
// whose date holds a delivery-state marker ("IQL", "IQ", "FA", "OK") or nothing.
QString dateText(const BaseForView &item, int shiftSeconds);

// The order of the date column as a number: -1 for a delivery-state marker, which only its text orders (after
// every date), 0 for an empty or invalid date (before every date), a positive number in time order otherwise.
qint64 dateOrder(const BaseForView &item);

// Why the service refused a pending send, and that it will be tried again by itself: what its row's tool tip
// and its details say. Empty for a send that was not refused.
QString refusalText(const PendingSend &send);

// What the row of an e-mail forward that the service took on says of its end: the service never lists the
// forward, so the row goes with the session.
QString emailForwardText();

// Why the service refused to make a new contact (6), contact group (5) or folder (7) of that object type,
// for its reason (empty when it gave none), and that it will be tried again by itself: what the tool tip
// of its row or folder says.
QString creationRefusalText(int objectType, const QString &reason);
