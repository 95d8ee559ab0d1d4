// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "ControlSizing.h"

#include "TypInfo.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace lp {

// Works out where an anchored control goes when its parent is resized, and keeps the size limits
// of a control. AnchoredBounds splits a place into a horizontal and a vertical span, AnchorAxis
// moves or stretches each on its own, and ToInt brings the result back into int range. The limits
// stand apart from this: their setters go through Set, which reports a real change, and Bound
// applies them to a size.
const TEnumInfo AnchorKindInfo{"TAnchorKind", {"akLeft", "akTop", "akRight", "akBottom"}};

namespace {

struct TSpan {
    int Start;
    int Length;
};

int ToInt(int64_t Value)
{
    return static_cast<int>(std::clamp<int64_t>(Value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// One axis: Near and Far are the anchors at the start and the end. Worked in
// 64 bits: every term is an int, so no sum of three of them overflows.
TSpan AnchorAxis(bool Near, bool Far, TSpan Placed, int Original, int Now, int Length)
{
    // Negative when the parent shrank. With both anchors, a span of 80 in a parent going from 100
    // to 150 becomes 130; in one going from 100 to 10 it would be -10 and is held at 0.
    const int64_t Grown = int64_t(Now) - Original;
    if (Near && Far)
        return {Placed.Start, ToInt(std::max<int64_t>(0, Placed.Length + Grown))};
    // The far edge keeps its distance while the current Length is used: placed at 60 with length
    // 30, now 20 long, parent 100 to 150, gives 60 + 30 - 20 + 50 = 120.
    if (Far)
        return {ToInt(int64_t(Placed.Start) + Placed.Length - Length + Grown), Length};
    // An Original of 0 or less, such as the -1 of an empty QSize, has no proportion to keep and
    // would spoil the division below.
    if (Near || Original <= 0)
        return {Placed.Start, Length};
    // The centre stays at its share of the parent.
    const double Centre = (Placed.Start + Placed.Length / 2.0) * Now / Original;
    // Clamped while still a double, since casting one outside int's range is undefined.
    const double Start = std::clamp<double>(std::round(Centre - Length / 2.0), std::numeric_limits<int>::min(),
                                            std::numeric_limits<int>::max());
    return {static_cast<int>(Start), Length};
}

}  // namespace

TPlace AnchoredBounds(TAnchors Anchors, const TPlace& Placed, QSize Original, QSize Now, QSize Size)
{
    const TSpan X = AnchorAxis(Anchors & AnchorBit(akLeft), Anchors & AnchorBit(akRight),
                               {Placed.Left, Placed.Width}, Original.width(), Now.width(), Size.width());
    const TSpan Y = AnchorAxis(Anchors & AnchorBit(akTop), Anchors & AnchorBit(akBottom),
                               {Placed.Top, Placed.Height}, Original.height(), Now.height(), Size.height());
    return {X.Start, Y.Start, X.Length, Y.Length};
}

QRect AnchoredBounds(TAnchors Anchors, const QRect& Placed, QSize Original, QSize Now, QSize Size)
{
    const TPlace R = AnchoredBounds(Anchors, TPlace{Placed.x(), Placed.y(), Placed.width(), Placed.height()},
                                    Original, Now, Size);
    return {R.Left, R.Top, R.Width, R.Height};
}

QSize TSizeConstraints::Bound(QSize Size) const
{
    auto Within = [](int Value, int Min, int Max) {
        // Only a positive bound counts: with Min 50 and Max 0, 20 becomes 50 and 500 stays.
        if (Min > 0 && Value < Min)
            return Min;
        if (Max > 0 && Value > Max)
            return Max;
        return Value;
    };
    return {Within(Size.width(), FMinWidth, FMaxWidth), Within(Size.height(), FMinHeight, FMaxHeight)};
}

void TSizeConstraints::Set(int& Field, int Value)
{
    if (Value == Field)
        return;
    // Stored before the callback runs, so a callback that calls Bound sees the new limit.
    Field = Value;
    if (FOnChange)
        FOnChange();
}

void TSizeConstraints::Assign(const TPersistent* Source)
{
    // A null Source fails the cast too and goes to the base class.
    const auto* Other = dynamic_cast<const TSizeConstraints*>(Source);
    if (!Other) {
        TPersistent::Assign(Source);
        return;
    }
    SetMaxHeight(Other->MaxHeight());
    SetMaxWidth(Other->MaxWidth());
    SetMinHeight(Other->MinHeight());
    SetMinWidth(Other->MinWidth());
}

const TClassInfo& TSizeConstraints::ClassInfo()
{
    using P = Published<TSizeConstraints>;
    static const TClassInfo Info{
        QStringLiteral("TSizeConstraints"),
        nullptr,
        {
            P::Int<int>("MaxHeight", &TSizeConstraints::MaxHeight, &TSizeConstraints::SetMaxHeight, 0),
            P::Int<int>("MaxWidth", &TSizeConstraints::MaxWidth, &TSizeConstraints::SetMaxWidth, 0),
            P::Int<int>("MinHeight", &TSizeConstraints::MinHeight, &TSizeConstraints::SetMinHeight, 0),
            P::Int<int>("MinWidth", &TSizeConstraints::MinWidth, &TSizeConstraints::SetMinWidth, 0),
        },
        nullptr,
    };
    return Info;
}

}  // namespace lp
