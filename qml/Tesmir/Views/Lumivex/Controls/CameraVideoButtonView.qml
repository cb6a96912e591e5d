import QtQuick 2.15

// The cameras of a device as a row (or a column) of buttons with their live pictures; the
// current camera's button is highlighted.
ListView {
    id: root

    property bool horizontal: true
    property QtObject device: null
    property int currentDeviceUid: -1
    property int currentCameraUid: -1
    property real buttonWidth: 192
    property real buttonHeight: 96

    signal clicked(int deviceUid, int cameraUid)

    orientation: horizontal ? ListView.Horizontal : ListView.Vertical
    spacing: 8
    interactive: false
    implicitWidth: horizontal ? contentWidth : buttonWidth
    implicitHeight: horizontal ? buttonHeight : contentHeight

    delegate: CameraVideoButton {
        readonly property int cameraUid: model.qtObject ? model.qtObject.uid : 0
        readonly property int deviceUid: root.device ? root.device.uid : 0

        objectName: `cameraButton${cameraUid}`
        width: root.buttonWidth
        height: root.buttonHeight
        camera: model.qtObject
        highlighted: deviceUid === root.currentDeviceUid && cameraUid === root.currentCameraUid
        onClicked: root.clicked(deviceUid, cameraUid)
    }
}
