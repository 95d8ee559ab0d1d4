// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The link label and the self-drawn label behaviour it stands on: auto-size,
// what each change repaints and re-sizes, the engraved disabled look, the
// accelerator, the hover colour and cursor, and opening the command through
// the shell.
#include "Forms.h"
#include "LinkLabel.h"
#include "PaintHelpers.h"
#include "Shell.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace lp;
using namespace lp::test;

namespace {

// Records every opening, and its place among other events when given a log.
class RecordingShell : public TShell {
public:
    // One opening as the label asked for it, held by value so that a test can check it after the
    // click has returned.
    struct Call {
        QString File;
        int ShowCommand;
    };
    // Starts no program, so a test may pass any command text, even one full of shell characters.
    // The call goes into Calls each time, and into Log only when a test has set one.
    void Open(const QString& File, int ShowCommand) override
    {
        Calls.push_back({File, ShowCommand});
        if (Log)
            Log->push_back("open");
    }
    std::vector<Call> Calls;
    // Borrowed from the test, not owned. The vector must stay alive for as long as openings can
    // happen.
    std::vector<std::string>* Log = nullptr;
};

// Logs repaint requests and auto-size measurings in the order they happen.
class RecordingLinkLabel : public TLinkLabel {
public:
    using TLinkLabel::TLinkLabel;
    // Logged on the way in, before the base call, so the log follows the order of the requests.
    void Invalidate() override
    {
        Log.push_back("invalidate");
        TLinkLabel::Invalidate();
    }
    // The fixture's own font set-up already logs here, so a test clears it right before the step
    // it checks.
    std::vector<std::string> Log;

protected:
    // Counts measurings, not size changes: an entry appears even when the measured size equals the
    // current one.
    void MeasureCaption(TRect& R) override
    {
        Log.push_back("measure");
        TLinkLabel::MeasureCaption(R);
    }
};

// The self-drawn label with nothing added: its default measuring, as the
// gradient label uses it.
class TBareSelfDrawnLabel : public TSelfDrawnLabel {
public:
    using TSelfDrawnLabel::TSelfDrawnLabel;
};

// Its SetFocus only counts and does not call the base, so no real window or keyboard focus is
// needed, and a test can tell one request from none or two.
class FocusTarget : public TWinControl {
public:
    using TWinControl::TWinControl;
    void SetFocus() override { ++FocusRequests; }
    int FocusRequests = 0;
};

// Width and height of Text as the label's font draws it.
TSize Extent(const TControl& Control, const QString& Text)
{
    // Measures on a canvas of its own, so the expected size comes from font and text alone and not
    // from the label's measuring code. The font is read at the time of the call: an extent taken
    // before a font change does not fit the label after it.
    TCanvas Canvas;
    Canvas.SetFont(Control.Font());
    return Canvas.TextExtent(Text);
}

// Googletest builds a new fixture for each test, so font, caption and hover state do not carry
// over from one test to the next. While it lives, the program's shell is the recorder.
class LinkLabelTest : public ::testing::Test {
protected:
    // The body runs after the member initializers, so Opener and Label already exist here.
    LinkLabelTest()
    {
        SetShell(&Opener);
        // Name, height and colour are fixed so that tests do not depend on the default font. Navy
        // differs from the initial hover colour, clMaroon, which lets the hover tests tell the two
        // apart.
        Label->Font().SetName(QStringLiteral("Arial"));
        Label->Font().SetHeight(-19);
        Label->Font().SetColor(clNavy);
    }
    // The destructor body runs before the members are destroyed, so the shell lets go of Opener
    // while Opener is still alive.
    ~LinkLabelTest() override { SetShell(nullptr); }

    // Follows the label's current font and takes the text literally, "&" included.
    int Width(const char* Text) const { return Extent(*Label, QString::fromUtf8(Text)).cx; }
    // The height of one line in the current font. Every caption without a line break should come
    // out this high, the empty one too.
    int LineHeight() const { return Extent(*Label, QStringLiteral(" ")).cy; }

    // A fixed-size, transparent label, so every pixel not of the caption is
    // the backdrop and the engraved copy at +1, +1 stays inside.
    void MakeRoomy()
    {
        // Set while auto-size is still on, so that Width() and Height() below hold this caption's
        // measured size. With auto-size switched off first, the extra 4 pixels would be added to
        // the size from before this caption.
        Label->SetCaption(QStringLiteral("Link Hw"));
        Label->SetAutoSize(false);
        Label->SetBounds(0, 0, Label->Width() + 4, Label->Height() + 4);
        Label->SetTransparent(true);
    }

    // Members are built in the order of declaration: Label's initializer needs Owner, and the
    // constructor body needs Opener and Label. Label has Owner as its owner and is not deleted by
    // the tests.
    TComponent Owner{nullptr};
    RecordingShell Opener;
    RecordingLinkLabel* Label = new RecordingLinkLabel(&Owner);
};

}  // namespace

// ------------------------------------------------------------- construction

TEST_F(LinkLabelTest, StartsUnmeasuredWithItsDeclaredValues)
{
    // A label of its own, because the fixture's has already measured itself when its font was set.
    TLinkLabel Fresh(&Owner);
    // Auto-size is on, yet an empty caption would measure one space wide:
    // construction does not measure.
    EXPECT_EQ(Fresh.Width(), 65);
    EXPECT_EQ(Fresh.Height(), 17);
    // Masking with both flags demands that both are set and leaves the other style bits open.
    EXPECT_EQ(Fresh.ControlStyle() & (csOpaque | csReplicatable), csOpaque | csReplicatable);
    // The stored form of a fresh label holds no property of its own: every
    // initial value equals its declared default.
    const TClassInfo& Info = TLinkLabel::ClassInfo();
    // Properties without a declared default or without a getter have nothing to compare and are
    // passed over.
    for (const TPropInfo& P : Info.Props) {
        if (!P.Default || !P.Get)
            continue;
        SCOPED_TRACE(P.Name.toStdString());
        EXPECT_TRUE(P.Get(Fresh) == *P.Default);
    }
    // The loop only shows that values and declared defaults agree. These lines pin the values
    // themselves, so changing a default and its initial value together still fails here.
    EXPECT_EQ(Fresh.FocusColor(), clMaroon);
    EXPECT_EQ(Fresh.FocusCursor(), crHandPoint);
    EXPECT_EQ(Fresh.ClickAction(), acDblClick);
    EXPECT_EQ(Fresh.ShowCommand(), sShowNormal);
    EXPECT_EQ(Fresh.Layout(), tlTop);
}

TEST_F(LinkLabelTest, PublishesItsPropertiesInDeclarationOrder)
{
    QStringList Names;
    for (const TPropInfo& P : TLinkLabel::ClassInfo().Props)
        Names << P.Name;
    // Compared as one list, so an added, dropped or moved property fails. The order is not quite
    // alphabetical: Layout stands after Transparent, for example.
    const QStringList Expected = {
        "About",          "Align",          "Alignment",     "Anchors",     "AutoSize",    "BiDiMode",
        "Caption",        "ClickAction",    "Color",         "Command",     "Constraints", "DragCursor",
        "DragKind",       "DragMode",       "Enabled",       "FocusColor",  "FocusControl", "FocusCursor",
        "Font",           "ParentBiDiMode", "ParentColor",   "ParentFont",  "ParentShowHint", "PopupMenu",
        "ShowCommand",    "ShowAccelChar",  "ShowHint",      "Transparent", "Layout",      "Visible",
        "WordWrap",       "OnClick",        "OnContextPopup", "OnDblClick", "OnDragDrop",  "OnDragOver",
        "OnEndDock",      "OnEndDrag",      "OnMouseDown",   "OnMouseMove", "OnMouseUp",   "OnMouseEnter",
        "OnMouseLeave",   "OnStartDock",    "OnStartDrag",
    };
    EXPECT_EQ(Names, Expected);
}

// ------------------------------------------------------------------ auto-size

TEST_F(LinkLabelTest, AutoSizeMeasuresTheCaptionAsItIsDrawn)
{
    // MeasuredAs is the literal text whose extent the label should have: "&Open" with accelerators
    // on is as wide as "Open", with them off as wide as "&Open".
    struct Case {
        const char* Caption;
        bool ShowAccelChar;
        const char* MeasuredAs;
    };
    const Case Cases[] = {
        // Nothing to measure: one space, so the label keeps a line's height.
        {"", true, " "},
        {"", false, " "},
        // "&" takes a space after it, and by the accelerator rule that space
        // is the underlined character: the width of one space.
        {"&", true, " "},
        {"&", false, "&"},
        {"&Open", true, "Open"},
        {"&Open", false, "&Open"},
        {"Fish && Chips", true, "Fish & Chips"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Caption);
        // Setting the caption it already has does nothing, so the second empty case would keep the
        // size of the first. Going through "x" makes each case a real change.
        Label->SetCaption(QStringLiteral("x"));
        // Comes before the caption under test, since this switch repaints but does not measure.
        Label->SetShowAccelChar(C.ShowAccelChar);
        Label->SetCaption(QString::fromUtf8(C.Caption));
        EXPECT_EQ(Label->Width(), Width(C.MeasuredAs));
        EXPECT_EQ(Label->Height(), LineHeight());
    }
}

TEST_F(LinkLabelTest, GrowingCaptionKeepsTheEdgeOfItsAlignment)
{
    // KeepsRightEdge false means that Left stays and the label grows to the right. Centred
    // captions do this too, in either reading direction.
    struct Case {
        TAlignment Alignment;
        TBiDiMode BiDiMode;
        bool KeepsRightEdge;
    };
    const Case Cases[] = {
        {taLeftJustify, bdLeftToRight, false},
        {taCenter, bdLeftToRight, false},
        {taRightJustify, bdLeftToRight, true},
        // Right-to-left alignment exchanges left and right.
        {taLeftJustify, bdRightToLeft, true},
        {taRightJustify, bdRightToLeft, false},
        {taCenter, bdRightToLeft, false},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(testing::Message() << "alignment " << int(C.Alignment) << " bidi " << int(C.BiDiMode));
        // Under right alignment, going back to the short caption moves Left, so Left is set to 100
        // only after caption, alignment and direction. Say "Short" is 40 wide and the long caption
        // 150: a label that keeps its right edge ends at 140 before and after, and its Left goes
        // from 100 to -10.
        Label->SetCaption(QStringLiteral("Short"));
        Label->SetAlignment(C.Alignment);
        Label->SetBiDiMode(C.BiDiMode);
        Label->SetLeft(100);
        const int Right = Label->Left() + Label->Width();
        Label->SetCaption(QStringLiteral("A much longer caption"));
        // Without this check a label that did not resize at all would pass either edge check
        // below.
        EXPECT_EQ(Label->Width(), Width("A much longer caption"));
        if (C.KeepsRightEdge)
            EXPECT_EQ(Label->Left() + Label->Width(), Right);
        else
            EXPECT_EQ(Label->Left(), 100);
    }
}

TEST_F(LinkLabelTest, WordWrapBreaksWithinTheCurrentWidth)
{
    // The order matters. With auto-size on and wrapping off, the caption would widen the label to
    // one long line and the 90 would be lost. Turning auto-size on last measures once, with width
    // and wrapping both in place.
    Label->SetAutoSize(false);
    Label->SetWidth(90);
    Label->SetCaption(QStringLiteral("one two three four five six"));
    Label->SetWordWrap(true);
    Label->SetAutoSize(true);
    // Limits rather than exact sizes, because where the lines break depends on the font. The
    // result may not pass the 90 it was given, nor be narrower than "three", the longest word, and
    // the height must be a whole number of lines, at least two.
    EXPECT_LE(Label->Width(), 90);
    EXPECT_GE(Label->Width(), Width("three"));
    EXPECT_GE(Label->Height(), 2 * LineHeight());
    EXPECT_EQ(Label->Height() % LineHeight(), 0);
    // Every line is painted, not only the first.
    const auto Rows = InkRows(PaintControl(*Label, Label->Color()), Label->Color());
    // The last inked row must fall in the last line. With three lines of 20 pixels the label is 60
    // high, and the last ink must be at row 40 or below.
    EXPECT_GE(Rows.second, Label->Height() - LineHeight());
}

TEST_F(LinkLabelTest, AlignmentAndShowAccelCharRepaintWithoutResizing)
{
    // Measured as "Go", since accelerators are still on.
    Label->SetCaption(QStringLiteral("&Go"));
    Label->SetLeft(100);
    ASSERT_EQ(Label->Width(), Width("Go"));
    // "&" now draws as itself, yet the size stays until the next caption change.
    Label->SetShowAccelChar(false);
    // Right alignment alone does not move the label. It decides which edge stays at the next
    // measuring.
    Label->SetAlignment(taRightJustify);
    EXPECT_EQ(Label->Width(), Width("Go"));
    EXPECT_EQ(Label->Left(), 100);
    Label->SetCaption(QStringLiteral("&Gone"));
    EXPECT_EQ(Label->Width(), Width("&Gone"));
    // The caption change applies both earlier settings at once. If "Go" is 30 wide and "&Gone" 60,
    // the right edge stays at 130 and Left moves from 100 to 70.
    EXPECT_EQ(Label->Left() + Label->Width(), 100 + Width("Go"));
}

TEST_F(LinkLabelTest, EachChangeRepaintsAndResizesAsItShould)
{
    // Differs from the first case's caption, so that case is a real change.
    Label->SetCaption(QStringLiteral("Caption"));
    // Expected is the whole log of the first call to Set, in order. A caption or font change asks
    // for the repaint before it measures, word wrap after.
    struct Case {
        const char* Name;
        std::function<void(TLinkLabel&)> Set;
        std::vector<std::string> Expected;
    };
    using Log = std::vector<std::string>;
    // Applied in this order to one label.
    const Case Cases[] = {
        {"Caption", [](TLinkLabel& L) { L.SetCaption(QStringLiteral("Other")); }, Log{"invalidate", "measure"}},
        {"Font", [](TLinkLabel& L) { L.Font().SetHeight(-15); }, Log{"invalidate", "measure"}},
        {"WordWrap", [](TLinkLabel& L) { L.SetWordWrap(true); }, Log{"measure", "invalidate"}},
        {"AutoSize off", [](TLinkLabel& L) { L.SetAutoSize(false); }, Log{}},
        {"Caption, no auto-size", [](TLinkLabel& L) { L.SetCaption(QStringLiteral("Third")); }, Log{"invalidate"}},
        {"AutoSize on", [](TLinkLabel& L) { L.SetAutoSize(true); }, Log{"measure"}},
        {"Alignment", [](TLinkLabel& L) { L.SetAlignment(taCenter); }, Log{"invalidate"}},
        {"ShowAccelChar", [](TLinkLabel& L) { L.SetShowAccelChar(false); }, Log{"invalidate"}},
        {"Layout", [](TLinkLabel& L) { L.SetLayout(tlBottom); }, Log{"invalidate"}},
        {"Transparent", [](TLinkLabel& L) { L.SetTransparent(true); }, Log{"invalidate"}},
        // These show at the next hover or opening, never by themselves.
        {"FocusColor", [](TLinkLabel& L) { L.SetFocusColor(clBlue); }, Log{}},
        {"FocusCursor", [](TLinkLabel& L) { L.SetFocusCursor(crCross); }, Log{}},
        {"Command", [](TLinkLabel& L) { L.SetCommand(QStringLiteral("x")); }, Log{}},
        {"ClickAction", [](TLinkLabel& L) { L.SetClickAction(acClick); }, Log{}},
        {"ShowCommand", [](TLinkLabel& L) { L.SetShowCommand(sHide); }, Log{}},
    };
    // Each case builds on the state left by those before it. "Caption, no auto-size" logs no
    // measuring only because auto-size was just switched off, and "AutoSize on" then measures for
    // the caption set in between. A new case has to fit that state or put it back.
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        Label->Log.clear();
        C.Set(*Label);
        EXPECT_EQ(Label->Log, C.Expected);
        Label->Log.clear();
        // The second call finds the value already in force, and a setter must then neither repaint
        // nor measure.
        C.Set(*Label);
        EXPECT_EQ(Label->Log, Log{}) << "the same value again";
    }
}

TEST_F(LinkLabelTest, ReadingDefersAutoSizeToLoaded)
{
    // The size from the fixture's font set-up, which already measured the empty caption, not the
    // 65 by 17 of a fresh label.
    const int Width0 = Label->Width();
    const int Height0 = Label->Height();
    // Both flags are set as they would be while a form is read. The test clears csReading itself,
    // and the size is checked only after Loaded().
    Label->SetComponentState(csLoading, true);
    Label->SetComponentState(csReading, true);
    Label->SetCaption(QStringLiteral("Stored caption"));
    Label->Font().SetHeight(-30);
    EXPECT_EQ(Label->Width(), Width0);
    EXPECT_EQ(Label->Height(), Height0);
    Label->SetComponentState(csReading, false);
    Label->Loaded();
    // Width() reads the font as it is now, at height -30, so this covers both deferred changes,
    // the caption's and the font's.
    EXPECT_EQ(Label->Width(), Width("Stored caption"));
    EXPECT_EQ(Label->Height(), LineHeight());
}

// ------------------------------------------------------------------- painting

TEST_F(LinkLabelTest, PaintsInTheFontColourOverItsBackground)
{
    MakeRoomy();
    // Three lines high, so that top, centre and bottom layout put the single line in separate
    // rows. At 20 pixels a line these are rows 0 to 19, 20 to 39 and 40 to 59. Auto-size is off by
    // now and does not undo the height.
    Label->SetHeight(3 * LineHeight());
    Label->SetColor(clYellow);
    // Corner is both the colour expected at the top left pixel and the ground against which ink is
    // looked for. The row limits include both ends.
    struct Case {
        bool Transparent;
        TTextLayout Layout;
        TColor Corner;
        int FirstInkRowFrom;
        int FirstInkRowTo;
    };
    const int Bottom = 2 * LineHeight();
    const Case Cases[] = {
        {false, tlTop, clYellow, 0, LineHeight() - 1},
        {true, tlTop, Backdrop, 0, LineHeight() - 1},
        {true, tlBottom, Backdrop, Bottom, Bottom + LineHeight() - 1},
        {true, tlCenter, Backdrop, LineHeight(), 2 * LineHeight() - 1},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(testing::Message() << "transparent " << C.Transparent << " layout " << int(C.Layout));
        Label->SetTransparent(C.Transparent);
        Label->SetLayout(C.Layout);
        const QImage Image = PaintControl(*Label);
        EXPECT_EQ(PixelAt(Image, 0, 0), ColorToRGB(C.Corner));
        // Makes sure the caption was painted before its first row is judged.
        EXPECT_GT(CountColor(Image, clNavy), 0);
        const int First = InkRows(Image, C.Corner).first;
        EXPECT_GE(First, C.FirstInkRowFrom);
        EXPECT_LE(First, C.FirstInkRowTo);
    }
}

TEST_F(LinkLabelTest, DisabledIsEngravedWhateverTheFontOrHoverColour)
{
    MakeRoomy();
    // The enabled picture serves as the mask of the glyphs. The comparison below counts on each
    // pixel being either pure ink or backdrop, with no blended edges.
    const QImage Enabled = PaintControl(*Label);
    const TColor Ink = ColorToRGB(clNavy);
    // Also asked for column and row -1, from the left and top edge of the picture, where PixelAt
    // must not give the ink colour.
    auto Glyph = [&](int X, int Y) { return PixelAt(Enabled, X, Y) == Ink; };
    ASSERT_GT(CountColor(Enabled, clNavy), 0);
    // If the system colours were equal, the two copies could not be told apart.
    ASSERT_NE(ColorToRGB(clBtnHighlight), ColorToRGB(clBtnShadow));

    Label->SetEnabled(false);
    // The plain case has to come first, because nothing here ends the hover again.
    for (bool Hovered : {false, true}) {
        SCOPED_TRACE(Hovered ? "mouse over it" : "mouse elsewhere");
        if (Hovered)
            Label->MouseEnter();
        const QImage Disabled = PaintControl(*Label);
        // The highlight copy one pixel down-right, the shadow copy in place
        // over it; the font colour appears nowhere.
        int Wrong = 0;
        for (int Y = 0; Y < Disabled.height(); ++Y)
            for (int X = 0; X < Disabled.width(); ++X) {
                TColor Expected = Backdrop;
                // Shadow is tested first because it is painted last. With ink at 5,5 but not at
                // 6,6, the pixel at 5,5 is shadow and the one at 6,6 highlight. With ink at both,
                // 6,6 is shadow as well.
                if (Glyph(X, Y))
                    Expected = clBtnShadow;
                else if (Glyph(X - 1, Y - 1))
                    Expected = clBtnHighlight;
                // Counted rather than checked one by one, so a failure gives one message and not
                // one for each pixel.
                Wrong += PixelAt(Disabled, X, Y) != ColorToRGB(Expected) ? 1 : 0;
            }
        EXPECT_EQ(Wrong, 0);
    }
}

// ---------------------------------------------------------------- accelerator

TEST_F(LinkLabelTest, AcceleratorMovesTheFocusOnlyWhenItMay)
{
    // Label and target share this parent, because the key is broadcast from the window and has to
    // reach the label through it.
    TWinControl Window(&Owner);
    auto* Edit = new FocusTarget(&Owner);
    Edit->SetParent(&Window);
    Label->SetParent(&Window);
    Label->SetCaption(QStringLiteral("&Name"));

    // Arrange takes away at most one condition from a working set-up. Handled is both the expected
    // answer and whether the focus is asked for.
    struct Case {
        const char* What;
        std::function<void()> Arrange;
        QChar Key;
        bool Handled;
    };
    const Case Cases[] = {
        {"matching key", [] {}, QLatin1Char('n'), true},
        {"matching key, other case", [] {}, QLatin1Char('N'), true},
        {"other key", [] {}, QLatin1Char('a'), false},
        {"label disabled", [&] { Label->SetEnabled(false); }, QLatin1Char('n'), false},
        {"accelerators off", [&] { Label->SetShowAccelChar(false); }, QLatin1Char('n'), false},
        {"no focus control", [&] { Label->SetFocusControl(nullptr); }, QLatin1Char('n'), false},
        {"target disabled", [&] { Edit->SetEnabled(false); }, QLatin1Char('n'), false},
        {"target hidden", [&] { Edit->SetVisible(false); }, QLatin1Char('n'), false},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.What);
        // What Arrange did to the last case stays in force, so every condition is restored first.
        // Otherwise "target hidden" would also run with a disabled target and prove nothing of its
        // own.
        Label->SetEnabled(true);
        Label->SetShowAccelChar(true);
        Label->SetFocusControl(Edit);
        Edit->SetEnabled(true);
        Edit->SetVisible(true);
        C.Arrange();
        Edit->FocusRequests = 0;
        // Answer and count are checked together: a key reported as handled without moving the
        // focus fails, and so does the reverse.
        EXPECT_EQ(Window.BroadcastDialogChar(C.Key), C.Handled);
        EXPECT_EQ(Edit->FocusRequests, C.Handled ? 1 : 0);
    }
}

TEST_F(LinkLabelTest, DestroyedFocusControlIsForgotten)
{
    // Sibling shares the label's owner and Foreign does not, so forgetting a target must not
    // depend on a common owner.
    TComponent OtherOwner(nullptr);
    auto* Sibling = new FocusTarget(&Owner);
    auto* Foreign = new FocusTarget(&OtherOwner);
    Label->SetCaption(QStringLiteral("&x"));
    for (FocusTarget* Target : {Sibling, Foreign}) {
        Label->SetFocusControl(Target);
        ASSERT_EQ(Label->FocusControl(), Target);
        // Deleted while its owner lives on, so the owner has to drop it too, or it would be
        // deleted twice.
        delete Target;
        EXPECT_EQ(Label->FocusControl(), nullptr);
        // The key matches the accelerator, so only the missing target can make the answer false.
        EXPECT_FALSE(Label->DialogChar(QLatin1Char('x')));
    }
}

// ---------------------------------------------------------------------- hover

TEST_F(LinkLabelTest, HoverTakesFocusColourAndCursorAndGivesThemBack)
{
    // Each entry holds the font colour at the moment the handler ran, which is how the test proves
    // that the label had changed first.
    std::vector<std::string> Seen;
    Label->SetOnMouseEnter([&](TObject* Sender) {
        EXPECT_EQ(Sender, Label);
        Seen.push_back("enter, colour " + std::to_string(Label->Font().Color()));
    });
    Label->SetOnMouseLeave([&](TObject* Sender) {
        EXPECT_EQ(Sender, Label);
        Seen.push_back("leave, colour " + std::to_string(Label->Font().Color()));
    });
    // Switches auto-size off, so the font change on entry logs a repaint and no measuring.
    MakeRoomy();
    const QWidget* Host = Label->Handle();

    Label->Log.clear();
    Label->MouseEnter();
    EXPECT_EQ(Label->Font().Color(), clMaroon);
    EXPECT_FALSE(Label->ParentFont());
    EXPECT_EQ(Label->Cursor(), crHandPoint);
    // The label's own value and the host widget's cursor are checked separately, since the
    // widget's is the one Qt shows.
    EXPECT_EQ(Host->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_GT(CountColor(PaintControl(*Label), clMaroon), 0);
    EXPECT_EQ(CountColor(PaintControl(*Label), clNavy), 0);
    // Exactly one entry, although the cursor changed and the label was painted twice since the log
    // was cleared: neither asks for a repaint.
    EXPECT_EQ(Label->Log, std::vector<std::string>{"invalidate"}) << "a font change repaints";

    Label->MouseLeave();
    EXPECT_EQ(Label->Font().Color(), clNavy);
    EXPECT_EQ(Label->Cursor(), crDefault);
    EXPECT_EQ(Host->cursor().shape(), Qt::ArrowCursor);
    EXPECT_GT(CountColor(PaintControl(*Label), clNavy), 0);

    // The handlers run after the label's own changes.
    const std::vector<std::string> Expected = {
        "enter, colour " + std::to_string(clMaroon),
        "leave, colour " + std::to_string(clNavy),
    };
    EXPECT_EQ(Seen, Expected);
}

// A label that floats out of its dock (a dock drag takes it to a window of
// its own) gives back its hover colour and cursor as a plain drag does.
TEST_F(LinkLabelTest, AFloatedLabelGivesItsHoverColourAndCursorBack)
{
    // Crossings makes the enter, leave and parent changes in one particular order, starting from a
    // navy label in its dock. After each of them the label must be unlit.
    struct TCase {
        const char* What;
        std::function<void(TLinkLabel&, TWinControl& Floating)> Crossings;
    };
    const TCase Cases[] = {
        {"the floating window's entry comes before the dock's leave",
         [](TLinkLabel& L, TWinControl& Floating) {
             // The label is lit when it changes its parent, and the entry that follows belongs to
             // the new window. The one leave at the end must be enough to bring navy back.
             L.MouseEnter();
             L.SetParent(&Floating);
             L.MouseEnter();
             L.MouseLeave();
         }},
        {"the window system tells the floating window's entry twice",
         [](TLinkLabel& L, TWinControl& Floating) {
             // Two entries and one leave. If the second entry saved the colour in force, it would
             // save maroon, and the leave would give back maroon instead of navy.
             L.SetParent(&Floating);
             L.MouseEnter();
             L.MouseEnter();
             L.MouseLeave();
         }},
        {"floated with the mouse over it, never entered there",
         [](TLinkLabel& L, TWinControl& Floating) {
             // No leave follows, so the change of parent must itself end the hover.
             L.MouseEnter();
             L.SetParent(&Floating);
         }},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.What);
        // Hides the fixture's Owner on purpose of scope: each case gets its own dock, floating
        // window and label, and these go with it.
        TComponent Owner(nullptr);
        auto* Dock = new TWinControl(&Owner);
        auto* Floating = new TWinControl(&Owner);
        auto* L = new TLinkLabel(&Owner);
        L->Font().SetColor(clNavy);
        L->SetParent(Dock);
        Case.Crossings(*L, *Floating);
        EXPECT_EQ(L->Font().Color(), clNavy);
        EXPECT_EQ(L->Cursor(), crDefault);
        EXPECT_EQ(L->Handle()->cursor().shape(), Qt::ArrowCursor);
        // The next crossing lights it up and puts it out again.
        L->MouseEnter();
        // Catches a label that looks unlit but still counts itself as entered, for which a new
        // entry would change nothing.
        EXPECT_EQ(L->Font().Color(), clMaroon);
        L->MouseLeave();
        EXPECT_EQ(L->Font().Color(), clNavy);
        EXPECT_EQ(L->Cursor(), crDefault);
    }
}

TEST_F(LinkLabelTest, ChangesWhileInsideShowOrVanishAtTheNextCrossing)
{
    // Entry saves navy and crDefault and puts on clMaroon and crHandPoint. The saved pair is what
    // the leave below gives back.
    Label->MouseEnter();
    // New hover values wait for the next entry.
    Label->SetFocusColor(clBlue);
    Label->SetFocusCursor(crCross);
    EXPECT_EQ(Label->Font().Color(), clMaroon);
    EXPECT_EQ(Label->Cursor(), crHandPoint);
    // A program's own changes are replaced by what was in force on entry.
    Label->Font().SetColor(clRed);
    Label->SetCursor(crHelp);
    Label->MouseLeave();
    EXPECT_EQ(Label->Font().Color(), clNavy);
    EXPECT_EQ(Label->Cursor(), crDefault);

    // The new hover values show only now, and the saved pair is taken afresh.
    Label->MouseEnter();
    EXPECT_EQ(Label->Font().Color(), clBlue);
    EXPECT_EQ(Label->Cursor(), crCross);
    Label->MouseLeave();
}

TEST_F(LinkLabelTest, HostWidgetEnterAndLeaveReachTheLabelEnabledOrNot)
{
    // The events go straight to the host widget, so the way from Qt to the label's hover is tested
    // without showing a window.
    QWidget* Host = Label->Handle();
    for (bool Enabled : {true, false}) {
        SCOPED_TRACE(Enabled ? "enabled" : "disabled");
        Label->SetEnabled(Enabled);
        QEnterEvent Enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        // sendEvent delivers before it returns and does not take the event over, so the event can
        // live on the stack and the result can be checked on the next line.
        QCoreApplication::sendEvent(Host, &Enter);
        EXPECT_EQ(Label->Font().Color(), clMaroon);
        EXPECT_EQ(Host->cursor().shape(), Qt::PointingHandCursor);
        QEvent Leave(QEvent::Leave);
        QCoreApplication::sendEvent(Host, &Leave);
        EXPECT_EQ(Label->Font().Color(), clNavy);
        EXPECT_EQ(Host->cursor().shape(), Qt::ArrowCursor);
    }
}

TEST_F(LinkLabelTest, DisabledLinkStillLightsUnderARealMouse)
{
    // Qt routes enter and leave to a disabled widget; the hover does not
    // depend on the label's own checks.
    TWinControl Window(&Owner);
    // Large enough to leave room beside the label, which starts at 20,20: the pointer goes to
    // 22,22 for inside and to 280,90 for outside.
    Window.SetBounds(0, 0, 300, 100);
    Label->SetParent(&Window);
    // Set after the label has joined the window, so navy is in force whatever the new parent did
    // to the font.
    Label->Font().SetColor(clNavy);
    Label->SetCaption(QStringLiteral("Link"));
    Label->SetBounds(20, 20, Label->Width(), Label->Height());
    Label->SetEnabled(false);
    Window.Handle()->show();
    // The pointer moves mean something only once the window is on screen, so the test stops here
    // if it does not appear.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.Handle()));

    // Puts the pointer at a known place outside first, so that the next move is a real crossing.
    QTest::mouseMove(Window.Handle(), QPoint(280, 90));
    QTest::mouseMove(Window.Handle(), QPoint(22, 22));
    EXPECT_EQ(Label->Font().Color(), clMaroon);
    QTest::mouseMove(Window.Handle(), QPoint(280, 90));
    EXPECT_EQ(Label->Font().Color(), clNavy);
    Window.Handle()->hide();
}

// --------------------------------------------------------------------- opening

TEST_F(LinkLabelTest, ClickActionChoosesWhichClickOpensBeforeTheHandlers)
{
    // Shell and handlers write into this one vector, which is what makes their relative order
    // visible.
    std::vector<std::string> Log;
    Opener.Log = &Log;
    Label->SetCommand(QStringLiteral("https://example.com/"));
    Label->SetOnClick([&](TObject*) { Log.push_back("OnClick"); });
    Label->SetOnDblClick([&](TObject*) { Log.push_back("OnDblClick"); });
    QWidget* Host = Label->Handle();
    // A release names the left button as its cause but no longer lists it among the buttons held
    // down, as Qt reports it.
    auto Send = [Host](QEvent::Type Type) {
        QMouseEvent Event(Type, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                          Type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Host, &Event);
    };
    // What Qt delivers for each gesture: a double click's second press comes
    // as the double-click event.
    auto SingleClick = [&] {
        Send(QEvent::MouseButtonPress);
        Send(QEvent::MouseButtonRelease);
    };
    // Press, release, double-click, release. The first pair gives OnClick, the double-click event
    // gives OnDblClick, and the last release must not give a second OnClick or, with acClick, a
    // second opening.
    auto DoubleClick = [&] {
        SingleClick();
        Send(QEvent::MouseButtonDblClick);
        Send(QEvent::MouseButtonRelease);
    };

    using Events = std::vector<std::string>;
    struct Case {
        TClickAction Action;
        bool Double;
        Events Expected;
    };
    const Case Cases[] = {
        {acNone, false, Events{"OnClick"}},
        {acNone, true, Events{"OnClick", "OnDblClick"}},
        {acDblClick, false, Events{"OnClick"}},
        {acDblClick, true, Events{"OnClick", "open", "OnDblClick"}},
        {acClick, false, Events{"open", "OnClick"}},
        {acClick, true, Events{"open", "OnClick", "OnDblClick"}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(testing::Message() << "action " << int(C.Action) << (C.Double ? " double" : " single"));
        Label->SetClickAction(C.Action);
        Log.clear();
        Opener.Calls.clear();
        C.Double ? DoubleClick() : SingleClick();
        EXPECT_EQ(Log, C.Expected);
        // Empty where nothing opens. Whether and when an opening happens is settled by the log
        // above, and this loop checks only what was passed.
        for (const RecordingShell::Call& Call : Opener.Calls) {
            EXPECT_EQ(Call.File, QStringLiteral("https://example.com/"));
            EXPECT_EQ(Call.ShowCommand, SW_SHOWNORMAL);
        }
    }
}

TEST_F(LinkLabelTest, ShowCommandPassesItsShellValue)
{
    // Show is a plain int so that the table can also hold values that are no enumerator.
    struct Case {
        int Show;
        int Passed;
    };
    // Passed is written out as a number, not derived from the enumeration, whose order differs.
    // Two enumerators may share a value: sMaximize and sShowMaximize both pass 3.
    const Case Cases[] = {
        {sHide, 0},           {sMaximize, 3},     {sMinimize, 6},       {sRestore, 9},
        {sShow, 5},           {sShowDefault, 10}, {sShowMaximize, 3},   {sShowMinimize, 2},
        {sShowMinNoActive, 7}, {sShowNA, 8},      {sShowNoActive, 4},   {sShowNormal, 1},
        // Raw bytes outside the enumeration open normally.
        {12, 1},              {255, 1},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Show);
        Label->SetShowCommand(static_cast<TShow>(C.Show));
        Opener.Calls.clear();
        // Called directly, without mouse events. It opens because the click action is still the
        // initial acDblClick.
        Label->DblClick();
        // Stops here if nothing was opened, since the next line reads the first call.
        ASSERT_EQ(Opener.Calls.size(), 1u);
        EXPECT_EQ(Opener.Calls[0].ShowCommand, C.Passed);
    }
}

TEST_F(LinkLabelTest, CommandReachesTheOpenerUnchanged)
{
    // The label may not trim, quote or drop anything, and an empty command is still handed on.
    // "-h" arrives as it is too: the "./" in front of a leading dash is added later, by
    // XdgOpenArguments.
    const char* const Commands[] = {
        "",
        "http://example.com/a?b=1&c=$(rm -rf ~);x|y",
        "report 'final' \"v2\" `date` > out.txt",
        "-h",
    };
    for (const char* Command : Commands) {
        SCOPED_TRACE(Command);
        Label->SetCommand(QString::fromUtf8(Command));
        Opener.Calls.clear();
        Label->DblClick();
        ASSERT_EQ(Opener.Calls.size(), 1u);
        EXPECT_EQ(Opener.Calls[0].File, QString::fromUtf8(Command));
    }
}

TEST(LinkOpenerTest, XdgOpenGetsTheCommandAsItsOneArgument)
{
    // Argv is the whole list, program name first. Spaces and shell characters stay inside the
    // single argument after it, because no shell takes the text apart.
    struct Case {
        const char* Command;
        QStringList Argv;
    };
    const Case Cases[] = {
        {"http://example.com/a?b=1&c=$(rm -rf ~);x|y",
         {"xdg-open", "http://example.com/a?b=1&c=$(rm -rf ~);x|y"}},
        {"/home/user/My Documents/read me.txt", {"xdg-open", "/home/user/My Documents/read me.txt"}},
        // Handed over all the same; xdg-open reports the missing argument.
        {"", {"xdg-open", ""}},
        // Never an option to xdg-open: the same relative path, spelled so it
        // cannot be one.
        {"--help", {"xdg-open", "./--help"}},
        {"-notes.txt", {"xdg-open", "./-notes.txt"}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Command);
        EXPECT_EQ(XdgOpenArguments(QString::fromUtf8(C.Command)), C.Argv);
    }
}

TEST(LinkOpenerTest, NullRestoresTheLinuxOpener)
{
    // A local, so it must be out of the shell before the test ends. There is no fixture here to do
    // that, and the SetShell(nullptr) below does it.
    RecordingShell Fake;
    SetShell(&Fake);
    EXPECT_EQ(&Shell(), &Fake);
    SetShell(nullptr);
    // The default opener has no name to compare with, so its type is checked instead.
    EXPECT_NE(dynamic_cast<TXdgShell*>(&Shell()), nullptr);
}

// ------------------------------------------------------------------ stored form

TEST_F(LinkLabelTest, FormDescriptionLoadsThroughTheSettersAndSizesOnce)
{
    TForm Form(&Owner);
    Form.SetName(QStringLiteral("Form1"));
    // The stored 169 by 13 is replaced by the measured size, since auto-size is on. ClickAction
    // and FocusCursor are left out, so they must keep their defaults after reading and stay out of
    // the text written back.
    ReadComponents(Form, QStringLiteral(R"(object Form1: TForm
  object LinkLabel1: TLinkLabel
    Left = 16
    Top = 32
    Width = 169
    Height = 13
    Caption = 'Vellmark Technologies LLC'
    Command = 'https://example.com/'
    FocusColor = clBlue
    Font.Color = clNavy
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold, fsUnderline]
    ParentFont = False
    ShowCommand = sHide
  end
end
)"));
    // Null when the label was not created or has another class. Either way the test stops at the
    // next line.
    auto* Link = dynamic_cast<TLinkLabel*>(Form.FindComponent(QStringLiteral("LinkLabel1")));
    ASSERT_NE(Link, nullptr);
    EXPECT_EQ(Link->FocusColor(), clBlue);
    EXPECT_EQ(Link->ClickAction(), acDblClick);
    EXPECT_EQ(Link->ShowCommand(), sHide);
    EXPECT_EQ(Link->Command(), QStringLiteral("https://example.com/"));
    // Sized to the caption once loading finished.
    EXPECT_EQ(Link->Left(), 16);
    // Compared with a fresh measurement, not a fixed number, because the extent depends on the
    // fonts installed.
    EXPECT_EQ(Link->Width(), Extent(*Link, Link->Caption()).cx);
    EXPECT_EQ(Link->Height(), Extent(*Link, Link->Caption()).cy);

    const QString Stored = WriteComponents(Form);
    EXPECT_TRUE(Stored.contains(QStringLiteral("FocusColor = clBlue")));
    EXPECT_TRUE(Stored.contains(QStringLiteral("ShowCommand = sHide")));
    // Values equal to their declared default are not written, so loading and storing adds no lines
    // for them.
    EXPECT_FALSE(Stored.contains(QStringLiteral("ClickAction")));
    EXPECT_FALSE(Stored.contains(QStringLiteral("FocusCursor")));
    // Properties are written in declaration order. "ShowCommand =" contains the searched text as
    // well, but indexOf gives the first match, and Command is declared before it.
    EXPECT_LT(Stored.indexOf(QStringLiteral("Command =")), Stored.indexOf(QStringLiteral("FocusColor =")));
}

// ------------------------------------------------------- the shared behaviour

TEST(SelfDrawnLabelTest, DefaultMeasuringTakesTheTextAsTheTextCallDoes)
{
    // The plain measure (the gradient label's) against the link label's,
    // which measures the way it paints.
    TComponent Owner(nullptr);
    auto* Plain = new TBareSelfDrawnLabel(&Owner);
    auto* Link = new TLinkLabel(&Owner);
    // One caption with two expected texts, one for each kind of label.
    struct Case {
        const char* Caption;
        bool ShowAccelChar;
        const char* PlainMeasures;
        const char* LinkMeasures;
    };
    // For a lone "&" the plain label measures nothing and becomes 0 wide, while the link label is
    // one space wide.
    const Case Cases[] = {
        {"&Go", true, "Go", "Go"},
        // "&" marks an accelerator whatever ShowAccelChar says.
        {"&Go", false, "Go", "&Go"},
        {"&", true, "", " "},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(testing::Message() << C.Caption << " accel " << C.ShowAccelChar);
        // Both labels go through the same steps. "x" makes the next caption a change, and
        // ShowAccelChar comes before it because it does not measure by itself.
        for (TSelfDrawnLabel* L : {static_cast<TSelfDrawnLabel*>(Plain), static_cast<TSelfDrawnLabel*>(Link)}) {
            L->SetCaption(QStringLiteral("x"));
            L->SetShowAccelChar(C.ShowAccelChar);
            L->SetCaption(QString::fromUtf8(C.Caption));
        }
        EXPECT_EQ(Plain->Width(), Extent(*Plain, QString::fromUtf8(C.PlainMeasures)).cx);
        EXPECT_EQ(Link->Width(), Extent(*Link, QString::fromUtf8(C.LinkMeasures)).cx);
    }
    // An empty caption is measured empty, with nothing added.
    Plain->SetCaption(QString());
    // Here the link label would keep the width of a space and the height of a line.
    EXPECT_EQ(Plain->Width(), 0);
    EXPECT_EQ(Plain->Height(), 0);
}

TEST(SelfDrawnLabelTest, DefaultSizingIgnoresRightToLeft)
{
    TComponent Owner(nullptr);
    auto* Plain = new TBareSelfDrawnLabel(&Owner);
    // With left alignment and this direction, the link label would keep its right edge. The plain
    // one goes by alignment alone and keeps Left at 100.
    Plain->SetBiDiMode(bdRightToLeft);
    Plain->SetCaption(QStringLiteral("Short"));
    Plain->SetLeft(100);
    Plain->SetCaption(QStringLiteral("A much longer caption"));
    EXPECT_EQ(Plain->Left(), 100);
    Plain->SetAlignment(taRightJustify);
    // The caption shrinks this time. If the long one is 150 wide, the right edge is at 250, and a
    // "Short" of 40 must move Left from 100 to 210.
    const int Right = Plain->Left() + Plain->Width();
    Plain->SetCaption(QStringLiteral("Short"));
    EXPECT_EQ(Plain->Left() + Plain->Width(), Right);
}
