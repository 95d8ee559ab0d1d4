// The label of the layer: caption painting, measuring and auto-size that the
// label-derived components of the pack build on.
#pragma once

#include "Accessibility.h"
#include "Controls.h"

#include <functional>

namespace lp {

// The alignment's text-drawing flag.
uint32_t AlignmentFlag(TAlignment Alignment);

// The caption steps every label runs, shared by the platform label and the
// labels that re-do its behaviour on a bare graphic control.

// Draws (or with DT_CALCRECT measures) the label's text into R.
using TTextDrawer = std::function<void(TRect& R, uint32_t Flags)>;
// The text to draw and the flags it needs: with DT_CALCRECT an empty caption,
// or a lone "&" while accelerators are shown, measures as if a space followed,
// so the label keeps one line's height; accelerators off add DT_NOPREFIX;
// Control's right-to-left settings adjust the flags. Canvas takes Control's
// font.
QString PrepareLabelText(const TControl& Control, TCanvas& Canvas, QString Text, bool ShowAccelChar,
                         uint32_t& Flags);
// Text in the canvas font, or when not Enabled engraved in the button colours
// whatever the font colour; with DT_CALCRECT, R is the extent of the second,
// in-place copy.
void DrawLabelText(TCanvas& Canvas, const QString& Text, TRect& R, uint32_t Flags, bool Enabled);
// Background unless Control is transparent (not csOpaque), clear brush, then
// Draw at the alignment and layout; a caption taller than the control moves up.
void PaintLabelCaption(TCanvas& Canvas, const TControl& Control, TAlignment Alignment, TTextLayout Layout,
                       bool WordWrap, const TTextDrawer& Draw);
// Runs Measure with the canvas off any image it paints into, so measuring from
// inside a paint draws nothing there.
void MeasureOnScreen(TCanvas& Canvas, const std::function<void()>& Measure);
// Alignment as the control's right-to-left alignment shows it: left and right
// exchanged.
TAlignment BiDiAlignment(const TControl& Control, TAlignment Alignment);
// Gives Control the size Extent measured; a right-justified caption keeps its
// right edge, the others their left edge.
void FitBoundsToCaption(TControl& Control, TAlignment Alignment, const TRect& Extent);
// Moves the focus to FocusControl when Key is Caption's accelerator, the label
// is Active (enabled, accelerators shown) and the target can take the focus.
// True when the key was used.
bool FocusByAccelerator(TWinControl* FocusControl, bool Active, QChar Key, const QString& Caption);

class TCustomLabel : public TGraphicControl, public TAccessibleControl {
    LP_CLASS_NAME(TCustomLabel)
public:
    // Nothing of its own: each label publishes from LabelProps.
    static const TClassInfo& ClassInfo();
    explicit TCustomLabel(TComponent* AOwner);

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    bool AutoSize() const { return FAutoSize; }
    virtual void SetAutoSize(bool Value);
    TTextLayout Layout() const { return FLayout; }
    void SetLayout(TTextLayout Value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);
    bool ShowAccelChar() const { return FShowAccelChar; }
    void SetShowAccelChar(bool Value);
    // Transparent exactly when the control is not opaque.
    bool Transparent() const { return (ControlStyle() & csOpaque) == 0; }
    void SetTransparent(bool Value);
    TWinControl* FocusControl() const { return FFocusControl; }
    void SetFocusControl(TWinControl* Value);

    // Gives the focus control the focus when Key is the caption's accelerator.
    bool DialogChar(QChar Key) override;
    void TextChanged() override;
    void FontChanged() override;
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

    // The label text without the accelerator marks the painting takes out.
    QString AccessibleName() const override;

protected:
    // The text painted and measured; the caption unless a label derives it.
    virtual QString GetLabelText() const;
    virtual void DoDrawText(TRect& R, uint32_t Flags);
    // Fits the bounds to the caption; the right edge stays for right-aligned
    // captions. Does nothing while reading from a form or with AutoSize off.
    virtual void AdjustBounds();
    void Paint() override;

    // Background, clear brush, alignment and layout: the steps every label
    // paints its caption by, with Draw as the text-drawing step.
    void PaintCaption(const TTextDrawer& Draw);
    // The text to draw and the flags it needs: an empty (or lone "&") caption
    // measures as one space, accelerators off add DT_NOPREFIX, right-to-left
    // adjustment; the canvas takes the label's font.
    QString PrepareText(uint32_t& Flags);

private:
    TAlignment FAlignment = taLeftJustify;
    bool FAutoSize = true;
    TTextLayout FLayout = tlTop;
    bool FWordWrap = false;
    bool FShowAccelChar = true;
    TWinControl* FFocusControl = nullptr;
};

// The stock label of the demo pages.
class TLabel : public TCustomLabel {
    LP_CLASS_NAME(TLabel)
public:
    static const TClassInfo& ClassInfo();
    using TCustomLabel::TCustomLabel;
};

// Table entries for the label properties, with their declared defaults.
namespace LabelProps {
TPropInfo Alignment();
TPropInfo AutoSize();
TPropInfo FocusControl();
TPropInfo Layout(std::optional<TTextLayout> Default = tlTop);
TPropInfo ShowAccelChar();
TPropInfo Transparent();
TPropInfo WordWrap();
// Own, followed by the platform label's published properties, unchanged, as
// the labels that derive their caption publish them.
std::vector<TPropInfo> WithPlatformLabelProps(std::vector<TPropInfo> Own);
}  // namespace LabelProps

void RegisterLabelClasses();

}  // namespace lp
