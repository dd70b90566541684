#pragma once

#include "ServiceResult.h"

#include <QString>

// Input and output of a log-in: the credentials go in, the result and the customer id come out.
class qtAuthenticateInfo
{
public:
    ServiceResult result;
    int customerid = 0;
    QString username;
    // Lower-case hexadecimal MD5 digest of the password.
    QString password;
};
