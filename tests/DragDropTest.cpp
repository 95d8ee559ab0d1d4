// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// Dragging one label onto another with the pointer: the order and arguments
// of every drag event, the pointer shape that says accept or refuse, the
// threshold that keeps a small move a click, Escape, the program's own
// BeginDrag; and a dock drag that floats the label in a tool window of its
// own, which hides the label when closed and goes with it.
#include "DragDrop.h"
#include "Forms.h"
#include "Label3D.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace lp;

namespace {

// A null pointer fails the cast as well, so the second test tells the two apart: null gives
// "none", while an object that is no component, such as the TCarried a handler hands over, gives
// "object".
std::string NameOf(const TObject* Object)
{
    const auto* Component = dynamic_cast<const TComponent*>(Object);
    return Component ? Component->Name().toStdString() : Object ? "object" : "none";
}

std::string At(int X, int Y) { return std::to_string(X) + "," + std::to_string(Y); }

// What a drag carries when the source's OnStartDrag gives one.
class TCarried : public TDragObject {};

// A shown form with three labels side by side: Source, Target (which accepts
// drags) and Refuser (which refuses them). Every event goes to Log.
class DragDropTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Form->SetName(QStringLiteral("Form"));
        Form->SetBounds(0, 0, 300, 200);
        Source = AddLabel("Source", 20, 30);
        Target = AddLabel("Target", 150, 30);
        Refuser = AddLabel("Refuser", 150, 100);
        Source->SetDragMode(dmAutomatic);
        Source->SetOnMouseDown([this](TObject*, TMouseButton, TShiftState, int X, int Y) {
            Log.push_back("down " + At(X, Y));
        });
        Source->SetOnMouseUp([this](TObject*, TMouseButton, TShiftState, int, int) { Log.push_back("up"); });
        Source->SetOnClick([this](TObject*) { Log.push_back("click"); });
        // Object is a reference, so assigning to it replaces the drag object. Carried is a member
        // of the fixture and not made with new, so whoever ends the drag must not delete it. Left
        // unset, the target sees the source itself as From.
        Source->SetOnStartDrag([this](TObject* Sender, TDragObject*& Object) {
            Log.push_back("start " + NameOf(Sender));
            if (GiveObject)
                Object = &Carried;
        });
        Source->SetOnEndDrag([this](TObject* Sender, TObject* Dropped, int X, int Y) {
            Log.push_back("end " + NameOf(Sender) + " on " + NameOf(Dropped) + " " + At(X, Y));
        });
        Source->SetOnStartDock(
            [this](TObject* Sender, TDragObject*&) { Log.push_back("startdock " + NameOf(Sender)); });
        Source->SetOnEndDock([this](TObject* Sender, TObject* Dropped, int X, int Y) {
            Log.push_back("enddock " + NameOf(Sender) + " on " + NameOf(Dropped) + " " + At(X, Y));
        });
        for (TLabel3D* L : {Target, Refuser}) {
            L->SetOnDragOver([this, L](TObject* Sender, TObject* From, int X, int Y, TDragState State, bool& Accept) {
                // Indexed by the enumerator's value, so the words must stay in the order of
                // TDragState: enter, leave, move.
                static const char* const States[] = {"enter", "leave", "move"};
                // Accept is read before it is set below. No expected log holds "not preset", so
                // the tests also pin that it arrives true.
                Log.push_back("over " + NameOf(Sender) + " " + States[State] + " " + At(X, Y) + " from " +
                              NameOf(From) + (Accept ? "" : " not preset"));
                Accept = L == Target;
            });
            L->SetOnDragDrop([this](TObject* Sender, TObject* From, int X, int Y) {
                Log.push_back("drop " + NameOf(Sender) + " " + At(X, Y) + " from " + NameOf(From));
            });
        }
        Form->SetVisible(true);
        // The QWindow is fetched after the form is exposed, since a widget has none until its
        // native window exists. If the wait fails, ASSERT leaves SetUp and the test body does not
        // run with a null Window.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form->Handle()));
        Window = Form->Handle()->windowHandle();
    }
    // The override cursor belongs to the whole application, so one left behind by a drag would
    // carry over into the next test's pointer checks.
    void TearDown() override { EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the drag's pointer stays"; }

    // The form owns the label. Auto-size goes off before the bounds are set, so that the text
    // can't change the 80 by 20 the coordinates rely on.
    TLabel3D* AddLabel(const char* Name, int Left, int Top)
    {
        auto* L = new TLabel3D(Form);
        L->SetName(QString::fromLatin1(Name));
        L->SetAutoSize(false);
        L->SetBounds(Left, Top, 80, 20);
        L->SetParent(Form);
        return L;
    }

    // Moves with the left button held, noting after each the pointer shape
    // the drag shows.
    void MoveThrough(const std::vector<QPoint>& Points)
    {
        for (const QPoint& P : Points) {
            QTest::mouseMove(Window, P);
            const QCursor* Shape = QGuiApplication::overrideCursor();
            Log.push_back(!Shape                                   ? "pointer own"
                          : Shape->shape() == Qt::DragMoveCursor   ? "pointer drag"
                          : Shape->shape() == Qt::ForbiddenCursor  ? "pointer nodrop"
                          : Shape->shape() == Qt::PointingHandCursor ? "pointer hand"
                                                                   : "pointer other");
        }
    }
    QPoint Global(QPoint OnForm) const { return Window->mapToGlobal(OnForm); }

    // Stands before Form because members are initialised in the order declared and Form's
    // initialiser takes its address. Members are destroyed in reverse, so Owner goes after the
    // rest.
    TComponent Owner{nullptr};
    TForm* Form = new TForm(&Owner);
    TLabel3D* Source = nullptr;
    TLabel3D* Target = nullptr;
    TLabel3D* Refuser = nullptr;
    QWindow* Window = nullptr;
    std::vector<std::string> Log;
    bool GiveObject = false;
    TCarried Carried;
};

// How a drag goes: pressed on the source at (30, 40) on the form, which is
// (10, 10) in it, moved through Path, then released at the last point or
// cancelled with Escape there. Target and Refuser stand at (150, 30) and
// (150, 100).
struct DragCase {
    const char* Name;
    // Must hold at least one point, since the release takes place at back(). The first one has to
    // reach the threshold, or the press stays a click.
    std::vector<QPoint> Path;
    bool Escape;
    bool GiveObject;
    TCursor DragCursor;
    std::vector<std::string> Expected;
};

// Positions are the pointer less the corner of the label that gets the event: (170, 45) less
// Target's (150, 30) is 20,15. A leave is measured at the new point against the label left behind,
// so at (160, 110) Target gets 10,80 and at (100, 170) Refuser gets -50,70. An accepted release
// brings drop, leave and end in that order; a refused or cancelled one ends on none at 0,0. The
// step to (40, 40) is still over Source, hence the first "pointer nodrop".
const DragCase DragCases[] = {
    {"dropped on a target that accepts",
     {{40, 40}, {160, 40}, {170, 45}},
     false,
     false,
     crDrag,
     {"down 10,10", "start Source", "pointer nodrop", "over Target enter 10,10 from Source", "pointer drag",
      "over Target move 20,15 from Source", "pointer drag", "drop Target 20,15 from Source",
      "over Target leave 20,15 from Source", "end Source on Target 20,15"}},
    {"the drag object stands for the source, the drag cursor shows",
     {{40, 40}, {160, 40}},
     false,
     true,
     crHandPoint,
     {"down 10,10", "start Source", "pointer nodrop", "over Target enter 10,10 from object", "pointer hand",
      "drop Target 10,10 from object", "over Target leave 10,10 from object", "end Source on Target 10,10"}},
    {"released over a target that refuses",
     {{40, 40}, {160, 110}, {165, 112}},
     false,
     false,
     crDrag,
     {"down 10,10", "start Source", "pointer nodrop", "over Refuser enter 10,10 from Source", "pointer nodrop",
      "over Refuser move 15,12 from Source", "pointer nodrop",
      "over Refuser leave 15,12 from Source", "end Source on none 0,0"}},
    {"from one target to the next, released nowhere",
     {{40, 40}, {160, 40}, {160, 110}, {100, 170}},
     false,
     false,
     crDrag,
     {"down 10,10", "start Source", "pointer nodrop", "over Target enter 10,10 from Source", "pointer drag",
      "over Target leave 10,80 from Source", "over Refuser enter 10,10 from Source", "pointer nodrop",
      "over Refuser leave -50,70 from Source", "pointer nodrop", "end Source on none 0,0"}},
    {"cancelled with Escape over a target",
     {{40, 40}, {160, 40}},
     true,
     false,
     crDrag,
     {"down 10,10", "start Source", "pointer nodrop", "over Target enter 10,10 from Source", "pointer drag",
      "over Target leave 10,10 from Source", "end Source on none 0,0"}},
};

// The source itself, without an OnDragOver, refuses; the press that became a
// drag makes no click and no release event.
TEST_F(DragDropTest, EachEventComesWithItsArgumentsInOrder)
{
    for (const DragCase& C : DragCases) {
        SCOPED_TRACE(C.Name);
        Log.clear();
        GiveObject = C.GiveObject;
        Source->SetDragCursor(C.DragCursor);
        QTest::mousePress(Window, Qt::LeftButton, Qt::NoModifier, QPoint(30, 40));
        MoveThrough(C.Path);
        EXPECT_TRUE(Source->Dragging());
        // The drag is over once Escape arrives, yet the release that follows must not log "up" or
        // "click": the cancelled case stops at "end Source on none 0,0".
        if (C.Escape)
            QTest::keyClick(Form->Handle(), Qt::Key_Escape);
        QTest::mouseRelease(Window, Qt::LeftButton, Qt::NoModifier, C.Path.back());
        EXPECT_EQ(Log, C.Expected);
        EXPECT_FALSE(Source->Dragging());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

// Each axis on its own: under the threshold the press stays a click, at it a
// drag starts.
TEST_F(DragDropTest, AMoveUnderTheThresholdIsStillAClick)
{
    struct Case {
        QPoint Move;
        bool Drags;
    };
    // The threshold these rows pin is 5 pixels on either axis, in either direction. (4, 4) is
    // about 5.7 pixels away in a straight line and still a click, while (-3, 6) drags by its Y
    // alone. The release points all stay within Source, so that a click can count.
    const Case Cases[] = {
        {{4, 0}, false}, {{0, -4}, false}, {{4, 4}, false}, {{5, 0}, true}, {{0, -5}, true}, {{-3, 6}, true},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(At(C.Move.x(), C.Move.y()));
        Log.clear();
        const QPoint Pressed(30, 40);
        QTest::mousePress(Window, Qt::LeftButton, Qt::NoModifier, Pressed);
        QTest::mouseMove(Window, Pressed + C.Move);
        QTest::mouseRelease(Window, Qt::LeftButton, Qt::NoModifier, Pressed + C.Move);
        const std::vector<std::string> Click = {"down 10,10", "click", "up"};
        const std::vector<std::string> Dragged = {"down 10,10", "start Source", "end Source on none 0,0"};
        EXPECT_EQ(Log, C.Drags ? Dragged : Click);
    }
}

// A manual drag starts only when the program asks, at once with Immediate.
TEST_F(DragDropTest, BeginDragStartsAManualDragAtOnce)
{
    Source->SetDragMode(dmManual);
    QTest::mousePress(Window, Qt::LeftButton, Qt::NoModifier, QPoint(30, 40));
    QTest::mouseMove(Window, QPoint(60, 60));
    // (60, 60) lies below the label, whose bottom edge is at 50, so the release brings "up" but no
    // click.
    QTest::mouseRelease(Window, Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
    EXPECT_EQ(Log, (std::vector<std::string>{"down 10,10", "up"})) << "dmManual drags by itself";

    Log.clear();
    // Takes the place of the handler from SetUp, so "down" no longer shows in the log. "start
    // Source" comes ahead of "dragging" because OnStartDrag runs within BeginDrag, and Dragging is
    // already true when the call returns.
    Source->SetOnMouseDown([this](TObject*, TMouseButton, TShiftState, int, int) {
        Source->BeginDrag(true);
        Log.push_back(Source->Dragging() ? "dragging" : "not dragging");
    });
    QTest::mousePress(Window, Qt::LeftButton, Qt::NoModifier, QPoint(30, 40));
    MoveThrough({{161, 41}});
    QTest::mouseRelease(Window, Qt::LeftButton, Qt::NoModifier, QPoint(161, 41));
    const std::vector<std::string> Expected = {
        "start Source", "dragging", "over Target enter 11,11 from Source", "pointer drag",
        "drop Target 11,11 from Source", "over Target leave 11,11 from Source", "end Source on Target 11,11",
    };
    EXPECT_EQ(Log, Expected);

    // EndDrag(False) from the program cancels.
    Log.clear();
    QTest::mousePress(Window, Qt::LeftButton, Qt::NoModifier, QPoint(30, 40));
    MoveThrough({{161, 41}});
    // Target still gets its leave, at the last point, before the source gets its end. Unlike the
    // release after Escape, the one below reaches the label as "up".
    Source->EndDrag(false);
    QTest::mouseRelease(Window, Qt::LeftButton, Qt::NoModifier, QPoint(161, 41));
    EXPECT_EQ(Log, (std::vector<std::string>{"start Source", "dragging", "over Target enter 11,11 from Source",
                                             "pointer drag", "over Target leave 11,11 from Source",
                                             "end Source on none 0,0", "up"}))
        << "the release after the drag is an ordinary one";
}

// A source freed while it drags ends the drag without another event and
// gives the pointer back.
TEST_F(DragDropTest, ASourceFreedWhileDraggingEndsTheDrag)
{
    QTest::mousePress(Window, Qt::LeftButton, Qt::NoModifier, QPoint(30, 40));
    MoveThrough({{160, 40}});
    // Target gets no leave and the source no end event: the expected list stops at the shape
    // logged before the delete, although the pointer then moves on over Target.
    delete Source;
    Source = nullptr;
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    QTest::mouseMove(Window, QPoint(170, 45));
    QTest::mouseRelease(Window, Qt::LeftButton, Qt::NoModifier, QPoint(170, 45));
    EXPECT_EQ(Log, (std::vector<std::string>{"down 10,10", "start Source", "over Target enter 10,10 from Source",
                                             "pointer drag"}));
}

TEST_F(DragDropTest, TheControlUnderThePointerSkipsHiddenAndDisabledOnes)
{
    // (160, 40) is inside Target, which covers 150 to 230 by 30 to 50. (100, 170) is on no label,
    // so the form itself is the answer.
    EXPECT_EQ(Drag::ControlAtPos(Global({160, 40})), Target);
    EXPECT_EQ(Drag::ControlAtPos(Global({100, 170})), Form);
    Target->SetVisible(false);
    EXPECT_EQ(Drag::ControlAtPos(Global({160, 40})), Form);
    // Shown again first, so that being disabled is the sole reason to pass over it.
    Target->SetVisible(true);
    Target->SetEnabled(false);
    EXPECT_EQ(Drag::ControlAtPos(Global({160, 40})), Form);
}

// ---------------------------------------------------------------- docking

class DockTest : public DragDropTest {
protected:
    // The base must run first because it creates Source. The automatic drag mode set there is
    // kept; just the kind of drag changes.
    void SetUp() override
    {
        DragDropTest::SetUp();
        Source->SetDragKind(dkDock);
    }
    // Presses at (10, 10) in the source and drags to Drop on the form.
    void DockDrag(QPoint Drop, bool Escape = false)
    {
        QTest::mousePress(Window, Qt::LeftButton, Qt::NoModifier, QPoint(30, 40));
        QTest::mouseMove(Window, QPoint(50, 50));
        QTest::mouseMove(Window, Drop);
        if (Escape)
            QTest::keyClick(Form->Handle(), Qt::Key_Escape);
        QTest::mouseRelease(Window, Qt::LeftButton, Qt::NoModifier, Drop);
    }
};

TEST_F(DockTest, ADropFloatsTheControlInAToolWindowThatHidesItWhenClosed)
{
    DockDrag(QPoint(200, 150));
    // Dock events report the drop in screen coordinates, where the drag events above use the
    // label's own, so the expected text is built from the mapped point.
    const QPoint Dropped = Global({200, 150});
    EXPECT_EQ(Log, (std::vector<std::string>{"down 10,10", "startdock Source",
                                             "enddock Source on none " + At(Dropped.x(), Dropped.y())}))
        << "no dock site, so no control is asked";

    TWinControl* Floating = Drag::FloatingWindow(Source);
    ASSERT_NE(Floating, nullptr);
    EXPECT_EQ(Source->Parent(), Floating);
    EXPECT_EQ(Form->ControlCount(), 2);
    QWidget* Tool = Floating->Handle();
    EXPECT_EQ(Source->Handle()->window(), Tool);
    EXPECT_TRUE(Tool->windowFlags() & Qt::Tool);
    EXPECT_TRUE(Tool->isVisible());
    EXPECT_TRUE(Source->Handle()->isVisible());
    // The point the drag held the label by stays under the pointer.
    EXPECT_EQ(Source->Handle()->mapToGlobal(QPoint(10, 10)), Dropped);
    EXPECT_EQ(QSize(Floating->Width(), Floating->Height()), QSize(80, 20));
    EXPECT_EQ(QPoint(Source->Left(), Source->Top()), QPoint(0, 0));

    // Closing hides and does not destroy: the same widget is asked again below and comes back when
    // the control is shown.
    Tool->close();
    EXPECT_FALSE(Source->Visible());
    EXPECT_FALSE(Tool->isVisible());
    Source->SetVisible(true);
    EXPECT_TRUE(Tool->isVisible()) << "showing the control shows its window";

    // Another dock drag moves the same window.
    Log.clear();
    QWindow* ToolWindow = Tool->windowHandle();
    QTest::mousePress(ToolWindow, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseMove(ToolWindow, QPoint(25, 5));
    QTest::mouseMove(ToolWindow, QPoint(45, 15));
    // Mapped before the release, because the drop moves the window and the same local point would
    // then give another screen position. Held at (5, 5) and dropped at (45, 15), the window shifts
    // by 40 and 10.
    const QPoint Redropped = ToolWindow->mapToGlobal(QPoint(45, 15));
    QTest::mouseRelease(ToolWindow, Qt::LeftButton, Qt::NoModifier, QPoint(45, 15));
    EXPECT_EQ(Drag::FloatingWindow(Source), Floating);
    EXPECT_EQ(Source->Handle()->mapToGlobal(QPoint(5, 5)), Redropped);
}

TEST_F(DockTest, EscapeLeavesTheControlWhereItWas)
{
    // A cancelled dock drag still reports its end, with no target and 0,0 in place of a screen
    // position. The release after Escape neither floats the label nor logs anything.
    DockDrag(QPoint(200, 150), true);
    EXPECT_EQ(Log, (std::vector<std::string>{"down 10,10", "startdock Source", "enddock Source on none 0,0"}));
    EXPECT_EQ(Drag::FloatingWindow(Source), nullptr);
    EXPECT_EQ(Source->Parent(), Form);
}

// The floating window goes with the control, whether the control is freed on
// its own or with its owner.
TEST_F(DockTest, TheFloatingWindowGoesWithTheControl)
{
    DockDrag(QPoint(200, 150));
    ASSERT_NE(Drag::FloatingWindow(Source), nullptr);
    QPointer<QWidget> Tool = Drag::FloatingWindow(Source)->Handle();
    // No event loop runs between the delete and the check, so the widget must be gone at once and
    // not through a later deletion. The QPointer turns null with it.
    delete Source;
    Source = nullptr;
    EXPECT_TRUE(Tool.isNull());
    EXPECT_EQ(Form->ControlCount(), 2);

    Log.clear();
    // The second half repeats the drag with Target, since the first label is gone. Its corner is
    // (150, 30), so the press at (160, 40) again holds it at (10, 10).
    Source = Target;
    Source->SetDragKind(dkDock);
    Source->SetDragMode(dmAutomatic);
    QTest::mousePress(Window, Qt::LeftButton, Qt::NoModifier, QPoint(160, 40));
    QTest::mouseMove(Window, QPoint(180, 40));
    QTest::mouseRelease(Window, Qt::LeftButton, Qt::NoModifier, QPoint(180, 90));
    ASSERT_NE(Drag::FloatingWindow(Target), nullptr);
    Tool = Drag::FloatingWindow(Target)->Handle();
    // By now Target's parent is the floating window and no longer the form, yet the form still
    // owns it. Deleting the form must reach the label through ownership and take the window along.
    delete Form;
    Form = nullptr;
    EXPECT_TRUE(Tool.isNull());
}

}  // namespace
