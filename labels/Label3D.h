// A label whose caption is drawn pressed into the surface or standing out of
// it: two one-pixel copies, white and grey, beneath the caption.
#pragma once

#include "StdCtrls.h"

namespace lp {

enum TEffect : uint8_t { eNormal, eLowered, eRaised };

class TLabel3D : public TCustomLabel {
    LP_CLASS_NAME(TLabel3D)
public:
    static const TClassInfo& ClassInfo();
    // Transparent, and keeps clWindow as its colour instead of the parent's.
    explicit TLabel3D(TComponent* AOwner);

    const QString& About() const { return FAbout; }
    void SetAbout(const QString& Value) { FAbout = Value; }
    TEffect Style3D() const { return FStyle3D; }
    void SetStyle3D(TEffect Value);

protected:
    void Paint() override;
    // Auto-size keeps the inherited text drawing, so the copies are not
    // counted in the label's size.
    void DoDrawText3D(TRect& R, uint32_t Flags);

private:
    QString FAbout;
    TEffect FStyle3D = eNormal;
};

extern const TEnumInfo EffectInfo;

// The raised and lowered look shared with the bevel label: the down-right and
// up-left copies in fixed white and grey, then the caption in its colour, or
// clGrayText when disabled. Lowered is white below right, grey above left.
void DrawText3D(TCanvas& Canvas, const QString& Text, TRect& R, uint32_t Flags, bool Lowered, bool Raised,
                TColor FontColor, bool Enabled);

}  // namespace lp
