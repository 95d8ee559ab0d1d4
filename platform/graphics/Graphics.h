// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// Colours, fonts, pens, brushes, canvases and bitmaps, and the text-drawing
// call with its flags: the drawing surface every label paints on.
#pragma once

#include "Bitmap.h"
#include "Canvas.h"
#include "Colors.h"
#include "DrawText.h"
#include "Fonts.h"
#include "Geometry.h"
