// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// Popup menus: the Qt menu built from a form's items, the reader's errors for
// children a menu cannot hold, the references that go with a freed menu, and
// the right click and keys that pop a control's menu up.
#include "Edit.h"
#include "Forms.h"
#include "Label3D.h"
#include "Menus.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lp;

namespace {

// The tests make popup menus from form text or in code, pop them up, and compare the resulting
// QMenu with the items or trigger its actions. The form's ItemClick and the label's context
// handler both append to this log, which shows what ran and in which order. MenusTest empties it
// before each test. ContextMenuTest builds on that fixture with a visible form and label, and
// sends real right clicks and keys to see whose menu comes up and where.
std::vector<std::string> Log;

class TMenuForm : public TForm {
    LP_CLASS_NAME(TMenuForm)
public:
    static const TClassInfo& ClassInfo()
    {
        // A function-local static, so each call returns the same object. It links to TForm's class
        // info as the parent class.
        static const TClassInfo Info{QStringLiteral("TMenuForm"), &TForm::ClassInfo(), {}, nullptr};
        return Info;
    }
    explicit TMenuForm(TComponent* Owner) : TForm(Owner)
    {
        // The name must match the one after OnClick in the form text, and it is published in the
        // constructor so that it is known before Load reads that text.
        Publish(QStringLiteral("ItemClick"), &TMenuForm::ItemClick);
    }
    void Load(const QString& Text) { LoadForm(Text); }
    // The cast is unchecked, so this handler may only be bound to events whose sender is a
    // TComponent. A click on Open1 logs "click Open1".
    void ItemClick(TObject* Sender) { Log.push_back("click " + static_cast<TComponent*>(Sender)->Name().toStdString()); }
};

// The tests reach entries by position: Open1, Shown1, N1 and More1 are 0 to 3, and within More1
// Disabled1, Hidden1 and Deep1 are 0 to 2. Moving an item means changing those indexes.
const char* const MenuForm = R"(object MenuForm: TMenuForm
  object PopupMenu1: TPopupMenu
    object Open1: TMenuItem
      Caption = '&Open'
      OnClick = ItemClick
    end
    object Shown1: TMenuItem
      Caption = 'Sho&wn && kept'
      Checked = True
      OnClick = ItemClick
    end
    object N1: TMenuItem
      Caption = '-'
    end
    object More1: TMenuItem
      Caption = '&More'
      object Disabled1: TMenuItem
        Caption = 'Disabled'
        Enabled = False
        OnClick = ItemClick
      end
      object Hidden1: TMenuItem
        Caption = 'Hidden'
        Visible = False
      end
      object Deep1: TMenuItem
        Caption = 'Deep'
        OnClick = ItemClick
      end
    end
  end
end
)";

class MenusTest : public ::testing::Test {
protected:
    // ContextMenuTest inherits this, so GoogleTest runs it once for each of the two suites and the
    // class is registered a second time.
    static void SetUpTestSuite() { RegisterClass(TMenuForm::ClassInfo()); }
    void SetUp() override
    {
        // The log is shared by all tests in the process, so entries of an earlier test would
        // otherwise be counted here.
        Log.clear();
        Form->SetName(QStringLiteral("MenuForm"));
    }

    template <class T>
    T* Find(const char* Name) const
    {
        auto* C = dynamic_cast<T*>(Form->FindComponent(QString::fromLatin1(Name)));
        // Reports the failure but still returns null, so a test that goes on to use the pointer
        // checks it first.
        EXPECT_NE(C, nullptr) << Name;
        return C;
    }

    // Has to stand before Form, whose initialiser takes its address.
    TComponent Owner{nullptr};
    TMenuForm* Form = new TMenuForm(&Owner);
};

struct TEntry {
    const char* Text;
    // All are bool, so two swapped values in a row still compile; the rows below must keep this
    // order.
    bool Separator, Checkable, Checked, Enabled, Visible, Submenu;
};

void ExpectEntries(const QMenu* Menu, const std::vector<TEntry>& Expected)
{
    const QList<QAction*> Actions = Menu->actions();
    // Guards the indexing below. A failure leaves only this function, and the calling test carries
    // on.
    ASSERT_EQ(Actions.size(), qsizetype(Expected.size()));
    for (size_t I = 0; I < Expected.size(); ++I) {
        const TEntry& E = Expected[I];
        const QAction* A = Actions[qsizetype(I)];
        SCOPED_TRACE(E.Text);
        EXPECT_EQ(A->text(), QString::fromUtf8(E.Text));
        EXPECT_EQ(A->isSeparator(), E.Separator);
        EXPECT_EQ(A->isCheckable(), E.Checkable);
        EXPECT_EQ(A->isChecked(), E.Checked);
        EXPECT_EQ(A->isEnabled(), E.Enabled);
        EXPECT_EQ(A->isVisible(), E.Visible);
        EXPECT_EQ(A->menu() != nullptr, E.Submenu);
    }
}

}  // namespace

TEST_F(MenusTest, ItemsBecomeTheQtMenusEntriesAndAChosenOneRunsItsHandler)
{
    Form->Load(QString::fromUtf8(MenuForm));
    auto* Menu = Find<TPopupMenu>("PopupMenu1");
    ASSERT_NE(Menu, nullptr);
    // No Qt menu exists after loading; the first Popup makes it.
    EXPECT_EQ(Menu->Handle(), nullptr) << "built when it pops up";
    Menu->Popup(40, 50);
    QMenu* Shown = Menu->Handle();
    ASSERT_NE(Shown, nullptr);
    EXPECT_TRUE(Shown->isVisible());
    EXPECT_EQ(Shown->pos(), QPoint(40, 50));
    // Only the item with Checked set becomes checkable. The '-' caption turns into a separator
    // with no text, and the item with children gets a submenu.
    ExpectEntries(Shown, {
                             {"&Open", false, false, false, true, true, false},
                             {"Sho&wn && kept", false, true, true, true, true, false},
                             {"", true, false, false, true, true, false},
                             {"&More", false, false, false, true, true, true},
                         });
    const QMenu* More = Shown->actions().at(3)->menu();
    ExpectEntries(More, {
                            {"Disabled", false, false, false, false, true, false},
                            // Qt counts a hidden action as disabled too.
                            {"Hidden", false, false, false, false, false, false},
                            {"Deep", false, false, false, true, true, false},
                        });

    // Triggering an action stands for the user choosing it. Of these three the middle one,
    // Disabled1, must leave no trace in the log.
    Shown->actions().at(0)->trigger();
    More->actions().at(0)->trigger();
    More->actions().at(2)->trigger();
    const std::vector<std::string> Expected = {"click Open1", "click Deep1"};
    EXPECT_EQ(Log, Expected) << "a disabled entry runs nothing";

    // An item freed while its menu is still up is no longer reached.
    delete Find<TMenuItem>("Open1");
    // Entry 0 must be dead, not gone: had the entries moved up, this would trigger Shown1 and log
    // its click.
    Shown->actions().at(0)->trigger();
    EXPECT_EQ(Log, Expected);
    // Keeps the popup from staying open after the test.
    Shown->hide();
}

// A program's changes to the items show at the next popup, in list order.
TEST_F(MenusTest, TheMenuIsBuiltAfreshFromTheItemsAtEachPopup)
{
    TPopupMenu Menu(nullptr);
    // Declared after Menu and therefore destroyed before it, so each item leaves the list while
    // the list still exists.
    TMenuItem First(nullptr), Second(nullptr);
    First.SetCaption(QStringLiteral("First"));
    Second.SetCaption(QStringLiteral("Second"));
    Menu.Items()->Add(&First);
    // Inserted at 0, so it comes before First although it was added later.
    Menu.Items()->Insert(0, &Second);
    Menu.Popup(10, 10);
    ASSERT_EQ(Menu.Handle()->actions().size(), 2);
    EXPECT_EQ(Menu.Handle()->actions().at(0)->text(), QStringLiteral("Second"));

    // Adding an item that is already in the list moves it instead of listing it twice: Second,
    // First becomes First, Second, and the count stays 2.
    Menu.Items()->Add(&Second);
    Second.SetEnabled(false);
    EXPECT_EQ(First.Parent(), Menu.Items());
    EXPECT_EQ(Menu.Items()->IndexOf(&Second), 1) << "moved to the end";
    Menu.Popup(10, 10);
    QTRY_COMPARE(Menu.Handle()->actions().size(), 2);
    EXPECT_EQ(Menu.Handle()->actions().at(0)->text(), QStringLiteral("First"));
    EXPECT_FALSE(Menu.Handle()->actions().at(1)->isEnabled());

    // Second already lies below this top item, so accepting it would close a loop of parents.
    EXPECT_THROW(Second.Add(Menu.Items()), EInvalidOperation) << "an item cannot hold its own parent";
    TPopupMenu Other(nullptr);
    EXPECT_THROW(First.Add(Other.Items()), EInvalidOperation) << "nor another menu's top item";
    // Only detaches the item. First lives on the stack and is used again in the next line.
    Menu.Items()->Remove(&First);
    EXPECT_EQ(First.Parent(), nullptr);
    EXPECT_EQ(Menu.Items()->Count(), 1);
}

TEST_F(MenusTest, ChildrenAMenuCannotHoldAreErrorsWithTheirLine)
{
    struct Case {
        const char* Text;
        const char* Error;
    };
    // The first two cases name the line of the misplaced object, the third that of the property.
    // There N1 does exist, but it is a menu item and not a popup menu, so it does not count as
    // suitable.
    const Case Cases[] = {
        {"object MenuForm: TMenuForm\n"
         "  object PopupMenu1: TPopupMenu\n"
         "    object Label1: TLabel3D\n"
         "    end\n"
         "  end\n"
         "end\n",
         "line 3: a TPopupMenu cannot hold a TLabel3D"},
        {"object MenuForm: TMenuForm\n"
         "  object PopupMenu1: TPopupMenu\n"
         "    object N1: TMenuItem\n"
         "      Caption = 'x'\n"
         "      object PopupMenu2: TPopupMenu\n"
         "      end\n"
         "    end\n"
         "  end\n"
         "end\n",
         "line 5: a TMenuItem cannot hold a TPopupMenu"},
        {"object MenuForm: TMenuForm\n"
         "  object PopupMenu1: TPopupMenu\n"
         "    object N1: TMenuItem\n"
         "      Caption = 'x'\n"
         "    end\n"
         "  end\n"
         "  object Label1: TLabel3D\n"
         "    PopupMenu = N1\n"
         "  end\n"
         "end\n",
         "line 8: PopupMenu = N1: no suitable component named N1"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Error);
        try {
            Form->Load(QString::fromUtf8(C.Text));
            // Reached only when Load returns normally, which would otherwise pass unnoticed.
            ADD_FAILURE() << "read without an error";
        } catch (const EReadError& Error) {
            EXPECT_EQ(Error.Message().toStdString(), C.Error);
        }
        // The next case relies on this as well, since it loads the same component names into the
        // same form.
        EXPECT_EQ(Form->ComponentCount(), 0) << "what was made is freed again";
    }
}

TEST_F(MenusTest, FreeingAMenuClearsTheControlsThatPointAtIt)
{
    auto* Menu = new TPopupMenu(Form);
    auto* Other = new TPopupMenu(Form);
    auto* Label = new TLabel3D(Form);
    // Has no owner, so the test deletes it itself further down.
    auto* Another = new TLabel3D(nullptr);
    Label->SetPopupMenu(Other);
    Label->SetPopupMenu(Menu);
    Another->SetPopupMenu(Menu);
    // Label pointed at this menu first and then at Menu. Freeing the replaced one must not clear
    // the current reference.
    delete Other;
    EXPECT_EQ(Label->PopupMenu(), Menu) << "the menu set before it no longer counts";
    delete Menu;
    EXPECT_EQ(Label->PopupMenu(), nullptr);
    EXPECT_EQ(Another->PopupMenu(), nullptr) << "also for a control of another owner";
    delete Another;

    // And the menu forgets the control that popped it up.
    auto* Third = new TPopupMenu(Form);
    Third->SetPopupComponent(Label);
    // The reverse direction: the control goes first, and the menu must not keep a pointer to it.
    delete Label;
    EXPECT_EQ(Third->PopupComponent(), nullptr);
}

// Freed items leave their lists, and a freed list leaves its items free.
TEST_F(MenusTest, AFreedItemLeavesItsParentAndFreesNone)
{
    Form->Load(QString::fromUtf8(MenuForm));
    auto* More = Find<TMenuItem>("More1");
    auto* Deep = Find<TMenuItem>("Deep1");
    ASSERT_TRUE(More && Deep);
    // Hidden1 was the middle one of three children, so Deep1 moves up from index 2 to 1.
    delete Find<TMenuItem>("Hidden1");
    EXPECT_EQ(More->Count(), 2);
    EXPECT_EQ(More->Items(1), Deep);
    // Frees the parent only. Deep1 belongs to the form, so it survives without a parent.
    delete More;
    EXPECT_EQ(Deep->Parent(), nullptr);
    EXPECT_EQ(Form->FindComponent(QStringLiteral("Deep1")), Deep) << "still the form's";
    const QString Written = WriteComponents(*Form);
    EXPECT_FALSE(Written.contains(QStringLiteral("More1")));
    // The two-space indent marks a direct child of the form; in the loaded text Deep1 stood six
    // spaces deep.
    EXPECT_TRUE(Written.contains(QStringLiteral("\n  object Deep1: TMenuItem\n"))) << "stored at the top now";
}

// ------------------------------------------------------------ context menus

class ContextMenuTest : public MenusTest {
protected:
    void SetUp() override
    {
        // Must run first: it empties the log and names the form before the text is loaded.
        MenusTest::SetUp();
        Form->Load(QString::fromUtf8(MenuForm));
        Menu = Find<TPopupMenu>("PopupMenu1");
        Form->SetBounds(0, 0, 300, 200);
        Label = new TLabel3D(Form);
        // Turned off before the bounds are set, so that the label keeps its 80 by 20 pixels and
        // the click points of the tests hit it.
        Label->SetAutoSize(false);
        Label->SetBounds(20, 30, 80, 20);
        Label->SetParent(Form);
        // Reads the Handle flag each time it is called, so a test can change the answer between
        // two clicks.
        Label->SetOnContextPopup([this](TObject* Sender, TPoint At, bool& Handled) {
            Log.push_back(static_cast<TComponent*>(Sender)->Name().toStdString() + " context " +
                          std::to_string(At.X) + "," + std::to_string(At.Y));
            Handled = Handle;
        });
        Label->SetName(QStringLiteral("Label1"));
        Form->SetVisible(true);
        // The clicks are sent to the window, which has to be on screen by then. A failure here
        // makes GoogleTest skip the test body.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form->Handle()));
    }
    void TearDown() override
    {
        // Also runs when SetUp stopped early, so Menu may be null, and its Handle is null if the
        // menu never popped up.
        if (Menu && Menu->Handle())
            Menu->Handle()->hide();
    }
    bool Shown() const { return Menu->Handle() && Menu->Handle()->isVisible(); }

    TPopupMenu* Menu = nullptr;
    TLabel3D* Label = nullptr;
    // The answer the label's handler gives: true means the request is dealt with and no menu comes
    // up.
    bool Handle = false;
};

TEST_F(ContextMenuTest, ARightClickPopsTheMenuUpAtThePointerUnlessOnContextPopupHandlesIt)
{
    Label->SetPopupMenu(Menu);
    // Clicks go to the window and not to a widget, so Qt itself finds the widget under the pointer
    // and makes the context request.
    QWindow* Window = Form->Handle()->windowHandle();
    Handle = true;
    // (45, 37) on the form is (25, 7) in the label.
    QTest::mouseClick(Window, Qt::RightButton, Qt::NoModifier, QPoint(45, 37));
    QTRY_COMPARE(Log.size(), size_t(1));
    EXPECT_EQ(Log.back(), "Label1 context 25,7");
    EXPECT_FALSE(Shown()) << "handled";

    Handle = false;
    QTest::mouseClick(Window, Qt::RightButton, Qt::NoModifier, QPoint(45, 37));
    QTRY_VERIFY(Shown());
    EXPECT_EQ(Log.back(), "Label1 context 25,7") << "OnContextPopup came first";
    // The handler got label coordinates, but the menu is placed in screen coordinates of the same
    // point.
    EXPECT_EQ(Menu->Handle()->pos(), Form->Handle()->mapToGlobal(QPoint(45, 37)));
    EXPECT_EQ(Menu->PopupComponent(), Label);
    Menu->Handle()->actions().at(0)->trigger();
    EXPECT_EQ(Log.back(), "click Open1");
}

TEST_F(ContextMenuTest, WithoutAMenuOfItsOwnTheRequestGoesOnToTheParentsMenu)
{
    Form->SetPopupMenu(Menu);
    QTest::mouseClick(Form->Handle()->windowHandle(), Qt::RightButton, Qt::NoModifier, QPoint(45, 37));
    QTRY_VERIFY(Shown());
    // The label has no menu, yet its handler is still asked first. Handle is false, so the request
    // moves on to the form.
    EXPECT_EQ(Log.front(), "Label1 context 25,7");
    // The control whose menu it is, not the label that was clicked.
    EXPECT_EQ(Menu->PopupComponent(), Form);
    EXPECT_EQ(Menu->Handle()->pos(), Form->Handle()->mapToGlobal(QPoint(45, 37)));
}

// The context-menu key and Shift+F10 ask for the focused control's menu; it
// shows at the control, and OnContextPopup gets no point.
TEST_F(ContextMenuTest, TheKeysPopTheFocusedControlsMenuUpAtTheControl)
{
    auto* Edit = new TEdit(Form);
    Edit->SetName(QStringLiteral("Edit1"));
    Edit->SetBounds(120, 60, 100, 24);
    Edit->SetParent(Form);
    Edit->SetPopupMenu(Menu);
    // Shares the label's handler, which logs the sender's name, so these entries start with Edit1.
    Edit->SetOnContextPopup(Label->OnContextPopup());
    // A widget gets the keyboard focus only in the active window, so this has to happen before
    // SetFocus.
    QApplication::setActiveWindow(Form->Handle());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form->Handle()));
    Edit->SetFocus();
    ASSERT_TRUE(Edit->Focused());
    QWidget* Focus = QApplication::focusWidget();

    QTest::keyClick(Focus, Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(Shown());
    // Comparing the whole log shows that the key press made exactly one request.
    EXPECT_EQ(Log, std::vector<std::string>{"Edit1 context -1,-1"});
    EXPECT_EQ(Menu->Handle()->pos(), Focus->mapToGlobal(QPoint(0, 0)));
    EXPECT_EQ(Menu->PopupComponent(), Edit);
    // Hidden again, or the later wait for Shown would succeed at once on this first popup.
    Menu->Handle()->hide();
    EXPECT_EQ(Edit->Text(), QString()) << "the keys typed nothing";

    // The platform turns the context-menu key into the keyboard's request.
    QContextMenuEvent Key(QContextMenuEvent::Keyboard, QPoint(), Focus->mapToGlobal(QPoint()));
    QApplication::sendEvent(Focus, &Key);
    QTRY_VERIFY(Shown());
    EXPECT_EQ(Log.size(), size_t(2));
    EXPECT_EQ(Log.back(), "Edit1 context -1,-1");
}
