/*
 * The common record of a listed item, adding its folder, status and date text to BaseObject's type
 * and id; each concrete kind must supply clone().
 */
#pragma once

#include "BaseObject.h"

#include <QString>

class BaseForView : public BaseObject
{
public:
    BaseForView(int type, int id, int folderid, int status, const QString &date)
        : BaseObject(type, id), folderid(folderid), status(status), date(date)
    {
    }

    BaseForView *clone() const override = 0;

    int folderid;
    int status;
    QString date;
};
