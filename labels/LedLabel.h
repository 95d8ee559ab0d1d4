// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// A whole number shown as a row of seven-segment LED digits.
#pragma once

#include "labelpack_export.h"

#include "AccessibleControl.h"
#include "GraphicControl.h"

namespace lp {

// Segment numbers 1 to 7 fix the drawing order and the bit (1 << n) that
// stands for the segment in a segment set: top, upper right, middle, upper
// left, lower left, bottom, lower right.
using TSegmentSet = uint8_t;

// The lit segments of a digit; anything other than 0 to 9 lights none.
LABELPACK_EXPORT TSegmentSet DigitSegments(int Digit);

// The polygon of segment 1 to 7 in a digit cell, written to Points; returns
// the number of vertices (6 for the middle bar, 4 for the others).
LABELPACK_EXPORT int SegmentPolygon(int Segment, const TRect& Cell, TPoint (&Points)[6]);

// The LED label: no caption, no font, no border.
class LABELPACK_EXPORT TLedLabel : public TGraphicControl, public TAccessibleControl {
    // The name the form reader knows the class by.
    LP_CLASS_NAME(TLedLabel)
public:
    // About, the three colours and Value, none of them with a declared
    // default: a form always stores them all.
    static const TClassInfo& ClassInfo();
    // 15 x 34, showing 0 in aqua over black, unlit segments in teal.
    explicit TLedLabel(TComponent* AOwner);

    // Stored with the form and otherwise unused.
    const QString& About() const { return FAbout; }
    // Only stores; nothing repaints.
    void SetAbout(const QString& Value) { FAbout = Value; }
    // The lit segments; clAqua by default.
    TColor DigitColor() const { return FDigitColor; }
    // Repaints later; the same value does nothing.
    void SetDigitColor(TColor Value);
    // The fill behind the digits; clBlack by default.
    TColor BackGroundColor() const { return FBackGroundColor; }
    // Repaints later; the same value does nothing.
    void SetBackGroundColor(TColor Value);
    // The unlit segments, despite the name: no border is drawn. clTeal by
    // default.
    TColor BorderColor() const { return FBorderColor; }
    // Repaints later; the same value does nothing.
    void SetBorderColor(TColor Value);
    // The width follows the number of characters at the next paint, 15 pixels
    // each; a minus sign takes a cell of its own with the middle bar lit.
    int32_t Value() const { return FValue; }
    // Repaints later; the same value does nothing.
    void SetValue(int32_t Value);

    // The digits shown, minus sign included.
    QString AccessibleName() const override { return QString::number(FValue); }

protected:
    // The background over the whole control, then the digits, left to right.
    void Paint() override;
    // Every segment reaches the canvas through here, in drawing order, with
    // the brush and pen already in the segment's colour.
    virtual void DrawPolygon(const TPoint* Points, int Count);

private:
    void DrawDigits();
    void DrawDigit(TSegmentSet Segments, const TRect& Cell);
    void DrawSegment(int Segment, TColor Color, const TRect& Cell);

    QString FAbout;
    // Filled afresh before each polygon; holds nothing between paints.
    TPoint FPoints[6] = {};
    TColor FDigitColor = clAqua;
    TColor FBorderColor = clTeal;
    TColor FBackGroundColor = clBlack;
    int32_t FValue = 0;
};

}  // namespace lp
