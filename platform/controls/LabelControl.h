// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The behaviour every label shares, however it paints its caption:
// alignment, layout, word wrap, transparency, auto-size, the accessible name,
// and an accelerator that moves the focus to a companion control. The
// platform label and the base of the labels that paint their own caption are
// both built on it, each publishing its own class with these properties.
#pragma once

#include "labelpack_export.h"

#include "AccessibleControl.h"
#include "DrawText.h"
#include "GraphicControl.h"
#include "WinControl.h"

#include <functional>
#include <optional>

namespace lp {

struct TPropInfo;

// The alignment's text-drawing flag.
LABELPACK_EXPORT uint32_t AlignmentFlag(TAlignment Alignment);

// Alignment as the control's right-to-left alignment shows it: left and right
// exchanged.
LABELPACK_EXPORT TAlignment BiDiAlignment(const TControl& Control, TAlignment Alignment);

// The base of every label: caption placement, word wrap, transparency,
// auto-size, an accelerator for a companion control, and the accessible name.
class LABELPACK_EXPORT TLabelControl : public TGraphicControl, public TAccessibleControl {
public:
    //@{
    // Alignment, Layout and ShowAccelChar repaint without re-sizing, though
    // the caption's measured width may change; the next caption or font
    // change fits the bounds again.
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    //@}
    // Whether the bounds follow the caption: a new caption, font or word wrap
    // fits them again. On by default.
    bool AutoSize() const { return FAutoSize; }
    // Only fits the bounds: a new size repaints by itself.
    virtual void SetAutoSize(bool Value);
    //@{
    // Where the caption sits vertically when the label is taller than it.
    TTextLayout Layout() const { return FLayout; }
    void SetLayout(TTextLayout Value);
    //@}
    //@{
    // Breaks the caption into lines at the label's width; auto-size then fits
    // only the height.
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);
    //@}
    //@{
    // While on, "&" marks the next letter as the accelerator and "&&" shows one
    // "&"; off shows every "&" as it is.
    bool ShowAccelChar() const { return FShowAccelChar; }
    void SetShowAccelChar(bool Value);
    //@}
    //@{
    // Transparent exactly when the control is not opaque; a transparent label
    // leaves its background to whatever lies behind it.
    bool Transparent() const { return (ControlStyle() & csOpaque) == 0; }
    void SetTransparent(bool Value);
    //@}
    // The control the accelerator gives the focus to; nullptr when none.
    TWinControl* FocusControl() const { return FFocusControl; }
    // Not owned; the label forgets it when it is destroyed.
    void SetFocusControl(TWinControl* Value);

    // Gives the focus control the focus when Key is the caption's
    // accelerator, the label is enabled and shows accelerators, and the
    // target can take the focus.
    bool DialogChar(QChar Key) override;
    void TextChanged() override;
    void FontChanged() override;
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

    // The label text without the accelerator marks the painting takes out.
    QString AccessibleName() const override;

    // The size the caption takes, measured as auto-size measures it: one
    // line, or with WordWrap its lines broken at Width. Nothing changes.
    QSize CaptionSize(int AWidth);
    // With AutoSize on, the caption's size (a wrapped one at the width the
    // label gave itself); off, the size the label was given.
    QSize SizeHint() override;
    // A wrapped caption may narrow to its widest word; any other keeps its
    // hint.
    QSize MinimumSizeHint() override;
    // True for a wrapped caption that sizes the label.
    bool HasHeightForWidth() const override;
    // The wrapped caption's height at Width.
    int HeightForWidth(int AWidth) override;

protected:
    // Opaque, and replicatable as every label is.
    explicit TLabelControl(TComponent* AOwner);

    // Draws (or with DT_CALCRECT measures) the label's text into R.
    using TTextDrawer = std::function<void(TRect& R, uint32_t Flags)>;

    // The text painted and measured; the caption unless a label derives it.
    virtual QString GetLabelText() const;
    // The label text in the label's font, or when disabled engraved in the
    // button colours whatever the font colour; with DT_CALCRECT, R is the
    // extent of the second, in-place copy.
    virtual void DoDrawText(TRect& R, uint32_t Flags);
    // Background unless transparent, clear brush, then Draw at the alignment
    // and layout; a caption taller than the control moves up.
    void PaintCaption(const TTextDrawer& Draw);
    // The text to draw and the flags it needs: with DT_CALCRECT an empty
    // caption, or a lone "&" while accelerators are shown, measures as if a
    // space followed, so the label keeps one line's height; accelerators off
    // add DT_NOPREFIX; the right-to-left settings adjust the flags. The
    // canvas takes the label's font.
    QString PrepareText(uint32_t& Flags);
    // The caption through DoDrawText.
    void Paint() override;

    // Fits the bounds to the caption, keeping the edge SizingAlignment names.
    // Does nothing while reading from a form or with AutoSize off.
    virtual void AdjustBounds();
    // Auto-size's measuring step: R's right and bottom become the caption's
    // extent. By default as painting measures: through DoDrawText, tabs
    // expanded, words broken when wrapping.
    virtual void MeasureCaption(TRect& R);
    // The alignment whose edge auto-size keeps; by default as the
    // right-to-left settings show Alignment.
    virtual TAlignment SizingAlignment() const;

private:
    TAlignment FAlignment = taLeftJustify;
    bool FAutoSize = true;
    TTextLayout FLayout = tlTop;
    bool FWordWrap = false;
    bool FShowAccelChar = true;
    TWinControl* FFocusControl = nullptr;
};

// Table entries for the label properties, with their declared defaults, for
// each label to list in its own declaration order.
namespace LabelProps {
// Alignment, default taLeftJustify.
TPropInfo Alignment();
// AutoSize, default true.
TPropInfo AutoSize();
// FocusControl, stored by the control's name.
TPropInfo FocusControl();
// Layout, with the class's own default.
TPropInfo Layout(std::optional<TTextLayout> Default = tlTop);
// ShowAccelChar, default true.
TPropInfo ShowAccelChar();
// Transparent, default false.
TPropInfo Transparent();
// WordWrap, default false.
TPropInfo WordWrap();
}  // namespace LabelProps

}  // namespace lp
