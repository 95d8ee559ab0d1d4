// Points, sizes and rectangles in the layer's integer pixel coordinates.
#pragma once

#include <QRect>

#include <algorithm>

namespace lp {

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

// An empty Qt rectangle for an inverted one, which Qt would normalise.
inline QRect ToQtRect(const TRect& R)
{
    return QRect(R.Left, R.Top, std::max(0, R.Width()), std::max(0, R.Height()));
}

}  // namespace lp
