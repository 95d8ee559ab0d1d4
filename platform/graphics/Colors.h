// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// Colours as the stored forms hold them: RGB values and system colours.
#pragma once

#include "labelpack_export.h"

#include <QColor>
#include <QPalette>
#include <QString>

#include <cstdint>
#include <optional>

namespace lp {

// 0x00BBGGRR, or a system colour index with the top bit set, resolved from the
// application palette at drawing time so a theme change shows at the next paint.
using TColor = int32_t;

// The system colour of the given index.
constexpr TColor SystemColor(int Index) { return static_cast<TColor>(0x80000000u | static_cast<uint32_t>(Index)); }

// Black.
constexpr TColor clBlack = 0x000000;
// Maroon, RGB 128, 0, 0.
constexpr TColor clMaroon = 0x000080;
// Green, RGB 0, 128, 0.
constexpr TColor clGreen = 0x008000;
// Olive, RGB 128, 128, 0.
constexpr TColor clOlive = 0x008080;
// Navy, RGB 0, 0, 128.
constexpr TColor clNavy = 0x800000;
// Purple, RGB 128, 0, 128.
constexpr TColor clPurple = 0x800080;
// Teal, RGB 0, 128, 128.
constexpr TColor clTeal = 0x808000;
// Gray, RGB 128, 128, 128.
constexpr TColor clGray = 0x808080;
// Silver, RGB 192, 192, 192.
constexpr TColor clSilver = 0xC0C0C0;
// Red.
constexpr TColor clRed = 0x0000FF;
// Lime, RGB 0, 255, 0.
constexpr TColor clLime = 0x00FF00;
// Yellow.
constexpr TColor clYellow = 0x00FFFF;
// Blue.
constexpr TColor clBlue = 0xFF0000;
// Fuchsia, RGB 255, 0, 255.
constexpr TColor clFuchsia = 0xFF00FF;
// Aqua, RGB 0, 255, 255.
constexpr TColor clAqua = 0xFFFF00;
// White.
constexpr TColor clWhite = 0xFFFFFF;
// No colour, as stored forms name it and Pixel answers outside the image;
// drawn, it comes out white.
constexpr TColor clNone = 0x1FFFFFFF;
// The stored forms' default colour; drawn, it comes out black.
constexpr TColor clDefault = 0x20000000;

// The palette's active Button colour.
constexpr TColor clScrollBar = SystemColor(0);
// The palette's active Window colour.
constexpr TColor clBackground = SystemColor(1);
// The palette's active Highlight colour.
constexpr TColor clActiveCaption = SystemColor(2);
// The palette's inactive Mid colour.
constexpr TColor clInactiveCaption = SystemColor(3);
// The palette's active Window colour.
constexpr TColor clMenu = SystemColor(4);
// The palette's active Base colour: the background of edit boxes and of most
// controls.
constexpr TColor clWindow = SystemColor(5);
// The palette's active Shadow colour.
constexpr TColor clWindowFrame = SystemColor(6);
// The palette's active WindowText colour.
constexpr TColor clMenuText = SystemColor(7);
// The palette's active Text colour.
constexpr TColor clWindowText = SystemColor(8);
// The palette's active HighlightedText colour.
constexpr TColor clCaptionText = SystemColor(9);
// The palette's active Window colour.
constexpr TColor clActiveBorder = SystemColor(10);
// The palette's inactive Window colour.
constexpr TColor clInactiveBorder = SystemColor(11);
// The palette's active Mid colour.
constexpr TColor clAppWorkSpace = SystemColor(12);
// The palette's active Highlight colour.
constexpr TColor clHighlight = SystemColor(13);
// The palette's active HighlightedText colour.
constexpr TColor clHighlightText = SystemColor(14);
// The palette's active Button colour: the face of buttons and panels.
constexpr TColor clBtnFace = SystemColor(15);
// The palette's active Dark colour.
constexpr TColor clBtnShadow = SystemColor(16);
// The palette's disabled Text colour.
constexpr TColor clGrayText = SystemColor(17);
// The palette's active ButtonText colour.
constexpr TColor clBtnText = SystemColor(18);
// The palette's disabled WindowText colour.
constexpr TColor clInactiveCaptionText = SystemColor(19);
// The palette's active Light colour.
constexpr TColor clBtnHighlight = SystemColor(20);
// The palette's active Shadow colour.
constexpr TColor cl3DDkShadow = SystemColor(21);
// The palette's active Midlight colour.
constexpr TColor cl3DLight = SystemColor(22);
// The palette's active ToolTipText colour.
constexpr TColor clInfoText = SystemColor(23);
// The palette's active ToolTipBase colour.
constexpr TColor clInfoBk = SystemColor(24);

// Whether Color names a system colour rather than an RGB value.
constexpr bool IsSystemColor(TColor Color) { return (static_cast<uint32_t>(Color) & 0x80000000u) != 0; }
// A plain RGB value; system colours take their value from the palette in
// force: the one a TPaletteScope names, else the application's.
LABELPACK_EXPORT TColor ColorToRGB(TColor Color);

// While it lives, system colours resolve from Palette: a control painting
// takes the palette of the widget it is shown in, which Qt propagates from
// its parents and from style sheets. Scopes nest; the innermost holds.
class LABELPACK_EXPORT TPaletteScope {
public:
    // System colours resolve from Palette, which must outlive the scope.
    explicit TPaletteScope(const QPalette& Palette);
    // The palette of the scope outside this one holds again.
    ~TPaletteScope();
    TPaletteScope(const TPaletteScope&) = delete;
    TPaletteScope& operator=(const TPaletteScope&) = delete;

private:
    const QPalette* FOuter;
};
// The colour as Qt draws it, opaque; system colours take their current palette
// value.
LABELPACK_EXPORT QColor ToQColor(TColor Color);
// The RGB value of Color; its alpha is dropped.
LABELPACK_EXPORT TColor FromQColor(const QColor& Color);
// Each component taken modulo 256.
constexpr TColor RGB(int R, int G, int B) { return (R & 0xFF) | ((G & 0xFF) << 8) | ((B & 0xFF) << 16); }
// The red component of an RGB value.
constexpr int GetRValue(TColor C) { return C & 0xFF; }
// The green component of an RGB value.
constexpr int GetGValue(TColor C) { return (C >> 8) & 0xFF; }
// The blue component of an RGB value.
constexpr int GetBValue(TColor C) { return (C >> 16) & 0xFF; }

// Names of stored forms ("clBtnFace") and back; unknown names give nullopt.
LABELPACK_EXPORT std::optional<TColor> IdentToColor(const QString& Ident);
// The name of a named colour; nullopt for any other value.
LABELPACK_EXPORT std::optional<QString> ColorToIdent(TColor Color);

}  // namespace lp
