// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// Points, sizes and rectangles in the layer's integer pixel coordinates.
#pragma once

#include "labelpack_export.h"

#include <QRect>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace lp {

// A + B held at the ends of int: coordinates come from form texts and
// programs unchecked, and an edge past the largest pixel stays there rather
// than wrapping round to the other side.
inline int AddClamped(int A, int B)
{
    const int64_t Sum = int64_t(A) + int64_t(B);
    return static_cast<int>(std::clamp<int64_t>(Sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A point in pixels.
struct LABELPACK_EXPORT TPoint {
    // The horizontal coordinate, growing to the right.
    int X = 0;
    // The vertical coordinate, growing downwards.
    int Y = 0;
    // Equal in both coordinates.
    bool operator==(const TPoint& O) const { return X == O.X && Y == O.Y; }
};

// A width and height in pixels.
struct LABELPACK_EXPORT TSize {
    // The width.
    int cx = 0;
    // The height.
    int cy = 0;
};

// Right and bottom are exclusive, as everywhere in the layer.
struct LABELPACK_EXPORT TRect {
    // The left edge.
    int Left = 0;
    // The top edge.
    int Top = 0;
    // The right edge, just past the last column.
    int Right = 0;
    // The bottom edge, just past the last row.
    int Bottom = 0;
    // Right minus Left; negative for an inverted rectangle.
    int Width() const { return Right - Left; }
    // Bottom minus Top; negative for an inverted rectangle.
    int Height() const { return Bottom - Top; }
    // Whether the rectangle covers no pixel: inverted ones included.
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    // Equal in all four edges.
    bool operator==(const TRect& O) const
    {
        return Left == O.Left && Top == O.Top && Right == O.Right && Bottom == O.Bottom;
    }
};

// The rectangle with these edges; nothing is normalised.
inline TRect Rect(int Left, int Top, int Right, int Bottom) { return {Left, Top, Right, Bottom}; }
// Moves R by DX to the right and DY down.
inline void OffsetRect(TRect& R, int DX, int DY)
{
    R.Left = AddClamped(R.Left, DX);
    R.Right = AddClamped(R.Right, DX);
    R.Top = AddClamped(R.Top, DY);
    R.Bottom = AddClamped(R.Bottom, DY);
}

// An empty Qt rectangle for an inverted one, which Qt would normalise.
inline QRect ToQtRect(const TRect& R)
{
    return QRect(R.Left, R.Top, std::max(0, R.Width()), std::max(0, R.Height()));
}

}  // namespace lp
