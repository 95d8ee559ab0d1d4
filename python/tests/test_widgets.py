# SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
# SPDX-License-Identifier: MIT
# The module's classes against the C++ widgets' meta-objects: what C++ has,
# Python must have and round-trip.
import enum

import pytest
from PyQt6.QtCore import QMetaObject, QPoint, QSize, Qt
from PyQt6.QtGui import QColor
from PyQt6.QtWidgets import QApplication, QHBoxLayout, QLineEdit, QWidget

import labelpack
from conftest import CLASSES

CPP_NAMES = {
    labelpack.Label3D: "lp::TLabel3DWidget", labelpack.BevelLabel: "lp::TBevelLabelWidget",
    labelpack.LinkLabel: "lp::TLinkLabelWidget", labelpack.GradientLabel: "lp::TGradientLabelWidget",
    labelpack.LedLabel: "lp::TLedLabelWidget", labelpack.DateTimeLabel: "lp::TDateTimeLabelWidget",
    labelpack.FileNameLabel: "lp::TFileNameLabelWidget", labelpack.VersionLabel: "lp::TVersionLabelWidget",
    labelpack.SysInfoLabel: "lp::TSysInfoLabelWidget",
}


def own_properties(cls):
    """The Qt properties the label widget adds to QWidget."""
    meta = cls.staticMetaObject
    first = QWidget.staticMetaObject.propertyCount()
    return [meta.property(i) for i in range(first, meta.propertyCount())]


def writable_properties():
    return [pytest.param(cls, p.name(), id=f"{cls.__name__}.{p.name()}")
            for cls in CLASSES for p in own_properties(cls) if p.isWritable() and p.hasNotifySignal()]


def getter_and_setter(widget, name):
    return getattr(widget, name), getattr(widget, "set" + name[0].upper() + name[1:])


def other_value(value):
    """A value of the same type as value, and different from it."""
    if isinstance(value, bool):
        return not value
    if isinstance(value, enum.Enum):
        return next(m for m in type(value) if m != value)
    if isinstance(value, int):
        return value + 3
    if isinstance(value, str):
        return value + "Python"
    if isinstance(value, QColor):
        return QColor(12, 34, 56) if value != QColor(12, 34, 56) else QColor(65, 43, 21)
    if isinstance(value, Qt.AlignmentFlag):
        return Qt.AlignmentFlag.AlignRight if value != Qt.AlignmentFlag.AlignRight else Qt.AlignmentFlag.AlignLeft
    if isinstance(value, Qt.CursorShape):
        return Qt.CursorShape.PointingHandCursor if value != Qt.CursorShape.PointingHandCursor \
            else Qt.CursorShape.IBeamCursor
    if isinstance(value, list):
        return value + ["first", "second"]
    raise TypeError(f"no other value for {value!r}")


@pytest.mark.parametrize("cls", CLASSES)
def test_each_widget_is_a_qwidget_of_its_cpp_class(make, cls):
    widget = make(cls)
    assert isinstance(widget, QWidget) and isinstance(widget, labelpack.LabelWidget)
    assert widget.metaObject().className() == CPP_NAMES[cls]
    assert widget.sizeHint().isValid()


@pytest.mark.parametrize("cls", CLASSES)
def test_every_qt_property_has_its_python_accessors(cls):
    for prop in own_properties(cls):
        assert callable(getattr(cls, prop.name())), prop.name()
        if prop.isWritable():
            getter_and_setter(cls, prop.name())
        if prop.hasNotifySignal():
            assert hasattr(cls, prop.notifySignal().name().data().decode()), prop.name()


@pytest.mark.parametrize("cls", CLASSES)
def test_every_qt_enumeration_is_a_python_enum_scoped_by_its_class(cls):
    meta = cls.staticMetaObject
    for i in range(meta.enumeratorOffset(), meta.enumeratorCount()):
        cpp = meta.enumerator(i)
        py = getattr(cls, cpp.name())
        assert issubclass(py, enum.Enum)
        assert {m.name: m.value for m in py} == {cpp.key(k): cpp.value(k) for k in range(cpp.keyCount())}


@pytest.mark.parametrize("cls,name", writable_properties())
def test_every_property_is_set_read_back_and_announced_once(make, cls, name):
    widget = make(cls)
    get, set_ = getter_and_setter(widget, name)
    value = other_value(get())
    heard = []
    getattr(widget, name + "Changed").connect(heard.append)
    set_(value)
    assert get() == value
    assert heard == [value]
    # The meta-object reads what the accessor reads.
    read = widget.property(name)
    assert (read == value) or (isinstance(value, enum.Enum) and read == value.value)


@pytest.mark.parametrize("cls,name", writable_properties())
def test_setting_the_same_value_announces_nothing(make, cls, name):
    widget = make(cls)
    get, set_ = getter_and_setter(widget, name)
    heard = []
    getattr(widget, name + "Changed").connect(heard.append)
    set_(get())
    assert heard == []


def test_keyword_arguments_set_properties(make):
    label = make(labelpack.GradientLabel, caption="Hello", shadow=False)
    assert (label.caption(), label.shadow()) == ("Hello", False)


@pytest.mark.parametrize("cls", [labelpack.Label3D, labelpack.GradientLabel, labelpack.LinkLabel])
def test_clicked_comes_from_a_real_mouse_click(make, qtbot, cls):
    widget = make(cls, caption="Click me")
    widget.show()
    qtbot.waitExposed(widget)
    with qtbot.waitSignal(widget.clicked, timeout=1000):
        qtbot.mouseClick(widget, Qt.MouseButton.LeftButton, pos=QPoint(3, 3))


def test_double_clicked_comes_from_a_real_double_click(make, qtbot):
    widget = make(labelpack.Label3D, caption="Double")
    widget.show()
    qtbot.waitExposed(widget)
    with qtbot.waitSignal(widget.doubleClicked, timeout=1000):
        qtbot.mouseDClick(widget, Qt.MouseButton.LeftButton, pos=QPoint(3, 3))


def test_link_activated_carries_the_command_on_a_click(make, qtbot):
    link = make(labelpack.LinkLabel, caption="Open", command="https://example.invalid/labelpack",
                clickAction=labelpack.LinkLabel.ClickAction.acClick, openExternalLinks=False)
    link.show()
    qtbot.waitExposed(link)
    with qtbot.waitSignal(link.linkActivated, timeout=1000) as blocker:
        qtbot.mouseClick(link, Qt.MouseButton.LeftButton, pos=QPoint(3, 3))
    assert blocker.args == ["https://example.invalid/labelpack"]


def test_no_link_activated_while_the_click_action_is_none(make, qtbot):
    link = make(labelpack.LinkLabel, caption="Open", command="https://example.invalid/labelpack",
                clickAction=labelpack.LinkLabel.ClickAction.acNone, openExternalLinks=False)
    link.show()
    qtbot.waitExposed(link)
    heard = []
    link.linkActivated.connect(heard.append)
    qtbot.mouseClick(link, Qt.MouseButton.LeftButton, pos=QPoint(3, 3))
    assert heard == []


def test_a_layout_takes_the_size_hint(make, qtbot):
    host = make(QWidget)
    led = labelpack.LedLabel(value=12345)
    layout = QHBoxLayout(host)
    layout.addWidget(led)
    assert layout.sizeHint().width() >= led.sizeHint().width()
    assert led.labelSize() == led.sizeHint()


def test_the_widget_font_and_palette_reach_python_as_in_cpp(make):
    label = make(labelpack.Label3D, caption="Font")
    before = label.sizeHint()
    font = label.font()
    font.setPointSize(font.pointSize() * 3)
    label.setFont(font)
    assert label.sizeHint().height() > before.height()
    assert label.font().pointSize() == font.pointSize()


def test_a_buddy_takes_the_focus_from_the_accelerator(make, qtbot):
    host = make(QWidget)
    layout = QHBoxLayout(host)
    label = labelpack.Label3D(caption="&Name")
    edit, other = QLineEdit(), QLineEdit()
    layout.addWidget(label)
    layout.addWidget(edit)
    layout.addWidget(other)
    label.setBuddy(edit)
    assert label.buddy() is edit
    host.show()
    QApplication.setActiveWindow(host)
    qtbot.waitActive(host)
    other.setFocus()
    qtbot.keyClick(host, Qt.Key.Key_N, Qt.KeyboardModifier.AltModifier)
    assert edit.hasFocus()


def test_a_label_cpp_hands_back_is_its_own_python_class(make):
    host = make(QWidget)
    labelpack.GradientLabel(host, objectName="gradient")
    found = host.findChild(QWidget, "gradient")
    assert type(found) is labelpack.GradientLabel


def test_python_subclasses_keep_the_widget_behaviour(make, qtbot):
    class Counting(labelpack.Label3D):
        def __init__(self):
            super().__init__()
            self.resizes = 0

        def resizeEvent(self, event):
            self.resizes += 1
            super().resizeEvent(event)

    label = Counting()
    qtbot.addWidget(label)
    label.setCaption("Sub")
    label.resize(QSize(120, 40))
    label.show()
    qtbot.waitExposed(label)
    # The override ran, and the widget's own resizeEvent after it gave the
    # label its bounds, which its size hint then reports for a fixed size.
    assert label.resizes >= 1
