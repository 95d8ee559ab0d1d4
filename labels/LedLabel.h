// A whole number shown as a row of seven-segment LED digits.
#pragma once

#include "Accessibility.h"
#include "Controls.h"

namespace lp {

// Segment numbers 1 to 7 fix the drawing order and the bit (1 << n) that
// stands for the segment in a segment set: top, upper right, middle, upper
// left, lower left, bottom, lower right.
using TSegmentSet = uint8_t;

// The lit segments of a digit; anything other than 0 to 9 lights none.
TSegmentSet DigitSegments(int Digit);

// The polygon of segment 1 to 7 in a digit cell, written to Points; returns
// the number of vertices (6 for the middle bar, 4 for the others).
int SegmentPolygon(int Segment, const TRect& Cell, TPoint (&Points)[6]);

class TLedLabel : public TGraphicControl, public TAccessibleControl {
    LP_CLASS_NAME(TLedLabel)
public:
    static const TClassInfo& ClassInfo();
    // 15 x 34, showing 0 in aqua over black, unlit segments in teal.
    explicit TLedLabel(TComponent* AOwner);

    const QString& About() const { return FAbout; }
    void SetAbout(const QString& Value) { FAbout = Value; }
    TColor DigitColor() const { return FDigitColor; }
    void SetDigitColor(TColor Value);
    TColor BackGroundColor() const { return FBackGroundColor; }
    void SetBackGroundColor(TColor Value);
    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor Value);
    // The width follows the number of characters at the next paint, 15 pixels
    // each; a minus sign takes a cell of its own with the middle bar lit.
    int32_t Value() const { return FValue; }
    void SetValue(int32_t Value);

    // The digits shown, minus sign included.
    QString AccessibleName() const override { return QString::number(FValue); }

protected:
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
