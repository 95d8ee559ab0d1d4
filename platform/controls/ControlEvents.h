// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// How Qt events reach controls: the handlers a control keeps, the table from
// widget to control, the widget classes that hand their control its events,
// and the one way program code runs from an event (SafeCall) with the error
// display behind it.
#pragma once

#include "labelpack_export.h"

#include "ControlTypes.h"
#include "DragTypes.h"

#include <exception>
#include <functional>

class QString;

class QEvent;
class QWidget;

namespace lp {

class TControl;

// Runs a handler the way the message loop does: an error that escapes it goes
// to the installed error display (EAbort silently) instead of unwinding
// through Qt. Every call from a Qt event into program code goes through here.
LABELPACK_EXPORT void SafeCall(const std::function<void()>& Handler);
// The application installs the error display; without one errors are
// printed to the standard error stream.
using TExceptionHandler = std::function<void(const std::exception& Error)>;
// Replaces the installed error display; an empty Handler goes back to the
// standard error stream.
LABELPACK_EXPORT void SetExceptionHandler(TExceptionHandler Handler);
// Shows Error as the message loop does: EAbort shows nothing.
LABELPACK_EXPORT void HandleException(const std::exception& Error);

// Told the long hint of the control the pointer rests on, or of its nearest
// parent with a hint; empty over none. The application object installs it.
using THintHandler = std::function<void(const QString& LongHint)>;
// Replaces the installed hint handler; an empty Handler removes it.
LABELPACK_EXPORT void SetHintHandler(THintHandler Handler);

// The handlers of a control's events.
struct LABELPACK_EXPORT TControlEvents {
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TContextPopupEvent OnContextPopup;
    TStartDragEvent OnStartDrag;
    TDragOverEvent OnDragOver;
    TDragDropEvent OnDragDrop;
    TEndDragEvent OnEndDrag;
    TStartDragEvent OnStartDock;
    TEndDragEvent OnEndDock;
};

// The control, windowed or not, whose widget Widget is; nullptr when none.
LABELPACK_EXPORT TControl* ControlOf(const QWidget* Widget);

// Hands Widget's control what it hears from its widget: a move or resize from
// outside, the first polish, and the context requests. True when the control
// took Event, which then goes no further.
LABELPACK_EXPORT bool ControlWidgetEvent(QWidget* Widget, QEvent* Event);

// Marks a widget class that hands its control its events itself.
class TControlWidgetMark {};

// The layer's own widget classes derive from this: they hand their control
// its events from their own event(), where any other widget gets an event
// filter that every one of its events then passes through.
template <class W>
class TControlWidget : public W, public TControlWidgetMark {
public:
    using W::W;

protected:
    bool event(QEvent* Event) override { return ControlWidgetEvent(this, Event) || W::event(Event); }
};

}  // namespace lp
