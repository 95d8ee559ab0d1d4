// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The open-file dialog and the message box.
#pragma once

#include "labelpack_export.h"

#include "Controls.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace lp {

// --------------------------------------------------------------- open dialog

// Asks the user for a file to open with Qt's file dialog.
class LABELPACK_EXPORT TOpenDialog : public TComponent {
    // The class name, for when there is no object to ask ClassName().
    LP_CLASS_NAME(TOpenDialog)
public:
    // Its published properties: FileName, Filter, InitialDir, Title.
    static const TClassInfo& ClassInfo();
    // Empty file name, filter, folder and title.
    explicit TOpenDialog(TComponent* AOwner);

    //@{
    // The full path chosen by the last confirmed Execute; set beforehand, the
    // dialog starts at it (inside InitialDir when that is set).
    const QString& FileName() const { return FFileName; }
    void SetFileName(const QString& Value) { FFileName = Value; }
    //@}
    //@{
    // Pairs of description and patterns, all separated by "|":
    // "Text files|*.txt;*.text|All files|*".
    const QString& Filter() const { return FFilter; }
    void SetFilter(const QString& Value) { FFilter = Value; }
    //@}
    //@{
    // The folder the dialog starts in; empty: Qt's choice.
    const QString& InitialDir() const { return FInitialDir; }
    void SetInitialDir(const QString& Value) { FInitialDir = Value; }
    //@}
    //@{
    // The dialog's title; empty: Qt's own.
    const QString& Title() const { return FTitle; }
    void SetTitle(const QString& Value) { FTitle = Value; }
    //@}

    // Asks for a file; true and FileName the chosen full path when the user
    // confirms, false and FileName unchanged when the user cancels.
    bool Execute();

    // What Execute runs instead of Qt's file dialog: the chosen path, or
    // nullopt for a cancel. Tests install one; an empty runner restores the
    // real dialog.
    using TRunner = std::function<std::optional<QString>(TOpenDialog& Dialog)>;
    // Installs Runner for every open dialog of the program.
    static void SetRunner(TRunner Runner);

private:
    QString FFileName;
    QString FFilter;
    QString FInitialDir;
    QString FTitle;
};

// --------------------------------------------------------------- message box

// A modal message box with Text, Caption as its title and an OK button.
LABELPACK_EXPORT void ShowMessageBox(const QString& Text, const QString& Caption);
// What ShowMessageBox runs instead of the box; empty restores the box.
LABELPACK_EXPORT void SetMessageBoxRunner(std::function<void(const QString& Text, const QString& Caption)> Runner);

}  // namespace lp
