// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "ControlEvents.h"

#include "Control.h"
#include "GraphicControl.h"
#include "WinControl.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QHash>
#include <QHelpEvent>
#include <QKeyEvent>

#include <utility>

namespace lp {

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

THintHandler& InstalledHintHandler()
{
    static THintHandler Handler;
    return Handler;
}

// The innermost control whose widget lies under Global.
const TControl* ControlAt(const QPoint& Global)
{
    for (const QWidget* W = QApplication::widgetAt(Global); W; W = W->parentWidget())
        if (const TControl* C = ControlOf(W))
            return C;
    return nullptr;
}

// The pointer rests on Control: the application hears the long hint.
void PointerRests(const TControl& Control, const QHelpEvent& Event)
{
    // Qt offers the event to each parent in turn; only the control under the
    // pointer tells, or its parents' hints would replace its own.
    if (!InstalledHintHandler() || ControlAt(Event.globalPos()) != &Control)
        return;
    QString Hint;
    for (const TControl* C = &Control; C && Hint.isEmpty(); C = C->Parent())
        Hint = C->Hint();
    SafeCall([&] { InstalledHintHandler()(GetLongHint(Hint)); });
}

}  // namespace

void SetHintHandler(THintHandler Handler) { InstalledHintHandler() = std::move(Handler); }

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
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::FontChange:
    case QEvent::ToolTip:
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
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
        // A windowless control paints in its widget's palette; a windowed
        // one's widget repaints itself.
        if (HostedControl(Widget))
            Control->Invalidate();
        return false;
    case QEvent::FontChange:
        // A windowed control sets its widget's font itself.
        if (HostedControl(Widget))
            Control->WidgetFontChanged();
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
    case QEvent::ToolTip:
        // The tooltip itself is Qt's.
        PointerRests(*Control, *static_cast<const QHelpEvent*>(Event));
        return false;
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

// ------------------------------------------------- a control and its widget

namespace {

// Qt paints a widget's parent under it unless told the widget covers every
// pixel itself: for an opaque control that is a second paint event, of the
// parent, for each repaint of the control.
void ShowOpacity(QWidget* Widget, bool Opaque)
{
    if (Widget)
        Widget->setAttribute(Qt::WA_OpaquePaintEvent, Opaque);
}

}  // namespace

void TControl::SetControlStyle(TControlStyle Value)
{
    // Only a change of the flag reaches the widget: a widget the control
    // wraps may be opaque on its own account.
    const bool Opaque = (Value & csOpaque) != 0;
    const bool Changed = Opaque != ((FControlStyle & csOpaque) != 0);
    FControlStyle = Value;
    if (Changed)
        ShowOpacity(FHandle, Opaque);
}

void TControl::SetHandle(QWidget* Widget)
{
    ForgetHandle();
    FHandle = Widget;
    FHandleKey = Widget;
    if (!Widget)
        return;
    if (FControlStyle & csOpaque)
        ShowOpacity(Widget, true);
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

TControl* ControlOf(const QWidget* Widget)
{
    // An entry a widget left behind may name a control whose widget is gone,
    // and a new widget may have been made where it was.
    TControl* Control = WidgetControls().value(Widget);
    return Control && Control->Handle() == Widget ? Control : nullptr;
}

}  // namespace lp
