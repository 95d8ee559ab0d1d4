// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "LedLabel.h"

#include "Accessibility.h"
#include "ControlTables.h"
#include "TypInfo.h"

namespace lp {

namespace {

constexpr int CellWidth = 15;

constexpr TSegmentSet Bit(int N) { return static_cast<TSegmentSet>(1u << N); }

constexpr TSegmentSet DigitTable[10] = {0xF6, 0x84, 0x6E, 0xCE, 0x9C, 0xDA, 0xFA, 0x86, 0xFE, 0xDE};

// A minus sign has no digit of its own; the middle bar alone reads as one.
constexpr TSegmentSet MinusSegments = Bit(3);

// A vertex is an offset from one of the cell's guide lines: the left or right
// inner edge across, the top, middle or bottom line down.
enum TGuideX : uint8_t { X0, X1 };
enum TGuideY : uint8_t { Y0, YM, YB };

struct TVertexRule {
    TGuideX X;
    int8_t DX;
    TGuideY Y;
    int8_t DY;
};

struct TSegmentShape {
    int Count;
    TVertexRule Vertices[6];
};

// Bars two pixels thick between their parallel edges, bevelled at the ends.
constexpr TSegmentShape SegmentShapes[7] = {
    {4, {{X0, 1, Y0, 0}, {X1, -1, Y0, 0}, {X1, -3, Y0, 2}, {X0, 3, Y0, 2}}},
    {4, {{X1, 0, Y0, 2}, {X1, 0, YM, -2}, {X1, -2, YM, -4}, {X1, -2, Y0, 4}}},
    {6, {{X0, 1, YM, 0}, {X0, 2, YM, -1}, {X1, -2, YM, -1}, {X1, -1, YM, 0}, {X1, -2, YM, 1}, {X0, 2, YM, 1}}},
    {4, {{X0, 0, Y0, 2}, {X0, 0, YM, -2}, {X0, 2, YM, -4}, {X0, 2, Y0, 4}}},
    {4, {{X0, 0, YM, 2}, {X0, 0, YB, -2}, {X0, 2, YB, -4}, {X0, 2, YM, 4}}},
    {4, {{X0, 1, YB, 0}, {X1, -1, YB, 0}, {X1, -3, YB, -2}, {X0, 3, YB, -2}}},
    {4, {{X1, 0, YM, 2}, {X1, 0, YB, -2}, {X1, -2, YB, -4}, {X1, -2, YM, 4}}},
};

}  // namespace

TSegmentSet DigitSegments(int Digit)
{
    if (Digit < 0 || Digit > 9)
        return 0;
    return DigitTable[Digit];
}

int SegmentPolygon(int Segment, const TRect& Cell, TPoint (&Points)[6])
{
    if (Segment < 1 || Segment > 7)
        return 0;
    const int Xs[2] = {Cell.Left + 2, Cell.Right - 2};
    const int Y0Line = Cell.Top + 2;
    // Truncated towards zero, so a cell shorter than 4 pixels still draws.
    const int H = (Cell.Bottom - Cell.Top - 4) / 2;
    const int Ys[3] = {Y0Line, Y0Line + H, Y0Line + 2 * H};
    const TSegmentShape& Shape = SegmentShapes[Segment - 1];
    for (int I = 0; I < Shape.Count; ++I) {
        const TVertexRule& V = Shape.Vertices[I];
        Points[I] = {Xs[V.X] + V.DX, Ys[V.Y] + V.DY};
    }
    return Shape.Count;
}

TLedLabel::TLedLabel(TComponent* AOwner) : TGraphicControl(AOwner)
{
    // The background is filled under the digits, every pixel of it.
    SetControlStyle(ControlStyle() | csOpaque);
    SetHeight(34);
    SetWidth(CellWidth);
}

void TLedLabel::SetDigitColor(TColor Value)
{
    if (Value == FDigitColor)
        return;
    FDigitColor = Value;
    Invalidate();
}

void TLedLabel::SetBackGroundColor(TColor Value)
{
    if (Value == FBackGroundColor)
        return;
    FBackGroundColor = Value;
    Invalidate();
}

void TLedLabel::SetBorderColor(TColor Value)
{
    if (Value == FBorderColor)
        return;
    FBorderColor = Value;
    Invalidate();
}

void TLedLabel::SetValue(int32_t Value)
{
    if (Value == FValue)
        return;
    FValue = Value;
    Invalidate();
    AccessibleNameChanged(*this);
}

void TLedLabel::Paint()
{
    TCanvas& C = Canvas();
    C.Brush().Color = FBackGroundColor;
    C.Brush().Style = TBrushStyle::bsSolid;
    C.FillRect(ClientRect());
    DrawDigits();
}

void TLedLabel::DrawDigits()
{
    const QString Text = QString::number(FValue);
    const int N = static_cast<int>(Text.size());
    // The width follows the value only here, so a width set by hand lasts
    // until the next paint.
    SetWidth(CellWidth * N);
    const TRect Client = ClientRect();
    const int W = Client.Right / N;
    for (int I = 0; I < N; ++I) {
        const QChar Ch = Text.at(I);
        const TSegmentSet Segments = Ch == QLatin1Char('-') ? MinusSegments : DigitSegments(Ch.digitValue());
        DrawDigit(Segments, Rect(I * W, Client.Top, I * W + W, Client.Bottom));
    }
}

void TLedLabel::DrawDigit(TSegmentSet Segments, const TRect& Cell)
{
    for (int S = 1; S <= 7; ++S)
        DrawSegment(S, (Segments & Bit(S)) ? FDigitColor : FBorderColor, Cell);
}

void TLedLabel::DrawSegment(int Segment, TColor Color, const TRect& Cell)
{
    Canvas().Brush().Color = Color;
    Canvas().Pen().Color = Color;
    DrawPolygon(FPoints, SegmentPolygon(Segment, Cell, FPoints));
}

void TLedLabel::DrawPolygon(const TPoint* Points, int Count) { Canvas().Polygon(Points, Count); }

const TClassInfo& TLedLabel::ClassInfo()
{
    using P = Published<TLedLabel>;
    static const TClassInfo Info{
        QStringLiteral("TLedLabel"),
        &TControl::ClassInfo(),
        {
            P::Str("About", &TLedLabel::About, &TLedLabel::SetAbout),
            // No declared defaults: the colours and the value are always stored.
            P::Int<TColor>("DigitColor", &TLedLabel::DigitColor, &TLedLabel::SetDigitColor, std::nullopt, &ColorIdents),
            P::Int<TColor>("BackGroundColor", &TLedLabel::BackGroundColor, &TLedLabel::SetBackGroundColor,
                           std::nullopt, &ColorIdents),
            P::Int<TColor>("BorderColor", &TLedLabel::BorderColor, &TLedLabel::SetBorderColor, std::nullopt,
                           &ColorIdents),
            P::Int<int32_t>("Value", &TLedLabel::Value, &TLedLabel::SetValue, std::nullopt),
            ControlProps::Tag(),
        },
        [](TComponent* Owner) -> TComponent* { return new TLedLabel(Owner); },
    };
    return Info;
}

}  // namespace lp
