// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// Colours, fonts and the canvas: pixels are read back from the image the
// canvas paints on, so every check sees what a user would see.
#include "Graphics.h"
#include "TextLine.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QtMath>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace lp;

namespace {

// A background nothing here paints by itself, so every changed pixel shows.
constexpr TColor Back = RGB(10, 200, 30);

// Read straight from the image rather than through TCanvas::Pixel, which is
// itself under test.
TColor PixelAt(const QImage& Image, int X, int Y) { return FromQColor(QColor(Image.pixel(X, Y))); }

// A fresh QImage holds undefined pixels, so the fill is what gives each test a known ground.
// Filling with an opaque colour also sets alpha to 255, which CopyModesCombineSourceAndDestination
// reads back later.
QImage MakeImage(int W, int H, TColor Fill = Back)
{
    QImage Image(W, H, QImage::Format_ARGB32_Premultiplied);
    Image.fill(ToQColor(Fill));
    return Image;
}

// Bounding box of the pixels inside Area that are not Background; empty when none.
QRect InkBounds(const QImage& Image, const QRect& Area, TColor Background = Back)
{
    // A default QRect is null, and uniting a null rectangle with another gives that other one. The
    // first ink pixel therefore becomes the box and later ones stretch it; ink at (2,3) and (5,4)
    // gives QRect(2, 3, 4, 2).
    QRect Ink;
    // QImage::pixel must not be asked for coordinates outside the image, so the area is cut down
    // first and callers may pass bands that run past the edge. An empty intersection has bottom
    // below top, so the loops do not run and the null box is returned.
    const QRect Clipped = Area.intersected(Image.rect());
    for (int Y = Clipped.top(); Y <= Clipped.bottom(); ++Y)
        for (int X = Clipped.left(); X <= Clipped.right(); ++X)
            if (PixelAt(Image, X, Y) != Background)
                Ink |= QRect(X, Y, 1, 1);
    return Ink;
}

// Collects the distinct colours of an area, cut to the image as in InkBounds. Tests compare the
// set for equality, which catches both a missing colour and a blended shade that smoothing would
// add at a glyph or polygon edge.
std::set<TColor> ColorsIn(const QImage& Image, const QRect& Area)
{
    std::set<TColor> Colors;
    const QRect Clipped = Area.intersected(Image.rect());
    for (int Y = Clipped.top(); Y <= Clipped.bottom(); ++Y)
        for (int X = Clipped.left(); X <= Clipped.right(); ++X)
            Colors.insert(PixelAt(Image, X, Y));
    return Colors;
}

// Goes by width and height because the two types end differently: TRect's Right and Bottom lie one
// past the last pixel, while QRect::right() and bottom() name the last pixel itself. Rect(1, 2, 4,
// 5) becomes QRect(1, 2, 3, 3), whose right() is 3.
QRect ToQRect(const TRect& R) { return QRect(R.Left, R.Top, R.Width(), R.Height()); }

// Text for failure messages, as position and size: QRect(1, 2, 3, 3) reads "(1,2 3x3)".
std::string Describe(const QRect& R)
{
    return "(" + std::to_string(R.left()) + "," + std::to_string(R.top()) + " " + std::to_string(R.width()) + "x"
        + std::to_string(R.height()) + ")";
}

// A canvas on an image filled with Back, black text on it.
class CanvasTest : public ::testing::Test {
protected:
    // gtest builds a new fixture object for each test, so the 40 by 20 image is a starting point;
    // tests that need another size, or a clean image per table row, call Reset again.
    void SetUp() override { Reset(40, 20); }

    // Gives the test a clean image of the wanted size while keeping the same Canvas object. Font
    // colour is the one drawing property set here, so a test that cares about pen, brush or copy
    // mode sets it itself, after the call where rows differ.
    void Reset(int W, int H)
    {
        // The canvas is attached to the address of Image, whose pixels the next line replaces.
        // Letting go first and attaching afterwards means the canvas is not bound to the image
        // while it is swapped. The first call comes from SetUp, when nothing is attached yet.
        Canvas.Detach();
        Image = MakeImage(W, H);
        Canvas.Attach(&Image);
        Canvas.Font().SetColor(clBlack);
    }

    // Reads by image position, whatever origin the canvas has. OriginMovesWhatTheImageShows
    // depends on that when it compares far-out drawing coordinates with pixels 0 to 7.
    TColor At(int X, int Y) const { return PixelAt(Image, X, Y); }
    // Taken from the canvas at each call, so it follows the font; the DrawText tests use it as the
    // height of one row of text.
    int LineHeight() const { return Canvas.Metrics().height(); }
    int TW(const QString& Text) const { return Canvas.TextWidth(Text); }

    // Must stay declared before Canvas: members are destroyed in reverse order, so the canvas goes
    // first, while the image it is attached to still exists.
    QImage Image;
    TCanvas Canvas;
};

// ------------------------------------------------------------------ colours

TEST(ColorTest, PlainColoursMaskToTwentyFourBits)
{
    struct Case {
        TColor Color;
        TColor Rgb;
    };
    // Red sits in the lowest byte, so RGB(1, 2, 3) is 0x030201 and clRed is 0x0000FF. For colours
    // that are not system colours the top byte is dropped: 0x7F123456 leaves 0x123456, clNone ends
    // as white and clDefault as black.
    const Case Cases[] = {
        {clBlack, 0x000000},
        {clRed, 0x0000FF},
        {RGB(1, 2, 3), 0x030201},
        {0x7F123456, 0x123456},
        {clNone, 0xFFFFFF},
        {clDefault, 0x000000},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Color);
        EXPECT_EQ(ColorToRGB(C.Color), C.Rgb);
    }
}

// The palette belongs to the whole application, so a test that changed it would alter what
// clBtnFace and the like mean in later tests. Saving in SetUp and restoring in TearDown, which
// gtest also runs after a failed assertion, keeps each test's change to itself.
class SystemColorTest : public ::testing::Test {
protected:
    void SetUp() override { Saved = QGuiApplication::palette(); }
    void TearDown() override { QGuiApplication::setPalette(Saved); }
    QPalette Saved;
};

TEST_F(SystemColorTest, ResolveFromTheApplicationPaletteWhenAsked)
{
    struct Case {
        TColor Color;
        QPalette::ColorGroup Group;
        QPalette::ColorRole Role;
    };
    // Pairs each system colour with the palette entry it must come from. Grey text is the odd one:
    // it uses the Text role as clWindowText does, but from the Disabled group, so mixing up the
    // groups shows as a wrong colour.
    const Case Cases[] = {
        {clBtnFace, QPalette::Active, QPalette::Button},
        {clBtnShadow, QPalette::Active, QPalette::Dark},
        {clBtnHighlight, QPalette::Active, QPalette::Light},
        {clBtnText, QPalette::Active, QPalette::ButtonText},
        {clWindow, QPalette::Active, QPalette::Base},
        {clWindowText, QPalette::Active, QPalette::Text},
        {clHighlight, QPalette::Active, QPalette::Highlight},
        {clHighlightText, QPalette::Active, QPalette::HighlightedText},
        {clGrayText, QPalette::Disabled, QPalette::Text},
        {clInfoBk, QPalette::Active, QPalette::ToolTipBase},
        {clInfoText, QPalette::Active, QPalette::ToolTipText},
    };
    // Two rounds with different colours: a value cached from the first
    // palette would show in the second.
    for (int Round = 0; Round < 2; ++Round) {
        // Each round starts from the saved palette, so entries outside the table keep their
        // original values and nothing carries over from the round before.
        QPalette Palette = Saved;
        int Seed = 0;
        for (const Case& C : Cases) {
            ++Seed;
            // Gives every table row a colour of its own, so two swapped roles cannot pass. With
            // Seed running from 1 to 11 the channels stay in range: the last row of the second
            // round has red 220, green 255 - 220 - 7 = 28 and blue 140.
            Palette.setColor(C.Group, C.Role, QColor(Seed * 20, 255 - Seed * 20 - Round * 7, 40 + Round * 100));
        }
        QGuiApplication::setPalette(Palette);
        for (const Case& C : Cases) {
            // The trace names the colour through ColorToIdent, itself tested elsewhere, and falls
            // back to "?" so that a colour without a name cannot break the message.
            SCOPED_TRACE(ColorToIdent(C.Color).value_or(QStringLiteral("?")).toStdString());
            const QColor Expected = Palette.color(C.Group, C.Role);
            // Both conversions are held to the same palette entry: ColorToRGB as a packed number,
            // ToQColor as a Qt colour.
            EXPECT_EQ(ColorToRGB(C.Color), RGB(Expected.red(), Expected.green(), Expected.blue()));
            EXPECT_EQ(ToQColor(C.Color), Expected);
        }
    }
}

TEST_F(SystemColorTest, CanvasPaintsSystemColoursOfTheCurrentPalette)
{
    QPalette Palette = Saved;
    Palette.setColor(QPalette::Active, QPalette::Button, QColor(12, 34, 56));
    QGuiApplication::setPalette(Palette);
    QImage Image = MakeImage(4, 4);
    TCanvas Canvas;
    Canvas.Attach(&Image);
    // The brush is given the symbolic colour, not its RGB value, so the fill has to look it up in
    // the palette set just above; the pixel read back must be that palette's button colour.
    Canvas.Brush().Color = clBtnFace;
    Canvas.FillRect(Rect(0, 0, 4, 4));
    EXPECT_EQ(PixelAt(Image, 2, 2), RGB(12, 34, 56));
}

TEST(ColorTest, IdentsRoundTrip)
{
    struct Case {
        const char* Ident;
        TColor Color;
    };
    const Case Cases[] = {
        {"clBlack", clBlack},     {"clMaroon", clMaroon},       {"clSilver", clSilver},
        {"clWhite", clWhite},     {"clNone", clNone},           {"clDefault", clDefault},
        {"clScrollBar", clScrollBar}, {"clBtnFace", clBtnFace}, {"clWindowText", clWindowText},
        {"clGrayText", clGrayText}, {"clBtnHighlight", clBtnHighlight}, {"clInfoBk", clInfoBk},
    };
    // Checks both directions for each row, so a name that reads as the right colour but is written
    // back under another name still fails.
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Ident);
        EXPECT_EQ(IdentToColor(QString::fromLatin1(C.Ident)), C.Color);
        EXPECT_EQ(ColorToIdent(C.Color), QString::fromLatin1(C.Ident));
    }
}

TEST(ColorTest, UnknownIdentsAndColoursGiveNothing)
{
    // Names must match in full: the empty string, a name lacking its "cl" prefix, one with an
    // extra character at the end and a hexadecimal number all yield no value, not some default
    // colour.
    for (const char* Ident : {"", "clNotAColour", "BtnFace", "clBtnFace2", "0x00FF00"}) {
        SCOPED_TRACE(Ident);
        EXPECT_FALSE(IdentToColor(QString::fromLatin1(Ident)).has_value());
    }
    // A plain RGB value and system colour numbers with no identifier both give an empty result, so
    // callers have to handle the case without a name, as the palette test does with value_or.
    for (TColor Color : {RGB(1, 2, 3), SystemColor(25), SystemColor(0x7FFF), SystemColor(0x100)}) {
        SCOPED_TRACE(Color);
        EXPECT_FALSE(ColorToIdent(Color).has_value());
    }
}

// -------------------------------------------------------------------- fonts

TEST(FontTest, SizeAndHeightConvertAtScreenResolution)
{
    struct Case {
        int Height;
        int Size;
    };
    // The pairs fit 96 pixels per inch and 72 points per inch, with the height negative. Size 8 is
    // 8 * 96 / 72 = 10.67, rounded to -11; back again, 11 * 72 / 96 = 8.25 rounds to 8. Heights
    // 11, 13 and 19 do not divide evenly, so they pin the rounding in both directions.
    const Case Cases[] = {{-11, 8}, {-12, 9}, {-13, 10}, {-16, 12}, {-19, 14}, {-32, 24}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Height);
        TFont Font;
        Font.SetHeight(C.Height);
        EXPECT_EQ(Font.Size(), C.Size);
        TFont Other;
        Other.SetSize(C.Size);
        EXPECT_EQ(Other.Height(), C.Height);
    }
}

// Applies each setter twice. The first call must notify once with the font itself as sender; the
// second sets an equal value and must stay silent, so listeners do no work for a change that is
// none.
TEST(FontTest, ChangeFiresOncePerRealChange)
{
    struct Case {
        const char* Name;
        void (*Apply)(TFont&);
    };
    // Each sets one property to a value that differs from the default.
    const Case Cases[] = {
        {"Name", [](TFont& F) { F.SetName(QStringLiteral("Arial")); }},
        {"Height", [](TFont& F) { F.SetHeight(-20); }},
        {"Size", [](TFont& F) { F.SetSize(12); }},
        {"Style", [](TFont& F) { F.SetStyle(fsBold | fsItalic); }},
        {"Color", [](TFont& F) { F.SetColor(clRed); }},
        {"Charset", [](TFont& F) { F.SetCharset(RUSSIAN_CHARSET); }},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        TFont Font;
        int Changes = 0;
        TObject* From = nullptr;
        // The callback writes into locals of the loop body, so each row starts with its own font,
        // a count of zero and no sender.
        Font.SetOnChange([&](TObject* Sender) {
            ++Changes;
            From = Sender;
        });
        C.Apply(Font);
        EXPECT_EQ(Changes, 1);
        EXPECT_EQ(From, &Font);
        C.Apply(Font);
        EXPECT_EQ(Changes, 1) << "setting the same value again";
    }
}

// Pins the default of every property by setting it to that value and expecting silence. A changed
// default would show here as a notification.
TEST(FontTest, UnchangedDefaultsFireNothing)
{
    TFont Font;
    int Changes = 0;
    Font.SetOnChange([&](TObject*) { ++Changes; });
    Font.SetName(QStringLiteral("MS Sans Serif"));
    Font.SetHeight(-11);
    // Size is another view of height: 8 points convert to -11, the height already held, so this
    // too must count as no change.
    Font.SetSize(8);
    Font.SetStyle(0);
    Font.SetColor(clWindowText);
    Font.SetCharset(DEFAULT_CHARSET);
    EXPECT_EQ(Changes, 0);
}

TEST(FontTest, AssignCopiesEverythingWithOneChange)
{
    TFont Source;
    Source.SetName(QStringLiteral("Courier New"));
    Source.SetHeight(-16);
    Source.SetStyle(fsBold | fsUnderline);
    Source.SetColor(clNavy);
    Source.SetCharset(RUSSIAN_CHARSET);

    TFont Target;
    int Changes = 0;
    Target.SetOnChange([&](TObject*) { ++Changes; });
    // Asking for the handle now makes the target build a face from its default properties before
    // the copy. Keeping a QFont by value, not a reference, preserves that old face for the
    // comparison after Assign.
    const QFont Before = Target.Handle();
    Target.Assign(&Source);
    // Five properties differ from the defaults, yet listeners hear of the copy once, not once per
    // property.
    EXPECT_EQ(Changes, 1);
    EXPECT_TRUE(Target.SameAs(Source));
    EXPECT_EQ(Target.Name(), QStringLiteral("Courier New"));
    EXPECT_EQ(Target.Height(), -16);
    EXPECT_EQ(Target.Style(), fsBold | fsUnderline);
    EXPECT_EQ(Target.Color(), clNavy);
    EXPECT_EQ(Target.Charset(), RUSSIAN_CHARSET);
    // The face built before the copy must not survive it.
    EXPECT_NE(Target.Handle(), Before);
    EXPECT_EQ(Target.Handle(), Source.Handle());

    // The fonts are equal by now, so a second Assign must follow the same rule as the setters: no
    // difference, no notification, and the count stays at 1.
    Target.Assign(&Source);
    EXPECT_EQ(Changes, 1) << "assigning an equal font";
}

// Font, bitmap and canvas are all TPersistent, so the call compiles for any of them and the class
// has to be checked when it runs. The message names the source class, or "nil" for a null pointer,
// and a refused assignment must not notify.
TEST(FontTest, AssignFromAnotherClassRaises)
{
    struct Case {
        const TPersistent* Source;
        const char* Message;
    };
    TBitmap Bitmap;
    TCanvas Canvas;
    const Case Cases[] = {
        {&Bitmap, "Cannot assign a TBitmap to a TFont"},
        {&Canvas, "Cannot assign a TCanvas to a TFont"},
        {nullptr, "Cannot assign a nil to a TFont"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Message);
        TFont Font;
        int Changes = 0;
        Font.SetOnChange([&](TObject*) { ++Changes; });
        try {
            Font.Assign(C.Source);
            // Reached only if Assign returned. ADD_FAILURE records the failure without leaving the
            // test, so the change count and the remaining rows are still checked.
            ADD_FAILURE() << "no exception raised";
        } catch (const EConvertError& Error) {
            EXPECT_EQ(Error.Message().toStdString(), C.Message);
        }
        EXPECT_EQ(Changes, 0);
    }
}

TEST(FontTest, HandleUsesAnInstalledFaceWithoutSmoothing)
{
    for (const char* Name : {"MS Sans Serif", "Arial"}) {
        SCOPED_TRACE(Name);
        TFont Font;
        Font.SetName(QString::fromLatin1(Name));
        const QFont& Handle = Font.Handle();
        // The first check is on the family that was asked for, the second on what QFontInfo says
        // Qt really found. Qt quietly picks another face when a family is missing, so without the
        // second check a machine lacking Liberation Sans would fail later in puzzling ways.
        EXPECT_EQ(Handle.family(), QStringLiteral("Liberation Sans"));
        EXPECT_EQ(QFontInfo(Handle).family(), QStringLiteral("Liberation Sans")) << "face not installed";
        EXPECT_TRUE(Handle.styleStrategy() & QFont::NoAntialias);
        // The default height is -11, and a negative height gives the pixel size directly.
        EXPECT_EQ(Handle.pixelSize(), 11);
    }
}

// Reads the handle between changes, so a face kept from an earlier read would show up as an old
// size, style or family.
TEST(FontTest, HandleFollowsChanges)
{
    TFont Font;
    EXPECT_EQ(Font.Handle().pixelSize(), 11);
    Font.SetHeight(-20);
    EXPECT_EQ(Font.Handle().pixelSize(), 20);
    Font.SetStyle(fsBold | fsItalic | fsUnderline | fsStrikeOut);
    EXPECT_TRUE(Font.Handle().bold());
    EXPECT_TRUE(Font.Handle().italic());
    EXPECT_TRUE(Font.Handle().underline());
    EXPECT_TRUE(Font.Handle().strikeOut());
    Font.SetName(QStringLiteral("Courier New"));
    EXPECT_EQ(Font.Handle().family(), QStringLiteral("Liberation Mono"));
}

TEST(FontTest, ExtremeHeightsAreHeldToWhatTheFontEngineTakes)
{
    struct Case {
        int Height;
        int PixelSize;
    };
    // INT_MIN is here because its negation does not fit an int. -0x10000 is one past the largest
    // pixel size and is held to 0xFFFF, -0xFFFF is exactly at the limit, and -40 shows that
    // ordinary heights pass through as 40.
    const Case Cases[] = {{INT_MIN, 0xFFFF}, {-INT_MAX, 0xFFFF}, {-0x10000, 0xFFFF}, {-0xFFFF, 0xFFFF}, {-40, 40}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Height);
        TFont Font;
        Font.SetHeight(C.Height);
        EXPECT_EQ(Font.Height(), C.Height) << "the stored height stays as given";
        EXPECT_EQ(Font.Handle().pixelSize(), C.PixelSize);
    }
    // For a positive height the pixel size depends on the proportions of the face, so only the
    // range is checked: at least 1 and at most 0xFFFF.
    for (int Height : {INT_MAX, 0x10000}) {
        SCOPED_TRACE(Height);
        TFont Font;
        Font.SetHeight(Height);
        EXPECT_GE(Font.Handle().pixelSize(), 1);
        EXPECT_LE(Font.Handle().pixelSize(), 0xFFFF);
    }
}

// A negative height sets the pixel size, whereas a positive one is meant to be the whole line
// height, ascent and descent together. Pixel sizes are whole numbers and cannot hit every height,
// hence the tolerance of one. The canvas has no image: metrics do not need one.
TEST(FontTest, PositiveHeightIsTheCellHeight)
{
    for (int Height : {13, 16, 20, 30}) {
        SCOPED_TRACE(Height);
        TCanvas Canvas;
        Canvas.Font().SetHeight(Height);
        EXPECT_NEAR(Canvas.Metrics().height(), Height, 1);
    }
}

// Measures, changes the font through the canvas and measures again. Metrics kept from the first
// round would leave the second numbers equal to the first, so the strict comparison would fail.
TEST(FontTest, CanvasMetricsFollowTheFont)
{
    TCanvas Canvas;
    const int Small = Canvas.TextHeight(QStringLiteral("X"));
    const int SmallWidth = Canvas.TextWidth(QStringLiteral("XXXX"));
    Canvas.Font().SetHeight(-24);
    EXPECT_GT(Canvas.TextHeight(QStringLiteral("X")), Small);
    EXPECT_GT(Canvas.TextWidth(QStringLiteral("XXXX")), SmallWidth);
}

// ------------------------------------------------------------------ LineTo

TEST_F(CanvasTest, LineToDrawsTheStartPixelButNotTheEnd)
{
    struct Case {
        const char* Name;
        TPoint From, To;
        std::vector<QPoint> Drawn;
    };
    // Each row lists the exact pixels on an 8 by 8 image. From (2,1) to (6,1) columns 2 to 5 are
    // drawn; backwards, from (6,1) to (2,1), columns 6 to 3, so the pixel left out follows the
    // direction. Lines that start outside must still hit the pixels an unclipped line would, as
    // (-3,-3) to (3,3) does with (0,0), (1,1) and (2,2).
    const Case Cases[] = {
        {"right", {2, 1}, {6, 1}, {{2, 1}, {3, 1}, {4, 1}, {5, 1}}},
        {"left", {6, 1}, {2, 1}, {{6, 1}, {5, 1}, {4, 1}, {3, 1}}},
        {"down", {3, 0}, {3, 4}, {{3, 0}, {3, 1}, {3, 2}, {3, 3}}},
        {"up", {3, 4}, {3, 0}, {{3, 4}, {3, 3}, {3, 2}, {3, 1}}},
        {"diagonal down", {0, 0}, {4, 4}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {"diagonal up", {4, 4}, {0, 0}, {{4, 4}, {3, 3}, {2, 2}, {1, 1}}},
        {"anti-diagonal", {5, 0}, {2, 3}, {{5, 0}, {4, 1}, {3, 2}}},
        {"single pixel", {1, 1}, {2, 1}, {{1, 1}}},
        {"zero length", {3, 3}, {3, 3}, {}},
        {"through the image",
         {-100000, 2},
         {100000, 2},
         {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}}},
        {"in from outside", {-3, -3}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
        {"out to far away", {5, 5}, {50000, 50000}, {{5, 5}, {6, 6}, {7, 7}}},
        {"wholly outside", {-50, -3}, {50, -3}, {}},
        {"wholly below", {0, 100}, {7, 100000}, {}},
        // Only the steps inside the image are taken, in 64 bits.
        {"as wide as an int", {INT_MIN, 3}, {INT_MAX, 3},
         {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}}},
        {"corner to corner of the int range", {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX},
         {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}}},
        {"steep from far above", {4, INT_MIN}, {4, 5}, {{4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        Reset(8, 8);
        Canvas.Pen().Color = clRed;
        Canvas.MoveTo(C.From.X, C.From.Y);
        Canvas.LineTo(C.To.X, C.To.Y);
        // The pen goes to the given end point even when the line is clipped, has no length or
        // misses the image; the next LineTo starts from there.
        EXPECT_EQ(Canvas.PenPos(), C.To);
        for (int Y = 0; Y < 8; ++Y)
            for (int X = 0; X < 8; ++X) {
                // Every pixel of the image is compared, not just the listed ones, so a stray dot
                // or a drawn end pixel fails as surely as a gap.
                const bool Expected = std::find(C.Drawn.begin(), C.Drawn.end(), QPoint(X, Y)) != C.Drawn.end();
                EXPECT_EQ(At(X, Y), Expected ? clRed : Back) << "at " << X << "," << Y;
            }
    }
}

// A canvas over part of a control: drawing coordinates stay the control's,
// and the image shows the part at the origin, far out as it may be.
TEST_F(CanvasTest, OriginMovesWhatTheImageShows)
{
    // The origin lies so close to INT_MAX that adding the image's width would pass the largest
    // int. Of 8 columns, 6 have a coordinate below INT_MAX, so the visible rectangle ends there
    // and columns 6 and 7 must stay untouched.
    Reset(8, 8);
    const TPoint Origin{INT_MAX - 6, 100};
    Canvas.SetOrigin(Origin);
    EXPECT_EQ(Canvas.VisibleRect(), Rect(INT_MAX - 6, 100, INT_MAX, 108));
    // The line starts two thousand million pixels left of the image on drawing row 101, which is
    // image row 1. It covers columns 0 to 5, its end at INT_MAX being excluded.
    Canvas.Pen().Color = clRed;
    Canvas.MoveTo(0, 101);
    Canvas.LineTo(INT_MAX, 101);
    Canvas.Brush().Color = clBlue;
    // Left is INT_MAX - 3, three to the right of the origin, so the fill begins in column 3; top
    // 104 is row 4. Right stops at column 5 because INT_MAX itself is excluded, and the huge
    // bottom is cut at the image's edge.
    Canvas.FillRect(Rect(INT_MAX - 3, 104, INT_MAX, INT_MAX));
    Canvas.SetPixel(INT_MAX - 6, 107, clLime);
    // Puts the origin back for the TextOut below. The pixel checks in between read the image
    // directly and do not depend on it.
    Canvas.SetOrigin({});
    for (int Y = 0; Y < 8; ++Y)
        for (int X = 0; X < 8; ++X) {
            const TColor Expected = (Y == 1 && X < 6) ? clRed
                                    : (Y >= 4 && X >= 3 && X < 6) ? clBlue
                                    : (X == 0 && Y == 7) ? clLime
                                                         : Back;
            EXPECT_EQ(At(X, Y), Expected) << "at " << X << "," << Y;
        }
    // A text cell reaching past the largest int ends there.
    Canvas.TextOut(INT_MAX - 2, 0, QStringLiteral("Wide"));
    EXPECT_EQ(Canvas.PenPos(), (TPoint{INT_MAX, 0}));
}

// Each line leaves out its end pixel and the next one draws it as its start, so corners are
// neither missed nor left to chance. The last line ends at (1,1), which the first line drew, and
// that closes the frame.
TEST_F(CanvasTest, ConsecutiveLinesMeetWithoutGaps)
{
    Reset(8, 8);
    Canvas.Pen().Color = clBlue;
    Canvas.MoveTo(1, 1);
    for (const TPoint& P : {TPoint{6, 1}, TPoint{6, 6}, TPoint{1, 6}, TPoint{1, 1}})
        Canvas.LineTo(P.X, P.Y);
    for (int Y = 0; Y < 8; ++Y)
        for (int X = 0; X < 8; ++X) {
            const bool OnFrame = (X >= 1 && X <= 6 && (Y == 1 || Y == 6)) || (Y >= 1 && Y <= 6 && (X == 1 || X == 6));
            EXPECT_EQ(At(X, Y), OnFrame ? clBlue : Back) << "at " << X << "," << Y;
        }
}

TEST_F(CanvasTest, ClearPenMovesWithoutDrawing)
{
    Canvas.Pen().Style = TPenStyle::psClear;
    Canvas.MoveTo(0, 0);
    Canvas.LineTo(30, 10);
    EXPECT_EQ(Canvas.PenPos(), (TPoint{30, 10}));
    EXPECT_TRUE(InkBounds(Image, Image.rect()).isEmpty());
}

// A canvas that was never attached must accept every drawing call. Only the effects that need no
// pixels remain: the pen still moves and text can still be measured.
TEST(CanvasWithoutImageTest, DrawingIsHarmlessAndPenStillMoves)
{
    TCanvas Canvas;
    Canvas.MoveTo(1, 1);
    Canvas.LineTo(5, 7);
    Canvas.FillRect(Rect(0, 0, 10, 10));
    Canvas.TextOut(0, 0, QStringLiteral("x"));
    Canvas.Polygon({{0, 0}, {5, 0}, {0, 5}});
    // The last call that moves the pen is TextOut, which leaves it at the end of the text on the
    // same row, not at the (5,7) of the line before. Polygon must not move it.
    EXPECT_EQ(Canvas.PenPos(), (TPoint{Canvas.TextWidth(QStringLiteral("x")), 0}));
    // With no pixel to read, the answer is clNone, not black or some other colour that could
    // really be there.
    EXPECT_EQ(Canvas.Pixel(0, 0), clNone);
}

// ---------------------------------------------------------------- FillRect

TEST_F(CanvasTest, FillRectExcludesRightAndBottomAndClips)
{
    struct Case {
        TRect R;
        QRect Filled;  // what must change on a 10x10 image
    };
    // Right and bottom are excluded: (1,2)-(4,5) fills 3 by 3 pixels. An empty rectangle and one
    // whose sides are reversed, such as (6,6)-(3,3), fill nothing; the sides are not swapped. The
    // last two rows touch the image without entering it, one starting at column 10 and one ending
    // at column 0.
    const Case Cases[] = {
        {{1, 2, 4, 5}, QRect(1, 2, 3, 3)},
        {{0, 0, 1, 1}, QRect(0, 0, 1, 1)},
        {{-3, -3, 2, 2}, QRect(0, 0, 2, 2)},
        {{8, 7, 20, 30}, QRect(8, 7, 2, 3)},
        {{-10, -10, 30, 30}, QRect(0, 0, 10, 10)},
        {{5, 5, 5, 9}, QRect()},
        {{6, 6, 3, 3}, QRect()},
        {{10, 0, 12, 10}, QRect()},
        {{-5, 2, 0, 8}, QRect()},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(Describe(ToQRect(C.R)));
        Reset(10, 10);
        Canvas.Brush().Color = clYellow;
        Canvas.FillRect(C.R);
        for (int Y = 0; Y < 10; ++Y)
            for (int X = 0; X < 10; ++X)
                EXPECT_EQ(At(X, Y), C.Filled.contains(X, Y) ? clYellow : Back) << "at " << X << "," << Y;
    }
}

TEST_F(CanvasTest, ClearBrushFillsNothing)
{
    // The colour is set so that a fill ignoring the clear style would show up in yellow.
    Canvas.Brush().Color = clYellow;
    Canvas.Brush().Style = TBrushStyle::bsClear;
    Canvas.FillRect(Rect(0, 0, 40, 20));
    EXPECT_TRUE(InkBounds(Image, Image.rect()).isEmpty());
}

// ----------------------------------------------------------------- Polygon

TEST_F(CanvasTest, PolygonFillsWithTheBrushInsideThePenOutline)
{
    // Unlike FillRect, the outline runs through the corner points themselves, right and bottom
    // included: columns 2 to 9, rows 2 to 7. That leaves columns 3 to 8 and rows 3 to 6 for the
    // brush. The first point is not repeated at the end, so Polygon has to close the shape.
    Reset(12, 10);
    Canvas.Brush().Color = clYellow;
    Canvas.Pen().Color = clBlue;
    Canvas.Polygon({{2, 2}, {9, 2}, {9, 7}, {2, 7}});
    for (int Y = 0; Y < 10; ++Y)
        for (int X = 0; X < 12; ++X) {
            const bool Inside = X > 2 && X < 9 && Y > 2 && Y < 7;
            const bool Edge = X >= 2 && X <= 9 && Y >= 2 && Y <= 7 && !Inside;
            EXPECT_EQ(At(X, Y), Edge ? clBlue : Inside ? clYellow : Back) << "at " << X << "," << Y;
        }
}

// Slanted edges are where smoothing would blend pen, brush and background. Exactly three colours
// may occur in the image; the three points then confirm that each colour is where it belongs: a
// corner, the middle and the outside.
TEST_F(CanvasTest, PolygonWithSlantedEdgesIsNotSmoothed)
{
    Reset(30, 30);
    Canvas.Brush().Color = clYellow;
    Canvas.Pen().Color = clBlue;
    Canvas.Polygon({{2, 3}, {27, 9}, {12, 26}});
    const std::set<TColor> Colors = ColorsIn(Image, Image.rect());
    EXPECT_EQ(Colors, (std::set<TColor>{Back, clYellow, clBlue}));
    EXPECT_EQ(At(2, 3), clBlue);
    EXPECT_EQ(At(13, 12), clYellow);
    EXPECT_EQ(At(28, 28), Back);
}

// The outline has to come out as with a solid brush while the middle keeps the background. Exactly
// two colours in the image rule out a fill anywhere, not just at the sampled point.
TEST_F(CanvasTest, PolygonWithClearBrushDrawsOnlyTheOutline)
{
    Reset(12, 10);
    Canvas.Brush().Style = TBrushStyle::bsClear;
    Canvas.Pen().Color = clBlue;
    Canvas.Polygon({{2, 2}, {9, 2}, {9, 7}, {2, 7}});
    EXPECT_EQ(At(2, 2), clBlue);
    EXPECT_EQ(At(9, 7), clBlue);
    EXPECT_EQ(At(5, 4), Back);
    EXPECT_EQ(ColorsIn(Image, Image.rect()), (std::set<TColor>{Back, clBlue}));
}

// ------------------------------------------------------------ bitmap copies

// A kept bitmap follows its size down as well as up, so memory returns
// after a large one; at no pixels at all its canvas draws nothing and Qt
// has nothing to warn about.
TEST(BitmapTest, ShrinksBackAndEmptiesQuietly)
{
    TBitmap Bitmap;
    Bitmap.SetSize(4000, 50);
    // Four bytes per pixel, so at least 800,000 here. After shrinking to 10 by 5 exactly 200 must
    // remain, which fails if the large buffer is kept for reuse.
    EXPECT_GE(Bitmap.Image().sizeInBytes(), 4000 * 50 * 4);
    Bitmap.SetSize(10, 5);
    EXPECT_EQ(Bitmap.Image().sizeInBytes(), 10 * 5 * 4);
    // One side of zero is enough to make the bitmap empty, even with a height of 5.
    Bitmap.SetSize(0, 5);
    EXPECT_TRUE(Bitmap.Empty());
    EXPECT_EQ(Bitmap.Image().sizeInBytes(), 0);
    // The canvas is asked for while the bitmap has no pixels, and each kind of drawing is tried on
    // it; none may fail.
    TCanvas& C = Bitmap.Canvas();
    C.Brush().Color = clRed;
    C.FillRect(Rect(0, 0, 10, 10));
    C.TextOut(0, 0, QStringLiteral("x"));
    C.Polygon({{0, 0}, {5, 0}, {0, 5}});
    C.MoveTo(0, 0);
    C.LineTo(5, 5);
    // Mode and scale are set while there are no pixels to convert. They still have to hold once
    // the bitmap gets a size, so its new pixels are white, the ground of a monochrome bitmap.
    Bitmap.SetMonochrome(true);
    Bitmap.SetScale(2);
    Bitmap.SetSize(3, 3);
    EXPECT_EQ(Bitmap.Canvas().Pixel(1, 1), clWhite);
}

// A bitmap whose pixel (X, Y) has a colour of its own.
void PaintDistinct(TBitmap& Bitmap, int W, int H)
{
    // Red depends on the column and green on the row, so a pixel copied from the wrong place
    // shows. The channels stay within a byte up to 11 columns and 7 rows; the callers use at most
    // 6 by 6. Blue is 200 and Back's is 30, so no pixel can pass for background.
    Bitmap.SetSize(W, H);
    for (int Y = 0; Y < H; ++Y)
        for (int X = 0; X < W; ++X)
            Bitmap.Canvas().SetPixel(X, Y, RGB(40 + X * 20, 60 + Y * 30, 200));
}

TEST_F(CanvasTest, CopyModesCombineSourceAndDestination)
{
    constexpr TColor D = RGB(0xF0, 0x0F, 0x55);
    constexpr TColor S = RGB(0x3C, 0x3C, 0xFF);
    struct Case {
        const char* Name;
        TCopyMode Mode;
        TColor Expected;
    };
    // Worked out per channel for source 3C, 3C, FF on destination F0, 0F, 55. Invert is exclusive
    // or: F0 ^ 3C = CC, 0F ^ 3C = 33, 55 ^ FF = AA. And gives 30, 0C, 55; paint is or and gives
    // FC, 3F, FF. The bit patterns overlap in part, so no two modes give the same result.
    const Case Cases[] = {
        {"copy", cmSrcCopy, S},
        {"invert", cmSrcInvert, RGB(0xCC, 0x33, 0xAA)},
        {"and", cmSrcAnd, RGB(0x30, 0x0C, 0x55)},
        {"paint", cmSrcPaint, RGB(0xFC, 0x3F, 0xFF)},
    };
    TBitmap Source;
    Source.SetSize(3, 3);
    Source.Canvas().Brush().Color = S;
    Source.Canvas().FillRect(Rect(0, 0, 3, 3));
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        Reset(6, 6);
        Canvas.Brush().Color = D;
        Canvas.FillRect(Rect(0, 0, 6, 6));
        Canvas.SetCopyMode(C.Mode);
        // The 3 by 3 source lands on columns 1 to 3 and rows 2 to 4. The pixels around it must
        // keep the destination colour, so the mode may not touch anything outside the copy.
        Canvas.Draw(1, 2, Source);
        for (int Y = 0; Y < 6; ++Y)
            for (int X = 0; X < 6; ++X) {
                const bool Covered = X >= 1 && X < 4 && Y >= 2 && Y < 5;
                EXPECT_EQ(At(X, Y), Covered ? C.Expected : D) << "at " << X << "," << Y;
            }
        // Whatever the operation, the result stays opaque.
        EXPECT_EQ(qAlpha(Image.pixel(2, 3)), 255);
    }
}

TEST_F(CanvasTest, MaskCompositeShowsPatternUnderBlackAndBackgroundUnderWhite)
{
    constexpr int W = 16;
    constexpr int H = 8;
    Reset(W, H);
    // A background that varies, so passing it through unchanged is observable.
    for (int Y = 0; Y < H; ++Y)
        for (int X = 0; X < W; ++X)
            Canvas.SetPixel(X, Y, RGB(X * 15, 255 - Y * 20, (X * Y) & 0xFF));
    // A snapshot by deep copy, taken before the three draws change the image; the expected pixels
    // outside the black area come from it.
    const QImage Background = Image.copy();

    TBitmap Pattern;
    Pattern.SetSize(W, H);
    // Each column gets its own colour, from RGB(255, 0, 128) to RGB(15, 240, 128), so a shifted
    // pattern is noticed. LineTo leaves out its end, hence H and not H - 1 to reach the last row.
    for (int X = 0; X < W; ++X) {
        Pattern.Canvas().Pen().Color = RGB(255 - X * 16, X * 16, 128);
        Pattern.Canvas().MoveTo(X, 0);
        Pattern.Canvas().LineTo(X, H);
    }
    TBitmap Mask;
    // Made monochrome before it gets its size, the mask starts out white all over. Painting the
    // black part is then enough, and the rest lets the background through.
    Mask.SetMonochrome(true);
    Mask.SetSize(W, H);
    Mask.Canvas().Brush().Color = clBlack;
    Mask.Canvas().FillRect(Rect(3, 2, 11, 6));

    // The order matters: invert, and, invert. With background F0 and pattern 3C the first draw
    // gives CC. Under white the mask leaves CC, and the second invert gives CC ^ 3C = F0, the
    // background again. Under black the mask gives 00, and 00 ^ 3C = 3C, the pattern. Any missing
    // or swapped draw breaks both identities.
    Canvas.SetCopyMode(cmSrcInvert);
    Canvas.Draw(0, 0, Pattern);
    Canvas.SetCopyMode(cmSrcAnd);
    Canvas.Draw(0, 0, Mask);
    Canvas.SetCopyMode(cmSrcInvert);
    Canvas.Draw(0, 0, Pattern);

    for (int Y = 0; Y < H; ++Y)
        for (int X = 0; X < W; ++X) {
            const bool UnderBlack = X >= 3 && X < 11 && Y >= 2 && Y < 6;
            const TColor Expected = UnderBlack ? PixelAt(Pattern.Image(), X, Y) : PixelAt(Background, X, Y);
            EXPECT_EQ(At(X, Y), Expected) << "at " << X << "," << Y;
        }
}

// The one-pass fills against what they stand for: the pattern, tiled from
// the destination's corner, wherever the mask is black or the coverage is at
// least half; the rest of the background as it was, and nothing outside
// the image.
TEST_F(CanvasTest, FillsThroughAMaskTileThePatternWhereTheMaskHolds)
{
    constexpr int W = 16;
    constexpr int H = 8;
    // A pattern as wide as the mask is used once across; one of 5 pixels has to repeat, and since
    // 16 is no multiple of 5 the last tile is cut short.
    for (const int PatternWidth : {W, 5}) {
        SCOPED_TRACE("pattern width " + std::to_string(PatternWidth));
        TBitmap Pattern;
        // The pattern is a single row, so it must repeat on every row of the destination; that is
        // why the expected colour is always looked up in pattern row 0.
        Pattern.SetSize(PatternWidth, 1);
        for (int X = 0; X < PatternWidth; ++X)
            Pattern.Canvas().SetPixel(X, 0, RGB(255 - X * 16, X * 16, 128));
        // Laid from (4, 2) and running off the image's right edge.
        const TRect Dest = Rect(4, 2, 4 + W, 2 + H);
        // Holds for two of every three pixels along diagonals, so neighbours differ in both
        // directions and a mask read one pixel off fails at once.
        const auto Covered = [](int X, int Y) { return (X + Y) % 3 != 0; };
        // Shared by both fills. It reads Image when called, so it sees the latest Reset. The
        // ASSERT inside leaves only this lambda, which stops at its first wrong pixel instead of
        // reporting them all, and the test goes on to the other fill.
        const auto Expect = [&](const char* What) {
            SCOPED_TRACE(What);
            for (int Y = 0; Y < Image.height(); ++Y)
                for (int X = 0; X < Image.width(); ++X) {
                    // Position within the mask, counted from the destination's corner. Image pixel
                    // (9,2) is mask pixel (5,0); 5 % 3 is 2, so it is covered and shows pattern
                    // column 5, or column 5 % 5 = 0 when the pattern is 5 wide.
                    const int MX = X - Dest.Left;
                    const int MY = Y - Dest.Top;
                    const bool Inside = MX >= 0 && MY >= 0 && MX < W && MY < H;
                    const TColor Expected =
                        Inside && Covered(MX, MY) ? PixelAt(Pattern.Image(), MX % PatternWidth, 0) : Back;
                    ASSERT_EQ(At(X, Y), Expected) << "at " << X << "," << Y;
                }
        };

        // The image has 12 rows while the fill covers rows 2 to 9, leaving rows free above and
        // below to show any spill. The columns run from 4 to 19 and the image ends at 15, so the
        // right part of the mask falls outside.
        Reset(W, H + 4);
        TBitmap Mask;
        Mask.SetSize(W, H);
        for (int Y = 0; Y < H; ++Y)
            for (int X = 0; X < W; ++X)
                // Dark grey counts as black, light grey as white.
                Mask.Canvas().SetPixel(X, Y, Covered(X, Y) ? RGB(60, 60, 60) : RGB(200, 200, 200));
        Canvas.FillThroughMask(Dest, Mask, Pattern);
        Expect("mask");

        Reset(W, H + 4);
        // Here alpha alone decides. Covered pixels get 128 to 248 and the others 0 to 120, so both
        // sides of the halfway mark are tried and exactly 128 must count as covered. The colour
        // part is zero, which is valid for premultiplied pixels at any alpha.
        QImage Coverage(W, H, QImage::Format_ARGB32_Premultiplied);
        for (int Y = 0; Y < H; ++Y)
            for (int X = 0; X < W; ++X)
                Coverage.setPixel(X, Y, qRgba(0, 0, 0, (Covered(X, Y) ? 128 : 0) + X * 8 % 128));
        Canvas.FillThroughCoverage(Dest, Coverage, Pattern);
        Expect("coverage");
    }
}

TEST_F(CanvasTest, DrawClipsAtTheImageEdges)
{
    TBitmap Source;
    PaintDistinct(Source, 3, 3);
    struct Case {
        int X, Y;
    };
    // Covers each edge. At (-2,4) only source column 2 and rows 0 and 1 remain, and they must
    // appear at column 0, rows 4 and 5: clipping has to skip source pixels, not squeeze or shift
    // them. The last two rows miss the 6 by 6 image entirely.
    const Case Cases[] = {{2, 1}, {-1, -1}, {-2, 4}, {4, 4}, {5, -2}, {-10, -10}, {6, 6}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(::testing::Message() << "at " << C.X << "," << C.Y);
        Reset(6, 6);
        Canvas.Draw(C.X, C.Y, Source);
        for (int Y = 0; Y < 6; ++Y)
            for (int X = 0; X < 6; ++X) {
                const int SX = X - C.X;
                const int SY = Y - C.Y;
                const bool Covered = SX >= 0 && SX < 3 && SY >= 0 && SY < 3;
                EXPECT_EQ(At(X, Y), Covered ? PixelAt(Source.Image(), SX, SY) : Back) << "at " << X << "," << Y;
            }
    }
}

TEST_F(CanvasTest, CopiesScaleToTheDestination)
{
    TBitmap Source;
    PaintDistinct(Source, 2, 2);
    Reset(8, 8);
    // Two source pixels stretched over four: destination columns 2 and 3 take source column 0,
    // columns 4 and 5 take column 1, and rows likewise. The match is exact, so enlarging repeats
    // pixels and does not blend them.
    Canvas.StretchDraw(Rect(2, 2, 6, 6), Source);
    for (int Y = 0; Y < 8; ++Y)
        for (int X = 0; X < 8; ++X) {
            const bool Covered = X >= 2 && X < 6 && Y >= 2 && Y < 6;
            const TColor Expected = Covered ? PixelAt(Source.Image(), (X - 2) / 2, (Y - 2) / 2) : Back;
            EXPECT_EQ(At(X, Y), Expected) << "at " << X << "," << Y;
        }

    // Part of a canvas, shrunk.
    TBitmap Big;
    PaintDistinct(Big, 6, 6);
    Reset(8, 8);
    Canvas.CopyRect(Rect(0, 0, 2, 2), Big.Canvas(), Rect(2, 2, 6, 6));
    // When 4 by 4 pixels shrink to 2 by 2 the test leaves open which ones are picked. Each result
    // must be a colour found in the source region, which rules out averages and pixels from
    // outside that region.
    std::set<TColor> FromRegion;
    for (int Y = 2; Y < 6; ++Y)
        for (int X = 2; X < 6; ++X)
            FromRegion.insert(PixelAt(Big.Image(), X, Y));
    for (int Y = 0; Y < 2; ++Y)
        for (int X = 0; X < 2; ++X)
            EXPECT_TRUE(FromRegion.count(At(X, Y))) << "at " << X << "," << Y;
    // Exactly the destination rectangle has changed, nothing less and nothing beyond it.
    EXPECT_EQ(InkBounds(Image, Image.rect()), QRect(0, 0, 2, 2));
}

// ------------------------------------------------------- monochrome bitmap

TEST(MonochromeBitmapTest, TextLeavesOnlyBlackAndWhite)
{
    TBitmap Bitmap;
    Bitmap.SetMonochrome(true);
    Bitmap.SetSize(80, 20);
    Bitmap.Canvas().Font().SetColor(clBlack);
    Bitmap.Canvas().Font().SetHeight(-13);
    Bitmap.Canvas().TextOut(2, 2, QStringLiteral("Quick &Wavy gj"));
    // Comparing the whole set also demands that both colours occur: no grey from smoothing, but no
    // blank bitmap either.
    const std::set<TColor> Colors = ColorsIn(Bitmap.Image(), Bitmap.Image().rect());
    EXPECT_EQ(Colors, (std::set<TColor>{clBlack, clWhite}));
}

TEST(MonochromeBitmapTest, ColoursSnapByLuminance)
{
    struct Case {
        TColor Color;
        TColor Expected;
    };
    // The weights favour green, as in perceived brightness. Lime is white though its plain
    // average, 85, is below the grey 100 that turns black; fuchsia is black though its average,
    // 170, is above the grey 160 that turns white. A simple mean of the channels would fail on
    // both.
    const Case Cases[] = {
        {RGB(100, 100, 100), clBlack}, {RGB(160, 160, 160), clWhite}, {clRed, clBlack},
        {clLime, clWhite},             {clBlue, clBlack},             {clYellow, clWhite},
        {clAqua, clWhite},             {clFuchsia, clBlack},          {clNavy, clBlack},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Color);
        TBitmap Bitmap;
        Bitmap.SetMonochrome(true);
        Bitmap.SetSize(4, 4);
        Bitmap.Canvas().Brush().Color = C.Color;
        Bitmap.Canvas().FillRect(Rect(1, 1, 3, 3));
        EXPECT_EQ(PixelAt(Bitmap.Image(), 1, 1), C.Expected);
        // Outside the fill the bitmap keeps the white it started with.
        EXPECT_EQ(PixelAt(Bitmap.Image(), 0, 0), clWhite);

        // A colour bitmap turned monochrome snaps its pixels the same way.
        TBitmap Coloured;
        // The other way round from above: the colour is already there when the bitmap turns
        // monochrome, so the conversion of existing pixels must use the same rule as drawing.
        Coloured.SetSize(2, 2);
        Coloured.Canvas().SetPixel(0, 0, C.Color);
        Coloured.SetMonochrome(true);
        EXPECT_EQ(PixelAt(Coloured.Image(), 0, 0), C.Expected);
    }
}

TEST(MonochromeBitmapTest, CopiedColourSnaps)
{
    TBitmap Source;
    PaintDistinct(Source, 5, 5);
    TBitmap Mono;
    Mono.SetMonochrome(true);
    Mono.SetSize(5, 5);
    Mono.Canvas().Draw(0, 0, Source);
    // How the source colours divide between black and white is left to the luminance rule tested
    // above, so either one alone is accepted too. What matters here is that no other colour
    // survives the copy.
    const std::set<TColor> Colors = ColorsIn(Mono.Image(), Mono.Image().rect());
    EXPECT_TRUE(Colors == (std::set<TColor>{clBlack, clWhite}) || Colors == std::set<TColor>{clBlack}
                || Colors == std::set<TColor>{clWhite});
}

// ----------------------------------------------------------------- TextOut

TEST_F(CanvasTest, TextOutWithSolidBrushFillsTheCellFirst)
{
    // The brush style is left at its default, which has to be solid for the cell to be filled. The
    // changed area must equal the text's extent exactly, so neither fill nor glyphs may go beyond
    // it, and the pen ends at the cell's right edge on the same row.
    Reset(60, 24);
    Canvas.Brush().Color = clYellow;
    Canvas.Font().SetColor(clBlue);
    const QString Text = QStringLiteral("Hig");
    Canvas.TextOut(3, 2, Text);
    const TSize Extent = Canvas.TextExtent(Text);
    const QRect Cell(3, 2, Extent.cx, Extent.cy);
    EXPECT_EQ(ColorsIn(Image, Cell), (std::set<TColor>{clYellow, clBlue}));
    EXPECT_EQ(InkBounds(Image, Image.rect()), Cell);
    EXPECT_EQ(Canvas.PenPos(), (TPoint{3 + Extent.cx, 2}));
}

TEST_F(CanvasTest, TextOutWithClearBrushChangesOnlyGlyphs)
{
    Reset(60, 24);
    Canvas.Brush().Color = clYellow;
    // The yellow brush colour stays set, so a cell filled in spite of the clear style would add
    // yellow to the colours found.
    Canvas.Brush().Style = TBrushStyle::bsClear;
    Canvas.Font().SetColor(clBlue);
    const QString Text = QStringLiteral("Hig");
    Canvas.TextOut(3, 2, Text);
    const TSize Extent = Canvas.TextExtent(Text);
    EXPECT_EQ(ColorsIn(Image, Image.rect()), (std::set<TColor>{Back, clBlue}));
    const QRect Ink = InkBounds(Image, Image.rect());
    EXPECT_TRUE(QRect(3, 2, Extent.cx, Extent.cy).contains(Ink)) << Describe(Ink);
    // The glyphs sit on the baseline: "H" reaches the cap height and "g"
    // hangs below the baseline.
    const int Baseline = 2 + Canvas.Metrics().ascent();
    // Half the cap height is a loose bound that does not depend on the exact glyph shape, but
    // still fails if the text is placed by its top or bottom instead of its baseline. The row
    // numbered Baseline is the first one below it, where only the tail of "g" reaches.
    EXPECT_LT(Ink.top(), Baseline - Canvas.Metrics().capHeight() / 2);
    EXPECT_GE(Ink.bottom(), Baseline);
}

// A caption drawn again is drawn from the layout its measuring kept; that
// must give exactly the pixels Qt's drawText gives for the same line, in
// every script and direction, at whole and fractional ratios, the first
// time and from the kept layout after.
TEST(TextLineTest, DrawsTheVeryPixelsOfQtsDrawText)
{
    // Thai, Chinese, Arabic, mixed directions, an emoji outside the 16-bit range, an embedded
    // null, spaces alone and no text at all: cases where glyphs and characters do not match one to
    // one, or where the line has no ink.
    const char16_t* const Texts[] = {
        u"Plain Hy", u"\u0e17\u0e35\u0e48\u0e19\u0e35\u0e48 \u0e0d\u0e39", u"\u4e2d\u6587\u6807\u7b7e",
        u"\u0645\u0631\u062d\u0628\u0627 abc", u"abc \u0645\u0631\u062d\u0628\u0627", u"Smile \U0001F600",
        u"a\u0000b", u"   ", u"", u"Label \u0e17\u0e35\u0e48 \u4e2d\u6587 \U0001F600 end", u"Plain 123 (x) fi Hy!",
    };
    struct Style {
        const char* Name;
        TFontStyles Styles;
    };
    const Style Styles[] = {{"plain", {}},
                            {"bold italic", TFontStyles{fsBold} | TFontStyles{fsItalic}},
                            {"underlined", TFontStyles{fsUnderline}},
                            {"struck out and bold", TFontStyles{fsStrikeOut} | TFontStyles{fsBold}}};
    const Qt::LayoutDirection Directions[] = {Qt::LayoutDirectionAuto, Qt::LeftToRight, Qt::RightToLeft};
    for (const qreal Ratio : {1.0, 1.5}) {
        for (const Qt::LayoutDirection Direction : Directions) {
            for (const Style& S : Styles) {
                for (const char16_t* Raw : Texts) {
                    // A length of -1 makes fromUtf16 stop at the first null, which would cut
                    // "a\0b" down to "a". That text is recognised by its null in second place and
                    // gets its length given. For the empty string the first comparison already
                    // fails, so the second element is not read.
                    const QString Text = QString::fromUtf16(Raw, Raw[0] == 'a' && Raw[1] == 0 ? 3 : -1);
                    SCOPED_TRACE(Text.toStdString() + ", " + S.Name + ", ratio " + std::to_string(Ratio)
                                 + ", direction " + std::to_string(int(Direction)));
                    TFont Font;
                    Font.SetSize(12);
                    Font.SetStyle(S.Styles);
                    // A reference into Font, which is not changed from here on, so measuring, the
                    // expected drawing and both checked drawings use the same face.
                    const QFont& Q = Font.Handle();
                    const TLineMetrics M = MeasureLine(Q, Text);
                    // A white image with a painter in the line's font, black.
                    const auto Paint = [&](const std::function<void(QPainter&)>& Draw) {
                        // The size is in device pixels, rounded up: at ratio 1.5 the image is 240
                        // by 45. With the ratio set on it before painting, the painter still works
                        // in a space of 160 by 30, so the same coordinates serve both ratios.
                        QImage Image(qCeil(160 * Ratio), qCeil(30 * Ratio), QImage::Format_ARGB32_Premultiplied);
                        Image.setDevicePixelRatio(Ratio);
                        Image.fill(Qt::white);
                        QPainter P(&Image);
                        P.setLayoutDirection(Direction);
                        P.setFont(Q);
                        P.setPen(Qt::black);
                        Draw(P);
                        // The painter has to finish before the image is handed back; it would
                        // otherwise still be active on the image while that is being returned.
                        P.end();
                        return Image;
                    };
                    const QImage Expected = Paint([&](QPainter& P) {
                        QString Shown = Text;
                        // The reference has its null characters turned into U+0001 before drawText
                        // sees them, so DrawLine, which gets the text unchanged, must show a null
                        // just as drawText shows that character.
                        Shown.replace(QChar(0), QChar(1));
                        P.drawText(QRectF(5, 4, qreal(M.Width) + 1, M.Height),
                                   Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, Shown);
                    });
                    for (int Time = 0; Time < 2; ++Time) {
                        // drawText was given the top of the cell, DrawLine takes the baseline;
                        // adding the measured ascent to the same top of 4 makes the two meet.
                        const QImage Drawn = Paint([&](QPainter& P) { DrawLine(P, Q, 5, 4 + M.Ascent, Text, 0); });
                        EXPECT_EQ(Drawn, Expected) << (Time == 0 ? "first drawing" : "drawing again");
                    }
                }
            }
        }
    }
}

// ---------------------------------------------------------------- DrawText

class DrawTextTest : public CanvasTest {
protected:
    // Takes the place of the base fixture's SetUp, so the image is 200 by 60 from the start, with
    // room for several lines.
    void SetUp() override { Reset(200, 60); }

    // Draws Text in R and returns the ink bounds over the whole image.
    QRect Draw(const QString& Text, TRect R, uint32_t Flags)
    {
        // R is a copy, since DrawText takes the rectangle by reference and writes to it when
        // measuring; callers can reuse theirs. Nothing is cleared beforehand, so the ink returned
        // includes anything drawn since the last Reset.
        DrawText(Canvas, Text, R, Flags);
        return InkBounds(Image, Image.rect());
    }
};

// One row for CalcRectMeasuresWithoutDrawing. Lines is what the expected width and height are
// computed from, which makes an empty entry a blank line that counts towards the height, and an
// empty list a height of zero.
struct MeasureCase {
    const char* Text;
    uint32_t Flags;
    std::vector<const char*> Lines;  // as drawn, after accelerator marks go
};

const MeasureCase MeasureCases[] = {
    {"File", 0, {"File"}},
    {"&File", 0, {"File"}},
    {"Fi&le", 0, {"File"}},
    {"&&File", 0, {"&File"}},
    {"a&&b&c", 0, {"a&bc"}},
    {"&File", DT_NOPREFIX, {"&File"}},
    {"&&File", DT_NOPREFIX, {"&&File"}},
    {"one\ntwo longer", 0, {"one", "two longer"}},
    {"first line\r\nsecond", 0, {"first line", "second"}},
    {"a\n\nb", 0, {"a", "", "b"}},
    {"a\r\n\r\nb", 0, {"a", "", "b"}},
    {"&one\nt&wo", 0, {"one", "two"}},
    {"", 0, {}},
    {"", DT_WORDBREAK, {}},
};

TEST_F(DrawTextTest, CalcRectMeasuresWithoutDrawing)
{
    for (const MeasureCase& C : MeasureCases) {
        SCOPED_TRACE(::testing::Message() << '"' << C.Text << "\" flags " << C.Flags);
        const QString Text = QString::fromUtf8(C.Text);
        // The expected width is that of the widest line and stays 0 for the empty text; the height
        // is one line height per entry. For "one\ntwo longer" that is the width of "two longer"
        // and two lines.
        int Widest = 0;
        for (const char* Line : C.Lines)
            Widest = std::max(Widest, TW(QString::fromUtf8(Line)));
        const int Height = LineHeight() * static_cast<int>(C.Lines.size());

        TRect R = Rect(5, 7, 5 + 150, 7 + 40);
        EXPECT_EQ(DrawText(Canvas, Text, R, C.Flags | DT_CALCRECT), Height);
        // Left and top stay put; right and bottom are replaced. The rectangle given is larger than
        // the text, so this also shows that measuring shrinks it.
        EXPECT_EQ(R, Rect(5, 7, 5 + Widest, 7 + Height));
        EXPECT_TRUE(InkBounds(Image, Image.rect()).isEmpty());

        // Measuring needs no surface.
        TCanvas Bare;
        TRect BareR = Rect(5, 7, 5 + 150, 7 + 40);
        EXPECT_EQ(DrawText(Bare, Text, BareR, C.Flags | DT_CALCRECT), Height);
        // Comparing with the rectangle found above ties both canvases to one result: a canvas
        // without an image must measure just like the attached one.
        EXPECT_EQ(BareR, R);
    }
}

TEST_F(DrawTextTest, WordBreakFillsLinesGreedily)
{
    struct Case {
        const char* Text;
        const char* WidthOf;  // the rectangle is as wide as this text, plus Extra
        int Extra;
        std::vector<const char*> Lines;
    };
    const Case Cases[] = {
        // Where a break hangs on exact widths the words are equal, one letter
        // repeated.
        {"aaa bbb ccc", "aaa bbb ccc", 0, {"aaa bbb ccc"}},
        {"aaa aaa aaa", "aaa aaa", 0, {"aaa aaa", "aaa"}},
        {"aaa aaa aaa", "aaa aaa", -1, {"aaa", "aaa", "aaa"}},
        {"aaa bbb ccc", "aaa", 0, {"aaa", "bbb", "ccc"}},
        {"aaa    bbb", "aaa", 0, {"aaa", "bbb"}},
        // A word wider than the line keeps its own line whole.
        {"aaa bbbbbbbbbbbbbbbb ccc", "aaa", 0, {"aaa", "bbbbbbbbbbbbbbbb", "ccc"}},
        {"aaa aaa\naaa aaa", "aaa aaa", 0, {"aaa aaa", "aaa aaa"}},
        {"aaa aaa\naaa aaa", "aaa", 0, {"aaa", "aaa", "aaa", "aaa"}},
        {"aaa bbb\n\nccc", "aaa", 0, {"aaa", "bbb", "", "ccc"}},
        {"&aaa b&&b", "aaa", 0, {"aaa", "b&b"}},
        {"aaa bbb", "", 0, {"aaa", "bbb"}},
    };
    for (const Case& C : Cases) {
        // Giving the width as a text keeps the table independent of the font. Extra of -1 tests
        // the limit: "aaa aaa" fits in exactly its own width, but with one pixel less each word
        // gets its own line.
        const int Width = TW(QString::fromUtf8(C.WidthOf)) + C.Extra;
        SCOPED_TRACE(::testing::Message() << '"' << C.Text << "\" in " << Width);
        int Widest = 0;
        for (const char* Line : C.Lines)
            Widest = std::max(Widest, TW(QString::fromUtf8(Line)));
        const int Height = LineHeight() * static_cast<int>(C.Lines.size());
        TRect R = Rect(3, 4, 3 + Width, 4 + 5);
        EXPECT_EQ(DrawText(Canvas, QString::fromUtf8(C.Text), R, DT_WORDBREAK | DT_CALCRECT), Height);
        // The width reported is that of the widest line, not of the rectangle given. It is smaller
        // when lines fall short and larger when a single word does not fit, as with the long word
        // in a column of "aaa". Spaces at a break count for neither line.
        EXPECT_EQ(R, Rect(3, 4, 3 + Widest, 4 + Height));
    }
}

// The breaks of a line measured whole at every word, word by word: what the
// word break gives, however it gets there.
std::vector<QString> BreaksMeasuredWhole(const QFontMetrics& Metrics, const QString& Text, int MaxWidth)
{
    // Takes as many words as fit, measuring from Start to the end of each candidate word in one
    // piece, because kerning and shaping make a line's width differ from the sum of its words. For
    // "aa bb cc" with room for "aa bb", Fit goes 2, then 5; the third try is too wide, so the line
    // is "aa bb" and the next starts at "cc".
    std::vector<QString> Lines;
    const int N = static_cast<int>(Text.size());
    int Start = 0;
    while (Start < N) {
        int Fit = -1;
        int I = Start;
        while (I < N) {
            // Applies only where the text itself begins with a space, since later lines start on a
            // word. The space is stepped over so the first candidate is never empty, yet it stays
            // part of the line because measuring still begins at Start.
            if (I == Start && Text[I] == QLatin1Char(' '))
                ++I;
            int End = I;
            while (End < N && Text[End] != QLatin1Char(' '))
                ++End;
            // Fit is -1 until one word has been taken, so the first word is accepted however wide
            // it is. This is what keeps a long word whole and guarantees that every line moves
            // forward.
            if (Fit >= 0 && Metrics.horizontalAdvance(Text.mid(Start, End - Start)) > MaxWidth)
                break;
            Fit = End;
            I = End;
            while (I < N && Text[I] == QLatin1Char(' '))
                ++I;
        }
        // The line ends at its last fitting word. The spaces after it go neither into this line
        // nor the next, and trailing spaces at the end of the text give no extra line.
        Lines.push_back(Text.mid(Start, Fit - Start));
        Start = Fit;
        while (Start < N && Text[Start] == QLatin1Char(' '))
            ++Start;
    }
    return Lines;
}

TEST_F(DrawTextTest, WordBreakAgreesWithMeasuringEveryLineWhole)
{
    // The seed is fixed and mt19937's output is set by the standard, so each run tries the same
    // texts and a failure can be repeated.
    std::mt19937 Random(18);
    // Letters chosen to make widths awkward: pairs that kern, f and i that may join, a combining
    // accent, and Hebrew and Arabic letters that run the other way. Adding up single widths goes
    // wrong on such text.
    const QString Alphabet = QStringLiteral("aefilmrtwWAV.,fi\u00e9\u0301\u05d0\u0627");
    for (int Round = 0; Round < 60; ++Round) {
        QString Text;
        const int Words = 1 + int(Random() % 40);
        for (int W = 0; W < Words; ++W) {
            // Every word is preceded by one to three spaces, so the text also starts with a space
            // and meets the leading-space rule of BreaksMeasuredWhole. Every fourth round adds
            // trailing spaces as well.
            Text += QString(int(Random() % 3 == 0 ? 1 + Random() % 3 : 1), QLatin1Char(' '));
            for (int L = int(1 + Random() % 9); L > 0; --L)
                Text += Alphabet[int(Random() % Alphabet.size())];
        }
        if (Round % 4 == 0)
            Text += QStringLiteral("  ");
        const int Whole = TW(Text);
        // Starts at 0, where each word stands alone, and goes up to about the full width, where
        // nothing breaks. The step grows with the text: a width of 500 gives steps of 21, while
        // texts narrower than 25 pixels are tried at every pixel.
        for (int Width = 0; Width <= Whole + 2; Width += 1 + Whole / 25) {
            SCOPED_TRACE(::testing::Message() << '"' << Text.toStdString() << "\" in " << Width);
            int Widest = 0;
            // Each line as tall as Qt lays it out: the Arabic letters come
            // from a fallback font taller than the label's own.
            int Height = 0;
            const std::vector<QString> Lines = BreaksMeasuredWhole(Canvas.Metrics(), Text, Width);
            for (const QString& Line : Lines) {
                Widest = std::max(Widest, TW(Line));
                Height += Canvas.TextHeight(Line);
            }
            TRect R = Rect(0, 0, Width, 5);
            DrawText(Canvas, Text, R, DT_WORDBREAK | DT_CALCRECT | DT_NOPREFIX);
            // DrawText does not hand out its lines, so they are compared through their widest
            // width and the sum of their heights.
            EXPECT_EQ(R, Rect(0, 0, Widest, Height));
        }
    }
}

TEST_F(DrawTextTest, WrappedSentenceStaysInsideItsColumn)
{
    const QString Sentence = QStringLiteral("The quick brown fox jumps over the lazy dog");
    const TRect Column = Rect(10, 2, 70, 58);
    TRect Measured = Column;
    // Measures into a copy, because Column is needed unchanged for the real drawing. The number of
    // lines follows from the height, which is valid as this text needs no taller fallback font.
    DrawText(Canvas, Sentence, Measured, DT_WORDBREAK | DT_CALCRECT);
    const int Lines = Measured.Height() / LineHeight();
    EXPECT_GE(Lines, 3);
    EXPECT_EQ(Measured.Height(), Lines * LineHeight());
    EXPECT_LE(Measured.Width(), Column.Width());

    const QRect Ink = Draw(Sentence, Column, DT_WORDBREAK);
    EXPECT_TRUE(ToQRect(Column).contains(Ink)) << Describe(Ink);
    // Ink in the band of the last line and none below it.
    const int LastTop = Column.Top + (Lines - 1) * LineHeight();
    EXPECT_FALSE(InkBounds(Image, QRect(0, LastTop, 200, LineHeight())).isEmpty());
    // The band reaches past the bottom of the image, which InkBounds cuts off. Together with the
    // check before it this shows that drawing uses as many lines as measuring reported.
    EXPECT_TRUE(InkBounds(Image, QRect(0, LastTop + LineHeight(), 200, 60)).isEmpty());
}

TEST_F(DrawTextTest, TabsAdvanceToMultiplesOfEightAverageCharacters)
{
    const int Stop = 8 * Canvas.Metrics().averageCharWidth();
    struct Case {
        const char* Text;
        const char* BeforeLastTab;
        int Stops;  // tab stops passed before Tail starts
        const char* Tail;
    };
    // A tab goes to the next multiple of Stop after the text before it. With "aa\t\tbc" the first
    // tab ends at one stop and the second at two, so "bc" starts at 2 * Stop. Twelve x are meant
    // to pass the first stop, so one tab takes them to the second. For "a\t" the tab itself counts
    // towards the width.
    const Case Cases[] = {
        {"\tb", "", 1, "b"},
        {"a\tb", "a", 1, "b"},
        {"\t\tb", "\t", 2, "b"},
        {"aa\t\tbc", "aa\t", 2, "bc"},
        {"xxxxxxxxxxxx\tb", "xxxxxxxxxxxx", 2, "b"},
        {"&a\tb", "a", 1, "b"},
        {"a\t", "a", 1, ""},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Text);
        // Guards the table against a font whose widths would move a stop.
        const QString Before = QString::fromUtf8(C.BeforeLastTab);
        // Texts that contain a tab already are left out, because where they end depends on a stop
        // and not on glyph widths alone.
        if (!Before.contains(QLatin1Char('\t'))) {
            ASSERT_LT(TW(Before), C.Stops * Stop);
        }
        TRect R = Rect(0, 0, 200, 20);
        DrawText(Canvas, QString::fromUtf8(C.Text), R, DT_EXPANDTABS | DT_CALCRECT);
        EXPECT_EQ(R.Right, C.Stops * Stop + TW(QString::fromUtf8(C.Tail)));
    }

    // The drawn glyph after a tab starts at the stop.
    const QRect Ink = Draw(QStringLiteral("\tH"), Rect(4, 2, 200, 40), DT_EXPANDTABS);
    // Stops count from the rectangle's left edge, here 4, not from the image's. The two pixels of
    // slack allow for the blank space a glyph carries on its left.
    EXPECT_GE(Ink.left(), 4 + Stop);
    EXPECT_LE(Ink.left(), 4 + Stop + 2);
}

TEST_F(DrawTextTest, LinesStackAtTheLineHeight)
{
    const int H = LineHeight();
    for (const char* Text : {"A\nA\nA", "A\r\nA\r\nA"}) {
        SCOPED_TRACE(Text);
        Reset(200, 60);
        Draw(QString::fromUtf8(Text), Rect(2, 1, 100, 60), 0);
        // Ink of the first row, starting at the rectangle's top of 1. The same letter on each row
        // means the other two must have the same box moved down by whole line heights. With "\r\n"
        // it also shows that the carriage return neither draws nor adds a row.
        const QRect First = InkBounds(Image, QRect(0, 1, 200, H));
        ASSERT_FALSE(First.isEmpty());
        for (int Line = 1; Line < 3; ++Line)
            EXPECT_EQ(InkBounds(Image, QRect(0, 1 + Line * H, 200, H)), First.translated(0, Line * H));
    }
}

TEST_F(DrawTextTest, AlignsEachLineWithinTheRectangle)
{
    const TRect R = Rect(20, 3, 180, 55);
    // Two lines of very different width, so aligning the text as one block, and not line by line,
    // would put the short one in the wrong place.
    const char* Lines[] = {"Wide line of text", "ab"};
    const QString Text = QString::fromLatin1(Lines[0]) + QLatin1Char('\n') + QString::fromLatin1(Lines[1]);
    const int H = LineHeight();
    for (uint32_t Flags : {DT_LEFT, DT_CENTER, DT_RIGHT}) {
        SCOPED_TRACE(Flags);
        Reset(200, 60);
        Draw(Text, R, Flags);
        for (int Line = 0; Line < 2; ++Line) {
            SCOPED_TRACE(Lines[Line]);
            const QRect Ink = InkBounds(Image, QRect(0, R.Top + Line * H, 200, H));
            ASSERT_FALSE(Ink.isEmpty());
            switch (Flags) {
            case DT_LEFT:
                EXPECT_GE(Ink.left(), R.Left);
                EXPECT_LE(Ink.left(), R.Left + 2);
                break;
            case DT_RIGHT:
                // The rectangle's right edge is excluded, so the last column ink may use is Right
                // - 1 = 179; down to 177 is accepted for the blank space at a glyph's side.
                EXPECT_LE(Ink.right(), R.Right - 1);
                EXPECT_GE(Ink.right(), R.Right - 3);
                break;
            default: {
                // QRect::right() is the last ink pixel, hence the 1 added to get the true middle:
                // ink from 90 to 109 has its centre at 100, which is also the middle of 20 and
                // 180.
                const double InkCentre = (Ink.left() + Ink.right() + 1) / 2.0;
                const double RectCentre = (R.Left + R.Right) / 2.0;
                EXPECT_NEAR(InkCentre, RectCentre, 2.0);
            }
            }
        }
    }
}

// Glyph bearings make ink bounds loose; the exact rule is that the text's
// advance ends at the right edge.
TEST_F(DrawTextTest, RightAlignedTextEndsAtTheRightEdge)
{
    const TRect R = Rect(20, 3, 180, 30);
    for (const char* Text : {"Wide line of text", "&File", "x", "Tail g"}) {
        SCOPED_TRACE(Text);
        const QString S = QString::fromUtf8(Text);
        Reset(200, 60);
        Draw(S, R, DT_RIGHT);
        const QImage Right = Image.copy();
        Reset(200, 60);
        // Draws the text again, left-aligned, from where its advance would have to start in order
        // to end at the right edge. The width is taken without accelerator marks, since a mark
        // takes no room, while the text keeps its mark so that both images have the underline.
        // Equal images mean the positions agree to the pixel.
        Draw(S, Rect(R.Right - TW(StripAccelChars(S)), R.Top, R.Right, R.Bottom), DT_LEFT);
        EXPECT_TRUE(Right == Image);
    }
}

TEST_F(DrawTextTest, OutputIsClippedToTheRectangle)
{
    const QString Long = QStringLiteral("&Much longer than the box, in every way gjpq");
    // Too narrow for the text and three pixels lower than a line, so drawing has to be cut at the
    // side and at the bottom in every mode; when words wrap, the second line lies wholly below.
    const TRect R = Rect(30, 10, 90, 10 + LineHeight() - 3);
    for (uint32_t Flags : {DT_LEFT, DT_CENTER, DT_RIGHT, DT_WORDBREAK, DT_EXPANDTABS}) {
        SCOPED_TRACE(Flags);
        Reset(200, 60);
        const QRect Ink = Draw(Long, R, Flags);
        EXPECT_FALSE(Ink.isEmpty());
        EXPECT_TRUE(ToQRect(R).contains(Ink)) << Describe(Ink);
    }
    Reset(200, 60);
    // Left equals right, so there is no room for a single pixel and nothing may be drawn.
    EXPECT_TRUE(Draw(Long, Rect(30, 10, 30, 40), 0).isEmpty()) << "empty rectangle";
}

TEST_F(DrawTextTest, DrawsInTheFontColourWithoutSmoothing)
{
    Canvas.Font().SetColor(clMaroon);
    Draw(QStringLiteral("&Smooth? gjW"), Rect(0, 0, 200, 60), 0);
    // Background and font colour and nothing between them; the accelerator's underline has to use
    // the font colour too.
    EXPECT_EQ(ColorsIn(Image, Image.rect()), (std::set<TColor>{Back, clMaroon}));
}

TEST_F(DrawTextTest, UnderlinesOnlyTheAccelerator)
{
    // Finds the underline by difference: the text is drawn with its marks, then without marks and
    // with DT_NOPREFIX, and what differs can only be the underline. This needs no knowledge of
    // glyph shapes, but relies on marks leaving the glyph positions alone.
    struct Case {
        const char* Text;
        uint32_t Flags;
        const char* Plain;  // the same text drawn with no accelerator marks
        int Line;           // line and position of the underlined character; -1: none
        int Index;
    };
    const Case Cases[] = {
        {"&File", 0, "File", 0, 0},
        {"Fi&le", 0, "File", 0, 2},
        {"Wi&de", 0, "Wide", 0, 2},
        {"&&File", 0, "&File", -1, -1},
        {"&File", DT_NOPREFIX, "&File", -1, -1},
        {"&a&b", 0, "ab", 0, 1},
        {"&one\nt&wo", 0, "one\ntwo", 1, 1},
        {"&one\ntwo", 0, "one\ntwo", 0, 0},
        {"a &bc def", DT_WORDBREAK, "a bc def", 0, 2},
    };
    const TRect R = Rect(4, 2, 190, 58);
    const int H = LineHeight();
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Text);
        Reset(200, 60);
        Draw(QString::fromUtf8(C.Text), R, C.Flags);
        const QImage Marked = Image.copy();
        Reset(200, 60);
        const QString Plain = QString::fromUtf8(C.Plain);
        // DT_NOPREFIX keeps a literal ampersand in Plain, as in "&File", from being taken as a
        // mark in the comparison drawing.
        Draw(Plain, R, C.Flags | DT_NOPREFIX);

        QRect Diff;
        for (int Y = 0; Y < 60; ++Y)
            for (int X = 0; X < 200; ++X)
                if (PixelAt(Marked, X, Y) != At(X, Y))
                    Diff |= QRect(X, Y, 1, 1);
        // A doubled ampersand, or marks switched off, means no underline, so both drawings must be
        // identical.
        if (C.Line < 0) {
            EXPECT_TRUE(Diff.isEmpty()) << Describe(Diff);
            continue;
        }
        const QString Line = Plain.split(QLatin1Char('\n')).at(C.Line);
        // The width of the text before the marked character gives its left edge. For "Fi&le" that
        // is 4 plus the width of "Fi", and the underline may span the width of "l" in the rows
        // from the ascent down to the end of the line.
        const int Left = R.Left + TW(Line.left(C.Index));
        // Below the glyphs' bottom row, which is the row above the baseline.
        const QRect Under(Left, R.Top + C.Line * H + Canvas.Metrics().ascent(), TW(Line.mid(C.Index, 1)),
                          H - Canvas.Metrics().ascent());
        EXPECT_FALSE(Diff.isEmpty());
        EXPECT_TRUE(Under.contains(Diff)) << Describe(Diff) << " outside " << Describe(Under);
        // A line, not a dot.
        EXPECT_GE(Diff.width(), Under.width() - 1);
    }
}

// ------------------------------------------------------------ accelerators

TEST(AccelTest, StripsMarksAndFindsTheLastAccelerator)
{
    struct Case {
        const char* Text;
        const char* Stripped;
        char Accel;  // 0: none
    };
    // A doubled ampersand is a literal one and a single one marks the character after it. Read
    // from the left, "&&&x" is a literal "&" followed by a marked x. When several are marked the
    // last wins, so "&a&b" gives b. An ampersand at the end or before a line break is dropped and
    // marks nothing, while the line break stays.
    const Case Cases[] = {
        {"&File", "File", 'F'},
        {"File", "File", 0},
        {"Save &As", "Save As", 'A'},
        {"&&File", "&File", 0},
        {"Fish && &Chips", "Fish & Chips", 'C'},
        {"&a&b", "ab", 'b'},
        {"&&&x", "&x", 'x'},
        {"&x&&", "x&", 'x'},
        {"a&&", "a&", 0},
        {"x&", "x", 0},
        {"&", "", 0},
        {"&&", "&", 0},
        {"", "", 0},
        {"&1 two", "1 two", '1'},
        {"line&\n&next", "line\nnext", 'n'},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Text);
        const QString Text = QString::fromUtf8(C.Text);
        EXPECT_EQ(StripAccelChars(Text), QString::fromUtf8(C.Stripped));
        if (C.Accel == 0) {
            // No accelerator is reported as a null character, and IsAccel must then refuse every
            // key tried, even letters that do occur in the text but are not marked.
            EXPECT_TRUE(AccelChar(Text).isNull());
            for (char Key : {'&', 'a', 'x', 'F'})
                EXPECT_FALSE(IsAccel(QLatin1Char(Key), Text)) << Key;
            continue;
        }
        const QChar Accel = QLatin1Char(C.Accel);
        EXPECT_EQ(AccelChar(Text), Accel);
        // Either case of the key matches; for a digit such as 1 both are the same character. An
        // ampersand is refused even where the text shows one, and z because no row marks it.
        EXPECT_TRUE(IsAccel(Accel.toUpper(), Text));
        EXPECT_TRUE(IsAccel(Accel.toLower(), Text));
        EXPECT_FALSE(IsAccel(QLatin1Char('&'), Text));
        EXPECT_FALSE(IsAccel(QLatin1Char('z'), Text));
    }
}

}  // namespace
