// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "Unit1.h"

#include "LabelPack.h"
#include "StdCtrls.h"

#include <QKeyEvent>
#include <QResource>

#include <functional>
#include <utility>

// The description is built into the demo library; a static library's
// resources have to be brought in by name.
static void InitDemoResources() { Q_INIT_RESOURCE(Unit1); }

namespace lp {

namespace {

// Throws EReadError if the resource cannot be found. The exception leaves the TForm1 constructor,
// so no half-built window is handed back.
QString FormDescription()
{
    // Stored uncompressed (see Unit1.qrc), it is read where it lies: unpacking
    // it took a tenth of the time the whole text takes to parse.
    const QResource Resource(QStringLiteral(":/demo/Unit1.form"));
    if (!Resource.isValid())
        throw EReadError(QStringLiteral("the window's description is missing from the program"));
    // fromUtf8 decodes into a string with its own storage, so the result outlives Resource.
    return QString::fromUtf8(Resource.uncompressedData());
}

// A key of an edit box that runs Action instead of reaching the box. Owned
// by the box's widget.
class TKeyRoute : public QObject {
public:
    TKeyRoute(QWidget* Box, std::function<bool(const QKeyEvent&)> Matches, std::function<void()> Action)
        : QObject(Box), FMatches(std::move(Matches)), FAction(std::move(Action))
    {
        Box->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* Event) override
    {
        if (Event->type() != QEvent::KeyPress || !FMatches(*static_cast<const QKeyEvent*>(Event)))
            return false;
        SafeCall(FAction);
        return true;
    }

private:
    std::function<bool(const QKeyEvent&)> FMatches;
    std::function<void()> FAction;
};

bool IsDropDownKey(const QKeyEvent& Key)
{
    const Qt::KeyboardModifiers Modifiers = Key.modifiers() & ~Qt::KeypadModifier;
    return (Key.key() == Qt::Key_Down && Modifiers == Qt::AltModifier) || (Key.key() == Qt::Key_F4 && Modifiers == Qt::NoModifier);
}

bool IsEnterKey(const QKeyEvent& Key)
{
    return (Key.key() == Qt::Key_Return || Key.key() == Qt::Key_Enter)
           && (Key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

// The static inside the function is built on the first call, so the parent's record from
// TForm::ClassInfo() is ready whatever order the source files are initialised in. Later calls
// return the same object.
const TClassInfo& TForm1::ClassInfo()
{
    static const TClassInfo Info{QStringLiteral("TForm1"), &TForm::ClassInfo(), {}, nullptr};
    return Info;
}

TForm1::TForm1(TComponent* AOwner) : TForm(AOwner)
{
    Publish(QStringLiteral("FormCreate"), &TForm1::FormCreate);
    Publish(QStringLiteral("Button1Click"), &TForm1::Button1Click);
    Publish(QStringLiteral("RadioGroup3Click"), &TForm1::RadioGroup3Click);
    Publish(QStringLiteral("RadioGroup2Click"), &TForm1::RadioGroup2Click);
    Publish(QStringLiteral("RadioGroup1Click"), &TForm1::RadioGroup1Click);
    Publish(QStringLiteral("UpDown1Changing"), &TForm1::UpDown1Changing);
    Publish(QStringLiteral("CheckBox1Click"), &TForm1::CheckBox1Click);
    Publish(QStringLiteral("ColorGrid2Click"), &TForm1::ColorGrid2Click);
    Publish(QStringLiteral("Edit7Change"), &TForm1::Edit7Change);
    Publish(QStringLiteral("RadioGroup4Click"), &TForm1::RadioGroup4Click);
    Publish(QStringLiteral("ColorGrid1Click"), &TForm1::ColorGrid1Click);
    Publish(QStringLiteral("CheckBox2Click"), &TForm1::CheckBox2Click);
    Publish(QStringLiteral("Edit8Change"), &TForm1::Edit8Change);
    Publish(QStringLiteral("CheckBox3Click"), &TForm1::CheckBox3Click);
    Publish(QStringLiteral("ColorGrid3Click"), &TForm1::ColorGrid3Click);
    Publish(QStringLiteral("Edit2Exit"), &TForm1::Edit2Exit);
    Publish(QStringLiteral("Edit3Exit"), &TForm1::Edit3Exit);
    Publish(QStringLiteral("RadioGroup5Click"), &TForm1::RadioGroup5Click);
    Publish(QStringLiteral("ComboBox1Change"), &TForm1::ComboBox1Change);
    Publish(QStringLiteral("ColorGrid4Click"), &TForm1::ColorGrid4Click);
    Publish(QStringLiteral("ColorGrid5Click"), &TForm1::ColorGrid5Click);
    Publish(QStringLiteral("CheckBox4Click"), &TForm1::CheckBox4Click);
    Publish(QStringLiteral("UpDown2Changing"), &TForm1::UpDown2Changing);
    Publish(QStringLiteral("ColorGrid6Click"), &TForm1::ColorGrid6Click);
    Publish(QStringLiteral("RadioGroup6Click"), &TForm1::RadioGroup6Click);
    Publish(QStringLiteral("Edit9Change"), &TForm1::Edit9Change);
    Publish(QStringLiteral("Edit6KeyPress"), &TForm1::Edit6KeyPress);
    Publish(QStringLiteral("SpeedButton1Click"), &TForm1::SpeedButton1Click);
    Publish(QStringLiteral("CheckBox5Click"), &TForm1::CheckBox5Click);
    Publish(QStringLiteral("Edit5KeyPress"), &TForm1::Edit5KeyPress);
    Publish(QStringLiteral("Edit5Change"), &TForm1::Edit5Change);
    Publish(QStringLiteral("CheckBox7Click"), &TForm1::CheckBox7Click);
    Publish(QStringLiteral("RadioGroup8Click"), &TForm1::RadioGroup8Click);
    Publish(QStringLiteral("CheckBox6Click"), &TForm1::CheckBox6Click);
    Publish(QStringLiteral("RadioGroup7Click"), &TForm1::RadioGroup7Click);
    LoadForm(FormDescription());
    // The button shows only a picture; a screen reader says what it does.
    SpeedButton1->Handle()->setAccessibleName(QStringLiteral("Open file"));
    AddKeyRoutes();
}

// Two functions of the stored form are reached by the mouse alone: the speed
// button takes no focus, and the link label is windowless with no
// accelerator. Each gets a key in the box that belongs to it, so the focus
// rules and the form stay as stored: the file name box opens the dialog on
// Alt+Down or F4, as a drop-down opens its list; Enter in the link's
// "Command:" box takes the command typed and opens the link as its click
// action says (with "None", nothing, as for the mouse).
void TForm1::AddKeyRoutes()
{
    new TKeyRoute(Edit6->Handle(), IsDropDownKey, [this] {
        if (SpeedButton1->Enabled())
            SpeedButton1Click(SpeedButton1);
    });
    new TKeyRoute(Edit3->Handle(), IsEnterKey, [this] {
        Edit3Exit(Edit3);
        if (LinkLabel1->Enabled())
            LinkLabel1->AccessiblePress();
    });
}

// Each string has to equal the component's name in the description. A new control needs a field in
// the header and a line here; without the line the field stays nullptr and a handler using it
// would dereference null.
void TForm1::BindComponents()
{
    Bind(PageControl1, "PageControl1");
    Bind(Button1, "Button1");
    Bind(OpenDialog1, "OpenDialog1");

    Bind(BevelLabel1, "BevelLabel1");
    Bind(RadioGroup1, "RadioGroup1");
    Bind(RadioGroup2, "RadioGroup2");
    Bind(RadioGroup3, "RadioGroup3");
    Bind(Edit1, "Edit1");
    Bind(UpDown1, "UpDown1");
    Bind(CheckBox1, "CheckBox1");
    Bind(ColorGrid2, "ColorGrid2");
    Bind(Edit7, "Edit7");

    Bind(Label3D1, "Label3D1");
    Bind(RadioGroup4, "RadioGroup4");
    Bind(CheckBox2, "CheckBox2");
    Bind(ColorGrid1, "ColorGrid1");
    Bind(Edit8, "Edit8");

    Bind(LinkLabel1, "LinkLabel1");
    Bind(CheckBox3, "CheckBox3");
    Bind(ColorGrid3, "ColorGrid3");
    Bind(Edit2, "Edit2");
    Bind(Edit3, "Edit3");
    Bind(RadioGroup5, "RadioGroup5");
    Bind(ComboBox1, "ComboBox1");

    Bind(GradientLabel1, "GradientLabel1");
    Bind(ColorGrid4, "ColorGrid4");
    Bind(ColorGrid5, "ColorGrid5");
    Bind(CheckBox4, "CheckBox4");
    Bind(Edit4, "Edit4");
    Bind(UpDown2, "UpDown2");
    Bind(ColorGrid6, "ColorGrid6");
    Bind(RadioGroup6, "RadioGroup6");
    Bind(Edit9, "Edit9");

    Bind(FileNameLabel1, "FileNameLabel1");
    Bind(DateTimeLabel1, "DateTimeLabel1");
    Bind(LedLabel1, "LedLabel1");
    Bind(Edit6, "Edit6");
    Bind(SpeedButton1, "SpeedButton1");
    Bind(CheckBox5, "CheckBox5");
    Bind(Edit5, "Edit5");

    Bind(VersionLabel1, "VersionLabel1");
    Bind(CheckBox7, "CheckBox7");
    Bind(RadioGroup8, "RadioGroup8");

    Bind(SysInfoLabel1, "SysInfoLabel1");
    Bind(CheckBox6, "CheckBox6");
    Bind(RadioGroup7, "RadioGroup7");
}

// The up-downs show the labels' own values from the start, although the
// description stores 0 in both.
void TForm1::FormCreate(TObject*)
{
    // Runs after binding, since it uses both labels and both up-downs. The position is narrowed to
    // 16 bits, so values from -32768 to 32767 arrive unchanged.
    UpDown1->SetPosition(static_cast<int16_t>(BevelLabel1->Spacing()));
    UpDown2->SetPosition(static_cast<int16_t>(GradientLabel1->ShadowProps().Offset()));
}

void TForm1::Button1Click(TObject*) { Close(); }

// ------------------------------------------------------------ bevel label page

void TForm1::RadioGroup3Click(TObject*)
{
    // The item's index becomes the enumerator's value, so item 0 selects the style numbered 0. The
    // order of the items in the description must follow the enumeration; the other radio group
    // handlers depend on this too.
    BevelLabel1->SetBevelStyle(static_cast<TBevelStyle>(RadioGroup3->ItemIndex()));
}

void TForm1::RadioGroup2Click(TObject*)
{
    BevelLabel1->SetAlignment(static_cast<TAlignment>(RadioGroup2->ItemIndex()));
}

void TForm1::RadioGroup1Click(TObject*) { BevelLabel1->SetStyle3D(static_cast<TBlEffect>(RadioGroup1->ItemIndex())); }

// Takes the spacing from NewValue, not from the control's position. The bool is left as it came
// in, so this handler refuses no step.
void TForm1::UpDown1Changing(TObject*, bool&, int NewValue) { BevelLabel1->SetSpacing(NewValue); }

void TForm1::CheckBox1Click(TObject*) { BevelLabel1->SetEnabled(CheckBox1->Checked()); }

void TForm1::ColorGrid2Click(TObject*) { BevelLabel1->Font().SetColor(ColorGrid2->ForegroundColor()); }

// An emptied box is passed on as well and gives an empty caption, unlike Edit2Exit on the link
// page, which skips empty text.
void TForm1::Edit7Change(TObject*) { BevelLabel1->SetCaption(Edit7->Text()); }

// --------------------------------------------------------------- 3D label page

void TForm1::RadioGroup4Click(TObject*) { Label3D1->SetStyle3D(static_cast<TEffect>(RadioGroup4->ItemIndex())); }

void TForm1::ColorGrid1Click(TObject*) { Label3D1->Font().SetColor(ColorGrid1->ForegroundColor()); }

void TForm1::CheckBox2Click(TObject*) { Label3D1->SetEnabled(CheckBox2->Checked()); }

void TForm1::Edit8Change(TObject*) { Label3D1->SetCaption(Edit8->Text()); }

// ------------------------------------------------------------- link label page

void TForm1::CheckBox3Click(TObject*) { LinkLabel1->SetEnabled(CheckBox3->Checked()); }

void TForm1::ColorGrid3Click(TObject*) { LinkLabel1->SetFocusColor(ColorGrid3->ForegroundColor()); }

void TForm1::Edit2Exit(TObject*)
{
    // Empty text is skipped: the label keeps its last caption, while the box itself stays empty.
    if (!Edit2->Text().isEmpty())
        LinkLabel1->SetCaption(Edit2->Text());
}

void TForm1::Edit3Exit(TObject*)
{
    // The same rule protects the command, so clearing the box cannot leave the link without one.
    if (!Edit3->Text().isEmpty())
        LinkLabel1->SetCommand(Edit3->Text());
}

void TForm1::RadioGroup5Click(TObject*)
{
    LinkLabel1->SetClickAction(static_cast<TClickAction>(RadioGroup5->ItemIndex()));
}

// An edited text leaves no item selected: the byte stored is then 255, which
// the label opens with the normal show command.
void TForm1::ComboBox1Change(TObject*)
{
    // The inner cast makes the 255: an index of -1 wraps to it in eight bits, while 0 to 254 pass
    // unchanged. The list's order therefore has to follow the values of TShow.
    LinkLabel1->SetShowCommand(static_cast<TShow>(static_cast<uint8_t>(ComboBox1->ItemIndex())));
}

// ---------------------------------------------------------- gradient label page

void TForm1::ColorGrid4Click(TObject*) { GradientLabel1->Gradient().SetStartColor(ColorGrid4->ForegroundColor()); }

void TForm1::ColorGrid5Click(TObject*) { GradientLabel1->Gradient().SetEndColor(ColorGrid5->ForegroundColor()); }

void TForm1::CheckBox4Click(TObject*) { GradientLabel1->SetShadow(CheckBox4->Checked()); }

// FormCreate reads this same offset into UpDown2, so both places must keep to one property or the
// control would start at a value it does not change.
void TForm1::UpDown2Changing(TObject*, bool&, int NewValue) { GradientLabel1->ShadowProps().SetOffset(NewValue); }

void TForm1::ColorGrid6Click(TObject*)
{
    GradientLabel1->ShadowProps().SetShadowColor(ColorGrid6->ForegroundColor());
}

void TForm1::RadioGroup6Click(TObject*)
{
    GradientLabel1->ShadowProps().SetDirection(static_cast<TShadowDirection>(RadioGroup6->ItemIndex()));
}

void TForm1::Edit9Change(TObject*) { GradientLabel1->SetCaption(Edit9->Text()); }

// ------------------------------------------------ file name, date-time and LED

// The box only displays the chosen file: every typed key is dropped silently.
void TForm1::Edit6KeyPress(TObject*, QChar&) { Abort(); }

void TForm1::SpeedButton1Click(TObject*)
{
    // A cancelled dialog changes neither the box nor the label.
    if (!OpenDialog1->Execute())
        return;
    // Box and label get the same name together; the box refuses typed keys, so this is where its
    // text follows the label.
    Edit6->SetText(OpenDialog1->FileName());
    FileNameLabel1->SetFileName(OpenDialog1->FileName());
}

void TForm1::CheckBox5Click(TObject*) { DateTimeLabel1->SetActive(CheckBox5->Checked()); }

void TForm1::Edit5KeyPress(TObject*, QChar& Key)
{
    // Compares with '0' to '9' directly, so digits of other scripts do not count. '7' passes, and
    // so does backspace (character 8); '-' becomes character 0, which drops the key, so a negative
    // number cannot be typed.
    const bool Digit = Key >= QLatin1Char('0') && Key <= QLatin1Char('9');
    if (!Digit && Key != QChar(8))
        Key = QChar(0);
}

void TForm1::Edit5Change(TObject*)
{
    // Clearing the box on the way to another number is no error: the LED label keeps its value and
    // no message appears.
    if (Edit5->Text().isEmpty())
        return;
    try {
        // Digits alone can still fail to convert: 99999999999 does not fit a 32-bit int. SetValue
        // is then not reached and the label keeps its last value.
        LedLabel1->SetValue(StrToInt(Edit5->Text()));
    } catch (const Exception&) {
        // Without an Application object the message box gets an empty title instead of a null
        // dereference.
        ShowMessageBox(QStringLiteral("Invalid number"), Application ? Application->Title() : QString());
    }
}

// ----------------------------------------------------------- version label page

void TForm1::CheckBox7Click(TObject*) { VersionLabel1->SetShowTitle(CheckBox7->Checked()); }

void TForm1::RadioGroup8Click(TObject*)
{
    VersionLabel1->SetVersionType(static_cast<TVersionType>(RadioGroup8->ItemIndex()));
}

// ------------------------------------------------------ system information page

void TForm1::CheckBox6Click(TObject*) { SysInfoLabel1->SetShowTitle(CheckBox6->Checked()); }

void TForm1::RadioGroup7Click(TObject*)
{
    SysInfoLabel1->SetVeiwSysInfo(static_cast<TViewSysInfo>(RadioGroup7->ItemIndex()));
}

void RegisterDemoClasses()
{
    static bool Done = false;
    if (Done)
        return;
    Done = true;
    InitDemoResources();
    RegisterAllClasses();
    RegisterClass(TForm1::ClassInfo());
}

}  // namespace lp
