import QtQuick 2.15
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0 as Actions
import Tesmir.Controls 1.0 as TC
import Tesmir.Model 1.0 as Model
import Tesmir.Stores 1.0 as Stores

// The areas of the window's current page. In edit mode the user reshapes the page with three
// pointer gestures: drag a splitter handle (resize), drag from an area's split button to the
// right or down (split, then move the new boundary until release), drag from an area's merge
// button onto a neighbour (merge). Each gesture ends in undoable commands; a resize, or a split
// with its drag, is one undo step. `gesture` follows the pointer and decides; the view dispatches.
TC.Pane {
    id: root

    // The page laid out: the screen's current page, or the page of this uid when above 0.
    property int pageUid: 0
    readonly property bool editMode: Stores.Station.editAreaEnabled
    readonly property QtObject userPage: pageRef.ref
    readonly property QtObject areas: userPage ? userPage.areas : null
    readonly property Tesmir.AreaSplitterList splitters: Tesmir.AreaSplitterList {
        areas: root.areas
        controller: Stores.Show.controller
        enabled: root.editMode
        minWidth: Math.max(Stores.Theme.areaHorizontalSnapSize, (128 + Stores.Theme.areaPadding) / root.width)
        minHeight: Math.max(Stores.Theme.areaVerticalSnapSize, (48 + Stores.Theme.areaPadding) / root.height)
        snapHorizontalInterval: Stores.Theme.areaHorizontalSnapSize
        snapVerticalInterval: Stores.Theme.areaVerticalSnapSize
    }

    readonly property Tesmir.AreaGesture gesture: Tesmir.AreaGesture {
        areas: root.areas
        splitters: root.splitters
        viewSize: Qt.size(root.width, root.height)
        minSplitWidth: Stores.Theme.areaMinSplitWidth
        minSplitHeight: Stores.Theme.areaMinSplitHeight
        active: dragHandler.active
        pointer: dragHandler.centroid.position
        onSplitRequested: function(areaUid, horizontal, position, dragUid) {
            Actions.Creator.areaListSplitAreaMergeableWithDrag(root.areas.path, areaUid, horizontal, position, dragUid)
        }
        onMergeRequested: function(fromAreaUid, toAreaUid) {
            Actions.Creator.areaListMergeArea(root.areas.path, fromAreaUid, toAreaUid)
        }
    }
    readonly property bool _idle: gesture.state === Tesmir.AreaGesture.Idle

    palette.base: Stores.Theme.backgroundColor

    Model.UserPageViewReference {
        id: pageRef
        uid: root.pageUid > 0 ? root.pageUid : userScreenRef.ref ? userScreenRef.ref.currentPageUid : 0
    }

    Actions.DisableUndoRedoBindings { when: !root._idle }

    Shortcut {
        sequences: [StandardKey.Cancel, "Esc", "Back", "Backspace"]
        context: Qt.ApplicationShortcut
        enabled: !root._idle
        onActivated: root.gesture.cancel()
        onActivatedAmbiguously: root.gesture.cancel()
    }

    Item {
        id: layout
        anchors.fill: parent

        // Under everything it holds: the buttons and handles take their press as usual, and the
        // drag takes the pointer over once it passes the threshold.
        DragHandler {
            id: dragHandler
            target: null
            enabled: root.editMode
            dragThreshold: root.gesture.dragThreshold
        }

        AreaRepeater {
            areas: root.areas
            areaControlsEnabled: root._idle
            onSplitButtonPressed: function(uid) { root.gesture.pressSplitButton(uid) }
            onSplitButtonReleased: function(uid) { root.gesture.releaseSplitButton(uid) }
            onMergeButtonPressed: function(uid) { root.gesture.pressMergeButton(uid) }
            onMergeButtonReleased: function(uid) { root.gesture.releaseMergeButton(uid) }
        }
        SplitterRepeater {
            splitters: root.editMode ? root.splitters : null
            pressedSplitter: root.gesture.splitter
            enabled: root._idle || root.gesture.state === Tesmir.AreaGesture.ResizeSplitView
            onPressed: function(uid) { root.gesture.pressSplitter(uid) }
            onReleased: function(uid) { root.gesture.releaseSplitter(uid) }
        }
        Loader {
            anchors.fill: parent
            active: root.gesture.state === Tesmir.AreaGesture.WaitForMerge
            sourceComponent: Item {
                MergeOverlayRepeater {
                    areas: root.areas
                    areaToMerge: root.gesture.areaToMerge
                    padding: Stores.Theme.areaPadding
                    pointer: root.gesture.pressedPoint
                    onHoverStarted: function(uid) { root.gesture.enterMergeTarget(uid) }
                    onHoverExited: function(uid) { root.gesture.leaveMergeTarget(uid) }
                }
            }
        }
    }
}
