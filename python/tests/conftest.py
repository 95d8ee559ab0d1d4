# SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
# SPDX-License-Identifier: MIT
import os

import pytest

import labelpack

CLASSES = [labelpack.Label3D, labelpack.BevelLabel, labelpack.LinkLabel, labelpack.GradientLabel,
           labelpack.LedLabel, labelpack.DateTimeLabel, labelpack.FileNameLabel, labelpack.VersionLabel,
           labelpack.SysInfoLabel]


@pytest.fixture
def make(qtbot):
    """Makes a widget of a class, closed and freed by qtbot after the test."""
    def make(cls, **kwargs):
        widget = cls(**kwargs)
        qtbot.addWidget(widget)
        return widget
    return make


@pytest.fixture
def render_helper():
    path = os.environ.get("LABELPACK_RENDER_LABEL")
    if not path:
        pytest.skip("LABELPACK_RENDER_LABEL names no C++ render helper (run through CTest)")
    return path
