# SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
# SPDX-License-Identifier: MIT
import importlib
import os
import subprocess
import sys
import time

import pytest

from PyQt6 import uic
from PyQt6.QtGui import QColor, QFont, QImage
from PyQt6.QtWidgets import QWidget

import labelpack

FORM = os.path.join(os.path.dirname(__file__), "..", "..", "designer", "TestForm.ui")


def test_render_matches_the_cpp_widget(make, render_helper, tmp_path):
    # The same settings as RenderLabel.cpp.
    label = make(labelpack.GradientLabel)
    label.setFont(QFont("DejaVu Sans", 18, QFont.Weight.Bold))
    label.setCaption("LabelPack")
    label.setStartColor(QColor(200, 30, 30))
    label.setEndColor(QColor(30, 30, 200))
    label.setShadow(True)
    label.setShadowDirection(labelpack.GradientLabel.Direction.sdDownLeft)
    label.resize(220, 48)
    python = label.grab().toImage().convertToFormat(QImage.Format.Format_ARGB32)

    png = tmp_path / "cpp.png"
    subprocess.run([render_helper, str(png)], check=True, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    cpp = QImage(str(png)).convertToFormat(QImage.Format.Format_ARGB32)

    assert python.size() == cpp.size()
    # A blank image on both sides would prove nothing.
    assert len({python.pixel(x, y) for y in range(python.height()) for x in range(python.width())}) > 8
    differing = [(x, y) for y in range(cpp.height()) for x in range(cpp.width()) if python.pixel(x, y) != cpp.pixel(x, y)]
    assert differing == []


@pytest.fixture
def uic_finds_labelpack(monkeypatch):
    # The /usr install puts the plugin beside PyQt6's own; here, as the README
    # says for other prefixes, the package's folder is named.
    monkeypatch.setattr(uic, "widgetPluginPath", uic.widgetPluginPath + [labelpack.UIC_PLUGIN_DIR])
    monkeypatch.setattr(uic.objcreator, "widgetPluginPath", uic.widgetPluginPath)


def check_test_form(form):
    label3d = form.findChild(QWidget, "label3D")
    gradient = form.findChild(QWidget, "gradientLabel")
    assert type(label3d) is labelpack.Label3D
    assert type(gradient) is labelpack.GradientLabel
    assert label3d.caption() == "Label3D"
    assert label3d.style3D() == labelpack.Label3D.Effect.eRaised
    assert label3d.fontColor() == QColor(255, 0, 0)
    assert (gradient.shadow(), gradient.count()) == (True, 8)
    assert gradient.shadowDirection() == labelpack.GradientLabel.Direction.sdUpLeft
    assert form.findChild(QWidget, "sysInfoLabel").comments() == ["Memory:", "Memory in use:"]


def test_a_designer_form_loads_with_uic(qtbot, uic_finds_labelpack):
    form = uic.loadUi(FORM)
    qtbot.addWidget(form)
    check_test_form(form)


def test_a_designer_form_compiled_by_pyuic_runs(qtbot, uic_finds_labelpack, tmp_path, monkeypatch):
    # What pyuic6 writes is a module of its own, imported as a program would.
    with open(tmp_path / "ui_testform.py", "w") as out:
        uic.compileUi(FORM, out)
    monkeypatch.syspath_prepend(str(tmp_path))
    compiled = importlib.import_module("ui_testform")
    form = QWidget()
    qtbot.addWidget(form)
    compiled.Ui_TestForm().setupUi(form)
    check_test_form(form)


def test_import_time_is_measured(record_property, capsys):
    code = ("import time; t = time.perf_counter(); import labelpack; "
            "print(time.perf_counter() - t)")
    seconds = float(subprocess.run([sys.executable, "-c", code], check=True, capture_output=True,
                                   text=True).stdout)
    qt = float(subprocess.run([sys.executable, "-c", code.replace("labelpack", "PyQt6.QtWidgets")],
                              check=True, capture_output=True, text=True).stdout)
    record_property("import_seconds", seconds)
    with capsys.disabled():
        print(f"\nimport labelpack: {seconds * 1000:.1f} ms (PyQt6.QtWidgets alone: {qt * 1000:.1f} ms)")
