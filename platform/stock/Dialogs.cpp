// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "Dialogs.h"

#include "StockCommon.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>

#include <utility>

namespace lp {

using namespace StockDetail;

// --------------------------------------------------------------- open dialog

namespace {

// Built on first use, so a runner can be installed even during static initialisation. The
// reference serves both to call the runner and to replace it.
TOpenDialog::TRunner& OpenDialogRunner()
{
    static TOpenDialog::TRunner Runner;
    return Runner;
}

// "Text files (*.txt)|*.txt|All|*" as Qt writes it: "Text files (*.txt);;All (*)".
// Qt reads the patterns from the last parentheses, so a description's own
// pattern list gives way to the one that follows it.
QString QtFileFilter(const QString& Filter)
{
    // Matches only a closing group that contains a star: "Text files (*.txt)" loses it, "Reports
    // (old)" stays whole.
    static const QRegularExpression OwnPatterns(QStringLiteral("\\s*\\([^()]*\\*[^()]*\\)$"));
    const QStringList Parts = Filter.split(QLatin1Char('|'));
    QStringList Result;
    // Takes the parts in pairs. A last description without patterns is dropped, and an empty
    // filter gives an empty result.
    for (int I = 0; I + 1 < Parts.size(); I += 2) {
        QString Description = Parts[I].trimmed();
        Description.remove(OwnPatterns);
        QStringList Patterns = Parts[I + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& Pattern : Patterns)
            Pattern = Pattern.trimmed();
        // The two-argument arg fills both places in one pass, so a "%2" inside a description is
        // left alone.
        Result << QStringLiteral("%1 (%2)").arg(Description, Patterns.join(QLatin1Char(' ')));
    }
    return Result.join(QStringLiteral(";;"));
}

std::optional<QString> RunFileDialog(const TOpenDialog& Dialog)
{
    QString Start = Dialog.InitialDir();
    // With InitialDir "/data", "a.txt" starts at "/data/a.txt"; filePath returns an absolute file
    // name unchanged, so that one overrides the folder.
    if (!Dialog.FileName().isEmpty())
        Start = Dialog.InitialDir().isEmpty() ? Dialog.FileName() : QDir(Dialog.InitialDir()).filePath(Dialog.FileName());
    const QString Title = Dialog.Title().isEmpty() ? QFileDialog::tr("Open") : Dialog.Title();
    const QString Chosen =
        QFileDialog::getOpenFileName(QApplication::activeWindow(), Title, Start, QtFileFilter(Dialog.Filter()));
    // Qt reports a cancel as an empty path.
    if (Chosen.isEmpty())
        return std::nullopt;
    return QFileInfo(Chosen).absoluteFilePath();
}

}  // namespace

TOpenDialog::TOpenDialog(TComponent* AOwner) : TComponent(AOwner) {}

void TOpenDialog::SetRunner(TRunner Runner) { OpenDialogRunner() = std::move(Runner); }

bool TOpenDialog::Execute()
{
    // A runner's path is stored as it comes; only RunFileDialog makes it absolute.
    const std::optional<QString> Chosen = OpenDialogRunner() ? OpenDialogRunner()(*this) : RunFileDialog(*this);
    if (!Chosen)
        return false;
    FFileName = *Chosen;
    return true;
}

const TClassInfo& TOpenDialog::ClassInfo()
{
    using P = Published<TOpenDialog>;
    static const TClassInfo Info{
        QStringLiteral("TOpenDialog"),
        nullptr,
        {
            P::Str("FileName", &TOpenDialog::FileName, &TOpenDialog::SetFileName),
            P::Str("Filter", &TOpenDialog::Filter, &TOpenDialog::SetFilter),
            P::Str("InitialDir", &TOpenDialog::InitialDir, &TOpenDialog::SetInitialDir),
            P::Str("Title", &TOpenDialog::Title, &TOpenDialog::SetTitle),
        },
        Maker<TOpenDialog>(),
    };
    return Info;
}

// --------------------------------------------------------------- message box

namespace {
std::function<void(const QString&, const QString&)>& MessageBoxRunner()
{
    static std::function<void(const QString&, const QString&)> Runner;
    return Runner;
}
}  // namespace

void SetMessageBoxRunner(std::function<void(const QString& Text, const QString& Caption)> Runner)
{
    MessageBoxRunner() = std::move(Runner);
}

void ShowMessageBox(const QString& Text, const QString& Caption)
{
    if (MessageBoxRunner()) {
        MessageBoxRunner()(Text, Caption);
        return;
    }
    // exec blocks until the user closes the box.
    QMessageBox Box(QMessageBox::NoIcon, Caption, Text, QMessageBox::Ok, QApplication::activeWindow());
    Box.exec();
}

}  // namespace lp
