/*
 * The sign-up form. At construction it fills the US states, countries, fax countries and
 * languages; when that fails, no signal is connected and the form stays inert. The fax-area list
 * follows the fax country, or the US state when the country is the USA, through followSelection,
 * which serialises loads that the busy cursor's event pumping could otherwise nest. The four
 * voucher fields move the focus along as they fill and spread a pasted code. On OK the form is
 * checked, a RegisterCustomerInfo is built and sent, and on success the address and the generated
 * password go into the caller's strings.
 */
#include "QelRegister.h"

#include "BindingTypes.h"
#include "BusyCursor.h"
#include "DesktopOpen.h"
#include "MessageBoxes.h"
#include "PageScroller.h"
#include "QelvoxAPI.h"
#include "ServiceEndpoints.h"
#include "SignupCombos.h"
#include "qtDestinationInfo.h"

#include <QCloseEvent>
#include <QSignalBlocker>
#include <utility>

namespace {

// Only marked for translation under the "QelRegister" context; each use passes it through tr().
const char *const connectionMessage = QT_TRANSLATE_NOOP(
    "QelRegister", "An error occured while processing a request to server.\nPlease check your internet connection.");

// The service names the reason of a refused sign-up by number.
const char *refusalMessage(int result)
{
    // 803 and 815 share one message, and any unlisted result falls to the default text.
    switch (result) {
    case 401:
        return QT_TRANSLATE_NOOP("QelRegister", "Wrong email format.");
    case 802:
        return QT_TRANSLATE_NOOP("QelRegister", "Chosen package is not available.");
    case 803:
    case 815:
        return QT_TRANSLATE_NOOP("QelRegister", "Invalid fax number. There are no free numbers for this area.");
    case 821:
        return QT_TRANSLATE_NOOP("QelRegister", "This qelcode is invalid. Or it was already used.\n"
                                                "Please visit our site and contact the support team.");
    case 851:
        return QT_TRANSLATE_NOOP("QelRegister", "The specified email is already registered in our system.");
    default:
        return QT_TRANSLATE_NOOP("QelRegister", "Cannot finish the registration procedure. Please visit the "
                                                "site and contact the support team.");
    }
}

bool isVoucherCharacter(QChar c)
{
    // Only ASCII letters and digits are kept, so dashes, spaces and other characters in a pasted
    // code are dropped.
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Sent as the account id when the voucher option is not chosen.
const char *const freeTrialId = "freetrial";

} // namespace

QelRegister::QelRegister(QString *outEmail, QString *outPassword, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      outEmail(outEmail), outPassword(outPassword)
{
    setupUi(this);
    m_pages = new PageScroller(pages);
    usStates->hide();
    // Wraps the label's own text, HTML-escaped, in a link to the service's web page.
    ui_signUpLabel->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                                .arg(ServiceEndpoints::webPage("/Fax%20number%20subs.html"),
                                     ui_signUpLabel->text().toHtmlEscaped()));
    openLinksWithDesktop(ui_signUpLabel);
    // When this fails the constructor returns before any connect, so the caller must check
    // listsLoaded and not show the form.
    listsLoaded = loadRegistrationLists();
    if (!listsLoaded)
        return;
    connect(cbFaxCountries, &QComboBox::currentIndexChanged, this, &QelRegister::onFaxCountryChange);
    connect(usStates, &QComboBox::currentIndexChanged, this, &QelRegister::onUSStateChanged);
    connect(leQelCode1, &QLineEdit::textChanged, this, &QelRegister::onQelCodeTextChanged1);
    connect(leQelCode2, &QLineEdit::textChanged, this, &QelRegister::onQelCodeTextChanged2);
    connect(leQelCode3, &QLineEdit::textChanged, this, &QelRegister::onQelCodeTextChanged3);
    connect(pushButtonOk, &QPushButton::clicked, this, &QelRegister::onAcceptRegistration);
    connect(pushButtonCancel, &QPushButton::clicked, this, &QelRegister::reject);
    connect(account_freetrial, &QRadioButton::toggled, this, &QelRegister::eventAccountType);
    connect(account_qelcode, &QRadioButton::toggled, this, &QelRegister::eventAccountType);
    // Called by hand so that the fax country selected by the fill gets its areas, since that
    // selection came before the connect.
    onFaxCountryChange(cbFaxCountries->currentIndex());
}

void QelRegister::setVisible(bool visible)
{
    if (visible)
        m_pages->fitToScreen();
    QDialog::setVisible(visible);
}

bool QelRegister::loadRegistrationLists()
{
    QList<qtDestinationInfo> regions;
    // The first top-level US region names the key of the states list; for example, a first region
    // with id 5 gives "us|5". An empty answer counts as a failure because constFirst needs an
    // element.
    if (!QelvoxAPI::getFaxRegions("us|0", &regions) || regions.isEmpty()) {
        showError(tr(connectionMessage), nullptr);
        return false;
    }
    const std::string statesKey = "us|" + std::to_string(regions.constFirst().id);
    regions.clear();
    // An empty states list is accepted; showAreasOf checks the index against the count before
    // using a state.
    if (!QelvoxAPI::getFaxRegions(statesKey, &regions)) {
        showError(tr(connectionMessage), nullptr);
        return false;
    }
    for (const qtDestinationInfo &state : std::as_const(regions))
        usStates->addItem(state.destination, state.id);
    fillCountryCombo(cbCountries);
    fillFaxCountryCombo(cbFaxCountries);
    fillLanguageCombo(cbLanguages);
    return true;
}

void QelRegister::onFaxCountryChange(int index)
{
    followSelection(AreaSource::FaxCountry, index);
}

void QelRegister::onUSStateChanged(int index)
{
    followSelection(AreaSource::UsState, index);
}

void QelRegister::followSelection(AreaSource source, int index)
{
    // The busy cursor lets pending events through, a selection queued meanwhile among them. Loading its
    // areas in the middle of this load would leave the list with the areas of the earlier selection, so
    // it is only noted here and followed once this load is done; a new fax country outweighs a new state.
    if (loadingAreas) {
        // Once a fax country is pending, a later state change does not replace it, because a new
        // country's load selects its own first state anyway.
        if (pendingSource != AreaSource::FaxCountry)
            pendingSource = source;
        return;
    }
    loadingAreas = true;
    BusyCursor busy(this);
    showAreasOf(source, index);
    // A loop, because each load pumps events again and may leave a new pending selection.
    while (pendingSource != AreaSource::None) {
        const AreaSource next = std::exchange(pendingSource, AreaSource::None);
        // Reads the combo's index at the time of loading, so only the latest of several queued
        // selections is followed.
        showAreasOf(next, next == AreaSource::FaxCountry ? cbFaxCountries->currentIndex() : usStates->currentIndex());
    }
    // A selection that arrives while the cursor is put back is followed at once.
    loadingAreas = false;
}

void QelRegister::showAreasOf(AreaSource source, int index)
{
    // Cleared first, so every branch starts from an empty list, including the one that has no
    // state to ask for.
    lwFaxRegions->clear();
    if (source == AreaSource::UsState) {
        // Without states there are no areas to ask for.
        if (index >= 0 && index < usStates->count())
            loadFaxAreas("us|" + usStates->itemData(index).toString().toLatin1());
        return;
    }
    const QString code = cbFaxCountries->itemData(index).toString();
    // For the USA the areas come from a state, so the state box is shown in place of loading the
    // country's own areas.
    if (code == QLatin1String("USA")) {
        selectFirstState();
        return;
    }
    usStates->hide();
    loadFaxAreas(code.toLatin1());
}

void QelRegister::selectFirstState()
{
    usStates->show();
    {
        // The first state's areas are loaded below, once.
        const QSignalBlocker blocker(usStates);
        // Blocked because the slot would otherwise note a pending state and load the same areas a
        // second time.
        usStates->setCurrentIndex(0);
    }
    // With no states, index 0 fails the range check and the area list stays empty, so the form
    // cannot be sent.
    showAreasOf(AreaSource::UsState, 0);
}

void QelRegister::loadFaxAreas(const QByteArray &key)
{
    lwFaxRegions->clear();
    QList<qtDestinationInfo> areas;
    // On failure the list stays empty, and formProblem then refuses the form.
    if (!QelvoxAPI::getFaxRegions(key.toStdString(), &areas)) {
        showError(tr(connectionMessage), nullptr);
        return;
    }
    for (const qtDestinationInfo &area : std::as_const(areas)) {
        auto *item = new QListWidgetItem(area.destination, lwFaxRegions);
        item->setData(Qt::UserRole, area.id);
    }
    // Makes the first area current so that a fresh form has an area chosen.
    if (lwFaxRegions->count() > 0)
        lwFaxRegions->setCurrentRow(0);
}

void QelRegister::eventAccountType()
{
    // Called on each radio's toggle, so the fields follow whichever option is checked.
    for (QLineEdit *field : voucherFields())
        field->setEnabled(account_qelcode->isChecked());
}

std::array<QLineEdit *, 4> QelRegister::voucherFields() const
{
    return {leQelCode1, leQelCode2, leQelCode3, leQelCode4};
}

void QelRegister::onQelCodeTextChanged1(const QString &t)
{
    // More than one group arrives by a paste: spread its letters and digits over the four fields.
    if (t.size() > 4) {
        QString kept;
        for (QChar c : t)
            if (isVoucherCharacter(c))
                kept += c;
        const std::array<QLineEdit *, 4> fields = voucherFields();
        for (int i = 0; i < int(fields.size()); ++i)
            fields[i]->setText(kept.mid(i * 4, 4));
    }
    // Four characters fill a group and move the focus on; the fourth field has no such handler.
    if (leQelCode1->text().size() > 3)
        leQelCode2->setFocus(Qt::OtherFocusReason);
}

void QelRegister::onQelCodeTextChanged2(const QString &text)
{
    if (text.size() > 3)
        leQelCode3->setFocus(Qt::OtherFocusReason);
}

void QelRegister::onQelCodeTextChanged3(const QString &text)
{
    if (text.size() > 3)
        leQelCode4->setFocus(Qt::OtherFocusReason);
}

void QelRegister::onAcceptRegistration()
{
    // Set across the whole submission so that the window's close button cannot destroy the form
    // during a blocking call or message box.
    busy = true;
    const bool registered = submitRegistration();
    busy = false;
    // A failed submission leaves the form open with what was typed.
    if (registered)
        close();
}

QString QelRegister::formProblem() const
{
    // All checks are evaluated up front, but only the first failing one, in the listed order, is
    // reported.
    const struct
    {
        bool failed;
        const char *message;
    } checks[] = {
        {leFirstName->text().trimmed().isEmpty(), QT_TR_NOOP("First Name is a required field.")},
        {leLastName->text().trimmed().isEmpty(), QT_TR_NOOP("Last Name is a required field.")},
        {leEmail->text().trimmed().isEmpty(), QT_TR_NOOP("Email is a required field.")},
        {leConfirmEmail->text().trimmed() != leEmail->text().trimmed(), QT_TR_NOOP("Emails do not match.")},
        {!isEmailShaped(), QT_TR_NOOP("Wrong email format.")},
        {lwFaxRegions->selectedItems().isEmpty(), QT_TR_NOOP("Please select the fax area of the fax country.")},
    };
    for (const auto &check : checks)
        if (check.failed)
            return tr(check.message);
    return {};
}

bool QelRegister::isEmailShaped() const
{
    const QStringList parts = leEmail->text().trimmed().split(u'@');
    return parts.size() == 2 && parts.at(1).split(u'.').size() > 1;
}

std::string QelRegister::accountId() const
{
    if (!account_qelcode->isChecked())
        return freeTrialId;
    // For example, "qelcode!AB12CD34EF56GH78", made of the four trimmed groups joined without
    // separators.
    QString id = QStringLiteral("qelcode!");
    for (const QLineEdit *field : voucherFields())
        id += field->text().trimmed();
    return id.toStdString();
}

bool QelRegister::submitRegistration()
{
    const QString problem = formProblem();
    if (!problem.isEmpty()) {
        showError(problem, nullptr);
        return false;
    }
    const QString email = leEmail->text().trimmed();
    RegisterCustomerInfo info;
    // Resets every member of the request before the fields below are set.
    info.soap_default(nullptr);
    info.id = accountId();
    info.firstName = leFirstName->text().trimmed().toStdString();
    info.lastName = leLastName->text().trimmed().toStdString();
    info.email = email.toStdString();
    info.country = cbCountries->currentData().toString().toStdString();
    info.language = cbLanguages->currentData().toString().toStdString();
    // The selection is not empty here, because formProblem refuses a form without a selected area.
    info.faxregion = lwFaxRegions->selectedItems().constFirst()->data(Qt::UserRole).toInt();
    std::string password;
    // Zero means accepted; any other value selects the refusal message and leaves the caller's
    // strings untouched.
    const int result = QelvoxAPI::registerCustomer(&info, &password);
    if (result != 0) {
        showError(tr(refusalMessage(result)), nullptr);
        return false;
    }
    // The log-in digests what it is given, so both must be the very text: the address as typed and the
    // password as the UTF-8 the service sent.
    *outEmail = email;
    *outPassword = QString::fromStdString(password);
    return true;
}

void QelRegister::closeEvent(QCloseEvent *event)
{
    // A message box of the registration runs its own event loop; the form must outlive it.
    if (busy)
        event->ignore();
}
