// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The property-table entries most controls publish, the names of the control
// enumerations, colours and cursors in form texts, and the control classes'
// registration.
#pragma once

#include "labelpack_export.h"

#include "Colors.h"
#include "TypInfo.h"

#include <optional>

namespace lp {

// Table entries for the properties most controls publish, for each class to
// list in its own declaration order.
namespace ControlProps {
// Align, default alNone.
TPropInfo Align();
// Caption.
TPropInfo Caption();
// Color, with the class's own default.
TPropInfo Color(std::optional<TColor> Default = clWindow);
// Enabled, default true.
TPropInfo Enabled();
// Font.
TPropInfo Font();
// ParentColor, with the class's own default.
TPropInfo ParentColor(std::optional<bool> Default = true);
// ParentFont, default true.
TPropInfo ParentFont();
// The component's Tag, stored only when not 0.
TPropInfo Tag();
// Visible, default true.
TPropInfo Visible();
// BiDiMode, default bdLeftToRight.
TPropInfo BiDiMode();
// ParentBiDiMode, default true.
TPropInfo ParentBiDiMode();
// OnClick.
TPropInfo OnClick();
// OnDblClick.
TPropInfo OnDblClick();
// ParentShowHint, default true.
TPropInfo ParentShowHint();
// ShowHint, default false.
TPropInfo ShowHint();
// OnMouseDown.
TPropInfo OnMouseDown();
// OnMouseMove.
TPropInfo OnMouseMove();
// OnMouseUp.
TPropInfo OnMouseUp();
// OnContextPopup.
TPropInfo OnContextPopup();
// PopupMenu, a popup menu of the form.
TPropInfo PopupMenu();
// Anchors, default left and top.
TPropInfo Anchors();
// Constraints.
TPropInfo Constraints();
}  // namespace ControlProps

// The names of TAlign's values, for the form files.
extern LABELPACK_EXPORT const TEnumInfo AlignInfo;
// The names of TAlignment's values.
extern LABELPACK_EXPORT const TEnumInfo AlignmentInfo;
// The names of TTextLayout's values.
extern LABELPACK_EXPORT const TEnumInfo TextLayoutInfo;
// The names of TBiDiMode's values.
extern LABELPACK_EXPORT const TEnumInfo BiDiModeInfo;
// The clXxx colour names, for colours written by name.
extern LABELPACK_EXPORT const TIdentMap ColorIdents;
// The crXxx cursor names.
extern LABELPACK_EXPORT const TIdentMap CursorIdents;

// The tables of the classes in this file and of fonts.
LABELPACK_EXPORT void RegisterControlClasses();

}  // namespace lp
