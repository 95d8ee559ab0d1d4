// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The small types of the control layer: alignments, reading order, control
// style flags, mouse buttons and shift states, the mouse and context events,
// and cursors.
#pragma once

#include "labelpack_export.h"

#include "Classes.h"
#include "Geometry.h"

#include <Qt>

#include <cstdint>
#include <functional>
#include <optional>

namespace lp {

// Where an aligned control sits in its parent's client area; alClient fills
// what the others leave.
enum TAlign : uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient };
// Horizontal placement of text in a control.
enum TAlignment : uint8_t { taLeftJustify, taRightJustify, taCenter };
// Vertical placement of text in a control.
enum TTextLayout : uint8_t { tlTop, tlCenter, tlBottom };
// Reading order and alignment for right-to-left languages.
enum TBiDiMode : uint8_t { bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly };

// Behaviour flags of a control, combined into TControlStyle.
enum TControlStyleFlag : uint32_t {
    csAcceptsControls = 1u << 0,
    csCaptureMouse = 1u << 1,
    csClickEvents = 1u << 2,
    csOpaque = 1u << 3,
    csDoubleClicks = 1u << 4,
    csReplicatable = 1u << 5,
    csSetCaption = 1u << 6,
};
// A set of TControlStyleFlag bits.
using TControlStyle = uint32_t;

// The mouse button of a press or release.
enum TMouseButton : uint8_t { mbLeft, mbRight, mbMiddle };
// The keys held and the buttons down when a mouse message came; ssDouble
// marks the press that makes a double click.
enum TShiftStateFlag : uint16_t {
    ssShift = 1u << 0,
    ssAlt = 1u << 1,
    ssCtrl = 1u << 2,
    ssLeft = 1u << 3,
    ssRight = 1u << 4,
    ssMiddle = 1u << 5,
    ssDouble = 1u << 6,
};
// A set of TShiftStateFlag bits.
using TShiftState = uint16_t;
// X and Y are in the control's client coordinates.
using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
// X and Y are in the control's client coordinates.
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
// MousePos is in the control's client coordinates, (-1, -1) when the
// keyboard asked for the menu; Handled set keeps the menu from showing.
using TContextPopupEvent = std::function<void(TObject* Sender, TPoint MousePos, bool& Handled)>;

// A mouse pointer shape: crDefault or one of the negative stock shapes below.
using TCursor = int16_t;
// The parent's cursor (for a widget: Qt's default).
constexpr TCursor crDefault = 0;
// The plain arrow.
constexpr TCursor crArrow = -2;
// A cross hair.
constexpr TCursor crCross = -3;
// The text insertion bar.
constexpr TCursor crIBeam = -4;
// Sizing along the rising diagonal.
constexpr TCursor crSizeNESW = -6;
// Sizing up and down.
constexpr TCursor crSizeNS = -7;
// Sizing along the falling diagonal.
constexpr TCursor crSizeNWSE = -8;
// Sizing left and right.
constexpr TCursor crSizeWE = -9;
// An arrow pointing up.
constexpr TCursor crUpArrow = -10;
// Busy: the hour glass.
constexpr TCursor crHourGlass = -11;
// A drag over a control that accepts it.
constexpr TCursor crDrag = -12;
// A drag over no control that accepts it.
constexpr TCursor crNoDrop = -13;
// Not allowed.
constexpr TCursor crNo = -18;
// Busy in the background: arrow with hour glass.
constexpr TCursor crAppStart = -19;
// Arrow with question mark.
constexpr TCursor crHelp = -20;
// The pointing hand of a link.
constexpr TCursor crHandPoint = -21;
// Moving in every direction.
constexpr TCursor crSizeAll = -22;

// The Qt pointer shape of Cursor; crDefault is the arrow.
LABELPACK_EXPORT Qt::CursorShape CursorShape(TCursor Cursor);
// The cursor that stands for a Qt pointer shape (the arrow is crArrow);
// nullopt for a shape no cursor stands for.
LABELPACK_EXPORT std::optional<TCursor> CursorOfShape(Qt::CursorShape Shape);

}  // namespace lp
