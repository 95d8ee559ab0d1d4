// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// Dragging between controls within the program, and docking: the one drag
// the program runs at a time, and the small tool window a control dropped
// away from any dock site floats in.
#pragma once

#include "DragTypes.h"

#include <QPoint>

namespace lp {

class TControl;
class TWinControl;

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

}  // namespace lp
