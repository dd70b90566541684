/*
 * Shows the country-code hint label while any watched field lacks its country code and the hint
 * applies; every text change and every setApplies() call re-evaluates it.
 */
#include "NumberHint.h"

#include "TextHelpers.h"

#include <QLineEdit>
#include <algorithm>

NumberHint::NumberHint(QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("numberHint"));
    setText(countryCodeHint());
    setWordWrap(true);
    QSizePolicy policy = sizePolicy();
    // Keeps the layout space while hidden, so neighbouring widgets do not shift when the label
    // appears.
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
    hide();
}

void NumberHint::watch(const QList<QLineEdit *> &fields)
{
    // Appends, so repeated calls watch all the fields given so far.
    m_fields += fields;
    for (QLineEdit *field : fields)
        connect(field, &QLineEdit::textChanged, this, &NumberHint::refresh);
    refresh();
}

void NumberHint::setApplies(bool applies)
{
    m_applies = applies;
    refresh();
}

bool NumberHint::lacksCountryCode() const
{
    return m_applies && std::any_of(m_fields.cbegin(), m_fields.cend(),
                                    [](const QLineEdit *field) { return ::lacksCountryCode(field->text()); });
}

void NumberHint::refresh()
{
    setVisible(lacksCountryCode());
}
