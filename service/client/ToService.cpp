/*
 * Turns the client's Qt values into the service binding's request structures. Text becomes UTF-8
 * strings, lists become binding arrays allocated with new, and each send or forward records
 * qelvoxAppId as its app. The ObjectsID and ObjectData arrays each have a free function that
 * undoes their allocations, and account fields are copied through the member-pointer tables of
 * AccountFields.
 */
#include "ToService.h"

#include "AccountFields.h"
#include "BindingTypes.h"
#include "ForwardEntry.h"
#include "ObjectRef.h"
#include "ObjectsRequest.h"
#include "SendFaxRequest.h"
#include "SendSmsRequest.h"
#include "qtAccountInfo.h"
#include "qtContactGroupInfo.h"
#include "qtContactInfo.h"

std::string utf8(const QString &text)
{
    // Whole, a NUL included: the binding's writer puts a space for it rather than losing the rest of the text.
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), size_t(bytes.size()));
}

ArrayOfInteger *toArrayOfInteger(const QList<int> &values)
{
    // The array and its elements come from new and new[], so whoever releases them must use delete
    // and delete[]. An empty list still gets a zero-length array with size 0.
    auto *array = new ArrayOfInteger;
    array->__size = int(values.size());
    array->__ptr = new int[values.size()];
    std::copy(values.cbegin(), values.cend(), array->__ptr);
    return array;
}

ArrayOfString *toArrayOfString(const QStringList &texts)
{
    auto *array = new ArrayOfString;
    array->__size = int(texts.size());
    array->__ptr = new std::string[texts.size()];
    for (int i = 0; i < array->__size; ++i)
        array->__ptr[i] = utf8(texts.at(i));
    return array;
}

// Each key of the request's map becomes one ObjectsID entry, in the map's iteration order. For
// example, {1: [5, 7], 3: [2]} gives two entries: type 1 with ids 5 and 7, then type 3 with id 2.
void toArrayOfObjectsID(const ObjectsRequest &request, ArrayOfObjectsID &array)
{
    array.__size = int(request.objects.size());
    // With no objects, __ptr is left as it was, so the caller's array should start out null.
    if (array.__size == 0)
        return;
    array.__ptr = new ObjectsID *[array.__size];
    int index = 0;
    for (auto it = request.objects.cbegin(); it != request.objects.cend(); ++it, ++index) {
        auto *entry = new ObjectsID;
        entry->type = it.key();
        entry->ids = toArrayOfInteger(it.value());
        array.__ptr[index] = entry;
    }
}

// Frees each entry's id array, then the entry, then the pointer array. Resetting to null and zero
// makes a second call do nothing.
void freeArrayOfObjectsID(ArrayOfObjectsID &array)
{
    for (int i = 0; array.__ptr && i < array.__size; ++i) {
        ObjectsID *entry = array.__ptr[i];
        if (entry && entry->ids) {
            delete[] entry->ids->__ptr;
            delete entry->ids;
        }
        delete entry;
    }
    delete[] array.__ptr;
    array.__ptr = nullptr;
    array.__size = 0;
}

// One ObjectData per reference, in list order, holding only its object id and type.
void toArrayOfObjectData(ArrayOfObjectData &array, const QList<ObjectRef> &objects)
{
    array.__size = int(objects.size());
    if (array.__size == 0)
        return;
    array.__ptr = new ObjectData *[array.__size];
    for (int i = 0; i < array.__size; ++i) {
        auto *entry = new ObjectData;
        entry->object = objects.at(i).object;
        entry->type = objects.at(i).type;
        array.__ptr[i] = entry;
    }
}

void freeArrayOfObjectData(ArrayOfObjectData &array)
{
    for (int i = 0; array.__ptr && i < array.__size; ++i)
        delete array.__ptr[i];
    delete[] array.__ptr;
    array.__ptr = nullptr;
    array.__size = 0;
}

void toForwardInfo(const ForwardEntry &entry, ForwardInfo &info)
{
    info.id = entry.objectid;
    info.type = entry.objecttype;
    info.forward = entry.forward;
    info.to = utf8(entry.to);
    info.app = qelvoxAppId;
}

void toSendSmsInfo(const SendSmsRequest &request, SendSmsInfo &info)
{
    info.numbers = toArrayOfString(request.numbers);
    info.unicode = request.unicode;
    info.content = utf8(request.content);
    info.app = qelvoxAppId;
}

void toSendFaxInfo(const SendFaxRequest &request, SendFaxInfo &info)
{
    info.numbers = toArrayOfString(request.numbers);
    info.dithering = request.dithering;
    info.coverpage = request.coverpage;
    info.content = utf8(request.content);
    info.desc = utf8(request.header);
    // The service counts the pages of the attached documents itself.
    info.pages = -1;
    info.app = qelvoxAppId;
}

void toContactGroupInfo(const qtContactGroupInfo &group, ContactGroupInfo &info)
{
    info.id = group.id;
    info.name = utf8(group.name);
}

void toContactInfo(const qtContactInfo &contact, ContactInfo &info)
{
    info.groupid = contact.groupid;
    info.id = contact.id;
    info.name = utf8(contact.name);
    info.number = utf8(contact.number);
    info.gsmnumber = utf8(contact.gsmnumber);
}

// Each table pair names a member here and one in the binding's AccountInfo. Text goes through
// utf8, and numbers are copied as they are.
void toAccountInfo(const qtAccountInfo &account, AccountInfo &info)
{
    for (const AccountFields::Text &field : AccountFields::texts)
        info.*field.service = utf8(account.*field.local);
    for (const AccountFields::Number &field : AccountFields::numbers)
        info.*field.service = account.*field.local;
}
