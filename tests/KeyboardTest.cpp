// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The demo window without a mouse: the focus chain the stored tab orders
// give, the keys of the radio groups, page control, colour grids, check
// boxes, buttons and up-downs, the labels' accelerators from inside an edit
// box, and where the window stands.
#include "Unit1.h"
#include "AcceleratorForm.h"
#include "DialogKeysForm.h"
#include "PageFocusChains.h"
#include "Shell.h"
#include "StdCtrls.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace lp;

namespace {

// Gives each test a fresh demo form, shown and active, and drives it with key events sent to
// whichever widget holds the focus. Find reaches controls by name, Press sends one key, and
// FocusedName turns the focused widget back into a component name, which Walk collects into a
// chain that can be compared.
class KeyboardTest : public ::testing::Test {
protected:
    // Runs once before the suite's first fixture is built, so the registration is done before any
    // TForm1 is made.
    static void SetUpTestSuite() { RegisterDemoClasses(); }

    KeyboardTest()
    {
        // Not Show: the offscreen platform complains about its raise().
        Form->SetVisible(true);
        // QApplication::focusWidget() reports a widget of the active window, so without this step
        // and the wait after it Press would find nothing to send keys to.
        QApplication::setActiveWindow(Form->Handle());
        // EXPECT rather than ASSERT, because a constructor cannot use the return that ASSERT
        // needs. A failure here is recorded but the test body still runs.
        EXPECT_TRUE(QTest::qWaitForWindowActive(Form->Handle()));
    }

    template <class T>
    T* Find(const char* Name) const
    {
        // Gives null both for an unknown name and for a component of another class. The failure is
        // recorded with the name, but the call still returns, so a caller that uses the result at
        // once depends on name and type being right.
        auto* C = dynamic_cast<T*>(Form->FindComponent(QString::fromLatin1(Name)));
        EXPECT_NE(C, nullptr) << Name;
        return C;
    }

    // The windowed control of the form whose widget holds the focus.
    std::string FocusedName() const
    {
        // The focus often sits on an inner widget, such as one button of a radio group, so the
        // search climbs from the focused widget through its parents until one is the handle of a
        // windowed component. The innermost match wins. With no focus, or no match on the way up,
        // the answer is "(none)".
        for (QWidget* W = QApplication::focusWidget(); W; W = W->parentWidget())
            for (int I = 0; I < Form->ComponentCount(); ++I)
                if (auto* C = dynamic_cast<TWinControl*>(Form->Components(I)); C && C->Handle() == W)
                    return C->Name().toStdString();
        return "(none)";
    }

    static void Press(int Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        // Looked up anew for each key, so a series of presses follows the focus as it moves.
        QWidget* Target = QApplication::focusWidget();
        // Leaves Press only, not the test that called it: with no focus the key is dropped, the
        // failure is recorded and the caller goes on.
        ASSERT_NE(Target, nullptr);
        QTest::keyClick(Target, static_cast<Qt::Key>(Key), Modifiers);
    }

    // The stops Tab (or Shift+Tab) visits from the focused control until it
    // comes back to it.
    std::vector<std::string> Walk(bool Forward)
    {
        // The starting stop is listed once, at the front, and not again when the walk returns to
        // it. Over stops A, B, C from A, forward gives A, B, C and backward gives A, C, B.
        std::vector<std::string> Seen{FocusedName()};
        // The limit ends a walk that never returns to its start, for example when the focus is
        // trapped between two later stops. The result then has 31 names and fails the comparison
        // instead of hanging the test.
        for (int I = 0; I < 30; ++I) {
            // Qt reports Shift+Tab as a key of its own, Backtab, with the Shift modifier still
            // set.
            Press(Forward ? Qt::Key_Tab : Qt::Key_Backtab, Forward ? Qt::NoModifier : Qt::ShiftModifier);
            if (FocusedName() == Seen.front())
                return Seen;
            Seen.push_back(FocusedName());
        }
        return Seen;
    }

    // Owns the form and deletes it when the fixture goes. It must stay declared before Form, since
    // members are initialised in that order and Form's initialiser takes its address.
    TComponent Owner{nullptr};
    TForm1* Form = new TForm1(&Owner);
};

}  // namespace

TEST_F(KeyboardTest, TabAndShiftTabFollowTheStoredTabOrdersOnEveryPage)
{
    for (const TPageChain& P : PageChains) {
        SCOPED_TRACE("page " + std::to_string(P.Page + 1));
        Form->PageControl1->SetActivePageIndex(P.Page);
        // Both walks start here, so each stored chain has to begin with the page control. The
        // forward walk ends back on it, which lets the backward walk start without setting the
        // focus again.
        Form->PageControl1->SetFocus();
        EXPECT_EQ(Walk(true), P.Chain);
        std::vector<std::string> Back{P.Chain.front()};
        // Keeps the start in front and appends the rest reversed; rend() - 1 leaves out the first
        // name, already there. A chain A, B, C becomes A, C, B. The chain must not be empty.
        Back.insert(Back.end(), P.Chain.rbegin(), P.Chain.rend() - 1);
        EXPECT_EQ(Walk(false), Back);
    }
}

TEST_F(KeyboardTest, DisabledAndHiddenControlsLeaveTheChain)
{
    Form->PageControl1->SetActivePageIndex(5);
    Find<TCheckBox>("CheckBox7")->SetEnabled(false);
    Find<TRadioGroup>("RadioGroup8")->SetVisible(false);
    Form->PageControl1->SetFocus();
    // Only the page control and the button outside the pages remain, so nothing else on this page
    // is a stop once these two are out.
    EXPECT_EQ(Walk(true), (std::vector<std::string>{"PageControl1", "Button1"}));
}

TEST_F(KeyboardTest, ARadioGroupIsOneStopAtItsCheckedButton)
{
    // "Alignment" has "Center" checked: Tab lands on it, Shift+Tab back too.
    Form->PageControl1->SetActivePageIndex(0);
    TRadioGroup* Alignment = Form->RadioGroup2;
    Form->RadioGroup1->SetFocus();
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Alignment->Buttons(2));
    // A single Tab has to leave the group rather than step to another of its buttons; otherwise
    // the one Shift+Tab after it would not land on the checked button again.
    Press(Qt::Key_Tab);
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), Alignment->Buttons(2));
}

TEST_F(KeyboardTest, ArrowKeysStepARadioGroupRoundAndRunItsClick)
{
    Form->PageControl1->SetActivePageIndex(0);
    TRadioGroup* Alignment = Form->RadioGroup2;
    Alignment->SetFocus();
    struct Step {
        int Key;
        int Index;
        TAlignment Shown;
    };
    // Each step starts where the one before ended, so their order matters: the index goes 2, 0, 1,
    // 0, 2. The alignment is listed apart from the index because the two do not count alike: index
    // 1 is right-justified and 2 is centred.
    const Step Steps[] = {
        {Qt::Key_Down, 0, taLeftJustify},   // from "Center", the last, round to "Left"
        {Qt::Key_Right, 1, taRightJustify},
        {Qt::Key_Up, 0, taLeftJustify},
        {Qt::Key_Left, 2, taCenter},  // from the first round to the last
    };
    for (const Step& S : Steps) {
        SCOPED_TRACE(S.Key);
        Press(S.Key);
        EXPECT_EQ(Alignment->ItemIndex(), S.Index);
        EXPECT_EQ(QApplication::focusWidget(), Alignment->Buttons(S.Index));
        EXPECT_EQ(Form->BevelLabel1->Alignment(), S.Shown) << "the handler ran";
    }
    // The stop moved with the check.
    Press(Qt::Key_Down);
    // Moves out and tabs back in: Down has just wrapped the check from 2 to 0, so Tab must now
    // land on button 0, not on button 2 where it landed at first.
    Form->RadioGroup1->SetFocus();
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Alignment->Buttons(0));
}

TEST_F(KeyboardTest, ThePageControlTakesTheFocusAndItsKeysChangePagesAsAClickDoes)
{
    TPageControl* Pages = Form->PageControl1;
    std::vector<int> Changes;
    // Records the page as it is when the event runs, so the list shows both how often OnChange
    // fired and that the new page was already active by then.
    Pages->SetOnChange([&](TObject*) { Changes.push_back(Pages->ActivePageIndex()); });

    // A click on a tab gives the page control the focus, so a Space after it
    // presses nothing.
    Form->Button1->SetFocus();
    // The rectangle is in the page control's coordinates, while the tabs are drawn by a child
    // widget. The centre is used first to find that child, then mapped into its coordinates,
    // because mouseClick takes a position relative to the widget it is given.
    const TRect Tab = Pages->TabRect(1);
    QWidget* Header = Pages->Handle()->childAt((Tab.Left + Tab.Right) / 2, (Tab.Top + Tab.Bottom) / 2);
    ASSERT_NE(Header, nullptr);
    QTest::mouseClick(Header, Qt::LeftButton, {}, Header->mapFrom(Pages->Handle(), QPoint((Tab.Left + Tab.Right) / 2, (Tab.Top + Tab.Bottom) / 2)));
    EXPECT_EQ(Pages->ActivePageIndex(), 1);
    EXPECT_EQ(FocusedName(), "PageControl1");

    // From page 1 the three keys pass through 2 and 3 and return to 2. Each of those changes is
    // expected in the list at the end.
    Press(Qt::Key_Right);
    Press(Qt::Key_Right);
    Press(Qt::Key_Left);
    EXPECT_EQ(Pages->ActivePageIndex(), 2);
    // Left stops at the first tab, Right at the last.
    Pages->SetActivePageIndex(0);
    Press(Qt::Key_Left);
    EXPECT_EQ(Pages->ActivePageIndex(), 0);

    // Ctrl+Tab from inside a page, round past the last page.
    Pages->SetActivePageIndex(6);
    // The focus is put inside the page so that Ctrl+Tab has to reach the page control from a
    // child. Going on from index 6, the last page, leads round to 0.
    Find<TCheckBox>("CheckBox6")->SetFocus();
    Press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(Pages->ActivePageIndex(), 0);
    EXPECT_EQ(FocusedName(), "PageControl1") << "the focus does not stay on a page out of sight";
    Form->Edit7->SetFocus();
    Press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Pages->ActivePageIndex(), 6);
    // The click gives 1, the arrows 2, 3, 2, and the two Ctrl+Tab presses 0 and 6. The pages set
    // by SetActivePageIndex, 0 and then 6, are absent: a change made by the program raises no
    // event, nor does Left on the first tab.
    EXPECT_EQ(Changes, (std::vector<int>{1, 2, 3, 2, 0, 6})) << "OnChange for every page change, as for a click";
}

TEST_F(KeyboardTest, FocusFramesShowOnTheFocusedTabAndCellOnceTheKeyboardIsUsed)
{
    TPageControl* Pages = Form->PageControl1;
    TColorGrid* Grid = Form->ColorGrid4;
    // Takes in the strip above the page area only, so a focus frame drawn on a control inside the
    // page cannot alter the tab picture.
    const QRect Header(0, 0, Pages->Width(), Pages->DisplayRect().Top);
    auto Tabs = [&] { return Pages->Handle()->grab(Header).toImage(); };
    auto Cells = [&] { return Grid->Handle()->grab().toImage(); };
    Form->Button1->SetFocus();
    // Both reference pictures are taken while the button has the focus, so neither the tabs nor
    // the grid can be showing a frame.
    const QImage TabsBefore = Tabs();
    const QImage CellsBefore = Cells();
    // Focused from the program, or at start, as by a click: no frame yet.
    Pages->SetFocus();
    EXPECT_EQ(Tabs(), TabsBefore);
    // The first key press of the test. From here on a focused control shows its frame, which is
    // why the grid changes now although focusing the page control from the program changed
    // nothing.
    Press(Qt::Key_Tab);
    ASSERT_EQ(FocusedName(), "ColorGrid4");
    EXPECT_EQ(Tabs(), TabsBefore);
    EXPECT_NE(Cells(), CellsBefore) << "a frame on the selected cell";
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_NE(Tabs(), TabsBefore) << "a frame on the active tab";
    EXPECT_EQ(Cells(), CellsBefore) << "gone with the focus";
}

TEST_F(KeyboardTest, ColourGridKeysMoveTheCellAndRunTheHandler)
{
    TColorGrid* Grid = Form->ColorGrid4;
    TGradientLabel* Label = Form->GradientLabel1;
    Grid->SetFocus();
    struct Step {
        int Key;
        int Index;
    };
    // Starts from cell 0 and goes on from step to step. Unlike the radio group the grid does not
    // wrap: Right on 15 and Left on 0 stay put.
    const Step Steps[] = {{Qt::Key_Right, 1}, {Qt::Key_Right, 2}, {Qt::Key_Left, 1}, {Qt::Key_End, 15},
                          {Qt::Key_Right, 15}, {Qt::Key_Home, 0}, {Qt::Key_Left, 0}};
    int Clicks = 0;
    // The form's own handler is kept and called from the counting one, since replacing it outright
    // would stop the label from following the grid.
    const TNotifyEvent Handler = Grid->OnClick();
    Grid->SetOnClick([&](TObject* Sender) {
        ++Clicks;
        Handler(Sender);
    });
    int Moves = 0;
    for (const Step& S : Steps) {
        SCOPED_TRACE(S.Key);
        const int Before = Grid->ForegroundIndex();
        Press(S.Key);
        // Adds one only when the index changed. Five of the seven keys move the cell, so five
        // clicks are expected; the Right at 15 and the Left at 0 add neither a move nor a click.
        Moves += Grid->ForegroundIndex() != Before;
        EXPECT_EQ(Grid->ForegroundIndex(), S.Index);
        EXPECT_EQ(Label->Gradient().StartColor(), Grid->ForegroundColor()) << "the page's handler ran";
    }
    EXPECT_EQ(Clicks, Moves) << "one click per move, none for a key that moved nothing";
}

TEST_F(KeyboardTest, SpaceTogglesCheckBoxesAndPressesButtonsAndUpDownEditsKeepTheirArrows)
{
    TCheckBox* Shadow = Form->CheckBox4;
    Shadow->SetFocus();
    Press(Qt::Key_Space);
    EXPECT_TRUE(Shadow->Checked());
    EXPECT_TRUE(Form->GradientLabel1->Shadow());

    Form->Edit4->SetFocus();
    Press(Qt::Key_Up);
    Press(Qt::Key_Up);
    Press(Qt::Key_Down);
    // Two steps up and one down make a net step of one, ending at 2. The box's text and the
    // label's shadow offset must both arrive there, with the focus still in the box.
    EXPECT_EQ(Form->Edit4->Text(), QStringLiteral("2"));
    EXPECT_EQ(Form->GradientLabel1->ShadowProps().Offset(), 2);
    EXPECT_EQ(FocusedName(), "Edit4");

    int Pressed = 0;
    Form->Button1->SetOnClick([&](TObject*) { ++Pressed; });
    Form->Button1->SetFocus();
    Press(Qt::Key_Space);
    EXPECT_EQ(Pressed, 1);
}

// ------------------------------------------------------------ accelerators

namespace {

// Registers the classes and nothing more, for tests that build a small form of their own instead
// of the demo window. Each of them declares a local owner, which deletes its forms when the test
// ends.
class SmallForm : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterDemoClasses(); }
};

}  // namespace

TEST_F(SmallForm, AltWithTheLetterMovesTheFocusOutOfAnEditBoxAndAPlainLetterStaysText)
{
    TComponent Owner(nullptr);
    auto* Form = new TAccelForm(&Owner);
    Form->SetVisible(true);
    QApplication::setActiveWindow(Form->Handle());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form->Handle()));
    auto* Edit1 = dynamic_cast<TEdit*>(Form->FindComponent(QStringLiteral("Edit1")));
    auto* Edit2 = dynamic_cast<TEdit*>(Form->FindComponent(QStringLiteral("Edit2")));
    ASSERT_TRUE(Edit1 && Edit2);
    Edit1->SetFocus();
    QTest::keyClick(Edit1->Handle(), Qt::Key_N);
    EXPECT_EQ(Edit1->Text(), QStringLiteral("n"));
    QTest::keyClick(Edit1->Handle(), Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(Edit2->Focused());
    EXPECT_EQ(Edit1->Text(), QStringLiteral("n")) << "the accelerator is no text";
    // The letter must not land in the box that has just received the focus either.
    EXPECT_EQ(Edit2->Text(), QString());
    // A letter that is nobody's accelerator does nothing at all.
    QTest::keyClick(Edit2->Handle(), Qt::Key_X, Qt::AltModifier);
    EXPECT_TRUE(Edit2->Focused());
    EXPECT_EQ(Edit2->Text(), QString()) << "Alt+X typed into the box";
}

TEST_F(KeyboardTest, AltWithLettersNoAcceleratorUsesTypesNothingIntoTheTextBox)
{
    // Page 4's "Text:" box, whose text is the label's caption.
    Form->Edit9->SetFocus();
    const QString Before = Form->Edit9->Text();
    const QString Caption = Form->GradientLabel1->Caption();
    for (const Qt::Key Letter : {Qt::Key_X, Qt::Key_C, Qt::Key_F})
        Press(Letter, Qt::AltModifier);
    EXPECT_EQ(Form->Edit9->Text(), Before);
    EXPECT_EQ(Form->GradientLabel1->Caption(), Caption);
    EXPECT_EQ(FocusedName(), "Edit9");
    // Shows that the box was taking keys all along, so the unchanged text above is due to Alt and
    // not to a box that ignores typing.
    Press(Qt::Key_X);
    EXPECT_EQ(Form->Edit9->Text(), Before + QLatin1Char('x')) << "a plain letter is still text";
}

TEST_F(KeyboardTest, EnterPressesTheFocusedCloseButtonAndNothingElse)
{
    EXPECT_FALSE(Form->Button1->Default()) << "the stored form sets neither";
    EXPECT_FALSE(Form->Button1->Cancel());
    int Pressed = 0;
    Form->Button1->SetOnClick([&](TObject*) { ++Pressed; });
    Form->Button1->SetFocus();
    Press(Qt::Key_Return);
    EXPECT_EQ(Pressed, 1);
    // Qt tells the keypad's Enter from the main Return key, so a button has to answer to both.
    Press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Pressed, 2);
    Form->Edit9->SetFocus();
    Press(Qt::Key_Return);
    Press(Qt::Key_Escape);
    EXPECT_EQ(Pressed, 2) << "no default or cancel button in the demo";
}

namespace {

// Takes the place of the real shell: it notes what would be opened, in order, and opens nothing.
class TCountingShell : public TShell {
public:
    void Open(const QString& File, int) override { Opened.push_back(File); }
    std::vector<QString> Opened;
};

}  // namespace

// The speed button takes no focus: the file name box beside it opens the
// dialog on Alt+Down or F4, as a drop-down opens its list.
TEST_F(KeyboardTest, TheFileNameBoxOpensTheDialogOnAltDownAndF4)
{
    int Runs = 0;
    // Stands in for the dialog on screen: the first run answers with a file, and each later one
    // with nullopt, which counts as cancelled.
    TOpenDialog::SetRunner([&](TOpenDialog&) -> std::optional<QString> {
        ++Runs;
        return Runs == 1 ? std::optional<QString>(QStringLiteral("/tmp/chosen.txt")) : std::nullopt;
    });
    Form->PageControl1->SetActivePageIndex(4);
    Form->Edit6->SetFocus();
    Press(Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(Runs, 1);
    EXPECT_EQ(Form->Edit6->Text(), QStringLiteral("/tmp/chosen.txt"));
    EXPECT_EQ(Form->FileNameLabel1->FileName(), QStringLiteral("/tmp/chosen.txt"));
    Press(Qt::Key_F4);
    EXPECT_EQ(Runs, 2);
    EXPECT_EQ(Form->Edit6->Text(), QStringLiteral("/tmp/chosen.txt")) << "cancelled: unchanged";
    // Both pairs spell out Qt::KeyboardModifiers because the elements of a braced list must share
    // one type; a bare Qt::AltModifier would make the second pair a different one.
    for (const auto& [Key, Modifiers] : {std::pair{Qt::Key_Down, Qt::KeyboardModifiers()},
                                         std::pair{Qt::Key_F4, Qt::KeyboardModifiers(Qt::AltModifier)}})
        Press(Key, Modifiers);
    EXPECT_EQ(Runs, 2) << "plain Down and Alt+F4 are no drop-down keys";
    EXPECT_EQ(FocusedName(), "Edit6");
    // The runner is static and its lambda refers to the local counter, so it must be taken out
    // before this test returns.
    TOpenDialog::SetRunner(nullptr);
}

// The link label is windowless: Enter in its "Command:" box takes the
// command typed and opens the link, as its click action says.
TEST_F(KeyboardTest, EnterInTheCommandBoxOpensTheLinkAsItsClickActionSays)
{
    TCountingShell Fake;
    // The shell is set for the whole program and points to a local object, so it is reset at the
    // end, before that object goes.
    SetShell(&Fake);
    Form->PageControl1->SetActivePageIndex(2);
    Form->Edit3->SetFocus();
    Form->Edit3->SetText(QStringLiteral("https://example.org/"));
    Press(Qt::Key_Return);
    EXPECT_EQ(Fake.Opened, std::vector<QString>{QStringLiteral("https://example.org/")});
    EXPECT_EQ(Form->LinkLabel1->Command(), QStringLiteral("https://example.org/"));
    // The index is set before Click() so that the group's click handling sees the new choice. The
    // same order is used for the two choices below.
    Form->RadioGroup5->SetItemIndex(2);  // Click
    Form->RadioGroup5->Click();
    Press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Fake.Opened.size(), 2u);
    Form->RadioGroup5->SetItemIndex(0);  // None
    Form->RadioGroup5->Click();
    Press(Qt::Key_Return);
    EXPECT_EQ(Fake.Opened.size(), 2u) << "with None, nothing opens it";
    // Moves off None first, so that None cannot be what keeps the count at 2 once the link is
    // disabled.
    Form->RadioGroup5->SetItemIndex(1);
    Form->RadioGroup5->Click();
    Form->CheckBox3->SetChecked(false);
    Press(Qt::Key_Return);
    EXPECT_EQ(Fake.Opened.size(), 2u) << "a disabled link does not open";
    EXPECT_EQ(FocusedName(), "Edit3");
    SetShell(nullptr);
}

namespace {

// The Qt key for an xdotool key name of DialogKeyCases.
std::pair<Qt::Key, Qt::KeyboardModifiers> QtKey(const std::string& Name)
{
    if (Name == "Return")
        return {Qt::Key_Return, Qt::NoModifier};
    if (Name == "KP_Enter")
        return {Qt::Key_Enter, Qt::KeypadModifier};
    // Any name but the two above ends up here, so a new key in DialogKeyCases needs a branch of
    // its own or it will be sent as Escape.
    return {Qt::Key_Escape, Qt::NoModifier};
}

}  // namespace

TEST_F(SmallForm, EnterPressesTheFocusedButtonElseTheDefaultOneAndEscapeTheCancelOne)
{
    TComponent Owner(nullptr);
    auto* Form = new TKeysForm(&Owner);
    Form->SetVisible(true);
    QApplication::setActiveWindow(Form->Handle());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form->Handle()));
    for (const TDialogKeyCase& C : DialogKeyCases) {
        SCOPED_TRACE(std::string(C.Key) + " on " + C.Focus);
        Form->Find<TWinControl>(C.Focus)->SetFocus();
        // Cleared after the focus is set, so the list holds only what the key itself caused.
        Form->Pressed.clear();
        const auto [Key, Modifiers] = QtKey(C.Key);
        QTest::keyClick(QApplication::focusWidget(), Key, Modifiers);
        // The whole list is compared, so a key that pressed two buttons, or the same one twice,
        // fails as well.
        EXPECT_EQ(Form->Pressed, std::vector<std::string>{C.Pressed});
    }
    // Switched off, the form's Enter and Escape press nothing.
    Form->Find<TButton>("OkButton")->SetDefault(false);
    Form->Find<TButton>("CancelButton")->SetCancel(false);
    // An edit box takes the focus because a focused button would answer Return by itself, default
    // or not.
    Form->Find<TWinControl>("Edit1")->SetFocus();
    Form->Pressed.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(Form->Pressed.empty());
}

namespace {

// Puts the label and the box it leads to on the second page, with only an edit box on the first,
// so the accelerator's target can be out of sight. FocusControl names Edit2 before the text has
// declared it, so the reference has to be resolved after both exist.
const char* const PagedAcceleratorForm = R"(object PagedForm: TForm
  ClientWidth = 300
  ClientHeight = 200
  object PageControl1: TPageControl
    Left = 0
    Top = 0
    Width = 300
    Height = 200
    object TabSheet1: TTabSheet
      Caption = 'First'
      object Edit1: TEdit
        Left = 8
        Top = 8
        TabOrder = 0
      end
    end
    object TabSheet2: TTabSheet
      Caption = 'Second'
      object NameLabel: TLabel
        Left = 8
        Top = 8
        Caption = '&Name:'
        FocusControl = Edit2
      end
      object Edit2: TEdit
        Left = 8
        Top = 24
        TabOrder = 0
      end
    end
  end
end
)";

class TPagedForm : public TForm {
public:
    // The controls are built from the text during construction, so FindComponent can be used as
    // soon as the form is made.
    explicit TPagedForm(TComponent* AOwner) : TForm(AOwner) { LoadForm(QString::fromLatin1(PagedAcceleratorForm)); }
};

}  // namespace

TEST_F(SmallForm, AnAcceleratorLeadsNowhereOnAPageNotShown)
{
    TComponent Owner(nullptr);
    auto* Form = new TPagedForm(&Owner);
    Form->SetVisible(true);
    QApplication::setActiveWindow(Form->Handle());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form->Handle()));
    auto* Pages = dynamic_cast<TPageControl*>(Form->FindComponent(QStringLiteral("PageControl1")));
    auto* Edit1 = dynamic_cast<TEdit*>(Form->FindComponent(QStringLiteral("Edit1")));
    auto* Edit2 = dynamic_cast<TEdit*>(Form->FindComponent(QStringLiteral("Edit2")));
    ASSERT_TRUE(Pages && Edit1 && Edit2);
    Pages->SetActivePageIndex(0);
    Edit1->SetFocus();
    EXPECT_FALSE(Edit2->CanFocus());
    // Called directly instead of through an Alt key, because the return value tells whether
    // anything took the letter. The lower-case n matches the capital in "&Name:".
    EXPECT_FALSE(Form->BroadcastDialogChar(QLatin1Char('n')));
    EXPECT_TRUE(Edit1->Focused()) << "the focus stays on the page shown";
    Pages->SetActivePageIndex(1);
    // The same call now succeeds, so the refusal before came from the hidden page and not from a
    // label that leads nowhere.
    EXPECT_TRUE(Form->BroadcastDialogChar(QLatin1Char('n')));
    EXPECT_TRUE(Edit2->Focused());
}

// ------------------------------------------------------------------ window

namespace {

// The offscreen platform cannot raise a window, and says so each time.
void QuietAboutRaise(QtMsgType Type, const QMessageLogContext& Context, const QString& Message)
{
    // Drops only messages with this text and hands the others on to Qt's own formatting and
    // output, so real warnings still appear during the test.
    if (!Message.contains(QLatin1String("does not support raise()")))
        qt_message_output(Type, Context, Message);
}

}  // namespace

namespace {

// The stored orders are 0, 2 and 3. The gap at 1 leaves a place for a control made later to slip
// in without renumbering the others.
const char* const TabOrderForm = R"(object TabForm: TForm
  ClientWidth = 300
  ClientHeight = 200
  object Edit1: TEdit
    Left = 8
    Top = 8
    TabOrder = 0
  end
  object Edit2: TEdit
    Left = 8
    Top = 40
    TabOrder = 2
  end
  object Edit3: TEdit
    Left = 8
    Top = 72
    TabOrder = 3
  end
end
)";

class TTabOrderForm : public TForm {
public:
    explicit TTabOrderForm(TComponent* AOwner) : TForm(AOwner) { LoadForm(QString::fromLatin1(TabOrderForm)); }
};

// The names of the form's edit boxes in the order Qt's Tab chain visits them,
// from the first one.
std::vector<std::string> TabChain(const TForm& Form)
{
    std::vector<std::string> Names;
    const QWidget* First = dynamic_cast<TEdit*>(Form.FindComponent(QStringLiteral("Edit1")))->Handle();
    const QWidget* W = First;
    // Qt's focus chain is a ring that also holds widgets which are not edit boxes; those are
    // passed over without a name. The test comes at the end of the loop because W equals First on
    // entry, and the walk is done when it comes round again.
    do {
        for (int I = 0; I < Form.ComponentCount(); ++I)
            if (auto* E = dynamic_cast<TEdit*>(Form.Components(I)); E && E->Handle() == W)
                Names.push_back(E->Name().toStdString());
        W = W->nextInFocusChain();
    } while (W && W != First);
    return Names;
}

}  // namespace

TEST_F(SmallForm, ATabOrderSetWhileTheProgramRunsTakesEffect)
{
    struct TCase {
        const char* What;
        std::function<void(TForm&)> Change;
        std::vector<std::string> Chain;
    };
    // Among the orders 0, 2, 3 a new 1 falls between Edit1 and Edit2. Moving Edit2 from 2 to 4
    // puts it behind Edit3, which has 3. The first two cases differ only in whether the parent or
    // the order is set first, and must end alike.
    const TCase Cases[] = {
        {"a control made now with TabOrder 1 stands between 0 and 2",
         [](TForm& Form) {
             auto* Made = new TEdit(&Form);
             Made->SetName(QStringLiteral("Made"));
             Made->SetParent(&Form);
             Made->SetTabOrder(1);
         },
         {"Edit1", "Made", "Edit2", "Edit3"}},
        {"a TabOrder given before the parent counts when the parent comes",
         [](TForm& Form) {
             auto* Made = new TEdit(&Form);
             Made->SetName(QStringLiteral("Made"));
             Made->SetTabOrder(1);
             Made->SetParent(&Form);
         },
         {"Edit1", "Made", "Edit2", "Edit3"}},
        {"a stored control given a later place moves there",
         [](TForm& Form) { dynamic_cast<TEdit*>(Form.FindComponent(QStringLiteral("Edit2")))->SetTabOrder(4); },
         {"Edit1", "Edit3", "Edit2"}},
    };
    for (const TCase& Case : Cases) {
        // A new owner and form for each case, so one change cannot carry over into the next. The
        // form is never shown: the chain has to be right without that.
        TComponent Owner(nullptr);
        auto* Form = new TTabOrderForm(&Owner);
        Case.Change(*Form);
        EXPECT_EQ(TabChain(*Form), Case.Chain) << Case.What;
    }
}

TEST_F(SmallForm, TheFrameStandsAtTheDesignedPlaceAndAWindowOffTheScreenIsMovedOntoIt)
{
    // Show() raises the window, so the filter is put in for this test. The handler it replaces is
    // kept and put back on the last line.
    const QtMessageHandler Before = qInstallMessageHandler(QuietAboutRaise);
    TComponent Owner(nullptr);
    auto* Form = new TAccelForm(&Owner);
    Form->Show();
    EXPECT_EQ(Form->Handle()->pos(), QPoint(40, 40)) << "the frame's position, not the client area's";

    const QRect Available = QGuiApplication::primaryScreen()->availableGeometry();
    auto* Off = new TAccelForm(&Owner);
    // The corner lies on the screen, but a width of 300 from 100 short of the right edge runs
    // about 200 pixels over, and a height of 100 from 50 above the bottom about 50.
    Off->SetBounds(Available.right() - 100, Available.bottom() - 50, 300, 100);
    Off->Show();
    EXPECT_TRUE(Available.contains(Off->Handle()->frameGeometry()))
        << "moved onto the screen: " << Off->Left() << "," << Off->Top();
    // The form's own Left and Top must follow the move, not keep the place that was asked for.
    EXPECT_EQ(Off->Handle()->pos(), QPoint(Off->Left(), Off->Top()));
    qInstallMessageHandler(Before);
}
