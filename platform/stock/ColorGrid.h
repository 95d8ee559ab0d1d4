// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The colour grid: sixteen basic colours in one row.
#pragma once

#include "labelpack_export.h"

#include "Controls.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace lp {

class TColorGridWidget;

// How the cells are arranged: sixteen in one row is the one arrangement.
enum TGridOrdering : uint8_t { go16x1 };
// The names of TGridOrdering's values, for the form files.
extern LABELPACK_EXPORT const TEnumInfo GridOrderingInfo;

// Sixteen cells of the basic colours in one row of equal widths. The left
// button picks the foreground cell, following the mouse while held; a release
// inside the grid is a click.
class LABELPACK_EXPORT TColorGrid : public TWinControl {
    // The class name, for when there is no object to ask ClassName().
    LP_CLASS_NAME(TColorGrid)
public:
    // Its published properties: BackgroundEnabled, ForegroundIndex,
    // GridOrdering, OnClick, TabOrder.
    static const TClassInfo& ClassInfo();
    // Foreground cell 0 (black).
    explicit TColorGrid(TComponent* AOwner);
    // Unhooks the widget, so nothing it still sends reaches the control.
    ~TColorGrid() override;

    //@{
    // The foreground cell, kept within 0..15.
    int ForegroundIndex() const { return FForegroundIndex; }
    void SetForegroundIndex(int Value);
    //@}
    // The colour of the foreground cell.
    TColor ForegroundColor() const;
    //@{
    // Stored only: the right-button background cell is not offered.
    bool BackgroundEnabled() const { return FBackgroundEnabled; }
    void SetBackgroundEnabled(bool Value) { FBackgroundEnabled = Value; }
    //@}
    //@{
    // Stored only; go16x1 is the one arrangement.
    TGridOrdering GridOrdering() const { return FGridOrdering; }
    void SetGridOrdering(TGridOrdering Value) { FGridOrdering = Value; }
    //@}

    // The name of cell Index's colour, as a screen reader reads the cell.
    static QString CellName(int Index);
    // Left, Right, Home and End: the foreground cell moves, and a move
    // raises OnClick as a mouse release on that cell does.
    void KeyMove(int Index);

    const TWinControl* LabelledControl() const override { return this; }

private:
    friend class TColorGridWidget;

    int FForegroundIndex = 0;
    bool FBackgroundEnabled = true;
    TGridOrdering FGridOrdering = go16x1;
    TColorGridWidget* FGrid = nullptr;
};

}  // namespace lp
