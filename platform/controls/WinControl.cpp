// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "WinControl.h"

#include <QApplication>

#include <algorithm>
#include <utility>

namespace lp {

TWinControl::TWinControl(TComponent* AOwner, QWidget* Widget) : TControl(AOwner)
{
    SetHandle(Widget ? Widget : new TControlWidget<QWidget>);
}

TWinControl::~TWinControl()
{
    FFreeingControls = true;
    while (!FControls.empty())
        delete FControls.back();
    // Oldest first, each then first among its parent's children, where Qt
    // looks for a widget it takes out: freed with their controls, newest
    // first, every one meant a search through all that were left.
    for (auto It = FFreedWidgets.rbegin(); It != FFreedWidgets.rend(); ++It)
        delete It->data();
}

void TWinControl::InsertControl(TControl* Control)
{
    // The child's widget inherits from this one what it shares with it.
    ApplyPendingStyle();
    FControls.push_back(Control);
    Control->SetParentField(this);
}

void TWinControl::RemoveControl(TControl* Control)
{
    // From the end, and only the one: a parent frees its controls last
    // first, and each is then found at once, where a scan of the whole list
    // for every control made closing a form cost the square of its size.
    const auto It = std::find(FControls.rbegin(), FControls.rend(), Control);
    if (It != FControls.rend())
        FControls.erase(std::next(It).base());
    Control->SetParentField(nullptr);
    // A parent being freed lays nothing out again for the controls it frees.
    if (Control->Align() != alNone && !FFreeingControls)
        AlignControls();
}

bool TWinControl::CanFocus() const
{
    const TControl* Control = this;
    while (Control) {
        if (!Control->Visible() || !Control->Enabled())
            return false;
        if (!Control->Parent())
            break;
        Control = Control->Parent();
    }
    // A page control hides the pages it does not show without changing
    // their Visible, so a control on such a page is hidden by a widget in
    // between. A window not shown yet hides nothing explicitly.
    for (const QWidget* Widget = Handle(); Widget && !Widget->isWindow(); Widget = Widget->parentWidget())
        if (Widget->isHidden() && Widget->testAttribute(Qt::WA_WState_ExplicitShowHide))
            return false;
    return true;
}

void TWinControl::SetFocus()
{
    // The widget Tab would stop at: a radio group's checked button, say.
    std::vector<QWidget*> Widgets;
    AppendFocusWidgets(Widgets);
    const auto Stop = std::find_if(Widgets.begin(), Widgets.end(),
                                   [](const QWidget* W) { return (W->focusPolicy() & Qt::TabFocus) != 0; });
    QWidget* Target = Stop != Widgets.end() ? *Stop : Handle();
    if (Target)
        Target->setFocus(Qt::OtherFocusReason);
}

bool TWinControl::Focused() const
{
    const QWidget* Focus = QApplication::focusWidget();
    if (!Focus || !Handle())
        return false;
    std::vector<QWidget*> Widgets;
    AppendFocusWidgets(Widgets);
    return Focus == Handle() || std::find(Widgets.begin(), Widgets.end(), Focus) != Widgets.end();
}

void TWinControl::SetTabStop(bool Value)
{
    FTabStop = Value;
    if (Handle())
        Handle()->setFocusPolicy(Value ? Qt::StrongFocus : Qt::NoFocus);
}

void TWinControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    const bool Resized = AWidth != Width() || AHeight != Height();
    TControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    if (Resized) {
        // A copy: a child's handler may add or take out controls.
        const std::vector<TControl*> Children = FControls;
        for (TControl* C : Children)
            C->ParentResized();
        AlignControls();
    }
}

void TWinControl::AlignControls()
{
    // A form text gives a child's position one line at a time, and its
    // siblings come later: a layout made on the way would stack the aligned
    // children by half-read positions, and the form would store and read
    // back differently.
    if (IsLoading()) {
        FAlignPending = true;
        return;
    }
    if (FAligning)
        return;
    FAligning = true;
    TRect Free = AlignClientRect();
    // Stacked in the order of their stored positions, as laid out.
    auto Aligned = [this](TAlign A, auto Less) {
        std::vector<TControl*> Result;
        for (TControl* C : FControls)
            if (C->Align() == A && C->Visible())
                Result.push_back(C);
        std::stable_sort(Result.begin(), Result.end(), Less);
        return Result;
    };
    // A negative size takes no room: stacked back over the one before, it
    // would stand above it and change places with it at the next layout.
    // One that takes no room shares its place with its neighbour; ties keep
    // the order the layout gave: first at the top and left, last at the
    // bottom and right.
    const auto Room = [](int Size) { return std::max(Size, 0); };
    const auto Before = [&Room](int A, int B, int RoomA, int RoomB) {
        return A < B || (A == B && Room(RoomA) < Room(RoomB));
    };
    for (TControl* C : Aligned(alTop, [&](TControl* A, TControl* B) {
             return Before(A->Top(), B->Top(), A->Height(), B->Height());
         })) {
        C->SetBounds(Free.Left, Free.Top, Free.Width(), C->Height());
        Free.Top += Room(C->Height());
    }
    for (TControl* C : Aligned(alBottom, [&](TControl* A, TControl* B) {
             return Before(B->Top(), A->Top(), B->Height(), A->Height());
         })) {
        C->SetBounds(Free.Left, Free.Bottom - Room(C->Height()), Free.Width(), C->Height());
        Free.Bottom -= Room(C->Height());
    }
    for (TControl* C : Aligned(alLeft, [&](TControl* A, TControl* B) {
             return Before(A->Left(), B->Left(), A->Width(), B->Width());
         })) {
        C->SetBounds(Free.Left, Free.Top, C->Width(), Free.Height());
        Free.Left += Room(C->Width());
    }
    for (TControl* C : Aligned(alRight, [&](TControl* A, TControl* B) {
             return Before(B->Left(), A->Left(), B->Width(), A->Width());
         })) {
        C->SetBounds(Free.Right - Room(C->Width()), Free.Top, C->Width(), Free.Height());
        Free.Right -= Room(C->Width());
    }
    for (TControl* C : Aligned(alClient, [](TControl*, TControl*) { return false; }))
        C->SetBounds(Free.Left, Free.Top, Free.Width(), Free.Height());
    FAligning = false;
}

bool TWinControl::BroadcastDialogChar(QChar Key)
{
    for (TControl* C : FControls) {
        if (C->DialogChar(Key))
            return true;
        if (auto* W = dynamic_cast<TWinControl*>(C); W && W->BroadcastDialogChar(Key))
            return true;
    }
    return false;
}

void TWinControl::AppendFocusWidgets(std::vector<QWidget*>& Chain) const
{
    if (Handle() && Handle()->focusPolicy() != Qt::NoFocus)
        Chain.push_back(Handle());
}

void TWinControl::FontChanged()
{
    StyleChanged();
    for (TControl* C : FControls)
        C->ParentFontChanged();
    TControl::FontChanged();
}

void TWinControl::ShowHintChanged()
{
    for (TControl* C : FControls)
        C->ParentShowHintChanged();
    TControl::ShowHintChanged();
}

void TWinControl::Loaded()
{
    ApplyPendingStyle();
    TControl::Loaded();
    if (std::exchange(FAlignPending, false))
        AlignControls();
}

void TWinControl::ReadChild(TComponent& Child)
{
    if (auto* Control = dynamic_cast<TControl*>(&Child))
        Control->SetParent(this);
    else
        TControl::ReadChild(Child);
}

void TWinControl::ColorChanged()
{
    StyleChanged();
    for (TControl* C : FControls)
        C->ParentColorChanged();
    TControl::ColorChanged();
}

void TWinControl::StyleChanged()
{
    if (HoldsStyleBack())
        FStylePending = true;
    else
        ApplyStyle();
}

// While a form is read, a control's font and colour change several times
// before its widget first shows, and a new widget without a parent would take
// them only to resolve them again once placed. They are set once it is due:
// when its first child arrives (which then inherits them), when loading ends,
// when the control gets a parent, or when the widget is polished to show.
bool TWinControl::HoldsStyleBack() const
{
    if (IsLoading())
        return true;
    const QWidget* Widget = Handle();
    return !FStyleApplied && Widget && !Widget->parentWidget();
}

void TWinControl::ApplyPendingStyle()
{
    if (FStylePending)
        ApplyStyle();
}

void TWinControl::WidgetPolished()
{
    if (!IsLoading())
        ApplyPendingStyle();
}

void TWinControl::SetParent(TWinControl* AParent)
{
    const bool Moved = AParent != Parent();
    TControl::SetParent(AParent);
    if (!Moved)
        return;
    StyleChanged();
    // Qt puts a widget that joins a window last in its chain; one given its
    // place beforehand takes that place.
    if (FTabOrder >= 0)
        TabOrderChanged();
}

void TWinControl::SetTabOrder(int Value)
{
    if (Value == FTabOrder)
        return;
    FTabOrder = Value;
    TabOrderChanged();
}

void TWinControl::TabOrderChanged()
{
    if (IsLoading())
        return;
    TWinControl* Top = this;
    while (Top->Parent())
        Top = Top->Parent();
    if (Top->IsLoading())
        return;
    Top->ChainTabOrder();
}

namespace {

void CollectFocusWidgets(const TWinControl& Parent, std::vector<QWidget*>& Chain)
{
    std::vector<TWinControl*> Children;
    for (int I = 0; I < Parent.ControlCount(); ++I)
        if (auto* W = dynamic_cast<TWinControl*>(Parent.Controls(I)))
            Children.push_back(W);
    std::stable_sort(Children.begin(), Children.end(),
                     [](const TWinControl* A, const TWinControl* B) { return A->TabOrder() < B->TabOrder(); });
    for (const TWinControl* Child : Children) {
        Child->AppendFocusWidgets(Chain);
        CollectFocusWidgets(*Child, Chain);
    }
}

}  // namespace

void TWinControl::ChainTabOrder()
{
    std::vector<QWidget*> Chain;
    CollectFocusWidgets(*this, Chain);
    // Each call moves the second widget right after the first, so going
    // down the list leaves the whole chain in order; Qt's Tab skips what is
    // hidden, disabled or on a page not shown, and Shift+Tab walks it back.
    for (size_t I = 1; I < Chain.size(); ++I)
        QWidget::setTabOrder(Chain[I - 1], Chain[I]);
}

// A control that follows its parent's font or colour inherits it through Qt,
// its widget standing in the parent's: only what is its own is set on its
// widget. Setting every widget of a form its own copy cost more than reading
// the whole form text.
void TWinControl::ApplyStyle()
{
    FStylePending = false;
    QWidget* Widget = Handle();
    if (!Widget)
        return;
    FStyleApplied = true;
    const TWinControl* P = Parent();
    if (!(P && ParentFont() && P->Font().Handle() == Font().Handle() && P->Font().Color() == Font().Color()))
        FOwnFont = true;
    const QPalette::ColorRole Role = BackgroundRole();
    if (Role != QPalette::NoRole && !(P && ParentColor() && P->BackgroundRole() == Role && P->Color() == Color()))
        FOwnBackground = true;
    if (FOwnFont)
        Widget->setFont(Font().Handle());
    if (FOwnFont || FOwnBackground) {
        // Only the roles set here are the widget's own; the rest it inherits.
        // A window takes from the system's palette the roles it shows in the
        // system's own colours: its disabled controls then look disabled, as
        // on the desktop, and no widget of the window has a palette of its own
        // to work out, as every one did when the window had one.
        const bool Window = !Widget->parentWidget();
        const QPalette System = Window ? QApplication::palette(Widget) : QPalette();
        QPalette Palette;
        const auto SetOwn = [&](QPalette::ColorRole R, const QColor& C) {
            if (!Window || C != System.color(QPalette::Active, R) || C != System.color(QPalette::Inactive, R))
                Palette.setColor(R, C);
        };
        if (FOwnFont) {
            const QColor Text = ToQColor(Font().Color());
            for (const QPalette::ColorRole R : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                SetOwn(R, Text);
        }
        if (FOwnBackground)
            SetOwn(Role, ToQColor(Color()));
        if (Palette.resolveMask() != 0 || Widget->testAttribute(Qt::WA_SetPalette))
            Widget->setPalette(Palette);
    }
    // A window-coloured face is filled by the widget itself; an edit field's
    // base by the style.
    if (Role == QPalette::Window)
        Widget->setAutoFillBackground(true);
}

}  // namespace lp
