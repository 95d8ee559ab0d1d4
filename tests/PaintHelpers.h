// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// Paints controls into images and reads them back the way a user would see
// them: over a known background colour.
#pragma once

#include "Controls.h"

#include <QImage>

#include <functional>

namespace lp::test {

// A background no label paints by itself, so every changed pixel shows.
constexpr TColor Backdrop = RGB(10, 200, 30);

inline QImage PaintControl(TGraphicControl& Control, TColor Background = Backdrop)
{
    QImage Image(Control.Width(), Control.Height(), QImage::Format_ARGB32_Premultiplied);
    Image.fill(ToQColor(Background));
    Control.PaintOn(Image);
    return Image;
}

inline TColor PixelAt(const QImage& Image, int X, int Y)
{
    if (!Image.rect().contains(X, Y))
        return clNone;
    return FromQColor(QColor(Image.pixel(X, Y)));
}

// Number of pixels of Image for which Pred(x, y) holds.
inline int CountPixels(const QImage& Image, const std::function<bool(int, int)>& Pred)
{
    int N = 0;
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            N += Pred(X, Y) ? 1 : 0;
    return N;
}

inline int CountColor(const QImage& Image, TColor Color)
{
    const TColor Rgb = ColorToRGB(Color);
    return CountPixels(Image, [&](int X, int Y) { return PixelAt(Image, X, Y) == Rgb; });
}

// Bounding rows of the pixels that are not the background; -1 when none.
inline std::pair<int, int> InkRows(const QImage& Image, TColor Background = Backdrop)
{
    int First = -1;
    int Last = -1;
    const TColor Rgb = ColorToRGB(Background);
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            if (PixelAt(Image, X, Y) != Rgb) {
                if (First < 0)
                    First = Y;
                Last = Y;
            }
    return {First, Last};
}

}  // namespace lp::test
