// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "BeveLabel.h"

#include "ControlTables.h"
#include "DrawText.h"
#include "Label3D.h"
#include "TypInfo.h"

#include <algorithm>

namespace lp {

TBevelLabel::TBevelLabel(TComponent* AOwner) : TCustomLabel(AOwner)
{
    // The spacing starts at its field value of 4; the height stays the
    // platform label's 17 until a taller font makes it grow.
    SetAutoSize(false);
    SetWidth(120);
    SetLayout(tlCenter);
}

void TBevelLabel::SetBevelStyle(TBevelStyle Value)
{
    if (Value == FBevelStyle)
        return;
    FBevelStyle = Value;
    // Painted at once rather than invalidated, as this label always has; a
    // control that cannot be shown yet skips it and its next paint catches up.
    Repaint();
}

void TBevelLabel::SetSpacing(int32_t Value)
{
    if (Value == FSpacing)
        return;
    FSpacing = Value;
    // Painted at once like BevelStyle, so a transparent label draws the moved
    // line over the old one, which stays until that area is painted again.
    Repaint();
}

void TBevelLabel::SetStyle3D(TBlEffect Value)
{
    if (Value == FStyle3D)
        return;
    FStyle3D = Value;
    Invalidate();
}

void TBevelLabel::DoDrawText3D(TRect& R, uint32_t Flags)
{
    const QString Text = PrepareText(Flags);
    DrawText3D(Canvas(), Text, R, Flags, FStyle3D == leLowered, FStyle3D == leRaised, Font().Color(), Enabled());
}

void TBevelLabel::DrawBevelLine(int X1, int Y, int X2)
{
    const bool Groove = FBevelStyle == blLowered;
    TCanvas& C = Canvas();
    C.Pen().Color = Groove ? clBtnShadow : clBtnHighlight;
    C.MoveTo(X1, Y);
    C.LineTo(X2, Y);
    C.Pen().Color = Groove ? clBtnHighlight : clBtnShadow;
    C.MoveTo(X1, Y + 1);
    C.LineTo(X2, Y + 1);
}

void TBevelLabel::Paint()
{
    PaintCaption([this](TRect& R, uint32_t Flags) { DoDrawText3D(R, Flags); });

    // The caption's text drawing left the canvas in the label's font.
    TCanvas& C = Canvas();
    const int TextHeight = C.TextHeight(Caption());
    if (TextHeight + 2 > Height())
        SetHeight(TextHeight + 2);

    // Measured as stored, "&" included, so the gap is as wide as the
    // caption's text with its accelerator marks.
    const int64_t Gap = int64_t{C.TextWidth(Caption())} + FSpacing;
    const int64_t W = Width();
    const int Y = Height() / 2;
    // One pixel beyond each edge draws the same pixels as the far end point,
    // without walking a line across millions of columns for a huge spacing.
    const auto X = [W](int64_t Value) { return static_cast<int>(std::clamp<int64_t>(Value, -1, W)); };
    switch (Alignment()) {
    case taLeftJustify:
        DrawBevelLine(X(Gap), Y, X(W));
        break;
    case taCenter: {
        const int64_t Middle = (W - Gap) / 2;
        DrawBevelLine(0, Y, X(Middle));
        DrawBevelLine(X(Middle + Gap), Y, X(W));
        break;
    }
    case taRightJustify:
        DrawBevelLine(0, Y, X(W - Gap));
        break;
    }
}

const TEnumInfo BevelStyleInfo{"TBevelStyle", {"blLowered", "blRaised"}};
const TEnumInfo BlEffectInfo{"TBlEffect", {"leNormal", "leLowered", "leRaised"}};

const TClassInfo& TBevelLabel::ClassInfo()
{
    using P = Published<TBevelLabel>;
    static const TClassInfo Info{
        QStringLiteral("TBevelLabel"),
        &TCustomLabel::ClassInfo(),
        {
            P::Str("About", &TBevelLabel::About, &TBevelLabel::SetAbout),
            // No declared default: both are always stored.
            P::Enum<TBevelStyle>("BevelStyle", &TBevelLabel::BevelStyle, &TBevelLabel::SetBevelStyle, BevelStyleInfo,
                                 std::nullopt),
            P::Int<int32_t>("Spacing", &TBevelLabel::Spacing, &TBevelLabel::SetSpacing, std::nullopt),
            LabelProps::Alignment(),
            ControlProps::Anchors(),
            ControlProps::Caption(),
            ControlProps::Constraints(),
            ControlProps::Enabled(),
            ControlProps::Font(),
            P::Enum<TBlEffect>("Style3D", &TBevelLabel::Style3D, &TBevelLabel::SetStyle3D, BlEffectInfo, leNormal),
            LabelProps::Transparent(),
            LabelProps::Layout(),
            ControlProps::OnClick(),
            ControlProps::OnContextPopup(),
            ControlProps::OnDblClick(),
        },
        [](TComponent* Owner) -> TComponent* { return new TBevelLabel(Owner); },
    };
    return Info;
}

}  // namespace lp
