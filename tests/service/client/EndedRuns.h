#pragma once

#include "TaskExecuter.h"

#include <QObject>
#include <QTest>
#include <vector>

// The runs an executer hands over, kept in their order for the test to read.
class EndedRuns
{
public:
    explicit EndedRuns(TaskExecuter &executer)
    {
        QObject::connect(&executer, &TaskExecuter::runEnded, &m_receiver,
                         [this](TaskRun &run) { m_runs.push_back(std::move(run)); });
    }

    // Whether another run was handed over within the time.
    bool waitForNext(int timeoutMs)
    {
        const size_t before = m_runs.size();
        return QTest::qWaitFor([&] { return m_runs.size() > before; }, timeoutMs);
    }
    int size() const { return int(m_runs.size()); }
    const TaskRun &last() const { return m_runs.back(); }

private:
    QObject m_receiver;
    std::vector<TaskRun> m_runs;
};
