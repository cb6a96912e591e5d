import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0 as Actions
import Tesmir.Controls 1.0 as TC
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.Cameras 1.0 as Cameras
import Lumivex 1.0 as Lumivex
import Lumivex.Debug 1.0 as LumivexDebug

// The camera devices page of the show explorer: the devices with their cameras, the picked
// camera's live picture on which its calibration points are placed, and its calibration, image,
// network and mask sections. Picking is one undoable step; adding, deleting, connecting and the
// network settings are for admin mode.
ObjectExplorerView {
    id: view

    readonly property bool admin: !!Stores.Show.show && Stores.Show.show.admin
    readonly property QtObject devices: Stores.Show.lumivexDevices
    readonly property int deviceUid: showExplorerView ? showExplorerView.deviceUid : 0
    readonly property int cameraUid: showExplorerView ? showExplorerView.cameraUid : 0
    readonly property QtObject device: deviceReference.ref
    // The camera at the picked uid, followed when it is given another id, as the camera views do.
    readonly property QtObject camera: device && cameraUid > 0 ? cameraReference.ref : null
    readonly property alias calibrationPage: calibration

    function pickDevice(device) {
        if (showExplorerView && device)
            Actions.Creator.showExplorerViewSelectLumivexDevice(showExplorerView.path, device.uid)
    }
    function pickCamera(device, camera) {
        if (!showExplorerView || !device || !camera)
            return
        Actions.Creator.showExplorerViewSelectLumivexCamera(showExplorerView.path, device.uid, camera.uid)
        // The uid picked may be the one held already, its camera given another id since and
        // followed: the page then shows the camera that came at the uid.
        if (view.device === device && view.cameraUid === camera.uid)
            cameraReference.ref = camera
    }

    headerText: qsTr("Camera Devices")

    Cameras.InspectorEditor { id: inspectorEditor }

    Lumivex.DeviceReference {
        id: deviceReference
        list: view.devices
        uid: view.deviceUid
    }
    Lumivex.CameraReference {
        id: cameraReference
        list: view.device ? view.device.cameras : null
        uid: view.device ? view.cameraUid : 0
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        ColumnLayout {
            Layout.fillHeight: true
            // A third of a narrow page, from 160 up: the calibration's pane beside it keeps its buttons whole.
            Layout.preferredWidth: 208
            Layout.maximumWidth: Math.min(208, Math.max(160, parent.width / 3))
            spacing: 0

            Cameras.DeviceListView {
                objectName: "deviceList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                model: view.devices
                selectedCamera: view.camera
                Component.onCompleted: currentIndex = Qt.binding(() => deviceReference.modelId)
                onDeviceClicked: view.pickDevice(device)
                onCameraClicked: view.pickCamera(device, camera)
            }
            Row {
                C.FlatButton {
                    objectName: "addDeviceButton"
                    icon.source: C.Icons.plusCircleOutline
                    text: qsTr("Add")
                    enabled: view.admin
                    onClicked: Actions.Creator.lumivexDeviceListAppend(view.devices.path, {})
                }
                C.ToolButton {
                    objectName: "deleteDeviceButton"
                    icon.source: C.Icons.trashCanOutline
                    enabled: view.admin && !!view.device
                    T.ToolTip.visible: hovered
                    T.ToolTip.text: qsTr("Delete Device")
                    onClicked: Actions.Creator.lumivexDeviceListErase(view.devices.path, view.device.uid)
                }
            }
        }

        C.LabelBody1 {
            objectName: "noCamera"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !view.device
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: qsTr("No device picked")
        }

        Cameras.CalibrationPage {
            id: calibration
            objectName: "calibrationPage"
            Layout.fillWidth: true
            Layout.fillHeight: true
            // A device without cameras yet still shows its network section, to be connected.
            visible: !!view.device
            device: view.device
            camera: view.camera
            paneContent: sections
        }
    }

    Component {
        id: sections

        Column {
            ExpandableCategory {
                objectName: "calibrationSection"
                width: parent.width
                title: qsTr("Calibration")
                onClicked: expanded = !expanded
                delegate: Cameras.CalibrationView {
                    device: view.device
                    camera: view.camera
                    currentPointUid: calibration.currentPointUid
                    onPointChosen: calibration.currentPointUid = pointUid
                }
            }
            ExpandableCategory {
                objectName: "imageSection"
                width: parent.width
                title: qsTr("Image")
                onClicked: expanded = !expanded
                delegate: Cameras.CameraImageView {
                    device: view.device
                    camera: view.camera
                }
            }
            ExpandableCategory {
                objectName: "networkSection"
                width: parent.width
                title: qsTr("Network")
                onClicked: expanded = !expanded
                delegate: Cameras.DeviceNetworkView {
                    device: view.device
                    admin: view.admin
                }
            }
            ExpandableCategory {
                objectName: "inspectorSection"
                width: parent.width
                title: qsTr("Inspector")
                expanded: false
                enabled: view.admin
                onClicked: expanded = !expanded
                delegate: LumivexDebug.Device {
                    object: view.device
                    editor: inspectorEditor
                }
            }
            ExpandableCategory {
                objectName: "maskSection"
                width: parent.width
                title: qsTr("Mask")
                onClicked: expanded = !expanded
                delegate: Cameras.CameraMaskView {
                    device: view.device
                    camera: view.camera
                }
            }
        }
    }
}
