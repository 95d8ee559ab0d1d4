// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// Context menus and hints in a real X server, driven by xdotool: a right
// click on a label pops its menu up and a click on an entry runs the item's
// handler; the context-menu key and Shift+F10 do the same for the focused
// edit box; a label's hint shows as a tooltip while the pointer rests on it.
#include "Unit1.h"
#include "XInput.h"

#include "Menus.h"

#include <QAction>
#include <QMenu>
#include <QTextDocument>
#include <QToolTip>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lp;

namespace {

// Sends real pointer and key events from an outside process and checks how the form reacts. Those
// events arrive some time after xdotool returns, so a test acts through Pointer or Key, polls with
// WaitFor up to StepMs for the state it expects, and then makes its exact checks. The form is
// loaded from text, its published handlers append to Log, and the tests read that log to see what
// ran and in which order.
constexpr int StepMs = 20000;

const char* const MenuForm = R"(object MenuForm: TForm
  Left = 60
  Top = 60
  Caption = 'Menus'
  ClientWidth = 320
  ClientHeight = 140
  object Label1: TLabel3D
    Left = 16
    Top = 16
    Width = 120
    Height = 24
    Hint = 'Right-click for the menu'
    AutoSize = False
    Caption = 'Label with a menu'
    ParentShowHint = False
    PopupMenu = PopupMenu1
    ShowHint = True
    OnContextPopup = LabelContextPopup
    OnMouseDown = LabelMouseDown
    OnMouseUp = LabelMouseUp
  end
  object Label2: TLabel3D
    Left = 160
    Top = 16
    Width = 120
    Height = 24
    Hint = '<b>Short</b>|The long hint'
    AutoSize = False
    Caption = 'Two-part hint'
    ParentShowHint = False
    ShowHint = True
  end
  object Edit1: TEdit
    Left = 16
    Top = 72
    TabOrder = 0
  end
  object PopupMenu1: TPopupMenu
    object Open1: TMenuItem
      Caption = '&Open'
      OnClick = ItemClick
    end
    object N1: TMenuItem
      Caption = '-'
    end
    object Close1: TMenuItem
      Caption = '&Close'
      OnClick = ItemClick
    end
  end
end
)";

class TMenuForm : public TForm {
public:
    explicit TMenuForm(TComponent* AOwner) : TForm(AOwner)
    {
        Publish(QStringLiteral("ItemClick"), &TMenuForm::ItemClick);
        Publish(QStringLiteral("LabelContextPopup"), &TMenuForm::LabelContextPopup);
        Publish(QStringLiteral("LabelMouseDown"), &TMenuForm::LabelMouseDown);
        Publish(QStringLiteral("LabelMouseUp"), &TMenuForm::LabelMouseUp);
        LoadForm(QString::fromLatin1(MenuForm));
    }
    void ItemClick(TObject* Sender) { Log.push_back("click " + static_cast<TComponent*>(Sender)->Name().toStdString()); }
    void LabelContextPopup(TObject*, TPoint At, bool&)
    {
        Log.push_back("context " + std::to_string(At.X) + "," + std::to_string(At.Y));
    }
    void LabelMouseDown(TObject*, TMouseButton Button, TShiftState, int, int)
    {
        Log.push_back("down " + std::to_string(Button));
    }
    void LabelMouseUp(TObject*, TMouseButton Button, TShiftState, int, int)
    {
        Log.push_back("up " + std::to_string(Button));
    }

    std::vector<std::string> Log;
};

class MenusOnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Comes before the form is built, since loading the text creates its objects from their
        // class names.
        RegisterDemoClasses();
        Form = new TMenuForm(&Owner);
        Menu = dynamic_cast<TPopupMenu*>(Form->FindComponent(QStringLiteral("PopupMenu1")));
        Label = dynamic_cast<TControl*>(Form->FindComponent(QStringLiteral("Label1")));
        Edit = dynamic_cast<TWinControl*>(Form->FindComponent(QStringLiteral("Edit1")));
        // Stops the set-up if a name is missing or has another type, before the pointers are used
        // below.
        ASSERT_TRUE(Menu && Label && Edit);
        // The stock edit box publishes no PopupMenu; a program sets it.
        Edit->SetPopupMenu(Menu);
        Form->Show();
        // Until the window is exposed on the server, a click or key could miss it.
        ASSERT_TRUE(WaitFor([&] { return Form->Handle()->windowHandle()->isExposed(); }, StepMs));
        // A pointer resting on the form from the start would count as an
        // entry into whatever comes under it.
        Pointer(Form->Handle()->mapToGlobal(QPoint(300, 130)));
    }
    void TearDown() override
    {
        // A test that stops at a failed ASSERT can leave the menu open, where it would catch the
        // next test's input. There is no handle while the menu has not been shown.
        if (Menu->Handle())
            Menu->Handle()->hide();
    }

    // The move and the arguments in Then go to xdotool as one command, so a click lands at the new
    // position: {"click", "3"} is a right click at P.
    void Pointer(const QPoint& P, const QStringList& Then = {})
    {
        EXPECT_EQ(Xdo(QStringList{QStringLiteral("mousemove"), QString::number(P.x()), QString::number(P.y())} + Then)
                      .Code,
                  0);
    }
    // Names no window, so the key goes to whatever holds the keyboard: the edit box, or the menu
    // once it is up.
    void Key(const QString& Name) { EXPECT_EQ(Xdo({QStringLiteral("key"), Name}).Code, 0); }
    // isVisible alone turns true before the server has drawn the window, so exposure is required
    // as well before a test clicks or types into the menu.
    bool MenuUp() const
    {
        return Menu->Handle() && Menu->Handle()->isVisible() && Menu->Handle()->windowHandle() &&
               Menu->Handle()->windowHandle()->isExposed();
    }
    // The screen point at the middle of the entry Index of the shown menu.
    QPoint Entry(int Index) const
    {
        // The menu must be up, or there is no geometry to map. Index counts separators and starts
        // at 0.
        QMenu* M = Menu->Handle();
        return M->mapToGlobal(M->actionGeometry(M->actions().at(Index)).center());
    }

    TComponent Owner{nullptr};
    TMenuForm* Form = nullptr;
    TPopupMenu* Menu = nullptr;
    TControl* Label = nullptr;
    TWinControl* Edit = nullptr;
};

}  // namespace

TEST_F(MenusOnScreen, ARightClickOnALabelPopsItsMenuUpAndTheChosenItemRuns)
{
    const QPoint In(30, 10);
    Pointer(Label->Handle()->mapToGlobal(In), {QStringLiteral("click"), QStringLiteral("3")});
    ASSERT_TRUE(WaitFor([&] { return MenuUp(); }, StepMs)) << "the menu never appeared";
    // The desktop's order: the press, the release, then the request and the
    // menu it leads to.
    EXPECT_EQ(Form->Log, (std::vector<std::string>{"down 1", "up 1", "context 30,10"}));
    EXPECT_EQ(Menu->PopupComponent(), Label);
    EXPECT_EQ(Menu->Handle()->pos(), Label->Handle()->mapToGlobal(In)) << "at the pointer";

    Pointer(Entry(2), {QStringLiteral("click"), QStringLiteral("1")});
    EXPECT_TRUE(WaitFor([&] { return Form->Log.back() == "click Close1"; }, StepMs)) << Form->Log.back();
    EXPECT_TRUE(WaitFor([&] { return !Menu->Handle() || !Menu->Handle()->isVisible(); }, StepMs));
}

TEST_F(MenusOnScreen, TheContextMenuKeyAndShiftF10PopTheFocusedEditBoxsMenuUp)
{
    const QPoint Corner = Edit->Handle()->mapToGlobal(QPoint(0, 0));
    // Clicks a few pixels inside the corner to focus the box, since the keys tested below act on
    // the focused control.
    Pointer(Corner + QPoint(5, 5), {QStringLiteral("click"), QStringLiteral("1")});
    ASSERT_TRUE(WaitFor([&] { return Edit->Focused(); }, StepMs)) << "a click gives the edit box the keyboard";
    // Moves the pointer away, so a menu placed at the pointer would fail the position check.
    Pointer(Form->Handle()->mapToGlobal(QPoint(300, 130)));

    Key(QStringLiteral("Menu"));
    ASSERT_TRUE(WaitFor([&] { return MenuUp(); }, StepMs)) << "the context-menu key showed no menu";
    EXPECT_EQ(Menu->PopupComponent(), Edit);
    EXPECT_EQ(Menu->Handle()->pos(), Corner) << "at the edit box, not the pointer";
    // The accelerator of "&Open" chooses it.
    Key(QStringLiteral("o"));
    // The log starts out empty here because the edit box has no OnContextPopup handler, so back()
    // is guarded.
    EXPECT_TRUE(WaitFor([&] { return !Form->Log.empty() && Form->Log.back() == "click Open1"; }, StepMs));
    // The menu must be gone before the next key, or Shift+F10 would go to it and not to the edit
    // box.
    EXPECT_TRUE(WaitFor([&] { return !MenuUp(); }, StepMs));

    Key(QStringLiteral("shift+F10"));
    ASSERT_TRUE(WaitFor([&] { return MenuUp(); }, StepMs)) << "Shift+F10 showed no menu";
    // Closes the menu without choosing, so the log must still hold the single click from before.
    Key(QStringLiteral("Escape"));
    EXPECT_TRUE(WaitFor([&] { return !MenuUp(); }, StepMs));
    EXPECT_EQ(Form->Log, std::vector<std::string>{"click Open1"});
    EXPECT_EQ(Edit->Text(), QString()) << "none of the keys typed into the box";
}

TEST_F(MenusOnScreen, ALabelsHintShowsWhileThePointerRestsOnItAndGoesWhenItLeaves)
{
    Pointer(Label->Handle()->mapToGlobal(QPoint(20, 8)));
    EXPECT_TRUE(WaitFor([] { return QToolTip::isVisible(); }, StepMs)) << "no tooltip";
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Right-click for the menu"));
    EXPECT_EQ(Application->Hint(), QStringLiteral("Right-click for the menu")) << "a hint without a bar is both";
    Pointer(Form->Handle()->mapToGlobal(QPoint(300, 130)));
    EXPECT_TRUE(WaitFor([] { return !QToolTip::isVisible(); }, StepMs)) << "the tooltip stayed";
}

TEST_F(MenusOnScreen, TheTooltipShowsTheShortHintAsTypedAndTheApplicationHearsTheLongOne)
{
    int Heard = 0;
    Application->SetOnHint([&](TObject*) { ++Heard; });
    Application->SetHint(QString());
    auto* Two = dynamic_cast<TControl*>(Form->FindComponent(QStringLiteral("Label2")));
    ASSERT_NE(Two, nullptr);
    Pointer(Two->Handle()->mapToGlobal(QPoint(20, 8)));
    EXPECT_TRUE(WaitFor([] { return QToolTip::isVisible(); }, StepMs)) << "no tooltip";
    QTextDocument Shown;
    Shown.setHtml(QToolTip::text());
    EXPECT_EQ(Shown.toPlainText(), QStringLiteral("<b>Short</b>")) << "the part before the bar, as typed";
    EXPECT_EQ(Application->Hint(), QStringLiteral("The long hint"));
    EXPECT_EQ(Heard, 1);
    Application->SetOnHint(nullptr);
    Pointer(Form->Handle()->mapToGlobal(QPoint(300, 130)));
    EXPECT_TRUE(WaitFor([] { return !QToolTip::isVisible(); }, StepMs)) << "the tooltip stayed";
}

// Right clicks in quick succession, a menu entry chosen by its key between
// them: Qt takes the second press for a double click and gives the widget
// no press before it asks for the menu. Each still gives the press, the
// release, then the menu.
TEST_F(MenusOnScreen, QuickRightClicksEachGiveDownUpThenTheMenu)
{
    const QPoint At = Label->Handle()->mapToGlobal(QPoint(30, 10));
    for (int Round = 0; Round < 3; ++Round) {
        SCOPED_TRACE(Round);
        Form->Log.clear();
        Pointer(At, {QStringLiteral("click"), QStringLiteral("3")});
        ASSERT_TRUE(WaitFor([&] { return MenuUp(); }, StepMs)) << "the menu never appeared";
        Key(QStringLiteral("o"));
        ASSERT_TRUE(WaitFor([&] { return !Form->Log.empty() && Form->Log.back() == "click Open1"; }, StepMs));
        ASSERT_TRUE(WaitFor([&] { return !MenuUp(); }, StepMs));
        EXPECT_EQ(Form->Log, (std::vector<std::string>{"down 1", "up 1", "context 30,10", "click Open1"}));
    }
}
