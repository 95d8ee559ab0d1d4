// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// A label whose caption is drawn pressed into the surface or standing out of
// it: two one-pixel copies, white and grey, beneath the caption.
#pragma once

#include "labelpack_export.h"

#include "StdCtrls.h"

namespace lp {

// The caption alone, or with the two copies: pressed in, or standing out.
enum TEffect : uint8_t { eNormal, eLowered, eRaised };

// The 3D label: the platform label with its caption drawn by DrawText3D.
class LABELPACK_EXPORT TLabel3D : public TCustomLabel {
    // The name the form reader knows the class by.
    LP_CLASS_NAME(TLabel3D)
public:
    // The constructor's Transparent and ParentColor differ from their
    // declared defaults, so a form always stores both.
    static const TClassInfo& ClassInfo();
    // Transparent, and keeps clWindow as its colour instead of the parent's.
    explicit TLabel3D(TComponent* AOwner);

    // Stored with the form and otherwise unused.
    const QString& About() const { return FAbout; }
    // Only stores; nothing repaints.
    void SetAbout(const QString& Value) { FAbout = Value; }
    // eNormal by default, and then not stored in a form.
    TEffect Style3D() const { return FStyle3D; }
    // Repaints later; the same value does nothing.
    void SetStyle3D(TEffect Value);

protected:
    // The platform label's painting, with the caption through DoDrawText3D.
    void Paint() override;
    // Auto-size keeps the inherited text drawing, so the copies are not
    // counted in the label's size.
    void DoDrawText3D(TRect& R, uint32_t Flags);

private:
    QString FAbout;
    TEffect FStyle3D = eNormal;
};

// The names of TEffect's values, for the form reader.
extern LABELPACK_EXPORT const TEnumInfo EffectInfo;

// The raised and lowered look shared with the bevel label: the down-right and
// up-left copies in fixed white and grey, then the caption in its colour, or
// clGrayText when disabled. Lowered is white below right, grey above left.
LABELPACK_EXPORT void DrawText3D(TCanvas& Canvas, const QString& Text, TRect& R, uint32_t Flags, bool Lowered, bool Raised,
                TColor FontColor, bool Enabled);

}  // namespace lp
