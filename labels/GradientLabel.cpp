// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "GradientLabel.h"

#include "Bitmap.h"
#include "ControlTables.h"
#include "TypInfo.h"

#include <algorithm>
#include <climits>
#include <limits>

namespace lp {

// ------------------------------------------------------------------ gradient

TGradient::TGradient(TGradientLabel* ALabel) : FLabel(ALabel) {}

void TGradient::SetEndColor(TColor Value)
{
    if (Value == FEndColor)
        return;
    FEndColor = Value;
    Changed();
}

void TGradient::SetStartColor(TColor Value)
{
    if (Value == FStartColor)
        return;
    FStartColor = Value;
    Changed();
}

void TGradient::SetCount(int32_t Value)
{
    if (Value == FCount)
        return;
    FCount = Value;
    Changed();
}

void TGradient::Changed()
{
    if (!FLabel)
        return;
    FLabel->BuildColorTable();
    FLabel->Invalidate();
}

void TGradient::Assign(const TPersistent* Source)
{
    const auto* Other = dynamic_cast<const TGradient*>(Source);
    if (!Other) {
        TPersistent::Assign(Source);
        return;
    }
    SetEndColor(Other->EndColor());
    SetCount(Other->Count());
    SetStartColor(Other->StartColor());
}

// -------------------------------------------------------------- shadow props

TShadowProps::TShadowProps(TGradientLabel* ALabel) : FLabel(ALabel) {}

void TShadowProps::SetDirection(TShadowDirection Value)
{
    if (Value == FDirection)
        return;
    FDirection = Value;
    Changed();
}

void TShadowProps::SetOffset(int32_t Value)
{
    if (Value == FOffset)
        return;
    FOffset = Value;
    Changed();
}

void TShadowProps::SetShadowColor(TColor Value)
{
    if (Value == FShadowColor)
        return;
    FShadowColor = Value;
    Changed();
}

// The band colours do not depend on the shadow: a repaint is enough.
void TShadowProps::Changed()
{
    if (FLabel)
        FLabel->Invalidate();
}

void TShadowProps::Assign(const TPersistent* Source)
{
    const auto* Other = dynamic_cast<const TShadowProps*>(Source);
    if (!Other) {
        TPersistent::Assign(Source);
        return;
    }
    SetDirection(Other->Direction());
    SetOffset(Other->Offset());
    SetShadowColor(Other->ShadowColor());
}

// ------------------------------------------------------------- the label

namespace {

// Signs of the shadow's shift along x and y, by direction.
constexpr std::array<TPoint, 4> ShadowSigns = {{{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};

// Any offset is stored; one beyond this already leaves every control, and
// keeping to it spares the text call's coordinate arithmetic an overflow.
constexpr int MaxShadowShift = 1 << 24;

// A raw direction beyond the enumeration falls down-right, as a new label's.
TPoint ShadowShift(const TShadowProps& Props)
{
    const size_t Index = std::min<size_t>(Props.Direction(), ShadowSigns.size() - 1);
    const int Offset = std::clamp(Props.Offset(), -MaxShadowShift, MaxShadowShift);
    return {ShadowSigns[Index].X * Offset, ShadowSigns[Index].Y * Offset};
}

int ClampToInt(int64_t Value)
{
    return static_cast<int>(std::clamp<int64_t>(Value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Where a caption Size long starts in Room: divisions truncate toward zero,
// so a caption larger than the control starts before it and is clipped.
// Worked in 64 bits: a control may be given any int size, and one far
// taller (or wider) than its caption, or negative, leaves no room for the
// difference in an int.
int CaptionLeft(TAlignment Alignment, int Room, int Size)
{
    switch (Alignment) {
    case taRightJustify: return ClampToInt(int64_t{Room} - Size);
    case taCenter: return ClampToInt((int64_t{Room} - Size) / 2);
    default: return 0;
    }
}

int CaptionTop(TTextLayout Layout, int Room, int Size)
{
    switch (Layout) {
    case tlBottom: return ClampToInt(int64_t{Room} - Size);
    case tlCenter: return ClampToInt((int64_t{Room} - Size) / 2);
    default: return 0;
    }
}

}  // namespace

TGradientLabel::TGradientLabel(TComponent* AOwner)
    : TSelfDrawnLabel(AOwner),
      FShadowProps(std::make_unique<TShadowProps>(this)),
      FGradient(std::make_unique<TGradient>(this))
{
    BuildColorTable();
}

TGradientLabel::~TGradientLabel() = default;

void TGradientLabel::SetShadow(bool Value)
{
    if (Value == FShadow)
        return;
    FShadow = Value;
    Invalidate();
}

int TGradientLabel::BandCount() const { return std::clamp(FGradient->Count(), 1, ColorTableSize); }

void TGradientLabel::BuildColorTable()
{
    // Resolved here, not at paint time: a change of the system's colours shows
    // only after the next change of the gradient.
    const TColor Start = ColorToRGB(FGradient->StartColor());
    const TColor End = ColorToRGB(FGradient->EndColor());
    const int R0 = GetRValue(Start);
    const int G0 = GetGValue(Start);
    const int B0 = GetBValue(Start);
    const int DR = GetRValue(End) - R0;
    const int DG = GetGValue(End) - G0;
    const int DB = GetBValue(End) - B0;
    const int N = BandCount();
    for (int I = 0; I < N; ++I)
        FColorTable[static_cast<size_t>(I)] = RGB(R0 + MulDiv(I, DR, N), G0 + MulDiv(I, DG, N), B0 + MulDiv(I, DB, N));
}

void TGradientLabel::DrawGradient(TCanvas& Canvas, int W, int H) const
{
    // Straight onto the canvas: the bands meet edge to edge from 0 to W, so an
    // off-screen bitmap copied over would show exactly the same pixels. The
    // caller's brush is given back as it was.
    const TBrush Saved = Canvas.Brush();
    Canvas.Brush().Style = TBrushStyle::bsSolid;
    const int N = BandCount();
    for (int I = 0; I < N; ++I) {
        Canvas.Brush().Color = FColorTable[static_cast<size_t>(I)];
        Canvas.FillRect(Rect(MulDiv(I, W, N), 0, MulDiv(I + 1, W, N), H));
    }
    Canvas.Brush() = Saved;
}

TSize TGradientLabel::CaptionExtent(const QString& Text)
{
    Canvas().SetFont(Font());
    return Canvas().TextExtent(Text);
}

void TGradientLabel::MeasureCaption(TRect& R)
{
    const TSize Extent = CaptionExtent(GetLabelText());
    R.Right = R.Left + Extent.cx;
    R.Bottom = R.Top + Extent.cy;
}

namespace {

// DrawGradientText with Layer to draw the glyphs on, for the Part of the
// text cell (in the cell's own coordinates) that Pattern covers; Pattern's
// rows repeat down the part.
void DrawGradientTextThrough(TCanvas& Canvas, int X, int Y, const QString& Text, const TBitmap& Pattern, QImage& Layer,
                             const TRect& Part);

}  // namespace

// A repaint at the same size allocates nothing.
struct TGradientLabel::TScratch {
    TBitmap Pattern;
    QImage Layer;
};

void TGradientLabel::Paint()
{
    TCanvas& Surface = Canvas();
    const QString Text = GetLabelText();
    if (HasFace()) {
        Surface.Brush().Color = FaceColor();
        Surface.Brush().Style = TBrushStyle::bsSolid;
        Surface.FillRect(ClientRect());
    }
    Surface.Brush().Style = TBrushStyle::bsClear;

    const TSize Extent = CaptionExtent(Text);
    const int X = CaptionLeft(Alignment(), Width(), Extent.cx);
    const int Y = CaptionTop(Layout(), Height(), Extent.cy);
    if (FShadow) {
        const TPoint Shift = ShadowShift(*FShadowProps);
        Surface.Font().SetColor(FShadowProps->ShadowColor());
        Surface.TextOut(X + Shift.X, Y + Shift.Y, Text);
    }
    // The bands span the caption, not the control, whatever the alignment.
    // The bitmaps hold only the part of the caption the canvas shows: a
    // caption far wider than its window costs what the window shows.
    const TRect Shown = Surface.VisibleRect();
    const auto Cut = [](int64_t Value, int64_t Low, int64_t High) {
        return static_cast<int>(std::clamp(Value, Low, High));
    };
    const TRect Part = Rect(Cut(int64_t{Shown.Left} - X, 0, Extent.cx), Cut(int64_t{Shown.Top} - Y, 0, Extent.cy),
                            Cut(int64_t{Shown.Right} - X, 0, Extent.cx), Cut(int64_t{Shown.Bottom} - Y, 0, Extent.cy));
    if (Part.IsEmpty())
        return;
    if (!FScratch)
        FScratch = std::make_unique<TScratch>();
    // The bands run from the caption's top to its bottom: one row of them
    // is every row.
    TBitmap& Pattern = FScratch->Pattern;
    Pattern.SetScale(Surface.Scale());
    Pattern.SetSize(Part.Width(), 1);
    Pattern.Canvas().SetOrigin({Part.Left, Part.Top});
    DrawGradient(Pattern.Canvas(), Extent.cx, Extent.cy);
    DrawGradientTextThrough(Surface, X, Y, Text, Pattern, FScratch->Layer, Part);
}

void DrawGradientText(TCanvas& Canvas, int X, int Y, const QString& Text, const TBitmap& Pattern)
{
    QImage Layer;
    const TSize Extent = Canvas.TextExtent(Text);
    const TRect Cell = Rect(0, 0, Extent.cx, Extent.cy);
    // The glyphs show the pattern stretched to the cell; without a pattern
    // they are black, what the mask alone leaves.
    TBitmap Stretched;
    Stretched.SetScale(Canvas.Scale());
    Stretched.SetSize(Extent.cx, Extent.cy);
    Stretched.Canvas().Brush().Color = clBlack;
    Stretched.Canvas().FillRect(Cell);
    Stretched.Canvas().StretchDraw(Cell, Pattern);
    DrawGradientTextThrough(Canvas, X, Y, Text, Stretched, Layer, Cell);
}

namespace {

void DrawGradientTextThrough(TCanvas& Canvas, int X, int Y, const QString& Text, const TBitmap& Pattern, QImage& Layer,
                             const TRect& Part)
{
    // The glyphs are drawn on a clear layer, and every pixel they cover by
    // half or more takes the pattern. A plain glyph is drawn unsmoothed,
    // fully covering its pixels, so those are exactly its pixels; a colour
    // glyph (emoji) ignores the pen and paints its own colours, which a
    // black-or-white reading of the colour would scatter into dots, while
    // its coverage gives its whole shape the gradient.
    const int Scale = Canvas.Scale();
    // A part beyond what an image can hold gives an empty layer, and no
    // fill, rather than a wrapped-round size.
    const QSize Size(std::min(Part.Width(), INT_MAX / Scale) * Scale, std::min(Part.Height(), INT_MAX / Scale) * Scale);
    if (Layer.size() != Size || Layer.format() != QImage::Format_ARGB32_Premultiplied)
        Layer = QImage(Size, QImage::Format_ARGB32_Premultiplied);
    Layer.setDevicePixelRatio(Scale);
    Layer.fill(Qt::transparent);
    {
        // The layer holds Part of the text cell, its canvas drawing in the
        // cell's coordinates.
        TCanvas Ink;
        Ink.Attach(&Layer);
        Ink.SetOrigin({Part.Left, Part.Top});
        Ink.SetFont(Canvas.Font());
        Ink.Font().SetColor(clBlack);
        Ink.Brush().Style = TBrushStyle::bsClear;
        Ink.TextOut(0, 0, Text);
    }
    // The pattern inside the glyphs, the background untouched outside them.
    Canvas.FillThroughCoverage(Rect(X + Part.Left, Y + Part.Top, X + Part.Right, Y + Part.Bottom), Layer, Pattern);
}

}  // namespace

// ----------------------------------------------------------------- published

const TEnumInfo ShadowDirectionInfo{"TShadowDirection", {"sdUpLeft", "sdDownLeft", "sdUpRight", "sdDownRight"}};

const TClassInfo& TGradient::ClassInfo()
{
    using P = Published<TGradient>;
    static const TClassInfo Info{
        QStringLiteral("TGradient"),
        nullptr,
        {
            P::Int<TColor>("EndColor", &TGradient::EndColor, &TGradient::SetEndColor, clBlue, &ColorIdents),
            P::Int<TColor>("StartColor", &TGradient::StartColor, &TGradient::SetStartColor, clNavy, &ColorIdents),
            P::Int<int32_t>("Count", &TGradient::Count, &TGradient::SetCount, 16),
        },
        nullptr,
    };
    return Info;
}

const TClassInfo& TShadowProps::ClassInfo()
{
    using P = Published<TShadowProps>;
    static const TClassInfo Info{
        QStringLiteral("TShadowProps"),
        nullptr,
        {
            P::Enum<TShadowDirection>("Direction", &TShadowProps::Direction, &TShadowProps::SetDirection,
                                      ShadowDirectionInfo, sdDownRight),
            P::Int<int32_t>("Offset", &TShadowProps::Offset, &TShadowProps::SetOffset, 1),
            P::Int<TColor>("ShadowColor", &TShadowProps::ShadowColor, &TShadowProps::SetShadowColor, clBtnShadow,
                           &ColorIdents),
        },
        nullptr,
    };
    return Info;
}

const TClassInfo& TGradientLabel::ClassInfo()
{
    using P = Published<TGradientLabel>;
    static const TClassInfo Info{
        QStringLiteral("TGradientLabel"),
        &TSelfDrawnLabel::ClassInfo(),
        {
            P::Str("About", &TGradientLabel::About, &TGradientLabel::SetAbout),
            ControlProps::Align(),
            SelfDrawnProps::Alignment(),
            ControlProps::Anchors(),
            SelfDrawnProps::AutoSize(),
            ControlProps::Caption(),
            ControlProps::Color(),
            ControlProps::Constraints(),
            ControlProps::DragCursor(),
            ControlProps::DragKind(),
            ControlProps::DragMode(),
            SelfDrawnProps::FocusControl(),
            ControlProps::Font(),
            P::Object<TGradient>("Gradient", &TGradientLabel::Gradient),
            ControlProps::ParentColor(),
            ControlProps::ParentFont(),
            ControlProps::ParentShowHint(),
            ControlProps::PopupMenu(),
            P::Bool("Shadow", &TGradientLabel::Shadow, &TGradientLabel::SetShadow, false),
            P::Object<TShadowProps>("ShadowProps", &TGradientLabel::ShadowProps),
            SelfDrawnProps::ShowAccelChar(),
            ControlProps::ShowHint(),
            // The declared default is the initial value, so a label at tlCenter
            // is stored as such and reads back centred instead of at the top.
            SelfDrawnProps::Layout(tlTop),
            ControlProps::Visible(),
            ControlProps::OnClick(),
            ControlProps::OnContextPopup(),
            ControlProps::OnDblClick(),
            ControlProps::OnDragDrop(),
            ControlProps::OnDragOver(),
            ControlProps::OnEndDock(),
            ControlProps::OnEndDrag(),
            ControlProps::OnMouseDown(),
            ControlProps::OnMouseMove(),
            ControlProps::OnMouseUp(),
            ControlProps::OnStartDock(),
            ControlProps::OnStartDrag(),
        },
        [](TComponent* Owner) -> TComponent* { return new TGradientLabel(Owner); },
    };
    return Info;
}

}  // namespace lp
