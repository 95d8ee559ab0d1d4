// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The LED label: segment polygons, lit and unlit segments by pixel, the width
// that follows the value, and what its setters do.
#include "Forms.h"
#include "LedLabel.h"
#include "PaintHelpers.h"

#include <gtest/gtest.h>

#include <vector>

using namespace lp;
using namespace lp::test;

namespace {

// Checks the LED label at two levels: the segment polygons it sends to the canvas and the pixels
// that come out. RecordingLedLabel notes each polygon with its colour and passes it on, so one
// painting serves both kinds of check. Each character takes a cell 15 pixels wide with seven
// segments, lit or not, and the tables of vertices and centres describe the first cell; later
// cells are reached by adding 15 to X. The label takes its width from the value only when it
// paints, so tests that read pixels go through Painted(). The remaining tests cover repaint
// requests and storing the label in a form.
struct TDrawnPolygon {
    std::vector<TPoint> Points;
    TColor Color;
};

// Records every segment polygon as it goes to the canvas, and counts
// invalidations.
class RecordingLedLabel : public TLedLabel {
public:
    using TLedLabel::TLedLabel;
    void Invalidate() override
    {
        ++Invalidations;
        TLedLabel::Invalidate();
    }
    std::vector<TDrawnPolygon> Polygons;
    int Invalidations = 0;

protected:
    // The vertices are copied, so the record does not depend on the caller's array after the call.
    // Forwarding to the base is what puts the bar into the image that the pixel tests read.
    void DrawPolygon(const TPoint* Points, int Count) override
    {
        // The outline belongs to the bar, so pen and brush must agree; a different pen would give
        // the bar a rim of another colour.
        EXPECT_EQ(Canvas().Pen().Color, Canvas().Brush().Color);
        Polygons.push_back({std::vector<TPoint>(Points, Points + Count), Canvas().Brush().Color});
        TLedLabel::DrawPolygon(Points, Count);
    }
};

class LedLabelTest : public ::testing::Test {
protected:
    // Paints twice: the first paint sets the width the value needs, the
    // second fills an image of that width.
    QImage Painted()
    {
        PaintControl(Led);
        // Drops what the first paint recorded, so the list holds exactly one painting and its size
        // can be checked as seven per character.
        Led.Polygons.clear();
        return PaintControl(Led);
    }

    // Declared before Led, because Led is built with its address and must be destroyed before it.
    TComponent Owner{nullptr};
    RecordingLedLabel Led{&Owner};
};

using Poly = std::vector<TPoint>;

// One 15 x 34 cell at the left edge, segments 1 to 7.
const Poly FirstCell[7] = {
    {{3, 2}, {12, 2}, {10, 4}, {5, 4}},
    {{13, 4}, {13, 15}, {11, 13}, {11, 6}},
    {{3, 17}, {4, 16}, {11, 16}, {12, 17}, {11, 18}, {4, 18}},
    {{2, 4}, {2, 15}, {4, 13}, {4, 6}},
    {{2, 19}, {2, 30}, {4, 28}, {4, 21}},
    {{3, 32}, {12, 32}, {10, 30}, {5, 30}},
    {{13, 19}, {13, 30}, {11, 28}, {11, 21}},
};

// A point well inside each segment of a 15 x 34 cell at X offset 0, by
// segment number - 1.
const TPoint SegmentCentres[7] = {{7, 3}, {12, 10}, {7, 17}, {3, 10}, {3, 25}, {7, 31}, {12, 25}};

// Turns the vertices into text such as (3,2)(12,2)(10,4)(5,4), so a failed comparison shows the
// coordinates.
std::string Describe(const Poly& P)
{
    std::string S;
    for (const TPoint& V : P)
        S += "(" + std::to_string(V.X) + "," + std::to_string(V.Y) + ")";
    return S;
}

}  // namespace

TEST_F(LedLabelTest, NewLabelShowsZeroInDefaultColours)
{
    EXPECT_EQ(Led.Width(), 15);
    EXPECT_EQ(Led.Height(), 34);
    EXPECT_EQ(Led.Value(), 0);
    EXPECT_EQ(Led.DigitColor(), clAqua);
    EXPECT_EQ(Led.BorderColor(), clTeal);
    EXPECT_EQ(Led.BackGroundColor(), clBlack);
    const QImage Image = Painted();
    // Between the bars and on the rim only the background shows.
    EXPECT_EQ(PixelAt(Image, 7, 10), clBlack);
    EXPECT_EQ(PixelAt(Image, 0, 0), clBlack);
    EXPECT_EQ(PixelAt(Image, 14, 33), clBlack);
    EXPECT_EQ(PixelAt(Image, SegmentCentres[2].X, SegmentCentres[2].Y), clTeal) << "0 has no middle bar";
}

TEST_F(LedLabelTest, SegmentPolygonsOfOneCell)
{
    Painted();
    // The value is 0, whose middle bar is unlit, and still all seven polygons arrive, in segment
    // order.
    ASSERT_EQ(Led.Polygons.size(), 7u);
    for (int S = 0; S < 7; ++S)
        EXPECT_EQ(Describe(Led.Polygons[S].Points), Describe(FirstCell[S])) << "segment " << S + 1;
}

TEST_F(LedLabelTest, SecondCellIsTheFirstShiftedByACell)
{
    Led.SetValue(10);
    Painted();
    ASSERT_EQ(Led.Polygons.size(), 14u);
    // Written out by hand as a check on the loop below: the top bar's X values 3, 12, 10 and 5,
    // each plus 15.
    EXPECT_EQ(Describe(Led.Polygons[7].Points), "(18,2)(27,2)(25,4)(20,4)");
    for (int S = 0; S < 7; ++S) {
        Poly Shifted = FirstCell[S];
        for (TPoint& V : Shifted)
            V.X += 15;
        EXPECT_EQ(Describe(Led.Polygons[S].Points), Describe(FirstCell[S])) << "first cell, segment " << S + 1;
        EXPECT_EQ(Describe(Led.Polygons[7 + S].Points), Describe(Shifted)) << "second cell, segment " << S + 1;
    }
}

TEST_F(LedLabelTest, LitSegmentsByPixel)
{
    struct Case {
        int32_t Value;
        std::vector<std::vector<int>> LitPerCell;
    };
    // One inner list per character, the minus sign included. By the vertex table, 1 is the top
    // bar, 2 the upper right, 3 the middle, 4 the upper left, 5 the lower left, 6 the bottom and 7
    // the lower right. So -7 is a cell with only bar 3, then one with 1, 2 and 7.
    const Case Cases[] = {
        {0, {{1, 2, 4, 5, 6, 7}}},
        {1, {{2, 7}}},
        {8, {{1, 2, 3, 4, 5, 6, 7}}},
        {10, {{2, 7}, {1, 2, 4, 5, 6, 7}}},
        {-7, {{3}, {1, 2, 7}}},
        {69, {{1, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 6, 7}}},
    };
    // Three different colours, so that a lit bar, an unlit bar and the background cannot be taken
    // for one another.
    Led.SetDigitColor(clRed);
    Led.SetBorderColor(clNavy);
    Led.SetBackGroundColor(clWhite);
    for (const Case& C : Cases) {
        SCOPED_TRACE(testing::Message() << "value " << C.Value);
        Led.SetValue(C.Value);
        const QImage Image = Painted();
        // Stops the test if a cell is missing, before the loop reads pixels at that cell's offset.
        ASSERT_EQ(Image.width(), 15 * static_cast<int>(C.LitPerCell.size()));
        for (size_t Cell = 0; Cell < C.LitPerCell.size(); ++Cell) {
            const auto& Lit = C.LitPerCell[Cell];
            for (int S = 1; S <= 7; ++S) {
                const bool On = std::find(Lit.begin(), Lit.end(), S) != Lit.end();
                const TPoint P = SegmentCentres[S - 1];
                EXPECT_EQ(PixelAt(Image, P.X + 15 * static_cast<int>(Cell), P.Y), On ? clRed : clNavy)
                    << "cell " << Cell << " segment " << S;
            }
            // This point lies in the gap between the two upper bars, where neither segment colour
            // may reach.
            EXPECT_EQ(PixelAt(Image, 7 + 15 * static_cast<int>(Cell), 10), clWhite) << "cell " << Cell;
        }
    }
}

// Every pixel of a cell showing 8, worked out from the segment polygons:
// each bar is its fill plus the line drawing's pixels along every edge, the
// closing vertex included, so the right bars reach as far down as the left.
TEST_F(LedLabelTest, DigitCellPixelByPixel)
{
    // Indexed as [Y][X]; a dot stands for the background. Row 4 shows the pieces meeting: the tips
    // of the side bars at X 2 and 13, and the lower edge of the top bar from 5 to 10. An 8 lights
    // every bar, so the border colour does not appear.
    const char* const Eight[34] = {
        "...............", "...............", "...##########..", "....########...", "..#..######..#.",
        "..##........##.", "..###......###.", "..###......###.", "..###......###.", "..###......###.",
        "..###......###.", "..###......###.", "..###......###.", "..###......###.", "..##........##.",
        "..#..........#.", "....########...", "...##########..", "....########...", "..#..........#.",
        "..##........##.", "..###......###.", "..###......###.", "..###......###.", "..###......###.",
        "..###......###.", "..###......###.", "..###......###.", "..###......###.", "..##........##.",
        "..#..######..#.", "....########...", "...##########..", "...............",
    };
    Led.SetValue(8);
    Led.SetDigitColor(clRed);
    const QImage Image = Painted();
    ASSERT_EQ(Image.size(), QSize(15, 34));
    for (int Y = 0; Y < 34; ++Y)
        for (int X = 0; X < 15; ++X)
            EXPECT_EQ(PixelAt(Image, X, Y), Eight[Y][X] == '#' ? clRed : clBlack) << "pixel " << X << "," << Y;
}

TEST_F(LedLabelTest, UnlitSegmentsVanishInTheBackground)
{
    Led.SetValue(1);
    // Unlit bars are still drawn, but in the colour of the default background, so black and the
    // digit colour together must account for every pixel.
    Led.SetBorderColor(clBlack);
    const QImage Image = Painted();
    EXPECT_EQ(CountColor(Image, clBlack) + CountColor(Image, clAqua), Image.width() * Image.height());
    EXPECT_GT(CountColor(Image, clAqua), 0);
}

TEST_F(LedLabelTest, WidthFollowsTheCharactersAtTheNextPaint)
{
    struct Case {
        int32_t Value;
        int Width;
    };
    // Fifteen pixels per character with the minus sign counted: -5 gives 2 * 15 = 30, and the
    // smallest 32-bit value has 11 characters, so 165. That value is written as a subtraction
    // because 2147483648 by itself does not fit a 32-bit int.
    const Case Cases[] = {
        {1234567890, 150},
        {2147483647, 150},
        {-5, 30},
        {-2147483647 - 1, 165},
        {7, 15},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(testing::Message() << "value " << C.Value);
        // The width left by the case before, so the label has to shrink as well as grow, for
        // example from 165 to 15.
        const int Before = Led.Width();
        Led.SetValue(C.Value);
        EXPECT_EQ(Led.Width(), Before) << "the setter leaves the width alone";
        Led.Polygons.clear();
        PaintControl(Led);
        EXPECT_EQ(Led.Width(), C.Width);
        // One paint is enough for all the characters, even though the width was still the old one
        // when it began: ten digits give 7 * 150 / 15 = 70 polygons.
        EXPECT_EQ(static_cast<int>(Led.Polygons.size()), 7 * C.Width / 15);
    }
    EXPECT_EQ(Led.Height(), 34);
}

TEST_F(LedLabelTest, WidthSetByHandLastsUntilThePaint)
{
    Led.SetValue(5);
    Led.SetWidth(100);
    EXPECT_EQ(Led.Width(), 100);
    // The value 5 is one character, so painting replaces the 100 with 15.
    PaintControl(Led);
    EXPECT_EQ(Led.Width(), 15);
}

TEST_F(LedLabelTest, HeightScalesTheVerticalGuides)
{
    struct Case {
        int Height;
        int H;
    };
    // Truncation towards zero: a negative span still gives a whole h.
    const Case Cases[] = {{34, 15}, {35, 15}, {36, 16}, {3, 0}, {1, -1}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(testing::Message() << "height " << C.Height);
        Led.SetHeight(C.Height);
        Painted();
        ASSERT_EQ(Led.Polygons.size(), 7u);
        // The middle bar's first vertex lies on the middle line, the bottom
        // bar's on the bottom line.
        EXPECT_EQ(Led.Polygons[2].Points[0].Y, 2 + C.H);
        EXPECT_EQ(Led.Polygons[5].Points[0].Y, 2 + 2 * C.H);
        EXPECT_EQ(Led.Polygons[0].Points[0].Y, 2);
    }
}

TEST_F(LedLabelTest, SegmentsAreDrawnInOrderAndColour)
{
    Led.SetValue(4);
    Painted();
    ASSERT_EQ(Led.Polygons.size(), 7u);
    // A 4 lights 2, 3, 4 and 7. Unlit bars come in their own place in the order, not before or
    // after the lit ones.
    const TColor Expected[7] = {clTeal, clAqua, clAqua, clAqua, clTeal, clTeal, clAqua};
    for (int S = 0; S < 7; ++S)
        EXPECT_EQ(Led.Polygons[S].Color, Expected[S]) << "segment " << S + 1;
}

TEST_F(LedLabelTest, SettersInvalidateOnlyOnChange)
{
    struct Case {
        const char* Name;
        std::function<void(TLedLabel&)> Set;
    };
    const Case Cases[] = {
        {"DigitColor", [](TLedLabel& L) { L.SetDigitColor(clRed); }},
        {"BorderColor", [](TLedLabel& L) { L.SetBorderColor(clRed); }},
        {"BackGroundColor", [](TLedLabel& L) { L.SetBackGroundColor(clRed); }},
        {"Value", [](TLedLabel& L) { L.SetValue(-12); }},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        Led.Invalidations = 0;
        C.Set(Led);
        EXPECT_EQ(Led.Invalidations, 1);
        // The counter is not reset in between, so it must stay at 1 when the value is repeated.
        C.Set(Led);
        EXPECT_EQ(Led.Invalidations, 1) << "the same value again invalidates";
    }
    // The value is now -12, three characters, but nothing has been painted, so the width is still
    // that of a single one.
    EXPECT_EQ(Led.Width(), 15);
}

TEST_F(LedLabelTest, ColoursAndValueAreAlwaysStored)
{
    TForm Form(&Owner);
    Form.SetName(QStringLiteral("Form1"));
    // Created with the form as its owner, so the test does not delete it. The name set next is
    // what the lookup in the copy relies on.
    auto* Stored = new TLedLabel(&Form);
    Stored->SetName(QStringLiteral("LedLabel1"));
    Stored->SetParent(&Form);
    const QString Text = WriteComponents(Form);
    // None of these was changed, so this shows that the defaults are written too. About is left
    // out while nothing has set it.
    for (const char* Line : {"DigitColor = clAqua", "BackGroundColor = clBlack", "BorderColor = clTeal", "Value = 0"})
        EXPECT_TRUE(Text.contains(QLatin1String(Line))) << Line << "\n" << Text.toStdString();
    EXPECT_FALSE(Text.contains(QStringLiteral("About")));

    Stored->SetValue(-42);
    Stored->SetDigitColor(clLime);
    // Once set, About has to be written as well; the last check reads it back from the copy.
    Stored->SetAbout(QStringLiteral("LED"));
    TForm Copy(&Owner);
    // Writes the form again, because Text still holds the values from before the changes.
    ReadComponents(Copy, WriteComponents(Form));
    // The cast gives null both when no component has that name and when it is of another class, so
    // the assertion covers either before Read is used.
    auto* Read = dynamic_cast<TLedLabel*>(Copy.FindComponent(QStringLiteral("LedLabel1")));
    ASSERT_NE(Read, nullptr);
    EXPECT_EQ(Read->Value(), -42);
    EXPECT_EQ(Read->DigitColor(), clLime);
    EXPECT_EQ(Read->About(), QStringLiteral("LED"));
}
