// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// A label that shows a file path on one line, replacing leading folders with
// "..." until it fits its width.
#pragma once

#include "labelpack_export.h"

#include "StdCtrls.h"

#include <functional>

namespace lp {

// The width in pixels a text takes.
using TTextMeasure = std::function<int(const QString& Text)>;

// Replaces one more leading folder of Folder (a path's folder part, ending in
// Separator) with "...": "/a/b/" gives "/.../b/", then "/.../". A folder whose
// name begins with a period loses its first four characters the same way as
// an earlier "...".
LABELPACK_EXPORT void DropFirstFolder(QString& Folder, QChar Separator);

// Path, or the first shortening of it whose width is at most MaxWidth: leading
// folders give way to "..." one by one, then (with "\\" only) the drive, then
// the periods, leaving the name part alone, which may still be too wide. With
// "\\" a drive ("C:") is kept until only periods are left after it, and a
// colon also ends the folder part. Width must not grow when characters are
// taken out of a text: the shortenings are bisected, not all measured.
LABELPACK_EXPORT QString FitFileName(const QString& Path, const TTextMeasure& Width, int MaxWidth, QChar Separator);

// Name with each control character as a visible symbol of its own (a line
// break as U+240A), so the name shows on one line.
LABELPACK_EXPORT QString VisibleFileName(const QString& Name);

// A label that paints FileName, shortened to its width, in place of its
// caption.
class LABELPACK_EXPORT TFileNameLabel : public TCustomLabel {
    // The name the form reader knows the class by.
    LP_CLASS_NAME(TFileNameLabel)
public:
    // About and FileName among the platform label's.
    static const TClassInfo& ClassInfo();
    // Keeps the size it is given: its text never sizes it.
    explicit TFileNameLabel(TComponent* AOwner);

    // Stored with the form and otherwise unused.
    const QString& About() const { return FAbout; }
    // Only stores; nothing repaints.
    void SetAbout(const QString& Value) { FAbout = Value; }
    // Shortened at every paint against the current width; compared exactly,
    // letter case included.
    const QString& FileName() const { return FFileName; }
    // Repaints later; the same value does nothing.
    void SetFileName(const QString& Value);

    // The path as painted at the current width, and the whole path.
    QString AccessibleName() const override;
    QString AccessibleDescription() const override { return FFileName; }

protected:
    // Measures and draws in the canvas's own font, never the label's Font, so
    // the shortening always matches what is drawn. The caption is not shown.
    void Paint() override;

private:
    // FileName shortened to the width, measured by Canvas as painting does.
    QString ShownFileName(const TCanvas& Canvas) const;

    QString FAbout;
    QString FFileName;
    // The last shortening and what it was made for: a repaint with the same
    // name, width and font shows it again without measuring.
    struct TFit {
        QString FileName;
        int Width = -1;
        QFont Font;
        qreal PixelRatio = 0;
        QString Text;
    };
    mutable TFit FLastFit;
};

}  // namespace lp
