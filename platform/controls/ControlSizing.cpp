// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "ControlSizing.h"

#include "TypInfo.h"

#include <algorithm>
#include <cmath>

namespace lp {

const TEnumInfo AnchorKindInfo{"TAnchorKind", {"akLeft", "akTop", "akRight", "akBottom"}};

namespace {

struct TSpan {
    int Start;
    int Length;
};

// One axis: Near and Far are the anchors at the start and the end.
TSpan AnchorAxis(bool Near, bool Far, TSpan Placed, int Original, int Now, int Length)
{
    const int Grown = Now - Original;
    if (Near && Far)
        return {Placed.Start, std::max(0, Placed.Length + Grown)};
    if (Far)
        return {Placed.Start + Placed.Length - Length + Grown, Length};
    if (Near || Original <= 0)
        return {Placed.Start, Length};
    // The centre stays at its share of the parent.
    const double Centre = (Placed.Start + Placed.Length / 2.0) * Now / Original;
    return {static_cast<int>(std::lround(Centre - Length / 2.0)), Length};
}

}  // namespace

QRect AnchoredBounds(TAnchors Anchors, const QRect& Placed, QSize Original, QSize Now, QSize Size)
{
    const TSpan X = AnchorAxis(Anchors & AnchorBit(akLeft), Anchors & AnchorBit(akRight),
                               {Placed.x(), Placed.width()}, Original.width(), Now.width(), Size.width());
    const TSpan Y = AnchorAxis(Anchors & AnchorBit(akTop), Anchors & AnchorBit(akBottom),
                               {Placed.y(), Placed.height()}, Original.height(), Now.height(), Size.height());
    return {X.Start, Y.Start, X.Length, Y.Length};
}

QSize TSizeConstraints::Bound(QSize Size) const
{
    auto Within = [](int Value, int Min, int Max) {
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
    Field = Value;
    if (FOnChange)
        FOnChange();
}

void TSizeConstraints::Assign(const TPersistent* Source)
{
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
