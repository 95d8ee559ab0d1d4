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
