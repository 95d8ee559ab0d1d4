/*
 * Runs a form's window from loading to closing. LoadForm builds the components from a description,
 * lets the form class bind its fields, chains keyboard focus and then fires OnCreate. The Qt
 * widget behind the form holds a pointer back to it, through which key presses and window closing
 * reach the form and the application object.
 */
#include "Forms.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include <algorithm>

namespace lp {

namespace {

// The form's window: closing it closes the form, and Alt with a character
// that no focused control took goes to the labels' accelerators.
class TFormWidget : public QWidget {
public:
    explicit TFormWidget(TForm* Form) : FForm(Form) {}

protected:
    void closeEvent(QCloseEvent* Event) override
    {
        Event->accept();
        if (Application && Application->MainForm() == FForm)
            Application->Terminate();
    }
    void keyPressEvent(QKeyEvent* Event) override
    {
        // Pressing Alt alone gives an empty text, so the test must come before at(0).
        if ((Event->modifiers() & Qt::AltModifier) && !Event->text().isEmpty()) {
            bool Taken = false;
            SafeCall([&] { Taken = FForm->BroadcastDialogChar(Event->text().at(0)); });
            if (Taken)
                return;
        }
        QWidget::keyPressEvent(Event);
    }

private:
    TForm* FForm;
};

const TEnumInfo PositionInfo{"TPosition", {"poDesigned", "poDefault", "poScreenCenter"}};

}  // namespace

// The widget receives this before the form is constructed, so its constructor may do no more than
// store the pointer.
TForm::TForm(TComponent* AOwner) : TWinControl(AOwner, new TFormWidget(this))
{
    SetVisible(false);
    SetColor(clBtnFace);
    SetParentColor(false);
}

TForm::~TForm() = default;

const TClassInfo& TForm::ClassInfo()
{
    using P = Published<TForm>;
    // The colour default must match what the constructor sets: the writer leaves out values equal
    // to it, and a form read back then relies on the constructor.
    static const TClassInfo Info{
        QStringLiteral("TForm"),
        &TWinControl::ClassInfo(),
        {
            ControlProps::Caption(),
            P::Int<int>("ClientHeight", &TForm::ClientHeight, &TForm::SetClientHeight, std::nullopt),
            P::Int<int>("ClientWidth", &TForm::ClientWidth, &TForm::SetClientWidth, std::nullopt),
            ControlProps::Color(clBtnFace),
            ControlProps::Font(),
            P::Enum<TPosition>("Position", &TForm::Position, &TForm::SetPosition, PositionInfo, poDefault),
            P::Event<TNotifyEvent>("OnCreate", &TForm::SetOnCreate),
        },
        nullptr,
    };
    return Info;
}

void TForm::TextChanged()
{
    if (Handle())
        Handle()->setWindowTitle(Caption());
}

void TForm::Show()
{
    SetVisible(true);
    if (Handle()) {
        Handle()->raise();
        Handle()->activateWindow();
    }
}

void TForm::Close()
{
    if (Handle())
        Handle()->close();
    SetVisible(false);
}

// Keys are lower-cased here and in FindHandler, so names match in any case; publishing a name
// again replaces its handler.
void TForm::PublishHandler(const QString& Name, std::any Handler) { FHandlers[Name.toLower()] = std::move(Handler); }

const std::any* TForm::FindHandler(const QString& Name) const
{
    const auto It = FHandlers.find(Name.toLower());
    return It == FHandlers.end() ? nullptr : &It->second;
}

namespace {

// Depth first, each parent's children by their stored tab order.
void ChainTabOrder(const TWinControl& Parent, QWidget*& Previous)
{
    std::vector<TWinControl*> Children;
    for (int I = 0; I < Parent.ControlCount(); ++I)
        if (auto* W = dynamic_cast<TWinControl*>(Parent.Controls(I)))
            Children.push_back(W);
    // A stable sort keeps children with equal tab orders in their Controls order.
    std::stable_sort(Children.begin(), Children.end(),
                     [](const TWinControl* A, const TWinControl* B) { return A->TabOrder() < B->TabOrder(); });
    for (TWinControl* Child : Children) {
        if (Previous && Child->Handle())
            QWidget::setTabOrder(Previous, Child->Handle());
        if (Child->Handle())
            Previous = Child->Handle();
        // Previous is shared by reference through the recursion: for A holding A1 and A2, followed
        // by B, the chain runs A, A1, A2, B.
        ChainTabOrder(*Child, Previous);
    }
}

}  // namespace

void TForm::LoadForm(const QString& Text)
{
    ReadComponents(*this, Text);
    BindComponents();
    QWidget* Previous = nullptr;
    ChainTabOrder(*this, Previous);
    if (FOnCreate)
        FOnCreate(this);
}

void RegisterFormClasses() { RegisterClass(TForm::ClassInfo()); }

}  // namespace lp
