// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "SelfDrawnLabel.h"

#include "DrawText.h"
#include "TypInfo.h"

namespace lp {

TSelfDrawnLabel::TSelfDrawnLabel(TComponent* AOwner) : TLabelControl(AOwner)
{
    SetWidth(65);
    SetHeight(17);
}

void TSelfDrawnLabel::MeasureCaption(TRect& R)
{
    // DT_CALCRECT only sizes R and draws nothing, but it measures with the canvas's font, so the
    // label's must be set first.
    Canvas().SetFont(Font());
    DrawText(Canvas(), GetLabelText(), R, DT_CALCRECT);
}

const TClassInfo& TSelfDrawnLabel::ClassInfo()
{
    // Null stands where the placeable labels give their creating function.
    static const TClassInfo Info{QStringLiteral("TSelfDrawnLabel"), &TControl::ClassInfo(), {}, nullptr};
    return Info;
}

}  // namespace lp
