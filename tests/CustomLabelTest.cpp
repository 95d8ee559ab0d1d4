// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The platform label: auto-size, change reactions, parent following and the
// accelerator that moves the focus.
#include "StdCtrls.h"
#include "PaintHelpers.h"

#include <gtest/gtest.h>

#include <vector>

using namespace lp;
using namespace lp::test;

namespace {

// Records the order of repaint requests and sizes.
class RecordingLabel : public TLabel {
public:
    using TLabel::TLabel;
    // The width is recorded before the base call, so an entry tells which came first: the old
    // width means the repaint was requested before the bounds were fitted, the new width means
    // after.
    void Invalidate() override
    {
        Events.push_back("invalidate@" + std::to_string(Width()));
        TLabel::Invalidate();
    }
    std::vector<std::string> Events;
};

class FocusTarget : public TWinControl {
public:
    using TWinControl::TWinControl;
    // Counts the request without calling the base, so a test can tell how often the label asked
    // for the focus while no real focus moves.
    void SetFocus() override { ++FocusRequests; }
    int FocusRequests = 0;
};

class CustomLabelTest : public ::testing::Test {
protected:
    // Must stay above Label, whose initializer passes the address of Owner; members are
    // initialized in the order they are declared.
    TComponent Owner{nullptr};
    TLabel* Label = new TLabel(&Owner);
    int Space() const { return Label->Canvas().TextWidth(QStringLiteral(" ")); }
    // Measured through the label's canvas at the moment of the call, so after a font change it
    // gives the new line height, not the one from the start of the test.
    int LineHeight() const { return Label->Canvas().TextHeight(QStringLiteral(" ")); }
};

}  // namespace

TEST_F(CustomLabelTest, StartsAsPlatformLabel)
{
    TLabel Fresh(&Owner);
    // This is the size before any caption is set, even though auto-size is on. The reading test
    // below relies on the same 65 to show that no fit has happened.
    EXPECT_EQ(Fresh.Width(), 65);
    EXPECT_EQ(Fresh.Height(), 17);
    EXPECT_TRUE(Fresh.AutoSize());
    EXPECT_TRUE(Fresh.ShowAccelChar());
    EXPECT_FALSE(Fresh.Transparent());
    EXPECT_FALSE(Fresh.WordWrap());
    EXPECT_EQ(Fresh.Alignment(), taLeftJustify);
    EXPECT_EQ(Fresh.Layout(), tlTop);
    EXPECT_EQ(Fresh.Color(), clWindow);
    EXPECT_TRUE(Fresh.ParentColor());
}

TEST_F(CustomLabelTest, AutoSizeMeasuresTheCaption)
{
    struct Case {
        const char* Caption;
        bool ShowAccelChar;
        const char* MeasuredAs;
    };
    // An empty caption, and a lone accelerator mark, still take one line.
    const Case Cases[] = {
        {"", true, " "},
        {"&", true, " "},
        {"&", false, "&"},
        {"&Open", true, "Open"},
        {"&Open", false, "&Open"},
        {"Fish && Chips", true, "Fish & Chips"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Caption);
        // Makes the case's caption a real change. Cases two and three both use "&", so without
        // this step the third would set the text the label already holds.
        Label->SetCaption(QStringLiteral("x"));
        Label->SetShowAccelChar(C.ShowAccelChar);
        Label->SetCaption(QString::fromUtf8(C.Caption));
        // The expected width comes from the label's own canvas, so the test holds for whatever
        // font is installed. "&Open" must measure as "Open" with accelerators on, and with the
        // ampersand when they are off.
        EXPECT_EQ(Label->Width(), Label->Canvas().TextWidth(QString::fromUtf8(C.MeasuredAs)));
        EXPECT_EQ(Label->Height(), LineHeight());
    }
}

TEST_F(CustomLabelTest, RightAlignedAutoSizeKeepsTheRightEdge)
{
    // Auto-size is off while the bounds are given, so they stay as set: the right edge is at 100 +
    // 65 = 165.
    Label->SetAutoSize(false);
    Label->SetBounds(100, 10, 65, 17);
    Label->SetAlignment(taRightJustify);
    Label->SetAutoSize(true);
    Label->SetCaption(QStringLiteral("A much longer caption"));
    EXPECT_EQ(Label->Left() + Label->Width(), 165);
    EXPECT_GT(Label->Width(), 65);

    Label->SetAlignment(taLeftJustify);
    Label->SetCaption(QStringLiteral("Short"));
    // With left alignment the left edge holds instead. It stays where the long caption pushed it,
    // although the text is now shorter and the right edge moves in.
    EXPECT_EQ(Label->Left(), 165 - Label->Canvas().TextWidth(QStringLiteral("A much longer caption")));
}

TEST_F(CustomLabelTest, WordWrapBreaksWithinTheWidth)
{
    Label->SetAutoSize(false);
    // The width to break within has to be in place before wrapping and auto-size are switched on;
    // otherwise the fit would start from the width of the whole caption on one line.
    Label->SetWidth(80);
    Label->SetCaption(QStringLiteral("one two three four five six"));
    Label->SetWordWrap(true);
    Label->SetAutoSize(true);
    EXPECT_LE(Label->Width(), 80);
    EXPECT_GE(Label->Height(), 2 * LineHeight());
    EXPECT_EQ(Label->Height() % LineHeight(), 0);
}

TEST_F(CustomLabelTest, ChangesRepaintAndResizeInOrder)
{
    auto* L = new RecordingLabel(&Owner);
    L->SetCaption(QStringLiteral("ab"));
    const int Narrow = L->Width();
    L->Events.clear();
    // The caption repaints first, then fits the bounds.
    L->SetCaption(QStringLiteral("a much wider caption"));
    // One entry also means that the resize after the repaint asks for no second one. ASSERT stops
    // the test here, because the next line reads the first element.
    ASSERT_EQ(L->Events.size(), 1u);
    EXPECT_EQ(L->Events[0], "invalidate@" + std::to_string(Narrow));
    // Word wrap fits the bounds first, then repaints.
    L->Events.clear();
    L->SetWordWrap(true);
    ASSERT_EQ(L->Events.size(), 1u);
    // The width is read after the call, so a match shows that the bounds were already final when
    // the repaint was requested.
    EXPECT_EQ(L->Events[0], "invalidate@" + std::to_string(L->Width()));
    // Switching auto-size off keeps the size and paints nothing.
    L->Events.clear();
    const int Before = L->Width();
    L->SetAutoSize(false);
    L->SetCaption(QStringLiteral("x"));
    EXPECT_EQ(L->Width(), Before);
}

TEST_F(CustomLabelTest, NoAutoSizeWhileReading)
{
    Label->SetComponentState(csReading, true);
    Label->SetComponentState(csLoading, true);
    Label->SetCaption(QStringLiteral("Stored caption"));
    EXPECT_EQ(Label->Width(), 65);
    // Only csReading is cleared by hand. The fit to the stored caption is expected by the time
    // Loaded() returns.
    Label->SetComponentState(csReading, false);
    Label->Loaded();
    EXPECT_EQ(Label->Width(), Label->Canvas().TextWidth(QStringLiteral("Stored caption")));
}

TEST_F(CustomLabelTest, FollowsParentFontAndColourUntilGivenItsOwn)
{
    TWinControl Parent(&Owner);
    // Set before the label joins, so SetParent itself has to take over the colour and the font,
    // and refit the height to that font.
    Parent.SetColor(clYellow);
    Parent.Font().SetHeight(-20);
    Label->SetParent(&Parent);
    EXPECT_EQ(Label->Color(), clYellow);
    EXPECT_EQ(Label->Font().Height(), -20);
    EXPECT_EQ(Label->Height(), LineHeight());

    Parent.Font().SetHeight(-30);
    EXPECT_EQ(Label->Font().Height(), -30);
    // Changing just the colour detaches the whole font: the height then stays at -30 when the
    // parent goes to -12.
    Label->Font().SetColor(clRed);
    EXPECT_FALSE(Label->ParentFont());
    Parent.Font().SetHeight(-12);
    EXPECT_EQ(Label->Font().Height(), -30);

    Label->SetColor(clAqua);
    EXPECT_FALSE(Label->ParentColor());
    Parent.SetColor(clLime);
    EXPECT_EQ(Label->Color(), clAqua);
    // Following again takes the parent's present colour at once, clLime, not the clYellow it had
    // when the label joined.
    Label->SetParentColor(true);
    EXPECT_EQ(Label->Color(), clLime);
}

TEST_F(CustomLabelTest, AcceleratorMovesTheFocus)
{
    TWinControl Window(&Owner);
    auto* Edit = new FocusTarget(&Owner);
    Edit->SetParent(&Window);
    Label->SetParent(&Window);
    Label->SetCaption(QStringLiteral("&Name"));
    EXPECT_FALSE(Label->DialogChar(QLatin1Char('n'))) << "no focus control";
    Label->SetFocusControl(Edit);

    struct Case {
        const char* What;
        std::function<void()> Arrange;
        QChar Key;
        bool Handled;
    };
    const Case Cases[] = {
        {"matching key, any case", [] {}, QLatin1Char('n'), true},
        {"other key", [] {}, QLatin1Char('a'), false},
        {"label disabled", [&] { Label->SetEnabled(false); }, QLatin1Char('N'), false},
        {"accelerators off", [&] { Label->SetShowAccelChar(false); }, QLatin1Char('N'), false},
        {"target cannot take focus", [&] { Edit->SetEnabled(false); }, QLatin1Char('N'), false},
        {"target hidden", [&] { Edit->SetVisible(false); }, QLatin1Char('N'), false},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.What);
        // All four settings are restored first, so each case differs from a working label by its
        // own Arrange alone and not by what the previous case left behind.
        Label->SetEnabled(true);
        Label->SetShowAccelChar(true);
        Edit->SetEnabled(true);
        Edit->SetVisible(true);
        C.Arrange();
        Edit->FocusRequests = 0;
        EXPECT_EQ(Label->DialogChar(C.Key), C.Handled);
        EXPECT_EQ(Edit->FocusRequests, C.Handled ? 1 : 0);
    }
    // The last case left the target hidden, which would make the label decline the key.
    Edit->SetVisible(true);
    EXPECT_TRUE(Window.BroadcastDialogChar(QLatin1Char('N')));
}

TEST_F(CustomLabelTest, DestroyedFocusControlIsForgotten)
{
    TComponent OtherOwner(nullptr);
    auto* Sibling = new FocusTarget(&Owner);
    // Has a different owner from the label, so the label must learn of its destruction by some way
    // other than a shared owner.
    auto* Foreign = new FocusTarget(&OtherOwner);
    Label->SetFocusControl(Sibling);
    delete Sibling;
    EXPECT_EQ(Label->FocusControl(), nullptr);
    Label->SetFocusControl(Foreign);
    delete Foreign;
    EXPECT_EQ(Label->FocusControl(), nullptr);
    // The key matches the caption, so the forgotten focus control is what makes the answer False.
    // A pointer kept to the deleted control would be used here.
    Label->SetCaption(QStringLiteral("&x"));
    EXPECT_FALSE(Label->DialogChar(QLatin1Char('x')));
}
