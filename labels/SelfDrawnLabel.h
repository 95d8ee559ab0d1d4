// The behaviour of a label re-done on a bare graphic control, for the labels
// of the pack that paint their caption their own way: alignment, layout,
// auto-size, an accelerator that moves the focus to a companion control, and
// re-sizing whenever the caption or the font changes.
#pragma once

#include "StdCtrls.h"

namespace lp {

class TSelfDrawnLabel : public TGraphicControl, public TAccessibleControl {
    LP_CLASS_NAME(TSelfDrawnLabel)
public:
    // Nothing of its own: each label publishes from SelfDrawnProps.
    static const TClassInfo& ClassInfo();
    // Opaque and 65 x 17. Auto-size is on, yet nothing is measured here: the
    // first fit comes with a caption, a font or the end of loading.
    explicit TSelfDrawnLabel(TComponent* AOwner);

    // Alignment and ShowAccelChar repaint without re-sizing, though the
    // caption's measured width may change; the next caption or font change
    // fits the bounds again.
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    bool AutoSize() const { return FAutoSize; }
    // Only fits the bounds: a new size repaints by itself.
    virtual void SetAutoSize(bool Value);
    TTextLayout Layout() const { return FLayout; }
    void SetLayout(TTextLayout Value);
    bool ShowAccelChar() const { return FShowAccelChar; }
    void SetShowAccelChar(bool Value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);
    // Transparent exactly when the control is not opaque; a transparent label
    // leaves its background to whatever lies behind it.
    bool Transparent() const { return (ControlStyle() & csOpaque) == 0; }
    void SetTransparent(bool Value);
    TWinControl* FocusControl() const { return FFocusControl; }
    // Not owned; the label forgets it when it is destroyed.
    void SetFocusControl(TWinControl* Value);

    // Gives the focus control the focus when Key is the caption's accelerator.
    bool DialogChar(QChar Key) override;
    void TextChanged() override;
    void FontChanged() override;
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

    // The label text without the accelerator marks, as the labels that draw
    // through the text call show it; a label drawing "&" as itself says so.
    QString AccessibleName() const override;

protected:
    // The text measured and drawn: the caption.
    virtual QString GetLabelText() const;
    // Fits the bounds to the caption, keeping the edge SizingAlignment names.
    // Does nothing while reading from a form or with AutoSize off.
    virtual void AdjustBounds();
    // Auto-size's measuring step: R's right and bottom become the caption's
    // extent. By default the text alone, as the text call measures it: "&"
    // always marks an accelerator, tabs are not expanded and an empty caption
    // is measured empty.
    virtual void MeasureCaption(TRect& R);
    // The alignment whose edge auto-size keeps; by default Alignment as set,
    // without right-to-left exchange.
    virtual TAlignment SizingAlignment() const { return FAlignment; }

private:
    TAlignment FAlignment = taLeftJustify;
    bool FAutoSize = true;
    TTextLayout FLayout = tlTop;
    bool FShowAccelChar = true;
    bool FWordWrap = false;
    TWinControl* FFocusControl = nullptr;
};

// Table entries for the self-drawn label's properties, with their declared
// defaults, for each label to list in its own declaration order.
namespace SelfDrawnProps {
TPropInfo Alignment();
TPropInfo AutoSize();
TPropInfo FocusControl();
TPropInfo Layout(std::optional<TTextLayout> Default = tlTop);
TPropInfo ShowAccelChar();
TPropInfo Transparent();
TPropInfo WordWrap();
}  // namespace SelfDrawnProps

}  // namespace lp
