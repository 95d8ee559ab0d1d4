// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// A label whose one-line caption is filled with a horizontal colour gradient
// that spans the caption's own width, optionally over a one-colour shadow.
#pragma once

#include "labelpack_export.h"

#include "SelfDrawnLabel.h"

#include <array>
#include <memory>

namespace lp {

class TBitmap;
class TGradientLabel;

// The way the shadow falls from the caption: toward the corner named, Offset
// pixels along both axes.
enum TShadowDirection : uint8_t { sdUpLeft, sdDownLeft, sdUpRight, sdDownRight };

// Start colour, end colour and number of bands of a gradient label's fill.
// Colours are stored as written, system colours included; the label resolves
// them when it rebuilds its band colours.
class LABELPACK_EXPORT TGradient : public TPersistent {
    // The name the form reader knows the class by.
    LP_CLASS_NAME(TGradient)
public:
    // EndColor, StartColor, Count; made only by its label.
    static const TClassInfo& ClassInfo();
    // ALabel rebuilds its band colours and repaints after every real change;
    // a gradient without a label only keeps its values.
    explicit TGradient(TGradientLabel* ALabel);

    // The rightmost band's colour; clBlue by default.
    TColor EndColor() const { return FEndColor; }
    // Rebuilds the label's band colours, then repaints later; the same value
    // does nothing.
    void SetEndColor(TColor Value);
    // The leftmost band's colour; clNavy by default.
    TColor StartColor() const { return FStartColor; }
    // Rebuilds the label's band colours, then repaints later; the same value
    // does nothing.
    void SetStartColor(TColor Value);
    // Any integer is kept; the label draws at most 256 bands and at least one.
    int32_t Count() const { return FCount; }
    // Rebuilds the label's band colours, then repaints later; the same value
    // does nothing.
    void SetCount(int32_t Value);

    // Copies another gradient's values through the setters (EndColor, Count,
    // StartColor), so only this gradient's label rebuilds, once per changed
    // value. Any other source raises the assignment error.
    void Assign(const TPersistent* Source) override;

private:
    void Changed();

    TGradientLabel* const FLabel;
    TColor FEndColor = clBlue;
    TColor FStartColor = clNavy;
    int32_t FCount = 16;
};

// Direction, distance and colour of a gradient label's shadow.
class LABELPACK_EXPORT TShadowProps : public TPersistent {
    // The name the form reader knows the class by.
    LP_CLASS_NAME(TShadowProps)
public:
    // Direction, Offset, ShadowColor; made only by its label.
    static const TClassInfo& ClassInfo();
    // ALabel repaints after every real change; shadow settings without a
    // label only keep their values.
    explicit TShadowProps(TGradientLabel* ALabel);

    // sdDownRight by default.
    TShadowDirection Direction() const { return FDirection; }
    // Repaints later; the same value does nothing.
    void SetDirection(TShadowDirection Value);
    // Pixels along both axes; a negative offset falls the opposite way.
    int32_t Offset() const { return FOffset; }
    // Repaints later; the same value does nothing.
    void SetOffset(int32_t Value);
    // The shadow's one colour; clBtnShadow by default.
    TColor ShadowColor() const { return FShadowColor; }
    // Repaints later; the same value does nothing.
    void SetShadowColor(TColor Value);

    // Copies another shadow's values through the setters (Direction, Offset,
    // ShadowColor). Any other source raises the assignment error.
    void Assign(const TPersistent* Source) override;

private:
    void Changed();

    TGradientLabel* const FLabel;
    TShadowDirection FDirection = sdDownRight;
    int32_t FOffset = 1;
    TColor FShadowColor = clBtnShadow;
};

// The gradient label: a self-drawn label that paints its caption with
// the bands of Gradient, over a shadow when Shadow is on.
class LABELPACK_EXPORT TGradientLabel : public TSelfDrawnLabel {
    // The name the form reader knows the class by.
    LP_CLASS_NAME(TGradientLabel)
public:
    // The most bands a label draws.
    static constexpr int ColorTableSize = 256;
    // Band colours, leftmost first; only the first BandCount are drawn.
    using TColorTable = std::array<TColor, ColorTableSize>;

    // About, Gradient, Shadow and ShadowProps among the self-drawn label's.
    static const TClassInfo& ClassInfo();
    // The self-drawn label's construction, then the shadow settings, then the
    // gradient, then the band colours.
    explicit TGradientLabel(TComponent* AOwner);
    // Frees the gradient first, then the shadow settings.
    ~TGradientLabel() override;

    // Stored with the form and otherwise unused.
    const QString& About() const { return FAbout; }
    // Only stores; nothing repaints.
    void SetAbout(const QString& Value) { FAbout = Value; }
    // The label's own gradient: a change through it rebuilds the band
    // colours and repaints.
    TGradient& Gradient() { return *FGradient; }
    // The label's own gradient.
    const TGradient& Gradient() const { return *FGradient; }
    // Copies the values; the label keeps its own object.
    void SetGradient(const TGradient& Value) { FGradient->Assign(&Value); }
    // Whether the shadow of ShadowProps is drawn; off by default.
    bool Shadow() const { return FShadow; }
    // Repaints later; the same value does nothing.
    void SetShadow(bool Value);
    // The label's own shadow settings: a change through them repaints,
    // shadow shown or not.
    TShadowProps& ShadowProps() { return *FShadowProps; }
    // The label's own shadow settings.
    const TShadowProps& ShadowProps() const { return *FShadowProps; }
    // Copies the values; the label keeps its own object.
    void SetShadowProps(const TShadowProps& Value) { FShadowProps->Assign(&Value); }

    // Plain RGB colours of the bands, leftmost first, as of the last rebuild:
    // a system colour in the gradient shows its value of that moment.
    const TColorTable& ColorTable() const { return FColorTable; }
    // Bands actually drawn: Gradient.Count kept to 1..256. A count of 0 or
    // less draws one band of the start colour, so the caption never shows
    // unpainted bitmap content.
    int BandCount() const;
    // The caption whole: the gradient draws "&" as itself.
    QString AccessibleName() const override { return GetLabelText(); }

    // Recomputes the band colours from the gradient. Virtual so that a
    // subclass can watch when the gradient asks for it.
    virtual void BuildColorTable();
    // Paints the bands over the W x H area at the canvas origin.
    void DrawGradient(TCanvas& Canvas, int W, int H) const;

protected:
    // Background, shadow, then the caption filled with the bands; one line,
    // "&" drawn as itself, the same whether enabled or not.
    void Paint() override;
    // The extent Paint gives the caption, so the fitted bounds hold exactly
    // what is painted: one line, every character as itself.
    void MeasureCaption(TRect& R) override;

private:
    // Width and height of the caption in the label's font, which the canvas
    // takes on.
    TSize CaptionExtent(const QString& Text);

    QString FAbout;
    TColorTable FColorTable{};
    // Declared in this order so construction makes the shadow settings first
    // and destruction frees the gradient first.
    std::unique_ptr<TShadowProps> FShadowProps;
    std::unique_ptr<TGradient> FGradient;
    bool FShadow = false;
    // The bitmaps a paint draws through, kept for the next one.
    struct TScratch;
    std::unique_ptr<TScratch> FScratch;
};

// Draws Text as one line with its text cell's top-left at (X, Y), the glyphs
// showing Pattern (stretched to the cell) and every other pixel left as it
// was. Canvas's font gives the glyph shapes; its colour is not used.
LABELPACK_EXPORT void DrawGradientText(TCanvas& Canvas, int X, int Y, const QString& Text, const TBitmap& Pattern);

// The names of TShadowDirection's values, for the form reader.
extern LABELPACK_EXPORT const TEnumInfo ShadowDirectionInfo;

}  // namespace lp
