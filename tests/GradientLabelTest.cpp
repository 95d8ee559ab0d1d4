// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The gradient label and its two settings objects: the band colours and
// where the bands fall, the caption's glyphs taking the bands over an
// untouched background, the shadow in every direction, clipping, what each
// change rebuilds and repaints, and the stored form.
#include "GradientLabel.h"
#include "Forms.h"
#include "PaintHelpers.h"

#include <QGuiApplication>
#include <QPalette>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace lp;
using namespace lp::test;

namespace {

using Log = std::vector<std::string>;

// Logs when the settings objects ask for a rebuild of the band colours and
// when anything asks for a repaint.
class RecordingGradientLabel : public TGradientLabel {
public:
    using TGradientLabel::TGradientLabel;
    // Logs, then does the real work, so the label behaves as usual while it is watched. A call
    // made while the base constructor runs does not get here: the object is not yet of this class,
    // and Calls does not exist then.
    void BuildColorTable() override
    {
        Calls.push_back("build");
        TGradientLabel::BuildColorTable();
    }
    void Invalidate() override
    {
        Calls.push_back("invalidate");
        TGradientLabel::Invalidate();
    }
    // Open to the tests, which clear it just before the step they watch. Setting up a label adds
    // entries as well.
    Log Calls;
};

// Every pixel gets a known colour, so a place that painting skipped can be recognised.
QImage NewImage(int W, int H, TColor Fill)
{
    QImage Image(W, H, QImage::Format_ARGB32_Premultiplied);
    Image.fill(ToQColor(Fill));
    return Image;
}

// The table entries the bands take; the rest are left from earlier counts.
std::vector<TColor> UsedColours(const TGradientLabel& Label)
{
    // Copies only the first BandCount entries, so two tables can be compared even when they held
    // different counts before.
    const auto& Table = Label.ColorTable();
    return {Table.begin(), Table.begin() + Label.BandCount()};
}

// The bands DrawGradient paints over a W x H area.
QImage BandImage(const TGradientLabel& Label, int W, int H)
{
    // The first band starts at column 0 of this image. Callers that need the bands under a caption
    // pass the size of its text cell, not that of the control. The canvas is detached before the
    // image is handed out.
    QImage Image = NewImage(W, H, clWhite);
    TCanvas Canvas;
    Canvas.Attach(&Image);
    Label.DrawGradient(Canvas, W, H);
    Canvas.Detach();
    return Image;
}

// The caption's text cell drawn plainly, black on white: which pixels are
// glyph pixels.
class Glyphs {
public:
    Glyphs(const TFont& Font, const QString& Text)
    {
        TCanvas Canvas;
        // The colour is set after the font, because SetFont would otherwise leave the caller's
        // colour in place of black.
        Canvas.SetFont(Font);
        Canvas.Font().SetColor(clBlack);
        // The text is measured before there is an image, as the image takes its size from the
        // result.
        const TSize Extent = Canvas.TextExtent(Text);
        FImage = NewImage(Extent.cx, Extent.cy, clWhite);
        Canvas.Attach(&FImage);
        // A clear brush keeps the text from filling its cell, so pixels outside the glyphs stay
        // white.
        Canvas.Brush().Style = TBrushStyle::bsClear;
        Canvas.TextOut(0, 0, Text);
        Canvas.Detach();
    }
    int Width() const { return FImage.width(); }
    int Height() const { return FImage.height(); }
    // Only exact black counts; a pixel blended with the white around it would not be taken for
    // part of a glyph.
    bool At(int X, int Y) const { return PixelAt(FImage, X, Y) == clBlack; }
    int Count() const { return CountColor(FImage, clBlack); }

private:
    QImage FImage;
};

// What a correct paint shows, pixel by pixel: with the caption's cell at
// Origin, its glyphs take the band colour of their column; the shadow's
// glyphs, Shift away, show its colour where the caption leaves them; every
// other pixel is Background.
class Scene {
public:
    // The glyphs are kept by reference and have to outlive the scene, while the band image is
    // moved in and owned.
    Scene(const Glyphs& Text, QImage Bands, TPoint Origin, TColor Background)
        : FText(Text), FBands(std::move(Bands)), FOrigin(Origin), FBackground(Background)
    {
    }
    // Until this is called no shadow is expected at all.
    void SetShadow(TPoint Shift, TColor Colour)
    {
        FShadow = true;
        FShift = Shift;
        FShadowColor = Colour;
    }
    // The order of the tests is the order of the layers: caption over shadow over background. With
    // Origin (3, 3) and Shift (1, 1), pixel (10, 8) is cell position (7, 5). If a glyph is there,
    // it has the band colour of column 7; otherwise, if a glyph is at (6, 4), the shadow colour;
    // otherwise the background.
    TColor Expected(int X, int Y) const
    {
        const int CX = X - FOrigin.X;
        const int CY = Y - FOrigin.Y;
        if (FText.At(CX, CY))
            return PixelAt(FBands, CX, CY);
        // The shift is subtracted: a shadow pixel comes from the glyph pixel that lies Shift
        // before it.
        if (FShadow && FText.At(CX - FShift.X, CY - FShift.Y))
            return ColorToRGB(FShadowColor);
        // Resolved to RGB because a system colour constant would not equal the value of a painted
        // pixel.
        return ColorToRGB(FBackground);
    }
    // Goes over the whole painted image, so paint outside the caption counts as wrong too. Zero
    // means a full match.
    int WrongPixels(const QImage& Painted) const
    {
        return CountPixels(Painted, [&](int X, int Y) { return PixelAt(Painted, X, Y) != Expected(X, Y); });
    }

private:
    const Glyphs& FText;
    QImage FBands;
    TPoint FOrigin;
    TColor FBackground;
    bool FShadow = false;
    TPoint FShift;
    TColor FShadowColor = clBlack;
};

class GradientLabelTest : public ::testing::Test {
protected:
    // Sets font and background explicitly, so that sizes and expected colours in the tests do not
    // hang on the label's starting values.
    GradientLabelTest()
    {
        Label->Font().SetName(QStringLiteral("Arial"));
        Label->Font().SetHeight(-21);
        Label->Font().SetStyle(fsBold);
        Label->SetColor(clWhite);
    }

    // Measures with the label's font as it is at the time of the call; a later font change makes
    // an earlier result stale.
    TSize Extent(const QString& Text) const
    {
        TCanvas Canvas;
        Canvas.SetFont(Label->Font());
        return Canvas.TextExtent(Text);
    }

    // Caption centred with Margin pixels of room on every side, so a shadow
    // of that many pixels in any direction stays inside.
    TPoint CentreWithMargin(const QString& Caption, int Margin)
    {
        Label->SetCaption(Caption);
        // Auto-size has to be off before the bounds are set, otherwise the label would shrink to
        // its text and leave no room for a shadow.
        Label->SetAutoSize(false);
        const TSize Size = Extent(Caption);
        // With a margin of 3 the control is 6 pixels larger each way, so centring leaves 6 div 2 =
        // 3 pixels on each side. That is why the returned origin is simply the margin.
        Label->SetBounds(0, 0, Size.cx + 2 * Margin, Size.cy + 2 * Margin);
        Label->SetAlignment(taCenter);
        Label->SetLayout(tlCenter);
        return {Margin, Margin};
    }

    // Declared before Label, whose initialiser passes its address on.
    TComponent Owner{nullptr};
    RecordingGradientLabel* Label = new RecordingGradientLabel(&Owner);
};

}  // namespace

// ------------------------------------------------------------- construction

TEST_F(GradientLabelTest, StartsWithItsDeclaredValues)
{
    // A plain label, since the fixture's constructor has already changed the font and colour of
    // its own.
    TGradientLabel Fresh(&Owner);
    EXPECT_EQ(Fresh.Width(), 65);
    EXPECT_EQ(Fresh.Height(), 17);
    // Masking with both flags and comparing with both makes the check fail if either one is
    // missing.
    EXPECT_EQ(Fresh.ControlStyle() & (csOpaque | csReplicatable), csOpaque | csReplicatable);
    EXPECT_EQ(Fresh.Layout(), tlTop);
    EXPECT_FALSE(Fresh.Shadow());
    EXPECT_EQ(Fresh.Gradient().StartColor(), clNavy);
    EXPECT_EQ(Fresh.Gradient().EndColor(), clBlue);
    EXPECT_EQ(Fresh.Gradient().Count(), 16);
    EXPECT_EQ(Fresh.ShadowProps().Direction(), sdDownRight);
    EXPECT_EQ(Fresh.ShadowProps().Offset(), 1);
    EXPECT_EQ(Fresh.ShadowProps().ShadowColor(), clBtnShadow);

    // Every initial value equals its declared default, nested ones included,
    // so a fresh label stores nothing of its own.
    auto CheckDefaults = [](const TClassInfo& Info, const TObject& Object) {
        for (const TPropInfo& P : Info.Props) {
            // Properties without a declared default or without a getter have nothing to compare
            // and are passed over.
            if (!P.Default || !P.Get)
                continue;
            SCOPED_TRACE(P.Name.toStdString());
            EXPECT_TRUE(P.Get(Object) == *P.Default);
        }
    };
    // The nested settings objects have descriptions of their own, so each is checked with its own
    // list.
    CheckDefaults(TGradientLabel::ClassInfo(), Fresh);
    CheckDefaults(TGradient::ClassInfo(), Fresh.Gradient());
    CheckDefaults(TShadowProps::ClassInfo(), Fresh.ShadowProps());
}

TEST_F(GradientLabelTest, PublishesItsPropertiesInDeclarationOrder)
{
    // Collects the names as they stand in the description. The lists are compared in order, so a
    // moved property fails just as a missing one does.
    auto Names = [](const TClassInfo& Info) {
        QStringList Out;
        for (const TPropInfo& P : Info.Props)
            Out << P.Name;
        return Out;
    };
    const QStringList Label = {
        "About",       "Align",       "Alignment",     "Anchors",     "AutoSize",    "Caption",
        "Color",       "Constraints", "DragCursor",    "DragKind",    "DragMode",    "FocusControl",
        "Font",        "Gradient",    "ParentColor",   "ParentFont",  "ParentShowHint", "PopupMenu",
        "Shadow",      "ShadowProps", "ShowAccelChar", "ShowHint",    "Layout",      "Visible",
        "OnClick",     "OnContextPopup", "OnDblClick", "OnDragDrop",  "OnDragOver",  "OnEndDock",
        "OnEndDrag",   "OnMouseDown", "OnMouseMove",   "OnMouseUp",   "OnStartDock", "OnStartDrag",
    };
    EXPECT_EQ(Names(TGradientLabel::ClassInfo()), Label);
    EXPECT_EQ(Names(TGradient::ClassInfo()), QStringList({"EndColor", "StartColor", "Count"}));
    EXPECT_EQ(Names(TShadowProps::ClassInfo()), QStringList({"Direction", "Offset", "ShadowColor"}));
}

// ------------------------------------------------------------- band colours

TEST_F(GradientLabelTest, ColourTableRunsFromStartTowardsEnd)
{
    struct Case {
        const char* Name;
        TColor Start;
        TColor End;
        int Count;
        std::vector<TColor> Leading;  // the first entries of the table
    };
    std::vector<TColor> Navy;
    // The blue channel goes from 128 to 255 in 16 steps of 127 / 16 = 7.9375. Entry 1 is 135.94,
    // rounded to 136; entry 8 is 191.5, rounded to 192; entry 9 is 199.44, which gives 199. Entry
    // 15 is 247, so 255 itself is not reached.
    for (int Blue : {128, 136, 144, 152, 160, 168, 176, 184, 192, 199, 207, 215, 223, 231, 239, 247})
        Navy.push_back(RGB(0, 0, Blue));
    // From white to black in two bands each channel changes by -127.5, taken as -128, which gives
    // 127. In the last case red falls and green rises by 50 a band while blue stays at 100.
    const Case Cases[] = {
        // The last band stops one step short of the end colour.
        {"initial", clNavy, clBlue, 16, Navy},
        // -127.5 rounds away from zero.
        {"white to black in two", clWhite, clBlack, 2, {clWhite, RGB(127, 127, 127)}},
        {"one band", clMaroon, clAqua, 1, {clMaroon}},
        {"each channel its own way", RGB(200, 0, 100), RGB(0, 200, 100), 4,
         {RGB(200, 0, 100), RGB(150, 50, 100), RGB(100, 100, 100), RGB(50, 150, 100)}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        Label->Gradient().SetStartColor(C.Start);
        Label->Gradient().SetEndColor(C.End);
        // The cases share one label, so all three values are set each time; the table is checked
        // after the last of them.
        Label->Gradient().SetCount(C.Count);
        // Only as many entries as the case lists are compared, since what lies behind them is not
        // in use.
        for (size_t I = 0; I < C.Leading.size(); ++I)
            EXPECT_EQ(Label->ColorTable()[I], C.Leading[I]) << "entry " << I;
    }
}

TEST_F(GradientLabelTest, CountOutsideTheTableKeepsToIt)
{
    Label->Gradient().SetStartColor(clWhite);
    Label->Gradient().SetEndColor(clBlack);
    // 256 is the largest count the table has room for. Entry 128 is 255 - 127.5, rounded to 127,
    // and entry 255 is 255 - 254.004, rounded to 1.
    Label->Gradient().SetCount(256);
    const TGradientLabel::TColorTable Full = Label->ColorTable();
    EXPECT_EQ(Full[128], RGB(127, 127, 127));
    EXPECT_EQ(Full[255], RGB(1, 1, 1));
    // Counts above 256 keep their number in the property but use 256 bands, and the table comes
    // out exactly as for 256.
    for (int Count : {257, 1000, std::numeric_limits<int32_t>::max()}) {
        SCOPED_TRACE(Count);
        Label->Gradient().SetCount(Count);
        EXPECT_EQ(Label->Gradient().Count(), Count) << "stored as written";
        EXPECT_EQ(Label->BandCount(), 256);
        EXPECT_EQ(Label->ColorTable(), Full);
    }
    // Zero and negative counts use one band. That band has the start colour.
    for (int Count : {0, -5, std::numeric_limits<int32_t>::min()}) {
        SCOPED_TRACE(Count);
        Label->Gradient().SetCount(Count);
        EXPECT_EQ(Label->BandCount(), 1);
        EXPECT_EQ(Label->ColorTable()[0], clWhite);
    }
}

TEST_F(GradientLabelTest, SystemColoursAreResolvedWhenTheTableIsRebuilt)
{
    // The palette belongs to the whole application, so it is remembered here and put back at the
    // end for the tests that follow.
    const QPalette Saved = QGuiApplication::palette();
    Label->Gradient().SetStartColor(clBtnFace);
    EXPECT_EQ(Label->Gradient().StartColor(), clBtnFace) << "stored unresolved";
    EXPECT_EQ(Label->ColorTable()[0], ColorToRGB(clBtnFace));
    const TColor Before = ColorToRGB(clBtnFace);

    QPalette Changed = Saved;
    // The active button colour is the one clBtnFace resolves to, as the last check shows.
    Changed.setColor(QPalette::Active, QPalette::Button, QColor(1, 2, 3));
    QGuiApplication::setPalette(Changed);
    EXPECT_EQ(Label->ColorTable()[0], Before) << "the scheme shows only after a gradient change";
    // The count goes from 16 to 8 because a setter given the value it already has does not rebuild
    // anything.
    Label->Gradient().SetCount(8);
    EXPECT_EQ(Label->ColorTable()[0], RGB(1, 2, 3));
    QGuiApplication::setPalette(Saved);
}

// ---------------------------------------------------------------------- bands

TEST_F(GradientLabelTest, BandsFallBetweenRoundedEdges)
{
    // Edges has one entry more than there are bands, with the last edge equal to the width.
    struct Case {
        const char* Name;
        TColor Start;
        TColor End;
        int Count;
        int Width;
        std::vector<int> Edges;  // band i covers columns Edges[i] to Edges[i + 1] - 1
        std::vector<TColor> Colours;  // by band; empty: the table's entries
    };
    // The edges 0 to 256, for bands that are exactly one column wide.
    std::vector<int> PerPixel;
    for (int X = 0; X <= 256; ++X)
        PerPixel.push_back(X);
    // Edge i is i * Width / Count, rounded. For 16 bands over 100 columns that is 6.25, 12.5 and
    // 18.75, giving 6, 13 and 19. Over 10 columns edges 1 and 2 are 0.625 and 1.25, both 1, so the
    // band between them is empty and its colour does not show.
    const Case Cases[] = {
        // Halves such as 12.5 round up.
        {"16 bands over 100", clNavy, clBlue, 16, 100,
         {0, 6, 13, 19, 25, 31, 38, 44, 50, 56, 63, 69, 75, 81, 88, 94, 100}, {}},
        {"white to black in two", clWhite, clBlack, 2, 10, {0, 5, 10}, {clWhite, RGB(127, 127, 127)}},
        {"one band", clMaroon, clAqua, 1, 10, {0, 10}, {clMaroon}},
        // Narrower than the count: empty bands, the rest still in order.
        {"16 bands over 10", clNavy, clBlue, 16, 10, {0, 1, 1, 2, 3, 3, 4, 4, 5, 6, 6, 7, 8, 8, 9, 9, 10}, {}},
        {"256 bands", clWhite, clBlack, 256, 256, PerPixel, {}},
        // Never a colour from beyond the table: 256 bands at most.
        {"257 bands", clWhite, clBlack, 257, 256, PerPixel, {}},
        {"1000 bands", clWhite, clBlack, 1000, 256, PerPixel, {}},
        // No bands at all would leave the bitmap's unpainted content: one
        // band of the start colour instead.
        {"no bands", clTeal, clBlack, 0, 10, {0, 10}, {clTeal}},
        {"negative count", clTeal, clBlack, -5, 10, {0, 10}, {clTeal}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        Label->Gradient().SetStartColor(C.Start);
        Label->Gradient().SetEndColor(C.End);
        Label->Gradient().SetCount(C.Count);
        // Three rows are painted, so a band that does not reach the full height is noticed.
        const QImage Image = BandImage(*Label, C.Width, 3);
        int Wrong = 0;
        // Written as Band + 1 < size because the size is unsigned and subtracting 1 from it could
        // wrap.
        for (size_t Band = 0; Band + 1 < C.Edges.size(); ++Band) {
            const TColor Colour = C.Colours.empty() ? Label->ColorTable()[Band] : C.Colours[Band];
            // For an empty band both edges are equal and the loop does not run.
            for (int X = C.Edges[Band]; X < C.Edges[Band + 1]; ++X)
                for (int Y = 0; Y < 3; ++Y)
                    Wrong += PixelAt(Image, X, Y) != Colour ? 1 : 0;
        }
        EXPECT_EQ(Wrong, 0);
    }
}

// ------------------------------------------------------------------- painting

TEST_F(GradientLabelTest, GlyphsTakeTheBandsAndTheRestKeepsTheBackground)
{
    // "&" is a character like any other, and auto-size fits the label to
    // exactly what is painted, a tab included.
    const QString Caption = QStringLiteral("Gr&adient\tLabel");
    Label->SetCaption(Caption);
    Label->SetColor(clYellow);
    // Drawn once, before the cases. They change the gradient and the enabled state but neither
    // font nor caption, so the glyph pixels stay valid.
    const Glyphs Text(Label->Font(), Caption);
    EXPECT_EQ(Label->Width(), Text.Width());
    EXPECT_EQ(Label->Height(), Text.Height());
    // With no glyph pixels at all the scenes below would only compare background.
    ASSERT_GT(Text.Count(), 0);
    // If the ampersand were taken as an accelerator mark and dropped, both widths would be the
    // same.
    EXPECT_GT(Extent(QStringLiteral("Gr&adient")).cx, Extent(QStringLiteral("Gradient")).cx);

    struct Case {
        const char* Name;
        std::function<void()> Arrange;
    };
    // The changes add up: from the second case on the label stays disabled, and the last two cases
    // still run from red to lime.
    const Case Cases[] = {
        {"initial gradient", [] {}},
        {"disabled", [&] { Label->SetEnabled(false); }},
        {"one band", [&] { Label->Gradient().SetCount(1); }},
        {"red to green in 5", [&] {
             Label->Gradient().SetStartColor(clRed);
             Label->Gradient().SetEndColor(clLime);
             Label->Gradient().SetCount(5);
         }},
        {"no bands", [&] { Label->Gradient().SetCount(0); }},
        {"1000 bands", [&] { Label->Gradient().SetCount(1000); }},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        C.Arrange();
        // Built after Arrange, so the bands are those of the changed gradient. The origin is (0,
        // 0) because the label is exactly as large as its text.
        const Scene Expected(Text, BandImage(*Label, Text.Width(), Text.Height()), {0, 0}, clYellow);
        EXPECT_EQ(Expected.WrongPixels(PaintControl(*Label)), 0);
    }
}

// A label painted before, at other sizes and scales, paints what a label
// painting for the first time does.
TEST_F(GradientLabelTest, RepaintsMatchAFirstPaint)
{
    // The image has Ratio times as many pixels as the label has units, and the device pixel ratio
    // tells the painter so. It is filled with yellow while the label is white, so a pixel that is
    // not painted stands out.
    const auto Painted = [](TGradientLabel& Subject, qreal Ratio) {
        QImage Image(QSize(Subject.Width(), Subject.Height()) * Ratio, QImage::Format_ARGB32_Premultiplied);
        Image.setDevicePixelRatio(Ratio);
        Image.fill(ToQColor(clYellow));
        Subject.PaintOn(Image);
        return Image;
    };
    Label->SetShadow(true);
    struct Case {
        const char* Caption;
        qreal Ratio;
    };
    // The sizes grow, shrink and go through an empty caption, and the scale changes to 2, to 1.5
    // and back. A bitmap kept from one step is thus too large, too small or at the wrong scale in
    // the next.
    const Case Cases[] = {
        {"Gradient", 1}, {"A much longer caption", 1}, {"Gr", 1}, {"", 1},
        {"Gradient", 2}, {"Wider at two", 2},          {"Gr", 1.5}, {"Gradient", 1},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Caption);
        SCOPED_TRACE(C.Ratio);
        Label->SetCaption(QString::fromLatin1(C.Caption));
        // This paint is thrown away; it makes the label compared below one that has already
        // painted this caption.
        Painted(*Label, C.Ratio);
        // Made anew in each round, so its one paint is its first. It takes over the font, colour,
        // shadow and caption, as the pixels depend on them.
        TGradientLabel Fresh(&Owner);
        Fresh.Font().Assign(&Label->Font());
        Fresh.SetColor(Label->Color());
        Fresh.SetShadow(true);
        Fresh.SetCaption(Label->Caption());
        EXPECT_EQ(Painted(*Label, C.Ratio), Painted(Fresh, C.Ratio));
    }
}

TEST_F(GradientLabelTest, DisabledPaintsTheSame)
{
    // The shadow is switched on as well, so neither the caption nor the shadow may change when the
    // label is disabled.
    Label->SetCaption(QStringLiteral("Same"));
    Label->SetShadow(true);
    const QImage Enabled = PaintControl(*Label);
    Label->SetEnabled(false);
    EXPECT_EQ(PaintControl(*Label), Enabled);
}

TEST_F(GradientLabelTest, EmptyCaptionPaintsOnlyTheBackground)
{
    Label->SetCaption(QString());
    Label->SetShadow(true);
    EXPECT_EQ(Label->Width(), 0);
    // Auto-size has made the label 0 wide, which leaves nothing to paint. With it off, the bounds
    // give an area of 20 by 10, and all 200 pixels must be white.
    Label->SetAutoSize(false);
    Label->SetBounds(0, 0, 20, 10);
    const QImage Image = PaintControl(*Label);
    EXPECT_EQ(CountColor(Image, clWhite), 20 * 10);
}

// The label keeps its bitmaps between paints; emptied, they have no pixels,
// and no painter may be begun on them (the suite fails on Qt's warning).
TEST_F(GradientLabelTest, EmptyingTheCaptionAfterAPaintPaintsOnlyTheBackground)
{
    Label->SetCaption(QStringLiteral("Hello"));
    Label->SetShadow(true);
    // The image is not needed; the call is there so that the label has bitmaps with content before
    // the caption goes.
    PaintControl(*Label);
    Label->SetAutoSize(false);
    Label->SetCaption(QString());
    Label->SetBounds(0, 0, 20, 10);
    const QImage Image = PaintControl(*Label);
    EXPECT_EQ(CountColor(Image, clWhite), 20 * 10);
}

TEST_F(GradientLabelTest, ShadowFallsInItsDirection)
{
    // Shift is where the shadow has to fall, with positive numbers to the right and down.
    struct Case {
        const char* Name;
        std::function<void(TShadowProps&)> Arrange;
        TPoint Shift;
        TColor Colour;
    };
    // Settings carry over from case to case: the red set in the fourth stays for the rest, and the
    // last keeps the direction of the one before, so an offset of -1 turns (1, 1) into (-1, -1).
    const Case Cases[] = {
        // The initial settings: a one-pixel rim below and right of each glyph.
        {"initial", [](TShadowProps&) {}, {1, 1}, clBtnShadow},
        {"up-left 2", [](TShadowProps& S) { S.SetDirection(sdUpLeft); S.SetOffset(2); }, {-2, -2}, clBtnShadow},
        {"down-left 1", [](TShadowProps& S) { S.SetDirection(sdDownLeft); S.SetOffset(1); }, {-1, 1}, clBtnShadow},
        {"up-right 3 in red",
         [](TShadowProps& S) {
             S.SetDirection(sdUpRight);
             S.SetOffset(3);
             S.SetShadowColor(clRed);
         },
         {3, -3}, clRed},
        {"down-right 2", [](TShadowProps& S) { S.SetDirection(sdDownRight); S.SetOffset(2); }, {2, 2}, clRed},
        // A negative offset falls the opposite way.
        {"down-right -1", [](TShadowProps& S) { S.SetOffset(-1); }, {-1, -1}, clRed},
    };
    const QString Caption = QStringLiteral("Hw&");
    // The margin of 3 equals the largest offset among the cases, so no part of a shadow is cut
    // off.
    const TPoint Origin = CentreWithMargin(Caption, 3);
    const Glyphs Text(Label->Font(), Caption);
    Label->SetShadow(true);
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        C.Arrange(Label->ShadowProps());
        Scene Expected(Text, BandImage(*Label, Text.Width(), Text.Height()), Origin, clWhite);
        Expected.SetShadow(C.Shift, C.Colour);
        const QImage Image = PaintControl(*Label);
        EXPECT_EQ(Expected.WrongPixels(Image), 0);
        // Guards against an empty proof: there must be pixels in the shadow colour, not only no
        // wrong ones.
        EXPECT_GT(CountColor(Image, C.Colour), 0);
    }
}

TEST_F(GradientLabelTest, ShadowIsHiddenOffOrUnderOrBeyondTheCaption)
{
    const QString Caption = QStringLiteral("Hw");
    const TPoint Origin = CentreWithMargin(Caption, 2);
    const Glyphs Text(Label->Font(), Caption);
    // SetShadow is never called on this scene, so any visible shadow pixel counts as wrong. It
    // serves all the checks below, as caption, font and gradient do not change.
    const Scene Plain(Text, BandImage(*Label, Text.Width(), Text.Height()), Origin, clWhite);
    Label->ShadowProps().SetShadowColor(clRed);

    // The offset is set while the shadow is off. It would show inside the margin of 2 if the
    // switch were ignored.
    Label->ShadowProps().SetOffset(2);
    EXPECT_EQ(Plain.WrongPixels(PaintControl(*Label)), 0) << "Shadow off";
    Label->SetShadow(true);
    Label->ShadowProps().SetOffset(0);
    const QImage Image = PaintControl(*Label);
    EXPECT_EQ(Plain.WrongPixels(Image), 0) << "lying under the caption";
    // Red is used nowhere else in this label, so a single red pixel would be a piece of shadow.
    EXPECT_EQ(CountColor(Image, clRed), 0);

    // With the extreme offsets the shadow's position goes beyond the range of an int. It must not
    // wrap round and land in view again.
    for (int Far : {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()}) {
        SCOPED_TRACE(Far);
        Label->ShadowProps().SetOffset(Far);
        EXPECT_EQ(Plain.WrongPixels(PaintControl(*Label)), 0) << "falling beyond the control";
    }
}

TEST_F(GradientLabelTest, CentredCaptionWiderThanTheControlIsClippedOnBothSides)
{
    const QString Caption = QStringLiteral("GradientLabel1");
    Label->SetCaption(Caption);
    // Painted while auto-size is still on, this is the full caption that the clipped pictures are
    // cut from.
    const QImage Whole = PaintControl(*Label);
    ASSERT_EQ(Whole.width(), Extent(Caption).cx);
    Label->SetAutoSize(false);
    Label->SetAlignment(taCenter);
    // (Width - w) div 2 truncates toward zero: -10 both times.
    for (int Narrower : {20, 21}) {
        SCOPED_TRACE(Narrower);
        // Being 20 narrower takes 10 columns off each side. Being 21 narrower takes 10 off the
        // left and 11 off the right; rounding down would give -11 and show the caption one column
        // further left.
        Label->SetWidth(Whole.width() - Narrower);
        const QImage Clipped = PaintControl(*Label);
        EXPECT_EQ(Clipped, Whole.copy(10, 0, Label->Width(), Label->Height()));
    }
}

// ------------------------------------------------------------------- changes

TEST_F(GradientLabelTest, EachRealChangeRebuildsOrRepaintsOnce)
{
    // Set is run twice with the same value: once as a change and once as a repetition.
    struct Case {
        const char* Name;
        std::function<void(TGradientLabel&)> Set;
        Log Expected;
    };
    // A gradient setting alters the band colours, so the table is built before the repaint is
    // asked for. Shadow settings leave the table alone and only repaint.
    const Log Rebuild = {"build", "invalidate"};
    const Log Repaint = {"invalidate"};
    // Every value differs from what the label has at the start, such as a count of 3 against 16 or
    // an offset of 4 against 1; otherwise the first call would log nothing.
    const Case Cases[] = {
        {"StartColor", [](TGradientLabel& L) { L.Gradient().SetStartColor(clRed); }, Rebuild},
        {"EndColor", [](TGradientLabel& L) { L.Gradient().SetEndColor(clLime); }, Rebuild},
        {"Count", [](TGradientLabel& L) { L.Gradient().SetCount(3); }, Rebuild},
        {"Direction", [](TGradientLabel& L) { L.ShadowProps().SetDirection(sdUpLeft); }, Repaint},
        {"Offset", [](TGradientLabel& L) { L.ShadowProps().SetOffset(4); }, Repaint},
        {"ShadowColor", [](TGradientLabel& L) { L.ShadowProps().SetShadowColor(clBlack); }, Repaint},
        {"Shadow", [](TGradientLabel& L) { L.SetShadow(true); }, Repaint},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        Label->Calls.clear();
        C.Set(*Label);
        EXPECT_EQ(Label->Calls, C.Expected);
        Label->Calls.clear();
        C.Set(*Label);
        EXPECT_EQ(Label->Calls, Log{}) << "the same value again";
    }
}

TEST_F(GradientLabelTest, AssignCopiesValuesIntoTheTargetsOwnObjects)
{
    // Also a recording label, because the test has to show that the source hears nothing of the
    // copying.
    auto* Source = new RecordingGradientLabel(&Owner);
    Source->Gradient().SetStartColor(clRed);
    Source->Gradient().SetEndColor(clYellow);
    Source->Gradient().SetCount(7);
    Source->ShadowProps().SetDirection(sdUpRight);
    Source->ShadowProps().SetOffset(5);
    Source->ShadowProps().SetShadowColor(clTeal);
    Source->Calls.clear();
    Label->Calls.clear();

    // The address is kept to show that assigning copies values into the existing object and does
    // not replace it.
    TGradient* OwnGradient = &Label->Gradient();
    Label->SetGradient(Source->Gradient());
    EXPECT_EQ(&Label->Gradient(), OwnGradient);
    // Three pairs, one for each of the two colours and the count, since all three differ from the
    // label's. The values go through the same setters as single changes do.
    EXPECT_EQ(Label->Calls, Log({"build", "invalidate", "build", "invalidate", "build", "invalidate"}));
    // Only the seven entries in use are compared; both tables were built for 16 bands before, and
    // with different colours.
    EXPECT_EQ(UsedColours(*Label), UsedColours(*Source));
    Label->Calls.clear();
    Label->SetShadowProps(Source->ShadowProps());
    EXPECT_EQ(Label->Calls, Log({"invalidate", "invalidate", "invalidate"}));
    EXPECT_EQ(Label->ShadowProps().Direction(), sdUpRight);
    EXPECT_EQ(Label->ShadowProps().Offset(), 5);
    EXPECT_EQ(Label->ShadowProps().ShadowColor(), clTeal);
    EXPECT_EQ(Source->Calls, Log{}) << "the source's label is never told";

    // Equal values cause nothing; the copies stay tied to their own label.
    Label->Calls.clear();
    // The values are already equal, so every setter finds nothing to do.
    Label->SetGradient(Source->Gradient());
    Label->SetShadowProps(Source->ShadowProps());
    EXPECT_EQ(Label->Calls, Log{});
    // Changing the copy afterwards must rebuild this label only and leave the source at 7.
    Label->Gradient().SetCount(9);
    EXPECT_EQ(Label->Calls, Log({"build", "invalidate"}));
    EXPECT_EQ(Source->Calls, Log{});
    EXPECT_EQ(Source->Gradient().Count(), 7);
}

TEST_F(GradientLabelTest, AssignFromAnotherClassFailsAndChangesNothing)
{
    TFont Font;
    // Pointers to the common base, so that the two settings objects, a font and null can all stand
    // in one table.
    struct Case {
        TPersistent* Target;
        const TPersistent* Source;
        const char* Message;
    };
    // The message names both classes, the source first. A null source is called nil.
    const Case Cases[] = {
        {&Label->Gradient(), &Label->ShadowProps(), "Cannot assign a TShadowProps to a TGradient"},
        {&Label->Gradient(), nullptr, "Cannot assign a nil to a TGradient"},
        {&Label->ShadowProps(), &Font, "Cannot assign a TFont to a TShadowProps"},
        {&Label->ShadowProps(), &Label->Gradient(), "Cannot assign a TGradient to a TShadowProps"},
    };
    Label->Calls.clear();
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Message);
        try {
            C.Target->Assign(C.Source);
            ADD_FAILURE() << "no error";
        } catch (const EConvertError& Error) {
            EXPECT_EQ(Error.Message(), QString::fromLatin1(C.Message));
        }
    }
    // An assignment that fails must not have begun to copy: no call was logged, and count and
    // offset are still the starting values.
    EXPECT_EQ(Label->Calls, Log{});
    EXPECT_EQ(Label->Gradient().Count(), 16);
    EXPECT_EQ(Label->ShadowProps().Offset(), 1);
}

// ---------------------------------------------------------------- stored form

TEST_F(GradientLabelTest, StoredFormKeepsLayoutAndNestedSettings)
{
    // A plain window control serves as the root here, so storing and reading are not tied to a
    // form.
    TWinControl Root(nullptr);
    Root.SetName(QStringLiteral("Root"));
    auto* Centred = new TGradientLabel(&Root);
    Centred->SetName(QStringLiteral("Centred"));
    Centred->SetParent(&Root);
    Centred->SetCaption(QStringLiteral("Centred"));
    Centred->SetLayout(tlCenter);
    Centred->SetShadow(true);
    Centred->Gradient().SetStartColor(clRed);
    // Above the 256 bands that can be used, and yet 300 is what must be stored.
    Centred->Gradient().SetCount(300);
    Centred->ShadowProps().SetDirection(sdUpLeft);
    Centred->ShadowProps().SetShadowColor(clBtnHighlight);
    auto* Top = new TGradientLabel(&Root);
    Top->SetName(QStringLiteral("Top"));
    Top->SetParent(&Root);
    Top->SetCaption(QStringLiteral("Top"));
    // Sets the default on purpose: a value counts as unchanged by what it is, not by whether it
    // was ever set.
    Top->SetLayout(tlTop);

    const QString Stored = WriteComponents(Root);
    // Cuts the text where the second label begins, so each label's lines can be looked for
    // separately. A missing label gives -1, which the assertion below catches before the text is
    // split.
    const int Split = Stored.indexOf(QStringLiteral("object Top"));
    ASSERT_GT(Split, 0) << Stored.toStdString();
    const QString CentredPart = Stored.left(Split);
    const QString TopPart = Stored.mid(Split);
    for (const char* Line : {"Layout = tlCenter", "Shadow = True", "Gradient.StartColor = clRed", "Gradient.Count = 300",
                             "ShadowProps.Direction = sdUpLeft", "ShadowProps.ShadowColor = clBtnHighlight"})
        EXPECT_TRUE(CentredPart.contains(QString::fromLatin1(Line))) << Line << "\n" << Stored.toStdString();
    // The end colour and the offset were left alone, so only the changed parts of the nested
    // objects are written.
    for (const char* Absent : {"Gradient.EndColor", "ShadowProps.Offset"})
        EXPECT_FALSE(CentredPart.contains(QString::fromLatin1(Absent))) << Absent << " is at its default";
    // "Shadow" is searched for as part of the text, so it also rules out any line of the shadow
    // settings.
    for (const char* Absent : {"Layout", "Shadow", "Gradient.", "ShadowProps."})
        EXPECT_FALSE(TopPart.contains(QString::fromLatin1(Absent))) << Absent << "\n" << Stored.toStdString();

    // A second root of its own, in which the names Centred and Top are still free.
    TWinControl Copy(nullptr);
    ReadComponents(Copy, Stored);
    EXPECT_EQ(WriteComponents(Copy).toStdString(), Stored.toStdString());
    auto* ReadCentred = dynamic_cast<TGradientLabel*>(Copy.FindComponent(QStringLiteral("Centred")));
    auto* ReadTop = dynamic_cast<TGradientLabel*>(Copy.FindComponent(QStringLiteral("Top")));
    ASSERT_NE(ReadCentred, nullptr);
    ASSERT_NE(ReadTop, nullptr);
    EXPECT_EQ(ReadCentred->Layout(), tlCenter);
    EXPECT_EQ(ReadTop->Layout(), tlTop);
    EXPECT_EQ(ReadCentred->Gradient().StartColor(), clRed);
    EXPECT_EQ(ReadCentred->Gradient().Count(), 300);
    // The table itself is not stored. It has to come out the same from the start colour and count
    // that were read, and here that means all 256 entries.
    EXPECT_EQ(UsedColours(*ReadCentred), UsedColours(*Centred));
    EXPECT_EQ(ReadCentred->ShadowProps().Direction(), sdUpLeft);
    EXPECT_EQ(ReadCentred->ShadowProps().ShadowColor(), clBtnHighlight);
    EXPECT_TRUE(ReadCentred->Shadow());
}
