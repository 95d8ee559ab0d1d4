# SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
# SPDX-License-Identifier: MIT
"""The label pack's nine label widgets as PyQt6 widgets.

Each class is the C++ widget of the same label (Label3D is lp::TLabel3DWidget,
and so on), with its Qt properties as getter and setter methods, its
enumerations as Python enums scoped by their class (Label3D.Effect.eRaised),
and its change signals.
"""

import os

from ._labelpack import lp as _lp

# The C++ classes are in namespace lp, which SIP keeps as a scope.
LabelWidget = _lp.LabelWidget
Label3D = _lp.Label3D
BevelLabel = _lp.BevelLabel
LinkLabel = _lp.LinkLabel
GradientLabel = _lp.GradientLabel
LedLabel = _lp.LedLabel
DateTimeLabel = _lp.DateTimeLabel
FileNameLabel = _lp.FileNameLabel
VersionLabel = _lp.VersionLabel
SysInfoLabel = _lp.SysInfoLabel

__all__ = ["LabelWidget", "Label3D", "BevelLabel", "LinkLabel", "GradientLabel", "LedLabel", "DateTimeLabel",
           "FileNameLabel", "VersionLabel", "SysInfoLabel", "UIC_PLUGIN_DIR"]

# The folder of the PyQt6.uic widget plugin that maps the Designer plugin's
# header and class names to this module. An install under /usr also puts the
# plugin in PyQt6's own folder; elsewhere append this to
# PyQt6.uic.widgetPluginPath before loading a form.
UIC_PLUGIN_DIR = os.path.join(os.path.dirname(__file__), "widget-plugins")
