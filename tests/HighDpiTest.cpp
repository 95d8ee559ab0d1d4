// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// Painting at a device pixel ratio above 1: every shape puts a solid square
// of device pixels where scale 1 puts one pixel, text is drawn with the
// device's own pixels and never smoothed, and the host widget paints at the
// ratio of the surface it is painted on.
#include "BeveLabel.h"
#include "GradientLabel.h"
#include "Label3D.h"
#include "LedLabel.h"
#include "PaintHelpers.h"
#include "Unit1.h"

#include <QPainter>
#include <QPixmap>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <set>
#include <string>

using namespace lp;
using namespace lp::test;

namespace {

// An image for logical W x H at Scale, filled with Fill.
QImage ScaledImage(int W, int H, int Scale, TColor Fill = Backdrop)
{
    // The pixels are allocated in device units while callers think in logical ones: 10 x 10 at
    // scale 2 allocates 20 x 20. The ratio set next is what tells a canvas or a painter that the
    // logical size is still 10 x 10.
    QImage Image(W * Scale, H * Scale, QImage::Format_ARGB32_Premultiplied);
    Image.setDevicePixelRatio(Scale);
    Image.fill(ToQColor(Fill));
    return Image;
}

QImage PaintAt(TGraphicControl& Control, int Scale, TColor Background = Backdrop)
{
    // The size is read before the control paints. A control that fits itself to its content while
    // painting has to be painted once beforehand, or the image has its old size.
    QImage Image = ScaledImage(Control.Width(), Control.Height(), Scale, Background);
    Control.PaintOn(Image);
    return Image;
}

// Logical pixels of Area (logical coordinates) whose block in Scaled is not
// entirely the colour Logical has there.
int BlockMismatches(const QImage& Logical, const QImage& Scaled, int Scale, const QRect& Area)
{
    int Wrong = 0;
    // Callers may pass an area that runs past the image, as the part outside is cut off here. An
    // area wholly outside leaves nothing to compare and gives 0.
    const QRect Clipped = Area.intersected(Logical.rect());
    for (int Y = Clipped.top(); Y <= Clipped.bottom(); ++Y)
        for (int X = Clipped.left(); X <= Clipped.right(); ++X) {
            const TColor Want = PixelAt(Logical, X, Y);
            bool Same = true;
            // Logical pixel X covers device columns X * Scale up to X * Scale + Scale - 1, so X =
            // 5 at scale 2 is checked in columns 10 and 11. With Scale 1 this becomes a plain
            // comparison pixel by pixel.
            for (int DY = 0; DY < Scale; ++DY)
                for (int DX = 0; DX < Scale; ++DX)
                    Same = Same && PixelAt(Scaled, X * Scale + DX, Y * Scale + DY) == Want;
            // A block counts once however many of its device pixels are off, so the result is in
            // logical pixels.
            Wrong += Same ? 0 : 1;
        }
    return Wrong;
}

std::set<TColor> ColorsOf(const QImage& Image)
{
    // The set drops repeats and keeps the colours sorted, so two images can be compared by their
    // colours regardless of where those stand.
    std::set<TColor> Colors;
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            Colors.insert(PixelAt(Image, X, Y));
    return Colors;
}

// Colours of Scaled that Logical never shows: blends an unsmoothed drawing
// cannot make.
std::set<TColor> NewColors(const QImage& Logical, const QImage& Scaled)
{
    // The comparison goes one way: a colour that Logical has and Scaled lacks is not reported. An
    // empty result therefore means that nothing was added, not that both show the same colours.
    const std::set<TColor> Known = ColorsOf(Logical);
    std::set<TColor> New;
    for (TColor C : ColorsOf(Scaled))
        if (!Known.count(C))
            New.insert(C);
    return New;
}

// True when some block of Scaled mixes colours: detail finer than a logical
// pixel, which only drawing at the device resolution gives.
bool HasDeviceDetail(const QImage& Scaled, int Scale)
{
    // Each block is compared with its own top left pixel and the first difference ends the search.
    // Columns or rows too few for a full block are left out, and at scale 1 the answer is false
    // for any image.
    for (int Y = 0; Y + Scale <= Scaled.height(); Y += Scale)
        for (int X = 0; X + Scale <= Scaled.width(); X += Scale)
            for (int DY = 0; DY < Scale; ++DY)
                for (int DX = 0; DX < Scale; ++DX)
                    if (PixelAt(Scaled, X + DX, Y + DY) != PixelAt(Scaled, X, Y))
                        return true;
    return false;
}

std::string Hex(TColor C)
{
    // An unsigned value of 32 bits takes at most eight digits, so the buffer has room to spare.
    // Six is only the minimum width: the raw pixels passed in by Difference carry alpha and come
    // out with eight digits when opaque.
    char Buffer[16];
    std::snprintf(Buffer, sizeof Buffer, "%06X", static_cast<unsigned>(C));
    return Buffer;
}

std::string Describe(const std::set<TColor>& Colors)
{
    std::string Out;
    for (TColor C : Colors)
        Out += Hex(C) + " ";
    return Out;
}

}  // namespace

// ----------------------------------------------------------------- the scale

TEST(DeviceScaleTest, WholeRatiosStayAndFractionalOnesRoundUp)
{
    // Ratios below 1, negative ones and NaN must all give 1, so that the result can be used as a
    // multiplier for sizes. The entry just above 2 allows for rounding noise, where a plain
    // ceiling would give 3, and infinity must end at the upper bound of 64.
    const struct {
        qreal Ratio;
        int Scale;
    } Cases[] = {
        {1.0, 1}, {0.5, 1}, {0.0, 1}, {-2.0, 1}, {std::numeric_limits<qreal>::quiet_NaN(), 1},
        {1.25, 2}, {1.5, 2}, {2.0, 2}, {2.0 + 1e-9, 2}, {2.5, 3}, {3.0, 3},
        {std::numeric_limits<qreal>::infinity(), 64},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(DeviceScale(C.Ratio), C.Scale) << C.Ratio;
}

TEST(DeviceScaleTest, CanvasTakesItsScaleFromTheImage)
{
    // A canvas with no image has to answer 1, since other tests here measure text on a canvas that
    // was never attached and take the result as logical pixels. Detach must bring that state back
    // and not keep the image's ratio.
    TCanvas Canvas;
    EXPECT_EQ(Canvas.Scale(), 1);
    QImage Image = ScaledImage(10, 10, 2);
    Canvas.Attach(&Image);
    EXPECT_EQ(Canvas.Scale(), 2);
    Canvas.Detach();
    EXPECT_EQ(Canvas.Scale(), 1);
}

// ------------------------------------------------------------ canvas shapes

namespace {

// One drawing, run once on a canvas of scale 1 and once on a scaled one. Draw has to use logical
// coordinates and take anything that depends on the scale from the canvas it is given.
struct ShapeCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* Name;
    std::function<void(TCanvas&)> Draw;
};

// A work bitmap the size of the canvas's logical area, at its scale.
void FillBitmap(TBitmap& Bitmap, int Scale, TColor Color, const TRect& Spot, TColor SpotColor)
{
    // The spot is painted after the full fill, which would otherwise cover it. All coordinates
    // stay logical whatever the scale.
    Bitmap.SetScale(Scale);
    Bitmap.SetSize(12, 10);
    Bitmap.Canvas().Brush().Color = Color;
    Bitmap.Canvas().FillRect(Rect(0, 0, 12, 10));
    Bitmap.Canvas().Brush().Color = SpotColor;
    Bitmap.Canvas().FillRect(Spot);
}

// The cases assume a canvas of 32 x 24 logical pixels; coordinates beyond that are meant to be
// clipped. Each run gets new canvases, so a pen, brush or copy mode set in one case does not reach
// the next.
const ShapeCase ShapeCases[] = {
    {"FillRectPartlyOutside",
     [](TCanvas& C) {
         C.Brush().Color = clRed;
         C.FillRect(Rect(-5, 3, 7, 9));
         C.Brush().Color = clNavy;
         // Only the top left corner of this rectangle lies on the canvas, while the red one starts
         // left of it, so clipping is tried on opposite sides.
         C.FillRect(Rect(30, 15, 60, 40));
     }},
    {"LinesEveryWayWithoutEndPixel",
     [](TCanvas& C) {
         C.Pen().Color = clBlack;
         C.MoveTo(1, 1);
         C.LineTo(30, 1);
         // After the horizontal and vertical lines come two slopes: 28 across by 13 up, then 7
         // across by 14 down. One steps mainly along X and the other mainly along Y.
         C.LineTo(30, 20);
         C.LineTo(2, 7);
         C.LineTo(9, 21);
         C.Pen().Color = clWhite;
         // Both ends lie off the canvas, so the visible part must follow the same steps as at
         // scale 1 although the line is cut at both sides.
         C.MoveTo(-10, 12);
         C.LineTo(50, 14);
     }},
    {"WidePen",
     [](TCanvas& C) {
         C.Pen().Color = clBlue;
         // A wide slanted line drawn with finer steps at scale 2 would mix colours inside a block
         // and fail; the test wants the staircase of scale 1, enlarged.
         C.Pen().Width = 3;
         C.MoveTo(3, 3);
         C.LineTo(28, 18);
     }},
    {"SolidPolygon",
     [](TCanvas& C) {
         C.Brush().Color = clAqua;
         C.Pen().Color = clTeal;
         C.Polygon({{4, 2}, {20, 2}, {24, 6}, {20, 10}, {4, 10}, {0, 6}});
     }},
    {"PolygonOutlineOnly",
     [](TCanvas& C) {
         C.Brush().Style = TBrushStyle::bsClear;
         C.Pen().Color = clMaroon;
         C.Polygon({{2, 18}, {15, 4}, {29, 21}});
     }},
    {"PolygonFillOnlyPartlyOutside",
     [](TCanvas& C) {
         // With no outline to cover it, the edge of the fill itself is compared, including where
         // corners such as (-8, -3) and (40, 30) lie outside.
         C.Pen().Style = TPenStyle::psClear;
         C.Brush().Color = clPurple;
         C.Polygon({{-8, -3}, {18, 5}, {40, 30}, {5, 20}});
     }},
    {"Pixels",
     [](TCanvas& C) {
         C.SetPixel(0, 0, clRed);
         // The last pixel of the 32 x 24 canvas, whose block must end exactly at the edge of the
         // scaled image.
         C.SetPixel(31, 23, clBlue);
         C.SetPixel(15, 9, clWhite);
         C.SetPixel(32, 5, clBlack);  // outside
     }},
    {"CopyModesFromBitmapOfTheSameScale",
     [](TCanvas& C) {
         TBitmap Bitmap;
         // The bitmap takes the canvas's scale, so its device pixels can be copied one to one
         // without stretching.
         FillBitmap(Bitmap, C.Scale(), clYellow, Rect(2, 2, 6, 5), clBlue);
         C.Draw(1, 1, Bitmap);
         C.SetCopyMode(cmSrcInvert);
         // This copy overlaps the first in columns 8 to 12 and rows 6 to 10, so the inversion
         // there acts on copied pixels as well as on the backdrop. The last copy, at column 24 and
         // 12 wide, runs over the right edge.
         C.Draw(8, 6, Bitmap);
         C.SetCopyMode(cmSrcAnd);
         C.Draw(16, 12, Bitmap);
         C.SetCopyMode(cmSrcPaint);
         C.Draw(24, 2, Bitmap);
     }},
    {"StretchedFromBitmapOfScaleOne",
     [](TCanvas& C) {
         TBitmap Bitmap;
         FillBitmap(Bitmap, 1, clLime, Rect(3, 1, 5, 9), clMaroon);
         // The source is 12 x 10 and the target 24 x 10, so columns double while rows keep their
         // height. On a scaled canvas the enlargement by the scale comes on top of that.
         C.StretchDraw(Rect(2, 2, 26, 12), Bitmap);
     }},
    {"MonochromeMask",
     [](TCanvas& C) {
         TBitmap Mask;
         FillBitmap(Mask, C.Scale(), clWhite, Rect(1, 1, 7, 4), clBlack);
         Mask.SetMonochrome(true);
         // Combined by AND, white leaves what is on the canvas and black clears it, so only the
         // spot at (1, 1, 7, 4) should show, moved by 10 each way.
         C.SetCopyMode(cmSrcAnd);
         C.Draw(10, 10, Mask);
     }},
    {"CopyOfItselfOverlapping",
     [](TCanvas& C) {
         C.Brush().Color = clRed;
         C.FillRect(Rect(2, 2, 10, 8));
         C.CopyRect(Rect(5, 5, 13, 11), C, Rect(2, 2, 10, 8));
     }},
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of ShapeCase.
// It makes a failure name the shape.
void PrintTo(const ShapeCase& Case, std::ostream* Out) { *Out << Case.Name; }

// The parameter is a pair of shape and scale, in the order in which Combine lists them below.
class CanvasScaleTest : public ::testing::TestWithParam<std::tuple<ShapeCase, int>> {};

}  // namespace

TEST_P(CanvasScaleTest, EachLogicalPixelBecomesASolidBlockOfItsColour)
{
    const auto& [Case, Scale] = GetParam();
    QImage Logical = ScaledImage(32, 24, 1);
    QImage Scaled = ScaledImage(32, 24, Scale);
    TCanvas One;
    TCanvas Many;
    One.Attach(&Logical);
    Many.Attach(&Scaled);
    Case.Draw(One);
    Case.Draw(Many);
    EXPECT_EQ(BlockMismatches(Logical, Scaled, Scale, Logical.rect()), 0);
    // Read back through the canvas, logical pixels come out as at scale 1.
    int Unlike = 0;
    // The loops go one pixel beyond each edge, so reading outside the canvas must also give the
    // same answer at both scales.
    for (int Y = -1; Y <= 24; ++Y)
        for (int X = -1; X <= 32; ++X)
            Unlike += One.Pixel(X, Y) != Many.Pixel(X, Y) ? 1 : 0;
    EXPECT_EQ(Unlike, 0);
}

// Every shape runs at an even and an odd scale. The name function gives results such as Pixels_x2
// and Pixels_x3.
INSTANTIATE_TEST_SUITE_P(Shapes, CanvasScaleTest,
                         ::testing::Combine(::testing::ValuesIn(ShapeCases), ::testing::Values(2, 3)),
                         [](const auto& Info) {
                             return std::string(std::get<0>(Info.param).Name) + "_x"
                                 + std::to_string(std::get<1>(Info.param));
                         });

TEST(BitmapScaleTest, SizeStaysLogicalAndOldPixelsBecomeBlocks)
{
    TBitmap Bitmap;
    Bitmap.SetSize(5, 4);
    Bitmap.Canvas().SetPixel(2, 1, clRed);
    // The scale changes after a pixel was set, so the existing content has to be enlarged rather
    // than dropped.
    Bitmap.SetScale(3);
    EXPECT_EQ(Bitmap.Width(), 5);
    EXPECT_EQ(Bitmap.Height(), 4);
    EXPECT_EQ(Bitmap.Image().size(), QSize(15, 12));
    EXPECT_EQ(Bitmap.Image().devicePixelRatio(), 3);
    EXPECT_EQ(Bitmap.Canvas().Scale(), 3);
    // Whole division leads from a device pixel back to its logical one: the red pixel (2, 1) must
    // fill columns 6 to 8 and rows 3 to 5, and all else stays white.
    for (int Y = 0; Y < 12; ++Y)
        for (int X = 0; X < 15; ++X)
            EXPECT_EQ(PixelAt(Bitmap.Image(), X, Y), X / 3 == 2 && Y / 3 == 1 ? clRed : clWhite) << X << "," << Y;
    // Growing keeps the old pixels and whitens the new ones, in blocks.
    Bitmap.SetSize(6, 4);
    EXPECT_EQ(Bitmap.Image().size(), QSize(18, 12));
    EXPECT_EQ(Bitmap.Canvas().Pixel(2, 1), clRed);
    EXPECT_EQ(Bitmap.Canvas().Pixel(5, 3), clWhite);
}

// -------------------------------------------------------------------- text

namespace {

class TextScaleTest : public ::testing::Test {
protected:
    // Text in Flags drawn black on white in a W x H rectangle at Scale.
    QImage Draw(const QString& Text, int Scale, uint32_t Flags = 0)
    {
        QImage Image = ScaledImage(W, H, Scale, clWhite);
        TCanvas Canvas;
        Canvas.Attach(&Image);
        Canvas.Font().SetName(QStringLiteral("Arial"));
        Canvas.Font().SetHeight(-13);
        Canvas.Font().SetColor(clBlack);
        TRect R = Rect(2, 2, W - 2, H - 2);
        DrawText(Canvas, Text, R, Flags);
        return Image;
    }
    static constexpr int W = 120;
    static constexpr int H = 40;
};

}  // namespace

TEST_F(TextScaleTest, GlyphEdgesHaveNoBlendedColours)
{
    for (const QString& Text : {QStringLiteral("&Save as Wide Window"), QStringLiteral("Quite,\tyes")}) {
        const QImage Scaled = Draw(Text, 2, DT_EXPANDTABS);
        // The sets must be equal, so this also fails when no text is drawn at all, because black
        // would be missing.
        EXPECT_EQ(ColorsOf(Scaled), (std::set<TColor>{clBlack, clWhite})) << Describe(ColorsOf(Scaled));
    }
}

TEST_F(TextScaleTest, GlyphsUseTheDevicePixelsAndStayInTheirCell)
{
    const QString Text = QStringLiteral("&Save as Wide Window");
    const QImage Scaled = Draw(Text, 2);
    EXPECT_TRUE(HasDeviceDetail(Scaled, 2));
    // The ink lies where the caption's logical cell is; the cell of the
    // measured text, with a pixel's play for glyph shapes that differ at
    // the larger size.
    TCanvas Measure;
    // This canvas has no image and therefore works at scale 1. Its font must match the one set in
    // Draw, or the measured cell belongs to other text.
    Measure.Font().SetName(QStringLiteral("Arial"));
    Measure.Font().SetHeight(-13);
    TRect Cell = Rect(2, 2, W - 2, H - 2);
    // With DT_CALCRECT the call draws nothing and changes Cell to the extent of the text, starting
    // from the same rectangle as in Draw.
    DrawText(Measure, Text, Cell, DT_CALCRECT);
    // Uniting a null rectangle with a pixel gives that pixel, so Ink grows from nothing to the
    // bounding box of everything black.
    QRect Ink;
    for (int Y = 0; Y < Scaled.height(); ++Y)
        for (int X = 0; X < Scaled.width(); ++X)
            if (PixelAt(Scaled, X, Y) == clBlack)
                Ink |= QRect(X, Y, 1, 1);
    // The cell is doubled into device pixels and then widened by 2 on each side, which is one
    // logical pixel.
    const QRect Allowed = QRect(Cell.Left * 2, Cell.Top * 2, Cell.Width() * 2, Cell.Height() * 2).adjusted(-2, -2, 2, 2);
    EXPECT_FALSE(Ink.isEmpty());
    EXPECT_TRUE(Allowed.contains(Ink)) << Ink.x() << "," << Ink.y() << " " << Ink.width() << "x" << Ink.height();
    // The accelerator's underline is drawn as well.
    EXPECT_NE(Scaled, Draw(QStringLiteral("Save as Wide Window"), 2));
}

// ------------------------------------------------------------------ labels

namespace {

class LabelScaleTest : public ::testing::Test {
protected:
    // The tests do not delete the controls they create but hand them to this owner. GoogleTest
    // builds a new fixture, and so a new owner, for each test.
    TComponent Owner{nullptr};
};

}  // namespace

TEST_F(LabelScaleTest, BevelLinesAreTwoDevicePixelsOfExactColour)
{
    auto* Label = new TBevelLabel(&Owner);
    Label->SetCaption(QStringLiteral("Bevel"));
    // The width must not shrink to the caption, because the checks below need the stretch of line
    // to the right of it.
    Label->SetAutoSize(false);
    Label->SetBounds(0, 0, 160, 21);
    for (TBevelStyle Style : {blLowered, blRaised}) {
        Label->SetBevelStyle(Style);
        const QImage Logical = PaintControl(*Label);
        const QImage Scaled = PaintAt(*Label, 2);
        // Past the caption and its spacing only the background and the two
        // lines remain: the same colour block for block.
        TCanvas Measure;
        Measure.SetFont(Label->Font());
        // Measured without an image, so Gap is in logical pixels like the area passed on. That
        // area starts at Gap + 1 and is still 160 wide; BlockMismatches cuts off what lies past
        // the label.
        const int Gap = Measure.TextWidth(Label->Caption()) + Label->Spacing();
        EXPECT_EQ(BlockMismatches(Logical, Scaled, 2, QRect(Gap + 1, 0, 160, 21)), 0) << int(Style);
        // With height 21 this is 10, so the upper line fills device rows 20 and 21 and the lower
        // one rows 22 and 23, with background in rows 19 and 24. Device column 300 is logical
        // column 150, right of the caption.
        const int Y = Label->Height() / 2;
        // A lowered line has its shadow above its highlight and a raised one the reverse.
        // ColorToRGB turns the system colours into the values that pixels hold.
        const TColor Upper = ColorToRGB(Style == blLowered ? clBtnShadow : clBtnHighlight);
        const TColor Lower = ColorToRGB(Style == blLowered ? clBtnHighlight : clBtnShadow);
        for (int Row = 0; Row < 2; ++Row) {
            EXPECT_EQ(PixelAt(Scaled, 300, 2 * Y + Row), Upper);
            EXPECT_EQ(PixelAt(Scaled, 300, 2 * Y + 2 + Row), Lower);
        }
        EXPECT_EQ(PixelAt(Scaled, 300, 2 * Y - 1), ColorToRGB(Label->Color()));
        EXPECT_EQ(PixelAt(Scaled, 300, 2 * Y + 4), ColorToRGB(Label->Color()));
        EXPECT_EQ(NewColors(Logical, Scaled), std::set<TColor>{}) << Describe(NewColors(Logical, Scaled));
    }
}

TEST_F(LabelScaleTest, LedSegmentsAreTheLogicalOnesBlockForBlock)
{
    auto* Led = new TLedLabel(&Owner);
    Led->SetHeight(45);
    // The first value shows a minus sign and an 8, which lights every segment of a digit; the
    // second shows all ten digits and still fits an int.
    for (int Value : {-8, 1234567890}) {
        Led->SetValue(Value);
        // The plain painting comes first on purpose: the label may fit its size to the value while
        // painting, and PaintAt reads the size before it paints.
        const QImage Logical = PaintControl(*Led);
        const QImage Scaled = PaintAt(*Led, 2);
        EXPECT_EQ(BlockMismatches(Logical, Scaled, 2, Logical.rect()), 0) << Value;
    }
}

TEST_F(LabelScaleTest, EffectsKeepTheirColoursAtTheDeviceResolution)
{
    struct Case {
        const char* Name;
        std::function<TGraphicControl*(TComponent*)> Make;
    };
    // Returns the general control type, which is enough to chain SetCaption; each case keeps its
    // own pointer for the setters of its class.
    auto Font = [](TControl* C) {
        C->Font().SetName(QStringLiteral("Arial"));
        C->Font().SetHeight(-19);
        C->Font().SetStyle(fsBold);
        return C;
    };
    const Case Cases[] = {
        {"3D lowered",
         [&](TComponent* O) {
             auto* L = new TLabel3D(O);
             Font(L)->SetCaption(QStringLiteral("&Lowered"));
             L->SetStyle3D(eLowered);
             return L;
         }},
        {"3D raised, disabled",
         [&](TComponent* O) {
             auto* L = new TLabel3D(O);
             Font(L)->SetCaption(QStringLiteral("Raised"));
             L->SetStyle3D(eRaised);
             L->SetEnabled(false);
             return L;
         }},
        {"bevel label with lowered text",
         [&](TComponent* O) {
             auto* L = new TBevelLabel(O);
             Font(L)->SetCaption(QStringLiteral("Bevel"));
             L->SetStyle3D(leLowered);
             L->SetAutoSize(false);
             L->SetBounds(0, 0, 150, 30);
             return L;
         }},
        {"gradient text with shadow",
         [&](TComponent* O) {
             auto* L = new TGradientLabel(O);
             Font(L)->SetCaption(QStringLiteral("Gradient"));
             L->Gradient().SetStartColor(clRed);
             L->Gradient().SetEndColor(clBlue);
             L->SetShadow(true);
             L->ShadowProps().SetOffset(2);
             L->ShadowProps().SetShadowColor(clGray);
             return L;
         }},
    };
    for (const Case& C : Cases) {
        TGraphicControl* Label = C.Make(&Owner);
        const QImage Logical = PaintControl(*Label);
        const QImage Scaled = PaintAt(*Label, 2);
        EXPECT_EQ(Scaled.size(), Logical.size() * 2) << C.Name;
        // The colours at scale 1 are the yardstick, gradient included: shades worked out anew for
        // each device column would fall between the logical ones and be listed here.
        EXPECT_EQ(NewColors(Logical, Scaled), std::set<TColor>{}) << C.Name << ": " << Describe(NewColors(Logical, Scaled));
        // The two checks work as a pair. Enlarging the logical picture in blocks would pass the
        // colour check but fail this one, and smoothing it would do the opposite.
        EXPECT_TRUE(HasDeviceDetail(Scaled, 2)) << C.Name;
    }
}

// Every label of the demo window, as it comes from its form.
TEST_F(LabelScaleTest, DemoLabelsShowNoBlendedColoursAndTextAtDeviceResolution)
{
    RegisterDemoClasses();
    auto* Form = new TForm1(&Owner);
    int Labels = 0;
    for (int I = 0; I < Form->ComponentCount(); ++I) {
        auto* Control = dynamic_cast<TGraphicControl*>(Form->Components(I));
        if (!Control || Control->Width() <= 0 || Control->Height() <= 0)
            continue;
        ++Labels;
        const std::string Name = Control->Name().toStdString();
        const QImage Logical = PaintControl(*Control);
        const QImage Scaled = PaintAt(*Control, 2);
        EXPECT_EQ(NewColors(Logical, Scaled), std::set<TColor>{}) << Name << ": " << Describe(NewColors(Logical, Scaled));
        // LED labels are left out because their segments must be whole blocks and so show no finer
        // detail. An empty caption has no glyphs that could show any.
        if (!dynamic_cast<TLedLabel*>(Control) && !Control->Caption().isEmpty()) {
            EXPECT_TRUE(HasDeviceDetail(Scaled, 2)) << Name;
        }
    }
    // If the form yielded no paintable control, the loop would check nothing and pass, so at least
    // one is required.
    EXPECT_GT(Labels, 0);
}

// ------------------------------------------------------------------ the host

TEST_F(LabelScaleTest, HostPaintsAtTheRatioOfTheSurfaceItIsPaintedOn)
{
    auto* Label = new TLabel3D(&Owner);
    Label->SetCaption(QStringLiteral("Host"));
    Label->SetStyle3D(eRaised);
    const QImage Direct = PaintAt(*Label, 2);
    QImage Rendered = ScaledImage(Label->Width(), Label->Height(), 2);
    Label->Handle()->render(&Rendered);
    // Both images are already at ratio 2 and are compared device pixel by device pixel, hence the
    // scale of 1 and a rectangle taken from the image itself.
    EXPECT_EQ(BlockMismatches(Direct, Rendered, 1, Direct.rect()), 0);
    EXPECT_TRUE(HasDeviceDetail(Rendered, 2));
}

TEST_F(LabelScaleTest, FractionalRatioPaintsTheWholeControlWithoutLosingLines)
{
    // Rounded up to 2 and scaled down to 1.5: the flat background stays its
    // colour, and each bevel line still shows.
    auto* Label = new TBevelLabel(&Owner);
    Label->SetCaption(QStringLiteral("B"));
    Label->SetAutoSize(false);
    Label->SetBounds(0, 0, 80, 20);
    const TColor Face = ColorToRGB(Label->Color());
    for (bool ThroughHost : {false, true}) {
        // 80 x 20 logical pixels at 1.5 make 120 x 30 device pixels.
        QImage Image(120, 30, QImage::Format_ARGB32_Premultiplied);
        Image.setDevicePixelRatio(1.5);
        Image.fill(ToQColor(Backdrop));
        if (ThroughHost)
            Label->Handle()->render(&Image);
        else
            Label->PaintOn(Image);
        EXPECT_EQ(PixelAt(Image, 110, 2), Face) << ThroughHost;
        // The very last pixel: if the scaled paint stopped short of the right or bottom edge, the
        // backdrop would show here.
        EXPECT_EQ(PixelAt(Image, 119, 29), Face) << ThroughHost;
        bool Shadow = false;
        bool Highlight = false;
        // Scaling down can move a line to another row or blend it in part, so the whole column is
        // searched and one row of the exact colour is enough for each line.
        for (int Y = 0; Y < 30; ++Y) {
            Shadow = Shadow || PixelAt(Image, 100, Y) == ColorToRGB(clBtnShadow);
            Highlight = Highlight || PixelAt(Image, 100, Y) == ColorToRGB(clBtnHighlight);
        }
        EXPECT_TRUE(Shadow) << ThroughHost;
        EXPECT_TRUE(Highlight) << ThroughHost;
    }
}

namespace {

// A backdrop whose every device pixel differs from its neighbours, so a
// pixel painted over, or shifted by one, shows.
QImage Behind(QSize Logical, int Scale)
{
    QImage Image(Logical * Scale, QImage::Format_ARGB32_Premultiplied);
    Image.setDevicePixelRatio(Scale);
    // One step across changes red by 37 and one step down changes green by 59, both modulo 256, so
    // direct neighbours differ. The pixels are opaque, so premultiplied storage keeps their values
    // as written.
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            Image.setPixel(X, Y, qRgb((X * 37) & 255, (Y * 59) & 255, ((X ^ Y) * 11) & 255));
    return Image;
}

// Where Shown and Wanted differ: the count and the first such pixel;
// empty when they are the same.
std::string Difference(const QImage& Shown, const QImage& Wanted)
{
    if (Shown.size() != Wanted.size())
        return "sizes differ";
    // A picture read back from a pixmap may come in another format, so both sides are brought to
    // the same one before raw pixels are compared.
    const QImage A = Shown.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage B = Wanted.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int Count = 0;
    std::string First;
    // The counter is only reached for pixels that differ, and its old value is 0 just once, so
    // First keeps the first place in reading order.
    for (int Y = 0; Y < A.height(); ++Y)
        for (int X = 0; X < A.width(); ++X)
            if (A.pixel(X, Y) != B.pixel(X, Y) && Count++ == 0)
                First = " first at " + std::to_string(X) + ", " + std::to_string(Y) + ": " + Hex(A.pixel(X, Y))
                    + " for " + Hex(B.pixel(X, Y));
    return Count == 0 ? std::string() : std::to_string(Count) + " pixels differ," + First;
}

}  // namespace

// The host paints straight onto a raster image where it can, and through an
// image of its own where it cannot (a clip of several pieces, a pixmap):
// either way the window shows the control's own paint laid over what was
// behind it, inside the exposed region only, for every demo label, opaque
// and transparent.
TEST_F(LabelScaleTest, HostShowsTheControlsOwnPaintOverWhatWasBehind)
{
    RegisterDemoClasses();
    auto* Form = new TForm1(&Owner);
    struct Exposure {
        const char* Name;
        // Gives the exposed region in the control's own coordinates, from its rectangle.
        std::function<QRegion(const QRect&)> Of;
    };
    const Exposure Exposures[] = {
        {"whole", [](const QRect& R) { return QRegion(R); }},
        {"inner part",
         [](const QRect& R) { return QRegion(R.adjusted(R.width() / 3, R.height() / 4, -R.width() / 5, -1)); }},
        {"two pieces",
         [](const QRect& R) {
             // The second piece starts one column past the first, so the region cannot merge into
             // one rectangle. It also reaches beyond the control, where the expected image keeps
             // its backdrop.
             return QRegion(0, 0, R.width() / 2, R.height() / 2)
                 + QRegion(R.width() / 2 + 1, R.height() / 2, R.width(), R.height());
         }},
    };
    // Where the widget stands on the surface painted.
    const QPoint At(3, 2);
    int Labels = 0;
    for (int I = 0; I < Form->ComponentCount(); ++I) {
        auto* Control = dynamic_cast<TGraphicControl*>(Form->Components(I));
        if (!Control || Control->Width() <= 0 || Control->Height() <= 0)
            continue;
        ++Labels;
        // Only label controls can be made transparent; any other control goes through the opaque
        // round alone.
        auto* Label = dynamic_cast<TLabelControl*>(Control);
        for (bool Transparent : {false, true}) {
            if (Label)
                Label->SetTransparent(Transparent);
            else if (Transparent)
                continue;
            for (int Scale : {1, 2}) {
                // A paint may fit the control to what it shows (the LED
                // label): the sizes follow from the second paint on.
                QImage Warm = ScaledImage(Control->Width(), Control->Height(), Scale);
                Control->PaintOn(Warm);
                QImage Own = ScaledImage(Control->Width(), Control->Height(), Scale, clNone);
                // Starting from clear pixels records just what the control paints, so wherever it
                // paints nothing the blend below lets the backdrop through.
                Own.fill(Qt::transparent);
                Control->PaintOn(Own);
                // Leaves a margin of 3 columns left and right and 2 rows above and below, where
                // stray paint would show.
                const QSize Room = QSize(Control->Width(), Control->Height()) + QSize(2 * At.x(), 2 * At.y());
                for (const Exposure& E : Exposures) {
                    const QRegion Exposed = E.Of(QRect(0, 0, Control->Width(), Control->Height()));
                    // Qt puts the region's top-left corner at At.
                    const QPoint Shift = At - Exposed.boundingRect().topLeft();
                    // For a region starting at (40, 10) the shift is (-37, -8), which brings that
                    // point to (3, 2). The clip moves by the same amount, and Own has the same
                    // ratio as the backdrop, so its device pixels land one to one.
                    QImage Expected = Behind(Room, Scale);
                    QPainter Blend(&Expected);
                    Blend.setClipRegion(Exposed.translated(Shift));
                    Blend.drawImage(Shift, Own);
                    Blend.end();
                    QImage OnImage = Behind(Room, Scale);
                    Control->Handle()->render(&OnImage, At, Exposed);
                    // Each target gets a fresh backdrop, as the paint on the image must not show
                    // through on the pixmap.
                    QPixmap OnPixmap = QPixmap::fromImage(Behind(Room, Scale));
                    Control->Handle()->render(&OnPixmap, At, Exposed);
                    const std::string Case = Control->Name().toStdString() + (Transparent ? " transparent" : "")
                        + " at " + std::to_string(Scale) + ", " + E.Name;
                    EXPECT_EQ(Difference(OnImage, Expected), "") << Case;
                    EXPECT_EQ(Difference(OnPixmap.toImage(), Expected), "") << Case << " (pixmap)";
                }
            }
        }
    }
    EXPECT_GT(Labels, 0);
}
