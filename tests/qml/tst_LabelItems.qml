// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
import QtQuick
import QtTest
import LabelPack

Item {
    id: root
    width: 400
    height: 300

    Label3D { id: label3D; caption: "Raised" }
    BevelLabel { id: bevel; y: 30; caption: "Bevel" }
    LinkLabel { id: link; y: 60; caption: "Link"; command: "https://example.com"; openExternalLinks: false }
    GradientLabel { id: gradient; y: 90; caption: "Gradient" }
    LedLabel { id: led; y: 120; value: 42 }
    DateTimeLabel { id: clock; y: 160; active: false }
    FileNameLabel { id: fileName; y: 190; fileName: "/usr/share/doc/labelpack/README" }
    VersionLabel { id: version; y: 210 }
    SysInfoLabel { id: sysInfo; y: 240 }

    // QML reads only enumerators that begin with a capital letter: the items
    // name each value as the widgets do with the first letter capitalised.
    SignalSpy { id: spy }

    TestCase {
        name: "LabelItems"
        when: windowShown

        function init() { spy.clear(); spy.signalName = ""; spy.target = null }

        // Each row: an item, a property, a new value, the change signal it must send.
        function test_propertiesSignalTheirChange_data() {
            return [
                { tag: "Label3D caption", item: label3D, name: "caption", value: "Lowered" },
                { tag: "Label3D style3D", item: label3D, name: "style3D", value: Label3D.ELowered },
                { tag: "Label3D textLayout", item: label3D, name: "textLayout", value: Label3D.TlBottom },
                { tag: "BevelLabel spacing", item: bevel, name: "spacing", value: 9 },
                { tag: "BevelLabel style3D", item: bevel, name: "style3D", value: 1 },
                { tag: "LinkLabel clickAction", item: link, name: "clickAction", value: 1 },
                { tag: "GradientLabel count", item: gradient, name: "count", value: 7 },
                { tag: "GradientLabel shadowDirection", item: gradient, name: "shadowDirection", value: 0 },
                { tag: "LedLabel value", item: led, name: "value", value: 1234 },
                { tag: "LedLabel digitColor", item: led, name: "digitColor", value: "#ff0000" },
                { tag: "DateTimeLabel formatDate", item: clock, name: "formatDate", value: 1 },
                { tag: "FileNameLabel fileName", item: fileName, name: "fileName", value: "/tmp/other" },
                { tag: "VersionLabel showTitle", item: version, name: "showTitle", value: false },
                { tag: "SysInfoLabel showTitle", item: sysInfo, name: "showTitle", value: false },
            ]
        }
        function test_propertiesSignalTheirChange(data) {
            spy.target = data.item
            spy.signalName = data.name + "Changed"
            data.item[data.name] = data.value
            compare(spy.count, 1)
            if (typeof data.value === "string" && data.value[0] === "#")
                compare(String(data.item[data.name]), data.value)
            else
                compare(data.item[data.name], data.value)
            // The same value again is no change.
            data.item[data.name] = data.value
            compare(spy.count, 1)
        }

        function test_implicitSizeFollowsCaptionAndFont() {
            label3D.caption = "Raised"
            const narrow = label3D.implicitWidth
            label3D.caption = "Raised and wider"
            verify(label3D.implicitWidth > narrow)
            const low = label3D.implicitHeight
            label3D.font = Qt.font({ family: label3D.font.family, pointSize: 30 })
            verify(label3D.implicitHeight > low)
            compare(label3D.width, label3D.implicitWidth)
        }

        // As on a Text: the item's font has nothing set of its own at first, so
        // a size in pixels is the font's size, and Qt has nothing to warn of.
        function test_fontSizeInPixelsFromQml() {
            failOnWarning(/size/)
            const made = Qt.createQmlObject('import LabelPack; Label3D { caption: "Pixels"; font.pixelSize: 30 }',
                                            root)
            compare(made.font.pixelSize, 30)
            verify(made.implicitHeight > 30)
            made.destroy()
        }

        function test_clickAndDoubleClickSignal() {
            spy.target = bevel
            spy.signalName = "clicked"
            mouseClick(bevel, 5, 5)
            compare(spy.count, 1)
            spy.clear()
            spy.signalName = "doubleClicked"
            mouseDoubleClickSequence(bevel, 5, 5)
            compare(spy.count, 1)
        }

        function test_linkActivatesOnItsClick() {
            link.clickAction = 2
            spy.target = link
            spy.signalName = "linkActivated"
            mouseClick(link, 3, 3)
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], "https://example.com")
        }

        function test_linkTakesItsFocusColourWhileHovered() {
            link.focusColor = "#00ff00"
            link.fontColor = "#0000ff"
            mouseMove(root, 390, 290)
            mouseMove(link, 3, 3)
            compare(String(link.fontColor), "#00ff00")
            mouseMove(root, 390, 290)
            compare(String(link.fontColor), "#0000ff")
        }

        // Each row: a value by its QML name, and the value of the same name on
        // the widgets.
        function test_enumerationsByCapitalisedNames_data() {
            return [
                { tag: "Label3D.ERaised", value: Label3D.ERaised, expected: 2 },
                { tag: "Label3D.TlCenter", value: Label3D.TlCenter, expected: 1 },
                { tag: "BevelLabel.BlRaised", value: BevelLabel.BlRaised, expected: 1 },
                { tag: "BevelLabel.LeRaised", value: BevelLabel.LeRaised, expected: 2 },
                { tag: "LinkLabel.AcClick", value: LinkLabel.AcClick, expected: 2 },
                { tag: "LinkLabel.SShowNormal", value: LinkLabel.SShowNormal, expected: 11 },
                { tag: "GradientLabel.SdDownRight", value: GradientLabel.SdDownRight, expected: 3 },
                { tag: "DateTimeLabel.FtFull", value: DateTimeLabel.FtFull, expected: 1 },
                { tag: "VersionLabel.VtFileVersion", value: VersionLabel.VtFileVersion, expected: 3 },
                { tag: "SysInfoLabel.SvMemoryLoad", value: SysInfoLabel.SvMemoryLoad, expected: 6 },
            ]
        }
        function test_enumerationsByCapitalisedNames(data) {
            compare(data.value, data.expected)
        }

        function test_enumerationNameSetsTheProperty() {
            bevel.style3D = BevelLabel.LeRaised
            compare(bevel.style3D, 2)
            bevel.style3D = BevelLabel.LeNormal
        }

        function test_dateTimeCaptionIsReadOnlyText() {
            verify(clock.caption.length > 0)
        }
    }
}
