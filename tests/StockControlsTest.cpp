// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The stock controls of the demo window, driven as a user drives them: clicks,
// keys and drags sent to the real widgets, checked by what the widgets then
// show and by the handlers that ran.
#include "FormReader.h"
#include "Forms.h"
#include "StockControls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

using namespace lp;

namespace {

// The division rounds toward zero: edges 10 and 21 give 15. The page tests use it to click in the
// middle of a tab, away from the borders it shares with its neighbours.
QPoint Center(const TRect& R) { return QPoint((R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2); }

// Where a user clicks a radio button: on its round indicator.
QPoint IndicatorOf(QRadioButton* Button)
{
    // The indicator's place depends on the running style, so it is asked for and not assumed.
    // initFrom copies the button's rectangle and state into the option, which the style needs to
    // work out the sub-rectangle.
    QStyleOptionButton Option;
    Option.initFrom(Button);
    return Button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &Option, Button).center();
}

// A click at Point of Widget reaches the child widget under it, as it would
// on the screen.
void ClickAt(QWidget* Widget, QPoint Point)
{
    // childAt returns null when no child lies under Point; the click then goes to Widget itself.
    QWidget* Target = Widget->childAt(Point);
    if (!Target)
        Target = Widget;
    // mapFrom needs Widget to be an ancestor of Target, which childAt ensures, or Target itself,
    // in which case Point comes back unchanged.
    QTest::mouseClick(Target, Qt::LeftButton, Qt::NoModifier, Target->mapFrom(Widget, Point));
}

// Controls on a shown, active window, and a record of what reached the
// application's error display.
class StockControlsTest : public ::testing::Test {
protected:
    // Derived fixtures call this first, because their controls need Window and their focus calls
    // need it active. A failed ASSERT returns from this function only, so a derived SetUp still
    // runs on; gtest then skips the test body.
    void SetUp() override
    {
        // The handler captures this fixture and is installed application-wide, so it has to be
        // removed again before the fixture is destroyed.
        SetExceptionHandler([this](const std::exception& Error) { Errors.push_back(Error.what()); });
        Window->SetBounds(0, 0, 640, 480);
        Window->Handle()->show();
        Window->Handle()->activateWindow();
        // Activation arrives from the window system some time after the request. Keyboard focus
        // takes effect only in the active window, so the tests that check Focused() or OnExit
        // depend on this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window->Handle()));
    }
    // gtest runs this before the fixture's destructor, so no error can reach Errors once that
    // vector is gone, not even one raised while Owner is being destroyed.
    void TearDown() override { SetExceptionHandler(nullptr); }

    // Makes a control owned by Owner and places it in Parent, or in Window when no parent is
    // given. Left and Top count from the parent's corner. Tests that make several controls at one
    // spot delete each before the next when overlap or captured locals would matter.
    template <class C>
    C* Make(int Left, int Top, int Width, int Height, TWinControl* Parent = nullptr)
    {
        auto* Control = new C(&Owner);
        Control->SetParent(Parent ? Parent : Window);
        Control->SetBounds(Left, Top, Width, Height);
        return Control;
    }

    // Declared before Window because members are initialised in order of declaration and Window's
    // initialiser takes this object's address.
    TComponent Owner{nullptr};
    TWinControl* Window = new TWinControl(&Owner);
    // Messages of the exceptions that reached the application's handler, in order. Tests that run
    // several cases clear it before each one.
    std::vector<std::string> Errors;
};

// ------------------------------------------------------------------ group box

TEST_F(StockControlsTest, GroupBoxKeepsAlignedChildrenClearOfFrameAndCaption)
{
    // The box is 200 wide and its frame takes 2 pixels on each side, so an aligned child starts at
    // x = 2 and is 200 - 2 * 2 = 196 wide.
    auto* Box = Make<TGroupBox>(10, 10, 200, 150);
    Box->SetCaption(QStringLiteral("Options"));
    auto* Top = Make<TCheckBox>(0, 0, 50, 20, Box);
    Top->SetAlign(alTop);
    auto* Placed = Make<TCheckBox>(30, 90, 60, 20, Box);

    TCanvas Canvas;
    Canvas.SetFont(Box->Font());
    // The room kept for the caption is the height of a "0" in the box's font, whatever the caption
    // says. Measuring with the same font keeps the expected value right on machines with other
    // fonts.
    const int Line = Canvas.TextHeight(QStringLiteral("0"));
    EXPECT_EQ(Top->Handle()->geometry(), QRect(2, Line + 2, 196, 20));
    // Children not aligned sit where they were put, from the box's corner.
    EXPECT_EQ(Placed->Handle()->pos(), QPoint(30, 90));

    // Nothing asks for a new layout here: changing the font through the box's own font object must
    // by itself move the aligned child to the new caption height.
    Box->Font().SetHeight(-20);
    // The canvas takes the font again so that the second measurement uses the new height.
    Canvas.SetFont(Box->Font());
    EXPECT_EQ(Top->Top(), Canvas.TextHeight(QStringLiteral("0")) + 2);
}

// --------------------------------------------------------------- radio group

TEST_F(StockControlsTest, RadioGroupFillsColumnsTopToBottomThenLeftToRight)
{
    struct Case {
        int Items;
        int Columns;
    };
    // The cases cover one row (3 in 3), full columns (12 in 2), a last column that is short (5 in
    // 2) and a single column (4 in 1).
    const Case Cases[] = {{3, 3}, {12, 2}, {5, 2}, {4, 1}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(testing::Message() << C.Items << " items in " << C.Columns << " columns");
        auto* Group = Make<TRadioGroup>(0, 0, 400, 300);
        Group->SetColumns(C.Columns);
        for (int I = 0; I < C.Items; ++I)
            Group->Items().Add(QStringLiteral("Option %1").arg(I));
        // Division rounded up: 5 items in 2 columns give (5 + 2 - 1) / 2 = 3 rows, so the columns
        // hold 3 and 2 items; 12 in 2 give 13 / 2 = 6.
        const int Rows = (C.Items + C.Columns - 1) / C.Columns;
        for (int I = 0; I < C.Items; ++I) {
            const QRect Button = Group->Buttons(I)->geometry();
            EXPECT_TRUE(QRect(0, 0, 400, 300).contains(Button)) << "item " << I;
            // Integer division drops the row: with 3 rows, item 4 gives 4 / 3 * 3 = 3, the first
            // item of its column, while 4 % 3 = 1 is the item of the first column in the same row.
            // Sharing x with the one and y with the other fixes the item's cell.
            const QRect TopOfColumn = Group->Buttons(I / Rows * Rows)->geometry();
            const QRect StartOfRow = Group->Buttons(I % Rows)->geometry();
            EXPECT_EQ(Button.x(), TopOfColumn.x()) << "item " << I;
            EXPECT_EQ(Button.y(), StartOfRow.y()) << "item " << I;
            // The first item of a column has none above it; item I - 1 is then at the bottom of
            // the previous column.
            if (I % Rows > 0) {
                EXPECT_GT(Button.y(), Group->Buttons(I - 1)->geometry().y()) << "item " << I;
            }
            // Items of the first column have no left neighbour. For the rest it is Rows places
            // back, since the numbering runs down the columns.
            if (I >= Rows) {
                EXPECT_GT(Button.x(), Group->Buttons(I - Rows)->geometry().x()) << "item " << I;
            }
        }
        // Every case uses the same place in Window, so the group goes before the next one is made
        // there.
        delete Group;
    }
    // The two cases named in the demo, spelled out.
    auto* Twelve = Make<TRadioGroup>(0, 0, 400, 300);
    Twelve->SetColumns(2);
    for (int I = 0; I < 12; ++I)
        Twelve->Items().Add(QStringLiteral("Option %1").arg(I));
    // Twelve items in two columns make six rows, so item 6 opens the second column level with item
    // 0, and item 5 ends the first.
    EXPECT_EQ(Twelve->Buttons(6)->y(), Twelve->Buttons(0)->y());
    EXPECT_GT(Twelve->Buttons(6)->x(), Twelve->Buttons(5)->x());
    EXPECT_GT(Twelve->Buttons(5)->y(), Twelve->Buttons(4)->y());
}

TEST_F(StockControlsTest, RadioGroupClickSelectsAndFiresOnceCodeDoesNotFire)
{
    auto* Group = Make<TRadioGroup>(0, 0, 200, 120);
    Group->Items().SetLines({QStringLiteral("Red"), QStringLiteral("Green"), QStringLiteral("Blue")});
    std::vector<int> Clicks;
    // The handler reads ItemIndex while it runs, so the expected values also prove that the index
    // is already updated when OnClick fires.
    Group->SetOnClick([&](TObject*) { Clicks.push_back(Group->ItemIndex()); });
    // Reads the real buttons and not ItemIndex, so a group whose index and buttons disagree fails
    // the test.
    auto Checked = [&] {
        std::vector<bool> States;
        for (int I = 0; I < 3; ++I)
            States.push_back(Group->Buttons(I)->isChecked());
        return States;
    };
    EXPECT_EQ(Checked(), (std::vector<bool>{false, false, false}));

    QTest::mouseClick(Group->Buttons(1), Qt::LeftButton, Qt::NoModifier, IndicatorOf(Group->Buttons(1)));
    EXPECT_EQ(Group->ItemIndex(), 1);
    EXPECT_EQ(Clicks, std::vector<int>{1});
    EXPECT_EQ(Checked(), (std::vector<bool>{false, true, false}));

    // The option already chosen changes nothing.
    QTest::mouseClick(Group->Buttons(1), Qt::LeftButton, Qt::NoModifier, IndicatorOf(Group->Buttons(1)));
    EXPECT_EQ(Clicks, std::vector<int>{1});

    // Selecting from code moves the check mark, and -1 clears it from every button, yet neither
    // adds to Clicks: the list still holds only the user's first choice.
    Group->SetItemIndex(2);
    EXPECT_EQ(Checked(), (std::vector<bool>{false, false, true}));
    Group->SetItemIndex(-1);
    EXPECT_EQ(Checked(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Clicks, std::vector<int>{1});

    // After the index was cleared from code, a click must still count as a new choice, so the
    // handler fires a second time.
    QTest::mouseClick(Group->Buttons(0), Qt::LeftButton, Qt::NoModifier, IndicatorOf(Group->Buttons(0)));
    EXPECT_EQ(Clicks, (std::vector<int>{1, 0}));
}

// ----------------------------------------------------------------- check box

TEST_F(StockControlsTest, CheckBoxFiresOnClickForUserAndCodeChanges)
{
    // Unlike the radio group, the check box fires OnClick for changes made by code as well, but
    // only when the state really changes.
    auto* Box = Make<TCheckBox>(10, 10, 120, 20);
    Box->SetCaption(QStringLiteral("Transparent"));
    auto* Widget = static_cast<QCheckBox*>(Box->Handle());
    std::vector<bool> Clicks;
    Box->SetOnClick([&](TObject*) { Clicks.push_back(Box->Checked()); });

    QStyleOptionButton Option;
    Option.initFrom(Widget);
    const QPoint Indicator =
        Widget->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &Option, Widget).center();
    QTest::mouseClick(Widget, Qt::LeftButton, Qt::NoModifier, Indicator);
    EXPECT_EQ(Clicks, std::vector<bool>{true});
    EXPECT_TRUE(Widget->isChecked());

    // The box is already checked from the click, so this changes nothing and fires nothing; the
    // SetChecked(false) after it is a change and does fire.
    Box->SetChecked(true);
    EXPECT_EQ(Clicks, std::vector<bool>{true});
    Box->SetChecked(false);
    EXPECT_EQ(Clicks, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Widget->isChecked());
    EXPECT_EQ(Widget->text(), QStringLiteral("Transparent"));
}

// ---------------------------------------------------------------------- edit

class EditTest : public StockControlsTest {
protected:
    // The base SetUp comes first: Make puts the edit into Window, and SetFocus needs that window
    // to be active already.
    void SetUp() override
    {
        StockControlsTest::SetUp();
        Edit = Make<TEdit>(10, 10, 150, 22);
        // Widget is the Qt line edit behind Edit. The tests type into Widget and compare both, so
        // that the control and what is on the screen cannot drift apart unnoticed.
        Widget = static_cast<QLineEdit*>(Edit->Handle());
        Edit->SetFocus();
    }
    TEdit* Edit = nullptr;
    QLineEdit* Widget = nullptr;
};

TEST_F(EditTest, OnChangeFollowsEveryChangeOfTheText)
{
    std::vector<QString> Seen;
    // Text() is read inside the handler, so each entry shows what a handler would find at that
    // moment: the new text, not the old one.
    Edit->SetOnChange([&](TObject*) { Seen.push_back(Edit->Text()); });
    QGuiApplication::clipboard()->setText(QStringLiteral("xyz"));

    struct Step {
        const char* What;
        std::function<void()> Do;
        QString Shown;
    };
    // The steps share one edit and build on each other, so their order matters: the paste adds
    // "xyz" to the typed "ab", and the backspace then takes off the "z". Setting the text from
    // code replaces it whole and counts as one change.
    const Step Steps[] = {
        {"typing", [&] { QTest::keyClicks(Widget, QStringLiteral("ab")); }, QStringLiteral("ab")},
        {"pasting", [&] { QTest::keyClick(Widget, Qt::Key_V, Qt::ControlModifier); }, QStringLiteral("abxyz")},
        {"backspace", [&] { QTest::keyClick(Widget, Qt::Key_Backspace); }, QStringLiteral("abxy")},
        {"code", [&] { Edit->SetText(QStringLiteral("12")); }, QStringLiteral("12")},
        {"emptied from code", [&] { Edit->SetText(QString()); }, QString()},
    };
    std::vector<QString> Expected;
    for (const Step& S : Steps) {
        SCOPED_TRACE(S.What);
        S.Do();
        EXPECT_EQ(Widget->text(), S.Shown);
        EXPECT_EQ(Edit->Text(), S.Shown);
        Expected.push_back(S.Shown);
    }
    // Typing "ab" changed the text twice.
    Expected.insert(Expected.begin(), QStringLiteral("a"));
    // Six entries in all: "a", "ab", "abxyz", "abxy", "12" and the empty text. A missing or
    // doubled OnChange would shift the list.
    EXPECT_EQ(Seen, Expected);
    EXPECT_TRUE(Errors.empty());
}

TEST_F(EditTest, OnKeyPressSeesCharactersBeforeTheEdit)
{
    std::vector<int> Keys;
    Edit->SetOnKeyPress([&](TObject*, QChar& Key) { Keys.push_back(Key.unicode()); });
    QGuiApplication::clipboard()->setText(QStringLiteral("z"));
    QTest::keyClicks(Widget, QStringLiteral("a1"));
    QTest::keyClick(Widget, Qt::Key_Backspace);
    QTest::keyClick(Widget, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(Widget, Qt::Key_Left);
    QTest::keyClick(Widget, Qt::Key_Return);
    // Control keys arrive as their character codes: 8 for Backspace, 22 for Ctrl+V (V is the 22nd
    // letter) and 13 for Return. The Left key has no character and leaves no entry.
    EXPECT_EQ(Keys, (std::vector<int>{'a', '1', 8, 22, 13}));
    // The handler leaves its keys alone, so each edit goes through: "a1" loses the "1" and gains
    // the pasted "z". Left and Return do not change the text.
    EXPECT_EQ(Widget->text(), QStringLiteral("az"));
}

TEST_F(EditTest, OnKeyPressDropsOrReplacesTheKey)
{
    // Handler gets the key by reference, and what it leaves there is what the edit acts on. Errors
    // lists what the error display must receive, which is nothing for most ways of dropping a key.
    struct Case {
        const char* What;
        std::function<void(QChar&)> Handler;
        QString Typed;
        QString Shown;
        std::vector<std::string> Errors;
    };
    // Three ways to drop a key, then two ways to replace it. In the last case "#" turns into
    // character 8, which acts as a real backspace: "ab#" types a and b, then removes the b and
    // leaves "a".
    const Case Cases[] = {
        {"zero drops", [](QChar& K) { if (K == QLatin1Char('x')) K = QChar(0); }, QStringLiteral("axb"),
         QStringLiteral("ab"), {}},
        {"abort drops silently", [](QChar& K) { if (K == QLatin1Char('x')) Abort(); }, QStringLiteral("axb"),
         QStringLiteral("ab"), {}},
        {"other error is shown and drops",
         [](QChar& K) { if (K == QLatin1Char('x')) throw EConvertError(QStringLiteral("no x here")); },
         QStringLiteral("axb"), QStringLiteral("ab"), {"no x here"}},
        {"replaced", [](QChar& K) { K = K.toUpper(); }, QStringLiteral("axb"), QStringLiteral("AXB"), {}},
        {"replaced by backspace", [](QChar& K) { if (K == QLatin1Char('#')) K = QChar(8); }, QStringLiteral("ab#"),
         QStringLiteral("a"), {}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.What);
        // Text and recorded errors are cleared so that each case starts from an empty edit and is
        // judged on its own result.
        Edit->SetText(QString());
        Errors.clear();
        Edit->SetOnKeyPress([&](TObject*, QChar& Key) { C.Handler(Key); });
        QTest::keyClicks(Widget, C.Typed);
        EXPECT_EQ(Widget->text(), C.Shown);
        EXPECT_EQ(Edit->Text(), C.Shown);
        EXPECT_EQ(Errors, C.Errors);
    }
}

TEST_F(EditTest, OnExitWhenTheFocusMovesOn)
{
    auto* Other = Make<TEdit>(10, 40, 150, 22);
    int Exits = 0;
    Edit->SetOnExit([&](TObject*) { ++Exits; });
    // Without the focus at the start there would be nothing to lose, and a count of zero exits
    // would say nothing about OnExit.
    ASSERT_TRUE(Edit->Focused());
    Other->SetFocus();
    EXPECT_EQ(Exits, 1);
    // The focus is already there, so no control loses it and the count stays at 1.
    Other->SetFocus();
    EXPECT_EQ(Exits, 1);
}

// ------------------------------------------------------------------- up-down

class UpDownTest : public EditTest {
protected:
    // The edit must exist before it can be associated. From then on it shows the position, and its
    // Up and Down keys step the up-down.
    void SetUp() override
    {
        EditTest::SetUp();
        UpDown = Make<TUpDown>(160, 10, 16, 22);
        // With the lower end left at its default of 0, the range is 0 to 3, small enough for the
        // tests to reach both ends in one step.
        UpDown->SetMax(3);
        UpDown->SetAssociate(Edit);
        // Records the value each step proposes. The bool is left untouched, which lets the step go
        // through.
        UpDown->SetOnChanging([this](TObject*, bool&, int NewValue) { Changing.push_back(NewValue); });
    }
    // The upper half steps up and the lower half down. For the 16 by 22 control the clicks land at
    // (8, 5) and, for ClickDown, at (8, 16).
    void ClickUp() { ClickAt(UpDown->Handle(), QPoint(UpDown->Width() / 2, UpDown->Height() / 4)); }
    void ClickDown() { ClickAt(UpDown->Handle(), QPoint(UpDown->Width() / 2, UpDown->Height() * 3 / 4)); }

    TUpDown* UpDown = nullptr;
    std::vector<int> Changing;
};

TEST_F(UpDownTest, ArrowsAndKeysStepWithinTheRange)
{
    enum Action { UpArrow, DownArrow, UpKey, DownKey };
    struct Case {
        const char* What;
        int16_t Start;
        bool Wrap;
        Action Act;
        int16_t Position;
        // The values OnChanging is expected to be offered, in order; empty when no step is
        // attempted.
        std::vector<int> Asked;
    };
    // At an end of the range without Wrap the handler is not asked at all. With Wrap, a step up
    // from 3 proposes 0 and a step down from 0 proposes 3, and the proposed value is also the one
    // that is then shown.
    const Case Cases[] = {
        {"up arrow", 1, false, UpArrow, 2, {2}},
        {"down arrow", 1, false, DownArrow, 0, {0}},
        {"Up key", 1, false, UpKey, 2, {2}},
        {"Down key", 1, false, DownKey, 0, {0}},
        {"up at Max", 3, false, UpArrow, 3, {}},
        {"down at Min", 0, false, DownKey, 0, {}},
        {"up at Max wraps", 3, true, UpKey, 0, {0}},
        {"down at Min wraps", 0, true, DownArrow, 3, {3}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.What);
        UpDown->SetWrap(C.Wrap);
        UpDown->SetPosition(C.Start);
        EXPECT_EQ(Widget->text(), QString::number(C.Start));
        // Drops what the previous case recorded, so Asked is compared with this case's single step
        // alone.
        Changing.clear();
        switch (C.Act) {
        case UpArrow: ClickUp(); break;
        case DownArrow: ClickDown(); break;
        case UpKey: QTest::keyClick(Widget, Qt::Key_Up); break;
        case DownKey: QTest::keyClick(Widget, Qt::Key_Down); break;
        }
        EXPECT_EQ(UpDown->Position(), C.Position);
        EXPECT_EQ(Widget->text(), QString::number(C.Position));
        EXPECT_EQ(Changing, C.Asked);
    }
    // The arrows never take the focus from the edit.
    EXPECT_TRUE(Edit->Focused());
}

TEST_F(UpDownTest, OnChangingCanRefuseTheStep)
{
    UpDown->SetPosition(1);
    // Replaces the recording handler of the fixture. Clearing AllowChange must stop both ways of
    // stepping, the mouse and the key, and must leave the edit's text as it was.
    UpDown->SetOnChanging([](TObject*, bool& AllowChange, int) { AllowChange = false; });
    ClickUp();
    QTest::keyClick(Widget, Qt::Key_Down);
    EXPECT_EQ(UpDown->Position(), 1);
    EXPECT_EQ(Widget->text(), QStringLiteral("1"));

    // A handler that fails refuses too, and its error is shown.
    UpDown->SetOnChanging([](TObject*, bool&, int) { throw EConvertError(QStringLiteral("busy")); });
    ClickUp();
    EXPECT_EQ(UpDown->Position(), 1);
    EXPECT_EQ(Errors, std::vector<std::string>{"busy"});
}

TEST_F(UpDownTest, TypingInTheEditLeavesThePosition)
{
    UpDown->SetPosition(1);
    // Puts the caret behind the "1", so the typed digit gives "17" and not "71".
    QTest::keyClick(Widget, Qt::Key_End);
    QTest::keyClicks(Widget, QStringLiteral("7"));
    EXPECT_EQ(Widget->text(), QStringLiteral("17"));
    EXPECT_EQ(UpDown->Position(), 1);
    // The step starts from the position 1 and not from the typed 17, so the result is 2, and the
    // edit's text is overwritten with it.
    ClickUp();
    EXPECT_EQ(UpDown->Position(), 2);
    EXPECT_EQ(Widget->text(), QStringLiteral("2"));
    // From code: shown, no OnChanging.
    UpDown->SetPosition(3);
    EXPECT_EQ(Widget->text(), QStringLiteral("3"));
    // Only the arrow click shows up here; the two SetPosition calls from code did not ask the
    // handler.
    EXPECT_EQ(Changing, std::vector<int>{2});
}

// ----------------------------------------------------------------- combo box

TEST_F(StockControlsTest, ComboBoxItemIndexFollowsPickingAndEditing)
{
    auto* Combo = Make<TComboBox>(10, 10, 150, 22);
    Combo->Items().SetLines({QStringLiteral("Red"), QStringLiteral("Green"), QStringLiteral("Blue")});
    std::vector<int> Changes;
    Combo->SetOnChange([&](TObject*) { Changes.push_back(Combo->ItemIndex()); });
    // The Qt combo box itself, needed to open the list and to reach the line edit inside it.
    QComboBox* Box = Combo->ComboBox();

    Box->showPopup();
    QAbstractItemView* List = Box->view();
    ASSERT_TRUE(List->isVisible());
    const QModelIndex Blue = List->model()->index(2, 0);
    // Highlights the row in the open list; Return then takes it, as a user picking with the
    // keyboard would.
    List->setCurrentIndex(Blue);
    QTest::keyClick(List, Qt::Key_Return);
    EXPECT_EQ(Combo->ItemIndex(), 2);
    EXPECT_EQ(Combo->Text(), QStringLiteral("Blue"));
    EXPECT_EQ(Changes, std::vector<int>{2});

    // Typed text selects no item, even one that matches.
    Box->lineEdit()->selectAll();
    // selectAll made the old text selected, so the first letter replaces "Blue". Three letters
    // mean three changes, each seen with index -1, although the finished text equals item 0.
    QTest::keyClicks(Box->lineEdit(), QStringLiteral("Red"));
    EXPECT_EQ(Combo->ItemIndex(), -1);
    EXPECT_EQ(Combo->Text(), QStringLiteral("Red"));
    EXPECT_EQ(Changes, (std::vector<int>{2, -1, -1, -1}));

    // Code changes are not the user's.
    Combo->SetItemIndex(1);
    EXPECT_EQ(Box->currentText(), QStringLiteral("Green"));
    Combo->SetText(QStringLiteral("Blue"));
    EXPECT_EQ(Box->currentText(), QStringLiteral("Blue"));
    // Text set from code selects no item either, even though "Blue" is item 2.
    EXPECT_EQ(Combo->ItemIndex(), -1);
    // One change from picking and three from typing; the two calls from code added none.
    EXPECT_EQ(Changes.size(), 4u);
}

// ----------------------------------------------------------- button, speed button

TEST_F(StockControlsTest, SpeedButtonLeavesTheFocusWhereItWas)
{
    auto* Edit = Make<TEdit>(10, 10, 150, 22);
    auto* Speed = Make<TSpeedButton>(170, 10, 23, 22);
    // Made last, so that the speed button lies between the two edits in the tab order. Tab from
    // the first edit reaches this one only if the button refuses the focus.
    auto* Next = Make<TEdit>(200, 10, 150, 22);
    int Clicks = 0;
    Speed->SetOnClick([&](TObject*) { ++Clicks; });
    Edit->SetFocus();
    ASSERT_TRUE(Edit->Focused());
    QTest::mouseClick(Speed->Handle(), Qt::LeftButton);
    EXPECT_EQ(Clicks, 1);
    EXPECT_TRUE(Edit->Focused());
    // Tab passes over it too.
    QTest::keyClick(Edit->Handle(), Qt::Key_Tab);
    EXPECT_TRUE(Next->Focused());
}

TEST_F(StockControlsTest, SpeedButtonShowsItsGlyphWithTheCornerColourSeeThrough)
{
    auto* Speed = Make<TSpeedButton>(10, 10, 40, 40);
    // Two 8x8 pictures: red on a green ground, then blue on the same ground.
    QImage Strip(16, 8, QImage::Format_ARGB32);
    Strip.fill(QColor(0, 255, 0));
    for (int Y = 2; Y < 6; ++Y)
        for (int X = 2; X < 6; ++X) {
            Strip.setPixelColor(X, Y, Qt::red);
            Strip.setPixelColor(X + 8, Y, Qt::blue);
        }
    TBitmap Glyph;
    Glyph.SetImage(Strip);
    Speed->SetGlyph(Glyph);
    // Tells the button to cut the strip into two 8-pixel pictures: the first for the normal state,
    // the second for the disabled one.
    Speed->SetNumGlyphs(2);
    const QIcon Icon = static_cast<QToolButton*>(Speed->Handle())->icon();
    // The pixmaps are asked for at the pictures' own size, so pixel positions in them match those
    // drawn into the strip.
    const QImage Normal = Icon.pixmap(QSize(8, 8), QIcon::Normal).toImage();
    const QImage Disabled = Icon.pixmap(QSize(8, 8), QIcon::Disabled).toImage();
    EXPECT_EQ(Normal.pixelColor(3, 3), QColor(Qt::red));
    EXPECT_EQ(Disabled.pixelColor(3, 3), QColor(Qt::blue));
    EXPECT_EQ(Normal.pixelColor(0, 0).alpha(), 0);

    // Painting over the glyph in place shows at the next paint.
    Speed->Glyph().Canvas().Brush().Color = clYellow;
    Speed->Glyph().Canvas().FillRect(Rect(2, 2, 6, 6));
    // repaint() paints at once and does not wait for the event loop, so the icon read next can
    // already carry the yellow square.
    Speed->Handle()->repaint();
    const QImage Repainted =
        static_cast<QToolButton*>(Speed->Handle())->icon().pixmap(QSize(8, 8), QIcon::Normal).toImage();
    EXPECT_EQ(Repainted.pixelColor(3, 3), QColor(Qt::yellow));
}

TEST_F(StockControlsTest, HandlerErrorsGoToTheErrorDisplay)
{
    // Click makes one kind of control, gives it the failing handler and sets it off in a way that
    // control answers to.
    struct Case {
        const char* What;
        std::function<void(const TNotifyEvent&)> Click;
    };
    // A handler that always throws. The exception must be caught on the way out of the control,
    // before it can pass through Qt's event handling.
    auto Failing = [](TObject*) { throw EConvertError(QStringLiteral("handler failed")); };
    const Case Cases[] = {
        {"button",
         [&](const TNotifyEvent& H) {
             auto* B = Make<TButton>(0, 0, 75, 25);
             B->SetOnClick(H);
             QTest::mouseClick(B->Handle(), Qt::LeftButton);
         }},
        {"speed button",
         [&](const TNotifyEvent& H) {
             auto* B = Make<TSpeedButton>(0, 0, 23, 22);
             B->SetOnClick(H);
             QTest::mouseClick(B->Handle(), Qt::LeftButton);
         }},
        {"colour grid",
         [&](const TNotifyEvent& H) {
             auto* G = Make<TColorGrid>(0, 0, 160, 20);
             G->SetOnClick(H);
             // The grid is 160 wide with 16 cells, so x = 5 is the middle of the first cell.
             QTest::mouseClick(G->Handle(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
         }},
        {"check box",
         [&](const TNotifyEvent& H) {
             auto* B = Make<TCheckBox>(0, 0, 97, 17);
             B->SetOnClick(H);
             QTest::keyClick(B->Handle(), Qt::Key_Space);
         }},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.What);
        Errors.clear();
        C.Click(Failing);
        // Exactly one entry: the error is neither lost nor reported twice.
        EXPECT_EQ(Errors, std::vector<std::string>{"handler failed"});
    }
}

// --------------------------------------------------------------- colour grid

TEST_F(StockControlsTest, ColorGridPaintsSixteenCellsAndMarksTheSelection)
{
    auto* Grid = Make<TColorGrid>(10, 10, 160, 20);
    Grid->SetForegroundIndex(9);
    const QImage Image = Grid->Handle()->grab().toImage();
    // The expected colour of each cell from left to right; the place in this list is the value of
    // ForegroundIndex.
    const TColor Expected[] = {clBlack, clMaroon, clGreen, clOlive, clNavy, clPurple, clTeal, clSilver,
                               clGray, clRed, clLime, clYellow, clBlue, clFuchsia, clAqua, clWhite};
    for (int I = 0; I < 16; ++I)
        EXPECT_EQ(FromQColor(Image.pixelColor(I * 10 + 5, 10)), Expected[I]) << "cell " << I;
    // The mark inside cell 9 (red), and none inside its neighbour.
    EXPECT_NE(FromQColor(Image.pixelColor(92, 10)), clRed);
    EXPECT_EQ(FromQColor(Image.pixelColor(82, 10)), clGray);
}

TEST_F(StockControlsTest, ColorGridSelectsWithTheLeftButtonAndClicksOnReleaseInside)
{
    struct Case {
        const char* What;
        // Press and Moves are cell numbers, turned into cell centres below; Release is a point in
        // the grid's own coordinates and may lie outside it.
        int Press;
        std::vector<int> Moves;
        QPoint Release;
        TColor Color;
        int Clicks;
    };
    // Cells are 10 pixels wide; the centre of cell i is at x = 10 i + 5.
    const Case Cases[] = {
        {"press and release on cell 4", 4, {}, QPoint(45, 10), clNavy, 1},
        {"drag from cell 1 to cell 9", 1, {5, 9}, QPoint(95, 10), clRed, 1},
        {"drag to cell 9, release outside", 1, {9}, QPoint(95, 40), clRed, 0},
        {"release off the right end", 2, {}, QPoint(200, 10), clGreen, 0},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.What);
        auto* Grid = Make<TColorGrid>(10, 10, 160, 20);
        int Clicks = 0;
        std::vector<TColor> AtClick;
        // The colour is noted inside the handler to show that the selection is already final when
        // OnClick runs.
        Grid->SetOnClick([&](TObject*) {
            ++Clicks;
            AtClick.push_back(Grid->ForegroundColor());
        });
        QWidget* W = Grid->Handle();
        QTest::mousePress(W, Qt::LeftButton, Qt::NoModifier, QPoint(C.Press * 10 + 5, 10));
        for (int Cell : C.Moves)
            QTest::mouseMove(W, QPoint(Cell * 10 + 5, 10));
        // The release goes to the grid even when the point is outside, as Qt delivers it while a
        // button is held. At y = 40, below the 20-pixel height, the colour reached by the drag
        // stays but no click follows.
        QTest::mouseRelease(W, Qt::LeftButton, Qt::NoModifier, C.Release);
        EXPECT_EQ(Grid->ForegroundColor(), C.Color);
        EXPECT_EQ(Clicks, C.Clicks);
        // front() on an empty vector is undefined, so the colour is looked at only after a click.
        if (Clicks) {
            EXPECT_EQ(AtClick.front(), C.Color);
        }
        // OnClick refers to Clicks and AtClick, which end with this pass of the loop, so the grid
        // must not outlive them.
        delete Grid;
    }
}

// ------------------------------------------------------------- page control

class PageControlTest : public StockControlsTest {
protected:
    // A sheet can join a page control by either call. ThroughParent picks the plain SetParent
    // route, so a test can show that both lead to the same result.
    TTabSheet* AddSheet(TPageControl* Pages, const QString& Caption, bool ThroughParent = false)
    {
        auto* Sheet = new TTabSheet(&Owner);
        if (ThroughParent)
            Sheet->SetParent(Pages);
        else
            Sheet->SetPageControl(Pages);
        Sheet->SetCaption(Caption);
        return Sheet;
    }
};

TEST_F(PageControlTest, PagesKeepTheirOrderAndOneShowsAtATime)
{
    auto* Pages = Make<TPageControl>(10, 10, 400, 300);
    int Changes = 0;
    Pages->SetOnChange([&](TObject*) { ++Changes; });
    // The elements of a braced list are evaluated from left to right, so the pages are added in
    // the order One, Two, Three. The middle one goes through SetParent.
    TTabSheet* Sheets[] = {AddSheet(Pages, QStringLiteral("One")), AddSheet(Pages, QStringLiteral("Two"), true),
                           AddSheet(Pages, QStringLiteral("Three"))};
    ASSERT_EQ(Pages->PageCount(), 3);
    for (int I = 0; I < 3; ++I) {
        EXPECT_EQ(Pages->Pages(I), Sheets[I]);
        EXPECT_EQ(Sheets[I]->PageIndex(), I);
        EXPECT_EQ(Sheets[I]->Parent(), Pages);
        EXPECT_EQ(Sheets[I]->PageControl(), Pages);
    }
    auto Shown = [&] {
        std::vector<bool> Visible;
        for (TTabSheet* S : Sheets)
            Visible.push_back(S->Handle()->isVisible());
        return Visible;
    };
    // No call has chosen a page yet: the first one added is the active one.
    EXPECT_EQ(Pages->ActivePage(), Sheets[0]);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));

    // Switching from code shows the other page without firing OnChange; the click on a tab further
    // down fires it once, and a click on the tab already active does not.
    Pages->SetActivePage(Sheets[1]);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(Changes, 0);

    ClickAt(Pages->Handle(), Center(Pages->TabRect(2)));
    EXPECT_EQ(Pages->ActivePage(), Sheets[2]);
    EXPECT_EQ(Pages->ActivePageIndex(), 2);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Changes, 1);
    ClickAt(Pages->Handle(), Center(Pages->TabRect(2)));
    EXPECT_EQ(Changes, 1);

    // A page that goes leaves its neighbour showing.
    delete Sheets[2];
    // Sheets[2] no longer points to a live sheet here, so Shown(), which visits all three, cannot
    // be used any more.
    EXPECT_EQ(Pages->PageCount(), 2);
    EXPECT_EQ(Pages->ActivePage(), Sheets[1]);
    EXPECT_TRUE(Sheets[1]->Handle()->isVisible());
}

TEST_F(PageControlTest, SheetFillsThePageAndItsTopAlignedChildrenStretch)
{
    auto* Pages = Make<TPageControl>(0, 0, 400, 300);
    TTabSheet* Sheet = AddSheet(Pages, QStringLiteral("Label3D"));
    auto* First = Make<TGroupBox>(0, 0, 100, 40, Sheet);
    First->SetAlign(alTop);
    // Its Top of 50 only has to place it below First. Once aligned it moves up to y = 40, directly
    // under First's 40 pixels.
    auto* Second = Make<TGroupBox>(0, 50, 100, 60, Sheet);
    Second->SetAlign(alTop);

    // The first width equals the one the control was made with; the second checks that sheet and
    // children follow a later resize.
    for (int Width : {400, 520}) {
        SCOPED_TRACE(Width);
        Pages->SetWidth(Width);
        const TRect Page = Pages->DisplayRect();
        // For whole numbers this means that the page starts at or below the bottom edge of the
        // tab.
        EXPECT_GT(Page.Top, Pages->TabRect(0).Bottom - 1);
        EXPECT_EQ(Sheet->Handle()->mapTo(Pages->Handle(), QPoint(0, 0)), QPoint(Page.Left, Page.Top));
        EXPECT_EQ(Sheet->Handle()->size(), QSize(Page.Width(), Page.Height()));
        // Alignment to the top stretches the width to the page but keeps each child's own height,
        // 40 and 60.
        EXPECT_EQ(First->Handle()->geometry(), QRect(0, 0, Page.Width(), 40));
        EXPECT_EQ(Second->Handle()->geometry(), QRect(0, 40, Page.Width(), 60));
    }
}

TEST_F(PageControlTest, MultiLineTabsWrapIntoRowsThatFillTheWidth)
{
    auto* Pages = Make<TPageControl>(0, 0, 543, 400);
    const char* Captions[] = {"TLabel3D and its styles", "TBeveLabel with bevels", "TLinkLabel and links",
                              "TGradientLabel gradients", "TLedLabel and segments", "TDateTimeLabel formats",
                              "System information labels"};
    for (const char* Caption : Captions)
        AddSheet(Pages, QString::fromLatin1(Caption));
    // Without MultiLine the seven tabs stay in one row, however long their captions are.
    ASSERT_EQ(Pages->RowCount(), 1);
    const int SingleTop = Pages->DisplayRect().Top;

    Pages->SetMultiLine(true);
    ASSERT_GT(Pages->RowCount(), 1);
    EXPECT_GT(Pages->DisplayRect().Top, SingleTop);
    std::vector<int> RowEnds;
    for (int I = 0; I < Pages->PageCount(); ++I) {
        const TRect Tab = Pages->TabRect(I);
        EXPECT_GE(Tab.Left, 0) << "tab " << I;
        EXPECT_LE(Tab.Right, 543) << "tab " << I;
        EXPECT_LT(Tab.Bottom, Pages->DisplayRect().Top + 1) << "tab " << I;
        // A row ends at the last tab or where the next one has another Top. The count is tested
        // first, so TabRect is not asked for a tab past the end.
        const bool LastOfRow = I + 1 == Pages->PageCount() || Pages->TabRect(I + 1).Top != Tab.Top;
        if (LastOfRow)
            RowEnds.push_back(Tab.Right);
    }
    // Ties the rows found from the tab positions to RowCount. As that is more than 1, RowEnds is
    // not empty and front() below is valid.
    ASSERT_EQ(static_cast<int>(RowEnds.size()), Pages->RowCount());
    for (int End : RowEnds)
        EXPECT_EQ(End, RowEnds.front());

    // The active tab's row lies next to the page.
    for (int Active : {0, Pages->PageCount() - 1}) {
        // The first and the last tab lie in different rows, so making each active in turn shows
        // that the rows change places. No tab may then reach lower than the active one.
        Pages->SetActivePageIndex(Active);
        for (int I = 0; I < Pages->PageCount(); ++I)
            EXPECT_LE(Pages->TabRect(I).Bottom, Pages->TabRect(Active).Bottom);
    }
}

// ----------------------------------------------------------- dialogs, boxes

TEST(OpenDialogTest, ExecuteTakesTheRunnersAnswer)
{
    // Answer is what the runner returns: a file name stands for a confirmed dialog, an empty
    // optional for a cancelled one, which must leave the earlier file name in place.
    struct Case {
        const char* What;
        std::optional<QString> Answer;
        bool Result;
        QString FileName;
    };
    const Case Cases[] = {
        {"confirmed", QStringLiteral("/home/user/readme.txt"), true, QStringLiteral("/home/user/readme.txt")},
        {"cancelled", std::nullopt, false, QStringLiteral("before.txt")},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.What);
        TOpenDialog Dialog(nullptr);
        Dialog.SetFileName(QStringLiteral("before.txt"));
        Dialog.SetTitle(QStringLiteral("Pick a file"));
        QString SeenTitle;
        // The runner belongs to the class and not to one dialog, and it refers to locals of this
        // loop. Each pass therefore sets a new one, and the last is removed after the loop.
        TOpenDialog::SetRunner([&](TOpenDialog& D) {
            SeenTitle = D.Title();
            return C.Answer;
        });
        EXPECT_EQ(Dialog.Execute(), C.Result);
        EXPECT_EQ(Dialog.FileName(), C.FileName);
        EXPECT_EQ(SeenTitle, QStringLiteral("Pick a file"));
    }
    TOpenDialog::SetRunner(nullptr);
}

TEST(MessageBoxTest, ShowsTextTitleAndOkButton)
{
    QString Text;
    QString Title;
    bool HasOk = false;
    // ShowMessageBox does not return until the box is closed, so the check is queued beforehand.
    // The timer fires inside the box's own event loop, when the box is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(Box, nullptr);
        Text = Box->text();
        Title = Box->windowTitle();
        HasOk = Box->button(QMessageBox::Ok) != nullptr;
        // Closes the box and so lets the ShowMessageBox call below return.
        Box->button(QMessageBox::Ok)->click();
    });
    ShowMessageBox(QStringLiteral("File not found"), QStringLiteral("Label demo"));
    EXPECT_EQ(Text, QStringLiteral("File not found"));
    EXPECT_EQ(Title, QStringLiteral("Label demo"));
    EXPECT_TRUE(HasOk);

    std::vector<QString> Recorded;
    // With a runner installed the text and title go to it and no box opens; nothing would be there
    // to close one this time.
    SetMessageBoxRunner([&](const QString& T, const QString& C) { Recorded = {T, C}; });
    ShowMessageBox(QStringLiteral("Hello"), QStringLiteral("Title"));
    SetMessageBoxRunner(nullptr);
    EXPECT_EQ(Recorded, (std::vector<QString>{QStringLiteral("Hello"), QStringLiteral("Title")}));
}

// ------------------------------------------------------------ class tables

// A control just made stores nothing but what it must: every declared default
// is the value the control starts with.
TEST(StockControlTablesTest, FreshControlsMatchTheirDeclaredDefaults)
{
    // Fills the class table that FindClassInfo searches by name.
    RegisterStockControls();
    const char* Classes[] = {"TGroupBox", "TPageControl", "TTabSheet", "TRadioGroup", "TCheckBox", "TEdit",
                             "TUpDown",   "TComboBox",    "TButton",   "TSpeedButton", "TOpenDialog", "TColorGrid"};
    TComponent Owner(nullptr);
    for (const char* Name : Classes) {
        SCOPED_TRACE(Name);
        const TClassInfo* Info = FindClassInfo(QString::fromLatin1(Name));
        // Info and its Create function are used right away, so a class that was not registered
        // ends the test here with its name in the trace.
        ASSERT_NE(Info, nullptr);
        ASSERT_TRUE(Info->Create);
        TComponent* Made = Info->Create(&Owner);
        EXPECT_EQ(Made->ClassName(), QString::fromLatin1(Name));
        for (const TPropInfo* P : Info->All()) {
            // Skips properties that cannot be compared: those without a declared default or a
            // getter, and those whose Stored function says that this object would not write them.
            if (!P->Default || !P->Get || (P->Stored && !P->Stored(*Made)))
                continue;
            EXPECT_TRUE(P->Get(*Made) == *P->Default) << P->Name.toStdString();
        }
    }
}

// A widget shows its control's font and colours, whether it holds them itself
// or inherits them from its parent's widget; later changes to the parent reach
// only the children that follow it.
TEST(StockControlStyleTest, WidgetsShowTheirControlsFontAndColours)
{
    RegisterStockControls();
    TForm Form(nullptr);
    // Follower takes its font from the form, by way of Box, and its background from Box. Own has a
    // blue font of its own. Same turns ParentFont off without naming a font, so it keeps the
    // maroon it had from the form. Other sets both colour and height itself.
    ReadComponents(Form, QStringLiteral(R"(object Form1: TForm
  Font.Color = clMaroon
  Font.Height = -15
  object Box: TGroupBox
    Color = clYellow
    object Follower: TCheckBox
      Caption = 'Follows'
    end
    object Own: TEdit
      Font.Color = clBlue
    end
  end
  object Same: TEdit
    ParentFont = False
  end
  object Other: TGroupBox
    ParentFont = False
    Font.Color = clNavy
    Font.Height = -11
  end
end
)"));
    // Gives null for an unknown name or a component that is no control; the ASSERT below checks
    // every name used.
    const auto Widget = [&](const char* Name) {
        auto* Control = dynamic_cast<TControl*>(Form.FindComponent(QString::fromLatin1(Name)));
        return Control ? Control->Handle() : nullptr;
    };
    const auto Text = [](QWidget* W) { return FromQColor(W->palette().color(QPalette::WindowText)); };
    QWidget* Box = Widget("Box");
    QWidget* Follower = Widget("Follower");
    QWidget* Own = Widget("Own");
    ASSERT_TRUE(Box && Follower && Own && Widget("Same") && Widget("Other"));
    EXPECT_EQ(Text(Follower), clMaroon);
    EXPECT_EQ(Follower->font(), Form.Font().Handle());
    EXPECT_EQ(FromQColor(Box->palette().color(QPalette::Window)), clYellow);
    // Qt does not fill a child widget with its palette's Window colour unless this is set, so the
    // palette alone would not make the box yellow.
    EXPECT_TRUE(Box->autoFillBackground());
    EXPECT_EQ(FromQColor(Follower->palette().color(QPalette::Window)), clYellow);
    EXPECT_EQ(FromQColor(Own->palette().color(QPalette::Text)), clBlue);
    // An edit's field keeps the window colour by default and does not take over the yellow of the
    // box around it.
    EXPECT_EQ(FromQColor(Own->palette().color(QPalette::Base)), ColorToRGB(clWindow));

    // Changed through the form's font object with no further call; the new values must reach
    // Follower through Box, which has no font settings of its own.
    Form.Font().SetColor(clGreen);
    Form.Font().SetHeight(-20);
    EXPECT_EQ(Text(Follower), clGreen);
    EXPECT_EQ(Follower->font(), Form.Font().Handle());
    EXPECT_EQ(FromQColor(Own->palette().color(QPalette::Text)), clBlue) << "its own font stays";
    EXPECT_EQ(FromQColor(Widget("Same")->palette().color(QPalette::Text)), clMaroon) << "no longer the parent's";
    EXPECT_EQ(Text(Widget("Other")), clNavy);

    // Moved under another parent, it shows that one's.
    auto* Moved = dynamic_cast<TControl*>(Form.FindComponent(QStringLiteral("Follower")));
    Moved->SetParent(dynamic_cast<TWinControl*>(Form.FindComponent(QStringLiteral("Other"))));
    EXPECT_EQ(Text(Follower), clNavy);
    EXPECT_EQ(Follower->font(), Moved->Parent()->Font().Handle());
    // Other and the form set no colour, so the background falls back to the button face and the
    // yellow of the old parent is gone.
    EXPECT_EQ(FromQColor(Follower->palette().color(QPalette::Window)), ColorToRGB(clBtnFace));

    // A control of its own, shown as a window, shows its font from the start.
    TEdit Loose(nullptr);
    Loose.Font().SetColor(clRed);
    Loose.Handle()->show();
    EXPECT_EQ(FromQColor(Loose.Handle()->palette().color(QPalette::Text)), clRed);
    EXPECT_EQ(Loose.Handle()->font(), Loose.Font().Handle());
}

// A window in the system's colours leaves them to the system's palette: its
// disabled controls show the system's disabled text, as on the desktop.
TEST(StockControlStyleTest, DisabledControlsOfAWindowInTheSystemsColoursLookDisabled)
{
    RegisterStockControls();
    TForm Form(nullptr);
    ReadComponents(Form, QStringLiteral(R"(object Form1: TForm
  Color = clBtnFace
  Font.Color = clWindowText
  object On: TCheckBox
    Width = 90
    Caption = 'Enabled'
  end
  object Off: TCheckBox
    Top = 20
    Width = 90
    Caption = 'Disabled'
    Enabled = False
  end
end
)"));
    // The colours right of the box, where the caption is.
    const auto CaptionColours = [&](const char* Name) {
        auto* Control = dynamic_cast<TControl*>(Form.FindComponent(QString::fromLatin1(Name)));
        // grab() draws the widget into an image, so the test sees the colours really painted and
        // not just those in the palette.
        const QImage Image = Control->Handle()->grab().toImage();
        std::set<QRgb> Colours;
        for (int Y = 0; Y < Image.height(); ++Y)
            for (int X = 20; X < Image.width(); ++X)
                Colours.insert(Image.pixel(X, Y) & RGB_MASK);
        return Colours;
    };
    const QPalette System = QApplication::palette();
    // RGB_MASK strips the alpha byte here and in CaptionColours, so the values can be compared
    // directly.
    const QRgb Shown = System.color(QPalette::Active, QPalette::WindowText).rgb() & RGB_MASK;
    const QRgb Greyed = System.color(QPalette::Disabled, QPalette::WindowText).rgb() & RGB_MASK;
    // If the system's palette used one colour for both states, the checks below could not tell
    // them apart.
    ASSERT_NE(Shown, Greyed);
    EXPECT_EQ(CaptionColours("On").count(Shown), 1u);
    // The disabled caption must contain the greyed colour and no pixel at all of the normal one.
    const std::set<QRgb> Off = CaptionColours("Off");
    EXPECT_EQ(Off.count(Greyed), 1u);
    EXPECT_EQ(Off.count(Shown), 0u);
}

// The form reader sets a reference only after it has made every component,
// and calls Loaded last: the up-down then shows its stored position.
TEST(StockControlTablesTest, UpDownShowsItsStoredPositionOnceLoaded)
{
    TComponent Owner(nullptr);
    auto* UpDown = new TUpDown(&Owner);
    auto* Edit = new TEdit(&Owner);
    // The association is stored as a name, so the edit needs its name before the Associate
    // property is set.
    Edit->SetName(QStringLiteral("Edit1"));
    for (TComponent* C : {static_cast<TComponent*>(UpDown), static_cast<TComponent*>(Edit)})
        C->SetComponentState(csLoading, true);
    // Sets the properties through the class table, as text from a form file would, while both
    // components are marked as loading.
    const TClassInfo& Info = TUpDown::ClassInfo();
    Info.Find(QStringLiteral("Max"))->Set(*UpDown, TValue(int64_t{50}));
    Info.Find(QStringLiteral("Position"))->Set(*UpDown, TValue(int64_t{7}));
    Info.Find(QStringLiteral("Associate"))->Set(*UpDown, TValue(QStringLiteral("Edit1")));
    EXPECT_EQ(UpDown->Associate(), Edit);
    // The up-down finishes loading before the edit does. The position 7 must survive that order
    // and be the text the edit ends up with.
    UpDown->Loaded();
    Edit->Loaded();
    EXPECT_EQ(UpDown->Position(), 7);
    EXPECT_EQ(Edit->Text(), QStringLiteral("7"));
}

}  // namespace
