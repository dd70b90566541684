/*
 * Builds a fax or SMS recipient list from three sources: contacts copied from the main window's
 * tree into a local contacts list, a number typed with an optional name, and an imported file.
 * Recipient rows hold the name in column 0 and the number in column 1. Local contact rows hold
 * icon, name and number, with column 0's user data set to 1 on a group row and 0 on a contact.
 * faxNumbers decides throughout whether a contact's fax number or its GSM number is used. Each way
 * of adding skips numbers already listed and keeps the list within maxRecipients, and
 * signalChanged follows changes made after construction.
 */
#include "RecipientsWidget.h"

#include "MessageBoxes.h"
#include "ObjectType.h"
#include "Prompts.h"
#include "RecipientForm.h"
#include "RecipientsFile.h"
#include "RecordVariant.h"
#include "TextHelpers.h"
#include "qtContactGroupInfo.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QHeaderView>
#include <QMap>
#include <QSet>
#include <QToolTip>
#include <QTreeWidgetItemIterator>

namespace {

const char *const serviceContactIcon = ":/images/contact-qelvox.png";

const BaseObject *recordOf(const QTreeWidgetItem *row)
{
    // Column 0 under Qt::UserRole holds the main window's record; callers check the result for
    // null.
    return recordFromVariant<BaseObject>(row->data(0, Qt::UserRole));
}

bool isPickable(const BaseObject *record)
{
    // Only the two contact types can become recipients; groups and other records cannot.
    return record && (record->type == ObjectType::Contact || record->type == ObjectType::OutlookContact);
}

// A row the user can see: the search filter may hide a group and so every member row under it.
bool shownWithAncestors(const QTreeWidgetItem *row)
{
    for (; row; row = row->parent()) {
        if (row->isHidden())
            return false;
    }
    return true;
}

// The main window's rows of its contacts list: a selected group also selects the contacts of that group.
void selectGroupMembers(QTreeWidget *tree)
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *groupRow = tree->topLevelItem(i);
        const BaseObject *group = recordOf(groupRow);
        if (!groupRow->isSelected() || !group || group->type != ObjectType::ContactGroup)
            continue;
        // An iterator started at an item runs on past its subtree into later top-level rows, so
        // the groupid test is what limits this to the group's own members.
        for (QTreeWidgetItemIterator it(groupRow, QTreeWidgetItemIterator::NoChildren); *it; ++it) {
            const BaseObject *member = recordOf(*it);
            if (member && member->type == ObjectType::Contact
                && static_cast<const BaseContactInfo *>(member)->groupid == group->id)
                (*it)->setSelected(true);
        }
    }
}

QTreeWidgetItem *makeContactRow(const char *icon, bool isGroup, const QString &name, const QString &number)
{
    auto *row = new QTreeWidgetItem({QString(), name, number});
    row->setIcon(0, QIcon(QString::fromLatin1(icon)));
    // Group rows are marked with 1 so addSelectedContacts can expand them into their members;
    // unlike the main window's rows, these rows carry no record.
    row->setData(0, Qt::UserRole, isGroup ? 1 : 0);
    return row;
}

} // namespace

RecipientsWidget::RecipientsWidget(QWidget *parent, QTreeWidget *contactsTree, bool preselect, bool faxNumbers,
                                   ContactSink contactSink)
    : QWidget(parent),
      recipientForm(new RecipientForm(this)),
      faxNumbers(faxNumbers),
      placeholderStyle(QStringLiteral("background-color: Window;color:Gray")),
      inputStyle(QStringLiteral("background-color: Window;color:Window")),
      contactSink(std::move(contactSink))
{
    setupUi(this);
    recipientsPlace->addWidget(recipientForm);
    setupHeaders();
    // Without a sink nobody could create the contact that a checked box promises.
    addToContactsBox->setVisible(bool(this->contactSink));
    // Preselection runs before the copy into the local list and adds straight to the recipient
    // list.
    if (contactsTree && preselect)
        preselectContacts(contactsTree);
    if (contactsTree)
        fillContacts(contactsTree);

    QTreeWidget *recipients = recipientForm->recipients;
    connect(btnAdd, &QPushButton::clicked, this, &RecipientsWidget::eventAdd);
    connect(btnDel, &QPushButton::clicked, this, &RecipientsWidget::eventDel);
    connect(contacts, &QTreeWidget::itemSelectionChanged, this, &RecipientsWidget::eventContactsSelection);
    connect(recipients, &QTreeWidget::itemSelectionChanged, this, &RecipientsWidget::eventRecipientsSelection);
    connect(directNumber, &QLineEdit::textChanged, this, &RecipientsWidget::eventDirectChanged);
    // The hint watches only the typed number field.
    numberHint->watch({directNumber});
    connect(recipientForm, &RecipientForm::signalUrl, this, &RecipientsWidget::eventRecipientUrl);
    // Sets both buttons' enabled state for the initial selections before the user acts.
    eventContactsSelection();
    eventRecipientsSelection();
    connect(contacts, &QTreeWidget::itemDoubleClicked, this, &RecipientsWidget::eventAdd);
    connect(recipients, &QTreeWidget::itemDoubleClicked, this, &RecipientsWidget::eventDel);
    connect(btnImportDirect, &QPushButton::clicked, this, &RecipientsWidget::eventImportDirect);
    connect(btnHelp2, &QPushButton::clicked, this, &RecipientsWidget::eventHelp2);
    connect(qApp, &QApplication::focusChanged, this, &RecipientsWidget::focusChanged);
}

RecipientsWidget::~RecipientsWidget()
{
    // A child that holds the focus reports losing it while the base class destroys it, when this part of the
    // widget is gone already.
    disconnect(qApp, &QApplication::focusChanged, this, &RecipientsWidget::focusChanged);
}

bool RecipientsWidget::hasRecipients() const
{
    return recipientCount() > 0;
}

QStringList RecipientsWidget::recipientNumbers() const
{
    QStringList numbers;
    const QTreeWidget *recipients = recipientForm->recipients;
    for (int i = 0; i < recipients->topLevelItemCount(); ++i)
        numbers += recipients->topLevelItem(i)->text(1);
    return numbers;
}

void RecipientsWidget::importRecipientsFile(const QString &path)
{
    // Existing numbers are read once; the callback checks them and the numbers found earlier in
    // the file, so each number is added at most once.
    const QSet<QString> listed = numbersInList();
    const int rows = recipientCount();
    QMap<QString, QString> found; // ordered by number, as the rows are added
    QList<int> national;
    bool tooMany = false;
    const RecipientsFileRead read = readRecipientsFile(path, [&](const FileRecipient &recipient) {
        // Lines whose number lacks its country code are not added and do not count against the
        // limit; their line numbers are kept for the note afterwards.
        if (recipient.national) {
            national += recipient.line;
            return true;
        }
        if (listed.contains(recipient.number) || found.contains(recipient.number))
            return true;
        found.insert(recipient.number, recipient.name);
        // Stops at the first new number past the limit: with maxRecipients minus 10 rows already
        // listed, the 11th new number sets tooMany and nothing at all is added.
        tooMany = found.size() + rows > maxRecipients;
        return !tooMany;
    });
    const QString file = QDir::toNativeSeparators(path);
    if (read.status == RecipientsFileRead::TooLarge) {
        showRestriction(tr("The file %1 is too large for a list of recipients: it may hold at most 1 MB.").arg(file),
                        this);
        return;
    }
    if (read.status == RecipientsFileRead::NotText) {
        showRestriction(tr("%1 is not a text file: no recipient was added from it.").arg(file), this);
        return;
    }
    // NoFile, for example an empty path from a cancelled file dialog, ends silently.
    if (read.status != RecipientsFileRead::Read)
        return;
    if (tooMany) {
        showLimitError();
        return;
    }
    // The map adds rows in number order, not in file order.
    for (auto it = found.cbegin(); it != found.cend(); ++it)
        addRecipientRow(it.key(), it.value());
    if (!found.isEmpty())
        emit signalChanged();
    // Also called when nothing was added, so lines lacking a country code still get reported.
    tellFileRead(file, int(found.size()), read.encoding, national);
}

void RecipientsWidget::tellFileRead(const QString &file, int added, const QString &encoding,
                                    const QList<int> &national)
{
    QStringList notes;
    if (!national.isEmpty())
        notes += nationalLinesNote(national);
    // The encoding matters only when something came from the file; an empty note from either
    // helper is dropped next.
    if (added > 0 || !national.isEmpty())
        notes += encodingNote(encoding);
    // With every note empty, no message box appears, even if recipients were added.
    notes.removeAll(QString());
    if (notes.isEmpty())
        return;
    // The count of added recipients leads the message only once there is a note to show.
    notes.prepend(tr("%Ln recipient(s) added from %1.", nullptr, added).arg(file));
    showInformation(notes.join(QLatin1String("\n\n")), this);
}

void RecipientsWidget::setupHeaders()
{
    contacts->headerItem()->setText(0, QString());
    contacts->header()->setSortIndicator(0, Qt::DescendingOrder);
    // Pixel widths for the icon, name and number columns; the icon column is then sized to its
    // contents.
    const int contactWidths[] = {30, 80, 80};
    for (int column = 0; column < 3; ++column)
        contacts->header()->resizeSection(column, contactWidths[column]);
    contacts->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    contacts->header()->setSectionResizeMode(1, QHeaderView::Interactive);
    contacts->header()->setSectionResizeMode(2, QHeaderView::Interactive);

    QHeaderView *header = recipientForm->recipients->header();
    header->setSortIndicator(0, Qt::DescendingOrder);
    for (int column = 0; column < 2; ++column) {
        header->resizeSection(column, 80);
        header->setSectionResizeMode(column, QHeaderView::Interactive);
    }
}

void RecipientsWidget::preselectContacts(QTreeWidget *contactsTree)
{
    selectGroupMembers(contactsTree);
    // Each picked number joins listed, so the same number selected twice is taken once.
    QSet<QString> listed = numbersInList();
    QList<QPair<QString, QString>> picked; // number, name
    for (QTreeWidgetItemIterator it(contactsTree, QTreeWidgetItemIterator::Selected); *it; ++it) {
        const BaseObject *record = recordOf(*it);
        // Rows hidden by the search filter, directly or through a hidden group, are left out even
        // when selected.
        if (!isPickable(record) || !shownWithAncestors(*it))
            continue;
        const QString number = numberOf(record);
        if (!isPhoneNumber(number) || listed.contains(number))
            continue;
        picked.append({number, static_cast<const BaseContactInfo *>(record)->name});
        listed.insert(number);
    }
    // All or none, as from a file: a part would leave the others out without naming them.
    if (recipientCount() + picked.size() > maxRecipients) {
        // The count names the total the whole selection would have made.
        showError(tr("%L1 recipients are selected, more than the %L2 a fax or SMS can go to: none of them was added. "
                     "Select fewer, or send in parts.")
                      .arg(recipientCount() + picked.size())
                      .arg(maxRecipients),
                  this);
        return;
    }
    for (const auto &[number, name] : std::as_const(picked))
        addRecipientRow(number, name);
}

void RecipientsWidget::fillContacts(QTreeWidget *contactsTree)
{
    for (int i = 0; i < contactsTree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = contactsTree->topLevelItem(i);
        const BaseObject *record = recordOf(row);
        if (!record)
            continue;
        // A group gets a local row only if one of its members has a usable number; the row is made
        // on the first such member.
        if (record->type == ObjectType::ContactGroup) {
            QTreeWidgetItem *groupRow = nullptr;
            for (int m = 0; m < row->childCount(); ++m) {
                const BaseObject *member = recordOf(row->child(m));
                // Under a group, only service contacts with a number that isPhoneNumber accepts
                // are copied.
                if (!member || member->type != ObjectType::Contact || !isPhoneNumber(numberOf(member)))
                    continue;
                if (!groupRow)
                    groupRow = makeContactRow(":/images/contacts-name.png", true,
                                              static_cast<const qtContactGroupInfo *>(record)->name, QString());
                groupRow->addChild(makeContactRow(serviceContactIcon, false,
                                                  static_cast<const BaseContactInfo *>(member)->name,
                                                  numberOf(member)));
            }
            if (groupRow)
                contacts->addTopLevelItem(groupRow);
        } else if (isPickable(record) && isPhoneNumber(numberOf(record))) {
            // The icon tells the contact's kind apart; groups never reach this branch.
            const char *icon = record->type == ObjectType::Contact ? serviceContactIcon
                                                                    : ":/images/contact-outlook.png";
            contacts->addTopLevelItem(
                makeContactRow(icon, false, static_cast<const BaseContactInfo *>(record)->name, numberOf(record)));
        }
    }
}

QString RecipientsWidget::numberOf(const BaseObject *record) const
{
    const auto *contact = static_cast<const BaseContactInfo *>(record);
    // The cast relies on callers passing only contact records.
    return faxNumbers ? contact->number : contact->gsmnumber;
}

void RecipientsWidget::focusChanged(QWidget *old, QWidget *now)
{
    // On leaving a field that is empty or still holds its placeholder word, the grey placeholder
    // comes back.
    if (old == directNumber && (directNumber->text().isEmpty() || directNumber->text() == tr("Number")))
        resetNumberPlaceholder();
    else if (old == lineName && (lineName->text().isEmpty() || lineName->text() == tr("Name")))
        resetNamePlaceholder();

    // The style sheet, not the text, tells that a field shows its placeholder; entering it clears
    // the word so typing starts fresh.
    if (now == directNumber && directNumber->styleSheet() == placeholderStyle) {
        directNumber->setStyleSheet(inputStyle);
        directNumber->clear();
    } else if (now == lineName && lineName->styleSheet() == placeholderStyle) {
        lineName->setStyleSheet(inputStyle);
        lineName->clear();
    }
}

void RecipientsWidget::eventImportDirect()
{
    FileDialogRequest request;
    request.parent = this;
    request.caption = tr("Select a file ...");
    request.directory = QDir::toNativeSeparators(QDir::homePath());
    request.filter = QStringLiteral("CSV(*.csv);;TXT(*.txt)");
    // A cancelled dialog gives an empty path, which importRecipientsFile ignores.
    importRecipientsFile(Prompts::askOpenFileName(request));
}

void RecipientsWidget::eventHelp2()
{
    // Shows the button's own tooltip at the pointer at once, without waiting for a hover.
    QToolTip::showText(QCursor::pos(), btnHelp2->toolTip());
}

void RecipientsWidget::eventAdd()
{
    // At the limit nothing is added, whether typed or selected.
    if (isFull()) {
        showLimitError();
        return;
    }
    const QString text = directNumber->text().trimmed();
    // A typed number wins over the selected contacts.
    if (!text.isEmpty() && text != tr("Number"))
        addTypedNumber(text);
    else
        addSelectedContacts();
}

void RecipientsWidget::addTypedNumber(const QString &text)
{
    const QString number = normalizeNumber(text);
    // A number as it is dialled at home ("06…", "0049…") would go to another country's number once the "+"
    // is put before it; the user corrects the text still in the field.
    if (number.isEmpty() || numberHint->lacksCountryCode()) {
        // Focus goes back to the field so the user corrects the text still in it.
        numberHint->show();
        directNumber->setFocus(Qt::OtherFocusReason);
        return;
    }
    QString name = xmlText(lineName->text().trimmed());
    // The placeholder word is no name.
    if (name == tr("Name"))
        name.clear();
    // Focus leaves the fields before they are reset, so the placeholders set next are cleared
    // again when the user clicks back in.
    btnAdd->setFocus(Qt::OtherFocusReason);
    resetNumberPlaceholder();
    resetNamePlaceholder();
    // A number already listed is dropped without a message, after the fields were reset.
    if (containsNumber(number))
        return;
    addRecipientRow(number, name);
    if (addToContactsBox->isChecked() && contactSink) {
        // A new record with zero ids, handed to the sink; it also appears in the local contacts
        // list.
        auto contact = std::make_unique<qtContactInfo>(0, 0);
        contact->name = name;
        (faxNumbers ? contact->number : contact->gsmnumber) = number;
        contactSink(std::move(contact));
        contacts->addTopLevelItem(makeContactRow(serviceContactIcon, false, name, number));
    }
    emit signalChanged();
}

void RecipientsWidget::addSelectedContacts()
{
    QSet<QString> listed = numbersInList();
    QList<const QTreeWidgetItem *> picked;
    const QList<QTreeWidgetItem *> selected = contacts->selectedItems();
    for (QTreeWidgetItem *row : selected) {
        QList<QTreeWidgetItem *> contributed = {row};
        // A group row (user data 1) contributes its member rows instead of itself.
        if (row->data(0, Qt::UserRole).toInt() != 0) {
            contributed.clear();
            for (int m = 0; m < row->childCount(); ++m)
                contributed += row->child(m);
        }
        for (const QTreeWidgetItem *contact : qAsConst(contributed)) {
            const QString number = contact->text(2);
            // Numbers that isPhoneNumber rejects, and numbers already listed or picked, are
            // skipped.
            if (!isPhoneNumber(number) || listed.contains(number))
                continue;
            picked += contact;
            listed.insert(number);
        }
    }
    // All or none, as from a file: a part would leave the others out without naming them.
    if (recipientCount() + picked.size() > maxRecipients) {
        showLimitError();
        return;
    }
    for (const QTreeWidgetItem *contact : std::as_const(picked))
        addRecipientRow(contact->text(2), contact->text(1));
    if (!picked.isEmpty())
        emit signalChanged();
}

void RecipientsWidget::eventDel()
{
    const QList<QTreeWidgetItem *> selected = recipientForm->recipients->selectedItems();
    // Deleting a QTreeWidgetItem also removes it from its tree, so this both frees and unlists the
    // rows.
    qDeleteAll(selected);
    if (!selected.isEmpty())
        emit signalChanged();
}

void RecipientsWidget::eventContactsSelection()
{
    // Add depends on both the contact selection and the typed text, so both events share one
    // check.
    eventDirectChanged(directNumber->text());
}

void RecipientsWidget::eventRecipientsSelection()
{
    btnDel->setEnabled(!recipientForm->recipients->selectedItems().isEmpty());
}

void RecipientsWidget::eventDirectChanged(const QString &text)
{
    // The placeholder word counts as text here too.
    btnAdd->setEnabled(!contacts->selectedItems().isEmpty() || !text.trimmed().isEmpty());
}

void RecipientsWidget::eventRecipientUrl(const QString &path)
{
    importRecipientsFile(path);
}

int RecipientsWidget::recipientCount() const
{
    return recipientForm->recipients->topLevelItemCount();
}

bool RecipientsWidget::isFull() const
{
    return recipientCount() >= maxRecipients;
}

void RecipientsWidget::showLimitError()
{
    showError(tr("A fax or SMS can go to at most %L1 recipients: none was added.").arg(maxRecipients), this);
}

QSet<QString> RecipientsWidget::numbersInList() const
{
    const QStringList numbers = recipientNumbers();
    return QSet<QString>(numbers.cbegin(), numbers.cend());
}

bool RecipientsWidget::containsNumber(const QString &number) const
{
    return recipientNumbers().contains(number);
}

void RecipientsWidget::addRecipientRow(const QString &number, const QString &name)
{
    // Name in column 0 and number in column 1, the column that recipientNumbers() reads.
    recipientForm->recipients->addTopLevelItem(new QTreeWidgetItem({name, number}));
}

void RecipientsWidget::resetNamePlaceholder()
{
    // focusChanged compares against this style sheet string to know the field shows its
    // placeholder.
    lineName->setStyleSheet(placeholderStyle);
    lineName->setText(tr("Name"));
}

void RecipientsWidget::resetNumberPlaceholder()
{
    directNumber->setStyleSheet(placeholderStyle);
    directNumber->setText(tr("Number"));
}
