// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The bevel label: where the groove or ridge runs beside the caption, how the
// control grows for a tall font, what its setters paint, and what it stores.
#include "BeveLabel.h"
#include "Forms.h"
#include "Label3D.h"
#include "PaintHelpers.h"

#include <QApplication>
#include <QPalette>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <vector>

using namespace lp;
using namespace lp::test;

namespace {

// Paints bevel labels into images and compares the pixels with positions worked out from the
// caption's measured width. RunsOf turns a pixel row into column ranges, and ExpectBevel uses them
// to check both bevel rows and to rule out bevel colours elsewhere. This works only because the
// fixture first gives the button shadow and highlight colours that nothing else in the picture
// uses. The counting subclass tells immediate repaints from deferred ones, and the last cases
// cover storing and reading a form and extreme widths.
class CountingBevelLabel : public TBevelLabel {
public:
    using TBevelLabel::TBevelLabel;
    void Invalidate() override
    {
        ++Invalidations;
        TBevelLabel::Invalidate();
    }
    void Repaint() override
    {
        // Counts the request, not the painting. Whether a paint really follows is seen in Paints,
        // which the case with a shown form uses.
        ++Repaints;
        TBevelLabel::Repaint();
    }
    void Paint() override
    {
        ++Paints;
        TBevelLabel::Paint();
    }
    int Invalidations = 0;
    int Repaints = 0;
    int Paints = 0;
};

// Button colours no fixed colour shares: the stock highlight is white like
// the clWindow background and the 3D fringe, so a line drawn in clWhite or
// clGray, or left out over the background, could pass for a bevel.
class DistinctButtonColours {
public:
    // Changes the palette of the whole application, so the old one is copied first and the
    // destructor puts it back; without that, later tests would paint in these colours.
    DistinctButtonColours() : FSaved(QApplication::palette())
    {
        QPalette Palette = FSaved;
        Palette.setColor(QPalette::Active, QPalette::Dark, QColor(90, 30, 120));
        Palette.setColor(QPalette::Active, QPalette::Light, QColor(250, 220, 90));
        QApplication::setPalette(Palette);
    }
    ~DistinctButtonColours() { QApplication::setPalette(FSaved); }

private:
    QPalette FSaved;
};

// Columns [From, To) of a row.
struct TRun {
    // The end is exclusive, so To - From is the length and two touching runs share a number.
    int From;
    int To;
};
using TRuns = std::vector<TRun>;

// Turns runs into text so that they can be compared without an operator== and a failure prints
// readable ranges. {{0, 242}, {246, 489}} becomes "[0,242) [246,489) ", and no runs give an empty
// string.
std::string Describe(const TRuns& Runs)
{
    std::string Text;
    for (const TRun& R : Runs)
        Text += "[" + std::to_string(R.From) + "," + std::to_string(R.To) + ") ";
    return Text;
}

TRuns RunsOf(const QImage& Image, int Y, TColor Color)
{
    TRuns Runs;
    // System colours such as clBtnShadow are resolved to plain RGB first, since that is what a
    // pixel holds.
    const TColor Rgb = ColorToRGB(Color);
    for (int X = 0; X < Image.width(); ++X) {
        if (PixelAt(Image, X, Y) != Rgb)
            continue;
        // A pixel directly after the last run extends it, any other starts a new one: coloured
        // columns 0, 1 and 4 give {0, 2} and {4, 5}.
        if (!Runs.empty() && Runs.back().To == X)
            ++Runs.back().To;
        else
            Runs.push_back({X, X + 1});
    }
    return Runs;
}

// The bevel as a user sees it: exactly over Runs, row Y in the upper colour
// and the row below in the lower one, and neither colour anywhere else.
void ExpectBevel(const QImage& Image, const TRuns& Runs, int Y, TBevelStyle Style = blLowered)
{
    // The shadow lies above the highlight for a lowered bevel and below it for a raised one;
    // swapping the two colours is the whole difference.
    const TColor Upper = Style == blLowered ? clBtnShadow : clBtnHighlight;
    const TColor Lower = Style == blLowered ? clBtnHighlight : clBtnShadow;
    EXPECT_EQ(Describe(RunsOf(Image, Y, Upper)), Describe(Runs)) << "upper row " << Y;
    EXPECT_EQ(Describe(RunsOf(Image, Y + 1, Lower)), Describe(Runs)) << "lower row " << Y + 1;
    // The two rows already match Runs, so any count above this sum lies elsewhere in the image.
    // With empty Runs the sum is 0 and neither colour may appear at all.
    int Length = 0;
    for (const TRun& R : Runs)
        Length += R.To - R.From;
    EXPECT_EQ(CountColor(Image, Upper), Length) << "upper colour outside its row";
    EXPECT_EQ(CountColor(Image, Lower), Length) << "lower colour outside its row";
}

// The bounding box of the pixels of Color, edges included; -1s when none.
TRect InkOf(const QImage& Image, TColor Color)
{
    // -1 stands for "nothing found yet". Callers check for it first, because a box of -1s would
    // pass any test that only looks at the right edge.
    TRect Box{-1, -1, -1, -1};
    const TColor Rgb = ColorToRGB(Color);
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            if (PixelAt(Image, X, Y) == Rgb) {
                Box.Left = Box.Left < 0 ? X : std::min(Box.Left, X);
                // Rows are scanned downwards, so the first hit fixes Top and the latest hit is
                // always Bottom. Left and Right need min and max, as each row starts again at
                // column 0.
                Box.Top = Box.Top < 0 ? Y : Box.Top;
                Box.Right = std::max(Box.Right, X);
                Box.Bottom = Y;
            }
    return Box;
}

class BevelLabelTest : public ::testing::Test {
protected:
    BevelLabelTest()
    {
        // As the demo page stores it.
        Label->SetBounds(0, 0, 489, 18);
        Label->Font().SetCharset(RUSSIAN_CHARSET);
        Label->Font().SetHeight(-13);
        Label->Font().SetName(QStringLiteral("Arial"));
        Label->Font().SetStyle(fsBold);
        Label->SetCaption(QStringLiteral("Bevel Label"));
    }

    // The caption's width in the label's font, "&" counted as any character.
    int TextWidth(const QString& Text) const
    {
        // A separate canvas with the label's font gives the width without painting the label,
        // which could make it grow.
        TCanvas Probe;
        Probe.SetFont(Label->Font());
        return Probe.TextWidth(Text);
    }
    int TextHeight() const
    {
        TCanvas Probe;
        Probe.SetFont(Label->Font());
        return Probe.TextHeight(Label->Caption());
    }

    // The order of these members matters. The colours are in place before the label is created and
    // are restored only after Owner has deleted it, and Owner must exist before Label's
    // initializer uses it.
    DistinctButtonColours Colours;
    TComponent Owner{nullptr};
    CountingBevelLabel* Label = new CountingBevelLabel(&Owner);
};

}  // namespace

TEST_F(BevelLabelTest, NewLabelHasAFixedSizeAndCentredCaption)
{
    TBevelLabel Fresh(&Owner);
    EXPECT_EQ(Fresh.Width(), 120);
    EXPECT_EQ(Fresh.Height(), 17);
    EXPECT_EQ(Fresh.Spacing(), 4);
    EXPECT_EQ(Fresh.BevelStyle(), blLowered);
    EXPECT_EQ(Fresh.Style3D(), leNormal);
    EXPECT_EQ(Fresh.Layout(), tlCenter);
    EXPECT_EQ(Fresh.Alignment(), taLeftJustify);
    EXPECT_FALSE(Fresh.Transparent());
    EXPECT_TRUE(Fresh.ParentColor());
    EXPECT_TRUE(Fresh.ShowAccelChar());
    EXPECT_FALSE(Fresh.WordWrap());
    // Auto-size is off: neither a caption nor a font resizes the label.
    Fresh.SetCaption(QStringLiteral("A caption far wider than one hundred and twenty pixels"));
    // This font needs more than 17 pixels, but nothing is painted here, and the label grows for a
    // tall font only while painting.
    Fresh.Font().SetHeight(-30);
    EXPECT_EQ(Fresh.Width(), 120);
    EXPECT_EQ(Fresh.Height(), 17);
}

TEST_F(BevelLabelTest, GrooveAndRidgeRunThroughTheMiddleRows)
{
    // Guards the method itself: if the palette gave these colours the fixed grey or white values,
    // a line drawn in the wrong colour would go unnoticed.
    ASSERT_NE(ColorToRGB(clBtnShadow), clGray);
    ASSERT_NE(ColorToRGB(clBtnHighlight), clWhite);
    const int Start = TextWidth(Label->Caption()) + 4;
    struct Case {
        TBevelStyle Style;
        int Height;
        int Row;
    };
    // The upper row is half the height, rounded down: 17 gives 8 and 25 gives 12. Odd heights are
    // included to pin that rounding.
    const Case Cases[] = {
        {blLowered, 18, 9},
        {blRaised, 18, 9},
        {blLowered, 17, 8},
        {blRaised, 25, 12},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(testing::Message() << "style " << int(C.Style) << " height " << C.Height);
        Label->SetHeight(C.Height);
        Label->SetBevelStyle(C.Style);
        ExpectBevel(PaintControl(*Label), {{Start, 489}}, C.Row, C.Style);
    }
}

TEST_F(BevelLabelTest, LineStaysInTheMiddleWhateverTheLayout)
{
    Label->SetHeight(40);
    const int Start = TextWidth(Label->Caption()) + 4;
    for (TTextLayout Layout : {tlTop, tlCenter, tlBottom}) {
        SCOPED_TRACE(int(Layout));
        Label->SetLayout(Layout);
        const QImage Image = PaintControl(*Label);
        // Row 20 is half of 40 for each layout: only the caption moves, the line does not.
        ExpectBevel(Image, {{Start, 489}}, 20);
        const TRect Ink = InkOf(Image, clWindowText);
        if (Layout == tlTop) {
            EXPECT_LT(Ink.Top, 4) << "the caption moves to the top";
        } else if (Layout == tlBottom) {
            EXPECT_GE(Ink.Top, 40 - TextHeight()) << "the caption moves to the bottom";
        }
    }
}

TEST_F(BevelLabelTest, DemoCaptionSitsCentredBetweenTwoGrooves)
{
    Label->SetAlignment(taCenter);
    const QImage Image = PaintControl(*Label);
    const int Width = TextWidth(Label->Caption());
    // The gap is the caption plus spacing, and what remains is halved. For a caption 75 wide, (489
    // - 75 - 4) / 2 = 205, so the grooves cover 0 to 204 and 284 to 488.
    const int LeftEnd = (489 - Width - 4) / 2;
    ExpectBevel(Image, {{0, LeftEnd}, {LeftEnd + Width + 4, 489}}, 9);
    // Half the spacing on each side: two free columns between each groove
    // and the caption's measured box, which holds all of its ink.
    const TRect Ink = InkOf(Image, clWindowText);
    // Without this check a missing caption, reported as -1, would satisfy the upper limit on
    // Ink.Right below.
    ASSERT_GE(Ink.Left, 0);
    EXPECT_GE(Ink.Left, LeftEnd + 2);
    // Ink.Right is the last inked column itself, so it must lie strictly below the end of the
    // measured box.
    EXPECT_LT(Ink.Right, LeftEnd + 2 + Width);
}

TEST_F(BevelLabelTest, GapIsTheCaptionWidthPlusSpacingWhereAlignmentLeavesIt)
{
    const int W = 489;
    const QString Caption = QStringLiteral("Bevel Label");
    const int TW = TextWidth(Caption);
    struct Case {
        const char* Name;
        TAlignment Alignment;
        QString Caption;
        int Spacing;
        TRuns Runs;
    };
    // Expected ends follow from the gap G, caption width plus spacing. Centred with no caption and
    // spacing 7, the left line ends at (489 - 7) / 2 = 241 and the right one starts at 241 + 7 =
    // 248. The largest spacing plus TW no longer fits an int, so those rows hold only if the sum
    // does not wrap: a wrapped, negative gap would draw the full line where none is expected.
    const Case Cases[] = {
        {"left, apart", taLeftJustify, Caption, 4, {{TW + 4, W}}},
        {"left, touching", taLeftJustify, Caption, 0, {{TW, W}}},
        {"left, into the caption", taLeftJustify, Caption, -5, {{TW - 5, W}}},
        {"right, apart", taRightJustify, Caption, 4, {{0, W - TW - 4}}},
        {"right, touching", taRightJustify, Caption, 0, {{0, W - TW}}},
        {"right, into the caption", taRightJustify, Caption, -5, {{0, W - TW + 5}}},
        {"centre, touching", taCenter, Caption, 0, {{0, (W - TW) / 2}, {(W - TW) / 2 + TW, W}}},
        {"centre, into the caption", taCenter, Caption, -6, {{0, (W - TW + 6) / 2}, {(W - TW + 6) / 2 + TW - 6, W}}},
        // Nothing to draw still leaves exactly the spacing free.
        {"empty, left", taLeftJustify, QString(), 4, {{4, W}}},
        {"empty, centre", taCenter, QString(), 4, {{0, 242}, {246, W}}},
        {"empty, centre, odd spacing", taCenter, QString(), 7, {{0, 241}, {248, W}}},
        {"empty, right", taRightJustify, QString(), 4, {{0, 485}}},
        // Caption and spacing wider than the control: the left line runs
        // leftward from column 0, so only its start pixel shows.
        {"too wide, left", taLeftJustify, Caption, W, {}},
        {"too wide, right", taRightJustify, Caption, W, {{0, 1}}},
        {"too wide, centre", taCenter, Caption, W, {{0, 1}}},
        // The computed end is exactly 0: no start pixel either.
        {"end at 0, right", taRightJustify, Caption, W - TW, {}},
        {"end at 0, centre", taCenter, Caption, W - TW, {}},
        // (W - G) / 2 is -1 / 2, which truncates to 0, not down to -1.
        {"one too wide, centre", taCenter, Caption, W - TW + 1, {}},
        {"one too wide, right", taRightJustify, Caption, W - TW + 1, {{0, 1}}},
        // Far beyond any width the line could cross, in both directions.
        {"huge, left", taLeftJustify, Caption, 2147483647, {}},
        {"huge, centre", taCenter, Caption, 2147483647, {{0, 1}}},
        {"huge negative, left", taLeftJustify, Caption, -2147483647 - 1, {{0, W}}},
        {"huge negative, right", taRightJustify, Caption, -2147483647 - 1, {{0, W}}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        // One label runs through the table, so alignment, caption and spacing are all set each
        // time; the empty captions would otherwise carry over into later cases.
        Label->SetAlignment(C.Alignment);
        Label->SetCaption(C.Caption);
        Label->SetSpacing(C.Spacing);
        ExpectBevel(PaintControl(*Label), C.Runs, 9);
    }
}

TEST_F(BevelLabelTest, AcceleratorMarkCountsInTheGapThoughNotDrawn)
{
    Label->SetCaption(QStringLiteral("&Bevel Label"));
    const QImage Image = PaintControl(*Label);
    // The caption is measured with its "&" here, so the line starts further right than the drawn
    // text alone would put it.
    ExpectBevel(Image, {{TextWidth(QStringLiteral("&Bevel Label")) + 4, 489}}, 9);
    const TRect Ink = InkOf(Image, clWindowText);
    ASSERT_GE(Ink.Left, 0);
    // The caption starts at the left edge, so ink beyond the width of the text without its mark
    // would mean an extra character was drawn.
    EXPECT_LT(Ink.Right, TextWidth(QStringLiteral("Bevel Label"))) << "the \"&\" was drawn";
}

TEST_F(BevelLabelTest, GrowsToFitATallerFontAndNeverShrinks)
{
    Label->SetHeight(17);
    // Arial 13 measures 15: plus two is exactly the height, so no growth.
    PaintControl(*Label);
    EXPECT_EQ(Label->Height(), 17);

    Label->Font().SetName(QStringLiteral("Times New Roman"));
    Label->Font().SetHeight(-21);
    const int Grown = TextHeight() + 2;  // 24 + 2 with the faces of scripts/setup
    // Makes sure the new font really needs more than the present 17 pixels; otherwise the growth
    // checks below would prove nothing.
    ASSERT_GT(Grown, 17);
    EXPECT_EQ(Label->Height(), 17) << "a font alone does not resize";
    // Measured again because the new font changes the caption's width and with it the start of the
    // line.
    const int Start = TextWidth(Label->Caption()) + 4;

    // The image still has the old height of 17, while the label grows during this paint. With a
    // grown height of 26 the bevel belongs in rows 13 and 14, which fit in the old image too.
    const QImage First = PaintControl(*Label);
    EXPECT_EQ(Label->Height(), Grown);
    // Already in the middle of the new height, though painted at the old one.
    ExpectBevel(First, {{Start, 489}}, Grown / 2);
    const QImage Second = PaintControl(*Label);
    ASSERT_EQ(Second.height(), Grown);
    ExpectBevel(Second, {{Start, 489}}, Grown / 2);

    Label->Font().SetName(QStringLiteral("Arial"));
    Label->Font().SetHeight(-13);
    PaintControl(*Label);
    // Back in the small font 17 would be enough, but the height reached earlier stays.
    EXPECT_EQ(Label->Height(), Grown);
}

TEST_F(BevelLabelTest, CaptionIsDrawnAsThe3DLabelDrawsIt)
{
    Label->SetAlignment(taCenter);
    const int TW = TextWidth(Label->Caption());
    const int LeftEnd = (489 - TW - 4) / 2;
    const TRuns Line = {{0, LeftEnd}, {LeftEnd + TW + 4, 489}};

    TLabel3D Reference(&Owner);
    // Turned off before the bounds and caption are set, so that the reference keeps the bevel
    // label's size and both images can be compared pixel by pixel.
    Reference.SetAutoSize(false);
    Reference.SetBounds(0, 0, Label->Width(), Label->Height());
    Reference.SetFont(Label->Font());
    Reference.SetCaption(Label->Caption());
    Reference.SetAlignment(taCenter);
    Reference.SetLayout(tlCenter);
    Reference.SetTransparent(false);

    struct Case {
        TBlEffect Style;
        TEffect Effect;
        bool Enabled;
    };
    const Case Cases[] = {
        {leNormal, eNormal, true},  {leLowered, eLowered, true}, {leRaised, eRaised, true},
        {leNormal, eNormal, false}, {leLowered, eLowered, false},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(testing::Message() << "style " << int(C.Style) << " enabled " << C.Enabled);
        Label->SetStyle3D(C.Style);
        Label->SetEnabled(C.Enabled);
        // The two labels use separate enumerations for the same looks, so each case names the
        // matching pair.
        Reference.SetStyle3D(C.Effect);
        Reference.SetEnabled(C.Enabled);
        const QImage Image = PaintControl(*Label);
        const QImage Expected = PaintControl(Reference);

        // The bevel keeps its button colours whatever the caption does.
        ExpectBevel(Image, Line, 9);
        int Different = 0;
        for (int Y = 0; Y < Image.height(); ++Y)
            for (int X = 0; X < Image.width(); ++X) {
                // The reference has no bevel, so pixels in rows 9 and 10 outside the gap are left
                // out. Inside the gap those rows are still compared, since the caption crosses
                // them.
                const bool OnLine = (Y == 9 || Y == 10) && (X < LeftEnd || X >= LeftEnd + TW + 4);
                Different += !OnLine && Image.pixel(X, Y) != Expected.pixel(X, Y) ? 1 : 0;
            }
        EXPECT_EQ(Different, 0);
        // Not a vacuous match: fringes only for the 3D looks, grey text only
        // when disabled.
        EXPECT_EQ(CountColor(Image, clGray) > 0, C.Style != leNormal);
        EXPECT_EQ(CountColor(Image, clGrayText) > 0, !C.Enabled);
        // Together with the line above: a disabled caption shows grey text and no pixel in the
        // normal text colour, an enabled one the reverse.
        EXPECT_EQ(CountColor(Image, clWindowText) > 0, C.Enabled);
    }
}

TEST_F(BevelLabelTest, SettersPaintAtOnceOrLaterAndOnlyOnChange)
{
    struct Case {
        const char* Name;
        std::function<void(TBevelLabel&)> Set;
        int Repaints;
        int Invalidations;
    };
    // Each value differs from the one a new label has, so the first call is a real change. Spacing
    // and BevelStyle ask for a repaint at once, Style3D only marks the label for a later one.
    const Case Cases[] = {
        {"Spacing", [](TBevelLabel& L) { L.SetSpacing(-3); }, 1, 0},
        {"BevelStyle", [](TBevelLabel& L) { L.SetBevelStyle(blRaised); }, 1, 0},
        {"Style3D", [](TBevelLabel& L) { L.SetStyle3D(leRaised); }, 0, 1},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        Label->Repaints = Label->Invalidations = 0;
        C.Set(*Label);
        EXPECT_EQ(Label->Repaints, C.Repaints);
        EXPECT_EQ(Label->Invalidations, C.Invalidations);
        // The counters start again from zero because the same setter now runs a second time with
        // the value already in place.
        Label->Repaints = Label->Invalidations = 0;
        C.Set(*Label);
        EXPECT_EQ(Label->Repaints, 0) << "the same value again paints";
        EXPECT_EQ(Label->Invalidations, 0) << "the same value again invalidates";
    }
}

TEST_F(BevelLabelTest, ShownLabelPaintsBeforeTheSetterReturns)
{
    TForm Form(&Owner);
    Form.SetBounds(0, 0, 520, 60);
    Label->SetParent(&Form);
    Form.Show();
    // The first paint arrives through the event loop. It has to be over before Paints is reset, or
    // it would be counted as a setter's paint.
    QApplication::processEvents();
    ASSERT_GT(Label->Paints, 0) << "the shown label was never painted";

    Label->Paints = 0;
    Label->SetSpacing(9);
    EXPECT_EQ(Label->Paints, 1);
    Label->SetBevelStyle(blRaised);
    EXPECT_EQ(Label->Paints, 2);
    Label->SetStyle3D(leLowered);
    EXPECT_EQ(Label->Paints, 2) << "Style3D waits for the event loop";
    QApplication::processEvents();
    // The deferred Style3D change costs exactly one paint once events are processed.
    EXPECT_EQ(Label->Paints, 3);
}

TEST_F(BevelLabelTest, StoredFormAlwaysHoldsBevelStyleAndSpacing)
{
    auto* Form = new TForm(&Owner);
    Form->SetName(QStringLiteral("Form1"));
    auto* Fresh = new TBevelLabel(Form);
    Fresh->SetName(QStringLiteral("BevelLabel1"));
    Fresh->SetParent(Form);
    const QString Text = WriteComponents(*Form);
    // A new label has exactly these values, so finding them shows that they are written even when
    // unchanged. Style3D, also unchanged, must be missing.
    EXPECT_TRUE(Text.contains(QStringLiteral("BevelStyle = blLowered"))) << Text.toStdString();
    EXPECT_TRUE(Text.contains(QStringLiteral("Spacing = 4"))) << Text.toStdString();
    EXPECT_TRUE(Text.contains(QStringLiteral("Layout = tlCenter"))) << Text.toStdString();
    EXPECT_FALSE(Text.contains(QStringLiteral("Style3D"))) << Text.toStdString();

    // Every published property in declaration order; the unpublished ones
    // are not stored even when changed.
    Fresh->SetAbout(QStringLiteral("about"));
    Fresh->SetBevelStyle(blRaised);
    Fresh->SetSpacing(-7);
    Fresh->SetAlignment(taRightJustify);
    Fresh->SetCaption(QStringLiteral("Bevel Label"));
    Fresh->SetEnabled(false);
    Fresh->Font().SetStyle(fsBold);
    Fresh->SetStyle3D(leRaised);
    Fresh->SetTransparent(true);
    Fresh->SetLayout(tlBottom);
    // From here to SetAutoSize the properties are changed only to show that they stay out of the
    // stored text: none of them is in Expected.
    Fresh->SetColor(clRed);
    Fresh->SetWordWrap(true);
    Fresh->SetShowAccelChar(false);
    Fresh->SetAutoSize(true);
    const QString Stored = WriteComponents(*Form);
    QStringList Names;
    bool InLabel = false;
    for (const QString& Line : Stored.split(QLatin1Char('\n'))) {
        const QString Trimmed = Line.trimmed();
        if (Trimmed.startsWith(QLatin1String("object BevelLabel1")))
            InLabel = true;
        else if (Trimmed == QLatin1String("end"))
            InLabel = false;
        else if (InLabel) {
            // Cuts a line down to its property name. "Font.Style = [fsBold]" becomes "Font.Style"
            // at the first space and then "Font" at the dot.
            const QString Name = Trimmed.section(QLatin1Char(' '), 0, 0).section(QLatin1Char('.'), 0, 0);
            // Several stored lines can belong to one object property such as Font; neighbouring
            // repeats are folded into one entry, while the order of the others is kept.
            if (Names.isEmpty() || Names.back() != Name)
                Names << Name;
        }
    }
    const QStringList Expected = {
        QStringLiteral("Left"),      QStringLiteral("Top"),        QStringLiteral("Width"),
        QStringLiteral("Height"),    QStringLiteral("About"),      QStringLiteral("BevelStyle"),
        QStringLiteral("Spacing"),   QStringLiteral("Alignment"),  QStringLiteral("Caption"),
        QStringLiteral("Enabled"),   QStringLiteral("Font"),       QStringLiteral("Style3D"),
        QStringLiteral("Transparent"), QStringLiteral("Layout"),
    };
    EXPECT_EQ(Names, Expected) << Stored.toStdString();

    TForm Copy(&Owner);
    ReadComponents(Copy, Stored);
    // The cast gives null both when no component has that name and when it has another type, so
    // one assertion covers both.
    auto* Read = dynamic_cast<TBevelLabel*>(Copy.FindComponent(QStringLiteral("BevelLabel1")));
    ASSERT_NE(Read, nullptr);
    EXPECT_EQ(Read->BevelStyle(), blRaised);
    EXPECT_EQ(Read->Spacing(), -7);
    EXPECT_EQ(Read->Style3D(), leRaised);
    // Writing the copy must give the same text again, which also covers the properties not checked
    // one by one above.
    EXPECT_EQ(WriteComponents(Copy), Stored);
}

// A label as wide as an int paints its ends as a narrower one does: the
// paint of each end costs what that end shows.
TEST_F(BevelLabelTest, ALabelAsWideAsAnIntPaintsItsEnds)
{
    Label->SetAlignment(taLeftJustify);
    const int H = Label->Height();
    auto PaintPart = [&](int Width, int Left) {
        Label->SetWidth(Width);
        QImage Part(300, H, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined contents. Filling it first makes pixels the label leaves
        // alone equal in both images, so the comparison depends on painting only.
        Part.fill(Qt::transparent);
        // Left picks which column of the label lands in column 0 of the image, so only 300 columns
        // are ever held in memory, however wide the label is.
        Label->PaintOn(Part, {Left, 0});
        return Part;
    };
    EXPECT_TRUE(PaintPart(INT_MAX, 0) == PaintPart(2000, 0)) << "left end";
    // Both parts begin 300 columns before their label's right edge, as 2000 - 1700 = 300, so they
    // show the same stretch of line.
    EXPECT_TRUE(PaintPart(INT_MAX, INT_MAX - 300) == PaintPart(2000, 1700)) << "right end";
}
