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
// with its drag, is one undo step.
TC.Pane {
    id: root

    enum States { Idle, WaitForSplit, WaitForNewSplitAreaToBeCreated, WaitForSplitterToBeCreated, ResizeSplitView,
        WaitForMerge }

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

    property int _state: AreaView.States.Idle
    // Candidates recorded before a gesture starts (0 for none); splitter uids span 32 bits.
    property real _splitterHoveredUid: 0
    property int _splitAreaHoveredUid: 0
    property int _mergeAreaHoveredUid: 0
    property int _splittingAreaUid: 0
    property bool _splittingHorizontal: false
    property int _currentSplittingOtherAreaUid: 0
    property int _splittingOtherAreaUid: 0
    property Tesmir.AreaSplitter _splitter: null
    property real _splitterCapturedUid: 0
    // The merge keeps the pressed area whatever the pointer crosses; the target is the area under it.
    property Tesmir.Area _areaToMerge: null
    property Tesmir.Area _areaToBeMerged: null
    readonly property real pressedX: _clampedPointer().x
    readonly property real pressedY: _clampedPointer().y
    property real _startPressedX: 0
    property real _startPressedY: 0
    readonly property real splitThreshold: 24

    palette.base: Stores.Theme.backgroundColor
    on_SplitterChanged: _splitterCapturedUid = _splitter ? _splitter.uid : 0

    // The pointer, held inside the splitter's span and drag range while a splitter is held.
    function _clampedPointer() {
        const p = dragHandler.centroid.position
        const s = _splitter
        if (!s)
            return p
        const clamp = (v, lo, hi) => Math.min(Math.max(v, lo), hi)
        if (s.horizontal)
            return Qt.point(clamp(p.x, s.x * width, (s.x + s.size) * width),
                            clamp(p.y, s.minDrag * height, s.maxDrag * height))
        return Qt.point(clamp(p.x, s.minDrag * width, s.maxDrag * width),
                        clamp(p.y, s.y * height, (s.y + s.size) * height))
    }

    function _setState(state, name) {
        console.log("AreaView: " + name)
        _state = state
    }

    function updateState() {
        switch (_state) {
        case AreaView.States.Idle:
            if (!dragHandler.active)
                break
            if (_splitterHoveredUid !== 0)
                _startResize()
            else if (_splitAreaHoveredUid !== 0)
                _startWaitForSplit()
            else if (_mergeAreaHoveredUid !== 0)
                _startWaitForMerge()
            break
        case AreaView.States.WaitForSplit:
            _stepSplit()
            break
        case AreaView.States.WaitForNewSplitAreaToBeCreated:
            if (_splittingAreaUid === 0) {
                console.exception("AreaView : _splittingAreaUid is null in WaitForNewSplitAreaToBeCreated state")
                resetState()
                return
            }
            if (_splittingOtherAreaUid !== 0) {
                _setState(AreaView.States.WaitForSplitterToBeCreated, "WaitForSplitterToBeCreated")
                _lookUpNewSplitter()
                return
            }
            break
        case AreaView.States.WaitForSplitterToBeCreated:
            if (_splitter) {
                _setState(AreaView.States.ResizeSplitView, "ResizeSplitView")
                _dragSplitterToPointer()
            }
            break
        case AreaView.States.ResizeSplitView:
            if (!_splitter) {
                console.exception("AreaView: Can't ResizeSplitView if _splitter is null")
                resetState()
                return
            }
            _dragSplitterToPointer()
            break
        case AreaView.States.WaitForMerge:
            if (!dragHandler.active) {
                if (_areaToMerge && _areaToBeMerged && _areaToMerge !== _areaToBeMerged)
                    Actions.Creator.areaListMergeArea(areas.path, _areaToMerge.uid, _areaToBeMerged.uid)
                resetState()
                return
            }
            break
        default:
            console.exception(`AreaView: Unknown Area Page state ${_state}`)
        }
        if (_state !== AreaView.States.Idle && !dragHandler.active)
            resetState()
    }

    function resetState() {
        console.log("AreaView: Idle")
        if (splitters.pendingDrag) {
            if (_splitter)
                splitters.snap(_splitter.uid)
            splitters.dragDone()
        }
        _splitterHoveredUid = 0
        _splitAreaHoveredUid = 0
        _mergeAreaHoveredUid = 0
        _splittingAreaUid = 0
        _splittingHorizontal = false
        _currentSplittingOtherAreaUid = 0
        _splittingOtherAreaUid = 0
        _splitter = null
        _areaToMerge = null
        _areaToBeMerged = null
        _startPressedX = 0
        _startPressedY = 0
        _state = AreaView.States.Idle
    }

    function _recordStartPoint() {
        _startPressedX = pressedX
        _startPressedY = pressedY
    }

    function _startResize() {
        const splitter = splitters.getSplitter(_splitterHoveredUid)
        if (!splitter) {
            console.exception(`Start dragging splitter ${_splitterHoveredUid}, but it doesn't exist.`)
            return
        }
        _splitter = splitter
        _splitterHoveredUid = 0
        _setState(AreaView.States.ResizeSplitView, "ResizeSplitView")
        splitters.dragStart()
    }

    function _startWaitForSplit() {
        _splittingAreaUid = _splitAreaHoveredUid
        _setState(AreaView.States.WaitForSplit, "WaitForSplit")
        Qt.callLater(_recordStartPoint)
    }

    function _startWaitForMerge() {
        _areaToMerge = areas.get(_mergeAreaHoveredUid)
        _setState(AreaView.States.WaitForMerge, "WaitForMerge")
        Qt.callLater(_recordStartPoint)
    }

    function _stepSplit() {
        const area = areas.get(_splittingAreaUid)
        const deltaX = pressedX - _startPressedX
        const deltaY = pressedY - _startPressedY
        if (deltaX > splitThreshold && Stores.Theme.isAreaSplitVerticalAllow(area)) {
            _currentSplittingOtherAreaUid = areas.findRightViewUid(_splittingAreaUid)
            _splittingHorizontal = false
        } else if (deltaY > splitThreshold && Stores.Theme.isAreaSplitHorizontalAllow(area)) {
            _currentSplittingOtherAreaUid = areas.findBottomViewUid(_splittingAreaUid)
            _splittingHorizontal = true
        } else {
            return
        }
        _splittingOtherAreaUid = 0
        _setState(AreaView.States.WaitForNewSplitAreaToBeCreated, "WaitForNewSplitAreaToBeCreated")
        splitters.dragStart()
        const splitPosition = _splittingHorizontal ? pressedY / height : pressedX / width
        console.log(`AreaView: WaitForNewSplitAreaToBeCreated, split area uid : ${_splittingAreaUid}, horizontal : `
                    + `${_splittingHorizontal} position : ${splitPosition}`)
        Actions.Creator.areaListSplitAreaMergeableWithDrag(areas.path, _splittingAreaUid, _splittingHorizontal,
                                                           splitPosition, splitters.dragUid)
    }

    function _lookUpNewSplitArea() {
        if (_state !== AreaView.States.WaitForNewSplitAreaToBeCreated)
            return
        if (_splittingAreaUid === 0) {
            console.exception("AreaView in WaitForNewSplitAreaToBeCreated, but _splittingAreaUid is null")
            resetState()
            return
        }
        const other = _splittingHorizontal ? areas.findBottomViewUid(_splittingAreaUid)
                                           : areas.findRightViewUid(_splittingAreaUid)
        if (other !== 0 && other !== _currentSplittingOtherAreaUid) {
            _splittingOtherAreaUid = other
            updateState()
        }
    }

    // The splitter may come before or after the new area is found, depending on which list
    // rebuilds first: it is looked up at both moments.
    function _lookUpNewSplitter() {
        if (_state !== AreaView.States.WaitForSplitterToBeCreated)
            return
        if (_splittingAreaUid === 0 || _splittingOtherAreaUid === 0) {
            console.exception(`AreaView in WaitForSplitterToBeCreated, but _splittingAreaUid is ${_splittingAreaUid} `
                              + `and _splittingOtherAreaUid is ${_splittingOtherAreaUid}`)
            resetState()
            return
        }
        const uid = splitters.getSplitterUidBetween(_splittingAreaUid, _splittingOtherAreaUid)
        const splitter = splitters.getSplitter(uid)
        if (!splitter)
            return
        _splitter = splitter
        updateState()
    }

    function _dragSplitterToPointer() {
        if (_state !== AreaView.States.ResizeSplitView || !_splitter) {
            console.exception(_splitter ? `Can't drag splitter in state ${root._state}` : "Can't drag splitter with null uid")
            resetState()
            return
        }
        splitters.drag(_splitter.uid, _splitter.horizontal ? pressedY / height : pressedX / width)
    }

    function _followSplitter() {
        console.log(`Reevaluate split handle ${_splitterCapturedUid}`)
        const splitter = splitters.getSplitter(_splitterCapturedUid)
        console.log(`New split handle is ${splitter}`)
        if (splitter)
            _splitter = splitter
        else
            updateState()
    }

    function _onMergeHoverStarted(uid) {
        if (_state !== AreaView.States.WaitForMerge) {
            console.exception(`area to merge hovered called, but state is ${root._state}`)
            resetState()
            return
        }
        if (_areaToMerge && uid !== _areaToMerge.uid)
            _areaToBeMerged = areas.get(uid)
    }

    function _onMergeHoverExited(uid) {
        if (_state !== AreaView.States.WaitForMerge) {
            console.exception(`area to merge selected called, but state is ${root._state}`)
            resetState()
            return
        }
        if (_areaToBeMerged && _areaToBeMerged.uid === uid)
            _areaToBeMerged = null
    }

    function _clearSplitCandidate(uid) {
        if (_splitAreaHoveredUid === uid)
            _splitAreaHoveredUid = 0
    }

    function _clearMergeCandidate(uid) {
        if (_mergeAreaHoveredUid === uid)
            _mergeAreaHoveredUid = 0
    }

    function _clearSplitterCandidate(uid) {
        if (_splitterHoveredUid === uid)
            _splitterHoveredUid = 0
    }

    Model.UserPageViewReference { id: pageRef }

    Connections {
        target: root._splitter
        function onUidChanged() { Qt.callLater(root._followSplitter) }
    }
    Connections {
        target: root.areas
        function onObjectInserted() {
            if (root._state === AreaView.States.WaitForNewSplitAreaToBeCreated)
                Qt.callLater(root._lookUpNewSplitArea)
            else if (root._state !== AreaView.States.Idle)
                root.resetState()
        }
        function onObjectRemoved() {
            if (root._state === AreaView.States.Idle)
                root.resetState()
        }
        function onLayoutChanged() {
            if (root._state === AreaView.States.WaitForSplit || root._state === AreaView.States.WaitForMerge)
                root.resetState()
        }
    }
    Connections {
        target: root.splitters
        function onObjectInserted() {
            root._splitterHoveredUid = 0
            if (root._state === AreaView.States.WaitForSplitterToBeCreated)
                Qt.callLater(root._lookUpNewSplitter)
            else if (root._state !== AreaView.States.Idle
                     && root._state !== AreaView.States.WaitForNewSplitAreaToBeCreated)
                root.resetState()
        }
        function onObjectRemoved() {
            root._splitterHoveredUid = 0
            if (root._state !== AreaView.States.Idle)
                root.resetState()
        }
        function onPopulated() { root._splitterHoveredUid = 0 }
    }

    Actions.DisableUndoRedoBindings { when: root._state !== AreaView.States.Idle }

    Shortcut {
        sequences: [StandardKey.Cancel, "Esc", "Back", "Backspace"]
        context: Qt.ApplicationShortcut
        enabled: root._state !== AreaView.States.Idle
        onActivated: root.resetState()
        onActivatedAmbiguously: root.resetState()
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
            dragThreshold: root._splitter || root._splitterHoveredUid !== 0 ? 2 : 4
            onActiveChanged: root.updateState()
            onCentroidChanged: {
                if (active && (root._state === AreaView.States.WaitForSplit
                               || root._state === AreaView.States.ResizeSplitView))
                    Qt.callLater(root.updateState)
            }
        }

        AreaRepeater {
            areas: root.areas
            areaControlsEnabled: root._state === AreaView.States.Idle
            onSplitButtonPressed: function(uid) {
                if (root._splitAreaHoveredUid === 0)
                    root._splitAreaHoveredUid = uid
            }
            // The buttons lose press and hover when the view's drag takes the pointer over: the
            // candidate stays until the drag has started.
            onSplitButtonReleased: function(uid) { Qt.callLater(root._clearSplitCandidate, uid) }
            onMergeButtonPressed: function(uid) {
                if (root._mergeAreaHoveredUid === 0)
                    root._mergeAreaHoveredUid = uid
            }
            onMergeButtonReleased: function(uid) { Qt.callLater(root._clearMergeCandidate, uid) }
        }
        SplitterRepeater {
            splitters: root.editMode ? root.splitters : null
            pressedSplitter: root._splitter
            enabled: root._state === AreaView.States.Idle || root._state === AreaView.States.ResizeSplitView
            onPressed: function(uid) {
                if (root._splitterHoveredUid === 0 && root._state === AreaView.States.Idle)
                    root._splitterHoveredUid = uid
            }
            onReleased: function(uid) { Qt.callLater(root._clearSplitterCandidate, uid) }
        }
        Loader {
            anchors.fill: parent
            active: root._state === AreaView.States.WaitForMerge
            sourceComponent: Item {
                MergeOverlayRepeater {
                    areas: root.areas
                    areaToMerge: root._areaToMerge
                    padding: Stores.Theme.areaPadding
                    pointer: Qt.point(root.pressedX, root.pressedY)
                    onHoverStarted: function(uid) { root._onMergeHoverStarted(uid) }
                    onHoverExited: function(uid) { root._onMergeHoverExited(uid) }
                }
            }
        }
    }
}
