// Colours, fonts, pens, brushes, canvases and bitmaps, and the text-drawing
// call with its flags: the drawing surface every label paints on.
#pragma once

#include "Classes.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>

class QPainter;

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace lp {

// ------------------------------------------------------------------ geometry

struct TPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const TPoint& O) const { return X == O.X && Y == O.Y; }
};

struct TSize {
    int cx = 0;
    int cy = 0;
};

// Right and bottom are exclusive, as everywhere in the layer.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    bool operator==(const TRect& O) const
    {
        return Left == O.Left && Top == O.Top && Right == O.Right && Bottom == O.Bottom;
    }
};

inline TRect Rect(int Left, int Top, int Right, int Bottom) { return {Left, Top, Right, Bottom}; }
inline void OffsetRect(TRect& R, int DX, int DY)
{
    R.Left += DX;
    R.Right += DX;
    R.Top += DY;
    R.Bottom += DY;
}

// -------------------------------------------------------------------- colours

// 0x00BBGGRR, or a system colour index with the top bit set, resolved from the
// application palette at drawing time so a theme change shows at the next paint.
using TColor = int32_t;

constexpr TColor SystemColor(int Index) { return static_cast<TColor>(0x80000000u | static_cast<uint32_t>(Index)); }

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

constexpr TColor clScrollBar = SystemColor(0);
constexpr TColor clBackground = SystemColor(1);
constexpr TColor clActiveCaption = SystemColor(2);
constexpr TColor clInactiveCaption = SystemColor(3);
constexpr TColor clMenu = SystemColor(4);
constexpr TColor clWindow = SystemColor(5);
constexpr TColor clWindowFrame = SystemColor(6);
constexpr TColor clMenuText = SystemColor(7);
constexpr TColor clWindowText = SystemColor(8);
constexpr TColor clCaptionText = SystemColor(9);
constexpr TColor clActiveBorder = SystemColor(10);
constexpr TColor clInactiveBorder = SystemColor(11);
constexpr TColor clAppWorkSpace = SystemColor(12);
constexpr TColor clHighlight = SystemColor(13);
constexpr TColor clHighlightText = SystemColor(14);
constexpr TColor clBtnFace = SystemColor(15);
constexpr TColor clBtnShadow = SystemColor(16);
constexpr TColor clGrayText = SystemColor(17);
constexpr TColor clBtnText = SystemColor(18);
constexpr TColor clInactiveCaptionText = SystemColor(19);
constexpr TColor clBtnHighlight = SystemColor(20);
constexpr TColor cl3DDkShadow = SystemColor(21);
constexpr TColor cl3DLight = SystemColor(22);
constexpr TColor clInfoText = SystemColor(23);
constexpr TColor clInfoBk = SystemColor(24);

constexpr bool IsSystemColor(TColor Color) { return (static_cast<uint32_t>(Color) & 0x80000000u) != 0; }
// A plain RGB value; system colours take their current palette value.
TColor ColorToRGB(TColor Color);
QColor ToQColor(TColor Color);
TColor FromQColor(const QColor& Color);
constexpr TColor RGB(int R, int G, int B) { return (R & 0xFF) | ((G & 0xFF) << 8) | ((B & 0xFF) << 16); }
constexpr int GetRValue(TColor C) { return C & 0xFF; }
constexpr int GetGValue(TColor C) { return (C >> 8) & 0xFF; }
constexpr int GetBValue(TColor C) { return (C >> 16) & 0xFF; }

// Names of stored forms ("clBtnFace") and back; unknown names give nullopt.
std::optional<TColor> IdentToColor(const QString& Ident);
std::optional<QString> ColorToIdent(TColor Color);

// ---------------------------------------------------------------------- fonts

enum TFontStyle : uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = uint8_t;
using TFontCharset = uint8_t;
constexpr TFontCharset DEFAULT_CHARSET = 1;
constexpr TFontCharset RUSSIAN_CHARSET = 204;
constexpr int ScreenPixelsPerInch = 96;

class TFont : public TPersistent {
    LP_CLASS_NAME(TFont)
public:
    TFont() = default;

    const QString& Name() const { return FName; }
    void SetName(const QString& Value);
    // Negative: the character height in pixels; positive: the cell height.
    int Height() const { return FHeight; }
    void SetHeight(int Value);
    int Size() const;
    void SetSize(int Value);
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    TFontCharset Charset() const { return FCharset; }
    void SetCharset(TFontCharset Value);

    void Assign(const TPersistent* Source) override;
    bool SameAs(const TFont& Other) const;

    // The face on this machine: names the stored forms use that Linux lacks
    // map to metric-compatible faces. Glyphs are not smoothed, so one-pixel
    // effects stay crisp and text masks match drawn text exactly.
    const QFont& Handle() const;

    const TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent Handler) { FOnChange = std::move(Handler); }

private:
    void Changed();

    QString FName = QStringLiteral("MS Sans Serif");
    int FHeight = -11;
    TFontStyles FStyle = 0;
    TColor FColor = clWindowText;
    TFontCharset FCharset = DEFAULT_CHARSET;
    TNotifyEvent FOnChange;
    mutable std::optional<QFont> FHandle;
};

// The face name a stored font name resolves to on this machine.
QString ResolveFontFamily(const QString& Name);

// ------------------------------------------------------------- pens, brushes

enum class TBrushStyle : uint8_t { bsSolid, bsClear };
enum class TPenStyle : uint8_t { psSolid, psClear };

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = TBrushStyle::bsSolid;
};

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = TPenStyle::psSolid;
};

// Raster operations of bitmap copies, named by their Win32 values.
enum TCopyMode : uint32_t {
    cmSrcCopy = 0x00CC0020,
    cmSrcPaint = 0x00EE0086,
    cmSrcAnd = 0x008800C6,
    cmSrcInvert = 0x00660046,
};

// ------------------------------------------------------------- text drawing

constexpr uint32_t DT_LEFT = 0x0;
constexpr uint32_t DT_CENTER = 0x1;
constexpr uint32_t DT_RIGHT = 0x2;
constexpr uint32_t DT_WORDBREAK = 0x10;
constexpr uint32_t DT_EXPANDTABS = 0x40;
constexpr uint32_t DT_CALCRECT = 0x400;
constexpr uint32_t DT_NOPREFIX = 0x800;
constexpr uint32_t DT_RTLREADING = 0x20000;

class TBitmap;

// Device pixels per logical pixel for a device pixel ratio: a fractional ratio
// takes the next whole number, so each logical pixel stays a crisp square of
// device pixels.
int DeviceScale(qreal DevicePixelRatio);

// A drawing surface over an image. A canvas with no image measures but draws
// nothing, the way a screen device context serves measuring.
class TCanvas : public TPersistent {
    LP_CLASS_NAME(TCanvas)
public:
    TCanvas();
    ~TCanvas() override;
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TFont& Font() { return FFont; }
    const TFont& Font() const { return FFont; }
    void SetFont(const TFont& Value) { FFont.Assign(&Value); }
    TBrush& Brush() { return FBrush; }
    TPen& Pen() { return FPen; }
    TCopyMode CopyMode() const { return FCopyMode; }
    void SetCopyMode(TCopyMode Value) { FCopyMode = Value; }

    // Points the canvas at Image (not owned) until Detach. A monochrome
    // canvas keeps every pixel pure black or white. Coordinates are logical
    // pixels; on an image with a device pixel ratio each one becomes a square
    // of Scale() x Scale() device pixels, and text is drawn at the full device
    // resolution.
    void Attach(QImage* Image, bool Monochrome = false);
    void Detach();
    QImage* Image() const { return FImage; }
    bool HandleAllocated() const { return FImage != nullptr; }
    int Scale() const { return FScale; }

    void FillRect(const TRect& R);
    void MoveTo(int X, int Y);
    // The end pixel is left out so adjacent lines meet without overlap.
    void LineTo(int X, int Y);
    TPoint PenPos() const { return FPenPos; }
    // Filled with the brush and outlined with the pen, without smoothing.
    void Polygon(const TPoint* Points, int Count);
    void Polygon(std::initializer_list<TPoint> Points) { Polygon(Points.begin(), static_cast<int>(Points.size())); }

    int TextWidth(const QString& Text) const;
    int TextHeight(const QString& Text) const;
    TSize TextExtent(const QString& Text) const;
    // Text cell's top-left at (X, Y); a solid brush paints the cell first.
    void TextOut(int X, int Y, const QString& Text);

    // Copies with the current CopyMode, scaling when the sizes differ.
    void CopyRect(const TRect& Dest, const TCanvas& Source, const TRect& SourceRect);
    void Draw(int X, int Y, const TBitmap& Bitmap);
    void StretchDraw(const TRect& Dest, const TBitmap& Bitmap);

    TColor Pixel(int X, int Y) const;
    void SetPixel(int X, int Y, TColor Color);

    // Metrics of the current font, as drawing on this canvas renders it.
    const QFontMetrics& Metrics() const;

private:
    friend int DrawText(TCanvas& Canvas, const QString& Text, TRect& R, uint32_t Flags);
    void CopyImage(const TRect& Dest, const QImage& Source, const TRect& SourceRect);
    void AfterDraw();
    uint32_t PixelOf(TColor Color) const;
    void BeginPainter(QPainter& Painter) const;
    bool FillDeviceRect(const TRect& R, uint32_t Pixel);
    void PaintInBlocks(const QRect& Bounds, const std::function<void(QPainter&)>& Draw);

    TFont FFont;
    TBrush FBrush;
    TPen FPen;
    TCopyMode FCopyMode = cmSrcCopy;
    TPoint FPenPos;
    QImage* FImage = nullptr;
    bool FMonochrome = false;
    int FScale = 1;
    mutable std::unique_ptr<QFontMetrics> FMetrics;
    mutable QFont FMetricsFont;
    // The last text measured in the current font: painting measures the same
    // caption several times, and shaping it is the dearest step.
    mutable QString FMeasuredText;
    mutable int FMeasuredWidth = -1;
};

// Draws or (DT_CALCRECT) measures Text in R in the canvas font and colour.
// "&" marks the next character as the accelerator (underlined) and "&&" draws
// one "&", unless DT_NOPREFIX. Lines break at line breaks, and with
// DT_WORDBREAK between words; output is clipped to R. With DT_CALCRECT, R's
// right and bottom become the extent of the text. Returns the text height.
int DrawText(TCanvas& Canvas, const QString& Text, TRect& R, uint32_t Flags);

// The caption without its accelerator marks, and the accelerator character
// (the one after the last single "&"), as a label shows it.
QString StripAccelChars(const QString& Text);
QChar AccelChar(const QString& Text);
// True when Key is Text's accelerator, in any letter case.
bool IsAccel(QChar Key, const QString& Text);

// -------------------------------------------------------------------- bitmap

class TBitmap : public TPersistent {
    LP_CLASS_NAME(TBitmap)
public:
    TBitmap();
    ~TBitmap() override;
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    // In logical pixels; the image holds Scale() x Scale() device pixels for each.
    int Width() const { return FImage.width() / FScale; }
    int Height() const { return FImage.height() / FScale; }
    void SetWidth(int Value) { SetSize(Value, Height()); }
    void SetHeight(int Value) { SetSize(Width(), Value); }
    // New pixels are white.
    void SetSize(int AWidth, int AHeight);
    bool Monochrome() const { return FMonochrome; }
    void SetMonochrome(bool Value);
    // A bitmap drawn onto a canvas of the same scale copies device pixel for
    // device pixel, so give a work bitmap its target canvas's Scale().
    int Scale() const { return FScale; }
    void SetScale(int Value);
    bool Empty() const { return FImage.isNull() || Width() == 0 || Height() == 0; }

    TCanvas& Canvas() { return FCanvas; }
    const TCanvas& Canvas() const { return FCanvas; }
    const QImage& Image() const { return FImage; }
    void SetImage(const QImage& Image);

    void Assign(const TPersistent* Source) override;

private:
    QImage FImage;
    bool FMonochrome = false;
    int FScale = 1;
    TCanvas FCanvas;
};

}  // namespace lp
