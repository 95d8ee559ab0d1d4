// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The shell's "Open" action: hands a document, a program or a web address to
// whatever the desktop opens it with.
#pragma once

#include "labelpack_export.h"

#include <QString>
#include <QStringList>

namespace lp {

// Window-show commands of the "Open" action, by their Win32 values. They say
// how the window of whatever is started should first appear.
constexpr int SW_HIDE = 0;
// Shows the window at its normal size and place, restoring it.
constexpr int SW_SHOWNORMAL = 1;
// Shows the window minimised.
constexpr int SW_SHOWMINIMIZED = 2;
// Shows the window maximised.
constexpr int SW_MAXIMIZE = 3;
// The same as SW_MAXIMIZE.
constexpr int SW_SHOWMAXIMIZED = 3;
// Shows the window at its last size and place without taking the focus.
constexpr int SW_SHOWNOACTIVATE = 4;
// Shows the window at its current size and place.
constexpr int SW_SHOW = 5;
// Minimises the window, activating the next one.
constexpr int SW_MINIMIZE = 6;
// Shows the window minimised without taking the focus.
constexpr int SW_SHOWMINNOACTIVE = 7;
// Shows the window at its current size and place without taking the focus.
constexpr int SW_SHOWNA = 8;
// Restores a minimised or maximised window.
constexpr int SW_RESTORE = 9;
// The show state the program itself was started with.
constexpr int SW_SHOWDEFAULT = 10;

// What opens a document, a program or a web address; SetShell installs another.
class LABELPACK_EXPORT TShell {
public:
    // Nothing to release.
    virtual ~TShell();
    // Starts opening File and returns without waiting. Failures, an empty
    // File among them, are left to the opener and reported to no one.
    virtual void Open(const QString& File, int ShowCommand) = 0;
};

// The opener in use: the Linux one unless another was installed.
LABELPACK_EXPORT TShell& Shell();
// Installs Value (not owned, kept alive by the caller); nullptr returns to
// the Linux opener.
LABELPACK_EXPORT void SetShell(TShell* Value);

// The Linux opener: xdg-open started directly with the file as its one
// argument, never through a command interpreter, so no character of the file
// means anything but itself. Show commands have no meaning there.
class TXdgShell : public TShell {
public:
    // Starts xdg-open on File; ShowCommand is ignored.
    void Open(const QString& File, int ShowCommand) override;
};

// xdg-open's argument vector for File, program name first. xdg-open reads
// any argument beginning with "-" as an option and knows no "--", so such a
// File (which cannot be a URL: schemes start with a letter) goes as "./"
// followed by File: the same relative path, no longer an option.
QStringList XdgOpenArguments(const QString& File);

}  // namespace lp
