// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// What every control does with the pointer and with its parent's size:
// hints shown as tooltips and following the parent's ShowHint, the mouse
// events with their buttons, shift states, coordinates and capture, anchors
// and size constraints; and that a form setting them on every label reads
// back to the same text.
#include "BeveLabel.h"
#include "Forms.h"
#include "GradientLabel.h"
#include "Label3D.h"
#include "LabelPack.h"
#include "LinkLabel.h"
#include "Menus.h"
#include "StdCtrls.h"
#include "SysInfoLabel.h"
#include "VersionLabel.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace lp;

namespace {

// Shared by the handlers and the tests: a handler appends one line per event, and a test compares
// the lines in order. It outlives a single test, so SetUp has to empty it.
std::vector<std::string> Log;

// Gives, for example, "move shift=0 10,10". The expected lists are built with this same function,
// so they name shift states by their constants and do not depend on the numbers behind them.
std::string Describe(const char* What, TShiftState Shift, int X, int Y)
{
    return std::string(What) + " shift=" + std::to_string(Shift) + " " + std::to_string(X) + "," + std::to_string(Y);
}

// The form under test. Event lines in a form text are bound to its published methods by name, and
// what those methods receive ends up in Log.
class TInputForm : public TForm {
    LP_CLASS_NAME(TInputForm)
public:
    // The function-local static is built on the first call, and later calls return the same
    // object, so the reference handed to RegisterClass stays valid.
    static const TClassInfo& ClassInfo()
    {
        static const TClassInfo Info{QStringLiteral("TInputForm"), &TForm::ClassInfo(), {}, nullptr};
        return Info;
    }
    // The strings are the handler names that EveryLabel uses in its On... lines. They have to be
    // published before Load reads such a text, and a handler added to the text needs a line here
    // as well.
    explicit TInputForm(TComponent* Owner) : TForm(Owner)
    {
        Publish(QStringLiteral("LabelMouseDown"), &TInputForm::LabelMouseDown);
        Publish(QStringLiteral("LabelMouseUp"), &TInputForm::LabelMouseUp);
        Publish(QStringLiteral("LabelMouseMove"), &TInputForm::LabelMouseMove);
        Publish(QStringLiteral("LabelClick"), &TInputForm::LabelClick);
        Publish(QStringLiteral("LabelDblClick"), &TInputForm::LabelDblClick);
        Publish(QStringLiteral("LabelContextPopup"), &TInputForm::LabelContextPopup);
        Publish(QStringLiteral("LabelStartDrag"), &TInputForm::LabelStartDrag);
        Publish(QStringLiteral("LabelDragOver"), &TInputForm::LabelDragOver);
        Publish(QStringLiteral("LabelDragDrop"), &TInputForm::LabelDragDrop);
        Publish(QStringLiteral("LabelEndDrag"), &TInputForm::LabelEndDrag);
        Publish(QStringLiteral("LabelStartDock"), &TInputForm::LabelStartDock);
        Publish(QStringLiteral("LabelEndDock"), &TInputForm::LabelEndDock);
        Publish(QStringLiteral("MenuItemClick"), &TInputForm::MenuItemClick);
    }
    void Load(const QString& Text) { LoadForm(Text); }

    // The button is logged as its enum number: the tests expect b0 for the left button and b1 for
    // the right one.
    void LabelMouseDown(TObject*, TMouseButton Button, TShiftState Shift, int X, int Y)
    {
        Log.push_back(Describe(("down b" + std::to_string(Button)).c_str(), Shift, X, Y));
    }
    void LabelMouseUp(TObject*, TMouseButton Button, TShiftState Shift, int X, int Y)
    {
        Log.push_back(Describe(("up b" + std::to_string(Button)).c_str(), Shift, X, Y));
    }
    void LabelMouseMove(TObject*, TShiftState Shift, int X, int Y) { Log.push_back(Describe("move", Shift, X, Y)); }
    void LabelClick(TObject*) { Log.push_back("click"); }
    void LabelDblClick(TObject*) { Log.push_back("dblclick"); }
    // The point is logged before Handled is set, so the entry appears whether or not the request
    // then goes on to the parent.
    void LabelContextPopup(TObject*, TPoint MousePos, bool& Handled)
    {
        Log.push_back("context " + std::to_string(MousePos.X) + "," + std::to_string(MousePos.Y));
        Handled = HandleContextPopup;
    }
    // The drag events only need to bind here; DragDropTest runs them.
    void LabelStartDrag(TObject*, TDragObject*&) {}
    void LabelDragOver(TObject*, TObject*, int, int, TDragState, bool&) {}
    void LabelDragDrop(TObject*, TObject*, int, int) {}
    void LabelEndDrag(TObject*, TObject*, int, int) {}
    void LabelStartDock(TObject*, TDragObject*&) {}
    void LabelEndDock(TObject*, TObject*, int, int) {}
    void MenuItemClick(TObject* Sender)
    {
        Log.push_back("menu " + dynamic_cast<TComponent*>(Sender)->Name().toStdString());
    }
    // The answer LabelContextPopup gives. It starts as false, which lets a request pass on to the
    // parent; a test sets it to true to stop the request at the label.
    bool HandleContextPopup = false;
};

// Every label that publishes them, with each of these set away from its
// default, exactly as the writer stores it.
const char* const EveryLabel = R"(object InputForm: TInputForm
  ShowHint = True
  object Label3D1: TLabel3D
    Left = 8
    Top = 8
    Width = 65
    Height = 17
    Hint = 'Raised text'
    Anchors = [akLeft, akRight]
    Constraints.MaxWidth = 200
    DragCursor = crHandPoint
    DragKind = dkDock
    DragMode = dmAutomatic
    ParentColor = False
    ParentShowHint = False
    PopupMenu = PopupMenu1
    ShowHint = True
    Transparent = True
    OnContextPopup = LabelContextPopup
    OnDragDrop = LabelDragDrop
    OnDragOver = LabelDragOver
    OnEndDock = LabelEndDock
    OnEndDrag = LabelEndDrag
    OnMouseDown = LabelMouseDown
    OnMouseMove = LabelMouseMove
    OnMouseUp = LabelMouseUp
    OnStartDock = LabelStartDock
    OnStartDrag = LabelStartDrag
  end
  object GradientLabel1: TGradientLabel
    Left = 8
    Top = 40
    Width = 60
    Height = 20
    Hint = 'Bands'
    Anchors = []
    Constraints.MinHeight = 20
    DragCursor = crNoDrop
    DragKind = dkDock
    DragMode = dmAutomatic
    ParentShowHint = False
    PopupMenu = PopupMenu1
    ShowHint = False
    OnContextPopup = LabelContextPopup
    OnDragDrop = LabelDragDrop
    OnDragOver = LabelDragOver
    OnEndDock = LabelEndDock
    OnEndDrag = LabelEndDrag
    OnMouseDown = LabelMouseDown
    OnMouseMove = LabelMouseMove
    OnMouseUp = LabelMouseUp
    OnStartDock = LabelStartDock
    OnStartDrag = LabelStartDrag
  end
  object LinkLabel1: TLinkLabel
    Left = 8
    Top = 70
    Width = 60
    Height = 20
    Hint = 'Opens'
    Anchors = [akTop, akRight, akBottom]
    Constraints.MaxHeight = 40
    Constraints.MinWidth = 30
    DragCursor = crArrow
    DragKind = dkDock
    DragMode = dmAutomatic
    ParentShowHint = False
    PopupMenu = PopupMenu1
    ShowHint = False
    OnContextPopup = LabelContextPopup
    OnDragDrop = LabelDragDrop
    OnDragOver = LabelDragOver
    OnEndDock = LabelEndDock
    OnEndDrag = LabelEndDrag
    OnMouseDown = LabelMouseDown
    OnMouseMove = LabelMouseMove
    OnMouseUp = LabelMouseUp
    OnStartDock = LabelStartDock
    OnStartDrag = LabelStartDrag
  end
  object VersionLabel1: TVersionLabel
    Left = 8
    Top = 100
    Width = 65
    Height = 17
    Hint = 'Version'
    VersionType = vtFileVersion
    Anchors = [akLeft, akBottom]
    Constraints.MaxWidth = 300
    DragCursor = -30
    DragKind = dkDock
    DragMode = dmAutomatic
    ParentShowHint = False
    PopupMenu = PopupMenu1
    ShowHint = False
    OnContextPopup = LabelContextPopup
    OnDragDrop = LabelDragDrop
    OnDragOver = LabelDragOver
    OnEndDock = LabelEndDock
    OnEndDrag = LabelEndDrag
    OnMouseDown = LabelMouseDown
    OnMouseMove = LabelMouseMove
    OnMouseUp = LabelMouseUp
    OnStartDock = LabelStartDock
    OnStartDrag = LabelStartDrag
  end
  object SysInfoLabel1: TSysInfoLabel
    Left = 8
    Top = 130
    Width = 65
    Height = 17
    Hint = 'Memory'
    Anchors = [akRight]
    Constraints.MinHeight = 15
    DragCursor = crDefault
    DragKind = dkDock
    DragMode = dmAutomatic
    ParentShowHint = False
    PopupMenu = PopupMenu1
    ShowHint = True
    OnContextPopup = LabelContextPopup
    OnDragDrop = LabelDragDrop
    OnDragOver = LabelDragOver
    OnEndDock = LabelEndDock
    OnEndDrag = LabelEndDrag
    OnMouseDown = LabelMouseDown
    OnMouseMove = LabelMouseMove
    OnMouseUp = LabelMouseUp
    OnStartDock = LabelStartDock
    OnStartDrag = LabelStartDrag
  end
  object BevelLabel1: TBevelLabel
    Left = 8
    Top = 200
    Width = 120
    Height = 17
    BevelStyle = blLowered
    Spacing = 10
    Anchors = [akLeft, akTop, akRight]
    Constraints.MinWidth = 50
    OnContextPopup = LabelContextPopup
  end
  object LedLabel1: TLedLabel
    Left = 8
    Top = 160
    Width = 15
    Height = 34
    Hint = 'Digits'
    DigitColor = clLime
    BackGroundColor = clBlack
    BorderColor = clGray
    Value = 0
  end
  object PopupMenu1: TPopupMenu
    object Open1: TMenuItem
      Caption = '&Open'
      OnClick = MenuItemClick
    end
    object Shown1: TMenuItem
      Caption = 'Sho&wn && kept'
      Checked = True
      OnClick = MenuItemClick
    end
    object N1: TMenuItem
      Caption = '-'
    end
    object More1: TMenuItem
      Caption = '&More'
      object Disabled1: TMenuItem
        Caption = 'Disabled'
        Enabled = False
      end
      object Hidden1: TMenuItem
        Caption = 'Hidden'
        Visible = False
      end
    end
  end
end
)";

class ControlInputTest : public ::testing::Test {
protected:
    // Runs once per test suite, before its first test, because the classes must be registered
    // before a form text naming them is loaded. PointerTest inherits it, so one run of both suites
    // registers everything twice, and the registration has to bear that.
    static void SetUpTestSuite()
    {
        RegisterLabelPack();
        RegisterClass(TInputForm::ClassInfo());
    }
    void SetUp() override
    {
        // Log is global, so without this the entries of the previous test would still be in front.
        Log.clear();
        // The same name as the root object in EveryLabel, so the written text can be compared with
        // the given one.
        Form->SetName(QStringLiteral("InputForm"));
    }

    // Looks a component up by name and casts it to T. A missing name or a wrong type records a
    // failure and returns null; ASSERT_NE cannot be used here because it needs a function
    // returning void. Callers that must stop on null check the result themselves.
    template <class T>
    T* Find(const char* Name) const
    {
        auto* C = dynamic_cast<T*>(Form->FindComponent(QString::fromLatin1(Name)));
        EXPECT_NE(C, nullptr) << Name;
        return C;
    }

    // Members are built in the order they are declared, and Form takes the address of Owner, so
    // Owner has to stay first.
    TComponent Owner{nullptr};
    TInputForm* Form = new TInputForm(&Owner);
};

// A label on a shown window, ready for real pointer input.
class PointerTest : public ControlInputTest {
protected:
    // GoogleTest calls just the most derived SetUp, so the base one is called here by hand;
    // without it Log would keep old entries.
    void SetUp() override
    {
        ControlInputTest::SetUp();
        Form->SetName(QStringLiteral("InputForm"));
        Form->SetBounds(0, 0, 300, 200);
        Label = new TLabel3D(Form);
        // Turned off before the bounds are set, so the label stays 80x20 instead of shrinking to
        // its caption. The points used in the tests rely on that size.
        Label->SetAutoSize(false);
        // On the form the label covers x from 20 to 99 and y from 30 to 49. A form point becomes a
        // label point by taking away (20, 30).
        Label->SetBounds(20, 30, 80, 20);
        Label->SetParent(Form);
        // The handlers are set in code here, with no form text involved. They forward to the
        // form's own methods, so both ways of binding log in the same format; the sender is
        // dropped because those methods ignore it.
        Label->SetOnMouseDown([this](TObject*, TMouseButton B, TShiftState S, int X, int Y) {
            Form->LabelMouseDown(nullptr, B, S, X, Y);
        });
        Label->SetOnMouseUp([this](TObject*, TMouseButton B, TShiftState S, int X, int Y) {
            Form->LabelMouseUp(nullptr, B, S, X, Y);
        });
        Label->SetOnClick([this](TObject*) { Form->LabelClick(nullptr); });
        Label->SetOnDblClick([this](TObject*) { Form->LabelDblClick(nullptr); });
        Form->SetVisible(true);
        // Window-level input needs a native window that is really on screen. A failed assertion in
        // SetUp also keeps the test body from running, so no test sends input to a window that is
        // not there.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form->Handle()));
    }
    // Kept out of SetUp because a move handler would add "move" lines to the logs of the other
    // tests, and because one test checks the state before a handler is set.
    void TrackMoves()
    {
        Label->SetOnMouseMove([this](TObject*, TShiftState S, int X, int Y) { Form->LabelMouseMove(nullptr, S, X, Y); });
    }

    TLabel3D* Label = nullptr;
};

}  // namespace

// The lines of the block of object Name in a stored form.
QStringList Block(const QString& Text, const QString& Name)
{
    const QStringList Lines = Text.split(QLatin1Char('\n'));
    QStringList Result;
    // True from the line after the object's header until its closing "end".
    bool Inside = false;
    // The colon in the match keeps a name from also matching a longer one that begins with it.
    // Reading stops at the first "end", so this suits objects without children: for PopupMenu1 it
    // would stop at the end of Open1.
    for (const QString& Line : Lines) {
        if (Line.trimmed().startsWith(QStringLiteral("object ") + Name + QLatin1Char(':')))
            Inside = true;
        else if (Inside && Line.trimmed() == QStringLiteral("end"))
            break;
        else if (Inside)
            Result.push_back(Line.trimmed());
    }
    // Empty when no object has that name, which makes the searches in the round-trip test fail
    // visibly.
    return Result;
}

// Goes through the text three times: load and write, look for the given lines in the result, then
// load the result into a second form and write that. The first writing may add lines, such as
// sizes fitted by auto-size, so exact equality is asked of the second writing against the first.
TEST_F(ControlInputTest, EveryLabelReadsWritesAndReadsBackTheSameText)
{
    const QString Text = QString::fromUtf8(EveryLabel);
    Form->Load(Text);
    const QString Written = WriteComponents(*Form);
    // Each label stores what the text set, in its own order.
    for (const char* Name :
         {"Label3D1", "GradientLabel1", "LinkLabel1", "VersionLabel1", "SysInfoLabel1", "BevelLabel1", "LedLabel1"}) {
        SCOPED_TRACE(Name);
        const QStringList Given = Block(Text, QString::fromLatin1(Name));
        const QStringList Stored = Block(Written, QString::fromLatin1(Name));
        // Where the last match was found. The next line is searched from there on, so a property
        // stored out of order is reported as missing even though it is in the block.
        qsizetype From = 0;
        for (const QString& Line : Given) {
            if (Line.startsWith(QStringLiteral("Width")) || Line.startsWith(QStringLiteral("Height")))
                continue;  // auto-size fits these to the caption
            // Extra stored lines between two matches are allowed. A miss gives -1, which the
            // std::max below ignores, so one missing line does not spoil the search for those
            // after it.
            const qsizetype At = Stored.indexOf(Line, From);
            EXPECT_GE(At, 0) << Line.toStdString() << " in\n" << Written.toStdString();
            From = std::max(From, At);
        }
    }

    // A second form fed with nothing but the written text, so whatever the writer lost cannot come
    // from the first form.
    TInputForm Copy(&Owner);
    Copy.Load(Written);
    EXPECT_EQ(WriteComponents(Copy).toStdString(), Written.toStdString());
    auto* Link = dynamic_cast<TLinkLabel*>(Copy.FindComponent(QStringLiteral("LinkLabel1")));
    ASSERT_NE(Link, nullptr);
    EXPECT_EQ(Link->Hint(), QStringLiteral("Opens"));
    EXPECT_FALSE(Link->ShowHint()) << "its own False, under a form that shows hints";
    // A bound handler tests as true. These checks look at the loaded object itself, which
    // comparing two texts does not do.
    EXPECT_TRUE(Link->OnMouseDown());
    EXPECT_TRUE(Link->OnMouseMove());
    EXPECT_TRUE(Link->OnMouseUp());
    EXPECT_TRUE(Link->OnContextPopup());
    EXPECT_EQ(Link->DragCursor(), crArrow);
    EXPECT_EQ(Link->DragKind(), dkDock);
    EXPECT_EQ(Link->DragMode(), dmAutomatic);
    // The handlers differ in signature, so each is turned into a bool first to fit in one list.
    for (bool Bound : {static_cast<bool>(Link->OnStartDrag()), static_cast<bool>(Link->OnDragOver()),
                       static_cast<bool>(Link->OnDragDrop()), static_cast<bool>(Link->OnEndDrag()),
                       static_cast<bool>(Link->OnStartDock()), static_cast<bool>(Link->OnEndDock())})
        EXPECT_TRUE(Bound);

    // The menu and its items are stored exactly as given, and every label
    // that publishes PopupMenu refers to it.
    const qsizetype Menu = Text.indexOf(QStringLiteral("  object PopupMenu1"));
    // The menu is the last object, so both tails run to the end of the text and include the form's
    // closing "end". Were the menu not written, indexOf would give -1 and mid would return the
    // whole text, which does not match.
    EXPECT_EQ(Written.mid(Written.indexOf(QStringLiteral("  object PopupMenu1"))).toStdString(),
              Text.mid(Menu).toStdString());
    auto* Popup = dynamic_cast<TPopupMenu*>(Copy.FindComponent(QStringLiteral("PopupMenu1")));
    ASSERT_NE(Popup, nullptr);
    // The labels stand before the menu in the text, so at the time PopupMenu = PopupMenu1 is read
    // the menu does not exist yet. This checks that the reference is still resolved, and to the
    // menu of Copy, not that of the first form.
    for (const char* Name : {"Label3D1", "GradientLabel1", "LinkLabel1", "VersionLabel1", "SysInfoLabel1"}) {
        auto* Control = dynamic_cast<TControl*>(Copy.FindComponent(QString::fromLatin1(Name)));
        ASSERT_NE(Control, nullptr) << Name;
        EXPECT_EQ(Control->PopupMenu(), Popup) << Name;
    }
    auto* Separator = dynamic_cast<TMenuItem*>(Copy.FindComponent(QStringLiteral("N1")));
    ASSERT_NE(Separator, nullptr) << "items are the form's components";
    EXPECT_TRUE(Separator->IsLine());
    // Top-level items hang under the menu's root item, Items(), and not under the popup component
    // itself.
    EXPECT_EQ(Separator->Parent(), Popup->Items());
    auto* Hidden = dynamic_cast<TMenuItem*>(Copy.FindComponent(QStringLiteral("Hidden1")));
    ASSERT_NE(Hidden, nullptr);
    // Hidden1 is nested one level deeper, so its parent is the item More1. It is nevertheless
    // found directly on the form, like the separator.
    EXPECT_EQ(Hidden->Parent(), Copy.FindComponent(QStringLiteral("More1")));
}

// ShowHint follows the parent's while ParentShowHint is on, the form's
// included; a control's own value takes it off.
TEST_F(ControlInputTest, ShowHintFollowsTheParentUntilSetOnTheControl)
{
    Form->Load(QString::fromUtf8(EveryLabel));
    struct Case {
        const char* Name;
        bool ShowHint;
        bool ParentShowHint;
    };
    // The first five labels have a ShowHint line of their own, which turns ParentShowHint off even
    // where the value equals the form's, as for Label3D1. LedLabel1 has no such line and takes
    // True from the form.
    const Case Cases[] = {
        {"Label3D1", true, false},       {"GradientLabel1", false, false}, {"LinkLabel1", false, false},
        {"VersionLabel1", false, false}, {"SysInfoLabel1", true, false},   {"LedLabel1", true, true},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        auto* Control = Find<TControl>(C.Name);
        ASSERT_NE(Control, nullptr);
        EXPECT_EQ(Control->ShowHint(), C.ShowHint);
        EXPECT_EQ(Control->ParentShowHint(), C.ParentShowHint);
        // The widget carries a tooltip just while ShowHint is in force. Comparing it directly with
        // Hint works because these hints have neither a bar nor markup.
        EXPECT_EQ(Control->Handle()->toolTip(), C.ShowHint ? Control->Hint() : QString());
    }

    auto* Led = Find<TControl>("LedLabel1");
    // Changing the form after loading has to reach LedLabel1, which follows it, and pass by
    // Label3D1, which has its own value.
    Form->SetShowHint(false);
    EXPECT_FALSE(Led->ShowHint());
    EXPECT_TRUE(Led->Handle()->toolTip().isEmpty());
    EXPECT_TRUE(Find<TControl>("Label3D1")->ShowHint()) << "its own value stays";

    auto* Gradient = Find<TControl>("GradientLabel1");
    Form->SetShowHint(true);
    // Turning ParentShowHint back on drops the label's own False and takes the form's value, which
    // was set to true just before.
    Gradient->SetParentShowHint(true);
    EXPECT_TRUE(Gradient->ShowHint());
    EXPECT_EQ(Gradient->Handle()->toolTip(), QStringLiteral("Bands"));
}

TEST_F(PointerTest, HintShowsWhileThePointerRestsAndGoesOnAPress)
{
    Label->SetHint(QStringLiteral("Raised text"));
    EXPECT_TRUE(Label->Handle()->toolTip().isEmpty()) << "ShowHint is off on the form";
    // The label has no ShowHint of its own, so switching it on at the form is enough to give the
    // widget its tooltip.
    Form->SetShowHint(true);

    QWidget* Host = Label->Handle();
    const QPoint At(10, 10);
    QTest::mouseMove(Host, At);
    QHelpEvent Rest(QEvent::ToolTip, At, Host->mapToGlobal(At));
    // The tooltip request is sent directly, so the test does not wait for Qt's hover delay.
    QApplication::sendEvent(Host, &Rest);
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Raised text"));

    QTest::mousePress(Host, Qt::LeftButton, Qt::NoModifier, At);
    // Hiding may take a moment, so this polls with a timeout instead of checking once.
    QTRY_VERIFY(!QToolTip::isVisible());
    QTest::mouseRelease(Host, Qt::LeftButton, Qt::NoModifier, At);

    QApplication::sendEvent(Host, &Rest);
    ASSERT_TRUE(QToolTip::isVisible());
    // (250, 150) is on the form but well outside the label, which ends at (100, 50).
    QTest::mouseMove(Form->Handle(), QPoint(250, 150));
    QTRY_VERIFY(!QToolTip::isVisible());
}

// "short|long": the tooltip shows the short part as typed, markup and all,
// and the accessible description is the long part.
TEST_F(PointerTest, TheTooltipShowsTheShortHintAsPlainTextAndTheDescriptionTheLongOne)
{
    Form->SetShowHint(true);
    struct THint {
        const char* Hint;
        const char* Short;
        const char* Long;
        // Qt describes a widget without a description by its tooltip.
        const char* Description;
    };
    // The first bar splits the hint: "a|b|c" gives "a" and "b|c". Without a bar both parts are the
    // whole text. With "Only short|" the long part is empty, so the description falls back to the
    // tooltip.
    const THint Hints[] = {
        {"Raised text", "Raised text", "Raised text", "Raised text"},
        {"Raised|Text drawn raised", "Raised", "Text drawn raised", "Text drawn raised"},
        {"|Only long", "", "Only long", "Only long"},
        {"Only short|", "Only short", "", "Only short"},
        {"a|b|c", "a", "b|c", "b|c"},
        {"<b>Bold</b> & <i>more</i>|<a href=\"x\">long</a>", "<b>Bold</b> & <i>more</i>", "<a href=\"x\">long</a>",
         "<a href=\"x\">long</a>"},
    };
    QWidget* Host = Label->Handle();
    const QPoint At(10, 10);
    for (const THint& H : Hints) {
        SCOPED_TRACE(H.Hint);
        Label->SetHint(QString::fromUtf8(H.Hint));
        EXPECT_EQ(GetShortHint(Label->Hint()), QString::fromUtf8(H.Short));
        EXPECT_EQ(GetLongHint(Label->Hint()), QString::fromUtf8(H.Long));
        QTextDocument Tip;
        Tip.setHtml(Host->toolTip());
        // If the tooltip would be taken as rich text, it is rendered first and the visible result
        // is compared. An unescaped "<b>Bold</b> & <i>more</i>" would render as "Bold & more" and
        // fail; when escaped, the tags come out as typed.
        EXPECT_EQ(Qt::mightBeRichText(Host->toolTip()) ? Tip.toPlainText() : Host->toolTip(),
                  QString::fromUtf8(H.Short));
        QAccessibleInterface* Accessible = QAccessible::queryAccessibleInterface(Host);
        ASSERT_NE(Accessible, nullptr);
        EXPECT_EQ(Accessible->text(QAccessible::Description), QString::fromUtf8(H.Description));
        // With an empty short part, as in "|Only long", there is no tooltip to show, so the
        // visible check is skipped.
        if (!*H.Short)
            continue;
        QHelpEvent Rest(QEvent::ToolTip, At, Host->mapToGlobal(At));
        QApplication::sendEvent(Host, &Rest);
        ASSERT_TRUE(QToolTip::isVisible());
        QTextDocument Shown;
        Shown.setHtml(QToolTip::text());
        EXPECT_EQ(Shown.toPlainText(), QString::fromUtf8(H.Short));
        QToolTip::hideText();
    }
}

// The events go straight to the label's widget, so the points are already in its coordinates.
// Press and release may differ, (5, 6) and (7, 8), and still make a click, since both are inside.
TEST_F(PointerTest, PressAndReleaseGiveButtonShiftAndPointInTheControl)
{
    QWidget* Host = Label->Handle();
    QTest::mousePress(Host, Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 6));
    QTest::mouseRelease(Host, Qt::LeftButton, Qt::ShiftModifier, QPoint(7, 8));
    QTest::mousePress(Host, Qt::RightButton, Qt::ControlModifier, QPoint(40, 2));
    QTest::mouseRelease(Host, Qt::RightButton, Qt::ControlModifier, QPoint(40, 2));
    // The click comes before OnMouseUp. A press includes its own button in the shift state, while
    // a release does not, because the button is already up by then. The right button gives no
    // click.
    const std::vector<std::string> Expected = {
        Describe("down b0", ssShift | ssLeft, 5, 6), "click", Describe("up b0", ssShift, 7, 8),
        Describe("down b1", ssCtrl | ssRight, 40, 2), Describe("up b1", ssCtrl, 40, 2),
    };
    EXPECT_EQ(Log, Expected);
}

TEST_F(PointerTest, DoubleClickIsDblClickThenAPressMarkedDouble)
{
    // Input to the window, not the widget, goes through Qt's own delivery: Qt finds the label
    // under the point and converts the coordinates.
    QWindow* Window = Form->Handle()->windowHandle();
    // (23, 34) on the form is (3, 4) in the label.
    const QPoint At(23, 34);
    // A click, then a second press and release in time.
    QTest::mouseDClick(Window, Qt::LeftButton, Qt::NoModifier, At);
    const std::vector<std::string> Expected = {
        Describe("down b0", ssLeft, 3, 4), "click", Describe("up b0", 0, 3, 4),
        "dblclick", Describe("down b0", ssLeft | ssDouble, 3, 4), Describe("up b0", 0, 3, 4),
    };
    EXPECT_EQ(Log, Expected) << "the release that ends a double click is no click";
}

// After a press the control keeps the mouse: moves and the release outside it
// still come to it, in its own coordinates, and the release there is no click.
TEST_F(PointerTest, ThePressedControlCapturesMovesAndTheRelease)
{
    // Set before the first move, since that move, made with no button down, is expected in the log
    // too.
    TrackMoves();
    QWindow* Window = Form->Handle()->windowHandle();
    // The label stands at (20, 30): (30, 40) on the form is (10, 10) in it,
    // (150, 100) is (130, 70).
    QTest::mouseMove(Window, QPoint(30, 40));
    QTest::mousePress(Window, Qt::LeftButton, Qt::NoModifier, QPoint(30, 40));
    QTest::mouseMove(Window, QPoint(150, 100));
    QTest::mouseRelease(Window, Qt::LeftButton, Qt::NoModifier, QPoint(150, 100));
    // This move comes after the release and over the bare form. No entry is expected for it, which
    // shows that the capture ended with the release.
    QTest::mouseMove(Window, QPoint(160, 110));
    const std::vector<std::string> Expected = {
        Describe("move", 0, 10, 10),
        Describe("down b0", ssLeft, 10, 10),
        Describe("move", ssLeft, 130, 70),
        Describe("up b0", 0, 130, 70),
    };
    EXPECT_EQ(Log, Expected) << "no click: the release came outside";
}

// Counts the context menu requests that reach a widget.
class TContextCounter : public QObject {
public:
    int Count = 0;
    bool eventFilter(QObject*, QEvent* Event) override
    {
        if (Event->type() == QEvent::ContextMenu)
            ++Count;
        // False lets the event continue to the form, so counting does not change where it goes.
        return false;
    }
};

TEST_F(PointerTest, ContextPopupGetsThePointAndWhatItLeavesGoesToTheParent)
{
    Label->SetOnContextPopup([this](TObject* Sender, TPoint MousePos, bool& Handled) {
        Form->LabelContextPopup(Sender, MousePos, Handled);
    });
    TContextCounter ReachedForm;
    // Installed on the form's widget and not on the label, so a request is counted when the label
    // has let it through.
    Form->Handle()->installEventFilter(&ReachedForm);
    QWindow* Window = Form->Handle()->windowHandle();

    // (45, 37) on the form is (25, 7) in the label.
    QTest::mouseClick(Window, Qt::RightButton, Qt::NoModifier, QPoint(45, 37));
    // The request may arrive after the click call returns, so this polls. It counts matching lines
    // because the log also holds the press and the release.
    QTRY_COMPARE(std::count(Log.begin(), Log.end(), "context 25,7"), 1);
    EXPECT_EQ(ReachedForm.Count, 1) << "unhandled, it goes on to the parent";

    Form->HandleContextPopup = true;
    QTest::mouseClick(Window, Qt::RightButton, Qt::NoModifier, QPoint(45, 37));
    // Log is not emptied in between, so the second request brings the total to 2, while the form's
    // counter has to stay at 1.
    QTRY_COMPARE(std::count(Log.begin(), Log.end(), "context 25,7"), 2);
    EXPECT_EQ(ReachedForm.Count, 1) << "handled, it stops at the label";

    // The keyboard's request has no point.
    QContextMenuEvent Key(QContextMenuEvent::Keyboard, QPoint(0, 0), Label->Handle()->mapToGlobal(QPoint(0, 0)));
    // Although the event carries the position (0, 0), the handler has to receive (-1, -1): the
    // reason Keyboard decides, not the coordinates.
    QApplication::sendEvent(Label->Handle(), &Key);
    EXPECT_EQ(Log.back(), "context -1,-1");
    // The counter is a local and goes away at the end of this test, before the form does.
    Form->Handle()->removeEventFilter(&ReachedForm);
}

// As on the desktop: the press, the release, then the context request, the
// menu included; nothing but OnMouseDown while the button is held.
TEST_F(PointerTest, ARightClickIsDownThenUpThenTheContextRequest)
{
    Label->SetOnContextPopup([this](TObject* Sender, TPoint MousePos, bool& Handled) {
        Form->LabelContextPopup(Sender, MousePos, Handled);
    });
    // The label answers the request itself, so it ends there and the log holds the label's own
    // three entries.
    Form->HandleContextPopup = true;
    QWindow* Window = Form->Handle()->windowHandle();
    // (45, 37) on the form is (25, 7) in the label.
    QTest::mousePress(Window, Qt::RightButton, Qt::NoModifier, QPoint(45, 37));
    // Gives a request raised by the press the chance to arrive. Some platforms ask for the context
    // menu on the press, and that would show up in the next check.
    QCoreApplication::processEvents();
    EXPECT_EQ(Log, std::vector<std::string>{Describe("down b1", ssRight, 25, 7)}) << "the press alone";
    QTest::mouseRelease(Window, Qt::RightButton, Qt::NoModifier, QPoint(45, 37));
    QCoreApplication::processEvents();
    const std::vector<std::string> Expected = {
        Describe("down b1", ssRight, 25, 7),
        Describe("up b1", 0, 25, 7),
        "context 25,7",
    };
    EXPECT_EQ(Log, Expected);
}

TEST_F(PointerTest, MovesWithoutAButtonComeOnlyWhileHeard)
{
    QTest::mouseMove(Label->Handle(), QPoint(10, 10));
    // Without mouse tracking Qt delivers moves to a widget just while a button is down, so the
    // first move leaves nothing in the log.
    EXPECT_FALSE(Label->Handle()->hasMouseTracking());
    TrackMoves();
    QTest::mouseMove(Label->Handle(), QPoint(12, 14));
    // Clearing the handler has to silence moves again: of the three moves in this test, the middle
    // one is logged.
    Label->SetOnMouseMove(nullptr);
    QTest::mouseMove(Label->Handle(), QPoint(20, 15));
    const std::vector<std::string> Expected = {Describe("move", 0, 12, 14)};
    EXPECT_EQ(Log, Expected);
}

// ------------------------------------------------------------------ sizing

TEST(AnchoredBoundsTest, EachAxisFollowsItsAnchors)
{
    // A 40x20 control at (30, 10) in a 200x100 parent, which grows to 300x160.
    const QRect Placed(30, 10, 40, 20);
    struct Case {
        const char* Name;
        TAnchors Anchors;
        QRect Expected;
    };
    const TAnchors L = AnchorBit(akLeft), T = AnchorBit(akTop), R = AnchorBit(akRight), B = AnchorBit(akBottom);
    // Right: the control ends at 70, 130 short of 200, so in 300 it ends at 170 and starts at 130.
    // Bottom: 70 short of 100, so in 160 it ends at 90 and starts at 70. Stretched, it gains the
    // parent's growth: 40 + 100 and 20 + 60. With no anchors the new centre (75, 32) less half the
    // size gives (55, 22).
    const Case Cases[] = {
        {"left top stays", L | T, {30, 10, 40, 20}},
        {"right bottom keep their distances", R | B, {130, 70, 40, 20}},
        {"both of an axis stretch", L | R | T | B, {30, 10, 140, 80}},
        // Centres at 50 of 200 and 20 of 100 go to 75 of 300 and 32 of 160.
        {"none keeps the centre's share", 0, {55, 22, 40, 20}},
        {"left and bottom", L | B, {30, 70, 40, 20}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        EXPECT_EQ(AnchoredBounds(C.Anchors, Placed, QSize(200, 100), QSize(300, 160), Placed.size()), C.Expected);
    }
}

class SizingTest : public ::testing::Test {
protected:
    // The parent needs its size before a label is placed, because the expected distances are
    // measured against 200x100.
    SizingTest() { Parent.SetBounds(0, 0, 200, 100); }
    // Makes a 40x20 label in Parent. Auto-size goes off first so the size holds, and the label has
    // its parent before it gets its bounds, so its place is taken relative to a known parent size.
    TLabel3D* Label(int Left, int Top, TAnchors Anchors)
    {
        auto* L = new TLabel3D(&Parent);
        L->SetAutoSize(false);
        L->SetParent(&Parent);
        L->SetBounds(Left, Top, 40, 20);
        L->SetAnchors(Anchors);
        return L;
    }
    // Reads the control's own properties, not the widget's geometry, which is why the widget gets
    // a separate check in the resize test.
    static QRect Bounds(const TControl* C) { return {C->Left(), C->Top(), C->Width(), C->Height()}; }

    TWinControl Parent{nullptr};
};

TEST_F(SizingTest, AParentResizePlacesAnchoredChildrenAndComesBackExactly)
{
    // Its right and bottom edges are at 190 and 90, 10 short of the parent's. In 300x160 that puts
    // it at 300 - 10 - 40 = 250 and 160 - 10 - 20 = 130.
    TLabel3D* Corner = Label(150, 70, AnchorBit(akRight) | AnchorBit(akBottom));
    TLabel3D* Wide = Label(10, 10, AnchorBit(akLeft) | AnchorBit(akRight) | AnchorBit(akTop));
    // Its centre (100, 50) is the middle of the parent, so in 300x160 it moves to (150, 80), and
    // the corner to (130, 70).
    TLabel3D* Free = Label(80, 40, 0);
    TLabel3D* Fixed = Label(5, 5, DefaultAnchors);

    Parent.SetBounds(0, 0, 300, 160);
    EXPECT_EQ(Bounds(Corner), QRect(250, 130, 40, 20));
    EXPECT_EQ(Bounds(Wide), QRect(10, 10, 140, 20));
    EXPECT_EQ(Bounds(Free), QRect(130, 70, 40, 20));
    EXPECT_EQ(Bounds(Fixed), QRect(5, 5, 40, 20));
    EXPECT_EQ(Corner->Handle()->geometry(), QRect(250, 130, 40, 20)) << "the widget follows";

    // Measured from where they were placed, not step by step: no drift.
    for (int W : {123, 257, 199, 311})
        Parent.SetBounds(0, 0, W, 77);
    // The sizes in between are chosen to hurt: half of 123 and of 77 is not whole, and at 123 Wide
    // would have 40 - 77, less than no width. Working from the last result would carry that loss
    // along; back at 200x100 the first bounds have to return exactly.
    Parent.SetBounds(0, 0, 200, 100);
    EXPECT_EQ(Bounds(Corner), QRect(150, 70, 40, 20));
    EXPECT_EQ(Bounds(Wide), QRect(10, 10, 40, 20));
    EXPECT_EQ(Bounds(Free), QRect(80, 40, 40, 20));

    // A move by the program is the new place the anchors keep.
    Corner->SetLeft(100);
    Parent.SetBounds(0, 0, 220, 100);
    // At 100 the right edge stands at 140, 60 from the parent's 200. With the parent at 220 the
    // label starts at 220 - 60 - 40 = 120.
    EXPECT_EQ(Corner->Left(), 120);
}

TEST_F(SizingTest, ConstraintsBoundEveryChangeOfSize)
{
    TLabel3D* L = Label(0, 0, AnchorBit(akLeft) | AnchorBit(akRight) | AnchorBit(akTop));
    L->Constraints().SetMaxWidth(100);
    // The label is 20 high, so this bound enlarges it to 25 without a call to SetBounds. The
    // maximum of 100 leaves the width of 40 alone.
    L->Constraints().SetMinHeight(25);
    EXPECT_EQ(Bounds(L), QRect(0, 0, 40, 25)) << "a new bound applies at once";

    // Both sides are out of range, and each is brought to its nearest bound: 500 to 100 and 5 to
    // 25.
    L->SetBounds(0, 0, 500, 5);
    EXPECT_EQ(Bounds(L), QRect(0, 0, 100, 25));
    L->SetWidth(60);
    // The parent grows by 200, so the anchors alone would make the label 60 + 200 = 260 wide.
    Parent.SetBounds(0, 0, 400, 100);
    EXPECT_EQ(L->Width(), 100) << "stretched by its anchors, up to its maximum";

    // Auto-size fits the caption, within the bounds.
    L->SetCaption(QStringLiteral("A caption far wider than a hundred pixels"));
    L->SetAutoSize(true);
    EXPECT_EQ(L->Width(), 100);
    // Zero means no bound, so from here auto-size may follow the caption's width freely, which the
    // short caption "i" then shows.
    L->Constraints().SetMaxWidth(0);
    L->Constraints().SetMinWidth(0);
    L->SetCaption(QStringLiteral("i"));
    EXPECT_LT(L->Width(), 20);
    // Applies at once to an auto-sized label as well, with no new caption needed to trigger the
    // fitting.
    L->Constraints().SetMinWidth(30);
    EXPECT_EQ(L->Width(), 30);
    EXPECT_EQ(L->Height(), 25) << "the minimum height holds against the caption's";
}
