// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// Bitmaps: images of their own with a canvas, one-bit ones included.
#pragma once

#include "labelpack_export.h"

#include "Canvas.h"

namespace lp {

// An image of its own with a canvas over it; empty until sized.
class LABELPACK_EXPORT TBitmap : public TPersistent {
    // The class name, for when there is no object to ask ClassName().
    LP_CLASS_NAME(TBitmap)
public:
    // Empty, not monochrome, scale 1.
    TBitmap();
    // Detaches the canvas and frees the image.
    ~TBitmap() override;
    // Not copyable.
    TBitmap(const TBitmap&) = delete;
    // Not copyable.
    TBitmap& operator=(const TBitmap&) = delete;

    // In logical pixels; the image holds Scale() x Scale() device pixels for each.
    int Width() const { return FImage.width() / FScale; }
    // The height in logical pixels.
    int Height() const { return FImage.height() / FScale; }
    // Keeps the height; see SetSize.
    void SetWidth(int Value) { SetSize(Value, Height()); }
    // Keeps the width; see SetSize.
    void SetHeight(int Value) { SetSize(Width(), Value); }
    // New pixels are white.
    void SetSize(int AWidth, int AHeight);
    //@{
    // A monochrome bitmap keeps every pixel pure black or white: turning it on
    // snaps the pixels at once, and drawing on its canvas snaps again.
    bool Monochrome() const { return FMonochrome; }
    void SetMonochrome(bool Value);
    //@}
    // A bitmap drawn onto a canvas of the same scale copies device pixel for
    // device pixel, so give a work bitmap its target canvas's Scale().
    int Scale() const { return FScale; }
    // Kept within 1..64, as DeviceScale keeps a ratio; each logical pixel's
    // block is scaled up or down with it.
    void SetScale(int Value);
    // Whether there are no pixels.
    bool Empty() const { return FImage.isNull() || Width() == 0 || Height() == 0; }

    // The canvas over the bitmap's image; it follows resizes.
    TCanvas& Canvas() { return FCanvas; }
    // The canvas, read only.
    const TCanvas& Canvas() const { return FCanvas; }
    // The pixels, at Scale() device pixels per logical pixel.
    const QImage& Image() const { return FImage; }
    // Takes a copy of Image, with the scale its device pixel ratio gives.
    void SetImage(const QImage& Image);

    // Copies another bitmap's pixels, scale and monochrome switch; other
    // sources raise the assignment error.
    void Assign(const TPersistent* Source) override;

private:
    void AttachCanvas();

    QImage FImage;
    bool FMonochrome = false;
    int FScale = 1;
    TCanvas FCanvas;
};

}  // namespace lp
