#include "NumberNote.h"

#include "TextHelpers.h"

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

NumberNote::NumberNote(QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("numberNote"));
    setWordWrap(true);
    QSizePolicy policy = sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
    hide();
}

bool NumberNote::takes(const QString &fax, const QString &gsm)
{
    const NumberField faxField(fax);
    const NumberField gsmField(gsm);
    return (faxField.valid() || gsmField.valid()) && (faxField.valid() || faxField.blank) &&
           (gsmField.valid() || gsmField.blank);
}

QString NumberNote::textFor(const QString &fax, const QString &gsm, bool askForNumber)
{
    // The country-code hint, which stands in the note's place, says what a number without its country code
    // lacks; the rest can wait until it is put right.
    if (lacksCountryCode(fax) || lacksCountryCode(gsm))
        return QString();
    const NumberField faxField(fax);
    const NumberField gsmField(gsm);
    if (!faxField.blank && !faxField.valid())
        return tr("The fax number has no digits: type it in digits, with its country code.");
    if (!gsmField.blank && !gsmField.valid())
        return tr("The SMS number has no digits: type it in digits, with its country code.");
    if (faxField.blank && gsmField.blank)
        return askForNumber ? tr("Type a fax number or an SMS number.") : QString();
    if (NumberField::holdsLetters(fax))
        return tr("Letters in the fax number are left out: it is saved as %1.").arg(faxField.value);
    if (NumberField::holdsLetters(gsm))
        return tr("Letters in the SMS number are left out: it is saved as %1.").arg(gsmField.value);
    return QString();
}

void NumberNote::refresh(const QString &fax, const QString &gsm, bool askForNumber)
{
    const QString note = textFor(fax, gsm, askForNumber);
    setText(note);
    setVisible(!note.isEmpty());
}

void NumberNote::measureEachText(const std::function<void(const QLabel &)> &measure) const
{
    // A long number in place of the one typed.
    const QString number = QStringLiteral("+") + QString(16, u'0');
    const QString letters = QStringLiteral("x");
    const QStringList texts{textFor(letters, QString(), false),         textFor(QString(), letters, false),
                            textFor(QString(), QString(), true),        textFor(letters + number, QString(), false),
                            textFor(QString(), letters + number, false), countryCodeHint()};
    QLabel scratch;
    scratch.setFont(font());
    scratch.setWordWrap(true);
    scratch.setContentsMargins(contentsMargins());
    scratch.setIndent(indent());
    scratch.setMargin(margin());
    for (const QString &text : texts) {
        scratch.setText(text);
        measure(scratch);
    }
}

QSize NumberNote::sizeHint() const
{
    int width = 0;
    measureEachText([&width](const QLabel &scratch) { width = std::max(width, scratch.sizeHint().width()); });
    int height = 0;
    measureEachText([&](const QLabel &scratch) { height = std::max(height, scratch.heightForWidth(width)); });
    return {width, height};
}

QSize NumberNote::minimumSizeHint() const
{
    return sizeHint();
}

bool NumberNote::hasHeightForWidth() const
{
    return false;
}
