# SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
# SPDX-License-Identifier: MIT
# A PyQt6.uic widget plugin: uic looks a form's scoped class names up in the
# modules such plugins name, and PyQt6 6.4 finds a class named with "::"
# (lp::TGradientLabelWidget) in no other way.

pluginType = MODULE  # noqa: F821 (given by uic)


def moduleInformation():
    names = ("TLabelWidget", "TLabel3DWidget", "TBevelLabelWidget", "TLinkLabelWidget", "TGradientLabelWidget",
             "TLedLabelWidget", "TDateTimeLabelWidget", "TFileNameLabelWidget", "TVersionLabelWidget",
             "TSysInfoLabelWidget")
    return "labelpack.LabelWidgets", ("lp",) + tuple("lp." + name for name in names)


# Designer writes a cursor property as <enum>Qt::PointingHandCursor</enum>,
# which PyQt6 6.4's uic cannot find (its enumerations are scoped and its map
# lacks Qt::CursorShape); the labels' focusCursor is one.
def _map_cursor_shapes():
    from PyQt6.QtCore import Qt
    from PyQt6.uic.enum_map import EnumMap
    for shape in Qt.CursorShape:
        EnumMap.setdefault("Qt::" + shape.name, "Qt::CursorShape::" + shape.name)


_map_cursor_shapes()
