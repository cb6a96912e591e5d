import QtQuick 2.15
import QtTest 1.2
import Corvalite 1.0 as C
import TesmirTesting 1.0
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0 as Actions
import Tesmir.Views.Trackers 1.0 as Trackers
import Tesmir.Views.Trackers.Controls 1.0 as TrackersControls

// The tracker overlays over a floor camera (the floor point (x, y) shows at (x, y) of the
// picture) and the tracker list: labels, validity, what a drag of a manual target sends.
TestCase {
    id: test
    name: "Trackers"
    when: windowShown
    width: 640
    height: 360
    visible: true

    // The picture of camera 1 of device 1 at 640 x 360.
    Item {
        id: picture
        width: 640
        height: 360
    }

    Component {
        id: trackerComponent
        Trackers.TrackerDelegate_ {
            camera: test.camera()
        }
    }
    Component {
        id: badgeComponent
        TrackersControls.TrackerValidityBadge {}
    }
    Component {
        id: manualComponent
        Trackers.ManualTrackers {
            anchors.fill: parent
            camera: test.camera()
        }
    }
    Component {
        id: predictionComponent
        Trackers.PredictionTrackers {
            anchors.fill: parent
            camera: test.camera()
        }
    }
    Component {
        id: listComponent
        Trackers.TrackerListView { height: 300 }
    }

    SignalSpy {
        id: sent
        target: Actions.Creator
        signalName: "setTargetPositionDeprecated"
    }
    SignalSpy {
        id: lastManual
        target: Actions.Creator
        signalName: "setLastManualTargetUid"
    }

    function camera() {
        return Tesmir.Show.lumivexDevices.get(1).cameras.get(1)
    }

    function init() {
        fixture.reset()
        rig.makeFloorCamera(1, 1, 640, 360)
        sent.clear()
        lastManual.clear()
    }

    function test_trackerLabels_data() {
        return [
            { tag: "9", uid: 9, label: "9" },
            { tag: "10", uid: 10, label: "A" },
            { tag: "35", uid: 35, label: "Z" },
        ]
    }
    function test_trackerLabels(data) {
        rig.setTracker(data.uid, Qt.vector3d(0.5, 0.5, 0), 1)
        const marker = createTemporaryObject(trackerComponent, picture, { tracker: Tesmir.Show.trackers.get(data.uid) })
        compare(findChild(marker, "trackerLabel").text, data.label)
    }

    function test_trackerMarkerSitsWhereTheCameraSeesItAndShowsOnlyWhileValid() {
        rig.setTracker(3, Qt.vector3d(0.25, 0.75, 0), 0.5)
        const tracker = Tesmir.Show.trackers.get(3)
        const marker = createTemporaryObject(trackerComponent, picture, { tracker: tracker })
        compare(marker.x + marker.width / 2, 160)
        compare(marker.y + marker.height / 2, 270)
        verify(marker.visible)
        compare(marker.opacity, 0, "validity 0.5 is not enough")
        rig.setTracker(3, Qt.vector3d(0.25, 0.75, 0), 0.51)
        tryCompare(marker, "opacity", 1, 5000, "it fades in")
        rig.setTracker(3, Qt.vector3d(2, 0.75, 0), 0.51)
        verify(!marker.visible, "out of the camera's sight")
    }

    function test_validityColours_data() {
        return [
            { tag: "0", validity: 0, color: "#F44336" },
            { tag: "0.5", validity: 0.5, color: "#FB8C00" },
            { tag: "1", validity: 1, color: "#4CAF50" },
            { tag: "0.25", validity: 0.25, color: Qt.rgba((0xF4 + 0xFB) / 510, (0x43 + 0x8C) / 510, (0x36 + 0x00) / 510, 1) },
        ]
    }
    function test_validityColours(data) {
        const badge = createTemporaryObject(badgeComponent, picture, { validity: data.validity })
        const image = Pixels.grab(badge)
        verify(Pixels.near(Pixels.at(image, 10, 2), data.color, 6), `${Pixels.at(image, 10, 2)}`)
        compare(badge.text, `${data.validity * 100}`, "the whole percentage")
    }

    function test_predictionMarkersFollowTheirTarget() {
        // Target 2 follows tracker 4, target 3 is placed by hand.
        Actions.Creator.assignTrackerToTarget(2, 4)
        rig.setTracker(4, Qt.vector3d(0.5, 0.5, 0), 1)
        rig.setTargetPlace(2, Qt.vector3d(0.5, 0.5, 0), Qt.vector3d(0.5, 0.5, 0.005), 0.6)
        rig.setTargetPlace(3, Qt.vector3d(0.25, 0.25, 0), Qt.vector3d(0.75, 0.25, 0), 0.1)
        const layer = createTemporaryObject(predictionComponent, picture)
        const markers = []
        for (let i = 0; i < layer.children.length; ++i) {
            if (layer.children[i].target)
                markers[layer.children[i].target.uid] = layer.children[i]
        }
        verify(!markers[2].visible, "within 0.01 of where the target is")
        verify(markers[3].visible)
        compare(markers[3].x + markers[3].width / 2, 480)
        compare(markers[3].color, Tesmir.Show.targets.get(3).color, "the colour of a manual target")
        compare(markers[3].opacity, 1, "a manual target's prediction shows whatever its validity")
        rig.setTargetPlace(2, Qt.vector3d(0.5, 0.5, 0), Qt.vector3d(0.6, 0.5, 0), 0.5)
        verify(markers[2].visible)
        compare(markers[2].color, Tesmir.Show.trackers.get(4).color, "its tracker's colour")
        tryCompare(markers[2], "opacity", 0, 5000, "an automatic target at validity 0.5 shows no prediction")
    }

    function test_manualTargetsDimWhileTheyMayNotStartADrag() {
        rig.setTargetPlace(1, Qt.vector3d(0.5, 0.5, 0), Qt.vector3d(0.5, 0.5, 0), 1)
        const layer = createTemporaryObject(manualComponent, picture)
        const marker = findChild(layer, "manualTarget1")
        compare(marker.opacity, 1)
        layer.rightClickDraggingEnabled = false
        compare(marker.opacity, 0.2)
    }

    function test_theTrackerListNamesEachTrackerAndSaysWhichWasClicked() {
        rig.setTracker(3, Qt.vector3d(0, 0, 0), 0.75)
        const list = createTemporaryObject(listComponent, picture)
        const clicked = createTemporaryObject(spyComponent, test, { target: list, signalName: "trackerClicked" })
        list.positionViewAtIndex(2, ListView.Beginning)
        const row = list.itemAtIndex(2)
        compare(findChild(row, "trackerDelegate").text, "Tracker 3")
        compare(findChild(row, "validityBadge").validity, 0.75)
        mouseClick(row)
        compare(clicked.signalArguments[0][0], Tesmir.Show.trackers.get(3))
        compare(list.currentIndex, 2)
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }
}
