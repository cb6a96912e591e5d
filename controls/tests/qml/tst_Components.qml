import QtQuick 2.15
import QtTest 1.15
import Corvalite 1.0 as C
import CorvaliteTesting 1.0
import TesmirTesting 1.0

// Every component the module declares loads and draws with its defaults, in the normal and the
// dense metric set, without a single warning.
TestCase {
    name: "Components"
    when: windowShown
    visible: true
    width: 400
    height: 400

    Item {
        id: stage
        anchors.fill: parent
    }

    function test_everyComponent_data() {
        return ModuleComponents.components().map(function(component) {
            return { tag: component.name, name: component.name, singleton: component.singleton }
        })
    }

    // Components that would act on the test's own window load switched off.
    readonly property var settings: ({ WindowLayoutSave: "enabled: false" })

    function sourceOf(data) {
        if (data.singleton)
            return "import QtQml 2.15\nimport Corvalite 1.0 as C\nQtObject { property var instance: C." + data.name + " }"
        return "import Corvalite 1.0 as C\nC." + data.name + " {" + (settings[data.name] || "") + "}"
    }

    // Draws the window once, so that what the scene graph does with an item happens in the test.
    function render() {
        verify(Pixels.width(Pixels.grab(stage)) > 0)
    }

    function test_everyComponent(data) {
        for (const dense of [false, true]) {
            C.Style.dense = dense
            const object = Qt.createQmlObject(sourceOf(data), stage, "defaults-" + data.name)
            verify(object !== null)
            if (data.singleton)
                verify(object.instance !== null && object.instance !== undefined)
            render()
            object.destroy()
        }
        C.Style.dense = false
    }

    function test_qmldirIsSortedAndComplete() {
        const names = ModuleComponents.components().map(function(component) { return component.name })
        compare(names.length, 244)
        const sorted = names.slice().sort(function(a, b) { return a < b ? -1 : a > b ? 1 : 0 })
        compare(names, sorted)
    }
}
