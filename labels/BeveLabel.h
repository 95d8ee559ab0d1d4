// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// A caption with a bevel line beside it: a two-pixel groove or ridge through
// the middle row of the control, on the side or sides of the caption that the
// alignment leaves free, Spacing pixels away from the caption.
#pragma once

#include "labelpack_export.h"

#include "StdCtrls.h"

namespace lp {

// A groove is dark above light; a ridge light above dark.
enum TBevelStyle : uint8_t { blLowered, blRaised };
// The caption's look, drawn as the 3D label's eNormal, eLowered and eRaised.
enum TBlEffect : uint8_t { leNormal, leLowered, leRaised };

// The bevel label: caption and line drawn by Paint, never auto-sized.
class LABELPACK_EXPORT TBevelLabel : public TCustomLabel {
    // The name the form reader knows the class by.
    LP_CLASS_NAME(TBevelLabel)
public:
    // BevelStyle and Spacing have no declared default: a form always stores
    // them.
    static const TClassInfo& ClassInfo();
    // Fixed size (AutoSize off), 120 wide, caption centred vertically.
    explicit TBevelLabel(TComponent* AOwner);

    // Stored with the form and otherwise unused.
    const QString& About() const { return FAbout; }
    // Only stores; nothing repaints.
    void SetAbout(const QString& Value) { FAbout = Value; }
    // Groove (blLowered, the default) or ridge.
    TBevelStyle BevelStyle() const { return FBevelStyle; }
    // Paints at once, not later; the same value paints nothing.
    void SetBevelStyle(TBevelStyle Value);
    // Free pixels between the caption and the line, half on each side of a
    // centred caption; a negative value runs the line into the caption.
    int32_t Spacing() const { return FSpacing; }
    // Paints at once, not later; the same value paints nothing.
    void SetSpacing(int32_t Value);
    // The caption's look; leNormal by default.
    TBlEffect Style3D() const { return FStyle3D; }
    // Repaints later; the same value does nothing.
    void SetStyle3D(TBlEffect Value);

protected:
    // The caption, then the line. A font taller than the control makes the
    // control grow to fit while painting; it never shrinks again by itself.
    void Paint() override;
    // The caption with the copies that Style3D asks for, as DrawText3D draws
    // them; not used for sizing.
    void DoDrawText3D(TRect& R, uint32_t Flags);
    // Both rows of the bevel, at Y and Y + 1, from X1 toward X2: X1 is drawn,
    // X2 is not, in either direction.
    void DrawBevelLine(int X1, int Y, int X2);

private:
    QString FAbout;
    TBevelStyle FBevelStyle = blLowered;
    int32_t FSpacing = 4;
    TBlEffect FStyle3D = leNormal;
};

// The names of TBevelStyle's values, for the form reader.
extern LABELPACK_EXPORT const TEnumInfo BevelStyleInfo;
// The names of TBlEffect's values, for the form reader.
extern LABELPACK_EXPORT const TEnumInfo BlEffectInfo;

}  // namespace lp
