// Bitmaps: images of their own with a canvas, one-bit ones included.
#pragma once

#include "Canvas.h"

namespace lp {

class TBitmap : public TPersistent {
    // The class name, for when there is no object to ask ClassName().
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
    void AttachCanvas();

    QImage FImage;
    bool FMonochrome = false;
    int FScale = 1;
    TCanvas FCanvas;
};

}  // namespace lp
