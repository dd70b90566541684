#include "AddContactDlg.h"

#include "TextHelpers.h"

#include <QLabel>
#include <algorithm>

namespace {

// A number field is acceptable when it holds a digit; it then stands for its normalised form.
struct NumberField
{
    explicit NumberField(const QString &text) : blank(text.trimmed().isEmpty()), value(normalizeNumber(text.trimmed()))
    {
    }
    bool valid() const { return !value.isEmpty(); }
    // Letters are dropped by the normalised form, unlike the blanks, brackets and dashes a number is written
    // with: the user may not expect that.
    static bool holdsLetters(const QString &text)
    {
        return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
    }

    bool blank;
    QString value;
};

} // namespace

AddContactDlg::AddContactDlg(QWidget *parent, const QMap<int, QString> &groups, int defaultGroupId,
                             const qtContactInfo *contact)
    : QDialog(parent), contact(contact), numberHint(new NumberHint(this)), numberNote(new QLabel(this))
{
    setupUi(this);
    verticalLayout->insertWidget(1, numberHint);
    numberHint->watch({number, gsmnumber});
    numberNote->setObjectName(QStringLiteral("numberNote"));
    numberNote->setWordWrap(true);
    numberNote->hide();
    // Right under the fields; the hint, which keeps its room, never shows beside it.
    verticalLayout->insertWidget(1, numberNote);
    if (contact) {
        name->setText(contact->name);
        number->setText(contact->number);
        gsmnumber->setText(contact->gsmnumber);
    }
    this->groups->addItem(QString(), 0);
    for (auto group = groups.cbegin(); group != groups.cend(); ++group)
        this->groups->addItem(group.value(), group.key());
    this->groups->setCurrentIndex(this->groups->findData(contact ? contact->groupid : defaultGroupId));
    btnOk->setEnabled(false);

    connect(btnOk, &QPushButton::clicked, this, &AddContactDlg::eventSet);
    connect(btnCancel, &QPushButton::clicked, this, &AddContactDlg::close);
    connect(name, &QLineEdit::textChanged, this, &AddContactDlg::eventValidateName);
    connect(number, &QLineEdit::textChanged, this, &AddContactDlg::eventValidateFax);
    connect(gsmnumber, &QLineEdit::textChanged, this, &AddContactDlg::eventValidateGsm);
    connect(this->groups, &QComboBox::currentIndexChanged, this, &AddContactDlg::eventGroupChanged);

    if (contact) {
        // A contact's group is changed through the group editor, which creates it anew in the group.
        this->groups->setEnabled(false);
        setWindowTitle(tr("Edit contact"));
    } else {
        setWindowTitle(tr("New contact"));
    }
}

AddContactDlg::~AddContactDlg() = default;

std::unique_ptr<qtContactInfo> AddContactDlg::takeResult()
{
    return std::move(resultRecord);
}

void AddContactDlg::eventValidateName(const QString &text)
{
    validate(number->text(), gsmnumber->text(), text);
}

void AddContactDlg::eventValidateFax(const QString &text)
{
    validate(text, gsmnumber->text(), name->text());
}

void AddContactDlg::eventValidateGsm(const QString &text)
{
    validate(number->text(), text, name->text());
}

void AddContactDlg::eventGroupChanged(int)
{
    validate(number->text(), gsmnumber->text(), name->text());
}

void AddContactDlg::validate(const QString &fax, const QString &gsm, const QString &nameText)
{
    const NumberField faxField(fax);
    const NumberField gsmField(gsm);
    const bool acceptable = (faxField.valid() || gsmField.valid()) && (faxField.valid() || faxField.blank) &&
                            (gsmField.valid() || gsmField.blank) && !lacksCountryCode(fax) &&
                            !lacksCountryCode(gsm);
    const QString note = noteOn(fax, gsm, nameText);
    numberNote->setText(note);
    numberNote->setVisible(!note.isEmpty());
    if (!acceptable || !contact) {
        btnOk->setEnabled(acceptable);
        return;
    }
    // The group is the contact's own, so only the texts can differ.
    btnOk->setEnabled(faxField.value != contact->number || gsmField.value != contact->gsmnumber ||
                      nameText.trimmed() != contact->name);
}

QString AddContactDlg::noteOn(const QString &fax, const QString &gsm, const QString &nameText) const
{
    const NumberField faxField(fax);
    const NumberField gsmField(gsm);
    if (!faxField.blank && !faxField.valid())
        return tr("The fax number has no digits: type it in digits, with its country code.");
    if (!gsmField.blank && !gsmField.valid())
        return tr("The SMS number has no digits: type it in digits, with its country code.");
    if (faxField.blank && gsmField.blank) {
        // Nothing is wrong before anything is typed.
        const bool typed = contact || !nameText.trimmed().isEmpty();
        return typed ? tr("Type a fax number or an SMS number.") : QString();
    }
    // The hint under the fields says what a number without its country code lacks.
    if (lacksCountryCode(fax) || lacksCountryCode(gsm))
        return QString();
    if (NumberField::holdsLetters(fax))
        return tr("Letters in the fax number are left out: it is saved as %1.").arg(faxField.value);
    if (NumberField::holdsLetters(gsm))
        return tr("Letters in the SMS number are left out: it is saved as %1.").arg(gsmField.value);
    return QString();
}

void AddContactDlg::eventSet()
{
    auto record = std::make_unique<qtContactInfo>(0, 0);
    record->name = xmlText(name->text().trimmed());
    record->number = NumberField(number->text()).value;
    record->gsmnumber = NumberField(gsmnumber->text()).value;
    // The box is disabled while editing and may lack the contact's group: the group is the contact's.
    record->groupid = contact ? contact->groupid : groups->currentData().toInt();
    if (contact) {
        record->id = contact->id;
        // A contact created offline keeps naming its creation, so that the edit follows it: the pump
        // rewrites both ids once the service has given the contact its id.
        record->localid = contact->id < 0 ? -contact->id : 0;
    }
    resultRecord = std::move(record);
    accept();
}
