// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "Canvas.h"

#include "Bitmap.h"
#include "TextLine.h"

#include <QPainter>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

namespace lp {

namespace {

const QPaintDevice* MeasuringDevice()
{
    static const QImage Device(1, 1, QImage::Format_ARGB32_Premultiplied);
    return &Device;
}

// Coordinates of scaled shapes are held within this, so no width or offset
// computed from them overflows.
constexpr int64_t Limit = int64_t{1} << 29;

// A coordinate of the image's own held far beyond any image, where no width
// or offset computed from it overflows; a rectangle keeps its overlap with
// the image.
int Held(int64_t Value) { return static_cast<int>(std::clamp<int64_t>(Value, -Limit, Limit)); }

// Logical R in device pixels at Scale, held where widths and offsets cannot
// overflow.
QRect ScaledRect(const TRect& R, int Scale)
{
    auto At = [Scale](int Value) { return static_cast<int>(std::clamp<int64_t>(int64_t{Value} * Scale, -Limit, Limit)); };
    const QPoint TopLeft(At(R.Left), At(R.Top));
    return QRect(TopLeft, QSize(std::max(0, At(R.Right) - TopLeft.x()), std::max(0, At(R.Bottom) - TopLeft.y())));
}

// The bounds of a polygon's points widened by Margin on each side, the
// arithmetic held in range for points far outside.
QRect PolygonBounds(const TPoint* Points, int Count, int Margin)
{
    int64_t Left = INT_MAX, Top = INT_MAX, Right = INT_MIN, Bottom = INT_MIN;
    for (int I = 0; I < Count; ++I) {
        Left = std::min<int64_t>(Left, Points[I].X);
        Right = std::max<int64_t>(Right, Points[I].X);
        Top = std::min<int64_t>(Top, Points[I].Y);
        Bottom = std::max<int64_t>(Bottom, Points[I].Y);
    }
    // Drawing coordinates, not the image's own: held only within an int.
    auto Held = [](int64_t Value) {
        return static_cast<int>(std::clamp<int64_t>(Value, INT_MIN + 1, INT_MAX - 1));
    };
    return QRect(QPoint(Held(Left - Margin), Held(Top - Margin)), QPoint(Held(Right + Margin), Held(Bottom + Margin)));
}

// The device pixels of logical R at Scale, cut to Bounds. The arithmetic is
// wide, so coordinates far outside cannot wrap round into the image.
QRect DeviceRect(const TRect& R, int Scale, const QRect& Bounds)
{
    auto Cut = [Scale](int Value, int Low, int High) {
        return static_cast<int>(std::clamp<int64_t>(int64_t{Value} * Scale, Low, High));
    };
    const int Left = Cut(R.Left, Bounds.left(), Bounds.right() + 1);
    const int Right = Cut(R.Right, Bounds.left(), Bounds.right() + 1);
    const int Top = Cut(R.Top, Bounds.top(), Bounds.bottom() + 1);
    const int Bottom = Cut(R.Bottom, Bounds.top(), Bounds.bottom() + 1);
    return QRect(Left, Top, std::max(0, Right - Left), std::max(0, Bottom - Top));
}

// Whether a one-bit surface stores P as black rather than white.
inline bool SnapsToBlack(QRgb P)
{
    // Most pixels of a one-bit surface are black or white already.
    if (P == 0xFFFFFFFFu)
        return false;
    if (P == 0xFF000000u)
        return true;
    return (qRed(P) * 299 + qGreen(P) * 587 + qBlue(P) * 114) / 1000 < 128;
}

// Bitmap's pixels at Scale device pixels per logical pixel, in the canvas's
// pixel format: the image itself when it has them already.
QImage AtScale(const TBitmap& Bitmap, int Scale)
{
    QImage Image = Bitmap.Image();
    if (Bitmap.Scale() != Scale)
        Image = Image.scaled(QSize(Bitmap.Width(), Bitmap.Height()) * Scale, Qt::IgnoreAspectRatio,
                             Qt::FastTransformation);
    if (Image.format() != QImage::Format_ARGB32_Premultiplied)
        Image = Image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return Image;
}

}  // namespace

// The nearest of black and white, as a one-bit surface stores a colour.
void SnapToMonochrome(QImage& Image)
{
    const int Width = Image.width();
    for (int Y = 0; Y < Image.height(); ++Y) {
        auto* Line = reinterpret_cast<QRgb*>(Image.scanLine(Y));
        for (int X = 0; X < Width; ++X)
            if (Line[X] != 0xFFFFFFFFu && Line[X] != 0xFF000000u)
                Line[X] = SnapsToBlack(Line[X]) ? 0xFF000000u : 0xFFFFFFFFu;
    }
}

int DeviceScale(qreal DevicePixelRatio)
{
    // Held below any ratio that could make a scaled coordinate overflow; a
    // ratio a hair above a whole number is that number, not the next one.
    constexpr qreal Largest = 64;
    if (!(DevicePixelRatio > 1))
        return 1;
    return static_cast<int>(std::ceil(std::min(DevicePixelRatio, Largest) - 1e-6));
}

TCanvas::TCanvas() = default;
TCanvas::~TCanvas() = default;

void TCanvas::Attach(QImage* Image, bool Monochrome)
{
    FImage = Image;
    FMonochrome = Monochrome;
    FScale = Image ? DeviceScale(Image->devicePixelRatio()) : 1;
}

void TCanvas::Detach()
{
    FImage = nullptr;
    FMonochrome = false;
    FScale = 1;
}

void TCanvas::BeginPainter(QPainter& Painter) const
{
    Painter.begin(FImage);
    // Qt scales by the image's own ratio; a fractional one is brought to the
    // whole scale the pixel blocks use, so text and blocks line up.
    const qreal Ratio = FImage->devicePixelRatio();
    if (Ratio != FScale)
        Painter.scale(FScale / Ratio, FScale / Ratio);
    Painter.translate(-FOrigin.X, -FOrigin.Y);
}

int TCanvas::LocalX(int X) const { return Held(int64_t{X} - FOrigin.X); }
int TCanvas::LocalY(int Y) const { return Held(int64_t{Y} - FOrigin.Y); }

TRect TCanvas::VisibleRect() const
{
    if (!FImage)
        return {};
    const auto Edge = [](int64_t Value) { return static_cast<int>(std::min<int64_t>(Value, INT_MAX)); };
    return {FOrigin.X, FOrigin.Y, Edge(int64_t{FOrigin.X} + (FImage->width() + FScale - 1) / FScale),
            Edge(int64_t{FOrigin.Y} + (FImage->height() + FScale - 1) / FScale)};
}

TRect TCanvas::Local(const TRect& R) const
{
    return {LocalX(R.Left), LocalY(R.Top), LocalX(R.Right), LocalY(R.Bottom)};
}

bool TCanvas::FillDeviceRect(const TRect& R, uint32_t Pixel)
{
    const QRect Area = DeviceRect(R, FScale, FImage->rect());
    if (Area.isEmpty())
        return false;
    // One row filled pixel by pixel, the others copied from it: a block copy
    // is many times faster than a store per pixel.
    uchar* Bits = FImage->bits();
    const qsizetype Stride = FImage->bytesPerLine();
    auto* First = reinterpret_cast<QRgb*>(Bits + Area.top() * Stride) + Area.left();
    // The first row too by doubling block copies from its first pixel.
    First[0] = Pixel;
    for (qsizetype Done = 1; Done < Area.width();) {
        const qsizetype Next = std::min<qsizetype>(Done, Area.width() - Done);
        std::memcpy(First + Done, First, static_cast<size_t>(Next) * sizeof(QRgb));
        Done += Next;
    }
    const size_t RowBytes = static_cast<size_t>(Area.width()) * sizeof(QRgb);
    for (int Y = Area.top() + 1; Y <= Area.bottom(); ++Y)
        std::memcpy(reinterpret_cast<QRgb*>(Bits + Y * Stride) + Area.left(), First, RowBytes);
    return true;
}

void TCanvas::PaintInBlocks(const QRect& Bounds, const std::function<void(QPainter&)>& Draw)
{
    // Qt draws the shape on the logical grid, exactly as at scale 1, into a
    // clear layer; every pixel it set becomes a block. Shapes keep the
    // pixel-exact outlines the labels are designed on (LED segments one pixel
    // apart stay apart).
    const QRect Logical(FOrigin.X, FOrigin.Y, (FImage->width() + FScale - 1) / FScale,
                        (FImage->height() + FScale - 1) / FScale);
    const QRect Area = Bounds.intersected(Logical);
    if (Area.isEmpty())
        return;
    QImage Layer(Area.size(), QImage::Format_ARGB32_Premultiplied);
    Layer.fill(Qt::transparent);
    QPainter P(&Layer);
    P.translate(-Area.topLeft());
    Draw(P);
    P.end();
    for (int Y = 0; Y < Layer.height(); ++Y) {
        const auto* Line = reinterpret_cast<const QRgb*>(Layer.constScanLine(Y));
        for (int X = 0; X < Layer.width(); ++X)
            if (qAlpha(Line[X]) != 0) {
                const int LX = Area.left() - FOrigin.X + X;
                const int LY = Area.top() - FOrigin.Y + Y;
                FillDeviceRect(Rect(LX, LY, LX + 1, LY + 1), Line[X]);
            }
    }
}

uint32_t TCanvas::PixelOf(TColor Color) const
{
    const TColor C = ColorToRGB(Color);
    return qRgb(GetRValue(C), GetGValue(C), GetBValue(C));
}

void TCanvas::AfterDraw()
{
    if (FMonochrome && FImage)
        SnapToMonochrome(*FImage);
}

void TCanvas::FillRect(const TRect& R)
{
    if (!FImage || FBrush.Style == TBrushStyle::bsClear)
        return;
    if (FillDeviceRect(Local(R), PixelOf(FBrush.Color)))
        AfterDraw();
}

void TCanvas::MoveTo(int X, int Y) { FPenPos = {X, Y}; }

void TCanvas::LineTo(int X, int Y)
{
    const TPoint From = FPenPos;
    FPenPos = {X, Y};
    if (!FImage || FPen.Style == TPenStyle::psClear)
        return;
    if (FPen.Width > 1) {
        QPen Pen(ToQColor(FPen.Color), FPen.Width);
        Pen.setCapStyle(Qt::FlatCap);
        auto Draw = [&](QPainter& P) {
            P.setPen(Pen);
            P.drawLine(From.X, From.Y, X, Y);
        };
        if (FScale == 1) {
            QPainter P(FImage);
            P.translate(-FOrigin.X, -FOrigin.Y);
            Draw(P);
        } else {
            const TPoint Ends[2] = {From, {X, Y}};
            PaintInBlocks(PolygonBounds(Ends, 2, FPen.Width), Draw);
        }
        AfterDraw();
        return;
    }
    LinePixels(From, FPenPos, PixelOf(FPen.Color));
    AfterDraw();
}

void TCanvas::LinePixels(TPoint From, TPoint To, uint32_t Pixel)
{
    // Bresenham's pixels from the start up to, not including, the end, in
    // closed form: the pixel at step I along the longer axis lies on the
    // shorter one at (2 * Short * I + Long) div (2 * Long). Only the steps
    // inside the image are visited, so a line reaching far outside costs
    // what its visible part costs; the arithmetic is wide enough for any
    // pair of ints.
    const int64_t FromX = int64_t{From.X} - FOrigin.X;
    const int64_t FromY = int64_t{From.Y} - FOrigin.Y;
    const int64_t DX = int64_t{To.X} - From.X;
    const int64_t DY = int64_t{To.Y} - From.Y;
    // A level or upright line, as bevels and frames draw, is a rectangle one
    // pixel across: filled by rows rather than stepped pixel by pixel.
    if ((DX == 0) != (DY == 0)) {
        const int64_t ToX = FromX + DX;
        const int64_t ToY = FromY + DY;
        // The end pixel left out, whichever way the line runs.
        const int64_t Left = DX < 0 ? ToX + 1 : FromX;
        const int64_t Right = DX < 0 ? FromX + 1 : (DX == 0 ? FromX + 1 : ToX);
        const int64_t Top = DY < 0 ? ToY + 1 : FromY;
        const int64_t Bottom = DY < 0 ? FromY + 1 : (DY == 0 ? FromY + 1 : ToY);
        FillDeviceRect(Rect(Held(Left), Held(Top), Held(Right), Held(Bottom)), Pixel);
        return;
    }
    const bool AlongX = std::abs(DX) >= std::abs(DY);
    const int64_t Long = AlongX ? std::abs(DX) : std::abs(DY);
    const int64_t Short = AlongX ? std::abs(DY) : std::abs(DX);
    if (Long == 0)
        return;
    const int64_t LongStart = AlongX ? FromX : FromY;
    const int64_t ShortStart = AlongX ? FromY : FromX;
    const int LongStep = (AlongX ? DX : DY) > 0 ? 1 : -1;
    const int ShortStep = (AlongX ? DY : DX) > 0 ? 1 : -1;
    const int64_t Width = (int64_t{FImage->width()} + FScale - 1) / FScale;
    const int64_t Height = (int64_t{FImage->height()} + FScale - 1) / FScale;
    const int64_t LongSize = AlongX ? Width : Height;
    const int64_t ShortSize = AlongX ? Height : Width;
    // The steps whose long coordinate lies in [0, LongSize).
    int64_t First = LongStep > 0 ? -LongStart : LongStart - (LongSize - 1);
    int64_t Last = LongStep > 0 ? LongSize - 1 - LongStart : LongStart;
    First = std::max<int64_t>(First, 0);
    Last = std::min<int64_t>(Last, Long - 1);
    if (First > Last)
        return;
    const __int128 Numerator = __int128{2} * Short * First + Long;
    int64_t Offset = static_cast<int64_t>(Numerator / (2 * Long));
    int64_t Rest = static_cast<int64_t>(Numerator % (2 * Long));
    uchar* Bits = FImage->bits();
    const qsizetype Stride = FImage->bytesPerLine();
    for (int64_t I = First; I <= Last; ++I) {
        const int64_t L = LongStart + LongStep * I;
        const int64_t S = ShortStart + ShortStep * Offset;
        if (S >= 0 && S < ShortSize) {
            const int X = static_cast<int>(AlongX ? L : S);
            const int Y = static_cast<int>(AlongX ? S : L);
            if (FScale > 1)
                FillDeviceRect(Rect(X, Y, X + 1, Y + 1), Pixel);
            else
                reinterpret_cast<QRgb*>(Bits + Y * Stride)[X] = Pixel;
        }
        Rest += 2 * Short;
        if (Rest >= 2 * Long) {
            Rest -= 2 * Long;
            ++Offset;
        }
    }
}

void TCanvas::Polygon(const TPoint* Points, int Count)
{
    if (!FImage || Count <= 0)
        return;
    // A one-pixel outline is the line drawing's own pixels of every edge,
    // laid over the fill below; a wider pen is Qt's stroke.
    const bool Outline = FPen.Style == TPenStyle::psSolid;
    const bool ThinOutline = Outline && FPen.Width <= 1;
    QPolygon Shape;
    Shape.reserve(Count);
    for (int I = 0; I < Count; ++I)
        Shape << QPoint(Points[I].X, Points[I].Y);
    auto Draw = [&](QPainter& P) {
        P.setRenderHint(QPainter::Antialiasing, false);
        P.setBrush(FBrush.Style == TBrushStyle::bsSolid ? QBrush(ToQColor(FBrush.Color)) : QBrush(Qt::NoBrush));
        if (Outline && !ThinOutline)
            P.setPen(QPen(ToQColor(FPen.Color), FPen.Width));
        else
            P.setPen(Qt::NoPen);
        P.drawPolygon(Shape, Qt::OddEvenFill);
    };
    if (FBrush.Style == TBrushStyle::bsSolid || (Outline && !ThinOutline)) {
        if (FScale == 1) {
            QPainter P(FImage);
            P.translate(-FOrigin.X, -FOrigin.Y);
            Draw(P);
        } else {
            PaintInBlocks(PolygonBounds(Points, Count, std::max(1, FPen.Width)), Draw);
        }
    }
    if (ThinOutline) {
        // Each edge leaves out its end, which is the next edge's start, so
        // every vertex is painted, the closing one included.
        const uint32_t Pixel = PixelOf(FPen.Color);
        for (int I = 0; I < Count; ++I)
            LinePixels(Points[I], Points[(I + 1) % Count], Pixel);
    }
    AfterDraw();
}

const QFontMetrics& TCanvas::Metrics() const
{
    const QFont& Font = FFont.Handle();
    if (!FMetrics || !(FMetricsFont == Font)) {
        FMetricsFont = Font;
        FMetrics = std::make_unique<QFontMetrics>(Font, MeasuringDevice());
        FMeasuredWidth = -1;
    }
    return *FMetrics;
}

int TCanvas::TextWidth(const QString& Text) const
{
    const QFontMetrics& M = Metrics();
    if (FMeasuredWidth < 0 || Text != FMeasuredText) {
        FMeasuredText = Text;
        FMeasuredWidth = TextAdvance(M, Text);
    }
    return FMeasuredWidth;
}

int TCanvas::TextHeight(const QString& Text) const { return MeasureLine(FFont.Handle(), Text).Height; }

TSize TCanvas::TextExtent(const QString& Text) const
{
    const TLineMetrics M = MeasureLine(FFont.Handle(), Text);
    return {M.Width, M.Height};
}

void TCanvas::TextOut(int X, int Y, const QString& Text)
{
    const TSize Extent = TextExtent(Text);
    // A cell reaching past the largest int ends there.
    const auto Past = [](int From, int Size) {
        return static_cast<int>(std::min<int64_t>(int64_t{From} + Size, INT_MAX));
    };
    FillRect(Rect(X, Y, Past(X, Extent.cx), Past(Y, Extent.cy)));
    FPenPos = {Past(X, Extent.cx), Y};
    if (!FImage || Text.isEmpty())
        return;
    QPainter P;
    BeginPainter(P);
    P.setFont(FFont.Handle());
    P.setPen(ToQColor(FFont.Color()));
    DrawLine(P, FFont.Handle(), X, Y + MeasureLine(FFont.Handle(), Text).Ascent, Text, 0);
    P.end();
    AfterDraw();
}

void TCanvas::CopyImage(const TRect& Dest, const QImage& Source, const TRect& SourceRect)
{
    if (!FImage || Dest.IsEmpty() || SourceRect.IsEmpty())
        return;
    // Read straight from the source when it needs no cutting, scaling or
    // conversion and is not the destination itself; otherwise from a copy.
    // Rectangles are logical; each image has its own scale, and a copy
    // between scales is stretched pixel by pixel, without smoothing.
    const int SourceScale = DeviceScale(Source.devicePixelRatio());
    const QRect Wanted = ScaledRect(SourceRect, SourceScale);
    const QRect Target = ScaledRect(Dest, FScale);
    const QSize Size = Target.size();
    // Nothing of the target shows: no piece is cut or stretched for it.
    const QRect Area = Target.intersected(FImage->rect());
    if (Area.isEmpty())
        return;
    QImage Piece;
    const QImage* Pixels = &Source;
    QPoint Origin = Wanted.topLeft();
    if (&Source == FImage || !Source.rect().contains(Wanted) || Wanted.size() != Size
        || Source.format() != QImage::Format_ARGB32_Premultiplied) {
        Piece = Source.copy(Wanted);
        if (Piece.size() != Size)
            Piece = Piece.scaled(Size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        if (Piece.format() != QImage::Format_ARGB32_Premultiplied)
            Piece = Piece.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        Pixels = &Piece;
        Origin = QPoint(0, 0);
    }
    if (Pixels->isNull())
        return;  // too large to stretch
    // One pixel loop per mode, its bounds in locals the pixel stores cannot
    // alias: a choice or a reload inside the loop costs more than the raster
    // operation itself.
    const int Left = Area.left();
    const int Count = Area.width();
    const int SourceLeft = Left - Target.left() + Origin.x();
    auto Combine = [&](auto Op) {
        for (int Y = Area.top(); Y <= Area.bottom(); ++Y) {
            QRgb* To = reinterpret_cast<QRgb*>(FImage->scanLine(Y)) + Left;
            const QRgb* From =
                reinterpret_cast<const QRgb*>(Pixels->constScanLine(Y - Target.top() + Origin.y())) + SourceLeft;
            for (int X = 0; X < Count; ++X)
                To[X] = Op(To[X], From[X]);
        }
    };
    // Raster operations work on the colour bits; the result is opaque as on
    // a device without an alpha channel.
    switch (FCopyMode) {
    case cmSrcCopy: Combine([](QRgb, QRgb S) { return S; }); break;
    case cmSrcInvert: Combine([](QRgb D, QRgb S) { return (D ^ S) | 0xFF000000u; }); break;
    case cmSrcAnd: Combine([](QRgb D, QRgb S) { return (D & S) | 0xFF000000u; }); break;
    case cmSrcPaint: Combine([](QRgb D, QRgb S) { return D | S | 0xFF000000u; }); break;
    }
    AfterDraw();
}

void TCanvas::CopyRect(const TRect& Dest, const TCanvas& Source, const TRect& SourceRect)
{
    if (Source.FImage)
        CopyImage(Local(Dest), *Source.FImage, Source.Local(SourceRect));
}

void TCanvas::Draw(int X, int Y, const TBitmap& Bitmap)
{
    StretchDraw(Rect(X, Y, X + Bitmap.Width(), Y + Bitmap.Height()), Bitmap);
}

void TCanvas::StretchDraw(const TRect& Dest, const TBitmap& Bitmap)
{
    if (!Bitmap.Empty())
        CopyImage(Local(Dest), Bitmap.Image(), Rect(0, 0, Bitmap.Width(), Bitmap.Height()));
}

namespace {

// Sets the pixels of Image under Target (device pixels) to Tile's, tiled
// from Target's top-left, where Covered holds for Ink's pixel laid from that
// corner; Ink covers no more than its own pixels. The pixels come out
// opaque, as a raster operation leaves them. False when nothing was set.
template <class TCovered>
bool FillWhere(QImage& Image, const QRect& Target, const QImage& Ink, const QImage& Tile, TCovered Covered)
{
    const QRect Area = Target.intersected(Image.rect()).intersected(QRect(Target.topLeft(), Ink.size()));
    if (Area.isEmpty() || Tile.isNull())
        return false;
    // Indexes into the mask and the tile, and the loop bounds, in locals the
    // pixel stores cannot alias.
    const int Count = Area.width();
    const int MaskLeft = Area.left() - Target.left();
    const int TileWidth = Tile.width();
    const int TileHeight = Tile.height();
    const int TileLeft = MaskLeft % TileWidth;
    // A tile as wide as the area, the usual case, needs no wrapping.
    const bool Wraps = TileLeft + Count > TileWidth;
    uchar* Bits = Image.bits();
    const qsizetype Stride = Image.bytesPerLine();
    const uchar* InkBits = Ink.constBits();
    const qsizetype InkStride = Ink.bytesPerLine();
    const uchar* TileBits = Tile.constBits();
    const qsizetype TileStride = Tile.bytesPerLine();
    for (int Y = Area.top(); Y <= Area.bottom(); ++Y) {
        QRgb* To = reinterpret_cast<QRgb*>(Bits + Y * Stride) + Area.left();
        const auto* From = reinterpret_cast<const QRgb*>(InkBits + (Y - Target.top()) * InkStride) + MaskLeft;
        const auto* Row = reinterpret_cast<const QRgb*>(TileBits + ((Y - Target.top()) % TileHeight) * TileStride);
        if (!Wraps) {
            Row += TileLeft;
            // Every pixel stored, the old one where the mask leaves it: a
            // loop without branches, which the compiler can run several
            // pixels at a time.
            for (int X = 0; X < Count; ++X)
                To[X] = Covered(From[X]) ? Row[X] | 0xFF000000u : To[X];
            continue;
        }
        int TileX = TileLeft;
        for (int X = 0; X < Count; ++X) {
            if (Covered(From[X]))
                To[X] = Row[TileX] | 0xFF000000u;
            if (++TileX == TileWidth)
                TileX = 0;
        }
    }
    return true;
}

}  // namespace

void TCanvas::FillThroughMask(const TRect& Dest, const TBitmap& Mask, const TBitmap& Pattern)
{
    if (FImage && !Mask.Empty() && !Pattern.Empty()
        && FillWhere(*FImage, ScaledRect(Local(Dest), FScale), AtScale(Mask, FScale), AtScale(Pattern, FScale),
                     SnapsToBlack))
        AfterDraw();
}

void TCanvas::FillThroughCoverage(const TRect& Dest, const QImage& Coverage, const TBitmap& Pattern)
{
    const auto HalfCovered = [](QRgb P) { return qAlpha(P) >= 128; };
    if (FImage && !Coverage.isNull() && !Pattern.Empty()
        && FillWhere(*FImage, ScaledRect(Local(Dest), FScale),
                     Coverage.convertToFormat(QImage::Format_ARGB32_Premultiplied), AtScale(Pattern, FScale),
                     HalfCovered))
        AfterDraw();
}

TColor TCanvas::Pixel(int X, int Y) const
{
    // The top-left device pixel of the logical pixel's block.
    const int64_t DX = (int64_t{X} - FOrigin.X) * FScale;
    const int64_t DY = (int64_t{Y} - FOrigin.Y) * FScale;
    if (!FImage || DX < 0 || DY < 0 || DX >= FImage->width() || DY >= FImage->height())
        return clNone;
    const QRgb P = qUnpremultiply(FImage->pixel(static_cast<int>(DX), static_cast<int>(DY)));
    return RGB(qRed(P), qGreen(P), qBlue(P));
}

void TCanvas::SetPixel(int X, int Y, TColor Color)
{
    if (!FImage)
        return;
    X = LocalX(X);
    Y = LocalY(Y);
    if (FScale > 1) {
        if (FillDeviceRect(Rect(X, Y, X + 1, Y + 1), PixelOf(Color)))
            AfterDraw();
        return;
    }
    if (!FImage->rect().contains(X, Y))
        return;
    reinterpret_cast<QRgb*>(FImage->scanLine(Y))[X] = PixelOf(Color);
    AfterDraw();
}

}  // namespace lp
