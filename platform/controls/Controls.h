// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// Controls: the control base, windowed and windowless controls, their event
// plumbing and tables, and the drag between them, with everything they draw
// with. One include for code that works with controls of every kind.
#pragma once

#include "Accessibility.h"
#include "Control.h"
#include "ControlTables.h"
#include "DragDrop.h"
#include "GraphicControl.h"
#include "Graphics.h"
#include "WinControl.h"
