import QtQuick 2.15
import SortFilterProxyModel 0.2
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0 as Actions
import Tesmir.Controls 1.0 as TC
import Tesmir.Model 1.0 as Model
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.Areas 1.0 as Areas
import Tesmir.Views.Cameras 1.0 as Cameras
import Tesmir.Views.Lumivex.Controls 1.0 as LC

// The live picture of one camera with the tracking results drawn over it, zoomable. The camera
// shown and the action-area switch are the area's view state, the display switches the show's:
// the view changes them only through actions.
Areas.View {
    id: view

    readonly property QtObject cameraVideoView: area ? area.cameraVideo : null
    readonly property QtObject lumivexDevices: Stores.Show.lumivexDevices
    readonly property QtObject lumivexDevice: devices.currentDevice
    readonly property QtObject lumivexCamera: devices.currentCamera
    property bool zoomInteractive: true
    property real randomMaskCounter: 0
    readonly property int deviceUid: cameraVideoView ? cameraVideoView.deviceUid : 0
    readonly property int cameraUid: cameraVideoView ? cameraVideoView.cameraUid : 0
    // The camera's place now: the view follows its camera when the camera is given another id,
    // so its highlight and results follow it too, not the camera that takes the old id.
    readonly property int shownCameraUid: lumivexCamera ? lumivexCamera.uid : cameraUid
    readonly property bool undistort: Tesmir.Show.lumivexDisplayUndistort
    readonly property real undistortAlpha: Tesmir.Show.lumivexDisplayUndistortAlpha
    readonly property alias video: video
    readonly property alias cameraButtons: cameraButtons

    function selectCamera(deviceUid, cameraUid) {
        if (!cameraVideoView)
            return
        Actions.Creator.cameraVideoViewSelectLumivexCamera(cameraVideoView.path, deviceUid, cameraUid)
        // The uid picked may be the one held already, its camera given another id since and
        // followed: the view then shows the camera that came at the uid.
        const picked = lumivexDevice && view.deviceUid === deviceUid && view.cameraUid === cameraUid
            ? lumivexDevice.cameras.get(cameraUid) : null
        if (picked)
            devices.currentCameraRef.ref = picked
    }

    onLumivexCameraChanged: randomMaskCounter = Math.random()

    Connections {
        target: view.lumivexCamera
        function onMaskChanged() { view.randomMaskCounter = Math.random() }
    }

    Model.LumivexDeviceListModel {
        id: devices
        lumivexDevices: view.lumivexDevices
        currentDeviceUid: view.deviceUid
        currentCameraUid: view.cameraUid
        sorters: RoleSorter {
            roleName: "connectRequested"
            sortOrder: Qt.DescendingOrder
        }
    }

    // This camera's lists of each result model.
    Tesmir.Detection2DCameraModelReference {
        id: detectionsRef
        model: Tesmir.Application.detection2DModel
        deviceUid: view.deviceUid
        cameraUid: view.shownCameraUid
    }
    Tesmir.Detection2DCameraModelReference {
        id: poseDetectionsRef
        model: Tesmir.Application.poseDetection2DModel
        deviceUid: view.deviceUid
        cameraUid: view.shownCameraUid
    }
    Tesmir.Track2DCameraModelReference {
        id: tracksRef
        model: Tesmir.Application.track2DModel
        deviceUid: view.deviceUid
        cameraUid: view.shownCameraUid
    }
    Tesmir.Track2DCameraModelReference {
        id: poseTracksRef
        model: Tesmir.Application.poseTrack2DModel
        deviceUid: view.deviceUid
        cameraUid: view.shownCameraUid
    }
    Tesmir.Detection3DCameraModelReference {
        id: detections3DRef
        model: Tesmir.Application.detection3DModel
        deviceUid: view.deviceUid
        monoCameraUid: view.shownCameraUid
        leftCameraUid: view.shownCameraUid
        rightCameraUid: view.shownCameraUid
    }
    Tesmir.KeypointCameraModelReference {
        id: keypointsRef
        model: Tesmir.Application.poseKeypointModel
        deviceUid: view.deviceUid
        cameraUid: view.shownCameraUid
    }

    header: CameraVideoHeader {
        cameraView: view
    }

    leftPanelItem: Cameras.DeviceListView {
        implicitWidth: 256
        model: devices
        currentIndex: devices.currentIndex
        selectedCamera: view.lumivexCamera
        onDeviceClicked: view.selectCamera(device.uid, 1)
        onCameraClicked: view.selectCamera(device.uid, camera.uid)
    }

    Rectangle {
        anchors.fill: parent
        color: "black"

        Rectangle {
            objectName: "maskBackground"
            anchors.fill: parent
            visible: Tesmir.Show.lumivexShowMask && !!view.lumivexCamera && view.lumivexCamera.maskValid
            color: Tesmir.Show.lumivexShowMaskColor
            opacity: Tesmir.Show.lumivexShowMaskAlpha
        }
    }

    LC.ZoomableCameraVideo {
        id: video
        objectName: "zoomableVideo"
        anchors.fill: parent
        camera: view.lumivexCamera
        interactive: view.zoomInteractive
        undistort: view.undistort
        undistortAlpha: view.undistortAlpha
        videoContent: VideoOverlays {
            camera: view.lumivexCamera
            undistort: view.undistort
            undistortAlpha: view.undistortAlpha
            showActionAreas: !!view.cameraVideoView && view.cameraVideoView.showActionAreas
            maskCounter: view.randomMaskCounter
            detections: detectionsRef.ref
            poseDetections: poseDetectionsRef.ref
            tracks: tracksRef.ref
            poseTracks: poseTracksRef.ref
            detections3D: detections3DRef.ref
            keypointModels: keypointsRef.ref
        }
    }

    Loader {
        objectName: "noSignal"
        anchors.fill: parent
        active: !view.lumivexCamera || !view.lumivexCamera.frameValid
        sourceComponent: TC.NoSignalView {
            // Clear of the camera buttons laid over it.
            readonly property bool buttons: cameraButtons.visible && cameraButtons.count > 0
            readonly property int position: cameraButtons.position

            clearTop: buttons && position === Tesmir.Position.Top ? cameraButtons.y + cameraButtons.height : 0
            clearBottom: buttons && position === Tesmir.Position.Bottom ? view.height - cameraButtons.y : 0
            clearLeft: buttons && position === Tesmir.Position.Left ? cameraButtons.x + cameraButtons.width : 0
            clearRight: buttons && !cameraButtons.horizontal && position !== Tesmir.Position.Left
                        ? view.width - cameraButtons.x : 0
        }
    }

    LC.CameraVideoButtonView {
        id: cameraButtons
        objectName: "cameraButtons"

        readonly property int position: Stores.Show.cameraButtonViewPosition

        horizontal: position === Tesmir.Position.Top || position === Tesmir.Position.Bottom
        x: horizontal ? (view.width - width) / 2 : position === Tesmir.Position.Left ? 24 : view.width - width - 24
        y: !horizontal ? (view.height - height) / 2 : position === Tesmir.Position.Top ? 24 : view.height - height - 24
        width: Math.min(implicitWidth, view.width)
        height: Math.min(implicitHeight, view.height)
        visible: view.width > 500
        buttonWidth: 96
        device: view.lumivexDevice
        model: Model.LumivexCameraListPositionSorted {
            cameras: view.lumivexDevice ? view.lumivexDevice.cameras : null
        }
        currentDeviceUid: view.deviceUid
        currentCameraUid: view.shownCameraUid
        onClicked: view.selectCamera(deviceUid, cameraUid)
    }
}
