// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// Form descriptions: start-up order, errors that name their line, and a
// writer whose output reads back to the same components.
#include "FormWriter.h"
#include "Forms.h"
#include "DateTimeLabel.h"
#include "Label3D.h"
#include "LedLabel.h"
#include "PageControl.h"
#include "StdCtrls.h"
#include "StockControls.h"
#include "SysInfoLabel.h"
#include "VersionLabel.h"

#include <QPointer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lp;

namespace {

// Collects entries from every recorder and from the form in one list, so the order of events
// across different objects can be compared as a single sequence. It lives at file scope and
// outlasts a test, which is why SetUp empties it.
std::vector<std::string> Log;

// A component that records when loading finishes and what it was given.
class TRecorder : public TComponent {
    LP_CLASS_NAME(TRecorder)
public:
    using TComponent::TComponent;
    // The description is a function-local static, built on the first call and then returned by
    // reference. The second member is null because no parent class is described, where TTestForm
    // gives TForm's. The lambda at the end creates a new recorder for a given owner.
    static const TClassInfo& ClassInfo()
    {
        using P = Published<TRecorder>;
        static const TClassInfo Info{
            QStringLiteral("TRecorder"),
            nullptr,
            {
                P::Int<int>("Value", &TRecorder::Value, &TRecorder::SetValue, 0),
                P::Int<uint8_t>("Small", &TRecorder::Small, &TRecorder::SetSmall, 0),
            },
            [](TComponent* Owner) -> TComponent* { return new TRecorder(Owner); },
        };
        return Info;
    }
    int Value() const { return FValue; }
    // Logs before storing, with the component's name and whether it is being read at that moment.
    // For the text "Value = 1" inside object A the entry is "A.Value=1 reading", which also shows
    // that the name was set before the property. A call from ordinary code leaves the suffix out.
    void SetValue(int V)
    {
        Log.push_back(Name().toStdString() + ".Value=" + std::to_string(V) + (IsReading() ? " reading" : ""));
        FValue = V;
    }
    uint8_t Small() const { return FSmall; }
    // The parameter is a uint8_t, so this setter could not tell 256 from 0. The refusal that the
    // "Small = 256" case expects has to come before the value gets here.
    void SetSmall(uint8_t V) { FSmall = V; }
    // The base class runs first, so the entry is written once its own work is done. The name in
    // the entry tells A's turn from B's.
    void Loaded() override
    {
        TComponent::Loaded();
        Log.push_back(Name().toStdString() + ".Loaded");
    }

private:
    int FValue = 0;
    uint8_t FSmall = 0;
};

class TTestForm : public TForm {
    LP_CLASS_NAME(TTestForm)
public:
    // Adds no properties of its own: the property list is empty and TForm's description is the
    // parent, so names such as Caption and OnCreate are found there. The factory is null, and the
    // tests construct their forms themselves.
    static const TClassInfo& ClassInfo()
    {
        static const TClassInfo Info{QStringLiteral("TTestForm"), &TForm::ClassInfo(), {}, nullptr};
        return Info;
    }
    // A form text names its handlers as plain words, as in "OnCreate = FormCreate". Publishing
    // ties each word to a method of this form; a word that was not published, such as Missing,
    // gives a "no handler" error.
    explicit TTestForm(TComponent* Owner) : TForm(Owner)
    {
        Publish(QStringLiteral("FormCreate"), &TTestForm::FormCreate);
        Publish(QStringLiteral("LabelClick"), &TTestForm::LabelClick);
        Publish(QStringLiteral("KeyHandler"), &TTestForm::KeyHandler);
    }
    // Goes through LoadForm, the path whose start-up order, with FormCreate at the end, is
    // checked. The other tests call ReadComponents directly.
    void Load(const QString& Text) { LoadForm(Text); }
    void FormCreate(TObject*) { Log.push_back("FormCreate"); }
    void LabelClick(TObject*) { Log.push_back("LabelClick"); }
    // Its body is empty because only its signature matters: the extra QChar& makes it the wrong
    // type for OnClick, which one of the error cases relies on.
    void KeyHandler(TObject*, QChar&) {}
    // Logs after the form's own loading step, so the place of "Form.Loaded" before or after the
    // children's entries shows who is told first.
    void Loaded() override
    {
        TForm::Loaded();
        Log.push_back("Form.Loaded");
    }
};

class FormsTest : public ::testing::Test {
protected:
    // Runs once, before the first test of this fixture. The reader looks classes up by the name in
    // the text, so TRecorder has to be registered before a text mentions it; an unregistered name
    // ends in "unknown class".
    static void SetUpTestSuite()
    {
        RegisterClass(TRecorder::ClassInfo());
        RegisterClass(TTestForm::ClassInfo());
    }
    // Runs before each test. The form gets the same name that the texts give their outermost
    // object.
    void SetUp() override
    {
        Log.clear();
        Form->SetName(QStringLiteral("TestForm"));
    }
    // Must stay declared before Form: members are initialised in declaration order, and Form's
    // initialiser hands this object's address to the constructor.
    TComponent Owner{nullptr};
    TTestForm* Form = new TTestForm(&Owner);
};

// A label stands between the two recorders, so the form has a child that writes no loading entries
// but does have a parent and a click handler to check. The values 1 and 2 differ from the declared
// default of 0 and tell the recorders apart.
const char* const StartUp = R"(object TestForm: TTestForm
  Caption = 'Start'
  OnCreate = FormCreate
  object A: TRecorder
    Value = 1
  end
  object Box: TLabel
    Caption = 'Box'
    OnClick = LabelClick
  end
  object B: TRecorder
    Value = 2
  end
end
)";

}  // namespace

TEST_F(FormsTest, CreatesAllThenLoadsAllThenRunsOnCreate)
{
    Form->Load(QString::fromLatin1(StartUp));
    // Three phases, one after another. Both values are set while reading, in text order; then the
    // form is told that loading is done, followed by A and B; OnCreate runs last. A handler for
    // OnCreate can therefore count on every component having its values and its Loaded call behind
    // it.
    const std::vector<std::string> Expected = {
        "A.Value=1 reading", "B.Value=2 reading", "Form.Loaded", "A.Loaded", "B.Loaded", "FormCreate",
    };
    EXPECT_EQ(Log, Expected);
    EXPECT_EQ(Form->Caption(), QStringLiteral("Start"));
    // A, Box and B. The count is asserted because the checks after it make sense only when all
    // three were created.
    ASSERT_EQ(Form->ComponentCount(), 3);
    auto* Box = dynamic_cast<TLabel*>(Form->FindComponent(QStringLiteral("Box")));
    ASSERT_NE(Box, nullptr);
    EXPECT_EQ(Box->Parent(), Form);
    // Both flags must be down again once the load is over, otherwise later property changes would
    // still be taken for values from the text.
    EXPECT_FALSE(Box->IsReading());
    EXPECT_FALSE(Box->IsLoading());
    // Shows that the name LabelClick was turned into a real call. Only the last entry is looked
    // at, since the start-up entries are still in the list.
    Box->Click();
    EXPECT_EQ(Log.back(), "LabelClick");
}

TEST_F(FormsTest, ErrorsNameTheLineAndLeaveNothingBehind)
{
    // Message is compared whole, so the line number and the wording are both part of what is
    // checked.
    struct Case {
        const char* Text;
        const char* Message;
    };
    const Case Cases[] = {
        {"object TestForm: TTestForm\n  object A: TNoSuchClass\n  end\nend\n", "line 2: unknown class TNoSuchClass"},
        {"object TestForm: TTestForm\n  object A: TRecorder\n    Colour = 3\n  end\nend\n",
         "line 3: TRecorder has no property Colour"},
        {"object TestForm: TTestForm\n  object A: TRecorder\n    Value = 'x'\n  end\nend\n",
         "line 3: bad value 'x' for Value"},
        {"object TestForm: TTestForm\n  object A: TRecorder\n    Small = 256\n  end\nend\n",
         "line 3: bad value 256 for Small"},
        {"object TestForm: TTestForm\n  object A: TRecorder\n    Value = 99999999999\n  end\nend\n",
         "line 3: number out of range"},
        {"object TestForm: TTestForm\n  object L: TLabel3D\n    Style3D = eSunken\n  end\nend\n",
         "line 3: bad value eSunken for Style3D"},
        {"object TestForm: TTestForm\n  object L: TLabel\n    Font.Style = [fsBold, fsShiny]\n  end\nend\n",
         "line 3: bad value [fsBold, fsShiny] for Font.Style"},
        {"object TestForm: TTestForm\n  object L: TLabel\n    Caption.Size = 3\n  end\nend\n",
         "line 3: Caption has no parts"},
        {"object TestForm: TTestForm\n  object L: TLabel\n    Font. Colour = 3\n  end\nend\n",
         "line 3: TFont has no property Font.Colour"},
        {"object TestForm: TTestForm\n  object L: TLabel\n    OnClick = Missing\n  end\nend\n",
         "line 3: no handler Missing for OnClick"},
        {"object TestForm: TTestForm\n  object L: TLabel\n    OnClick = KeyHandler\n  end\nend\n",
         "line 3: OnClick = KeyHandler: handler of the wrong type"},
        {"object TestForm: TTestForm\n  object L: TLabel\n    FocusControl = Nobody\n  end\nend\n",
         "line 3: FocusControl = Nobody: no suitable component named Nobody"},
        {"object TestForm: TTestForm\n  object A: TRecorder\n  end\n  object A: TRecorder\n  end\nend\n",
         "line 4: a component named A already exists"},
        {"object TestForm: TTestForm\n  object A: TRecorder\n    Value = 1\n", "line 4: 'end' missing for object A of line 2"},
        {"object TestForm: TTestForm\n  Caption = 'open\nend\n", "line 2: unterminated string"},
        {"object TestForm: TTestForm\nend\nend\n", "line 3: text after the last 'end'"},
        {"object Other: TForm\nend\n", "line 1: the form is a TTestForm, not a TForm"},
        // A missing value is blamed on its own line, not on what follows.
        {"object TestForm: TTestForm\n  Caption = \n", "line 2: value expected"},
        {"object TestForm: TTestForm\n  Left = 8\n  Top =\n  Width = 30\n  Height = 20\nend\n",
         "line 3: value expected"},
        {"object TestForm: TTestForm\n  Top = // none\n  Width = 30\nend\n", "line 2: value expected"},
        {"object TestForm: TTestForm\n  object A: TRecorder\n    Value =\r\n  end\nend\n",
         "line 3: value expected"},
        {"object TestForm: TTestForm\n  Caption =", "line 2: value expected"},
        // Lines end with CR, LF or CR LF, and each counts once.
        {"object TestForm: TTestForm\r  object A: TRecorder\r    Colour = 3\r  end\rend\r",
         "line 3: TRecorder has no property Colour"},
        {"object TestForm: TTestForm\r\n  object A: TRecorder\r\n    Colour = 3\r\n  end\r\nend\r\n",
         "line 3: TRecorder has no property Colour"},
        {"object TestForm: TTestForm\r// a note\r  Caption = 'open\rend\r", "line 3: unterminated string"},
        {"object TestForm: TTestForm\n  object A: TRecorder\n    Value = 5abc\n  end\nend\n", "line 3: bad number"},
        {"object TestForm: TTestForm\n  object A: TRecorder\n    Value = $1F.2\n  end\nend\n", "line 3: bad number"},
        {"object TestForm: TTestForm\n  Caption = 'a' +\n  Left = 3\nend\n", "line 2: string expected after '+'"},
        {"object TestForm: TTestForm\n  Caption = 'a' + 'b' +\nend\n", "line 2: string expected after '+'"},
        // A control is whole only inside a windowed control: left without a
        // parent it would read back as the form's.
        {"object TestForm: TTestForm\n  object L: TLabel3D\n    object W: TWinControl\n    end\n  end\nend\n",
         "line 3: a TLabel3D cannot hold a TWinControl"},
        {"object TestForm: TTestForm\n  object A: TRecorder\n    object L: TLabel\n    end\n  end\nend\n",
         "line 3: a TRecorder cannot hold a TLabel"},
    };
    // Builds 100000 nested objects without a single "end", so the reader has to stop at its depth
    // limit rather than follow the nesting down.
    QString Deep = QStringLiteral("object TestForm: TTestForm\n");
    for (int I = 0; I < 100000; ++I)
        Deep += QStringLiteral("object W%1: TWinControl\n").arg(I);
    // Reaching ADD_FAILURE means that nothing was thrown. An exception of another type is not
    // caught here and fails the test as well.
    try {
        ReadComponents(*Form, Deep);
        ADD_FAILURE() << "no error for endless nesting";
    } catch (const EReadError& Error) {
        EXPECT_EQ(Error.Message(), QStringLiteral("line 66: objects nested more than 64 deep"));
    }
    // All cases read into the same form, so whatever one failure left behind would disturb the
    // next.
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Text);
        try {
            ReadComponents(*Form, QString::fromLatin1(C.Text));
            ADD_FAILURE() << "no error";
        } catch (const EReadError& Error) {
            EXPECT_EQ(Error.Message().toStdString(), C.Message);
        }
        EXPECT_EQ(Form->ComponentCount(), 0) << "components of a failed read are freed";
        // The reading state must be taken back on the way out through the exception, not only
        // after a successful read.
        EXPECT_FALSE(Form->IsReading());
    }
}

TEST_F(FormsTest, EveryLineEndAndAByteOrderMarkRead)
{
    // Every line end is tried with and without the mark, six rounds in all, each reading into the
    // same form.
    for (const char* End : {"\n", "\r", "\r\n"}) {
        for (const bool Mark : {false, true}) {
            // End[1] is valid for the one-character strings too: it is their terminating zero, so
            // a lone LF shows as 100 and CR LF as 1310.
            SCOPED_TRACE(testing::Message() << (Mark ? "mark, " : "") << "line end " << int(End[0]) << int(End[1]));
            const QString Eol = QString::fromLatin1(End);
            QString Text = QStringLiteral("object TestForm: TTestForm") + Eol + QStringLiteral("// a note") + Eol
                + QStringLiteral("  object A: TRecorder") + Eol + QStringLiteral("    Value = 7") + Eol
                + QStringLiteral("  end") + Eol + QStringLiteral("end") + Eol;
            // U+FEFF goes before the word "object", where the reader has to pass over it instead
            // of taking it for part of the text.
            if (Mark)
                Text.prepend(QChar(0xFEFF));
            ReadComponents(*Form, Text);
            auto* A = dynamic_cast<TRecorder*>(Form->FindComponent(QStringLiteral("A")));
            ASSERT_NE(A, nullptr);
            EXPECT_EQ(A->Value(), 7);
            // Gives the name A back for the next round, whose text creates another component
            // called A in this form.
            delete A;
        }
    }
}

TEST_F(FormsTest, ValuesOfEveryKindAreRead)
{
    // Mixes the spellings a value or a property name may have. The form's Caption comes after a
    // nested object; Font.Height has a blank after its dot, and Font.Name is even split over two
    // lines. Numbers appear as decimal and as hexadecimal with a $, and an enumeration is given
    // once by name and once by number.
    ReadComponents(*Form, QStringLiteral(R"(object TestForm: TTestForm
  object Edit: TWinControl
  end
  Caption = 'After its objects'
  object L: TLabel3D
    Left = -8
    Alignment = taCenter
    Caption = 'It''s' + #38 + ' done'
    Color = $80000010
    FocusControl = Edit
    Font.Charset = RUSSIAN_CHARSET
    Font.Color = clNavy
    Font. Height = -13
    Font.
      Name = 'Arial'
    Font.Style = [fsBold, fsUnderline]
    Style3D = 2
    Transparent = False
  end
end
)"));
    EXPECT_EQ(Form->Caption(), QStringLiteral("After its objects"));
    auto* L = dynamic_cast<TLabel3D*>(Form->FindComponent(QStringLiteral("L")));
    ASSERT_NE(L, nullptr);
    EXPECT_EQ(L->Left(), -8);
    EXPECT_EQ(L->Alignment(), taCenter);
    // A doubled quote inside a string stands for one quote, and #38 is the character with code 38,
    // an ampersand. The three parts joined by + give "It's& done".
    EXPECT_EQ(L->Caption(), QStringLiteral("It's& done"));
    // The hexadecimal value is the system colour constant itself, so it is kept as that constant
    // and not as a resolved RGB value.
    EXPECT_EQ(L->Color(), clBtnShadow);
    // The reference is written as a name in the text and has to end up as a pointer to that very
    // component.
    EXPECT_EQ(L->FocusControl(), Form->FindComponent(QStringLiteral("Edit")));
    EXPECT_EQ(L->Font().Charset(), RUSSIAN_CHARSET);
    EXPECT_EQ(L->Font().Color(), clNavy);
    EXPECT_EQ(L->Font().Height(), -13);
    EXPECT_EQ(L->Font().Name(), QStringLiteral("Arial"));
    EXPECT_EQ(L->Font().Style(), fsBold | fsUnderline);
    // The text says 2, not a name: the number is taken as the ordinal of the enumeration value.
    EXPECT_EQ(L->Style3D(), eRaised);
    EXPECT_FALSE(L->Transparent());
}

TEST_F(FormsTest, WriterLeavesOutDefaultsAndReadsBack)
{
    // Built in code and otherwise left as its constructor made it, so the first store shows which
    // values count as changed.
    auto* Fresh = new TLabel3D(Form);
    Fresh->SetName(QStringLiteral("Label3D1"));
    Fresh->SetParent(Form);
    const QString Text = WriteComponents(*Form);
    // Its constructor values differ from the declared defaults, so they are
    // stored; an unchanged style is not.
    EXPECT_TRUE(Text.contains(QStringLiteral("Transparent = True"))) << Text.toStdString();
    EXPECT_TRUE(Text.contains(QStringLiteral("ParentColor = False"))) << Text.toStdString();
    EXPECT_FALSE(Text.contains(QStringLiteral("Style3D"))) << Text.toStdString();
    EXPECT_FALSE(Text.contains(QStringLiteral("Font."))) << "a font that follows the parent's is not stored";

    // Each change has its own trap for the text form: an enumeration name, a Boolean, a quote and
    // a tab that need escaping inside a string, and parts of a nested font object. Changing the
    // font also ends its absence from the text.
    Fresh->SetStyle3D(eLowered);
    Fresh->SetAutoSize(false);
    Fresh->SetCaption(QStringLiteral("Quote ' and\ttab"));
    Fresh->Font().SetStyle(fsBold);
    Fresh->Font().SetColor(clMaroon);
    // A lambda has no name that could be written down. The event binding supplies the name, and
    // the writer puts out "OnClick = LabelClick" from it.
    Fresh->SetOnClick([](TObject*) {});
    Fresh->SetEventBinding(QStringLiteral("OnClick"), QStringLiteral("LabelClick"));
    const QString Stored = WriteComponents(*Form);
    EXPECT_TRUE(Stored.contains(QStringLiteral("Style3D = eLowered")));
    EXPECT_TRUE(Stored.contains(QStringLiteral("Font.Style = [fsBold]")));
    EXPECT_TRUE(Stored.contains(QStringLiteral("OnClick = LabelClick")));

    // Has to be a TTestForm: the stored text names that class, and the LabelClick it refers to is
    // published by this constructor.
    TTestForm Copy(&Owner);
    ReadComponents(Copy, Stored);
    // Comparing the two texts covers every stored property at once. The checks below compare with
    // the label itself, so they would also notice a value that was already wrong in the first
    // text.
    EXPECT_EQ(WriteComponents(Copy), Stored);
    auto* Read = dynamic_cast<TLabel3D*>(Copy.FindComponent(QStringLiteral("Label3D1")));
    ASSERT_NE(Read, nullptr);
    EXPECT_EQ(Read->Caption(), Fresh->Caption());
    EXPECT_EQ(Read->Style3D(), eLowered);
    EXPECT_EQ(Read->Font().Color(), clMaroon);
    EXPECT_TRUE(Read->Transparent());
    EXPECT_FALSE(Read->ParentColor());
}

// A component a program left without a name is stored as "object TClass",
// which reads back as a component without a name.
TEST_F(FormsTest, AComponentWithoutANameStoresAndReadsBack)
{
    auto* Unnamed = new TRecorder(Form);
    // 5 differs from the default of 0, so there is a stored property to find again after reading.
    Unnamed->SetValue(5);
    const QString Stored = WriteComponents(*Form);
    // The line end directly after the class name is part of the search, as are the two leading
    // blanks: neither a name nor a colon may appear, and the object is nested one level.
    EXPECT_TRUE(Stored.contains(QStringLiteral("  object TRecorder\n"))) << Stored.toStdString();
    TTestForm Copy(&Owner);
    ReadComponents(Copy, Stored);
    ASSERT_EQ(Copy.ComponentCount(), 1);
    // Taken by index, because there is no name to look it up by.
    auto* Read = dynamic_cast<TRecorder*>(Copy.Components(0));
    ASSERT_NE(Read, nullptr);
    EXPECT_TRUE(Read->Name().isEmpty());
    EXPECT_EQ(Read->Value(), 5);
    EXPECT_EQ(WriteComponents(Copy), Stored);
}

// Aligned children stack in the order of their stored positions, whatever
// order the text gives them in, and store the same way again; one of a
// negative height stays where it stands among them.
TEST_F(FormsTest, AlignedChildrenStackByTheirStoredPositions)
{
    // Lower comes first in the text although its Top is larger. Sorted by stored Top the order is
    // Upper at 0, Empty at 25 and Lower at 30, which is neither the text order nor its reverse.
    ReadComponents(*Form, QStringLiteral(R"(object TestForm: TTestForm
  ClientHeight = 100
  ClientWidth = 120
  object Lower: TLabel
    Top = 30
    Height = 10
    Align = alTop
    AutoSize = False
  end
  object Upper: TLabel
    Top = 0
    Height = 20
    Align = alTop
    AutoSize = False
  end
  object Empty: TLabel
    Top = 25
    Height = -5
    Align = alTop
    AutoSize = False
  end
end
)"));
    auto* Upper = dynamic_cast<TLabel*>(Form->FindComponent(QStringLiteral("Upper")));
    auto* Lower = dynamic_cast<TLabel*>(Form->FindComponent(QStringLiteral("Lower")));
    ASSERT_TRUE(Upper && Lower);
    EXPECT_EQ(Upper->Top(), 0);
    // Upper is 20 high and starts at 0, so the next free position is 20. The stored 30 only
    // decides the order and is replaced by the stacked position.
    EXPECT_EQ(Lower->Top(), 20);
    // Stretched to the form's client width, since the text gives no width for it.
    EXPECT_EQ(Lower->Width(), 120);
    auto* Empty = dynamic_cast<TLabel*>(Form->FindComponent(QStringLiteral("Empty")));
    ASSERT_NE(Empty, nullptr);
    // Its turn comes right after Upper, so it moves from 25 to 20. Its height of -5 must not pull
    // Lower up to 15.
    EXPECT_EQ(Empty->Top(), 20) << "a negative height takes no room";
    const QString Stored = WriteComponents(*Form);
    TTestForm Copy(&Owner);
    ReadComponents(Copy, Stored);
    // The stored text now carries the stacked positions, in which Empty and Lower share Top 20.
    // Reading it must not swap them or move anything.
    EXPECT_EQ(WriteComponents(Copy).toStdString(), Stored.toStdString());
}

// A reference the text cannot name would read back as another value (none,
// or a page control's first page): storing it is refused, with the property.
TEST_F(FormsTest, AReferenceTheTextCannotNameIsAWriteError)
{
    auto* Label = new TLabel3D(Form);
    Label->SetName(QStringLiteral("Label1"));
    Label->SetParent(Form);
    // The two targets fail for different reasons: this one belongs to the form but has no name,
    // while Foreign has a name but belongs to another form, where this form's text cannot reach
    // it.
    auto* Unnamed = new TWinControl(Form);
    Unnamed->SetParent(Form);
    TTestForm Other(&Owner);
    Other.SetName(QStringLiteral("Other"));
    auto* Foreign = new TWinControl(&Other);
    Foreign->SetName(QStringLiteral("Edit1"));

    // Each target is set and stored in turn; the message must be the same for both and names the
    // label and its property, not the target.
    for (TWinControl* Target : {Unnamed, Foreign}) {
        Label->SetFocusControl(Target);
        try {
            WriteComponents(*Form);
            ADD_FAILURE() << "stored a reference to " << Target->Name().toStdString();
        } catch (const EWriteError& Error) {
            EXPECT_EQ(Error.Message(), QStringLiteral("Label1.FocusControl refers to a component the form cannot name"));
        }
    }
    // Naming the component removes the only obstacle, and the same store now succeeds. The name
    // equals that of the component in the other form, which does not get in the way. The label
    // also stops pointing at Foreign here, before Other is destroyed at the end of the test.
    Unnamed->SetName(QStringLiteral("Edit1"));
    Label->SetFocusControl(Unnamed);
    EXPECT_TRUE(WriteComponents(*Form).contains(QStringLiteral("FocusControl = Edit1")));
}

// ---------------------------------------------------------- published lists

namespace {

// The lines of the block of object Name in a stored form, trimmed.
QStringList BlockOf(const QString& Stored, const QString& Name)
{
    QStringList Lines;
    bool Inside = false;
    for (const QString& Line : Stored.split(QLatin1Char('\n'))) {
        const QString Trimmed = Line.trimmed();
        // The colon is part of the match, so a search for Label1 does not stop at Label10. The
        // header line itself is not added to the result.
        if (Trimmed.startsWith(QStringLiteral("object ") + Name + QLatin1Char(':')))
            Inside = true;
        else if (Inside && Trimmed == QLatin1String("end"))
            return Lines;
        else if (Inside)
            Lines << Trimmed;
    }
    // Reached when the block was never closed or never found; in the second case the list is
    // empty.
    return Lines;
}

}  // namespace

TEST(PublishedLists, TagIsReadAndStoredOnlyWhenNotZeroByTheLabelsThatPublishIt)
{
    for (const char* Class : {"TLedLabel", "TVersionLabel", "TSysInfoLabel"}) {
        SCOPED_TRACE(Class);
        // Both objects use the same marker, and one arg call replaces every occurrence of it, so
        // the text holds two labels of the class under test.
        const QString Text = QStringLiteral(R"(object Form1: TForm
  object Tagged: %1
    Left = 8
    Top = 8
    Tag = -42
  end
  object Untagged: %1
    Left = 8
    Top = 40
  end
end
)").arg(QLatin1String(Class));
        TComponent Owner(nullptr);
        TForm Form(&Owner);
        ReadComponents(Form, Text);
        const TComponent* Tagged = Form.FindComponent(QStringLiteral("Tagged"));
        const TComponent* Untagged = Form.FindComponent(QStringLiteral("Untagged"));
        ASSERT_TRUE(Tagged && Untagged);
        EXPECT_EQ(Tagged->Tag(), -42);
        EXPECT_EQ(Untagged->Tag(), 0);

        const QString Stored = WriteComponents(Form);
        // On a list, contains looks for a whole line, so "Tag = -421" would not pass.
        EXPECT_TRUE(BlockOf(Stored, QStringLiteral("Tagged")).contains(QStringLiteral("Tag = -42")))
            << Stored.toStdString();
        // Joined to one string, contains looks for a part, so a Tag line with any value, even "Tag
        // = 0", makes this fail.
        EXPECT_FALSE(BlockOf(Stored, QStringLiteral("Untagged")).join(QLatin1Char('\n')).contains(QStringLiteral("Tag")))
            << Stored.toStdString();
        TForm Copy(&Owner);
        ReadComponents(Copy, Stored);
        EXPECT_EQ(Copy.FindComponent(QStringLiteral("Tagged"))->Tag(), -42);
        EXPECT_EQ(WriteComponents(Copy), Stored);
    }
}

// Earlier versions stored the date-time label's ParentFont, which it does
// not publish: such forms still read, and are stored without it. The stored
// font is then what says the font is the label's own, even a font that is
// the parent's in every part.
TEST(PublishedLists, ADateTimeLabelStoredWithParentFontReadsAndIsStoredWithout)
{
    // Font is the text put in front of the ParentFont line and may be empty; Style is what the
    // font must then have.
    struct Case {
        const char* Name;
        const char* Font;
        TFontStyles Style;
    };
    const Case Cases[] = {
        {"a bold font", "    Font.Style = [fsBold]\n", TFontStyles(fsBold)},
        {"the parent's font", "", TFontStyles()},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        // With an empty Font the marker vanishes, and "ParentFont = False" is the only thing in
        // the text that says the font is the label's own.
        const QString Old = QStringLiteral("object Form1: TForm\n"
                                           "  object Clock1: TDateTimeLabel\n"
                                           "    Left = 8\n"
                                           "    Top = 8\n"
                                           "    Active = False\n"
                                           "%1"
                                           "    ParentFont = False\n"
                                           "  end\n"
                                           "end\n")
                                .arg(QLatin1String(C.Font));
        TComponent Owner(nullptr);
        TForm Form(&Owner);
        ReadComponents(Form, Old);
        auto* Label = dynamic_cast<TDateTimeLabel*>(Form.FindComponent(QStringLiteral("Clock1")));
        ASSERT_NE(Label, nullptr);
        // The property is understood on reading although the class does not list it, and its
        // effect is kept.
        EXPECT_FALSE(Label->ParentFont());
        EXPECT_EQ(Label->Font().Style(), C.Style);

        const QString Stored = WriteComponents(Form);
        const QStringList Block = BlockOf(Stored, QStringLiteral("Clock1"));
        EXPECT_FALSE(Block.join(QLatin1Char('\n')).contains(QStringLiteral("ParentFont"))) << Stored.toStdString();
        // A style is written in both cases, even the empty one. Leaving it out would lose the
        // information, because the reader of the new text finds no ParentFont line.
        EXPECT_TRUE(Block.join(QLatin1Char('\n')).contains(QStringLiteral("Font.Style = "))) << Stored.toStdString();
        TForm Copy(&Owner);
        ReadComponents(Copy, Stored);
        auto* Read = dynamic_cast<TDateTimeLabel*>(Copy.FindComponent(QStringLiteral("Clock1")));
        ASSERT_NE(Read, nullptr);
        // Follows from the stored font alone, as the text read into Copy no longer mentions
        // ParentFont.
        EXPECT_FALSE(Read->ParentFont());
        EXPECT_EQ(WriteComponents(Copy), Stored);
    }
}

// A caption's NUL is shown as its other control characters are, so a
// label auto-sized to it is as wide whatever the text laid out before it:
// here bold captions on another page, which had Qt load other fonts.
TEST(FormStore, ALabelWithANulInItsCaptionStoresAsItReads)
{
    // The caption holds three characters of code 0 between two quoted pieces that join without a
    // plus sign, and the marker becomes U+FFFD. The bold captions are on the second sheet, so they
    // are read after the label.
    const QString Text = QStringLiteral(R"(object Form1: TForm
  object Pages: TPageControl
    object Sheet1: TTabSheet
      object Box1: TGroupBox
        object Label1: TLabel
          Caption = 'Select F'#0#0#0'%1ileName'
        end
      end
    end
    object Sheet2: TTabSheet
      object Box2: TGroupBox
        object Version1: TVersionLabel
          Comments = (
            'Comments:'
            'Company Name:'
            'File Description:')
          Font.Style = [fsBold]
        end
      end
      object Box3: TGroupBox
        object Radios: TRadioGroup
          Font.Style = [fsBold]
          Items = (
            'Comments'
            'CompanyName'
            'CPU Vendor Identifier:')
        end
      end
    end
  end
end
)")
                             .arg(QChar(0xFFFD));
    // Registers the stock controls before the text that names page control, sheets and group boxes
    // is read.
    RegisterStockControls();
    TComponent Owner(nullptr);
    TForm Form(&Owner);
    ReadComponents(Form, Text);
    const QString Stored = WriteComponents(Form);
    TForm Copy(&Owner);
    ReadComponents(Copy, Stored);
    // If the label were measured differently on the second read, its stored width would change and
    // the two texts would differ.
    EXPECT_EQ(WriteComponents(Copy).toStdString(), Stored.toStdString());
    auto* Label = dynamic_cast<TLabel*>(Copy.FindComponent(QStringLiteral("Label1")));
    ASSERT_NE(Label, nullptr);
    // The comparison label has code 1 where the other has code 0. Each \x01 is followed by a
    // character that is not a hexadecimal digit, so the escapes end where they should.
    auto* Other = new TLabel(&Owner);
    Other->SetCaption(QStringLiteral("Select F\x01\x01\x01%1ileName").arg(QChar(0xFFFD)));
    EXPECT_EQ(Label->Width(), Other->Width());
}

// A sheet given its page control by reference comes after the pages read
// before the reference is settled; stored and read back, the pages keep
// that order.
TEST(FormStore, PagesKeepTheirOrderThroughAStoreAndARead)
{
    // Inner is written inside First but names Pages as its page control, so its place in the text
    // and its place among the pages are different things.
    const QString Text = QStringLiteral(R"(object Form1: TForm
  object Pages: TPageControl
    object First: TTabSheet
      Caption = 'First'
      object Inner: TTabSheet
        PageControl = Pages
        Caption = 'Inner'
      end
    end
    object Last: TTabSheet
      Caption = 'Last'
    end
  end
end
)");
    RegisterStockControls();
    // Gives the captions in page order. When there is no component called Pages the loop condition
    // is false at once and the list is empty, so a comparison fails instead of a null pointer
    // being followed.
    const auto Order = [](TComponent& Form) {
        std::vector<std::string> Captions;
        auto* Pages = dynamic_cast<TPageControl*>(Form.FindComponent(QStringLiteral("Pages")));
        for (int I = 0; Pages && I < Pages->PageCount(); ++I)
            Captions.push_back(Pages->Pages(I)->Caption().toStdString());
        return Captions;
    };
    TComponent Owner(nullptr);
    TForm Form(&Owner);
    ReadComponents(Form, Text);
    // Asserted first, since comparing the copy with this form proves something only when this form
    // has the expected three pages.
    ASSERT_EQ(Order(Form), (std::vector<std::string>{"First", "Last", "Inner"}));
    const QString Stored = WriteComponents(Form);
    TForm Copy(&Owner);
    ReadComponents(Copy, Stored);
    EXPECT_EQ(Order(Copy), Order(Form)) << Stored.toStdString();
    EXPECT_EQ(WriteComponents(Copy).toStdString(), Stored.toStdString());
}

// Each block lists the components stored in it in creation order, whichever
// block the components created between them went to.
TEST(FormStore, EachBlockKeepsCreationOrderAcrossParents)
{
    TComponent Owner(nullptr);
    TForm Form(&Owner);
    Form.SetName(QStringLiteral("Form1"));
    // Created before everything else but left without a parent for now, so creation order and the
    // order of getting a parent disagree.
    auto* Late = new TLabel(&Form);
    Late->SetName(QStringLiteral("Late"));
    auto* Box = new TWinControl(&Form);
    Box->SetName(QStringLiteral("Box"));
    Box->SetParent(&Form);
    const QStringList Names = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
    // Even indexes go to the form and odd ones to Box: A and C on the form, B and D in Box.
    for (int I = 0; I < Names.size(); ++I) {
        auto* Label = new TLabel(&Form);
        Label->SetName(Names[I]);
        Label->SetParent(I % 2 == 0 ? static_cast<TWinControl*>(&Form) : Box);
    }
    // Given its parent after the others, it is still stored first in it.
    Late->SetParent(Box);

    // The lines are kept untrimmed, so their leading blanks still show which block each object is
    // in.
    QStringList Objects;
    for (const QString& Line : WriteComponents(Form).split(QLatin1Char('\n')))
        if (Line.trimmed().startsWith(QStringLiteral("object ")))
            Objects << Line;
    // Box comes before A because it was created earlier, with its whole block in between. Inside
    // it Late precedes B and D, although it joined them last.
    EXPECT_EQ(Objects, QStringList({QStringLiteral("object Form1: TForm"), QStringLiteral("  object Box: TWinControl"),
                                    QStringLiteral("    object Late: TLabel"), QStringLiteral("    object B: TLabel"),
                                    QStringLiteral("    object D: TLabel"), QStringLiteral("  object A: TLabel"),
                                    QStringLiteral("  object C: TLabel")}));
}

// A form frees the widgets of all its controls, nested ones too, when it
// goes, aligned controls among them.
TEST(FormClose, FreesTheWidgetsOfEveryControl)
{
    // A QPointer becomes null when its widget is destroyed, so it can be asked afterwards. The
    // list stands outside the inner block in order to outlive the owner.
    std::vector<QPointer<QWidget>> Widgets;
    {
        TComponent Owner(nullptr);
        auto* Form = new TForm(&Owner);
        auto* Box = new TWinControl(Form);
        Box->SetParent(Form);
        Box->SetAlign(alTop);
        Widgets.emplace_back(Box->Handle());
        // Labels 0, 2 and 4 go on the form and 1, 3 and 5 into Box; number 4 also fills the client
        // area. With Box itself that makes seven widgets to follow.
        for (int I = 0; I < 6; ++I) {
            auto* Label = new TLabel(Form);
            Label->SetParent(I % 2 == 0 ? static_cast<TWinControl*>(Form) : Box);
            if (I == 4)
                Label->SetAlign(alClient);
            Widgets.emplace_back(Label->Handle());
        }
        // Without this check, a widget that was never created would look the same at the end as
        // one that was freed.
        for (const QPointer<QWidget>& W : Widgets)
            ASSERT_FALSE(W.isNull());
        delete Form;
        // The deleted form must also take itself off the owner's list, or the owner would be left
        // with a dangling entry.
        EXPECT_EQ(Owner.ComponentCount(), 0);
    }
    for (const QPointer<QWidget>& W : Widgets)
        EXPECT_TRUE(W.isNull());
}
