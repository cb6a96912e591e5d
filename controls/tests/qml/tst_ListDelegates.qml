import QtQuick 2.15
import QtTest 1.15
import Corvalite 1.0 as C
import TesmirTesting 1.0

// List rows: their type and height from what they show, the separators of a list, the selection
// rows' indicators, and the list with a multiple-selection mode.
TestCase {
    name: "ListDelegates"
    when: windowShown
    visible: true
    width: 800
    height: 600

    Rectangle {
        id: stage
        anchors.fill: parent
        color: C.Style.backgroundColor
    }

    Component {
        id: listComponent

        ListView {
            property bool useCheckRows: false

            width: 300
            height: 300
            delegate: useCheckRows ? checkRow : plainRow

            Component { id: plainRow; C.ItemDelegate { width: 300; text: "Row " + index; drawSeparator: true } }
            Component { id: checkRow; C.CheckDelegate { width: 300; text: "Row " + index; drawSeparator: true } }
        }
    }

    Component {
        id: rowComponent
        C.ItemDelegate { width: 300 }
    }

    Component {
        id: checkableComponent

        C.CheckableListView {
            width: 300
            height: 300
            model: C.StepperModel {
                C.StepperElement { text: "zero" }
                C.StepperElement { text: "one" }
                C.StepperElement { text: "two" }
            }
            delegate: C.CheckableListViewDelegate {
                width: 300
                defaultDelegate: C.ItemDelegate { text: "plain" }
                checkDelegate: C.CheckDelegate { text: "check" }
            }
        }
    }

    Component {
        id: stepperElement
        C.StepperElement {}
    }

    function cleanup() {
        for (let i = stage.children.length - 1; i >= 0; --i)
            stage.children[i].destroy()
        wait(0)
    }

    function make(component, properties) {
        const made = createTemporaryObject(component, stage, properties || {})
        verify(made !== null)
        return made
    }

    function makeFrom(source) {
        const made = Qt.createQmlObject(source, stage)
        verify(made !== null)
        return made
    }

    function rowsOf(list) {
        tryVerify(function() { return list.count > 0 && list.itemAtIndex(list.count - 1) !== null })
        const rows = []
        for (let i = 0; i < list.count; ++i)
            rows.push(list.itemAtIndex(i))
        return rows
    }

    function separated(row) {
        return row.bottomInset === 1
    }

    function test_separators_data() {
        return [
            { tag: "top to bottom", count: 3, direction: ListView.TopToBottom, check: false, expected: [true, true, false] },
            { tag: "bottom to top", count: 3, direction: ListView.BottomToTop, check: false, expected: [false, true, true] },
            { tag: "single row", count: 1, direction: ListView.TopToBottom, check: false, expected: [false] },
            { tag: "check rows bottom to top", count: 3, direction: ListView.BottomToTop, check: true,
                expected: [true, true, false] }
        ]
    }

    function test_separators(data) {
        const list = make(listComponent, { model: data.count, verticalLayoutDirection: data.direction,
            useCheckRows: data.check })
        const rows = rowsOf(list)
        compare(rows.map(separated), data.expected)
        for (const row of rows)
            compare(row.height, (data.check ? 48 : 48) + (separated(row) ? 1 : 0))
    }

    function test_separatorOutsideAList() {
        const row = make(rowComponent, { text: "alone", drawSeparator: true })
        verify(!separated(row))
        row.forceDrawSeparator = true
        verify(separated(row))
    }

    function test_typeAndHeight_data() {
        const type = C.Style.DelegateType
        return [
            { tag: "text only", properties: { text: "Text" }, type: type.Default, lines: 1, height: 48 },
            { tag: "two lines", properties: { text: "Text", secondaryText: "Second" }, type: type.Default, lines: 2,
                height: 64 },
            { tag: "wrapping secondary", properties: { text: "Text", secondaryText: "A secondary text long enough to "
                + "wrap onto a second line and then to be cut after that second line, whatever it holds" },
                type: type.Default, lines: 3, height: 88 },
            { tag: "overline", properties: { text: "Text", overlineText: "Over" }, type: type.Overline, lines: 1,
                height: 64 },
            { tag: "icon wins over overline", properties: { text: "Text", overlineText: "Over", "icon.source": C.Icons.rocket },
                type: type.RoundIcon, lines: 1, height: 56 },
            { tag: "plain icon", properties: { text: "Text", "icon.source": C.Icons.rocket, fillIcon: false },
                type: type.Icon, lines: 1, height: 56 },
            { tag: "large thumbnail", properties: { text: "Text", largeSource: Qt.resolvedUrl("data/picture.svg") },
                type: type.Large, lines: 1, height: 72 }
        ]
    }

    function test_typeAndHeight(data) {
        const row = make(rowComponent, data.properties)
        compare(row.type, data.type)
        compare(row.lines, data.lines)
        tryCompare(row, "height", data.height)
    }

    function test_layout() {
        const plain = make(rowComponent, { text: "Text" })
        compare(plain.leftPadding, 16)
        compare(plain.rightPadding, 16)
        const primary = plain.contentItem.children[plain.contentItem.children.length - 3].children[1]
        compare(primary.text, "Text")
        compare(primary.y + primary.height / 2, plain.contentItem.height / 2, "one line sits in the middle")

        const large = make(rowComponent, { text: "Text", largeSource: Qt.resolvedUrl("data/picture.svg") })
        compare(large.leftPadding, 0)
        const thumbnail = large.contentItem.children[1]
        compare(thumbnail.width, 100)
        compare(thumbnail.height, 56)
        compare(thumbnail.x, 0)
    }

    function test_checkIndicatorPlace() {
        const bare = makeFrom(("import Corvalite 1.0 as C\nC.CheckDelegate { width: 300 }"))
        compare(bare.indicator.x, bare.leftPadding + (bare.availableWidth - bare.indicator.width) / 2)
        const labelled = makeFrom(("import Corvalite 1.0 as C\nC.CheckDelegate { width: 300; text: \"x\" }"))
        compare(labelled.indicator.x, labelled.width - labelled.indicator.width - labelled.rightPadding)
        compare(labelled.contentItem.rightPadding, labelled.indicator.width + 16)
    }

    function test_checkableListSelection() {
        const list = make(checkableComponent)
        const rows = rowsOf(list)
        rows[1].enableCheckBox()
        verify(list.checkBoxEnabled)
        compare(list.checkedItemIndexes, [1])
        list.uncheckAllItem()
        for (const index of [2, 0, 2])
            list.checkItem(index)
        compare(list.checkedItemIndexes, [0, 2])
        compare(list.checkedItemCounter, 2)
        compare(rows.map(function(row) { return row.checked }), [true, false, true])
        compare(rows[0].implicitHeight, 48, "the check look shows")

        list.model.append(createTemporaryObject(stepperElement, null, { text: "three" }))
        compare(list.checkedItemIndexes, [], "a change of the rows empties the selection")

        list.checkAllItem()
        compare(list.checkedItemIndexes, [0, 1, 2, 3])
        list.forceActiveFocus()
        keyClick(Qt.Key_Escape)
        verify(!list.checkBoxEnabled)
        compare(rowsOf(list).map(function(row) { return row.checked }), [false, false, false, false])
    }

    function test_deleteCheckedItem() {
        const list = make(checkableComponent)
        rowsOf(list)
        list.checkBoxEnabled = true
        list.checkItem(0)
        list.checkItem(2)
        list.deleteCheckedItem()
        compare(list.model.count, 1)
        compare(list.model.get(0).text, "one")
        verify(!list.checkBoxEnabled)
    }

    function test_sectionTitle() {
        const title = makeFrom(("import Corvalite 1.0 as C\nC.ListSectionTitle { text: \"Section\" }"))
        compare(title.topPadding, 8)
        compare(title.leftPadding, 16)
        title.separatorVisible = true
        compare(title.topPadding, 16)
        compare(title.children[0].y, 8)
        verify(title.children[0].visible)
    }
}
