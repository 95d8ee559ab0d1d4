// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "Shell.h"

#include "Service.h"

#include <QProcess>

namespace lp {

// Opens files by launching xdg-open as a detached process. One service object, created on first
// use with that opener, stands behind both Shell and SetShell.
TShell::~TShell() = default;

namespace {

TService<TShell>& Installed()
{
    static TXdgShell Opener;
    static TService<TShell> Service(Opener);
    return Service;
}

}  // namespace

TShell& Shell() { return Installed().Get(); }

void SetShell(TShell* Value) { Installed().Install(Value); }

QStringList XdgOpenArguments(const QString& File)
{
    const QString Argument = File.startsWith(QLatin1Char('-')) ? QStringLiteral("./") + File : File;
    return {QStringLiteral("xdg-open"), Argument};
}

void TXdgShell::Open(const QString& File, int)
{
    QStringList Arguments = XdgOpenArguments(File);
    // Taking the program name off leaves just the file as argument.
    const QString Program = Arguments.takeFirst();
    QProcess::startDetached(Program, Arguments);
}

}  // namespace lp
