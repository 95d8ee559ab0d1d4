// The text-drawing call with its flags, and the accelerator marks it reads.
#pragma once

#include "Canvas.h"

namespace lp {

constexpr uint32_t DT_LEFT = 0x0;
constexpr uint32_t DT_CENTER = 0x1;
constexpr uint32_t DT_RIGHT = 0x2;
constexpr uint32_t DT_WORDBREAK = 0x10;
constexpr uint32_t DT_EXPANDTABS = 0x40;
constexpr uint32_t DT_CALCRECT = 0x400;
constexpr uint32_t DT_NOPREFIX = 0x800;
constexpr uint32_t DT_RTLREADING = 0x20000;

// Draws or (DT_CALCRECT) measures Text in R in the canvas font and colour.
// "&" marks the next character as the accelerator (underlined) and "&&" draws
// one "&", unless DT_NOPREFIX. Lines break at line breaks, and with
// DT_WORDBREAK between words; output is clipped to R. With DT_CALCRECT, R's
// right and bottom become the extent of the text. Returns the text height.
int DrawText(TCanvas& Canvas, const QString& Text, TRect& R, uint32_t Flags);

// The caption without its accelerator marks, and the accelerator character
// (the one after the last single "&"), as a label shows it.
QString StripAccelChars(const QString& Text);
QChar AccelChar(const QString& Text);
// True when Key is Text's accelerator, in any letter case.
bool IsAccel(QChar Key, const QString& Text);

}  // namespace lp
