/*
 * Asks for the destination of a forward request. The user picks a kind (e-mail, SMS or fax) and
 * types an address or number, and Send stays disabled until the text is non-empty and, for
 * numbers, carries its country code. The dialog owns the request until forwardRequest(), called
 * after exec(), stamps the destination on it and returns it, but only if Send accepted.
 */
#include "ForwardDlg.h"

#include "ForwardEntry.h"
#include "TextHelpers.h"

ForwardDlg::ForwardDlg(QWidget *parent, std::unique_ptr<ForwardRequest> request)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      request(std::move(request)), numberHint(new NumberHint(this))
{
    setupUi(this);
    verticalLayout->insertWidget(1, numberHint);
    numberHint->watch({destination});
    connect(btnClose, &QPushButton::clicked, this, &ForwardDlg::close);
    // Runs before the text connection so Send and the hint start in the right state: disabled for
    // the empty field.
    eventChanged();
    connect(btnSend, &QPushButton::clicked, this, &ForwardDlg::eventSend);
    connect(destination, &QLineEdit::textChanged, this, &ForwardDlg::eventChanged);
    if (this->request->hasVoice) {
        // The service can only mail a recording.
        toEmail->setChecked(true);
        toFax->setEnabled(false);
        toSms->setEnabled(false);
    } else if (this->request->hasFax) {
        toSms->setEnabled(false);
    }
    // Each toggle re-decides whether the number hint applies, so switching to e-mail hides it even
    // for text starting with 0.
    for (QRadioButton *kind : {toEmail, toSms, toFax})
        connect(kind, &QRadioButton::toggled, this, &ForwardDlg::eventChanged);
}

ForwardDlg::~ForwardDlg() = default;

int ForwardDlg::destinationKind() const
{
    if (toFax->isChecked())
        return ForwardEntry::toFax;
    return toSms->isChecked() ? ForwardEntry::toSms : ForwardEntry::toEmail;
}

QString ForwardDlg::destinationText() const
{
    const QString text = destination->text().trimmed();
    // normalizeNumber may give an empty string, which keeps Send disabled.
    return destinationKind() == ForwardEntry::toEmail ? text : normalizeNumber(text);
}

void ForwardDlg::eventChanged()
{
    numberHint->setApplies(destinationKind() != ForwardEntry::toEmail);
    btnSend->setEnabled(!destinationText().isEmpty() && !numberHint->lacksCountryCode());
}

void ForwardDlg::eventSend()
{
    accept();
}

std::unique_ptr<ForwardRequest> ForwardDlg::forwardRequest()
{
    // The request check covers a second call, since the first call's move leaves the pointer null.
    if (result() != QDialog::Accepted || !request) {
        request.reset();
        return nullptr;
    }
    request->setDestination(destinationKind(), destinationText());
    return std::move(request);
}
