#pragma once

#include "BaseRecipients.h"
#include "PendingSend.h"

class ForwardEntry;

// An e-mail forward shown in the Outbox while its task is not yet confirmed.
class EMAILSentInfoRegister : public BaseRecipients, public PendingSend
{
public:
    EMAILSentInfoRegister();

    EMAILSentInfoRegister *clone() const override;

    // The caller owns the result.
    static EMAILSentInfoRegister *fromForwardEntry(const ForwardEntry &entry, int folderId);
};
