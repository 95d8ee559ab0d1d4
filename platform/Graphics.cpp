#include "Graphics.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

namespace lp {

// ------------------------------------------------------------------- colours

namespace {

struct SystemColorEntry {
    const char* Ident;
    QPalette::ColorGroup Group;
    QPalette::ColorRole Role;
};

// Indexed by the system colour's index; each follows the palette role that
// plays its part in a Qt theme.
constexpr std::array<SystemColorEntry, 25> SystemColors = {{
    {"clScrollBar", QPalette::Active, QPalette::Button},
    {"clBackground", QPalette::Active, QPalette::Window},
    {"clActiveCaption", QPalette::Active, QPalette::Highlight},
    {"clInactiveCaption", QPalette::Inactive, QPalette::Mid},
    {"clMenu", QPalette::Active, QPalette::Window},
    {"clWindow", QPalette::Active, QPalette::Base},
    {"clWindowFrame", QPalette::Active, QPalette::Shadow},
    {"clMenuText", QPalette::Active, QPalette::WindowText},
    {"clWindowText", QPalette::Active, QPalette::Text},
    {"clCaptionText", QPalette::Active, QPalette::HighlightedText},
    {"clActiveBorder", QPalette::Active, QPalette::Window},
    {"clInactiveBorder", QPalette::Inactive, QPalette::Window},
    {"clAppWorkSpace", QPalette::Active, QPalette::Mid},
    {"clHighlight", QPalette::Active, QPalette::Highlight},
    {"clHighlightText", QPalette::Active, QPalette::HighlightedText},
    {"clBtnFace", QPalette::Active, QPalette::Button},
    {"clBtnShadow", QPalette::Active, QPalette::Dark},
    {"clGrayText", QPalette::Disabled, QPalette::Text},
    {"clBtnText", QPalette::Active, QPalette::ButtonText},
    {"clInactiveCaptionText", QPalette::Disabled, QPalette::WindowText},
    {"clBtnHighlight", QPalette::Active, QPalette::Light},
    {"cl3DDkShadow", QPalette::Active, QPalette::Shadow},
    {"cl3DLight", QPalette::Active, QPalette::Midlight},
    {"clInfoText", QPalette::Active, QPalette::ToolTipText},
    {"clInfoBk", QPalette::Active, QPalette::ToolTipBase},
}};

struct NamedColor {
    const char* Ident;
    TColor Color;
};

constexpr std::array<NamedColor, 18> NamedColors = {{
    {"clBlack", clBlack}, {"clMaroon", clMaroon}, {"clGreen", clGreen}, {"clOlive", clOlive},
    {"clNavy", clNavy}, {"clPurple", clPurple}, {"clTeal", clTeal}, {"clGray", clGray},
    {"clSilver", clSilver}, {"clRed", clRed}, {"clLime", clLime}, {"clYellow", clYellow},
    {"clBlue", clBlue}, {"clFuchsia", clFuchsia}, {"clAqua", clAqua}, {"clWhite", clWhite},
    {"clNone", clNone}, {"clDefault", clDefault},
}};

}  // namespace

TColor ColorToRGB(TColor Color)
{
    if (!IsSystemColor(Color))
        return Color & 0xFFFFFF;
    const auto Index = static_cast<size_t>(static_cast<uint32_t>(Color) & 0x7FFFFFFFu);
    if (Index >= SystemColors.size())
        return clBlack;
    const SystemColorEntry& Entry = SystemColors[Index];
    return FromQColor(QGuiApplication::palette().color(Entry.Group, Entry.Role));
}

QColor ToQColor(TColor Color)
{
    const TColor C = ColorToRGB(Color);
    return QColor(GetRValue(C), GetGValue(C), GetBValue(C));
}

TColor FromQColor(const QColor& Color) { return RGB(Color.red(), Color.green(), Color.blue()); }

std::optional<TColor> IdentToColor(const QString& Ident)
{
    for (const NamedColor& N : NamedColors)
        if (Ident.compare(QLatin1String(N.Ident), Qt::CaseInsensitive) == 0)
            return N.Color;
    for (size_t I = 0; I < SystemColors.size(); ++I)
        if (Ident.compare(QLatin1String(SystemColors[I].Ident), Qt::CaseInsensitive) == 0)
            return SystemColor(static_cast<int>(I));
    return std::nullopt;
}

std::optional<QString> ColorToIdent(TColor Color)
{
    for (const NamedColor& N : NamedColors)
        if (N.Color == Color)
            return QString::fromLatin1(N.Ident);
    if (IsSystemColor(Color) && static_cast<size_t>(Color & 0x7FFFFFFF) < SystemColors.size())
        return QString::fromLatin1(SystemColors[static_cast<size_t>(Color & 0xFF)].Ident);
    return std::nullopt;
}

// --------------------------------------------------------------------- fonts

QString ResolveFontFamily(const QString& Name)
{
    struct Substitute {
        const char* Stored;
        const char* Installed;
    };
    // Liberation faces share Arial's, Times New Roman's and Courier New's
    // metrics, so captions keep the widths their forms were laid out for.
    static constexpr std::array<Substitute, 9> Substitutes = {{
        {"MS Sans Serif", "Liberation Sans"},
        {"Microsoft Sans Serif", "Liberation Sans"},
        {"Arial", "Liberation Sans"},
        {"Helvetica", "Liberation Sans"},
        {"MS Serif", "Liberation Serif"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"Courier", "Liberation Mono"},
        {"Tahoma", "DejaVu Sans"},
    }};
    for (const Substitute& S : Substitutes)
        if (Name.compare(QLatin1String(S.Stored), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(S.Installed);
    return Name;
}

void TFont::SetName(const QString& Value)
{
    if (Value == FName)
        return;
    FName = Value;
    Changed();
}

void TFont::SetHeight(int Value)
{
    if (Value == FHeight)
        return;
    FHeight = Value;
    Changed();
}

int TFont::Size() const { return -MulDiv(FHeight, 72, ScreenPixelsPerInch); }

void TFont::SetSize(int Value) { SetHeight(-MulDiv(Value, ScreenPixelsPerInch, 72)); }

void TFont::SetStyle(TFontStyles Value)
{
    if (Value == FStyle)
        return;
    FStyle = Value;
    Changed();
}

void TFont::SetColor(TColor Value)
{
    if (Value == FColor)
        return;
    FColor = Value;
    // The colour is no part of the Qt font: keeping the handle keeps the
    // glyph engine Qt found for it, which a new handle looks up again at its
    // first measurement or drawing.
    if (FOnChange)
        FOnChange(this);
}

void TFont::SetCharset(TFontCharset Value)
{
    if (Value == FCharset)
        return;
    FCharset = Value;
    Changed();
}

bool TFont::SameAs(const TFont& Other) const
{
    return FName == Other.FName && FHeight == Other.FHeight && FStyle == Other.FStyle
        && FColor == Other.FColor && FCharset == Other.FCharset;
}

void TFont::Assign(const TPersistent* Source)
{
    if (const auto* Font = dynamic_cast<const TFont*>(Source)) {
        if (SameAs(*Font))
            return;
        const bool SameFace = FName == Font->FName && FHeight == Font->FHeight && FStyle == Font->FStyle;
        FName = Font->FName;
        FHeight = Font->FHeight;
        FStyle = Font->FStyle;
        FColor = Font->FColor;
        FCharset = Font->FCharset;
        // The Qt font depends on the face alone. Sharing the source's handle
        // shares the glyph engine Qt found for it.
        if (!SameFace || !FHandle)
            FHandle = Font->FHandle;
        if (FOnChange)
            FOnChange(this);
        return;
    }
    TPersistent::Assign(Source);
}

void TFont::Changed()
{
    FHandle.reset();
    if (FOnChange)
        FOnChange(this);
}

const QFont& TFont::Handle() const
{
    if (FHandle)
        return *FHandle;
    QFont F;
    F.setFamilies({ResolveFontFamily(FName)});
    F.setBold((FStyle & fsBold) != 0);
    F.setItalic((FStyle & fsItalic) != 0);
    F.setUnderline((FStyle & fsUnderline) != 0);
    F.setStrikeOut((FStyle & fsStrikeOut) != 0);
    F.setStyleStrategy(QFont::NoAntialias);
    // Advances add up exactly, so a caption measured in pieces matches the
    // caption measured whole.
    F.setKerning(false);
    if (FHeight < 0) {
        F.setPixelSize(-FHeight);
    } else if (FHeight > 0) {
        // A positive height is the whole cell: scale the character height so
        // ascent plus descent come to it.
        F.setPixelSize(FHeight);
        const int Cell = QFontMetrics(F).height();
        if (Cell > 0)
            F.setPixelSize(std::max(1, MulDiv(FHeight, FHeight, Cell)));
    } else {
        F.setPixelSize(13);
    }
    FHandle = F;
    return *FHandle;
}

// ------------------------------------------------------------------- canvas

namespace {

const QPaintDevice* MeasuringDevice()
{
    static const QImage Device(1, 1, QImage::Format_ARGB32_Premultiplied);
    return &Device;
}

QRect ToQRect(const TRect& R) { return QRect(R.Left, R.Top, std::max(0, R.Width()), std::max(0, R.Height())); }

// Coordinates of scaled shapes are held within this, so no width or offset
// computed from them overflows.
constexpr int64_t Limit = int64_t{1} << 29;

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
    int64_t Left = Limit, Top = Limit, Right = -Limit, Bottom = -Limit;
    for (int I = 0; I < Count; ++I) {
        Left = std::min<int64_t>(Left, Points[I].X);
        Right = std::max<int64_t>(Right, Points[I].X);
        Top = std::min<int64_t>(Top, Points[I].Y);
        Bottom = std::max<int64_t>(Bottom, Points[I].Y);
    }
    auto Held = [](int64_t Value) { return static_cast<int>(std::clamp<int64_t>(Value, -Limit, Limit)); };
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

// The nearest of black and white, as a one-bit surface stores a colour.
void SnapToMonochrome(QImage& Image)
{
    const int Width = Image.width();
    for (int Y = 0; Y < Image.height(); ++Y) {
        auto* Line = reinterpret_cast<QRgb*>(Image.scanLine(Y));
        for (int X = 0; X < Width; ++X) {
            const QRgb P = Line[X];
            // Most pixels of a one-bit surface are black or white already.
            if (P == 0xFFFFFFFFu || P == 0xFF000000u)
                continue;
            const int Luma = (qRed(P) * 299 + qGreen(P) * 587 + qBlue(P) * 114) / 1000;
            Line[X] = Luma >= 128 ? 0xFFFFFFFFu : 0xFF000000u;
        }
    }
}

}  // namespace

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
    std::fill(First, First + Area.width(), Pixel);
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
    const QRect Logical(0, 0, (FImage->width() + FScale - 1) / FScale, (FImage->height() + FScale - 1) / FScale);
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
                const int LX = Area.left() + X;
                const int LY = Area.top() + Y;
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
    if (FillDeviceRect(R, PixelOf(FBrush.Color)))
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
            Draw(P);
        } else {
            const QRect Bounds = QRect(QPoint(std::min(From.X, X), std::min(From.Y, Y)),
                                       QPoint(std::max(From.X, X), std::max(From.Y, Y)))
                                     .adjusted(-FPen.Width, -FPen.Width, FPen.Width, FPen.Width);
            PaintInBlocks(Bounds, Draw);
        }
        AfterDraw();
        return;
    }
    // Bresenham from the start pixel up to, not including, the end pixel.
    const uint32_t Pixel = PixelOf(FPen.Color);
    int X0 = From.X;
    int Y0 = From.Y;
    const int DX = std::abs(X - X0);
    const int DY = -std::abs(Y - Y0);
    const int SX = X0 < X ? 1 : -1;
    const int SY = Y0 < Y ? 1 : -1;
    int Err = DX + DY;
    // The image's bits fetched once: a call per pixel costs more than the
    // pixel store.
    uchar* Bits = FImage->bits();
    const qsizetype Stride = FImage->bytesPerLine();
    const int Width = FImage->width();
    const int Height = FImage->height();
    while (X0 != X || Y0 != Y) {
        if (FScale > 1)
            FillDeviceRect(Rect(X0, Y0, X0 + 1, Y0 + 1), Pixel);
        else if (X0 >= 0 && X0 < Width && Y0 >= 0 && Y0 < Height)
            reinterpret_cast<QRgb*>(Bits + Y0 * Stride)[X0] = Pixel;
        const int E2 = 2 * Err;
        if (E2 >= DY) {
            Err += DY;
            X0 += SX;
        }
        if (E2 <= DX) {
            Err += DX;
            Y0 += SY;
        }
    }
    AfterDraw();
}

void TCanvas::Polygon(const TPoint* Points, int Count)
{
    if (!FImage || Count <= 0)
        return;
    QPolygon Shape;
    Shape.reserve(Count);
    for (int I = 0; I < Count; ++I)
        Shape << QPoint(Points[I].X, Points[I].Y);
    auto Draw = [&](QPainter& P) {
        P.setRenderHint(QPainter::Antialiasing, false);
        P.setBrush(FBrush.Style == TBrushStyle::bsSolid ? QBrush(ToQColor(FBrush.Color)) : QBrush(Qt::NoBrush));
        if (FPen.Style == TPenStyle::psSolid) {
            QPen Pen(ToQColor(FPen.Color), FPen.Width > 1 ? FPen.Width : 0);
            P.setPen(Pen);
        } else {
            P.setPen(Qt::NoPen);
        }
        P.drawPolygon(Shape, Qt::OddEvenFill);
    };
    if (FScale == 1) {
        QPainter P(FImage);
        Draw(P);
    } else {
        PaintInBlocks(PolygonBounds(Points, Count, std::max(1, FPen.Width)), Draw);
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
        FMeasuredWidth = M.horizontalAdvance(Text);
    }
    return FMeasuredWidth;
}

int TCanvas::TextHeight(const QString&) const { return Metrics().height(); }

TSize TCanvas::TextExtent(const QString& Text) const { return {TextWidth(Text), TextHeight(Text)}; }

void TCanvas::TextOut(int X, int Y, const QString& Text)
{
    const TSize Extent = TextExtent(Text);
    FillRect(Rect(X, Y, X + Extent.cx, Y + Extent.cy));
    FPenPos = {X + Extent.cx, Y};
    if (!FImage || Text.isEmpty())
        return;
    QPainter P;
    BeginPainter(P);
    P.setFont(FFont.Handle());
    P.setPen(ToQColor(FFont.Color()));
    P.drawText(X, Y + Metrics().ascent(), Text);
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
    const QRect Area = Target.intersected(FImage->rect());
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
        CopyImage(Dest, *Source.FImage, SourceRect);
}

void TCanvas::Draw(int X, int Y, const TBitmap& Bitmap)
{
    StretchDraw(Rect(X, Y, X + Bitmap.Width(), Y + Bitmap.Height()), Bitmap);
}

void TCanvas::StretchDraw(const TRect& Dest, const TBitmap& Bitmap)
{
    if (!Bitmap.Empty())
        CopyImage(Dest, Bitmap.Image(), Rect(0, 0, Bitmap.Width(), Bitmap.Height()));
}

TColor TCanvas::Pixel(int X, int Y) const
{
    // The top-left device pixel of the logical pixel's block.
    const int64_t DX = int64_t{X} * FScale;
    const int64_t DY = int64_t{Y} * FScale;
    if (!FImage || DX < 0 || DY < 0 || DX >= FImage->width() || DY >= FImage->height())
        return clNone;
    const QRgb P = qUnpremultiply(FImage->pixel(static_cast<int>(DX), static_cast<int>(DY)));
    return RGB(qRed(P), qGreen(P), qBlue(P));
}

void TCanvas::SetPixel(int X, int Y, TColor Color)
{
    if (!FImage)
        return;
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

// -------------------------------------------------------------- text drawing

namespace {

struct TextLine {
    QString Text;
    std::vector<int> Accels;  // positions of underlined characters
};

// Removes accelerator marks: "&x" underlines x, "&&" is one "&", a lone "&" at
// the end vanishes.
void StripPrefix(const QString& In, QString& Out, std::vector<int>& Accels)
{
    Out.clear();
    Out.reserve(In.size());
    for (int I = 0; I < In.size(); ++I) {
        if (In[I] == QLatin1Char('&')) {
            ++I;
            if (I >= In.size())
                break;
            if (In[I] != QLatin1Char('&'))
                Accels.push_back(static_cast<int>(Out.size()));
        }
        Out.append(In[I]);
    }
}

int TabStop(const QFontMetrics& Metrics) { return 8 * std::max(1, Metrics.averageCharWidth()); }

// Width with tabs advancing to the next tab stop when TabWidth is set.
int LineWidth(const QFontMetrics& Metrics, const QString& Text, int TabWidth)
{
    if (TabWidth <= 0 || !Text.contains(QLatin1Char('\t')))
        return Metrics.horizontalAdvance(Text);
    int X = 0;
    const QStringList Pieces = Text.split(QLatin1Char('\t'));
    for (int I = 0; I < Pieces.size(); ++I) {
        X += Metrics.horizontalAdvance(Pieces[I]);
        if (I + 1 < Pieces.size())
            X = (X / TabWidth + 1) * TabWidth;
    }
    return X;
}

// Greedy breaking between words; a word wider than the line stays whole.
void BreakParagraph(const QFontMetrics& Metrics, const QString& Text, const std::vector<int>& Accels,
                    int MaxWidth, int TabWidth, std::vector<TextLine>& Lines)
{
    auto Emit = [&](int From, int To) {
        TextLine Line;
        Line.Text = Text.mid(From, To - From);
        for (int A : Accels)
            if (A >= From && A < To)
                Line.Accels.push_back(A - From);
        Lines.push_back(std::move(Line));
    };
    const int N = static_cast<int>(Text.size());
    if (N == 0) {
        Lines.push_back({});
        return;
    }
    int Start = 0;
    while (Start < N) {
        int Fit = -1;
        int I = Start;
        while (I < N) {
            while (I < N && Text[I] == QLatin1Char(' ') && I == Start)
                ++I;  // leading blanks of a paragraph belong to its first word
            int End = I;
            while (End < N && Text[End] != QLatin1Char(' '))
                ++End;
            if (Fit >= 0 && LineWidth(Metrics, Text.mid(Start, End - Start), TabWidth) > MaxWidth)
                break;
            Fit = End;
            I = End;
            while (I < N && Text[I] == QLatin1Char(' '))
                ++I;
        }
        Emit(Start, Fit);
        Start = Fit;
        while (Start < N && Text[Start] == QLatin1Char(' '))
            ++Start;
    }
}

std::vector<TextLine> LayOut(const QFontMetrics& Metrics, const QString& Text, const TRect& R, uint32_t Flags)
{
    std::vector<TextLine> Lines;
    if (Text.isEmpty())
        return Lines;
    const int TabWidth = (Flags & DT_EXPANDTABS) ? TabStop(Metrics) : 0;
    QString Normalised = Text;
    Normalised.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString& Paragraph : Normalised.split(QLatin1Char('\n'))) {
        TextLine Line;
        if (Flags & DT_NOPREFIX)
            Line.Text = Paragraph;
        else
            StripPrefix(Paragraph, Line.Text, Line.Accels);
        if (Flags & DT_WORDBREAK)
            BreakParagraph(Metrics, Line.Text, Line.Accels, R.Width(), TabWidth, Lines);
        else
            Lines.push_back(std::move(Line));
    }
    // Only the accelerator, the character after the last mark, is underlined,
    // so the underline a user sees names the key that works (AccelChar).
    bool Found = false;
    for (auto It = Lines.rbegin(); It != Lines.rend(); ++It) {
        if (Found) {
            It->Accels.clear();
        } else if (!It->Accels.empty()) {
            It->Accels.erase(It->Accels.begin(), It->Accels.end() - 1);
            Found = true;
        }
    }
    return Lines;
}

}  // namespace

int DrawText(TCanvas& Canvas, const QString& Text, TRect& R, uint32_t Flags)
{
    const QFontMetrics& Metrics = Canvas.Metrics();
    const int TabWidth = (Flags & DT_EXPANDTABS) ? TabStop(Metrics) : 0;
    const int LineHeight = Metrics.height();
    const std::vector<TextLine> Lines = LayOut(Metrics, Text, R, Flags);
    const int Height = LineHeight * static_cast<int>(Lines.size());
    // A line without tabs through the canvas, which keeps the last width it
    // measured: a label measures its caption, then draws it, and the second
    // measuring is free.
    const auto Width = [&](const QString& Line) {
        return TabWidth > 0 && Line.contains(QLatin1Char('\t')) ? LineWidth(Metrics, Line, TabWidth)
                                                                 : Canvas.TextWidth(Line);
    };

    if (Flags & DT_CALCRECT) {
        int Widest = 0;
        for (const TextLine& Line : Lines)
            Widest = std::max(Widest, Width(Line.Text));
        R.Right = R.Left + Widest;
        R.Bottom = R.Top + Height;
        return Height;
    }
    QImage* Image = Canvas.Image();
    if (!Image || Lines.empty())
        return Height;

    QPainter P;
    Canvas.BeginPainter(P);
    P.setClipRect(ToQRect(R));
    P.setFont(Canvas.Font().Handle());
    const QColor Color = ToQColor(Canvas.Font().Color());
    P.setPen(Color);
    const int TextFlags = int(Qt::AlignLeft) | int(Qt::AlignTop) | int(Qt::TextSingleLine) | int(Qt::TextDontClip)
        | ((Flags & DT_RTLREADING) ? int(Qt::TextForceRightToLeft) : 0);
    int Y = R.Top;
    for (const TextLine& Line : Lines) {
        const int LineW = Width(Line.Text);
        int X = R.Left;
        if (Flags & DT_RIGHT)
            X = R.Right - LineW;
        else if (Flags & DT_CENTER)
            X = R.Left + (R.Width() - LineW) / 2;
        if (TabWidth > 0 && Line.Text.contains(QLatin1Char('\t'))) {
            int Offset = 0;
            const QStringList Pieces = Line.Text.split(QLatin1Char('\t'));
            for (int I = 0; I < Pieces.size(); ++I) {
                P.drawText(QRect(X + Offset, Y, Metrics.horizontalAdvance(Pieces[I]) + 1, LineHeight), TextFlags,
                           Pieces[I]);
                Offset += Metrics.horizontalAdvance(Pieces[I]);
                if (I + 1 < Pieces.size())
                    Offset = (Offset / TabWidth + 1) * TabWidth;
            }
        } else {
            P.drawText(QRect(X, Y, LineW + 1, LineHeight), TextFlags, Line.Text);
        }
        for (int A : Line.Accels) {
            const int Left = X + LineWidth(Metrics, Line.Text.left(A), TabWidth);
            const int CharWidth = Metrics.horizontalAdvance(Line.Text.at(A));
            P.fillRect(QRect(Left, Y + Metrics.ascent() + Metrics.underlinePos(), CharWidth,
                             std::max(1, Metrics.lineWidth())),
                       Color);
        }
        Y += LineHeight;
    }
    P.end();
    Canvas.AfterDraw();
    return Height;
}

QString StripAccelChars(const QString& Text)
{
    QString Out;
    std::vector<int> Accels;
    StripPrefix(Text, Out, Accels);
    return Out;
}

QChar AccelChar(const QString& Text)
{
    QChar Result;
    for (int I = 0; I + 1 < Text.size(); ++I) {
        if (Text[I] != QLatin1Char('&'))
            continue;
        ++I;
        if (Text[I] != QLatin1Char('&'))
            Result = Text[I];
    }
    return Result;
}

bool IsAccel(QChar Key, const QString& Text)
{
    const QChar Accel = AccelChar(Text);
    return !Accel.isNull() && Accel.toUpper() == Key.toUpper();
}

// -------------------------------------------------------------------- bitmap

TBitmap::TBitmap() = default;
TBitmap::~TBitmap() { FCanvas.Detach(); }

void TBitmap::SetSize(int AWidth, int AHeight)
{
    AWidth = std::max(0, AWidth);
    AHeight = std::max(0, AHeight);
    if (AWidth == Width() && AHeight == Height() && !FImage.isNull())
        return;
    // A size beyond what an image can hold gives an empty bitmap, as it
    // does at scale 1, rather than a wrapped-round one.
    QImage Sized(std::min(AWidth, INT_MAX / FScale) * FScale, std::min(AHeight, INT_MAX / FScale) * FScale,
                 QImage::Format_ARGB32_Premultiplied);
    Sized.setDevicePixelRatio(FScale);
    Sized.fill(Qt::white);
    if (!FImage.isNull()) {
        QPainter P(&Sized);
        P.setCompositionMode(QPainter::CompositionMode_Source);
        P.drawImage(0, 0, FImage);
    }
    FImage = std::move(Sized);
    FCanvas.Attach(&FImage, FMonochrome);
}

void TBitmap::SetMonochrome(bool Value)
{
    if (Value == FMonochrome)
        return;
    FMonochrome = Value;
    FCanvas.Attach(FImage.isNull() ? nullptr : &FImage, FMonochrome);
    if (FMonochrome)
        SnapToMonochrome(FImage);
}

void TBitmap::SetScale(int Value)
{
    Value = DeviceScale(Value);
    if (Value == FScale)
        return;
    const QSize Logical(Width(), Height());
    FScale = Value;
    if (FImage.isNull())
        return;
    // Each old logical pixel becomes a block of the new scale.
    FImage = FImage.scaled(Logical * FScale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    FImage.setDevicePixelRatio(FScale);
    FCanvas.Attach(&FImage, FMonochrome);
}

void TBitmap::SetImage(const QImage& Image)
{
    FImage = Image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    FScale = DeviceScale(Image.devicePixelRatio());
    FImage.setDevicePixelRatio(FScale);
    FCanvas.Attach(&FImage, FMonochrome);
}

void TBitmap::Assign(const TPersistent* Source)
{
    if (const auto* Bitmap = dynamic_cast<const TBitmap*>(Source)) {
        FMonochrome = Bitmap->FMonochrome;
        SetImage(Bitmap->FImage);
        return;
    }
    TPersistent::Assign(Source);
}

}  // namespace lp
