// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// What the labels tell assistive technology through Qt's accessibility
// interfaces: the role and the text each one shows, the link's press, names
// that follow the shown text, and that none of it changes painting, focus or
// size.
#include "Accessibility.h"
#include "BeveLabel.h"
#include "DateTimeLabel.h"
#include "FileNameLabel.h"
#include "GradientLabel.h"
#include "Label3D.h"
#include "LedLabel.h"
#include "LinkLabel.h"
#include "PaintHelpers.h"
#include "Shell.h"
#include "StdCtrls.h"
#include "StockControls.h"
#include "SysInfoLabel.h"
#include "VersionLabel.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace lp;
using namespace lp::test;

namespace {

// Builds labels and other captioned controls, asks Qt for each one's accessibility interface, and
// compares role, name, description, state and press action with expected values, mostly kept in
// tables. The fixture installs a fixed clock, a US English locale and a recording shell before a
// case and takes them out afterwards. Name-change events reach a shared static list once a case
// calls Listen, so a case clears that list just before the change it measures. Table entries hold
// factories rather than controls, so each control is built inside the running test, under the
// fixture's Owner.
class FixedClock : public TTimeSource {
public:
    QDateTime Now() const override { return Time; }
    // Under the fixture's locale this start value reads "2/3/01 4:05:06 AM". It is public so that
    // a case can move the clock by hand; nothing advances it otherwise.
    QDateTime Time{QDate(2001, 2, 3), QTime(4, 5, 6)};
};

// Logs every opening among the label's handlers, in order.
class RecordingShell : public TShell {
public:
    void Open(const QString& File, int ShowCommand) override
    {
        Log.push_back("open " + File.toStdString() + " " + std::to_string(ShowCommand));
    }
    std::vector<std::string> Log;
};

// The widgets whose name changes the labels announced.
std::vector<QObject*>& NameChanges()
{
    // The update handler is a plain function and can capture nothing, so the list has to be
    // static. It outlives a single test, which is why the fixture's destructor empties it.
    static std::vector<QObject*> Objects;
    return Objects;
}

// Drops every event type but NameChanged. The stored pointers are only compared with a control's
// Handle(), never followed, so an entry for a deleted widget does no harm.
void RecordNameChange(QAccessibleEvent* Event)
{
    if (Event->type() == QAccessible::NameChanged)
        NameChanges().push_back(Event->object());
}

// The interface belongs to Qt's own cache, so callers must not delete it. Qt returns null when it
// has no interface for the widget, hence the null assertions in the tests.
QAccessibleInterface* Accessible(const TControl& Control)
{
    return QAccessible::queryAccessibleInterface(Control.Handle());
}

QString NameOf(const TControl& Control) { return Accessible(Control)->text(QAccessible::Name); }

// Width of Text in a canvas's own font, the one the file name label measures
// and paints with.
int CanvasWidth(const QString& Text) { return TCanvas().TextWidth(Text); }

class AccessibilityTest : public ::testing::Test {
protected:
    // The replacements go in before a test body builds its first label, so even the text a label
    // forms while being constructed comes from the fixed clock and locale.
    AccessibilityTest()
    {
        SetTimeSource(&Clock);
        SetRegionalLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        SetShell(&Opener);
    }
    // This body runs before the members are destroyed, so the globals stop pointing at Clock and
    // Opener while both still exist. The listener goes first, so nothing can be added to the list
    // after it is cleared.
    ~AccessibilityTest() override
    {
        SetAccessibleUpdate(nullptr);
        NameChanges().clear();
        SetShell(nullptr);
        SetRegionalLocale(std::nullopt);
        SetTimeSource(nullptr);
    }

    // Collects the labels' updates as a screen reader would hear them.
    void Listen() { SetAccessibleUpdate(RecordNameChange); }

    FixedClock Clock;
    RecordingShell Opener;
    // Declared last and therefore destroyed first: controls a test leaves behind are deleted here,
    // while Clock and Opener are still alive.
    TComponent Owner{nullptr};
};

// A label as a case builds it, and what it must tell.
struct LabelCase {
    const char* What;
    std::function<TGraphicControl*(TComponent* Owner)> Make;
    QAccessible::Role Role;
    // A null string marks the one case whose full name depends on the machine; the test then
    // compares against the label's caption instead.
    QString Name;
    QString Description;
};

// Works for any control with an owner constructor and SetCaption; later cases use it for buttons
// and tab sheets too. The result belongs to Owner, though a test may delete it earlier.
template <typename T>
T* Captioned(TComponent* Owner, const char* Caption)
{
    auto* Label = new T(Owner);
    Label->SetCaption(QString::fromUtf8(Caption));
    return Label;
}

const QString LongPath = QStringLiteral("/home/user/documents/reports/summary.txt");
// The leading folders give way to "...", while the last folder and the file name stay. A label
// exactly as wide as this text cannot hold LongPath and has to show this form.
const QString ShortenedPath = QStringLiteral("/.../reports/summary.txt");

std::vector<LabelCase> LabelCases()
{
    using Q = QAccessible;
    return {
        {"platform label", [](TComponent* O) { return Captioned<TLabel>(O, "&File name:"); }, Q::StaticText,
         QStringLiteral("File name:"), {}},
        {"3D label", [](TComponent* O) { return Captioned<TLabel3D>(O, "Save && &close"); }, Q::StaticText,
         QStringLiteral("Save & close"), {}},
        {"3D label, accelerators off",
         [](TComponent* O) {
             // With accelerators off "&&" is no longer an escape for one "&", so the expected name
             // is the caption unchanged, marks included.
             auto* Label = Captioned<TLabel3D>(O, "Save && &close");
             Label->SetShowAccelChar(false);
             return Label;
         },
         Q::StaticText, QStringLiteral("Save && &close"), {}},
        {"bevel label", [](TComponent* O) { return Captioned<TBevelLabel>(O, "Be&vel"); }, Q::StaticText,
         QStringLiteral("Bevel"), {}},
        {"link label", [](TComponent* O) { return Captioned<TLinkLabel>(O, "&Home page"); }, Q::Link,
         QStringLiteral("Home page"), {}},
        {"link label, accelerators off",
         [](TComponent* O) {
             auto* Label = Captioned<TLinkLabel>(O, "&Home page");
             Label->SetShowAccelChar(false);
             return Label;
         },
         Q::Link, QStringLiteral("&Home page"), {}},
        // The gradient draws every character as itself.
        {"gradient label", [](TComponent* O) { return Captioned<TGradientLabel>(O, "R&D"); }, Q::StaticText,
         QStringLiteral("R&D"), {}},
        {"LED label",
         [](TComponent* O) {
             // No caption is set here: the name has to come from the value, minus sign included.
             auto* Label = new TLedLabel(O);
             Label->SetValue(-407);
             return Label;
         },
         Q::StaticText, QStringLiteral("-407"), {}},
        // The caption is not what this label shows; the time is, and "&" is
        // drawn as itself.
        {"date-time label", [](TComponent* O) { return Captioned<TDateTimeLabel>(O, "&Ignored"); }, Q::StaticText,
         QStringLiteral("2/3/01 4:05:06 AM"), {}},
        {"file name label",
         [](TComponent* O) {
             auto* Label = new TFileNameLabel(O);
             // The width is measured at run time instead of being written as a number, so the case
             // holds whichever font the canvas gets.
             Label->SetWidth(CanvasWidth(ShortenedPath));
             Label->SetFileName(LongPath);
             return Label;
         },
         Q::StaticText, ShortenedPath, LongPath},
        {"file name label, wide enough",
         [](TComponent* O) {
             // With room for the whole path nothing is shortened, yet the description is still
             // expected, so here name and description are the same text.
             auto* Label = new TFileNameLabel(O);
             Label->SetWidth(CanvasWidth(LongPath));
             Label->SetFileName(LongPath);
             return Label;
         },
         Q::StaticText, LongPath, LongPath},
        {"version label", [](TComponent* O) { return new TVersionLabel(O); }, Q::StaticText,
         QStringLiteral("Comments: <No version information>"), {}},
        {"system information label",
         [](TComponent* O) {
             auto* Label = new TSysInfoLabel(O);
             // The title mixes both uses of "&": the doubled one is drawn as a single "&", the
             // single one marks an accelerator and disappears, giving "R&D system:".
             Label->Comments().SetStrings(svProductName, QStringLiteral("R&&D &system:"));
             Label->SetShowTitle(true);
             Label->SetVeiwSysInfo(svProductName);
             return Label;
         },
         Q::StaticText, QString(), {}},
    };
}

}  // namespace

TEST_F(AccessibilityTest, EveryLabelTellsItsRoleAndTheTextItShows)
{
    for (const LabelCase& C : LabelCases()) {
        SCOPED_TRACE(C.What);
        TGraphicControl* Label = C.Make(&Owner);
        QAccessibleInterface* Interface = Accessible(*Label);
        ASSERT_NE(Interface, nullptr);
        ASSERT_TRUE(Interface->isValid());
        EXPECT_EQ(Interface->role(), C.Role);
        const QString Name = Interface->text(QAccessible::Name);
        if (C.Name.isNull()) {
            // The system information label: the title as drawn, then the
            // machine's own product name as it stands in the caption.
            const QString Title = QStringLiteral("R&D system: ");
            EXPECT_TRUE(Name.startsWith(Title)) << Name.toStdString();
            // The drawn title with its space has 12 characters, while the caption spells it "R&&D
            // &system: " with 14. Skipping 12 in the name and 14 in the caption leaves the product
            // name on both sides, which must match character for character.
            EXPECT_EQ(Name.mid(Title.size()), Label->Caption().mid(Title.size() + 2));
        } else {
            EXPECT_EQ(Name, C.Name);
        }
        // Most cases leave Description null. Qt compares a null and an empty string as equal, so
        // either answer from the interface passes.
        EXPECT_EQ(Interface->text(QAccessible::Description), C.Description);
        EXPECT_EQ(Interface->state().linked, C.Role == QAccessible::Link);
        delete Label;
    }
}

TEST_F(AccessibilityTest, LinkPressDoesWhatTheOpeningGestureDoes)
{
    auto* Link = Captioned<TLinkLabel>(&Owner, "Home page");
    Link->SetCommand(QStringLiteral("https://example.com/"));
    Link->SetShowCommand(sMaximize);
    // The shell and both handlers write to this one vector, so comparing it with a list checks the
    // order as well as the entries.
    std::vector<std::string>& Log = Opener.Log;
    Link->SetOnClick([&](TObject*) { Log.push_back("OnClick"); });
    Link->SetOnDblClick([&](TObject*) { Log.push_back("OnDblClick"); });

    QWidget* Host = Link->Handle();
    auto Send = [Host](QEvent::Type Type) {
        // The last but one argument is the set of buttons still held: none on release, the left
        // one for a press or double click, as in a real gesture.
        QMouseEvent Event(Type, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                          Type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        // sendEvent delivers before it returns, so Log is complete as soon as a gesture ends and
        // no event loop has to run.
        QCoreApplication::sendEvent(Host, &Event);
    };
    // What Qt delivers for each gesture: a double click's second press comes
    // as the double-click event.
    auto Gesture = [&](bool Double) {
        Send(QEvent::MouseButtonPress);
        Send(QEvent::MouseButtonRelease);
        if (Double) {
            Send(QEvent::MouseButtonDblClick);
            Send(QEvent::MouseButtonRelease);
        }
    };
    const std::string Open = "open https://example.com/ " + std::to_string(SW_MAXIMIZE);

    struct Case {
        TClickAction Action;
        bool Enabled;
        std::vector<std::string> Expected;
    };
    // On a double-click link the first click still fires OnClick and opens nothing; the second
    // opens and then fires OnDblClick. One press action must produce all three entries in that
    // order. A disabled link produces none.
    const Case Cases[] = {
        {acClick, true, {Open, "OnClick"}},
        {acDblClick, true, {"OnClick", Open, "OnDblClick"}},
        {acNone, true, {"OnClick"}},
        {acClick, false, {}},
        {acDblClick, false, {}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(testing::Message() << "action " << int(C.Action) << (C.Enabled ? "" : ", disabled"));
        // One link serves all cases, so both properties are set every time; otherwise a case would
        // inherit the previous one's state.
        Link->SetClickAction(C.Action);
        Link->SetEnabled(C.Enabled);

        Log.clear();
        Gesture(C.Action == acDblClick);
        EXPECT_EQ(Log, C.Expected) << "by the mouse";

        QAccessibleActionInterface* Actions = Accessible(*Link)->actionInterface();
        ASSERT_NE(Actions, nullptr);
        // A disabled link keeps its action interface but must no longer list the press.
        EXPECT_EQ(Actions->actionNames().contains(QAccessibleActionInterface::pressAction()), C.Enabled);
        Log.clear();
        // Called even when the press is not listed: for the disabled cases the expected log is
        // empty, so a direct call must have no effect either.
        Actions->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(Log, C.Expected) << "by the press action";
    }
}

TEST_F(AccessibilityTest, PressOfferedOnlyByTheLink)
{
    for (const LabelCase& C : LabelCases()) {
        SCOPED_TRACE(C.What);
        TGraphicControl* Label = C.Make(&Owner);
        QAccessibleActionInterface* Actions = Accessible(*Label)->actionInterface();
        // A label without an action interface and one whose interface lists no press both count as
        // not pressable.
        const bool Pressable = Actions && Actions->actionNames().contains(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(Pressable, C.Role == QAccessible::Link);
        delete Label;
    }
}

TEST_F(AccessibilityTest, NameFollowsTheShownTextAndListenersHearOfIt)
{
    struct Case {
        const char* What;
        std::function<TGraphicControl*(TComponent* Owner)> Make;
        std::function<void(TGraphicControl& Label)> Change;
        QString Name;
    };
    const Case Cases[] = {
        {"platform label caption", [](TComponent* O) { return Captioned<TLabel>(O, "Old"); },
         [](TGraphicControl& L) { L.SetCaption(QStringLiteral("&New && improved")); }, QStringLiteral("New & improved")},
        {"platform label accelerators off", [](TComponent* O) { return Captioned<TLabel>(O, "&Old"); },
         [](TGraphicControl& L) { static_cast<TLabel&>(L).SetShowAccelChar(false); }, QStringLiteral("&Old")},
        {"link caption", [](TComponent* O) { return Captioned<TLinkLabel>(O, "Old"); },
         [](TGraphicControl& L) { L.SetCaption(QStringLiteral("&Next")); }, QStringLiteral("Next")},
        {"link accelerators off", [](TComponent* O) { return Captioned<TLinkLabel>(O, "&Old"); },
         [](TGraphicControl& L) { static_cast<TLinkLabel&>(L).SetShowAccelChar(false); }, QStringLiteral("&Old")},
        {"gradient caption", [](TComponent* O) { return Captioned<TGradientLabel>(O, "Old"); },
         [](TGraphicControl& L) { L.SetCaption(QStringLiteral("A&B")); }, QStringLiteral("A&B")},
        {"LED value", [](TComponent* O) { return new TLedLabel(O); },
         [](TGraphicControl& L) { static_cast<TLedLabel&>(L).SetValue(1234); }, QStringLiteral("1234")},
        {"file name",
         [](TComponent* O) {
             // Only the width is set here. The path arrives in Change, so the name goes straight
             // to the shortened form.
             auto* Label = new TFileNameLabel(O);
             Label->SetWidth(CanvasWidth(ShortenedPath));
             return Label;
         },
         [](TGraphicControl& L) { static_cast<TFileNameLabel&>(L).SetFileName(LongPath); }, ShortenedPath},
        {"date-time clock setting", [](TComponent* O) { return new TDateTimeLabel(O); },
         [](TGraphicControl& L) { static_cast<TDateTimeLabel&>(L).Clock().SetShowDate(false); },
         QStringLiteral("4:05:06 AM")},
        {"version title", [](TComponent* O) { return new TVersionLabel(O); },
         [](TGraphicControl& L) { static_cast<TVersionLabel&>(L).SetShowTitle(false); },
         QStringLiteral("<No version information>")},
        {"bevel caption", [](TComponent* O) { return Captioned<TBevelLabel>(O, "Old"); },
         [](TGraphicControl& L) { L.SetCaption(QStringLiteral("&Group")); }, QStringLiteral("Group")},
    };
    Listen();
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.What);
        TGraphicControl* Label = C.Make(&Owner);
        // The interface Qt keeps from the first question answers afresh.
        QAccessibleInterface* Interface = Accessible(*Label);
        // Building the label may already have announced names, and those must not count. The
        // interface was fetched before the change, so it has to read the label's current text and
        // not a copy.
        NameChanges().clear();
        C.Change(*Label);
        EXPECT_EQ(Interface->text(QAccessible::Name), C.Name);
        // Searches the list instead of comparing it whole, so a change that announces more than
        // once still passes.
        EXPECT_NE(std::find(NameChanges().begin(), NameChanges().end(), Label->Handle()), NameChanges().end());
        delete Label;
    }
}

// A group box, and a radio group, read as a grouping named by the caption they
// show; a new caption is heard.
TEST_F(AccessibilityTest, AGroupBoxIsNamedByItsCaptionAndARenameIsHeard)
{
    Listen();
    TGroupBox Box(&Owner);
    TRadioGroup Radios(&Owner);
    // The casts give both elements one type, which the braced list needs in order to be deduced.
    for (TWinControl* Group : {static_cast<TWinControl*>(&Box), static_cast<TWinControl*>(&Radios)}) {
        SCOPED_TRACE(Group->ClassName().toStdString());
        Group->SetCaption(QStringLiteral("&Old"));
        QAccessibleInterface* Interface = Accessible(*Group);
        ASSERT_NE(Interface, nullptr);
        EXPECT_EQ(Interface->role(), QAccessible::Grouping);
        EXPECT_EQ(Interface->text(QAccessible::Name), QStringLiteral("Old"));
        NameChanges().clear();
        Group->SetCaption(QStringLiteral("Fish && &chips"));
        EXPECT_EQ(Interface->text(QAccessible::Name), QStringLiteral("Fish & chips"));
        // Stricter than a search: a rename must announce exactly once, and for the group's own
        // widget.
        EXPECT_EQ(NameChanges(), std::vector<QObject*>{Group->Handle()});
    }
}

TEST_F(AccessibilityTest, DateTimeTickThatChangesTheTextIsHeard)
{
    auto* Label = new TDateTimeLabel(&Owner);
    Listen();
    NameChanges().clear();
    // The clock has not moved, so the text is formed again with the same result and must stay
    // silent. One second later it ends in 07 and must be announced once.
    Label->UpdateText();
    EXPECT_TRUE(NameChanges().empty()) << "the same text is no change";
    Clock.Time = Clock.Time.addSecs(1);
    Label->UpdateText();
    EXPECT_EQ(NameChanges(), std::vector<QObject*>{Label->Handle()});
    EXPECT_EQ(NameOf(*Label), QStringLiteral("2/3/01 4:05:07 AM"));
}

TEST_F(AccessibilityTest, LeavesPaintingFocusAndSizeAlone)
{
    for (const LabelCase& C : LabelCases()) {
        SCOPED_TRACE(C.What);
        TGraphicControl* Label = C.Make(&Owner);
        // The LED label takes its width from its digits at its first paint.
        PaintControl(*Label);
        // The second paint is the reference, after any size change made by the first. All later
        // images and bounds are compared with this settled state.
        const QImage Painted = PaintControl(*Label);
        const QImage Shown = Label->Handle()->grab().toImage();
        const QRect Bounds(Label->Left(), Label->Top(), Label->Width(), Label->Height());
        EXPECT_EQ(Label->Handle()->focusPolicy(), Qt::NoFocus);

        QAccessibleInterface* Interface = Accessible(*Label);
        ASSERT_NE(Interface, nullptr);
        // The answers are thrown away on purpose: what matters is that asking for them leaves
        // pixels, bounds and focus policy as they were.
        Interface->text(QAccessible::Name);
        Interface->text(QAccessible::Description);
        Interface->state();
        if (QAccessibleActionInterface* Actions = Interface->actionInterface())
            Actions->actionNames();

        EXPECT_EQ(PaintControl(*Label), Painted);
        EXPECT_EQ(Label->Handle()->grab().toImage(), Shown);
        EXPECT_EQ(QRect(Label->Left(), Label->Top(), Label->Width(), Label->Height()), Bounds);
        EXPECT_EQ(Label->Handle()->focusPolicy(), Qt::NoFocus);
        EXPECT_FALSE(Interface->state().focusable);
        delete Label;
    }
}

// Every captioned control of the platform layer, and the caption's name as a
// screen reader reads it: "&" marks the accelerator on screen and is never
// read out.
struct CaptionedCase {
    const char* What;
    // Returns the interface and not the control, because a radio group's button and a page tab are
    // reached through their parent and are not controls created by the case.
    std::function<QAccessibleInterface*(TComponent* Owner)> Make;
};

std::vector<CaptionedCase> CaptionedCases()
{
    return {
        {"button", [](TComponent* O) { return Accessible(*Captioned<TButton>(O, "&Second:")); }},
        {"check box", [](TComponent* O) { return Accessible(*Captioned<TCheckBox>(O, "&Second:")); }},
        {"speed button", [](TComponent* O) { return Accessible(*Captioned<TSpeedButton>(O, "&Second:")); }},
        {"group box", [](TComponent* O) { return Accessible(*Captioned<TGroupBox>(O, "&Second:")); }},
        {"tab sheet", [](TComponent* O) { return Accessible(*Captioned<TTabSheet>(O, "&Second:")); }},
        {"radio group's button",
         [](TComponent* O) {
             auto* Group = new TRadioGroup(O);
             Group->Items().Add(QStringLiteral("&Second:"));
             return QAccessible::queryAccessibleInterface(Group->Buttons(0));
         }},
        {"page tab",
         [](TComponent* O) {
             auto* Pages = new TPageControl(O);
             // The tab exists only once the sheet is attached to the page control, so this must
             // come before asking for the first child.
             Captioned<TTabSheet>(O, "&Second:")->SetPageControl(Pages);
             return Accessible(*Pages)->child(0);
         }},
    };
}

TEST_F(AccessibilityTest, AcceleratorMarksAreLeftOutOfEveryCaptionedName)
{
    for (const CaptionedCase& C : CaptionedCases()) {
        SCOPED_TRACE(C.What);
        // Nothing is deleted in this loop. The controls stay with Owner until the fixture ends, so
        // the interface remains usable for the checks below.
        QAccessibleInterface* Interface = C.Make(&Owner);
        ASSERT_NE(Interface, nullptr);
        EXPECT_EQ(Interface->text(QAccessible::Name), QStringLiteral("Second:"));
    }
}
