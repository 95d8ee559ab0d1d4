// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The text-drawing call with its flags, and the accelerator marks it reads.
#pragma once

#include "labelpack_export.h"

#include "Canvas.h"

namespace lp {

// Lines start at the left of R (the default).
constexpr uint32_t DT_LEFT = 0x0;
// Lines centred in R.
constexpr uint32_t DT_CENTER = 0x1;
// Lines end at the right of R.
constexpr uint32_t DT_RIGHT = 0x2;
// Breaks lines between words to fit R's width.
constexpr uint32_t DT_WORDBREAK = 0x10;
// Tabs advance to the next multiple of eight average character widths.
constexpr uint32_t DT_EXPANDTABS = 0x40;
// Measures only: R's right and bottom become the text's extent; nothing is
// drawn.
constexpr uint32_t DT_CALCRECT = 0x400;
// "&" is a plain character.
constexpr uint32_t DT_NOPREFIX = 0x800;
// Lays the text out right to left.
constexpr uint32_t DT_RTLREADING = 0x20000;

// Draws or (DT_CALCRECT) measures Text in R in the canvas font and colour.
// "&" marks the next character as the accelerator (underlined) and "&&" draws
// one "&", unless DT_NOPREFIX. Lines break at line breaks, and with
// DT_WORDBREAK between words; output is clipped to R. With DT_CALCRECT, R's
// right and bottom become the extent of the text. Returns the text height.
LABELPACK_EXPORT int DrawText(TCanvas& Canvas, const QString& Text, TRect& R, uint32_t Flags);

// The caption without its accelerator marks, and the accelerator character
// (the one after the last single "&"), as a label shows it.
LABELPACK_EXPORT QString StripAccelChars(const QString& Text);
// The accelerator character, as written; a null QChar when there is none.
LABELPACK_EXPORT QChar AccelChar(const QString& Text);
// True when Key is Text's accelerator, in any letter case.
LABELPACK_EXPORT bool IsAccel(QChar Key, const QString& Text);

}  // namespace lp
