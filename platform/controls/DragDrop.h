// Dragging between controls within the program, and docking: the drag's
// types and events, the one drag the program runs at a time, and the small
// tool window a control dropped away from any dock site floats in.
#pragma once

#include "TypInfo.h"

#include <QPoint>

#include <functional>
#include <optional>

namespace lp {

class TControl;
class TWinControl;

// How a control's drag starts: from the program's BeginDrag, or by itself once
// the pointer moves away with the left button held.
enum TDragMode : uint8_t { dmManual, dmAutomatic };
// What a drag of the control does: an ordinary drag onto other controls, or
// docking (here always ending in a floating window, as no dock sites exist).
enum TDragKind : uint8_t { dkDrag, dkDock };
// Where the pointer is relative to the control a drag is over.
enum TDragState : uint8_t { dsDragEnter, dsDragLeave, dsDragMove };

// What a drag carries when the source's OnStartDrag gives one; the program
// keeps it and frees it (in OnEndDrag, say). Without one the source control
// itself is the Source every target sees.
class TDragObject : public TObject {
    // The class name, for when there is no object to ask ClassName().
    LP_CLASS_NAME(TDragObject)
public:
    ~TDragObject() override = default;
};

// The drag begins; DragObject starts as nullptr and may be set to what the
// drag carries.
using TStartDragEvent = std::function<void(TObject* Sender, TDragObject*& DragObject)>;
// A drag is over the control: X and Y in its client coordinates. Accept comes
// in True and decides whether a release here drops.
using TDragOverEvent =
    std::function<void(TObject* Sender, TObject* Source, int X, int Y, TDragState State, bool& Accept)>;
// Source was dropped on the control at X, Y, in its client coordinates.
using TDragDropEvent = std::function<void(TObject* Sender, TObject* Source, int X, int Y)>;
// The drag is over: Target is the control dropped on, X and Y in its client
// coordinates; nullptr and 0, 0 when it was dropped nowhere or cancelled.
using TEndDragEvent = std::function<void(TObject* Sender, TObject* Target, int X, int Y)>;

// How far, in pixels along either axis, the pointer moves before an
// automatic drag starts.
constexpr int DefaultDragThreshold = 5;

// The names of TDragMode's values, for the form files.
extern const TEnumInfo DragModeInfo;
// The names of TDragKind's values.
extern const TEnumInfo DragKindInfo;

// The one drag of the program. The control calls in here; it runs the
// control's drag events back.
namespace Drag {
// Source starts a drag: now when Immediate, else once the pointer has moved
// Threshold pixels (DefaultDragThreshold when negative) from where it
// started. Ignored while another drag runs; replaces one still waiting.
void Begin(TControl* Source, bool Immediate, int Threshold);
// Ends Source's drag: dropped where the pointer is when Drop, else
// cancelled. Nothing when Source does not drag.
void End(TControl* Source, bool Drop);
// Whether Control drags, or waits to.
bool Dragging(const TControl* Control);
// The left button went down on Control at Global: an automatic drag waits for
// the pointer to move, and every drag of Control takes this as its start.
void MousePressed(TControl* Control, QPoint Global);
// Control is going: a drag it takes part in ends without another event to
// it, and its floating window goes with it.
void ControlGoing(TControl* Control);
// The tool window Control floats in; nullptr while it is docked in a parent.
TWinControl* FloatingWindow(const TControl* Control);
// The enabled control under the global point Global, windowed or not; hidden
// controls are passed over. nullptr when none.
TControl* ControlAtPos(QPoint Global);
}  // namespace Drag

// Table entries for the drag properties and events, for each class to list in
// its own declaration order.
namespace ControlProps {
// DragCursor, default crDrag.
TPropInfo DragCursor();
// DragKind, default dkDrag.
TPropInfo DragKind();
// DragMode, default dmManual.
TPropInfo DragMode();
// OnDragDrop.
TPropInfo OnDragDrop();
// OnDragOver.
TPropInfo OnDragOver();
// OnEndDock.
TPropInfo OnEndDock();
// OnEndDrag.
TPropInfo OnEndDrag();
// OnStartDock.
TPropInfo OnStartDock();
// OnStartDrag.
TPropInfo OnStartDrag();
}  // namespace ControlProps

}  // namespace lp
