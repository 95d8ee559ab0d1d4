// Pens, brushes and the canvas: the drawing surface every label paints on.
#pragma once

#include "Fonts.h"
#include "Geometry.h"

#include <QFontMetrics>
#include <QImage>

class QPainter;

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>

namespace lp {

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

class TBitmap;

// Device pixels per logical pixel for a device pixel ratio: a fractional ratio
// takes the next whole number, so each logical pixel stays a crisp square of
// device pixels.
int DeviceScale(qreal DevicePixelRatio);

// Every pixel to the nearest of black and white, as a one-bit surface stores
// a colour.
void SnapToMonochrome(QImage& Image);

// A drawing surface over an image. A canvas with no image measures but draws
// nothing, the way a screen device context serves measuring.
class TCanvas : public TPersistent {
    // The class name, for when there is no object to ask ClassName().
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
    // The point of the drawing coordinates the image's top-left pixel shows:
    // a canvas over part of a control draws exactly the pixels of that part
    // of a canvas over the whole. Kept across Attach and Detach.
    TPoint Origin() const { return FOrigin; }
    void SetOrigin(TPoint Value) { FOrigin = Value; }
    // The drawing coordinates the image shows; empty without an image.
    TRect VisibleRect() const;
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
    void LinePixels(TPoint From, TPoint To, uint32_t Pixel);
    int LocalX(int X) const;
    int LocalY(int Y) const;
    TRect Local(const TRect& R) const;
    void PaintInBlocks(const QRect& Bounds, const std::function<void(QPainter&)>& Draw);

    TFont FFont;
    TBrush FBrush;
    TPen FPen;
    TCopyMode FCopyMode = cmSrcCopy;
    TPoint FPenPos;
    TPoint FOrigin;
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

}  // namespace lp
