#pragma once

class ObjectsRequest;
class TaskItem;

// Replaces the local id of a record made here with the id the service gave it, in every field of a queued
// change's record that may name it: the record's own id, a contact's group, a move's folders, the objects a
// request names.
class LocalIdRewrite
{
public:
    LocalIdRewrite(int localId, int serviceId) : m_localId(localId), m_serviceId(serviceId) {}

    void applyTo(const TaskItem &item) const;

private:
    void applyTo(ObjectsRequest &request) const;
    // True when the field held the local id and now holds the service's.
    bool replace(int &field) const
    {
        if (field != m_localId)
            return false;
        field = m_serviceId;
        return true;
    }

    const int m_localId;
    const int m_serviceId;
};
