import QtQuick 2.15
import QtTest 1.15
import Tesmir 1.0 as Tesmir

// Tesmir.View: looked up from the nearest QObject ancestor that knows a value, pushed down to the
// visual descendants when set, reset to inherit again; one queued uidChanged per event-loop turn.
TestCase {
    name: "View"
    when: windowShown

    Component {
        id: tree
        Item {
            property alias middle: middle
            property alias leaf: leaf
            property alias sibling: sibling
            Item {
                id: middle
                Item { id: leaf }
            }
            Item { id: sibling }
        }
    }

    // A binding on an inherited uid, evaluated once the window has set its own.
    Component {
        id: inheriting
        Item {
            property alias child: child
            Tesmir.View.pageUid: 4
            Item {
                id: child
                readonly property int page: Tesmir.View.pageUid
                readonly property var uid: Tesmir.View.uid
            }
        }
    }

    SignalSpy { id: spy }

    function test_unsetReadsOne() {
        var root = createTemporaryObject(tree, this)
        compare(root.leaf.Tesmir.View.screenUid, 1)
        compare(root.leaf.Tesmir.View.uid, [1, 1, 1])
    }

    function test_lookupFromANestedItem() {
        var root = createTemporaryObject(tree, this)
        root.Tesmir.View.pageUid = 4
        compare(root.leaf.Tesmir.View.pageUid, 4)
        compare(root.leaf.Tesmir.View.uid, [1, 4, 1])
    }

    // The first read resolves without a change signal: a binding reading it has no loop.
    function test_aBindingReadsAnInheritedUidOnce() {
        var root = createTemporaryObject(inheriting, this)
        compare(root.child.page, 4)
        compare(root.child.uid, [1, 4, 1])
        root.Tesmir.View.pageUid = 5
        compare(root.child.page, 5, "a later change still reaches the binding")
    }

    function test_pushToChildrenThatResolvedAlready() {
        var root = createTemporaryObject(tree, this)
        compare(root.leaf.Tesmir.View.screenUid, 1)
        spy.clear()
        spy.target = root.leaf.Tesmir.View
        spy.signalName = "screenUidChanged"
        root.Tesmir.View.screenUid = 2
        compare(spy.count, 1)
        compare(root.leaf.Tesmir.View.screenUid, 2)
    }

    function test_aSetValueStopsThePushBelowIt() {
        var root = createTemporaryObject(tree, this)
        root.middle.Tesmir.View.pageUid = 7
        root.Tesmir.View.pageUid = 3
        compare(root.middle.Tesmir.View.pageUid, 7)
        compare(root.leaf.Tesmir.View.pageUid, 7)
        compare(root.sibling.Tesmir.View.pageUid, 3)
    }

    function test_resetInheritsAgain() {
        var root = createTemporaryObject(tree, this)
        root.Tesmir.View.areaUid = 5
        root.middle.Tesmir.View.areaUid = 9
        compare(root.leaf.Tesmir.View.areaUid, 9)
        root.middle.Tesmir.View.areaUid = undefined
        compare(root.middle.Tesmir.View.areaUid, 5)
        compare(root.leaf.Tesmir.View.areaUid, 5)
        root.Tesmir.View.areaUid = undefined
        compare(root.leaf.Tesmir.View.areaUid, 1)
    }

    function test_anAncestorThatNeverResolvedIsPassedOver() {
        var root = createTemporaryObject(tree, this)
        root.Tesmir.View.pageUid = 6
        compare(root.middle.Tesmir.View.screenUid, 1)
        compare(root.leaf.Tesmir.View.pageUid, 6)
    }

    function test_oneQueuedUidChangedPerTurn() {
        var root = createTemporaryObject(tree, this)
        var view = root.leaf.Tesmir.View
        spy.clear()
        spy.target = view
        spy.signalName = "uidChanged"
        view.screenUid = 2
        view.pageUid = 3
        view.areaUid = 4
        compare(spy.count, 0)
        spy.wait(5000)
        compare(spy.count, 1)
        compare(view.uid, [2, 3, 4])
    }
}
