# SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
# SPDX-License-Identifier: MIT
"""The widgets by the names forms made with the Qt Designer plugin give them.

Such a form names the header labelpack/LabelWidgets.h, which PyQt6.uic reads as
this module, and classes such as lp::TGradientLabelWidget, and it writes
enumerators as C++ does, lp::TLabel3DWidget::eRaised, unscoped by their
enumeration. `lp` holds those enumerators by class.
"""

import enum
import types

from . import (BevelLabel, DateTimeLabel, FileNameLabel, GradientLabel, Label3D, LabelWidget, LedLabel,
               LinkLabel, SysInfoLabel, VersionLabel)

TLabelWidget = LabelWidget
TLabel3DWidget = Label3D
TBevelLabelWidget = BevelLabel
TLinkLabelWidget = LinkLabel
TGradientLabelWidget = GradientLabel
TLedLabelWidget = LedLabel
TDateTimeLabelWidget = DateTimeLabel
TFileNameLabelWidget = FileNameLabel
TVersionLabelWidget = VersionLabel
TSysInfoLabelWidget = SysInfoLabel

CPP_NAMES = ("TLabelWidget", "TLabel3DWidget", "TBevelLabelWidget", "TLinkLabelWidget", "TGradientLabelWidget",
             "TLedLabelWidget", "TDateTimeLabelWidget", "TFileNameLabelWidget", "TVersionLabelWidget",
             "TSysInfoLabelWidget")


def _enumerators(cls):
    members = {}
    for klass in reversed(cls.__mro__):
        for value in vars(klass).values():
            if isinstance(value, type) and issubclass(value, enum.Enum):
                members.update(value.__members__)
    return types.SimpleNamespace(**members)


lp = types.SimpleNamespace(**{name: _enumerators(globals()[name]) for name in CPP_NAMES})
