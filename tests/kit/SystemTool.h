#pragma once

#include <QString>
#include <QStringList>

// Runs a system tool (mount, useradd, ...) to its end. True when it ended with exit code 0; otherwise error
// names the command and what it printed, and exitCode is its exit code (-1 when it did not end normally).
bool runSystemTool(const QString &program, const QStringList &arguments, QString &error, int &exitCode);
