// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The types and events of a drag between controls and of docking, and the
// drag properties each control class publishes.
#pragma once

#include "labelpack_export.h"

#include "Classes.h"

#include <functional>

namespace lp {

struct TEnumInfo;
struct TPropInfo;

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
class LABELPACK_EXPORT TDragObject : public TObject {
    // The class name, for when there is no object to ask ClassName().
    LP_CLASS_NAME(TDragObject)
public:
    // Nothing of its own to free; a derived drag object frees what it holds.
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
extern LABELPACK_EXPORT const TEnumInfo DragModeInfo;
// The names of TDragKind's values.
extern LABELPACK_EXPORT const TEnumInfo DragKindInfo;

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
