// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// How a control's size is bounded and how it follows its parent's: the size
// constraints and the anchors.
#pragma once

#include "labelpack_export.h"

#include "Classes.h"

#include <QRect>
#include <QSize>

#include <cstdint>
#include <functional>

namespace lp {

struct TClassInfo;
struct TEnumInfo;

// An edge of the parent a control keeps its distance to.
enum TAnchorKind : uint8_t { akLeft, akTop, akRight, akBottom };
// Bit i for TAnchorKind i.
using TAnchors = uint8_t;
// The TAnchors bit of Kind.
constexpr TAnchors AnchorBit(TAnchorKind Kind) { return static_cast<TAnchors>(1u << Kind); }
// Left and top: the control stays where it is as the parent grows.
constexpr TAnchors DefaultAnchors = AnchorBit(akLeft) | AnchorBit(akTop);
// The names of TAnchorKind's values, for the form files.
extern LABELPACK_EXPORT const TEnumInfo AnchorKindInfo;

// A control's place as it keeps it: left, top, width and height, with no
// right or bottom edge to compute, so any int position is one.
struct TPlace {
    int Left = 0;  // in the parent's client coordinates
    int Top = 0;  // in the parent's client coordinates
    int Width = 0;  // in pixels
    int Height = 0;  // in pixels
};

// Where a control stands when its parent's client area goes from Original to
// Now, given where it stood in Original: an anchored edge keeps its distance
// to the parent's edge, both anchors of an axis stretch the control, none
// keeps its centre at the same proportion of the parent. The size along an
// axis anchored on one side (or none) is the control's current one, Size.
// A position beyond the range of int stays at its end.
TPlace AnchoredBounds(TAnchors Anchors, const TPlace& Placed, QSize Original, QSize Now, QSize Size);
// The same for a place given as a Qt rectangle.
QRect AnchoredBounds(TAnchors Anchors, const QRect& Placed, QSize Original, QSize Now, QSize Size);

// The smallest and largest size a control may take; 0 is no bound. A
// minimum above the maximum wins.
class LABELPACK_EXPORT TSizeConstraints : public TPersistent {
    // The class name, for when there is no object to ask ClassName().
    LP_CLASS_NAME(TSizeConstraints)
public:
    // MaxHeight, MaxWidth, MinHeight, MinWidth.
    static const TClassInfo& ClassInfo();
    // OnChange runs after every real change, to bound the control's size again.
    explicit TSizeConstraints(std::function<void()> OnChange = nullptr) : FOnChange(std::move(OnChange)) {}

    //@{
    // The bounds in pixels; 0 is no bound. A change runs OnChange.
    int MaxHeight() const { return FMaxHeight; }
    void SetMaxHeight(int Value) { Set(FMaxHeight, Value); }
    int MaxWidth() const { return FMaxWidth; }
    void SetMaxWidth(int Value) { Set(FMaxWidth, Value); }
    int MinHeight() const { return FMinHeight; }
    void SetMinHeight(int Value) { Set(FMinHeight, Value); }
    int MinWidth() const { return FMinWidth; }
    void SetMinWidth(int Value) { Set(FMinWidth, Value); }
    //@}

    // Size brought within the bounds.
    QSize Bound(QSize Size) const;

    void Assign(const TPersistent* Source) override;

private:
    void Set(int& Field, int Value);

    int FMaxHeight = 0;
    int FMaxWidth = 0;
    int FMinHeight = 0;
    int FMinWidth = 0;
    std::function<void()> FOnChange;
};

}  // namespace lp
