#pragma once

#include "TaskItem.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

// Reads a contacts file into the account a slice at a time, so that the window answers while a long file is
// read: a slice makes contacts of records, then stores and queues their changes as one unit (one disk sync
// for the slice, where one per contact held the window for most of the time), then lets the events that
// came meanwhile in. Each slice takes as many records as the last one's pace fits into sliceMs. No slice runs
// while a modal window is open (a question about ending the session counts what was queued before it, and
// nothing is queued under it). GUI thread only.
class ContactsImport : public QObject
{
    Q_OBJECT

public:
    static constexpr int sliceMs = 25;

    // Makes a new contact, shown at once, of one record's name, fax and SMS number: its change to queue;
    // none when the record makes no contact.
    using MakeContact =
        std::function<std::optional<TaskItem>(const QString &name, const QString &fax, const QString &sms)>;
    // Stores and queues one slice's changes; false when some could not be stored (the user has been told).
    using Queue = std::function<bool(const QList<TaskItem> &changes)>;

    // How the file's reading ended.
    enum class End {
        Read,     // to its end
        NotSaved, // after a slice whose changes could not all be stored: the rest of the file is not read
    };

    ContactsImport(MakeContact make, Queue queue, QObject *parent);
    ~ContactsImport() override;

    // Starts reading the file; false when it cannot be opened or another import runs.
    bool start(const QString &path);
    bool isRunning() const { return m_file != nullptr; }
    // Reads nothing further; finished is not emitted.
    void stop();

signals:
    // The reading ended; count records became contacts, all of them queued. path is the one start() was given.
    void finished(const QString &path, int count, ContactsImport::End end);

private:
    void readSlice();
    void end(End how);

    struct OpenFile;
    MakeContact m_make;
    Queue m_queue;
    std::unique_ptr<OpenFile> m_file;
    // Zero time: the next slice runs once the events that came meanwhile have been handled.
    QTimer m_nextSlice;
    QString m_path;
    int m_count = 0;
    // The records the next slice takes.
    int m_sliceRecords = 0;
};
