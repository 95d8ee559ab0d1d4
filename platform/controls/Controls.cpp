#include "Controls.h"

#include "Menus.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QScopedValueRollback>

#include <algorithm>
#include <array>
#include <utility>

namespace lp {

Qt::CursorShape CursorShape(TCursor Cursor)
{
    struct Entry {
        TCursor Cursor;
        Qt::CursorShape Shape;
    };
    static constexpr std::array<Entry, 17> Shapes = {{
        {crArrow, Qt::ArrowCursor}, {crCross, Qt::CrossCursor}, {crIBeam, Qt::IBeamCursor},
        {crSizeNESW, Qt::SizeBDiagCursor}, {crSizeNS, Qt::SizeVerCursor}, {crSizeNWSE, Qt::SizeFDiagCursor},
        {crSizeWE, Qt::SizeHorCursor}, {crUpArrow, Qt::UpArrowCursor}, {crHourGlass, Qt::WaitCursor},
        {crNo, Qt::ForbiddenCursor}, {crAppStart, Qt::BusyCursor}, {crHelp, Qt::WhatsThisCursor},
        {crHandPoint, Qt::PointingHandCursor}, {crSizeAll, Qt::SizeAllCursor}, {crDefault, Qt::ArrowCursor},
        {crDrag, Qt::DragMoveCursor}, {crNoDrop, Qt::ForbiddenCursor},
    }};
    for (const Entry& E : Shapes)
        if (E.Cursor == Cursor)
            return E.Shape;
    return Qt::ArrowCursor;
}

namespace {

// Which control each control's widget belongs to. Never destroyed: a control
// may outlive the statics of this file at exit.
QHash<const QWidget*, TControl*>& WidgetControls()
{
    static auto* Controls = new QHash<const QWidget*, TControl*>;
    return *Controls;
}

// What a control hears from a widget of a class not the layer's own, through
// one event filter those widgets share (see ControlWidgetEvent). Shared, as
// an object of its own for every widget cost more to make, to add to the
// widget and to free than all the events it filtered.
class TWidgetEvents : public QObject {
public:
    static TWidgetEvents* Shared()
    {
        // Never destroyed either, for the same reason.
        static auto* Filter = new TWidgetEvents;
        return Filter;
    }

    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        return ControlWidgetEvent(static_cast<QWidget*>(Watched), Event);
    }

private:
    TWidgetEvents() = default;
};

// The keyboard's menu shows at the focused control, or at this one when the
// focus is elsewhere.
QPoint KeyboardPlace(const QWidget* Widget)
{
    const QWidget* Focus = QApplication::focusWidget();
    const QWidget* At = Focus && (Focus == Widget || Widget->isAncestorOf(Focus)) ? Focus : Widget;
    return At->mapToGlobal(QPoint(0, 0));
}

}  // namespace

// The context requests are a right click, the context-menu key and
// Shift+F10, which Qt leaves to the program; one the control leaves is left
// to the widget, and from there to its parent.
bool ControlWidgetEvent(QWidget* Widget, QEvent* Event)
{
    switch (Event->type()) {
    case QEvent::Polish:
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::KeyPress:
    case QEvent::ContextMenu:
        break;
    default:
        return false;
    }
    TControl* Control = ControlOf(Widget);
    if (!Control)
        return false;
    switch (Event->type()) {
    case QEvent::Polish:
        Control->WidgetPolished();
        return false;
    case QEvent::Resize:
    case QEvent::Move:
        // A window's position is its frame's, as the control keeps it.
        Control->WidgetGeometryChanged(Widget->isWindow() ? QRect(Widget->pos(), Widget->size()) : Widget->geometry());
        return false;
    case QEvent::KeyPress: {
        const auto* Key = static_cast<const QKeyEvent*>(Event);
        if (Key->key() != Qt::Key_F10 || Key->modifiers() != Qt::ShiftModifier)
            return false;
        QContextMenuEvent Request(QContextMenuEvent::Keyboard, QPoint(), Widget->mapToGlobal(QPoint()),
                                  Key->modifiers());
        QApplication::sendEvent(Widget, &Request);
        return true;
    }
    default: {
        const auto* Request = static_cast<const QContextMenuEvent*>(Event);
        const bool FromMouse = Request->reason() == QContextMenuEvent::Mouse;
        const TPoint At = FromMouse ? TPoint{Request->x(), Request->y()} : TPoint{-1, -1};
        if (!Control->ContextMenuRequest(At, FromMouse ? Request->globalPos() : KeyboardPlace(Widget)))
            return false;
        Event->accept();
        return true;
    }
    }
}

// ------------------------------------------------------------ error display

namespace {
TExceptionHandler& InstalledHandler()
{
    static TExceptionHandler Handler;
    return Handler;
}
}  // namespace

void SetExceptionHandler(TExceptionHandler Handler) { InstalledHandler() = std::move(Handler); }

void HandleException(const std::exception& Error)
{
    if (dynamic_cast<const EAbort*>(&Error))
        return;
    if (InstalledHandler())
        InstalledHandler()(Error);
    else
        qWarning("%s", Error.what());
}

void SafeCall(const std::function<void()>& Handler)
{
    try {
        Handler();
    } catch (const std::exception& Error) {
        HandleException(Error);
    }
}

// ------------------------------------------------------------------ TControl

TControl::TControl(TComponent* AOwner) : TComponent(AOwner)
{
    FFont.SetOnChange([this](TObject*) { FontAttributeChanged(); });
}

TControl::~TControl()
{
    Drag::ControlGoing(this);
    if (FParent)
        FParent->RemoveControl(this);
    ForgetHandle();
    delete FHandle.data();
}

void TControl::SetHandle(QWidget* Widget)
{
    ForgetHandle();
    FHandle = Widget;
    FHandleKey = Widget;
    if (!Widget)
        return;
    WidgetControls().insert(Widget, this);
    if (!dynamic_cast<TControlWidgetMark*>(Widget))
        Widget->installEventFilter(TWidgetEvents::Shared());
    ApplyGeometry();
}

void TControl::ForgetHandle()
{
    if (!FHandleKey)
        return;
    QHash<const QWidget*, TControl*>& Controls = WidgetControls();
    const auto It = Controls.constFind(FHandleKey);
    if (It != Controls.constEnd() && It.value() == this)
        Controls.erase(It);
    if (FHandle)
        FHandle->removeEventFilter(TWidgetEvents::Shared());
    FHandleKey = nullptr;
}

void TControl::ApplyGeometry()
{
    if (!FHandle)
        return;
    const QSize Size(std::max(0, FWidth), std::max(0, FHeight));
    if (!FHandle->isWindow()) {
        FHandle->setGeometry(QRect(QPoint(FLeft, FTop), Size));
        return;
    }
    // A window's Left and Top place its frame, as on the desktop; Qt's move
    // places the frame too, while setGeometry would place the client area
    // there and push the frame up and left by its own size.
    FHandle->resize(Size);
    FHandle->move(FLeft, FTop);
}

void TControl::WidgetGeometryChanged(const QRect& Geometry)
{
    if (Geometry == QRect(FLeft, FTop, FWidth, FHeight))
        return;
    const QScopedValueRollback<bool> Following(FFollowingWidget, true);
    SetBounds(Geometry.x(), Geometry.y(), Geometry.width(), Geometry.height());
}

void TControl::SetPreferredSize(QSize Size)
{
    if (Size == FPreferredSize)
        return;
    FPreferredSize = Size;
    if (FHandle)
        FHandle->updateGeometry();
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    const QSize Bounded = FConstraints.Bound(QSize(AWidth, AHeight));
    AWidth = Bounded.width();
    AHeight = Bounded.height();
    // Even bounds that are already the control's become the size it asks
    // for, when a layout had given them.
    if (!FFollowingWidget)
        SetPreferredSize(QSize(std::max(0, AWidth), std::max(0, AHeight)));
    if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight)
        return;
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
    if (!FAnchoring)
        KeepAnchorPlace();
    ApplyGeometry();
    if (FParent && FAlign != alNone)
        FParent->AlignControls();
}

void TControl::KeepAnchorPlace()
{
    FAnchorPlace = QRect(FLeft, FTop, FWidth, FHeight);
    FAnchorParentSize = FParent ? QSize(FParent->Width(), FParent->Height()) : QSize();
}

void TControl::SetAnchors(TAnchors Value)
{
    if (Value == FAnchors)
        return;
    FAnchors = Value;
    KeepAnchorPlace();
}

void TControl::ParentResized()
{
    // Left and top anchors leave a control where it is.
    if (FAnchors == DefaultAnchors || FAlign != alNone || !FParent)
        return;
    const QRect R = AnchoredBounds(FAnchors, FAnchorPlace, FAnchorParentSize,
                                   QSize(FParent->Width(), FParent->Height()), QSize(FWidth, FHeight));
    const QScopedValueRollback<bool> Anchoring(FAnchoring, true);
    SetBounds(R.x(), R.y(), R.width(), R.height());
}

void TControl::SetAlign(TAlign Value)
{
    if (Value == FAlign)
        return;
    FAlign = Value;
    if (FParent)
        FParent->AlignControls();
}

void TControl::SetParent(TWinControl* AParent)
{
    if (AParent == FParent)
        return;
    if (FParent)
        FParent->RemoveControl(this);
    if (AParent)
        AParent->InsertControl(this);
    KeepAnchorPlace();
    if (FHandle) {
        FHandle->setParent(AParent ? AParent->ClientWidget() : nullptr);
        ApplyGeometry();
        // A widget that is not hidden shows with its parent: showing it now,
        // under a parent not yet shown, would only polish it early.
        if (AParent && FHandle->isHidden() == FVisible)
            FHandle->setVisible(FVisible);
    }
    ParentFontChanged();
    ParentColorChanged();
    ParentShowHintChanged();
    if (AParent && FAlign != alNone)
        AParent->AlignControls();
}

void TControl::SetVisible(bool Value)
{
    if (Value == FVisible)
        return;
    FVisible = Value;
    if (FHandle)
        FHandle->setVisible(Value);
    if (FParent && FAlign != alNone)
        FParent->AlignControls();
}

void TControl::SetEnabled(bool Value)
{
    if (Value == FEnabled)
        return;
    FEnabled = Value;
    if (FHandle)
        FHandle->setEnabled(Value);
    EnabledChanged();
}

void TControl::SetColor(TColor Value)
{
    if (Value == FColor)
        return;
    FColor = Value;
    FParentColor = false;
    ColorChanged();
}

void TControl::SetParentColor(bool Value)
{
    if (Value == FParentColor)
        return;
    FParentColor = Value;
    ParentColorChanged();
}

void TControl::ParentColorChanged()
{
    if (!FParentColor || !FParent || FParent->Color() == FColor)
        return;
    FColor = FParent->Color();
    ColorChanged();
}

void TControl::SetParentFont(bool Value)
{
    if (Value == FParentFont)
        return;
    FParentFont = Value;
    ParentFontChanged();
}

void TControl::ParentFontChanged()
{
    if (!FParentFont || !FParent)
        return;
    FFollowingParentFont = true;
    FFont.Assign(&FParent->Font());
    FFollowingParentFont = false;
}

void TControl::FontAttributeChanged()
{
    // A font set on the control itself is its own from then on.
    if (!FFollowingParentFont)
        FParentFont = false;
    FontChanged();
}

void TControl::FontChanged() { Invalidate(); }

void TControl::SetCaption(const QString& Value)
{
    if (Value == FText)
        return;
    FText = Value;
    TextChanged();
}

void TControl::SetCursor(TCursor Value)
{
    if (Value == FCursor)
        return;
    FCursor = Value;
    if (!FHandle)
        return;
    if (Value == crDefault)
        FHandle->unsetCursor();
    else
        FHandle->setCursor(CursorShape(Value));
}

void TControl::SetHint(const QString& Value)
{
    if (Value == FHint)
        return;
    FHint = Value;
    ShowHintChanged();
}

void TControl::SetShowHint(bool Value)
{
    FParentShowHint = false;
    if (Value == FShowHint)
        return;
    FShowHint = Value;
    ShowHintChanged();
}

void TControl::SetParentShowHint(bool Value)
{
    if (Value == FParentShowHint)
        return;
    FParentShowHint = Value;
    ParentShowHintChanged();
}

void TControl::ParentShowHintChanged()
{
    if (!FParentShowHint || !FParent || FParent->ShowHint() == FShowHint)
        return;
    FShowHint = FParent->ShowHint();
    ShowHintChanged();
}

// Qt shows a widget's tooltip when the pointer rests on it and hides it when
// the pointer leaves or a button is pressed, as a hint behaves.
void TControl::ShowHintChanged()
{
    if (FHandle)
        FHandle->setToolTip(FShowHint ? FHint : QString());
}

const TControlEvents& TControl::Events() const
{
    static const TControlEvents None;
    return FEvents ? *FEvents : None;
}

void TControl::SetOnMouseMove(TMouseMoveEvent Handler)
{
    SetEvent(&TControlEvents::OnMouseMove, std::move(Handler));
    // Moves with no button held cost an event each: asked for only when heard.
    if (FHandle)
        FHandle->setMouseTracking(static_cast<bool>(Events().OnMouseMove));
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (Events().OnMouseDown)
        Events().OnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (Events().OnMouseUp)
        Events().OnMouseUp(this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, int X, int Y)
{
    if (Events().OnMouseMove)
        Events().OnMouseMove(this, Shift, X, Y);
}

void TControl::ContextPopup(TPoint MousePos, bool& Handled)
{
    if (Events().OnContextPopup)
        Events().OnContextPopup(this, MousePos, Handled);
}

void TControl::SetPopupMenu(TPopupMenu* Value)
{
    if (Value == FPopupMenu)
        return;
    if (FPopupMenu)
        FPopupMenu->RemoveFreeNotification(this);
    FPopupMenu = Value;
    if (Value)
        Value->FreeNotification(this);
}

bool TControl::ContextMenuRequest(TPoint MousePos, QPoint ScreenPos)
{
    bool Handled = false;
    SafeCall([&] { ContextPopup(MousePos, Handled); });
    if (Handled)
        return true;
    if (!FPopupMenu)
        return false;
    FPopupMenu->SetPopupComponent(this);
    SafeCall([&] { FPopupMenu->Popup(ScreenPos.x(), ScreenPos.y()); });
    return true;
}

TComponent* TControl::ParentComponent() const { return FParent; }

void TControl::Notification(TComponent* AComponent, TOperation Operation)
{
    TComponent::Notification(AComponent, Operation);
    if (Operation == TOperation::opRemove && AComponent == FPopupMenu)
        FPopupMenu = nullptr;
}

void TControl::SetBiDiMode(TBiDiMode Value)
{
    if (Value == FBiDiMode)
        return;
    FBiDiMode = Value;
    FParentBiDiMode = false;
    Invalidate();
}

void TControl::SetParentBiDiMode(bool Value)
{
    if (Value == FParentBiDiMode)
        return;
    FParentBiDiMode = Value;
    if (Value && FParent && FParent->BiDiMode() != FBiDiMode) {
        FBiDiMode = FParent->BiDiMode();
        Invalidate();
    }
}

uint32_t TControl::DrawTextBiDiModeFlags(uint32_t Flags) const
{
    if (UseRightToLeftAlignment()) {
        if (Flags & DT_RIGHT)
            Flags &= ~DT_RIGHT;
        else if (!(Flags & DT_CENTER))
            Flags |= DT_RIGHT;
    }
    if (UseRightToLeftReading())
        Flags |= DT_RTLREADING;
    return Flags;
}

void TControl::Invalidate()
{
    if (FHandle)
        FHandle->update();
}

void TControl::Repaint()
{
    if (FHandle)
        FHandle->repaint();
}

void TControl::Click()
{
    if (Events().OnClick)
        Events().OnClick(this);
}

void TControl::DblClick()
{
    if (Events().OnDblClick)
        Events().OnDblClick(this);
}

void TControl::Loaded() { TComponent::Loaded(); }

// --------------------------------------------------------------- TWinControl

TWinControl::TWinControl(TComponent* AOwner, QWidget* Widget) : TControl(AOwner)
{
    SetHandle(Widget ? Widget : new TControlWidget<QWidget>);
}

TWinControl::~TWinControl()
{
    while (!FControls.empty())
        delete FControls.back();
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
    FControls.erase(std::remove(FControls.begin(), FControls.end(), Control), FControls.end());
    Control->SetParentField(nullptr);
    if (Control->Align() != alNone)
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
    if (Moved)
        StyleChanged();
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

TControl* ControlOf(const QWidget* Widget)
{
    // An entry a widget left behind may name a control whose widget is gone,
    // and a new widget may have been made where it was.
    TControl* Control = WidgetControls().value(Widget);
    return Control && Control->Handle() == Widget ? Control : nullptr;
}

}  // namespace lp
