import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import QtTest 1.2
import Corvalite 1.0 as C
import TesmirTesting 1.0
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0
import Tesmir.Controls 1.0 as TC
import Tesmir.PropertyField 1.0 as PF
import Tesmir.Stores 1.0 as Stores
import Tesmir.Theme 1.0 as TT
import "../shared"

// The property fields over the program's show, each wired as a property editor wires it: the
// value bound to the object, `valueAccepted` dispatched as the setter action with the object's
// path. Every gesture lands as one command on the logged-in user's stack.
TestCase {
    id: test
    name: "PropertyFields"
    when: windowShown
    width: 900
    height: 760
    visible: true

    Settle { id: settle }
    TT.DarkColorTheme { id: dark }
    TT.LightColorTheme { id: light }
    TT.TextTheme { id: textTheme }

    Tesmir.TargetReference { id: targetRef; list: Stores.Show.targets; uid: 1 }
    Tesmir.ActionAreaReference { id: areaRef; list: Stores.Show.actionAreas; uid: 1 }
    readonly property QtObject target: targetRef.ref
    readonly property QtObject area: areaRef.ref
    // Where the open lists and tool tips show.
    readonly property Item overlay: T.Overlay.overlay
    // User 1's page 1 and the view state of its area, made afresh at each reset.
    property QtObject page: null
    property QtObject explorer: null

    Rectangle {
        id: sheet
        width: 900
        height: 760
        color: C.Style.colorTheme.background

        Grid {
            columns: 3
            width: parent.width

            PF.StringPropertyField {
                id: nameField
                width: 300
                labelText: "Name"
                value: test.target ? test.target.name : ""
                onValueAccepted: Creator.setTargetName(fixture.path("Target"), value)
            }
            PF.NumberPropertyField {
                id: distanceField
                width: 300
                labelText: "Max prediction distance"
                from: 0
                to: 100
                value: test.target ? test.target.maxPredictionDistance : 0
                onValueAccepted: Creator.setTargetMaxPredictionDistance(fixture.path("Target"), value)
                onMergeableValueAccepted: Creator.setTargetMaxPredictionDistanceMergeable(fixture.path("Target"), value)
            }
            PF.ColorPropertyField {
                id: colorField
                width: 300
                value: test.target ? test.target.color : "black"
                onValueAccepted: Creator.setTargetColor(fixture.path("Target"), value)
            }
            PF.CheckPropertyField {
                id: enabledField
                width: 300
                labelText: "Enabled"
                value: test.target ? test.target.enabled : false
                onValueAccepted: Creator.setTargetEnabled(fixture.path("Target"), value)
            }
            PF.SwitchPropertyField {
                id: mode2DField
                width: 300
                labelText: "2D mode"
                value: test.target ? test.target.mode2D : false
                onValueAccepted: Creator.setTargetMode2D(fixture.path("Target"), value)
            }
            PF.TriggerPropertyField {
                id: triggerField
                width: 300
                labelText: "Trigger"
                caption: "Fires the parameter"
                onValueAccepted: Creator.actionParamTrigger(fixture.path("ActionParam"))
            }
            PF.ComboBoxPropertyField {
                id: typeCombo
                width: 300
                labelText: "Kind"
                model: ["Action", "Spawning", "Tracking", "No tracking"]
                currentIndex: test.area ? test.area.type : -1
                onActivated: Creator.setActionAreaType(fixture.path("ActionArea"), index)
            }
            PF.EnumPropertyToolButtonField {
                id: typeButtons
                width: 300
                labelText: "Kind"
                model: Stores.ActionAreaTypes
                value: test.area ? test.area.type : -1
                onValueAccepted: Creator.setActionAreaType(fixture.path("ActionArea"), value)
            }
            PF.TargetPropertyField {
                id: targetPicker
                width: 300
                value: test.explorer ? test.explorer.targetUid : 0
                onValueAccepted: Creator.setShowExplorerViewTargetUid(fixture.path("ShowExplorerView"), value)
            }
            PF.ModulePropertyField {
                id: modulePicker
                width: 300
                value: test.page ? test.page.moduleUid : 0
                onValueAccepted: Creator.setUserPageModuleUid(fixture.path("UserPage"), value)
            }
            PF.ActionAreaPropertyField {
                id: areaPicker
                width: 300
                value: test.page ? test.page.actionAreaUid : 0
                onValueAccepted: Creator.setUserPageActionAreaUid(fixture.path("UserPage"), value)
            }
            PF.TextPropertyField {
                id: plainText
                width: 300
                labelText: "Text"
                valueText: "plain"
            }
            // Vectors have no mergeable edit: the owner commits the drag at its release.
            PF.Vector3DPropertyField {
                id: positionField
                width: 300
                labelText: "Position"
                value: test.area ? test.area.position : Qt.vector3d(0, 0, 0)
                onValueAccepted: Creator.setActionAreaPosition(fixture.path("ActionArea"), value)
            }
            PF.Vector2DPropertyField {
                id: floorField
                width: 300
                labelText: "Floor position"
                value: test.area ? Qt.vector2d(test.area.position.x, test.area.position.y) : Qt.vector2d(0, 0)
                onValueAccepted: Creator.setActionAreaPosition(fixture.path("ActionArea"),
                                                               Qt.vector3d(value.x, value.y, test.area.position.z))
            }
        }

        // What the eyedropper points at.
        Rectangle {
            id: greenPatch
            x: 820
            y: 680
            width: 60
            height: 60
            color: "#2E7D32"
        }
    }

    // The parameter's own signal: a trigger reaches it through the command.
    SignalSpy { id: triggered; signalName: "valueChanged" }
    SignalSpy { id: picked; signalName: "valueAccepted" }
    SignalSpy { id: steps; signalName: "mergeableValueAccepted" }
    SignalSpy { id: commits; signalName: "valueAccepted" }

    Component {
        id: numberComponent
        PF.NumberPropertyField { width: 300; from: 0; to: 100; value: 10 }
    }

    function initTestCase() {
        C.Style.darkColorTheme = dark
        C.Style.lightColorTheme = light
        C.Style.textTheme = textTheme
        Stores.Show.init()
    }

    function init() {
        fixture.reset()
        page = Stores.Show.getObject(fixture.path("UserPage"))
        explorer = Stores.Show.getObject(fixture.path("ShowExplorerView"))
        picked.clear()
        triggered.target = Stores.Show.debugActions.get(1).params.get(1)
        triggered.clear()
        steps.clear()
        commits.clear()
    }

    function cleanup() {
        C.Style.theme = C.Style.Theme.Dark
        // Away from every field, so that no hover or tool tip stays, and every list closed: an open
        // one would take the next case's Escape.
        mouseMove(test, test.width - 1, test.height - 1)
        for (const picker of [typeCombo, targetPicker, modulePicker, areaPicker])
            picker.popup.close()
        tryVerify(() => overlay.children.length === 0, 5000, "popups left open")
        sheet.forceActiveFocus()
    }

    function typeInto(field, text) {
        field.forceActiveFocus()
        field.selectAll()
        for (const character of text)
            keyClick(character)
    }

    // Each text-like field, what is typed, and what the object holds after the Return.
    function test_typingCommitsOneCommand_data() {
        return [
            { tag: "string", field: () => nameField, text: "Soloist", read: () => target.name, expected: "Soloist" },
            { tag: "number", field: () => distanceField, text: "12.5 m", read: () => target.maxPredictionDistance,
              expected: 12.5 },
            { tag: "number beyond its range", field: () => distanceField, text: "1000",
              read: () => target.maxPredictionDistance, expected: 1000 },
            { tag: "short colour", field: () => colorField, text: "#12", read: () => colorField.colorText(target.color),
              expected: "#120000" },
            { tag: "translucent colour", field: () => colorField, text: "#AABBCCDD",
              read: () => colorField.colorText(target.color), expected: "#AABBCCDD" },
            { tag: "colour name", field: () => colorField, text: "red", read: () => colorField.colorText(target.color),
              expected: "#FF0000" },
        ]
    }

    function test_typingCommitsOneCommand(data) {
        const field = data.field()
        typeInto(field, data.text)
        keyClick(Qt.Key_Return)
        compare(data.read(), data.expected)
        compare(fixture.undoCount(), 1)
        verify(!field.activeFocus, "the field lets go of focus")
        compare(field.text, field.valueText, "the field shows its value again")
        Creator.undo()
        verify(data.read() !== data.expected)
    }

    function test_losingFocusCommitsOnce() {
        typeInto(nameField, "Soloist")
        picked.target = nameField
        sheet.forceActiveFocus()
        compare(picked.count, 1)
        compare(target.name, "Soloist")
        compare(fixture.undoCount(), 1)
    }

    function test_escapeCommitsNothing_data() {
        return [{ tag: "string", field: () => nameField }, { tag: "number", field: () => distanceField },
                { tag: "colour", field: () => colorField }]
    }

    function test_escapeCommitsNothing(data) {
        const field = data.field()
        picked.target = field
        const shown = field.text
        typeInto(field, "#123456")
        keyClick(Qt.Key_Escape)
        compare(picked.count, 0)
        compare(field.text, shown)
        verify(!field.activeFocus)
        compare(fixture.undoCount(), 0)
    }

    // `why` is what the field's error line says, where it has one.
    function test_invalidTextIsRefused_data() {
        return [
            { tag: "not a colour", field: () => colorField, text: "nonsense" },
            { tag: "hash without digits", field: () => colorField, text: "#zz" },
            { tag: "letters only", field: () => distanceField, text: "abc", why: "\"abc\" is not a number" },
            { tag: "a letter first", field: () => distanceField, text: "x1", why: "\"x1\" is not a number" },
            { tag: "infinite number", field: () => distanceField, text: "1e400",
              why: "\"1e400\" is too large a number" },
        ]
    }

    function test_invalidTextIsRefused(data) {
        const field = data.field()
        picked.target = field
        const shown = field.text
        const value = field.value
        typeInto(field, data.text)
        keyClick(Qt.Key_Return)
        compare(picked.count, 0)
        compare(field.value, value)
        compare(field.text, shown)
        compare(fixture.undoCount(), 0)
        if (data.why === undefined)
            return
        verify(field.error)
        compare(field.hintText, data.why)
        const line = findChildren(field, l => l.hasOwnProperty("textFormat") && l.text === data.why)
        compare(line.length, 1)
        verify(line[0].visible)
        compare(line[0].textFormat, Text.PlainText)
        typeInto(field, "7")
        verify(!field.error, "the next edit starts afresh")
        keyClick(Qt.Key_Return)
        compare(field.value, 7)
        compare(field.hintText, "")
    }

    // One drag: steps while it moves, the drag's value once more at the release.
    function dragBy(field, dx, dy) {
        const x = field.width / 2
        const y = field.height / 2
        mousePress(field, x, y)
        const count = 10
        for (let i = 1; i <= count; ++i)
            mouseMove(field, x + dx * i / count, y + dy * i / count, -1, Qt.LeftButton)
        mouseRelease(field, x + dx, y + dy)
    }

    function test_numberDragIsOneUndoStep() {
        compare(target.maxPredictionDistance, 1)
        steps.target = distanceField
        commits.target = distanceField
        dragBy(distanceField, 60, 0)
        verify(steps.count > 1, "the drag moves in steps")
        compare(commits.count, 1)
        const dragged = target.maxPredictionDistance
        verify(dragged > 50, dragged)
        compare(commits.signalArguments[0][0], dragged)
        compare(fixture.undoCount(), 1)
        Creator.undo()
        compare(target.maxPredictionDistance, 1)
        verify(!distanceField.activeFocus, "a drag does not start typing")
    }

    function test_dragStopsAtTheRange() {
        dragBy(distanceField, 200, 0)
        compare(target.maxPredictionDistance, 100)
        dragBy(distanceField, -400, 0)
        compare(target.maxPredictionDistance, 0)
        compare(fixture.undoCount(), 2)
    }

    function test_dragStepsExceedTheStepSize() {
        const field = createTemporaryObject(numberComponent, sheet, { dragScale: 1, stepSize: 1, y: 600 })
        steps.target = field
        commits.target = field
        const x = 100
        mousePress(field, x, 20)
        mouseMove(field, x + 8, 20, -1, Qt.LeftButton)
        compare(steps.count, 0, "the drag starts beyond 8 px")
        mouseMove(field, x + 9, 20, -1, Qt.LeftButton)
        compare(steps.count, 1)
        compare(steps.signalArguments[0][0], 19)
        mouseMove(field, x + 10, 20, -1, Qt.LeftButton)
        compare(steps.count, 1, "a step must exceed the step size")
        mouseMove(field, x + 11, 20, -1, Qt.LeftButton)
        compare(steps.count, 2)
        compare(steps.signalArguments[1][0], 21)
        mouseRelease(field, x + 11, 20)
        compare(commits.count, 1)
        compare(commits.signalArguments[0][0], 21)
    }

    function test_verticalMoveChangesNothing() {
        steps.target = distanceField
        commits.target = distanceField
        dragBy(distanceField, 0, 30)
        compare(steps.count, 0)
        compare(commits.count, 0)
        compare(fixture.undoCount(), 0)
    }

    function test_clickStartsTypingAfterADelay_data() {
        return [{ tag: "still", move: 0 }, { tag: "moved less than 8 px", move: 7 }]
    }

    function test_clickStartsTypingAfterADelay(data) {
        const y = distanceField.height / 2
        mousePress(distanceField, 40, y)
        mouseMove(distanceField, 40 + data.move, y + data.move, -1, Qt.LeftButton)
        mouseRelease(distanceField, 40 + data.move, y + data.move)
        verify(!distanceField.activeFocus)
        tryVerify(() => distanceField.activeFocus)
        compare(distanceField.selectedText, "")
        keyClick(Qt.Key_Escape)
        compare(fixture.undoCount(), 0)
    }

    function test_doubleClickSelectsAll() {
        mouseClick(distanceField, 40, distanceField.height / 2)
        mouseClick(distanceField, 40, distanceField.height / 2)
        verify(distanceField.activeFocus)
        compare(distanceField.selectedText, distanceField.text)
        keyClick(Qt.Key_Escape)
    }

    function test_flagsToggleAsOneCommand_data() {
        return [
            { tag: "check", field: () => enabledField, read: () => target.enabled },
            { tag: "switch", field: () => mode2DField, read: () => target.mode2D },
        ]
    }

    function test_flagsToggleAsOneCommand(data) {
        const field = data.field()
        compare(data.read(), false)
        mouseClick(field)
        compare(data.read(), true)
        compare(field.checked, true)
        compare(fixture.undoCount(), 1)
        Creator.undo()
        compare(field.checked, false, "the field follows the value")
    }

    function test_refusedToggleSnapsBack() {
        fixture.logIn(0)
        mouseClick(enabledField)
        compare(enabledField.checked, false)
    }

    function test_triggerFiresEveryClick() {
        mouseClick(triggerField)
        compare(triggerField.checked, true)
        mouseClick(triggerField)
        compare(triggered.count, 2)
        compare(triggerField.checked, false)
    }

    function test_enumButtonsPickTheKind() {
        const buttons = findChildren(typeButtons, b => b.hasOwnProperty("checkable") && b.hasOwnProperty("highlighted"))
        compare(buttons.length, 4)
        verify(buttons[0].highlighted)
        mouseClick(buttons[2])
        compare(area.type, 2)
        verify(buttons[2].highlighted && !buttons[0].highlighted)
        compare(fixture.undoCount(), 1)
    }

    function test_comboBoxPicksTheKind() {
        const list = openPicker(typeCombo)
        verify(typeCombo.background.highlighted)
        const entry = list.itemAtIndex(3)
        mouseClick(entry)
        compare(area.type, 3)
        compare(typeCombo.currentIndex, 3)
        compare(fixture.undoCount(), 1)
    }

    function findChildren(item, accept) {
        let found = []
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (accept(child))
                found.push(child)
            found = found.concat(findChildren(child, accept))
        }
        return found
    }

    function openPicker(picker) {
        // A list that is still closing would take the click as one more close.
        tryVerify(() => !picker.popup.visible)
        mouseClick(picker)
        const list = picker.popup.contentItem
        // The list grows to its rows once it has laid them out.
        tryVerify(() => picker.popup.opened && (!list.header || list.headerItem) && list.itemAtIndex(list.count - 1)
                  && list.height >= list.contentHeight)
        // A popup takes its place when its item (the list's parent) is polished.
        settle.laidOut(test, list.parent)
        return list
    }

    function test_targetPickerShowsNoTarget() {
        compare(targetPicker.value, 0)
        compare(targetPicker.displayText, "No Target")
        compare(String(targetPicker.contentItem.icon.source), String(Tesmir.Logos.noTargetMinimal))
        compare(targetPicker.currentIndex, -1)
        const list = openPicker(targetPicker)
        verify(list.headerItem.highlighted)
    }

    function showTarget(uid) {
        Creator.setShowExplorerViewTargetUid(fixture.path("ShowExplorerView"), uid)
    }

    function test_targetPickerShowsTheTarget() {
        showTarget(3)
        compare(targetPicker.displayText, "Dancer")
        compare(targetPicker.currentIndex, 2)
        // As an older show may hold it: the views give no target a blank name.
        Stores.Show.getObject(fixture.path("Target")).name = ""
        showTarget(1)
        compare(targetPicker.displayText, "Target")
    }

    function test_refusedPickSnapsBack() {
        fixture.logIn(0)
        const list = openPicker(targetPicker)
        mouseClick(list.itemAtIndex(1))
        compare(targetPicker.currentIndex, -1)
        compare(targetPicker.displayText, "No Target")
    }

    function test_pickerHeaderCommitsNone() {
        picked.target = targetPicker
        const list = openPicker(targetPicker)
        mouseClick(list.headerItem)
        compare(picked.signalArguments[0][0], 0, "the header entry commits 0 even with nothing set")
        tryVerify(() => !targetPicker.popup.visible, 5000, "the list closes")
    }

    function test_pickersCommitOneCommand_data() {
        return [
            { tag: "target", picker: () => targetPicker, read: () => explorer.targetUid, rows: 3, row: 1, uid: 2,
              name: "Chorus" },
            { tag: "module", picker: () => modulePicker, read: () => page.moduleUid, rows: 1, row: 0, uid: 1,
              name: "Console" },
            { tag: "action area", picker: () => areaPicker, read: () => page.actionAreaUid, rows: 1, row: 0, uid: 1,
              name: "Stage" },
        ]
    }

    function test_pickersCommitOneCommand(data) {
        const picker = data.picker()
        let list = openPicker(picker)
        compare(list.count, data.rows, "only the objects of the field's kind")
        verify(list.headerItem.highlighted)
        mouseClick(list.itemAtIndex(data.row))
        compare(data.read(), data.uid)
        compare(picker.displayText, data.name)
        compare(picker.currentIndex, data.row)
        compare(fixture.undoCount(), 1)
        list = openPicker(picker)
        mouseClick(list.headerItem)
        compare(data.read(), 0)
        compare(fixture.undoCount(), 2)
    }

    function test_modulePickerShowsTheModuleKind() {
        compare(String(modulePicker.displayIcon), String(Tesmir.Logos.noModuleMinimal))
        Creator.setUserPageModuleUid(fixture.path("UserPage"), 1)
        compare(String(modulePicker.displayIcon), String(Tesmir.Logos.oscMinimal))
    }

    function test_modulePickerFooterAsksForAModule() {
        const asked = createTemporaryObject(spyComponent, test, { target: Creator, signalName: "showDialogCreateModule" })
        const list = openPicker(modulePicker)
        mouseClick(list.footerItem)
        compare(asked.count, 1)
        tryVerify(() => !modulePicker.popup.visible, 5000, "the list closes")
    }

    Component { id: spyComponent; SignalSpy {} }

    function test_namesAreShownAsPlainText() {
        // Named as a stored show may name it: the views' rule would refuse it.
        Stores.Show.getObject(fixture.path("Target")).name = "<b>Lead</b>"
        showTarget(1)
        compare(targetPicker.displayText, "<b>Lead</b>")
        const list = openPicker(targetPicker)
        for (const shown of [targetPicker.contentItem, list.itemAtIndex(0)]) {
            const labels = findChildren(shown, l => l.hasOwnProperty("textFormat") && l.text === "<b>Lead</b>")
            verify(labels.length > 0)
            for (const label of labels)
                compare(label.textFormat, Text.PlainText)
        }
    }

    function test_vectorAxisCommitsTheWholeVector() {
        Creator.setActionAreaPosition(fixture.path("ActionArea"), Qt.vector3d(1, 2, 3))
        picked.target = positionField
        const xField = findChildren(positionField, f => f.hasOwnProperty("dragScale"))[0]
        typeInto(xField, "5")
        keyClick(Qt.Key_Return)
        compare(String(picked.signalArguments[0][0]), String(Qt.vector3d(5, 2, 3)))
        compare(String(area.position), String(Qt.vector3d(5, 2, 3)))
        compare(fixture.undoCount(), 2)
    }

    function test_vectorDragIsOneUndoStep_data() {
        return [{ tag: "3D", field: () => positionField }, { tag: "2D", field: () => floorField }]
    }

    function test_vectorDragIsOneUndoStep(data) {
        const yField = findChildren(data.field(), f => f.hasOwnProperty("dragScale"))[1]
        dragBy(yField, 40, 0)
        verify(area.position.y > 3, area.position.y)
        compare(area.position.x, 0)
        compare(fixture.undoCount(), 1)
    }

    // The eyedropper takes the colour the window shows where the operator clicks, as one command;
    // Escape or the right button leave the colour as it was. Either way the picker goes.
    function test_eyedropperPicksFromTheWindow_data() {
        return [
            { tag: "a click picks", picks: true },
            { tag: "Escape leaves", key: Qt.Key_Escape },
            { tag: "the right button leaves", button: Qt.RightButton },
        ]
    }

    function test_eyedropperPicksFromTheWindow(data) {
        const before = colorField.colorText(target.color)
        settle.laidOut(test, sheet)
        mouseClick(findChild(colorField, "eyedropper"))
        tryCompare(overlay.children, "length", 1)
        mouseMove(greenPatch, 30, 30)
        if (data.key !== undefined)
            keyClick(data.key)
        else
            mouseClick(greenPatch, 30, 30, data.button !== undefined ? data.button : Qt.LeftButton)
        tryCompare(overlay.children, "length", 0)
        compare(colorField.colorText(target.color), data.picks ? "#2E7D32" : before)
        compare(fixture.undoCount(), data.picks ? 1 : 0)
        if (!data.picks)
            return
        compare(colorField.text, "#2E7D32")
        Creator.undo()
        compare(colorField.colorText(target.color), before)
    }

    // The module's QML files sit beside the native side panel registered under the same name.
    function test_controlsModuleKeepsItsNativeType() {
        const panel = createTemporaryQmlObject("import QtQuick 2.15; import Tesmir.Controls 1.0 as TC; "
            + "TC.SidePanel { width: 100; height: 100; drawer: Item { width: 50; height: 100 } }", test)
        verify(panel)
    }

    // Whose colour the border takes, by the first state that holds.
    function test_backgroundBorderPriority_data() {
        const theme = () => C.Style.colorTheme
        return [
            { tag: "no target", target: false, expected: () => "#ffffff", width: 1 },
            { tag: "disabled over error", enabled: false, error: true, expected: () => owner.palette.base, width: 1 },
            { tag: "error over highlight", error: true, highlighted: true, expected: () => theme().errorText, width: 2 },
            { tag: "highlighted over hover", highlighted: true, hovered: true, expected: () => owner.palette.highlight,
              width: 2 },
            { tag: "hovered", hovered: true, expected: () => owner.palette.text, width: 1 },
            { tag: "idle", expected: () => owner.palette.alternateBase, width: 1 },
        ]
    }

    PF.TriggerPropertyField { id: owner; visible: false }
    TC.PropertyFieldBackground { id: cell; visible: false }

    function test_backgroundBorderPriority(data) {
        cell.target = data.target === false ? null : hoverStandIn.createObject(test, {
            enabled: data.enabled !== false, hovered: data.hovered === true })
        cell.error = data.error === true
        cell.highlighted = data.highlighted === true
        verify(Qt.colorEqual(cell.border.color, data.expected()), `${cell.border.color}`)
        compare(cell.border.width, data.width)
        compare(cell.color, data.target === false ? "#ffffff" : owner.palette.base)
        if (cell.target)
            cell.target.destroy()
        cell.target = null
    }

    // A control in the property-cell palette whose hover state the case sets.
    Component {
        id: hoverStandIn
        Item {
            property bool hovered
            readonly property QtObject palette: QtObject {
                readonly property color base: owner.palette.base
                readonly property color alternateBase: owner.palette.alternateBase
                readonly property color highlight: owner.palette.highlight
                readonly property color text: owner.palette.text
            }
        }
    }

    function test_eachThemeLoadsCleanly_data() {
        return [{ tag: "dark", theme: C.Style.Theme.Dark }, { tag: "light", theme: C.Style.Theme.Light }]
    }

    function test_eachThemeLoadsCleanly(data) {
        C.Style.theme = data.theme
        showTarget(2)
        Creator.setTargetColor(fixture.path("Target"), "#80FF9800")
        mouseMove(enabledField, enabledField.width / 2, enabledField.height / 2)
        verify(enabledField.hovered)
        compare(enabledField.background.border.color, enabledField.palette.text, "a hovered cell's outline")
        settle.laidOut(test, sheet)
        const image = Pixels.grab(sheet)
        Pixels.save(image, "property-fields-" + data.tag)
        const cellColour = Stores.Theme.propertyFieldColor
        verify(Pixels.near(Pixels.at(image, 150, 30), cellColour, 3), `${Pixels.at(image, 150, 30)} ${cellColour}`)
        openPicker(targetPicker)
        Pixels.save(Pixels.grab(test), "property-fields-picker-" + data.tag)
    }
}
