import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import QtTest 1.2
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.ActionParam 1.0 as ActionParam
import "../shared"

// The parameter editors over the live test's parameters: one row per kind, each edit dispatched
// as one action with the parameter's path.
TestCase {
    id: test
    name: "ParamEditors"
    when: windowShown
    width: 500
    height: 800
    visible: true

    Settle { id: settle }
    DispatchRecorder { id: recorder }

    property QtObject liveTest: null

    Component {
        id: listComponent
        ListView {
            width: 500
            height: 800
            model: test.liveTest.params
            delegate: ActionParam.ParamDelegateChooser {}
        }
    }

    function init() {
        fixture.reset()
        liveTest = Stores.Show.debugActions.get(1)
        recorder.clear()
    }

    function openPopups() {
        const items = T.Overlay.overlay.children
        let open = 0
        for (let i = 0; i < items.length; ++i)
            open += items[i].visible ? 1 : 0
        return open
    }

    function cleanup() {
        mouseMove(test, test.width - 1, test.height - 1)
        tryVerify(() => openPopups() === 0, 5000, "lists left open")
    }

    // A list over the live test's parameters after the one of the fixture: uid 2 onwards, in order.
    function listOf(kinds) {
        const params = kinds.map((kind, i) => fixture.addParam(liveTest, 2 + i, kind, "param" + (2 + i)))
        const list = createTemporaryObject(listComponent, test)
        list.forceLayout()
        return { list: list, params: params }
    }
    function field(list, row) {
        list.positionViewAtIndex(row, ListView.Contain)
        const loader = list.itemAtIndex(row)
        return loader ? loader.item : null
    }
    function typeInto(field, text) {
        field.forceActiveFocus()
        field.selectAll()
        for (const character of text)
            keyClick(character)
        keyClick(Qt.Key_Return)
    }
    function kindOf(item) {
        return String(item).split("_QMLTYPE")[0].split("(")[0]
    }
    function sentValues() {
        return recorder.of("setActionParamValue")
    }

    function test_undefinedKindHasNoRowAndHidesNothing() {
        const shown = listOf([Tesmir.ActionParamType.Undefined, Tesmir.ActionParamType.Bool])
        // Row 0 is the fixture's parameter, of no kind either.
        compare(shown.list.count, 3)
        for (const row of [0, 1]) {
            const empty = shown.list.itemAtIndex(row)
            compare(empty.height, 0, "no row for an unknown kind")
            compare(empty.children.length, 0)
        }
        const bool = field(shown.list, 2)
        verify(bool, "the row after it is laid out")
        verify(bool.height > 0)
    }

    function test_loaderWithoutParamLoadsNothing() {
        const loader = createTemporaryQmlObject(
            "import Tesmir.Views.ActionParam 1.0 as AP; AP.StringPropertyField {}", test)
        verify(!loader.active)
        compare(loader.item, null)
    }

    function test_eachKindHasItsField_data() {
        const t = Tesmir.ActionParamType
        return [
            { tag: "bool", kind: t.Bool, field: "CheckPropertyField" },
            { tag: "int", kind: t.Int, field: "NumberPropertyField" },
            { tag: "double", kind: t.Double, field: "NumberPropertyField" },
            { tag: "string", kind: t.String, field: "StringPropertyField" },
            { tag: "trigger", kind: t.Trigger, field: "TriggerPropertyField" },
            { tag: "color", kind: t.Color, field: "ColorPropertyField" },
            { tag: "vector2d", kind: t.Vector2D, field: "Vector2DPropertyField" },
            { tag: "vector3d", kind: t.Vector3D, field: "Vector3DPropertyField" },
            { tag: "target", kind: t.Target, field: "TargetPropertyField" },
            { tag: "module", kind: t.Module, field: "ModulePropertyField" },
            { tag: "action area", kind: t.ActionArea, field: "ActionAreaPropertyField" },
        ]
    }

    function test_eachKindHasItsField(data) {
        const shown = listOf([data.kind])
        const param = shown.params[0]
        param.humanName = "Speed"
        const item = field(shown.list, 1)
        compare(kindOf(item), data.field)
        compare(item.labelText, "Speed")
        compare(item.width, shown.list.width)
        param.enabled = false
        verify(!item.enabled, "a disabled parameter shows a disabled row")
    }

    function test_boolFollowsUseSwitch() {
        const shown = listOf([Tesmir.ActionParamType.Bool])
        const param = shown.params[0]
        compare(kindOf(field(shown.list, 1)), "CheckPropertyField")
        param.useSwitch = true
        const toggle = field(shown.list, 1)
        compare(kindOf(toggle), "SwitchPropertyField")
        param.description = "Lights follow"
        compare(toggle.caption, "Lights follow")
        mouseClick(toggle)
        compare(sentValues(), [{ path: param.path, value: true }])
        compare(param.value, true)
        verify(toggle.checked)
    }

    function test_numbersAreSentAsTyped_data() {
        const t = Tesmir.ActionParamType
        return [
            { tag: "int beyond its range", kind: t.Int, text: "150", sent: 150, shown: "150" },
            { tag: "int typed with a fraction", kind: t.Int, text: "2.6", sent: 2.6, shown: "3" },
            { tag: "double", kind: t.Double, text: "0.25", sent: 0.25, shown: "0.25" },
        ]
    }

    function test_numbersAreSentAsTyped(data) {
        const shown = listOf([data.kind])
        const param = shown.params[0]
        param.from = 0
        param.to = 10
        const number = field(shown.list, 1)
        typeInto(number, data.text)
        compare(sentValues().length, 1)
        compare(sentValues()[0].path, param.path)
        compare(sentValues()[0].value, data.sent)
        compare(number.text, data.shown)
    }

    function test_translucentColourKeepsItsAlpha() {
        const shown = listOf([Tesmir.ActionParamType.Color])
        typeInto(field(shown.list, 1), "#80ff0000")
        const sent = sentValues()[0].value
        compare(sent.a.toFixed(2), (0x80 / 255).toFixed(2))
        verify(Qt.colorEqual(sent, "#80ff0000"))
        compare(field(shown.list, 1).text, "#80FF0000")
    }

    function test_stringAndVectors_data() {
        const t = Tesmir.ActionParamType
        return [
            { tag: "string", kind: t.String, axis: -1, text: "Hello", sent: "Hello" },
            { tag: "vector2d y", kind: t.Vector2D, axis: 1, text: "4", sent: Qt.vector2d(0, 4) },
            { tag: "vector3d z", kind: t.Vector3D, axis: 2, text: "-7", sent: Qt.vector3d(0, 0, -7) },
        ]
    }

    function test_stringAndVectors(data) {
        const shown = listOf([data.kind])
        const item = field(shown.list, 1)
        const input = data.axis < 0 ? item : findChildren(item, f => f.hasOwnProperty("dragScale"))[data.axis]
        typeInto(input, data.text)
        compare(sentValues().length, 1)
        compare(String(sentValues()[0].value), String(data.sent))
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

    function test_triggerTwiceSendsTwoCommands() {
        const shown = listOf([Tesmir.ActionParamType.Trigger])
        const trigger = field(shown.list, 1)
        mouseClick(trigger)
        mouseClick(trigger)
        compare(recorder.of("actionParamTrigger"), [{ path: shown.params[0].path }, { path: shown.params[0].path }])
        compare(fixture.undoCount(), 2)
        compare(fixture.undoText(), "Trigger ActionParam")
    }

    function test_noTargetSendsZero() {
        const shown = listOf([Tesmir.ActionParamType.Target])
        const param = shown.params[0]
        Creator.setActionParamValue(param.path, 2)
        const picker = field(shown.list, 1)
        compare(picker.displayText, "Chorus")
        recorder.clear()
        mouseClick(picker)
        const list = picker.popup.contentItem
        tryVerify(() => picker.popup.opened && list.headerItem)
        settle.laidOut(test, list)
        mouseClick(list.headerItem)
        compare(sentValues(), [{ path: param.path, value: 0 }])
        compare(picker.displayText, "No Target")
    }

    function test_passwordIsMasked_data() {
        return [
            { tag: "the console's password", name: "userPassword", secret: false },
            { tag: "a secret", name: "token", secret: true },
        ]
    }

    function test_passwordIsMasked(data) {
        const param = fixture.addParam(liveTest, 2, Tesmir.ActionParamType.String, data.name, data.secret)
        Creator.setActionParamValue(param.path, "hunter2")
        const list = createTemporaryObject(listComponent, test)
        const input = field(list, 1)
        compare(input.echoMode, TextInput.Password)
        verify(input.displayText.indexOf("hunter2") < 0, "never shown in clear")
        compare(input.displayText.length, "hunter2".length)
        typeInto(input, "s3cret")
        compare(sentValues()[1].value, "s3cret")
        verify(input.displayText.indexOf("s3cret") < 0)
        verify(input.inputMethodHints & Qt.ImhSensitiveData)
    }

    function test_plainStringIsShown() {
        const shown = listOf([Tesmir.ActionParamType.String])
        Creator.setActionParamValue(shown.params[0].path, "<b>Lead</b>")
        const input = field(shown.list, 1)
        compare(input.echoMode, TextInput.Normal)
        compare(input.displayText, "<b>Lead</b>")
    }
}
