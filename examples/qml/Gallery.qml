// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The nine labels of LabelPack as Qt Quick items in one window, for the qml
// tool (see the README).
import QtQuick
import LabelPack

Window {
    id: window
    width: 420
    height: column.implicitHeight + 24
    visible: true
    title: "LabelPack gallery"
    color: palette.window

    Column {
        id: column
        x: 12
        y: 12
        spacing: 8

        Label3D { caption: "A raised caption"; style3D: Label3D.ERaised }
        BevelLabel { width: 396; caption: "Beside a bevel" }
        LinkLabel {
            caption: "Count the clicks on the LED digits"
            command: "https://example.com"
            openExternalLinks: false
            onClicked: led.value = led.value + 1
        }
        GradientLabel { width: 396; caption: "A gradient with a shadow"; shadow: true; count: 16 }
        LedLabel { id: led; value: 2026 }
        DateTimeLabel { }
        FileNameLabel { width: 240; fileName: "/usr/share/doc/labelpack/examples/qml/Gallery.qml" }
        VersionLabel { showTitle: true }
        SysInfoLabel { showTitle: true }
    }
}
