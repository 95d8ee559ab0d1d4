// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The stock controls of the demo window, each a thin class over a Qt widget,
// one unit per control family.
//
// A control that listens to its widget's signals connects them to FReceiver,
// a member that goes before the rest of the control does, so no signal the
// widget sends while it is being destroyed reaches a half-gone control.
#pragma once

#include "labelpack_export.h"

#include "Buttons.h"
#include "ColorGrid.h"
#include "ComboBox.h"
#include "Dialogs.h"
#include "Edit.h"
#include "GroupBox.h"
#include "PageControl.h"

namespace lp {

// The tables of the stock control classes.
LABELPACK_EXPORT void RegisterStockControls();

}  // namespace lp
