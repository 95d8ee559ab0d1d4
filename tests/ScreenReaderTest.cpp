// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The demo window as a screen reader reads it through Qt's accessibility
// interfaces: every control named by what stands for it on screen, the
// colour grids as lists of named cells, the page control as a list of tabs,
// and no object without a role of its own.
#include "Unit1.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lp;

namespace {

// The recorder is a plain function with no object to write to, so what it hears lands in this
// list. The list is a function-local static, made on the first call and kept for the whole run, so
// a test clears it before it starts to record.
std::vector<std::pair<QObject*, int>>& Selections()
{
    static std::vector<std::pair<QObject*, int>> Events;
    return Events;
}

void RecordSelection(QAccessibleEvent* Event)
{
    // Other kinds of update are dropped here, which lets a test compare the whole list exactly.
    // The second half of each pair is the number of the item inside the widget, such as a cell or
    // a tab.
    if (Event->type() == QAccessible::Selection)
        Selections().emplace_back(Event->object(), Event->child());
}

// Every update, as (kind, widget, item): what a screen reader hears.
struct THeard {
    QAccessible::Event Kind;
    QObject* Object;
    // Number of the item inside Object, counted from 0 as child() counts it: cell 7 of a grid is
    // heard as 7.
    int Child;
    // Lets EXPECT_EQ compare whole lists, so order and length count as well as content. Widgets
    // are compared by address, not by name.
    bool operator==(const THeard& O) const { return Kind == O.Kind && Object == O.Object && Child == O.Child; }
};

std::vector<THeard>& Heard()
{
    static std::vector<THeard> Events;
    return Events;
}

void RecordAll(QAccessibleEvent* Event)
{
    // Just these four kinds are kept. Adding one here also changes what the exact comparison in
    // TheOldCellAndTheOldTabAreHeardDeselected sees.
    if (Event->type() == QAccessible::Selection || Event->type() == QAccessible::SelectionRemove
        || Event->type() == QAccessible::Focus || Event->type() == QAccessible::StateChanged)
        Heard().push_back({Event->type(), Event->object(), Event->child()});
}

class ScreenReaderTest : public ::testing::Test {
protected:
    // Runs once, before the first fixture of the suite is built, so the classes are registered by
    // the time any TForm1 is made.
    static void SetUpTestSuite() { RegisterDemoClasses(); }

    // Looks a control up by its component name. A name that is missing, or that belongs to
    // something other than a TControl, fails the test without stopping it and gives null, so
    // callers check the result before using it. The interface belongs to Qt and must not be
    // deleted.
    QAccessibleInterface* Of(const char* Name) const
    {
        const auto* C = dynamic_cast<const TControl*>(Form->FindComponent(QString::fromLatin1(Name)));
        EXPECT_NE(C, nullptr) << Name;
        return C ? QAccessible::queryAccessibleInterface(C->Handle()) : nullptr;
    }

    // Must stay above Form: members are initialised in the order they are declared, and Form is
    // built with the address of Owner. Each test gets a fixture of its own, so a colour or page
    // set in one test does not carry over to the next.
    TComponent Owner{nullptr};
    TForm1* Form = new TForm1(&Owner);
};

struct TNamed {
    const char* Control;
    // The role is compared exactly, so a control that reads as a related but different role fails.
    QAccessible::Role Role;
    const char* Name;
};

// What each control reads as: the caption label beside or above it for the
// controls without a caption of their own, an up-down like its edit box.
const TNamed Named[] = {
    {"Edit1", QAccessible::EditableText, "Spacing:"},
    {"UpDown1", QAccessible::SpinBox, "Spacing:"},
    {"ColorGrid2", QAccessible::List, "Color:"},
    {"Edit7", QAccessible::EditableText, "Text:"},
    {"ColorGrid1", QAccessible::List, "Color:"},
    {"Edit8", QAccessible::EditableText, "Text:"},
    {"ColorGrid3", QAccessible::List, "Active Color:"},
    {"Edit2", QAccessible::EditableText, "Caption:"},
    {"Edit3", QAccessible::EditableText, "Command:"},
    {"ComboBox1", QAccessible::ComboBox, "Show Command:"},
    {"ColorGrid4", QAccessible::List, "Start Color:"},
    {"ColorGrid5", QAccessible::List, "End Color:"},
    {"Edit4", QAccessible::EditableText, "Shadow offset:"},
    {"UpDown2", QAccessible::SpinBox, "Shadow offset:"},
    {"Edit9", QAccessible::EditableText, "Text:"},
    {"ColorGrid6", QAccessible::List, "Shadow color:"},
    {"Edit6", QAccessible::EditableText, "Select FileName"},
    {"Edit5", QAccessible::EditableText, "Enter numerics for Led Label"},
    {"SpeedButton1", QAccessible::PushButton, "Open file"},
    {"Button1", QAccessible::PushButton, "Close"},
    {"CheckBox4", QAccessible::CheckBox, "Enabled Shadow"},
    {"RadioGroup6", QAccessible::Grouping, "Shadow direction"},
    {"PageControl1", QAccessible::PageTabList, "Form1"},
    {"FileNameLabel1", QAccessible::StaticText, "No file name"},
    {"TabSheet5", QAccessible::Pane, "Filename Datetime and Led Labels"},
    {"Label11", QAccessible::StaticText, "Shadow offset:"},
    {"GradientLabel1", QAccessible::StaticText, "GradientLabel1"},
};

}  // namespace

TEST_F(ScreenReaderTest, EveryControlReadsAsWhatStandsForItOnScreen)
{
    for (const TNamed& N : Named) {
        SCOPED_TRACE(N.Control);
        QAccessibleInterface* A = Of(N.Control);
        // Stops at the first control without an interface, while a wrong role or name below is
        // reported and the loop goes on.
        ASSERT_NE(A, nullptr);
        EXPECT_EQ(A->role(), N.Role);
        EXPECT_EQ(A->text(QAccessible::Name), QString::fromUtf8(N.Name));
    }
}

TEST_F(ScreenReaderTest, NoObjectOfTheWindowIsAFillerWithoutARole)
{
    std::vector<std::string> Fillers;
    // The walk keeps its own stack instead of recursing: take an interface off, check it, push its
    // children. Starting from the form's handle, it checks the window itself too.
    std::vector<QAccessibleInterface*> Todo{QAccessible::queryAccessibleInterface(Form->Handle())};
    int Seen = 0;
    while (!Todo.empty()) {
        QAccessibleInterface* A = Todo.back();
        Todo.pop_back();
        ++Seen;
        // Client is what Qt's plain widget interface reports when nobody picks a role. An
        // interface without a QObject behind it has no class name to show, so it is listed as
        // "item".
        if (A->role() == QAccessible::Client || A->role() == QAccessible::NoRole)
            Fillers.push_back((A->object() ? A->object()->metaObject()->className() : "item") + std::string(" ") +
                              A->text(QAccessible::Name).toStdString());
        for (int I = 0; I < A->childCount(); ++I)
            if (QAccessibleInterface* C = A->child(I))
                Todo.push_back(C);
    }
    // Guards against an empty pass: a tree cut short near the root would hold no fillers either.
    EXPECT_GT(Seen, 100);
    // Compared with an empty list rather than tested for emptiness, so a failure prints the
    // offenders.
    EXPECT_EQ(Fillers, std::vector<std::string>());
}

TEST_F(ScreenReaderTest, AColourGridIsAListOfColourCellsWithTheForegroundSelected)
{
    // In index order, so entry 12, the one selected below, is "Blue".
    const char* const Colours[] = {"Black", "Maroon", "Green", "Olive", "Navy", "Purple", "Teal", "Silver",
                                   "Gray", "Red", "Lime", "Yellow", "Blue", "Fuchsia", "Aqua", "White"};
    QAccessibleInterface* Grid = Of("ColorGrid4");
    ASSERT_NE(Grid, nullptr);
    // Fatal, since the loop below asks for children 0 to 15.
    ASSERT_EQ(Grid->childCount(), 16);
    Form->ColorGrid4->SetForegroundIndex(12);
    for (int I = 0; I < 16; ++I) {
        SCOPED_TRACE(I);
        QAccessibleInterface* Cell = Grid->child(I);
        ASSERT_NE(Cell, nullptr);
        EXPECT_EQ(Cell->role(), QAccessible::ListItem);
        EXPECT_EQ(Cell->text(QAccessible::Name), QString::fromLatin1(Colours[I]));
        EXPECT_TRUE(Cell->state().selectable);
        EXPECT_EQ(Cell->state().selected, I == 12);
        // Parent and index must lead back to the same cell, as a reader moves up and sideways
        // through the tree as well as down.
        EXPECT_EQ(Cell->parent(), Grid);
        EXPECT_EQ(Grid->indexOfChild(Cell), I);
    }
}

TEST_F(ScreenReaderTest, ANewForegroundCellAndANewPageAreAnnounced)
{
    Selections().clear();
    SetAccessibleUpdate(RecordSelection);
    Form->ColorGrid4->SetForegroundIndex(3);
    Form->PageControl1->SetActivePageIndex(1);
    SetAccessibleUpdate(nullptr);
    // One event for each change, in the order the changes were made: a repeated announcement fails
    // as surely as a missing one.
    const std::vector<std::pair<QObject*, int>> Expected{{Form->ColorGrid4->Handle(), 3},
                                                         {Form->PageControl1->Handle(), 1}};
    EXPECT_EQ(Selections(), Expected);
    QAccessibleInterface* Tabs = Of("PageControl1");
    ASSERT_GE(Tabs->childCount(), 7);
    EXPECT_EQ(Tabs->child(1)->role(), QAccessible::PageTab);
    EXPECT_EQ(Tabs->child(1)->text(QAccessible::Name), QStringLiteral("3D Label"));
    EXPECT_TRUE(Tabs->child(1)->state().selected);
    EXPECT_FALSE(Tabs->child(3)->state().selected);
}

TEST_F(ScreenReaderTest, NoObjectOfTheWindowGoesUnnamed)
{
    std::vector<std::string> Unnamed;
    std::vector<QAccessibleInterface*> Todo{QAccessible::queryAccessibleInterface(Form->Handle())};
    while (!Todo.empty()) {
        QAccessibleInterface* A = Todo.back();
        Todo.pop_back();
        if (A->text(QAccessible::Name).isEmpty())
            Unnamed.push_back(A->object() ? A->object()->metaObject()->className() : "item");
        for (int I = 0; I < A->childCount(); ++I)
            if (QAccessibleInterface* C = A->child(I))
                Todo.push_back(C);
    }
    EXPECT_EQ(Unnamed, std::vector<std::string>());
    // Out of the tree until it drops down.
    QAccessibleInterface* List = QAccessible::queryAccessibleInterface(Form->ComboBox1->ComboBox()->view());
    ASSERT_NE(List, nullptr);
    // The drop-down list carries the same name the Named table expects of its combo box.
    EXPECT_EQ(List->text(QAccessible::Name), QStringLiteral("Show Command:"));
}

// A colour grid and the page tabs, as they take the focus: each says which of
// its items has it, after Qt has said the widget itself has, since the last
// focus heard is the one read out.
TEST_F(ScreenReaderTest, TheFocusLandsOnTheSelectedCellAndTheActiveTab)
{
    Form->SetVisible(true);
    QApplication::setActiveWindow(Form->Handle());
    // Qt gives a widget the keyboard focus only while its window is active, so without activation
    // nothing below could be heard.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form->Handle()));
    Form->ColorGrid4->SetForegroundIndex(5);
    struct TFocusCase {
        QWidget* Widget;
        int Item;
        const char* Name;
    };
    // The tab's number is read from the form, but its name is fixed, so a different starting page
    // fails on the name.
    const TFocusCase Cases[] = {
        {Form->ColorGrid4->Handle(), 5, "Purple"},
        {Form->PageControl1->Handle(), Form->PageControl1->ActivePageIndex(), "Gradient Label"},
    };
    for (const TFocusCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        // Cleared on each pass, so the grid's events are not counted for the page control.
        Heard().clear();
        SetAccessibleUpdate(RecordAll);
        C.Widget->setFocus(Qt::TabFocusReason);
        // Runs while the recorder is still in place, so events queued by the focus change are
        // heard too.
        QCoreApplication::processEvents();
        SetAccessibleUpdate(nullptr);
        const std::vector<THeard> Focus{{QAccessible::Focus, C.Widget, C.Item}};
        std::vector<THeard> Seen;
        for (const THeard& H : Heard())
            if (H.Kind == QAccessible::Focus && H.Object == C.Widget)
                Seen.push_back(H);
        EXPECT_EQ(Seen, Focus);
        QAccessibleInterface* Widget = QAccessible::queryAccessibleInterface(C.Widget);
        // Asking for the focused item must agree with the event: a reader may do either.
        QAccessibleInterface* Item = Widget->focusChild();
        ASSERT_NE(Item, nullptr);
        EXPECT_EQ(Item->text(QAccessible::Name), QString::fromLatin1(C.Name));
        EXPECT_TRUE(Item->state().focused);
        EXPECT_TRUE(Item->state().selected);
    }
}

TEST_F(ScreenReaderTest, TheOldCellAndTheOldTabAreHeardDeselected)
{
    // Sets known starting points before recording, so the items left behind are 2 and 0.
    Form->ColorGrid4->SetForegroundIndex(2);
    Form->PageControl1->SetActivePageIndex(0);
    Heard().clear();
    SetAccessibleUpdate(RecordAll);
    Form->ColorGrid4->SetForegroundIndex(7);
    Form->PageControl1->SetActivePageIndex(4);
    SetAccessibleUpdate(nullptr);
    QWidget* Grid = Form->ColorGrid4->Handle();
    QWidget* Tabs = Form->PageControl1->Handle();
    // The order is part of the check: the old item is let go before the new one is announced, and
    // the new item's state change comes last.
    const std::vector<THeard> Expected{
        {QAccessible::SelectionRemove, Grid, 2}, {QAccessible::Selection, Grid, 7},
        {QAccessible::StateChanged, Grid, 7},    {QAccessible::SelectionRemove, Tabs, 0},
        {QAccessible::Selection, Tabs, 4},       {QAccessible::StateChanged, Tabs, 4},
    };
    EXPECT_EQ(Heard(), Expected);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(Grid)->child(2)->state().selected);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(Tabs)->child(0)->state().selected);
}

// Qt 6.4 has no selection interface to offer; each item's press selects it,
// as a click does, OnClick included.
TEST_F(ScreenReaderTest, PressingACellOrATabSelectsIt)
{
    int Clicks = 0;
    Form->ColorGrid4->SetOnClick([&Clicks](TObject*) { ++Clicks; });
    QAccessibleInterface* Cell = QAccessible::queryAccessibleInterface(Form->ColorGrid4->Handle())->child(9);
    ASSERT_NE(Cell->actionInterface(), nullptr);
    EXPECT_EQ(Cell->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    Cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(Form->ColorGrid4->ForegroundIndex(), 9);
    // The press both moves the foreground and fires OnClick, exactly once.
    EXPECT_EQ(Clicks, 1);
    QAccessibleInterface* Tab = QAccessible::queryAccessibleInterface(Form->PageControl1->Handle())->child(5);
    Tab->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(Form->PageControl1->ActivePageIndex(), 5);
    Form->ColorGrid4->SetEnabled(false);
    // Cell was fetched while the grid was enabled, so its list of actions has to follow the grid's
    // present state.
    EXPECT_EQ(Cell->actionInterface()->actionNames(), QStringList());
}
