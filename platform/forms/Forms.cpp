// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "Forms.h"

#include "Accessibility.h"
#include "LabelControl.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace lp {

namespace {

// The form's window: closing it closes the form.
class TFormWidget : public TControlWidget<QWidget> {
public:
    explicit TFormWidget(TForm* Form) : FForm(Form) {}

    TForm* Form() const { return FForm; }
    // Set when shown: the first time the frame's size is known, the window
    // is kept on the screen with it. Later moves are the user's.
    bool FramePending = false;

protected:
    bool event(QEvent* Event) override
    {
        const QEvent::Type Type = Event->type();
        const bool Result = TControlWidget<QWidget>::event(Event);
        if (FramePending && (Type == QEvent::Show || Type == QEvent::Move || Type == QEvent::Resize) &&
            frameGeometry().size() != size()) {
            FramePending = false;
            SafeCall([this] { FForm->KeepOnScreen(); });
        }
        return Result;
    }

    void closeEvent(QCloseEvent* Event) override
    {
        Event->accept();
        if (Application && Application->MainForm() == FForm)
            Application->Terminate();
    }

private:
    TForm* FForm;
};

// Alt with a character goes to the form's accelerators before the control
// with the focus sees the key: an edit box would take it as text, and a
// label's accelerator must work from anywhere in the window. One no
// accelerator takes does nothing, as on the desktop, where Alt never types.
// One filter for the application, since the key reaches the focused widget,
// not the window.
class TDialogCharFilter : public QObject {
public:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() != QEvent::KeyPress || !Watched->isWidgetType())
            return false;
        auto* Key = static_cast<QKeyEvent*>(Event);
        const Qt::KeyboardModifiers Modifiers = Key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        if (Modifiers != Qt::AltModifier || Key->text().isEmpty() || !Key->text().at(0).isPrint())
            return false;
        auto* Widget = static_cast<QWidget*>(Watched);
        // Qt offers an ignored key to each parent in turn; only the first
        // receiver asks the form.
        if (Widget != QApplication::focusWidget() && !Widget->isWindow())
            return false;
        const auto* Window = dynamic_cast<const TFormWidget*>(Widget->window());
        if (!Window)
            return false;
        SafeCall([&] { Window->Form()->BroadcastDialogChar(Key->text().at(0)); });
        return true;
    }
};

void InstallDialogCharFilter()
{
    static TDialogCharFilter* Filter = nullptr;
    if (Filter || !qApp)
        return;
    // Goes with the application object.
    Filter = new TDialogCharFilter;
    Filter->setParent(qApp);
    qApp->installEventFilter(Filter);
}

const TEnumInfo PositionInfo{"TPosition", {"poDesigned", "poDefault", "poScreenCenter"}};

}  // namespace

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner, new TFormWidget(this))
{
    SetVisible(false);
    SetColor(clBtnFace);
    SetParentColor(false);
    SetAccessibleRole(Handle(), QAccessible::Window);
    InstallDialogCharFilter();
}

TForm::~TForm() = default;

const TClassInfo& TForm::ClassInfo()
{
    using P = Published<TForm>;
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
            ControlProps::ShowHint(),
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
    KeepOnScreen();
    auto* Window = static_cast<TFormWidget*>(Handle());
    const bool WasShown = Window && Window->isVisible();
    if (Window && !WasShown)
        Window->FramePending = true;
    SetVisible(true);
    if (!Window || Window->isActiveWindow())
        return;
    // A window shown for the first time comes up on top of the others
    // already; one shown before is brought there.
    if (WasShown)
        Window->raise();
    Window->activateWindow();
}

void TForm::Close()
{
    if (Handle())
        Handle()->close();
    SetVisible(false);
}

void TForm::KeepOnScreen()
{
    if (!Handle())
        return;
    const QScreen* Screen = QGuiApplication::screenAt(QPoint(Left(), Top()));
    if (!Screen)
        Screen = QGuiApplication::primaryScreen();
    if (!Screen)
        return;
    const QRect Available = Screen->availableGeometry();
    // The frame's own size is known once the window has been shown.
    const QRect Frame(QPoint(Left(), Top()), Handle()->frameGeometry().size().expandedTo(QSize(Width(), Height())));
    if (Available.contains(Frame))
        return;
    const int X = std::max(Available.left(), std::min(Frame.left(), Available.right() + 1 - Frame.width()));
    const int Y = std::max(Available.top(), std::min(Frame.top(), Available.bottom() + 1 - Frame.height()));
    SetBounds(X, Y, Width(), Height());
}

void TForm::PublishHandler(const QString& Name, std::any Handler) { FHandlers[Name] = std::move(Handler); }

const std::any* TForm::FindHandler(const QString& Name) const
{
    const auto It = FHandlers.find(Name);
    return It == FHandlers.end() ? nullptr : &It->second;
}

namespace {

void CollectControls(const TWinControl& Parent, std::vector<TControl*>& All)
{
    for (int I = 0; I < Parent.ControlCount(); ++I) {
        All.push_back(Parent.Controls(I));
        if (auto* W = dynamic_cast<TWinControl*>(Parent.Controls(I)))
            CollectControls(*W, All);
    }
}

bool Overlap(int From1, int To1, int From2, int To2) { return From1 < To2 && From2 < To1; }

// The form's labels sorted out once, so finding a control's label looks
// only at the labels that can stand for it: the first (in control order)
// that leads to it, and the caption labels of its parent.
struct TLabelIndex {
    // Sorted by the control each leads to or stands in (Sort), in control
    // order among the same control's.
    std::vector<std::pair<const TControl*, const TLabelControl*>> ByFocusControl;
    std::vector<std::pair<const TControl*, const TLabelControl*>> CaptionsByParent;

    static bool Before(const std::pair<const TControl*, const TLabelControl*>& A,
                       const std::pair<const TControl*, const TLabelControl*>& B)
    {
        return std::less<const TControl*>()(A.first, B.first);
    }
    void Sort()
    {
        std::stable_sort(ByFocusControl.begin(), ByFocusControl.end(), Before);
        std::stable_sort(CaptionsByParent.begin(), CaptionsByParent.end(), Before);
    }
    static auto Of(const std::vector<std::pair<const TControl*, const TLabelControl*>>& List, const TControl* Key)
    {
        return std::equal_range(List.begin(), List.end(), std::pair<const TControl*, const TLabelControl*>(Key, nullptr),
                                Before);
    }
};

// The label that stands for Control: one whose FocusControl it is, else the
// nearest caption label on its left in the same row, else the nearest one
// above it, in the same parent. Labels that lead to another control are not
// captions of this one.
const TLabelControl* CaptionLabel(const TWinControl& Control, const TLabelIndex& Index)
{
    if (const auto Leading = TLabelIndex::Of(Index.ByFocusControl, &Control); Leading.first != Leading.second)
        return Leading.first->second;
    const auto Captions = TLabelIndex::Of(Index.CaptionsByParent, Control.Parent());
    const TRect R = Control.BoundsRect();
    const TLabelControl* Best = nullptr;
    int Distance = 0;
    auto Consider = [&](const TLabelControl* L, int D) {
        if (D >= 0 && (!Best || D < Distance)) {
            Best = L;
            Distance = D;
        }
    };
    for (auto It = Captions.first; It != Captions.second; ++It) {
        const TRect B = It->second->BoundsRect();
        if (Overlap(B.Top, B.Bottom, R.Top, R.Bottom))
            Consider(It->second, R.Left - B.Right);
    }
    if (Best)
        return Best;
    for (auto It = Captions.first; It != Captions.second; ++It) {
        const TRect B = It->second->BoundsRect();
        if (Overlap(B.Left, B.Right, R.Left, R.Right))
            Consider(It->second, R.Top - B.Bottom);
    }
    return Best;
}

}  // namespace

void TForm::NameControlsByLabels()
{
    // The form's components are nearly all its controls: room for them at
    // once, rather than growing each list through every size.
    std::vector<TControl*> All;
    All.reserve(static_cast<size_t>(ComponentCount()));
    CollectControls(*this, All);
    // Sorted out once: casting every control again for each labelled one,
    // and looking through every label of the form for each, made this a good
    // part of a form's start.
    TLabelIndex Index;
    std::vector<TWinControl*> Windowed;
    Windowed.reserve(All.size());
    for (TControl* C : All) {
        if (const auto* L = dynamic_cast<const TLabelControl*>(C)) {
            if (L->FocusControl())
                Index.ByFocusControl.emplace_back(L->FocusControl(), L);
            else if (L->Visible())
                Index.CaptionsByParent.emplace_back(L->Parent(), L);
        } else if (auto* W = dynamic_cast<TWinControl*>(C)) {
            Windowed.push_back(W);
        }
    }
    Index.Sort();
    for (TWinControl* W : Windowed) {
        const TWinControl* Labelled = W->LabelledControl();
        if (!Labelled || !W->Handle() || !W->Handle()->accessibleName().isEmpty())
            continue;
        if (const TLabelControl* Label = CaptionLabel(*Labelled, Index))
            W->Handle()->setAccessibleName(Label->AccessibleName());
    }
}

void TForm::LoadForm(const QString& Text)
{
    ReadComponents(*this, Text);
    BindComponents();
    ChainTabOrder();
    NameControlsByLabels();
    if (FOnCreate)
        FOnCreate(this);
}

void RegisterFormClasses() { RegisterClass(TForm::ClassInfo()); }

}  // namespace lp
