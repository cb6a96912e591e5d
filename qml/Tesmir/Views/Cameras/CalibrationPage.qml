import QtQuick 2.15
import QtQuick.Layouts 1.15
import Corvalite 1.0 as C
import Tesmir.Controls 1.0 as TC

// The calibration of `device` as seen by `camera`: its live picture, on which the points are
// placed, beside the calibration's steps (or the owner's pane), or above them where the area is
// too narrow to give the picture the pane's width. A click places the current point and moves on
// to the next one. Without a picture from the camera it says NO SIGNAL, as the camera views do.
GridLayout {
    id: root

    property QtObject device: null
    property QtObject camera: null
    property int currentPointUid: 0
    readonly property Item video: video
    // What stands beside the picture: the calibration's steps unless the owner gives more.
    property Component paneContent: calibrationSteps
    readonly property int paneWidth: 240
    readonly property bool stacked: width < 2 * paneWidth

    // The first point becomes the one a click places.
    function reloadPage() {
        const points = camera ? camera.calibrationPoints : null
        currentPointUid = points && points.count > 0 ? points.getAtModelId(0).uid : 0
    }
    // After a point is placed, the point that follows it in the list, or none after the last.
    function nextPoint(pointUid) {
        const points = camera ? camera.calibrationPoints : null
        if (!points)
            return 0
        for (let row = 0; row + 1 < points.count; ++row) {
            if (points.getAtModelId(row).uid === pointUid)
                return points.getAtModelId(row + 1).uid
        }
        return 0
    }

    columns: stacked ? 1 : 2
    rowSpacing: 0
    columnSpacing: 0
    onCameraChanged: reloadPage()

    Connections {
        target: root.camera ? root.camera.calibrationPoints : null
        function onCountChanged() { if (root.currentPointUid === 0) root.reloadPage() }
    }

    CalibrationVideo {
        id: video
        objectName: "calibrationVideo"
        Layout.fillWidth: true
        Layout.fillHeight: !root.stacked
        // A 4:3 picture across the area, half its height at most.
        Layout.preferredHeight: root.stacked ? Math.min(root.width * 3 / 4, root.height / 2) : -1
        device: root.device
        camera: root.camera
        currentPointUid: root.currentPointUid
        onPointPlaced: root.currentPointUid = root.nextPoint(pointUid)

        // Over the picture, which the fitted content leaves narrower than the item.
        C.LabelBody1 {
            anchors.centerIn: parent
            width: Math.min(parent.width, parent.contentWidth * parent.fittingZoom)
            height: Math.min(parent.height, parent.contentHeight * parent.fittingZoom)
            padding: C.Style.smallSpacing
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            visible: !root.camera
            text: qsTr("Pick a camera of the device")
        }
        // The camera's last picture goes with its device, as in the camera views.
        Loader {
            objectName: "calibrationNoSignal"
            anchors.fill: parent
            active: !!root.camera && !root.camera.frameValid
            sourceComponent: TC.NoSignalView {}
        }
    }

    TC.FlickablePane {
        objectName: "calibrationPane"
        Layout.fillHeight: true
        Layout.fillWidth: root.stacked
        // Beside a picture at least as wide as itself.
        Layout.preferredWidth: root.stacked ? -1 : Math.min(380, Math.max(root.paneWidth, root.width / 2))
        clip: true

        Loader {
            width: parent.width
            sourceComponent: root.paneContent
        }
    }

    Component {
        id: calibrationSteps

        CalibrationView {
            device: root.device
            camera: root.camera
            currentPointUid: root.currentPointUid
            onPointChosen: root.currentPointUid = pointUid
        }
    }
}
