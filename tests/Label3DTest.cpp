// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The 3D label: fringes, disabled looks, placement, and what its setters do.
#include "Label3D.h"
#include "PaintHelpers.h"

#include <gtest/gtest.h>

using namespace lp;
using namespace lp::test;

namespace {

// Checks the pixels the 3D label paints and the repaints its setters ask for. The fixture builds
// one navy label with spare room around its caption, Glyphs() turns a plain painting of it into a
// mask of caption pixels, and ExpectComposition() compares other paintings with that mask shifted
// by one pixel. The mask fits only paintings of the same size and text, so a test settles the
// label's size before it calls Glyphs(). Style and enabled state stay on the shared label from one
// PaintAs() to the next.
class CountingLabel3D : public TLabel3D {
public:
    using TLabel3D::TLabel3D;
    // Counts first, then forwards, so the label still behaves as usual. Calls made while the
    // TLabel3D constructor runs go to the base version and are not counted.
    void Invalidate() override
    {
        ++Invalidations;
        TLabel3D::Invalidate();
    }
    // The fixture's own setters can raise this before a test starts, so a test sets it to zero
    // before it measures.
    int Invalidations = 0;
};

class Label3DTest : public ::testing::Test {
protected:
    Label3DTest()
    {
        // Constructed with Owner as its owner; the fixture itself does not delete it.
        Label = new CountingLabel3D(&Owner);
        Label->Font().SetName(QStringLiteral("Arial"));
        Label->Font().SetHeight(-19);
        Label->Font().SetStyle(fsBold);
        Label->Font().SetColor(clNavy);
        Label->SetCaption(QStringLiteral("Label 3D"));
        // Turned off after font and caption are set and before the bounds are, so that the six
        // extra pixels in each direction are not measured away again. They leave room for the
        // copies beside the caption.
        Label->SetAutoSize(false);
        Label->SetBounds(0, 0, Label->Width() + 6, Label->Height() + 6);
        Label->SetLeft(0);
    }

    QImage PaintAs(TEffect Style, bool Enabled = true)
    {
        // Both values are set on each call, so a painting does not depend on the call before it:
        // leaving out Enabled enables the label again.
        Label->SetStyle3D(Style);
        Label->SetEnabled(Enabled);
        return PaintControl(*Label);
    }

    // The caption's own pixels, taken from the plain style.
    std::function<bool(int, int)> Glyphs()
    {
        const QImage Plain = PaintAs(eNormal);
        const TColor Ink = ColorToRGB(clNavy);
        // The image and the ink are captured by value, so the mask stays as it was while the label
        // is later painted in other styles.
        return [Plain, Ink](int X, int Y) { return PixelAt(Plain, X, Y) == Ink; };
    }

    TComponent Owner{nullptr};
    CountingLabel3D* Label;
};

// What every pixel must be: the caption last, over the up-left copy, over the
// down-right copy, over the background.
void ExpectComposition(const QImage& Image, const std::function<bool(int, int)>& Glyph, TColor Caption,
                       std::optional<TColor> UpLeft, std::optional<TColor> DownRight)
{
    // A caption pixel at (10, 5) puts its up-left copy at (9, 4) and its down-right copy at (11,
    // 6), hence the opposite signs in the lookups below. At the borders Glyph is asked about
    // points one step outside the image, such as -1 or the width, and must answer for them.
    int Wrong = 0;
    int Fringe = 0;
    for (int Y = 0; Y < Image.height(); ++Y) {
        for (int X = 0; X < Image.width(); ++X) {
            TColor Expected = Backdrop;
            if (Glyph(X, Y))
                Expected = Caption;
            else if (UpLeft && Glyph(X + 1, Y + 1))
                Expected = *UpLeft;
            else if (DownRight && Glyph(X - 1, Y - 1))
                Expected = *DownRight;
            if (Expected != Caption && Expected != Backdrop)
                ++Fringe;
            Wrong += PixelAt(Image, X, Y) != ColorToRGB(Expected) ? 1 : 0;
        }
    }
    EXPECT_EQ(Wrong, 0);
    // A count of wrong pixels alone would also pass with an empty mask. When a copy is expected,
    // at least one pixel of it must remain visible beside the caption.
    EXPECT_EQ(Fringe > 0, UpLeft || DownRight);
}

}  // namespace

TEST_F(Label3DTest, LoweredAndRaisedFringes)
{
    const auto Glyph = Glyphs();
    // This also proves the mask: every pixel must be either caption or backdrop, so a blended
    // glyph edge would fail here.
    ExpectComposition(PaintAs(eNormal), Glyph, clNavy, std::nullopt, std::nullopt);
    // Lowered: grey above-left, white below-right; raised the reverse.
    ExpectComposition(PaintAs(eLowered), Glyph, clNavy, clGray, clWhite);
    ExpectComposition(PaintAs(eRaised), Glyph, clNavy, clWhite, clGray);
}

TEST_F(Label3DTest, DisabledKeepsTheFringesAndGreysTheCaption)
{
    // The mask comes from the enabled label; disabling must change the colours but not move the
    // caption.
    const auto Glyph = Glyphs();
    // Plain and disabled: the caption once in grey text, no engraving copies.
    ExpectComposition(PaintAs(eNormal, false), Glyph, clGrayText, std::nullopt, std::nullopt);
    ExpectComposition(PaintAs(eLowered, false), Glyph, clGrayText, clGray, clWhite);
    ExpectComposition(PaintAs(eRaised, false), Glyph, clGrayText, clWhite, clGray);
}

TEST_F(Label3DTest, PlatformLabelDisabledIsEngravedInButtonColours)
{
    const auto Glyph = Glyphs();
    TLabel Plain(&Owner);
    Plain.SetAutoSize(false);
    // The same size, font and caption as the 3D label, so that its mask fits this label pixel for
    // pixel.
    Plain.SetBounds(0, 0, Label->Width(), Label->Height());
    Plain.SetFont(Label->Font());
    Plain.SetCaption(Label->Caption());
    Plain.SetTransparent(true);
    Plain.SetEnabled(false);
    // Engraving is two copies: the highlight one pixel down and right, and the shadow over it in
    // the caption's own place.
    ExpectComposition(PaintControl(Plain), Glyph, clBtnShadow, std::nullopt, clBtnHighlight);
}

TEST_F(Label3DTest, AutoSizedCopiesLoseTheirOuterEdges)
{
    // Must come before Glyphs(), or the mask would belong to the larger, hand-set size.
    Label->SetAutoSize(true);
    const auto Glyph = Glyphs();
    // The caption fills the control, so the copies are cut at its edges and
    // the measured size does not grow for them.
    const QImage Image = PaintAs(eLowered);
    EXPECT_EQ(Image.width(), Label->Canvas().TextWidth(QStringLiteral("Label 3D")));
    ExpectComposition(Image, Glyph, clNavy, clGray, clWhite);
}

TEST_F(Label3DTest, LayoutShiftsTheCaption)
{
    Label->SetHeight(60);
    const int LineHeight = Label->Canvas().TextHeight(QStringLiteral("L"));
    const auto Top = InkRows(PaintAs(eNormal));
    struct Case {
        TTextLayout Layout;
        int Height;
        int Shift;
    };
    // The shift is the free space: all of it for the bottom, half for the centre. With five rows
    // too few that is -5 and -5 / 2 = -2.
    const Case Cases[] = {
        {tlTop, 60, 0},
        {tlBottom, 60, 60 - LineHeight},
        {tlCenter, 60, (60 - LineHeight) / 2},
        // A caption taller than the control moves up, truncated toward zero.
        {tlCenter, LineHeight - 5, -2},
        {tlBottom, LineHeight - 5, -5},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(testing::Message() << "layout " << int(C.Layout) << " height " << C.Height);
        Label->SetHeight(C.Height);
        Label->SetLayout(C.Layout);
        const QImage Image = PaintControl(*Label);
        Label->SetLayout(tlTop);
        const QImage Reference = PaintControl(*Label);
        // Every row of the shifted image is the reference row it came from.
        for (int Y = 0; Y < Image.height(); ++Y) {
            // With a shift of -5, row 0 shows reference row 5. Rows whose source lies outside the
            // reference have nothing to compare with and are skipped.
            const int From = Y - C.Shift;
            if (From < 0 || From >= Reference.height())
                continue;
            ASSERT_EQ(Image.copy(0, Y, Image.width(), 1), Reference.copy(0, From, Image.width(), 1)) << "row " << Y;
        }
    }
    EXPECT_GE(Top.first, 0);
}

TEST_F(Label3DTest, ConstructorValuesAndBackground)
{
    TWinControl Parent(&Owner);
    // A red parent lets the opaque check below notice a label that takes its parent's colour.
    Parent.SetColor(clRed);
    TLabel3D Fresh(&Owner);
    Fresh.SetParent(&Parent);
    EXPECT_TRUE(Fresh.Transparent());
    EXPECT_FALSE(Fresh.ParentColor());
    EXPECT_EQ(Fresh.Style3D(), eNormal);
    EXPECT_EQ(Fresh.Color(), clWindow);
    // Transparent: only the caption is drawn over what lies behind.
    Fresh.SetCaption(QString());
    EXPECT_EQ(CountPixels(PaintControl(Fresh), [](int, int) { return true; }), CountColor(PaintControl(Fresh), Backdrop));
    // Opaque: clWindow, whatever the parent's colour.
    Fresh.SetTransparent(false);
    EXPECT_EQ(PixelAt(PaintControl(Fresh), 0, 0), ColorToRGB(clWindow));
}

TEST_F(Label3DTest, SettersInvalidateOnlyOnChange)
{
    struct Case {
        const char* Name;
        std::function<void(TLabel3D&)> Set;
    };
    // The cases share one label and their changes add up, so each new case needs a property value
    // the label does not hold yet. The font case changes the nested object, and the notice still
    // has to reach the label.
    const Case Cases[] = {
        {"Style3D", [](TLabel3D& L) { L.SetStyle3D(eRaised); }},
        {"Alignment", [](TLabel3D& L) { L.SetAlignment(taCenter); }},
        {"Layout", [](TLabel3D& L) { L.SetLayout(tlBottom); }},
        {"ShowAccelChar", [](TLabel3D& L) { L.SetShowAccelChar(false); }},
        {"Transparent", [](TLabel3D& L) { L.SetTransparent(false); }},
        {"Color", [](TLabel3D& L) { L.SetColor(clYellow); }},
        {"Enabled", [](TLabel3D& L) { L.SetEnabled(false); }},
        {"Caption", [](TLabel3D& L) { L.SetCaption(QStringLiteral("Other")); }},
        {"Font", [](TLabel3D& L) { L.Font().SetColor(clRed); }},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        Label->Invalidations = 0;
        C.Set(*Label);
        EXPECT_EQ(Label->Invalidations, 1);
        Label->Invalidations = 0;
        C.Set(*Label);
        EXPECT_EQ(Label->Invalidations, 0) << "the same value again repaints";
    }
}
