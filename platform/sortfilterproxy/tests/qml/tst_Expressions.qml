import QtQuick 2.15
import QtTest 1.15
import SortFilterProxyModel 0.2
import TesmirTesting 1.0

// Expression sorters see the compared rows and what is around them, sort again when a value
// they read changes, and report an expression that fails.
TestCase {
    id: testCase
    name: "Expressions"

    property bool descending: false

    function shown(proxy) {
        var values = []
        for (var row = 0; row < proxy.count; ++row)
            values.push(proxy.sourceModel.get(proxy.mapToSource(row)).name)
        return values
    }

    ListModel {
        id: lights
        ListElement { name: "Wash"; level: 40 }
        ListElement { name: "Spot"; level: 90 }
        ListElement { name: "Flood"; level: 10 }
    }
    SortFilterProxyModel {
        id: byLevel
        sourceModel: lights
        sorters: ExpressionSorter {
            expression: testCase.descending ? modelLeft.level > modelRight.level : modelLeft.level < modelRight.level
        }
    }

    function test_followsWhatItReads() {
        compare(shown(byLevel), ["Flood", "Wash", "Spot"])
        testCase.descending = true
        compare(shown(byLevel), ["Spot", "Wash", "Flood"])
        lights.setProperty(2, "level", 100)
        compare(shown(byLevel), ["Flood", "Spot", "Wash"])
        testCase.descending = false
    }

    Component {
        id: failing
        SortFilterProxyModel {
            sourceModel: lights
            sorters: ExpressionSorter { expression: modelLeft.missing.level < 0 }
        }
    }

    function test_reportsAFailingExpression() {
        QmlWarnings.expect(Qt.resolvedUrl("tst_Expressions.qml")
                           + ":48: TypeError: Cannot read property 'level' of undefined")
        var proxy = failing.createObject(testCase)
        compare(shown(proxy), ["Wash", "Spot", "Flood"], "rows left level keep the list's order")
        proxy.destroy()
    }
}
