#pragma once

#include "AttachmentInfo.h"
#include "RestartTestCase.h"
#include "SendFaxRequest.h"

#include <QElapsedTimer>

// The base of the tests that run the real program on like sends the service made without an answer, each
// asked about: the questions it shows, and the user's answers given at the screen (BoxAnswerer).
class QuestionsTestCase : public RestartTestCase
{
protected:
    enum class Kind { Sms, Fax };

    static inline const QString smsText = QStringLiteral("Asked after a restart");
    static inline const QString faxNumber = QStringLiteral("+3314");

    static QString operationOf(Kind kind)
    {
        return kind == Kind::Sms ? QStringLiteral("sendSmsAsynchronous") : QStringLiteral("sendFaxRegister");
    }

    // The persisted tasks as last read, and when.
    QList<int> m_tasksLeft;
    QElapsedTimer m_tasksRead;

    // The persisted tasks, read at most twice a second in a wait: each read opens the cache beside the
    // program's.
    QList<int> tasksLeft()
    {
        if (!m_tasksRead.isValid() || m_tasksRead.hasExpired(500)) {
            m_tasksLeft = persistedTasks();
            m_tasksRead.start();
        }
        return m_tasksLeft;
    }

    void startAnswered()
    {
        m_tasksRead.invalidate();
        RestartTestCase::startAnswered();
    }

    // The questions whether a send goes again that the current start showed, each by its first paragraph.
    QStringList questions()
    {
        QStringList shown;
        for (const QString &line : outputLines()) {
            if (line.startsWith(ClientProcess::boxMark) && line.endsWith(QLatin1String("again?")))
                shown += line.mid(ClientProcess::boxMark.size());
        }
        return shown;
    }

    // The program's confirmations of the commands the current start was given.
    QStringList confirmations()
    {
        QStringList confirmed;
        for (const QString &line : outputLines()) {
            if (line.startsWith(ClientProcess::answeredMark) ||
                line.startsWith(ClientProcess::notAnsweredMark))
                confirmed += line;
        }
        return confirmed;
    }

    // The command given as the user gives it; the program's confirmation, empty when none came in time.
    QString give(const QString &command)
    {
        const qsizetype before = confirmations().size();
        if (!m_client->answer(command))
            return {};
        QString confirmation;
        // The confirmation tells whether it came.
        (void)QTest::qWaitFor(
            [&] {
                const QStringList confirmed = confirmations();
                confirmation = confirmed.value(before);
                return confirmed.size() > before;
            },
            runTimeoutMs);
        return confirmation;
    }

    int persistFax(int fax)
    {
        CacheDatabase cache;
        if (!cache.open())
            return 0;
        auto *request = new SendFaxRequest;
        request->taskid = cache.nextTaskId();
        request->numbers = {faxNumber};
        auto *attachment = new AttachmentInfo;
        attachment->filename = QStringLiteral("fax-%1.pdf").arg(fax);
        attachment->data =
            (QByteArrayLiteral("%PDF-1.4 the user's fax ") + QByteArray::number(fax)).toBase64();
        request->attachments = {attachment};
        const int taskId = request->taskid;
        TaskQueue queue(&cache);
        return queue.add(TaskType::SEND_FAX, recordToVariant(request)) ? taskId : 0;
    }

    // A reviewed user's like sends queued as a restart finds them, the first call to be dropped unread and
    // the others made with their answers cut.
    void queueLikeSends(Kind kind, int sends)
    {
        newUser(false);
        review();
        for (int send = 0; send < sends; ++send)
            QVERIFY((kind == Kind::Sms ? persistSend(smsText) : persistFax(send)) >= 1000);
        const QString operation = operationOf(kind);
        QVERIFY(m_standin.inject(operation, {{"kind", "drop"}, {"times", 1}, {"email", m_email}})
                    .value("ok")
                    .toBool());
        // The account's own fault goes before the one armed for any account.
        QVERIFY(m_standin.inject(operation, {{"kind", "close"}, {"times", sends - 1}}).value("ok").toBool());
    }

    // True once the current start shows that many questions.
    bool awaitQuestions(qsizetype shown, int timeoutMs = 2 * runTimeoutMs)
    {
        return QTest::qWaitFor([&] { return questions().size() >= shown; }, timeoutMs);
    }

    // Each question of the current start answered "No" as it comes, until no task is left and the operation
    // reached the service that many times, or nothing comes in time; how many were asked. (A read of the tasks
    // beside a start that recovers the cache may find none.)
    qsizetype answerEachNo(const QString &operation, int made)
    {
        qsizetype asked = 0;
        const auto settled = [&] { return tasksLeft().isEmpty() && reached(operation) >= made; };
        while (QTest::qWaitFor([&] { return questions().size() > asked || settled(); }, 3 * runTimeoutMs) &&
               questions().size() > asked) {
            ++asked;
            if (give("no") != ClientProcess::answeredMark + "no")
                break;
        }
        return asked;
    }
};
