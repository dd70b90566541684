#pragma once

#include "TaskItem.h"

#include <QObject>
#include <QTimer>
#include <memory>
#include <optional>

class ContactEditors;
class UserChanges;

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

    // How the file's reading ended.
    enum class End {
        Read,     // to its end
        NotSaved, // after a slice whose changes could not all be stored: the rest of the file is not read
    };

    // What the reading made of the file.
    struct Summary
    {
        int count = 0; // records that became contacts, all of them queued
        // The lines (from 1) of the records skipped: without a fax or SMS number; with a number that lacks
        // its country code (which a "+" put before it would turn into another country's number).
        QList<int> withoutNumber;
        QList<int> national;
        // The lines of the contacts whose names held characters that cannot be sent, made spaces.
        QList<int> controlsReplaced;
        QString encoding; // the file's, as decodeText() names it
        End end = End::Read;
    };

    enum class Start {
        Started,
        Busy,     // another import runs
        NoFile,   // nothing to read there
        NotText,  // an image, an archive or a program: nothing is made of it
        TooLarge, // above maxFileBytes: nothing is read
    };

    // Far more than any address book; the file is read at once, since its encoding is told by all of it.
    static constexpr qint64 maxFileBytes = 64 << 20;

    // The editors make each record's contact, shown at once; the changes store and queue each slice's.
    ContactsImport(ContactEditors &editors, UserChanges &changes, QObject *parent);
    ~ContactsImport() override;

    Start start(const QString &path);
    // What the user is told of a file that start() refused; empty when nothing is told (no file, busy).
    static QString refusal(Start start, const QString &path);
    // What the user is told of a reading beside its count: the lines skipped and why, what form a line has
    // when none could be used, an encoding other than UTF-8; empty when there is nothing of that.
    static QString report(const QString &path, const Summary &summary);
    bool isRunning() const { return m_file != nullptr; }
    // Reads nothing further; finished is not emitted.
    void stop();

signals:
    // The reading ended. path is the one start() was given.
    void finished(const QString &path, const ContactsImport::Summary &summary);

private:
    void readSlice();
    // The record's change to queue, or none (the reason noted in the summary).
    std::optional<TaskItem> take(const QStringList &fields, int line);
    void end(End how);

    struct OpenFile;
    ContactEditors &m_editors;
    UserChanges &m_changes;
    std::unique_ptr<OpenFile> m_file;
    // Zero time: the next slice runs once the events that came meanwhile have been handled.
    QTimer m_nextSlice;
    QString m_path;
    Summary m_summary;
    // The records the next slice takes.
    int m_sliceRecords = 0;
};
