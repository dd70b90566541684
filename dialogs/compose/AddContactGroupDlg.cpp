/*
 * Creates or edits a contact group. The left list holds clones of every top-level contact of the
 * main tree, and the right list holds the edited group's service contacts plus anything moved or
 * typed in. Rows move between the lists with the buttons or a double-click, and new contacts are
 * typed into a row of placeholder fields. OK does not change anything directly: it turns the lists
 * into queued tasks (the group's creation or rename, one deletion of the members moved out, and
 * one creation per added contact) with ids taken from the store. The caller takes these tasks with
 * takeChanges, and any left untaken are released at destruction.
 */
#include "AddContactGroupDlg.h"

#include "CacheDatabase.h"
#include "CustomQTreeWidgetItem2.h"
#include "ObjectType.h"
#include "ObjectsRequest.h"
#include "RecordVariant.h"
#include "TaskKind.h"
#include "TaskType.h"
#include "TextHelpers.h"
#include "qtContactGroupInfo.h"
#include "qtContactInfo.h"

#include <QApplication>
#include <QHeaderView>

namespace {

const char *const serviceContactIcon = ":/images/contact-qelvox.png";
const char *const outlookContactIcon = ":/images/contact-outlook.png";
// A member of the edited group that was taken out: confirming deletes it.
const char *const removedMemberIcon = ":/images/contact-qelvox-grey.png";

// Every row in both lists is created by addContactRow, so the cast holds for items taken from
// either list.
CustomQTreeWidgetItem2 *rowOf(QTreeWidgetItem *item)
{
    return static_cast<CustomQTreeWidgetItem2 *>(item);
}

QList<CustomQTreeWidgetItem2 *> takeSelectedRows(QTreeWidget *list)
{
    QList<CustomQTreeWidgetItem2 *> rows;
    const QList<QTreeWidgetItem *> selected = list->selectedItems();
    for (QTreeWidgetItem *item : selected)
        rows += rowOf(list->takeTopLevelItem(list->indexOfTopLevelItem(item)));
    return rows;
}

} // namespace

AddContactGroupDlg::AddContactGroupDlg(QWidget *parent, QTreeWidget *contactsTree, const qtContactGroupInfo *group,
                                       CacheDatabase *database)
    : QDialog(parent),
      database(database),
      numberHint(new NumberHint(this)),
      numberNote(new NumberNote(this)),
      placeholderStyle(QStringLiteral("background-color:Window;color:Gray")),
      inputStyle(QStringLiteral("background-color:Window;color:Window")),
      group(group),
      groupId(group ? group->id : 0)
{
    setupUi(this);
    // In one place under the fields, which keeps its room: they never show together.
    gridLayout->addWidget(numberHint, 1, 0, 1, gridLayout->columnCount());
    gridLayout->addWidget(numberNote, 1, 0, 1, gridLayout->columnCount());
    numberHint->watch({contactFax, contactSms});
    resetNewContactRow();
    setWindowTitle(group ? tr("Edit contact group") : tr("Add new contact group"));
    setUpTree(contacts);
    setUpTree(contactsFinal);
    // The name is filled only for an existing group.
    if (groupId != 0)
        name->setText(group->name);
    // The records are cloned, so each row owns its own copy and is independent of the main tree.
    fillLists(contactsTree);

    connect(btnOk, &QPushButton::clicked, this, &AddContactGroupDlg::eventSet);
    connect(btnCancel, &QPushButton::clicked, this, &AddContactGroupDlg::close);
    connect(name, &QLineEdit::textChanged, this, &AddContactGroupDlg::eventValidate);
    connect(addBtn, &QPushButton::clicked, this, &AddContactGroupDlg::eventAddBtn);
    connect(removeBtn, &QPushButton::clicked, this, &AddContactGroupDlg::eventRemoveBtn);
    connect(addContact, &QPushButton::clicked, this, &AddContactGroupDlg::eventAddContact);
    for (QLineEdit *field : {contactFax, contactSms})
        connect(field, &QLineEdit::textChanged, this, [this] { refreshNumberNote(false); });
    connect(contacts, &QTreeWidget::itemDoubleClicked, this, &AddContactGroupDlg::eventAddBtn);
    connect(contactsFinal, &QTreeWidget::itemDoubleClicked, this, &AddContactGroupDlg::eventRemoveBtn);
    // Application-wide, because the placeholders are swapped whenever focus enters or leaves a
    // new-contact field.
    connect(qApp, &QApplication::focusChanged, this, &AddContactGroupDlg::focusChanged);
    // Sets OK's first state, since the name's textChanged fires only on later edits.
    eventValidate();
}

AddContactGroupDlg::~AddContactGroupDlg()
{
    // The widgets' destruction moves the focus, and the application would report it to a dialog that is
    // no longer one.
    disconnect(qApp, nullptr, this, nullptr);
    // After takeChanges this list is empty, so only tasks that were never handed over are released
    // here.
    for (const TaskItem &change : std::as_const(changes))
        releaseTaskArgument(change.type, change.argument);
}

QList<TaskItem> AddContactGroupDlg::takeChanges()
{
    // Leaves the list empty, so the destructor releases nothing that the caller now holds.
    return std::exchange(changes, {});
}

QList<AddContactGroupDlg::NewContactField> AddContactGroupDlg::newContactFields() const
{
    // eventAddContact and refreshNumberNote rely on the order by index: 0 is the name, 1 the fax
    // number and 2 the SMS number.
    return {{contactName, tr("Name")}, {contactFax, tr("Fax Number")}, {contactSms, tr("SMS Number")}};
}

void AddContactGroupDlg::resetNewContactRow()
{
    for (const NewContactField &entry : newContactFields()) {
        entry.field->setText(entry.placeholder);
        entry.field->setStyleSheet(placeholderStyle);
    }
}

QString AddContactGroupDlg::typedText(const NewContactField &entry)
{
    const QString text = entry.field->text().trimmed();
    // A field that still shows its placeholder reads as empty, and so does typed text that equals
    // the placeholder.
    return text == entry.placeholder ? QString() : xmlText(text);
}

void AddContactGroupDlg::setUpTree(QTreeWidget *list)
{
    list->headerItem()->setText(0, QString());
    list->sortByColumn(0, Qt::DescendingOrder);
    QHeaderView *header = list->header();
    // A fixed 30-pixel column for the icon, set after the sort so that the header holds its final
    // sizes.
    header->resizeSection(0, 30);
    header->setSectionResizeMode(0, QHeaderView::Fixed);
    // The numbers show whole, however the dialog is scaled, as rows come and go; the name takes what is left.
    header->setStretchLastSection(false);
    header->setSectionResizeMode(1, QHeaderView::Stretch);
    for (int column = 2; column <= 3; ++column) {
        header->resizeSection(column, 80);
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
}

void AddContactGroupDlg::fillLists(QTreeWidget *contactsTree)
{
    for (int top = 0; top < contactsTree->topLevelItemCount(); ++top) {
        const QTreeWidgetItem *row = contactsTree->topLevelItem(top);
        // Rows without a record are skipped.
        const auto *record = recordFromVariant<BaseObject>(row->data(0, Qt::UserRole));
        if (!record)
            continue;
        if (record->type == ObjectType::Contact || record->type == ObjectType::OutlookContact) {
            // Service and Outlook contacts at the top level go to the left list, while the edited
            // group's members come from that group's children.
            addContactRow(contacts, static_cast<const BaseContactInfo *>(record)->clone());
        } else if (record->type == ObjectType::ContactGroup && record->id == groupId) {
            for (int child = 0; child < row->childCount(); ++child) {
                const auto *member = recordFromVariant<BaseObject>(row->child(child)->data(0, Qt::UserRole));
                // Only service contacts among the children become members; any other child is left
                // out.
                if (member && member->type == ObjectType::Contact)
                    addContactRow(contactsFinal, static_cast<const BaseContactInfo *>(member)->clone());
            }
        }
    }
}

void AddContactGroupDlg::addContactRow(QTreeWidget *list, BaseContactInfo *record)
{
    auto *row = new CustomQTreeWidgetItem2(record);
    row->setIcon(0, QIcon(record->type == ObjectType::Contact ? serviceContactIcon : outlookContactIcon));
    list->addTopLevelItem(row);
}

void AddContactGroupDlg::focusChanged(QWidget *oldObject, QWidget *newObject)
{
    const QList<NewContactField> fields = newContactFields();
    for (const NewContactField &entry : fields) {
        // The field that lost focus gets its placeholder back first, then the one that gained
        // focus is cleared, so moving between two fields handles both.
        if (oldObject == entry.field && typedText(entry).isEmpty()) {
            entry.field->setText(entry.placeholder);
            entry.field->setStyleSheet(placeholderStyle);
            break;
        }
    }
    for (const NewContactField &entry : fields) {
        // Only a field still showing its placeholder is cleared, so typed text survives a return
        // of focus.
        if (newObject == entry.field && entry.field->styleSheet() == placeholderStyle) {
            entry.field->setStyleSheet(inputStyle);
            entry.field->clear();
            break;
        }
    }
}

void AddContactGroupDlg::eventValidate()
{
    btnOk->setEnabled(!name->text().trimmed().isEmpty());
}

void AddContactGroupDlg::eventAddBtn()
{
    for (CustomQTreeWidgetItem2 *row : takeSelectedRows(contacts)) {
        // A member that was taken out and is added back loses its grey icon and is no longer
        // deleted.
        if (row->record()->type == ObjectType::Contact)
            row->setIcon(0, QIcon(serviceContactIcon));
        contactsFinal->addTopLevelItem(row);
    }
}

void AddContactGroupDlg::eventRemoveBtn()
{
    for (CustomQTreeWidgetItem2 *row : takeSelectedRows(contactsFinal)) {
        const BaseContactInfo *record = row->record();
        // Contacts typed here have id 0.
        if (record->type == ObjectType::Contact && record->id == 0) {
            // Typed into this dialog: it exists nowhere else.
            delete row;
            continue;
        }
        if (record->type == ObjectType::Contact)
            row->setIcon(0, QIcon(record->groupid == groupId ? removedMemberIcon : serviceContactIcon));
        contacts->addTopLevelItem(row);
    }
}

void AddContactGroupDlg::eventAddContact()
{
    const QList<NewContactField> fields = newContactFields();
    // Owned by the unique_ptr, so a refusal below frees it.
    auto record = std::make_unique<qtContactInfo>(0, 0);
    const QString fax = typedText(fields.at(1));
    const QString gsm = typedText(fields.at(2));
    // On refusal the typed text stays for correction.
    if (!NumberNote::takes(fax, gsm) || numberHint->lacksCountryCode()) {
        // Refused in words, not in silence; the hint speaks for a number without its country code.
        refreshNumberNote(true);
        return;
    }
    record->name = typedText(fields.at(0));
    record->number = normalizeNumber(fax);
    record->gsmnumber = normalizeNumber(gsm);
    // The row takes ownership of the record.
    addContactRow(contactsFinal, record.release());
    resetNewContactRow();
}

void AddContactGroupDlg::refreshNumberNote(bool askForNumber)
{
    const QList<NewContactField> fields = newContactFields();
    numberNote->refresh(typedText(fields.at(1)), typedText(fields.at(2)), askForNumber);
}

int AddContactGroupDlg::takeLocalId()
{
    // Each from the store, which never gives an id twice: the tasks queued meanwhile take ids too.
    return database->nextTaskId();
}

void AddContactGroupDlg::eventSet()
{
    const QString newName = xmlText(name->text().trimmed());
    // A name that ends up empty queues nothing and leaves the dialog open.
    if (newName.isEmpty())
        return;
    if (group) {
        if (newName != group->name) {
            auto *renamed = new qtContactGroupInfo(group->id, 0);
            // Local only while the id is negative: the list may keep a stale local id after the creation,
            // and a local id makes the rename create the group a second time.
            renamed->localid = group->id < 0 ? -group->id : 0;
            renamed->name = newName;
            changes += TaskItem(TaskType::CHANGE_GROUP, recordToVariant(renamed));
        }
        // The removals are queued before the additions.
        addRemovals();
        addNewContacts(groupId);
    } else {
        const int localId = takeLocalId();
        // The negative local id stands in as the group's id until the service gives it one; for
        // example, nextTaskId 17 gives group id -17 and localid 17, and its new members get
        // groupid -17.
        auto *created = new qtContactGroupInfo(-localId, 0);
        created->localid = localId;
        created->name = newName;
        changes += TaskItem(TaskType::CHANGE_GROUP, recordToVariant(created));
        addNewContacts(-localId);
    }
    // Only accepts; the tasks wait in changes for the caller.
    accept();
}

void AddContactGroupDlg::addRemovals()
{
    QList<int> removed;
    for (int top = 0; top < contacts->topLevelItemCount(); ++top) {
        const BaseContactInfo *record = rowOf(contacts->topLevelItem(top))->record();
        // Members of the edited group still in the left list are the ones moved out. This is
        // called only when editing, so groupId is never 0 here.
        if (record->type == ObjectType::Contact && record->groupid == groupId)
            removed += record->id;
    }
    if (removed.isEmpty())
        return;
    auto *request = new ObjectsRequest;
    request->objects.insert(ObjectType::Contact, removed);
    changes += TaskItem(TaskType::DELETE_OBJECT, recordToVariant(request));
}

void AddContactGroupDlg::addNewContacts(int newGroupId)
{
    for (int top = 0; top < contactsFinal->topLevelItemCount(); ++top) {
        const QTreeWidgetItem *row = contactsFinal->topLevelItem(top);
        const BaseContactInfo *record = rowOf(contactsFinal->topLevelItem(top))->record();
        // When editing, original members stay as they are; every other row, whether moved in,
        // Outlook or typed, is created as a new contact in the group.
        if (group && record->type == ObjectType::Contact && record->groupid == groupId)
            continue;
        const int localId = takeLocalId();
        auto *member = new qtContactInfo(-localId, 0);
        member->localid = localId;
        // The texts come from the row's name and number columns, 1 to 3.
        member->name = row->text(1);
        member->number = row->text(2);
        member->gsmnumber = row->text(3);
        member->groupid = newGroupId;
        changes += TaskItem(TaskType::CHANGE_CONTACT, recordToVariant(member));
    }
}
