// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "ColorGrid.h"

#include "StockCommon.h"

#include "Accessibility.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <array>

namespace lp {

using namespace StockDetail;

const TEnumInfo GridOrderingInfo{"TGridOrdering", {"go16x1"}};

namespace {

constexpr int GridCells = 16;

// The position in this table is the foreground index, so reordering it changes which colour a
// stored index selects.
constexpr std::array<TColor, GridCells> GridColors = {{
    clBlack, clMaroon, clGreen, clOlive, clNavy, clPurple, clTeal, clSilver,
    clGray, clRed, clLime, clYellow, clBlue, clFuchsia, clAqua, clWhite,
}};

// Painting and hit-testing share this: cell Index spans x from
// Index * Width / 16 up to (Index + 1) * Width / 16.
QRect CellRect(int Index, const QSize& Size)
{
    // Multiplying before dividing spreads the leftover pixels: at width 100, cell 2 spans 12 to 18
    // and cell 3 spans 18 to 25. Each right edge is the next cell's left edge, so no gaps open and
    // cell 15 ends at the full width.
    const int Left = Index * Size.width() / GridCells;
    const int Right = (Index + 1) * Size.width() / GridCells;
    return QRect(Left, 0, Right - Left, Size.height());
}

int CellAt(const QPoint& Point, const QSize& Size)
{
    // Below 16 pixels of width some cells are empty and contain no point, so they cannot be hit.
    for (int I = 0; I < GridCells; ++I)
        if (CellRect(I, Size).contains(Point))
            return I;
    return -1;
}

// Black on light cells, white on dark ones.
QColor MarkColor(TColor Cell)
{
    // The weights add up to 1000, so the result stays within 0..255. Red gives 76 and a white
    // mark, yellow 225 and a black one; gray gives exactly 128, which still counts as dark.
    const int Luma = (GetRValue(Cell) * 299 + GetGValue(Cell) * 587 + GetBValue(Cell) * 114) / 1000;
    return Luma > 128 ? Qt::black : Qt::white;
}

}  // namespace

class TColorGridWidget : public TControlWidget<QWidget> {
public:
    TColorGrid* Control = nullptr;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!Control)
            return;
        QPainter Painter(this);
        for (int I = 0; I < GridCells; ++I)
            Painter.fillRect(CellRect(I, size()), ToQColor(GridColors[static_cast<size_t>(I)]));
        // A frame two pixels thick, two pixels inside the selected cell.
        const int Selected = Control->ForegroundIndex();
        Painter.setPen(MarkColor(GridColors[static_cast<size_t>(Selected)]));
        Painter.setBrush(Qt::NoBrush);
        const QRect Cell = CellRect(Selected, size());
        // drawRect paints one pixel beyond the rectangle's width and height, hence the extra -1.
        // In a cell covering x 0..9, inset 2 draws its sides at 2 and 7, leaving two pixels free
        // on both sides.
        for (int Inset : {2, 3})
            Painter.drawRect(Cell.adjusted(Inset, Inset, -Inset - 1, -Inset - 1));
        if (ShowsFocus(this))
            DrawFocusFrame(Painter, Cell, MarkColor(GridColors[static_cast<size_t>(Selected)]));
    }

    void focusInEvent(QFocusEvent* Event) override
    {
        QWidget::focusInEvent(Event);
        update();
        if (Control)
            AccessibleItemFocused(this, Control->ForegroundIndex());
    }
    void focusOutEvent(QFocusEvent* Event) override
    {
        QWidget::focusOutEvent(Event);
        update();
    }

    void keyPressEvent(QKeyEvent* Event) override
    {
        const int Selected = Control ? Control->ForegroundIndex() : 0;
        int Index = -1;
        // Arrows on the numeric pad carry KeypadModifier and still count; with Shift, Ctrl or Alt
        // held, Index stays -1.
        if ((Event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            switch (Event->key()) {
            case Qt::Key_Left:
                Index = std::max(0, Selected - 1);
                break;
            case Qt::Key_Right:
                Index = std::min(GridCells - 1, Selected + 1);
                break;
            case Qt::Key_Home:
                Index = 0;
                break;
            case Qt::Key_End:
                Index = GridCells - 1;
                break;
            default:
                break;
            }
        }
        // The base class ignores a key it has no use for, which lets it travel on to the parent.
        // Left on cell 0 does not come this way: its Index is 0, so the key is used up without a
        // move.
        if (!Control || Index < 0) {
            QWidget::keyPressEvent(Event);
            return;
        }
        KeyboardUsed(this);
        Control->KeyMove(Index);
    }

    void mousePressEvent(QMouseEvent* Event) override
    {
        if (!Control || Event->button() != Qt::LeftButton)
            return;
        FPressed = true;
        Select(Event->position().toPoint());
    }

    void mouseMoveEvent(QMouseEvent* Event) override
    {
        // Qt keeps sending moves here while the button is held, even outside the widget; there
        // CellAt returns -1 and the last cell stays selected.
        if (FPressed)
            Select(Event->position().toPoint());
    }

    void mouseReleaseEvent(QMouseEvent* Event) override
    {
        if (!Control || Event->button() != Qt::LeftButton || !FPressed)
            return;
        // Cleared before Click, so a handler that runs its own event loop does not leave the drag
        // going.
        FPressed = false;
        // A release outside keeps the colour already picked but raises no click.
        if (rect().contains(Event->position().toPoint()))
            lp::SafeCall([this] { Control->Click(); });
    }

private:
    void Select(const QPoint& Point)
    {
        const int Cell = CellAt(Point, size());
        if (Control && Cell >= 0)
            Control->SetForegroundIndex(Cell);
    }

    bool FPressed = false;
};

namespace {

// The grid as a screen reader reads it: a list of cells named by their
// colours, the foreground cell the selected one.
class TAccessibleColorGrid : public TAccessibleItems {
public:
    explicit TAccessibleColorGrid(QWidget* Widget) : TAccessibleItems(Widget, QAccessible::List, QAccessible::ListItem)
    {
    }

    int ItemCount() const override { return GridCells; }
    QString ItemName(int Index) const override { return TColorGrid::CellName(Index); }
    QRect ItemRect(int Index) const override { return CellRect(Index, widget()->size()); }
    bool ItemSelected(int Index) const override
    {
        const auto* Grid = static_cast<const TColorGridWidget*>(widget());
        return Grid->Control && Grid->Control->ForegroundIndex() == Index;
    }
    // What a click on the cell does.
    void SelectItem(int Index) override
    {
        if (TColorGrid* Control = static_cast<const TColorGridWidget*>(widget())->Control) {
            Control->SetForegroundIndex(Index);
            Control->Click();
        }
    }
};

}  // namespace

TColorGrid::TColorGrid(TComponent* AOwner)
    : TWinControl(AOwner, new TColorGridWidget), FGrid(static_cast<TColorGridWidget*>(Handle()))
{
    InstallAccessibleInterface<TColorGridWidget, TAccessibleColorGrid>();
    FGrid->Control = this;
    FGrid->setFocusPolicy(Qt::StrongFocus);
    // At 160 pixels every cell is exactly ten wide.
    SetBounds(0, 0, 160, 20);
}

TColorGrid::~TColorGrid()
{
    if (Handle())
        FGrid->Control = nullptr;
}

void TColorGrid::SetForegroundIndex(int Value)
{
    Value = std::clamp(Value, 0, GridCells - 1);
    if (Value == FForegroundIndex)
        return;
    const int Old = FForegroundIndex;
    FForegroundIndex = Value;
    Invalidate();
    AccessibleItemDeselected(FGrid, Old);
    AccessibleItemSelected(FGrid, Value);
}

void TColorGrid::KeyMove(int Index)
{
    if (Index == FForegroundIndex)
        return;
    // The index changes before Click, so an OnClick handler already sees the new colour.
    SetForegroundIndex(Index);
    lp::SafeCall([this] { Click(); });
}

// clMaroon gives "Maroon"; an index outside 0..15 or a colour without an identifier gives an empty
// string.
QString TColorGrid::CellName(int Index)
{
    if (Index < 0 || Index >= GridCells)
        return {};
    // The colour's identifier without its "cl".
    return ColorToIdent(GridColors[static_cast<size_t>(Index)]).value_or(QString()).mid(2);
}

TColor TColorGrid::ForegroundColor() const { return GridColors[static_cast<size_t>(FForegroundIndex)]; }

const TClassInfo& TColorGrid::ClassInfo()
{
    using P = Published<TColorGrid>;
    static const TClassInfo Info{
        QStringLiteral("TColorGrid"),
        &TWinControl::ClassInfo(),
        {
            P::Bool("BackgroundEnabled", &TColorGrid::BackgroundEnabled, &TColorGrid::SetBackgroundEnabled, true),
            P::Int<int>("ForegroundIndex", &TColorGrid::ForegroundIndex, &TColorGrid::SetForegroundIndex, 0),
            P::Enum<TGridOrdering>("GridOrdering", &TColorGrid::GridOrdering, &TColorGrid::SetGridOrdering,
                                   GridOrderingInfo, std::nullopt),
            TabOrderProp(),
            CP::OnClick(),
        },
        Maker<TColorGrid>(),
    };
    return Info;
}

}  // namespace lp
