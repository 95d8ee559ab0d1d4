// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "DragDrop.h"

#include "Accessibility.h"
#include "ControlEvents.h"
#include "ControlTables.h"
#include "DrawText.h"
#include "TypInfo.h"
#include "WinControl.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include <cstdlib>

namespace lp {

const TEnumInfo DragModeInfo{"TDragMode", {"dmManual", "dmAutomatic"}};
const TEnumInfo DragKindInfo{"TDragKind", {"dkDrag", "dkDock"}};

namespace {

// The tool window a control dropped away from any dock site floats in. It
// belongs to the control, so it goes when the control goes; closing it hides
// the control, and showing the control again shows the window.
class TFloatingWindow : public TWinControl {
    // The class name, for when there is no object to ask ClassName().
    LP_CLASS_NAME(TFloatingWindow)
public:
    explicit TFloatingWindow(TControl* Floated) : TWinControl(Floated, new QWidget(nullptr, Qt::Tool))
    {
        Handle()->installEventFilter(new TWatcher(this, Handle()));
        // A plain widget reads as "filler"; this one is a window of its own.
        SetAccessibleRole(Handle(), QAccessible::Window);
    }

private:
    class TWatcher : public QObject {
    public:
        TWatcher(TFloatingWindow* Window, QObject* Parent) : QObject(Parent), FWindow(Window) {}
        bool eventFilter(QObject* Watched, QEvent* Event) override
        {
            if (Watched == FWindow->Handle()) {
                if (Event->type() == QEvent::Close)
                    for (int I = 0; I < FWindow->ControlCount(); ++I)
                        FWindow->Controls(I)->SetVisible(false);
                if (Event->type() == QEvent::ChildAdded) {
                    auto* Child = static_cast<QChildEvent*>(Event)->child();
                    if (Child->isWidgetType())
                        Child->installEventFilter(this);
                }
            } else if (Event->type() == QEvent::ShowToParent && FWindow->Handle()->isHidden()) {
                FWindow->Handle()->show();
            }
            return false;
        }

    private:
        TFloatingWindow* FWindow;
    };
};

// Where the one drag of the program stands.
enum class TPhase {
    Idle,
    Waiting,     // begun, for the pointer to move past the threshold
    Dragging,    // started: the pointer's moves go to the drag
    Ending,      // the drop's and the end's events are running
    Swallowing,  // cancelled with the button still held: its release is the drag's
};

struct TSession {
    TPhase Phase = TPhase::Idle;
    TControl* Source = nullptr;
    TDragObject* Object = nullptr;
    TControl* Target = nullptr;
    bool Accepted = false;
    bool Dock = false;
    bool CursorShown = false;
    int Threshold = DefaultDragThreshold;
    // Global: where the drag started and where it was last taken to.
    QPoint Start;
    std::optional<QPoint> Last;
    // Where in the source the drag took hold of it: a floated control keeps
    // that point under the pointer.
    QPoint Hold;
    // Counts the drags, so a caller can tell its drag from a later one after
    // a handler ran.
    unsigned Serial = 0;
};

TSession Session;
// The last left press, which starts a drag its control begins.
TControl* PressedControl = nullptr;
QPoint PressedAt;

bool Alive(unsigned Serial) { return Session.Serial == Serial && Session.Phase == TPhase::Dragging; }

TObject* SourceObject() { return Session.Object ? static_cast<TObject*>(Session.Object) : Session.Source; }

QPoint ClientPoint(const TControl* Control, QPoint Global)
{
    return Control->Handle() ? Control->Handle()->mapFromGlobal(Global) : QPoint();
}

class TDragFilter : public QObject {
public:
    explicit TDragFilter(QObject* Parent) : QObject(Parent) {}
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};

QPointer<TDragFilter> Filter;

// Every mouse and key event of the program passes the drag while it runs,
// whichever widget it goes to.
void Listen(bool On)
{
    if (!qApp)
        return;
    if (!Filter)
        Filter = new TDragFilter(qApp);
    if (On)
        qApp->installEventFilter(Filter);
    else
        qApp->removeEventFilter(Filter);
}

// The pointer says whether a release here would drop.
void ShowCursor()
{
    if (Session.Dock || !Session.Source)
        return;
    const QCursor Shape(CursorShape(Session.Accepted ? Session.Source->DragCursor() : crNoDrop));
    if (Session.CursorShown) {
        QGuiApplication::changeOverrideCursor(Shape);
        return;
    }
    QGuiApplication::setOverrideCursor(Shape);
    Session.CursorShown = true;
}

void Reset(TPhase Next = TPhase::Idle)
{
    if (Session.CursorShown)
        QGuiApplication::restoreOverrideCursor();
    const unsigned Serial = Session.Serial + 1;
    Session = TSession();
    Session.Serial = Serial;
    Session.Phase = Next;
    Listen(Next != TPhase::Idle);
}

bool SendOver(TControl* Target, QPoint Global, TDragState State)
{
    const QPoint At = ClientPoint(Target, Global);
    bool Accept = false;
    SafeCall([&] { Target->DragOver(SourceObject(), At.x(), At.y(), State, Accept); });
    return Accept;
}

void StartDrag()
{
    Session.Phase = TPhase::Dragging;
    Session.Dock = Session.Source->DragKind() == dkDock;
    const unsigned Serial = Session.Serial;
    // Nothing accepts the drag until a target says so.
    ShowCursor();
    TDragObject* Object = nullptr;
    TControl* Source = Session.Source;
    SafeCall([&] { Session.Dock ? Source->DoStartDock(Object) : Source->DoStartDrag(Object); });
    if (Alive(Serial))
        Session.Object = Object;
}

// The drag moved to Global: leave the control it was over, enter the one now
// under it, or move over the same one.
void DragTo(QPoint Global)
{
    if (Session.Phase != TPhase::Dragging || Session.Last == Global)
        return;
    Session.Last = Global;
    // No control is a dock site: a dock drag has no one to ask.
    if (Session.Dock)
        return;
    const unsigned Serial = Session.Serial;
    TControl* Over = Drag::ControlAtPos(Global);
    TDragState State = dsDragMove;
    if (Over != Session.Target) {
        if (TControl* Left = Session.Target) {
            Session.Target = nullptr;
            Session.Accepted = false;
            SendOver(Left, Global, dsDragLeave);
            if (!Alive(Serial))
                return;
        }
        Session.Target = Over;
        State = dsDragEnter;
    }
    if (Over) {
        const bool Accept = SendOver(Over, Global, State);
        if (!Alive(Serial))
            return;
        // The handler may have freed the control it ran on.
        Session.Accepted = Session.Target == Over && Accept;
    }
    ShowCursor();
}

// Places Control in its floating window, the point Hold of the control under
// Global, making the window the first time.
void Float(TControl* Control, QPoint Global, QPoint Hold)
{
    const QPoint Corner = Global - Hold;
    TWinControl* Window = Drag::FloatingWindow(Control);
    if (!Window) {
        Window = new TFloatingWindow(Control);
        // The control looks as it did where it stood.
        if (TWinControl* Docked = Control->Parent()) {
            Window->SetFont(Docked->Font());
            Window->SetColor(Docked->Color());
            Window->SetShowHint(Docked->ShowHint());
        }
        Window->Handle()->setWindowTitle(Control->Caption());
        Window->Handle()->setAccessibleName(StripAccelChars(Control->Caption()));
        Window->SetBounds(Corner.x(), Corner.y(), Control->Width(), Control->Height());
        Control->SetParent(Window);
        Control->SetBounds(0, 0, Control->Width(), Control->Height());
    }
    QWidget* Tool = Window->Handle();
    Window->SetBounds(Corner.x(), Corner.y(), Window->Width(), Window->Height());
    Tool->show();
    // Left and Top place the window's frame, whose size is known once the
    // window shows; the control stands inside it.
    const QPoint Frame = Tool->geometry().topLeft() - Tool->frameGeometry().topLeft();
    if (!Frame.isNull())
        Window->SetBounds(Corner.x() - Frame.x(), Corner.y() - Frame.y(), Window->Width(), Window->Height());
}

void Finish(bool Drop)
{
    if (Session.Phase == TPhase::Waiting) {
        Reset();
        return;
    }
    if (Session.Phase != TPhase::Dragging)
        return;
    Session.Phase = TPhase::Ending;
    const QPoint Global = Session.Last.value_or(Session.Start);
    if (Session.Dock) {
        TControl* Source = Session.Source;
        const QPoint Hold = Session.Hold;
        Reset();
        if (Drop)
            Float(Source, Global, Hold);
        const QPoint At = Drop ? Global : QPoint();
        SafeCall([&] { Source->DoEndDock(nullptr, At.x(), At.y()); });
        return;
    }
    const bool Dropped = Drop && Session.Target && Session.Accepted;
    QPoint At;
    if (Dropped) {
        At = ClientPoint(Session.Target, Global);
        TControl* Target = Session.Target;
        SafeCall([&] { Target->DragDrop(SourceObject(), At.x(), At.y()); });
    }
    // Handlers may have freed either control; ControlGoing cleared it then.
    if (TControl* Target = Session.Target)
        SendOver(Target, Global, dsDragLeave);
    TControl* Source = Session.Source;
    TControl* Target = Dropped ? Session.Target : nullptr;
    Reset();
    if (!Target)
        At = QPoint();
    if (Source)
        SafeCall([&] { Source->DoEndDrag(Target, At.x(), At.y()); });
}

bool Mouse(const QMouseEvent* Event)
{
    const QPoint Global = Event->globalPosition().toPoint();
    const bool Left = Event->button() == Qt::LeftButton;
    switch (Session.Phase) {
    case TPhase::Waiting:
        if (Event->type() == QEvent::MouseButtonRelease && Left) {
            // Released before it moved far enough: an ordinary click.
            Reset();
        } else if (Event->type() == QEvent::MouseMove
                   && (std::abs(Global.x() - Session.Start.x()) >= Session.Threshold
                       || std::abs(Global.y() - Session.Start.y()) >= Session.Threshold)) {
            const unsigned Serial = Session.Serial;
            StartDrag();
            if (Alive(Serial))
                DragTo(Global);
            return true;
        }
        return false;
    case TPhase::Dragging:
        if (Event->type() == QEvent::MouseMove)
            DragTo(Global);
        else if (Event->type() == QEvent::MouseButtonRelease && Left) {
            DragTo(Global);
            Finish(true);
        }
        // Presses and other buttons belong to the drag too.
        return true;
    case TPhase::Swallowing:
        if (Left && Event->type() == QEvent::MouseButtonRelease) {
            Reset();
            return true;
        }
        if (Event->type() == QEvent::MouseButtonPress)
            Reset();
        return false;
    case TPhase::Idle:
    case TPhase::Ending:
        break;
    }
    return false;
}

bool TDragFilter::eventFilter(QObject* Watched, QEvent* Event)
{
    switch (Event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // The window passes each event on to its widget: taken there once.
        return Watched->isWidgetType() && Mouse(static_cast<QMouseEvent*>(Event));
    case QEvent::ShortcutOverride:
        // Escape comes to the drag as a key press, not to a shortcut.
        if (Session.Phase == TPhase::Dragging && static_cast<QKeyEvent*>(Event)->key() == Qt::Key_Escape)
            Event->accept();
        return false;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(Event)->key() != Qt::Key_Escape)
            return false;
        if (Session.Phase == TPhase::Waiting) {
            Reset();
            return false;
        }
        if (Session.Phase != TPhase::Dragging)
            return false;
        Finish(false);
        // The button may still be held: its release ends nothing else.
        if (Session.Phase == TPhase::Idle)
            Reset(TPhase::Swallowing);
        return true;
    default:
        return false;
    }
}

}  // namespace

namespace Drag {

void Begin(TControl* Source, bool Immediate, int Threshold)
{
    if (!Source || Session.Phase == TPhase::Dragging || Session.Phase == TPhase::Ending)
        return;
    Reset(TPhase::Waiting);
    Session.Source = Source;
    Session.Threshold = Threshold < 0 ? DefaultDragThreshold : Threshold;
    Session.Start = Source == PressedControl ? PressedAt : QCursor::pos();
    Session.Hold = ClientPoint(Source, Session.Start);
    if (Immediate)
        StartDrag();
}

void End(TControl* Source, bool Drop)
{
    if (!Source || Session.Source != Source)
        return;
    if (Drop && !Session.Last)
        DragTo(QCursor::pos());
    Finish(Drop);
}

bool Dragging(const TControl* Control)
{
    return Control && Control == Session.Source
           && (Session.Phase == TPhase::Waiting || Session.Phase == TPhase::Dragging);
}

void MousePressed(TControl* Control, QPoint Global)
{
    PressedControl = Control;
    PressedAt = Global;
    if (Control->DragMode() == dmAutomatic)
        Control->BeginDrag(false);
}

void ControlGoing(TControl* Control)
{
    if (Control == PressedControl)
        PressedControl = nullptr;
    if (Control == Session.Source && Session.Phase != TPhase::Idle) {
        // Nothing more to tell a source that is going.
        if (Session.Phase == TPhase::Ending)
            Session.Source = nullptr;
        else
            Reset();
    } else if (Control == Session.Target) {
        Session.Target = nullptr;
        Session.Accepted = false;
        if (Session.Phase == TPhase::Dragging)
            ShowCursor();
    }
    // Out of the window first, which would otherwise free it as its child.
    if (FloatingWindow(Control))
        Control->SetParent(nullptr);
}

TWinControl* FloatingWindow(const TControl* Control)
{
    return dynamic_cast<TFloatingWindow*>(Control->Parent());
}

TControl* ControlAtPos(QPoint Global)
{
    QWidget* Window = QApplication::topLevelAt(Global);
    if (!Window)
        return nullptr;
    QWidget* Widget = Window->childAt(Window->mapFromGlobal(Global));
    // A disabled control passes the drag to its parent, as it would a click.
    for (Widget = Widget ? Widget : Window; Widget; Widget = Widget->isWindow() ? nullptr : Widget->parentWidget())
        if (TControl* Control = ControlOf(Widget); Control && Control->Enabled())
            return Control;
    return nullptr;
}

}  // namespace Drag

// ------------------------------------------------------------------ TControl

void TControl::BeginDrag(bool Immediate, int Threshold) { Drag::Begin(this, Immediate, Threshold); }

void TControl::EndDrag(bool Drop) { Drag::End(this, Drop); }

bool TControl::Dragging() const { return Drag::Dragging(this); }

void TControl::DragMousePressed(QPoint Global) { Drag::MousePressed(this, Global); }

void TControl::LeaveDrag() { Drag::ControlGoing(this); }

void TControl::DoStartDrag(TDragObject*& DragObject)
{
    if (Events().OnStartDrag)
        Events().OnStartDrag(this, DragObject);
}

void TControl::DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept)
{
    Accept = static_cast<bool>(Events().OnDragOver);
    if (Events().OnDragOver)
        Events().OnDragOver(this, Source, X, Y, State, Accept);
}

void TControl::DragDrop(TObject* Source, int X, int Y)
{
    if (Events().OnDragDrop)
        Events().OnDragDrop(this, Source, X, Y);
}

void TControl::DoEndDrag(TObject* Target, int X, int Y)
{
    if (Events().OnEndDrag)
        Events().OnEndDrag(this, Target, X, Y);
}

void TControl::DoStartDock(TDragObject*& DragObject)
{
    if (Events().OnStartDock)
        Events().OnStartDock(this, DragObject);
}

void TControl::DoEndDock(TObject* Target, int X, int Y)
{
    if (Events().OnEndDock)
        Events().OnEndDock(this, Target, X, Y);
}

// ---------------------------------------------------------------- published

namespace ControlProps {

using P = Published<TControl>;

TPropInfo DragCursor()
{
    return P::Int<TCursor>("DragCursor", &TControl::DragCursor, &TControl::SetDragCursor, crDrag, &CursorIdents);
}
TPropInfo DragKind()
{
    return P::Enum<TDragKind>("DragKind", &TControl::DragKind, &TControl::SetDragKind, DragKindInfo, dkDrag);
}
TPropInfo DragMode()
{
    return P::Enum<TDragMode>("DragMode", &TControl::DragMode, &TControl::SetDragMode, DragModeInfo, dmManual);
}
TPropInfo OnDragDrop() { return P::Event<TDragDropEvent>("OnDragDrop", &TControl::SetOnDragDrop); }
TPropInfo OnDragOver() { return P::Event<TDragOverEvent>("OnDragOver", &TControl::SetOnDragOver); }
TPropInfo OnEndDock() { return P::Event<TEndDragEvent>("OnEndDock", &TControl::SetOnEndDock); }
TPropInfo OnEndDrag() { return P::Event<TEndDragEvent>("OnEndDrag", &TControl::SetOnEndDrag); }
TPropInfo OnStartDock() { return P::Event<TStartDragEvent>("OnStartDock", &TControl::SetOnStartDock); }
TPropInfo OnStartDrag() { return P::Event<TStartDragEvent>("OnStartDrag", &TControl::SetOnStartDrag); }

}  // namespace ControlProps

}  // namespace lp
