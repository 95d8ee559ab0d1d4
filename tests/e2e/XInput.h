// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// Real input for the end-to-end tests: xdotool run with an argument vector,
// and waiting for what the input should bring while the event loop runs.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStringList>
#include <QThread>

#include <functional>

namespace lp {

// How xdotool ended, and what it printed.
struct TRun {
    int Code = -1;
    QString Out;
};

// Runs xdotool with an argument vector. The event loop keeps running
// meanwhile, so this process can hand its clipboard to the program.
inline TRun Xdo(const QStringList& Args)
{
    QProcess P;
    P.start(QStringLiteral("xdotool"), Args);
    if (!P.waitForStarted())
        return {};
    // The loop may see the end first; waitForFinished then reports false.
    while (P.state() != QProcess::NotRunning && !P.waitForFinished(10))
        QCoreApplication::processEvents();
    return {P.exitStatus() == QProcess::NormalExit ? P.exitCode() : -1, QString::fromUtf8(P.readAllStandardOutput())};
}

// Polls Done with the event loop running; false once Ms have passed.
inline bool WaitFor(const std::function<bool()>& Done, int Ms)
{
    QDeadlineTimer Deadline(Ms);
    while (!Done()) {
        if (Deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(20);
    }
    return true;
}

}  // namespace lp
