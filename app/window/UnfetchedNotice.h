#pragma once

#include "ObjectRef.h"

#include <QList>
#include <QObject>

class QWidget;

// Names to the user, once, the objects whose fetch the service refused for good: the pump remembers them
// and asks for them again in every later cycle. GUI thread only; a child of the window.
class UnfetchedNotice : public QObject
{
    Q_OBJECT

public:
    explicit UnfetchedNotice(QWidget *window);

    // The pump gave the object up for the first time. The objects given up in a row of tasks are named in
    // one message, once the event loop runs again; the box then holds nothing back while it is up.
    void givenUp(const ObjectRef &object);

private:
    void tell();
    QString nameOf(const ObjectRef &object) const;

    QWidget *m_window;
    // The objects given up since the user was last told.
    QList<ObjectRef> m_toTell;
};
