/*
 * Opens files on Linux through a detached xdg-open process, with a replaceable shell object in
 * front.
 */
#include "Shell.h"

#include <QProcess>

namespace lp {

TShell::~TShell() = default;

namespace {

TShell& LinuxShell()
{
    static TXdgShell Opener;
    return Opener;
}

TShell*& Installed()
{
    static TShell* Current = nullptr;
    return Current;
}

}  // namespace

TShell& Shell() { return Installed() ? *Installed() : LinuxShell(); }

// Value is kept as a bare pointer, never deleted here; null brings the built-in shell back.
void SetShell(TShell* Value) { Installed() = Value; }

QStringList XdgOpenArguments(const QString& File)
{
    // "-a.txt" becomes "./-a.txt", so xdg-open does not read it as an option.
    const QString Argument = File.startsWith(QLatin1Char('-')) ? QStringLiteral("./") + File : File;
    return {QStringLiteral("xdg-open"), Argument};
}

void TXdgShell::Open(const QString& File, int)
{
    QStringList Arguments = XdgOpenArguments(File);
    const QString Program = Arguments.takeFirst();
    QProcess::startDetached(Program, Arguments);
}

}  // namespace lp
