#include "ColorGrid.h"

#include "StockCommon.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <array>

namespace lp {

using namespace StockDetail;

const TEnumInfo GridOrderingInfo{"TGridOrdering", {"go16x1"}};

namespace {

constexpr int GridCells = 16;

constexpr std::array<TColor, GridCells> GridColors = {{
    clBlack, clMaroon, clGreen, clOlive, clNavy, clPurple, clTeal, clSilver,
    clGray, clRed, clLime, clYellow, clBlue, clFuchsia, clAqua, clWhite,
}};

// Painting and hit-testing share this: cell Index spans x from
// Index * Width / 16 up to (Index + 1) * Width / 16.
QRect CellRect(int Index, const QSize& Size)
{
    const int Left = Index * Size.width() / GridCells;
    const int Right = (Index + 1) * Size.width() / GridCells;
    return QRect(Left, 0, Right - Left, Size.height());
}

int CellAt(const QPoint& Point, const QSize& Size)
{
    for (int I = 0; I < GridCells; ++I)
        if (CellRect(I, Size).contains(Point))
            return I;
    return -1;
}

// Black on light cells, white on dark ones.
QColor MarkColor(TColor Cell)
{
    const int Luma = (GetRValue(Cell) * 299 + GetGValue(Cell) * 587 + GetBValue(Cell) * 114) / 1000;
    return Luma > 128 ? Qt::black : Qt::white;
}

}  // namespace

class TColorGridWidget : public QWidget {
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
        for (int Inset : {2, 3})
            Painter.drawRect(Cell.adjusted(Inset, Inset, -Inset - 1, -Inset - 1));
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
        if (FPressed)
            Select(Event->position().toPoint());
    }

    void mouseReleaseEvent(QMouseEvent* Event) override
    {
        if (!Control || Event->button() != Qt::LeftButton || !FPressed)
            return;
        FPressed = false;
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

TColorGrid::TColorGrid(TComponent* AOwner)
    : TWinControl(AOwner, new TColorGridWidget), FGrid(static_cast<TColorGridWidget*>(Handle()))
{
    FGrid->Control = this;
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
    FForegroundIndex = Value;
    Invalidate();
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
