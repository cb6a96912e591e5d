import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import Corvalite 1.0 as C
import TesmirTesting 1.0

// The combo box: where its list opens, its rows' texts, shadows and the editable form.
TestCase {
    id: testCase
    name: "ComboBox"
    when: windowShown
    visible: true
    width: 400
    height: 300

    Component {
        id: comboBox
        C.ComboBox {}
    }

    function rowText(combo, index) {
        return combo.popup.contentItem.itemAtIndex(index).text
    }

    function test_rowsTakeTheTextRole() {
        const combo = createTemporaryObject(comboBox, this, { textRole: "name",
            model: [{ name: "Alpha", id: 1 }, { name: "Beta", id: 2 }] })
        combo.popup.open()
        tryCompare(combo.popup, "opened", true)
        compare(rowText(combo, 0), "Alpha")
        compare(rowText(combo, 1), "Beta")
        compare(combo.displayText, "Alpha")
        const row = combo.popup.contentItem.itemAtIndex(1)
        compare(row.width, combo.popup.contentItem.width)
        mouseClick(row)
        compare(combo.currentIndex, 1)
        compare(combo.displayText, "Beta")
        tryCompare(combo.popup, "visible", false)
    }

    function test_rowsOfStrings() {
        const combo = createTemporaryObject(comboBox, this, { model: ["one", "two", "three"], y: 50 })
        combo.popup.open()
        tryCompare(combo.popup, "opened", true)
        compare(rowText(combo, 2), "three")
        compare(combo.popup.y, 0)
        compare(combo.popup.width, combo.width)
    }

    function test_listModelRows() {
        const model = Qt.createQmlObject("import QtQuick 2.15; ListModel { ListElement { name: 'x'; size: 1 } ListElement { name: 'y'; size: 2 } }", this)
        const combo = createTemporaryObject(comboBox, this, { textRole: "name", model: model })
        combo.popup.open()
        tryCompare(combo.popup, "opened", true)
        compare(rowText(combo, 1), "y")
        combo.popup.close()
        tryCompare(combo.popup, "visible", false)
        // Without a text role, rows of several roles show nothing rather than fail.
        combo.textRole = ""
        combo.popup.open()
        tryCompare(combo.popup, "opened", true)
        compare(rowText(combo, 0), "")
        combo.popup.close()
        tryCompare(combo.popup, "visible", false)
        model.destroy()
    }

    function test_editableOpensBelowItsText() {
        const combo = createTemporaryObject(comboBox, this, { editable: true, model: ["one", "two"] })
        combo.popup.open()
        tryCompare(combo.popup, "opened", true)
        compare(combo.popup.y, combo.height - 5)
        compare(combo.background.color, Qt.rgba(0, 0, 0, 0))
        // The ripple covers the arrow only.
        const ripple = combo.background.children[2]
        compare(ripple.width, combo.indicator.width)
        compare(ripple.x, combo.indicator.x - combo.background.x)
        compare(combo.contentItem.leftPadding, 2)
        verify(combo.background.children[1].visible)
    }

    function test_longListIsClippedToTheWindow() {
        const entries = []
        for (let i = 0; i < 100; ++i)
            entries.push("entry " + i)
        const combo = createTemporaryObject(comboBox, this, { model: entries })
        combo.popup.open()
        tryCompare(combo.popup, "opened", true)
        compare(combo.popup.height, testCase.Window.height - 24)
        verify(combo.popup.contentItem.contentHeight > combo.popup.height)
    }

    function test_shadows() {
        const raised = createTemporaryObject(comboBox, this, { model: ["a"] })
        compare(raised.elevation, 2)
        verify(raised.background.layer.enabled)
        mousePress(raised)
        compare(raised.elevation, 8)
        mouseRelease(raised)
        raised.popup.close()
        tryCompare(raised.popup, "visible", false)
        const flat = createTemporaryObject(comboBox, this, { flat: true, model: ["a"], y: 100 })
        compare(flat.elevation, 0)
        verify(!flat.background.layer.enabled)
        mouseMove(flat, flat.width / 2, flat.height / 2)
        tryCompare(flat, "elevation", 2)
        verify(!flat.background.layer.enabled)
        compare(flat.background.radius, 0)
    }
}
