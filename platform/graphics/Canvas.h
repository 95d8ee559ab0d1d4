// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// Pens, brushes and the canvas: the drawing surface every label paints on.
#pragma once

#include "labelpack_export.h"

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

// How a brush fills: bsClear fills nothing.
enum class TBrushStyle : uint8_t { bsSolid, bsClear };
// How a pen draws: psClear draws nothing.
enum class TPenStyle : uint8_t { psSolid, psClear };

// The colour and style the canvas fills with.
struct LABELPACK_EXPORT TBrush {
    // The fill colour.
    TColor Color = clWhite;
    // bsClear leaves the background as it is.
    TBrushStyle Style = TBrushStyle::bsSolid;
};

// The colour, width and style lines and outlines are drawn with.
struct LABELPACK_EXPORT TPen {
    // The line colour.
    TColor Color = clBlack;
    // The line width in logical pixels.
    int Width = 1;
    // psClear draws no lines.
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
class LABELPACK_EXPORT TCanvas : public TPersistent {
    // The class name, for when there is no object to ask ClassName().
    LP_CLASS_NAME(TCanvas)
public:
    // No image: measures only. White solid brush, black one-pixel pen,
    // cmSrcCopy.
    TCanvas();
    // Leaves the image as it is.
    ~TCanvas() override;
    // Not copyable.
    TCanvas(const TCanvas&) = delete;
    // Not copyable.
    TCanvas& operator=(const TCanvas&) = delete;

    // The font text is drawn and measured in; changes show from the next call.
    TFont& Font() { return FFont; }
    // The font, read only.
    const TFont& Font() const { return FFont; }
    // Copies Value into the canvas's font.
    void SetFont(const TFont& Value) { FFont.Assign(&Value); }
    // The brush FillRect, Polygon and TextOut fill with; change its fields in
    // place.
    TBrush& Brush() { return FBrush; }
    // The pen LineTo and Polygon draw with; change its fields in place.
    TPen& Pen() { return FPen; }
    //@{
    // How CopyRect combines the source with what the canvas holds.
    TCopyMode CopyMode() const { return FCopyMode; }
    void SetCopyMode(TCopyMode Value) { FCopyMode = Value; }
    //@}

    // Points the canvas at Image (not owned) until Detach. A monochrome
    // canvas keeps every pixel pure black or white. Coordinates are logical
    // pixels; on an image with a device pixel ratio each one becomes a square
    // of Scale() x Scale() device pixels, and text is drawn at the full device
    // resolution.
    void Attach(QImage* Image, bool Monochrome = false);
    // Leaves the image; the canvas measures only from then on.
    void Detach();
    // The image drawn on; nullptr when detached.
    QImage* Image() const { return FImage; }
    //@{
    // The point of the drawing coordinates the image's top-left pixel shows:
    // a canvas over part of a control draws exactly the pixels of that part
    // of a canvas over the whole. Kept across Attach and Detach.
    TPoint Origin() const { return FOrigin; }
    void SetOrigin(TPoint Value) { FOrigin = Value; }
    //@}
    // The drawing coordinates the image shows; empty without an image.
    TRect VisibleRect() const;
    // Whether there is an image to draw on.
    bool HandleAllocated() const { return FImage != nullptr; }
    // Device pixels per logical pixel along each axis; 1 when detached.
    int Scale() const { return FScale; }

    // Fills R (right and bottom edges left out) with the brush; nothing with
    // bsClear.
    void FillRect(const TRect& R);
    // Moves the pen to (X, Y) without drawing.
    void MoveTo(int X, int Y);
    // The end pixel is left out so adjacent lines meet without overlap.
    void LineTo(int X, int Y);
    // Where the pen stands: the end of the last line or text drawn.
    TPoint PenPos() const { return FPenPos; }
    // Filled with the brush and outlined with the pen, without smoothing.
    void Polygon(const TPoint* Points, int Count);
    // The same, for a list of points.
    void Polygon(std::initializer_list<TPoint> Points) { Polygon(Points.begin(), static_cast<int>(Points.size())); }

    // The width of Text in the current font, in logical pixels.
    int TextWidth(const QString& Text) const;
    // The height of Text laid out as one line, fallback fonts included; the
    // font's own line height for text in the font itself.
    int TextHeight(const QString& Text) const;
    // TextWidth and TextHeight together.
    TSize TextExtent(const QString& Text) const;
    // Text cell's top-left at (X, Y); a solid brush paints the cell first.
    void TextOut(int X, int Y, const QString& Text);

    // Copies with the current CopyMode, scaling when the sizes differ.
    void CopyRect(const TRect& Dest, const TCanvas& Source, const TRect& SourceRect);
    // Draws Bitmap unscaled with its top-left corner at (X, Y).
    void Draw(int X, int Y, const TBitmap& Bitmap);
    // Draws Bitmap scaled to Dest.
    void StretchDraw(const TRect& Dest, const TBitmap& Bitmap);

    // Sets the pixels of Dest where Mask, laid unscaled from Dest's top-left,
    // is black to Pattern's, tiled from that corner; every other pixel stays
    // as it was. Mask's pixels count as a one-bit surface stores them. That
    // is copying (canvas XOR pattern) AND mask XOR pattern back, in one pass
    // and without a work bitmap. Give both bitmaps the canvas's Scale(); one
    // of another scale is stretched to it first.
    void FillThroughMask(const TRect& Dest, const TBitmap& Mask, const TBitmap& Pattern);
    // The same with a mask of coverage: the pixels of Dest that Coverage (an
    // image of Dest's device pixels, laid from its top-left) covers by half
    // or more take Pattern's. Drawing glyphs on a clear image gives such a
    // mask, with no pass to make black and white of it.
    void FillThroughCoverage(const TRect& Dest, const QImage& Coverage, const TBitmap& Pattern);

    // The colour of the logical pixel (X, Y); clNone outside the image or
    // without one.
    TColor Pixel(int X, int Y) const;
    // Sets the logical pixel (X, Y); nothing outside the image.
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
