import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir.Actions 1.0 as Actions
import Tesmir.PropertyField 1.0 as PF

// How a device is calibrated: the layout of markers on the floor, where `camera` sees each of
// them (`currentPointUid` is the point a click on the video places next), the device's world
// position, and the project, compute, export and import steps. Every edit is an action.
Column {
    id: root

    property QtObject device: null
    property QtObject camera: null
    property int currentPointUid: 0
    readonly property QtObject layout: device ? device.calibrationLayout : null

    signal pointChosen(int pointUid)

    function setRectangle(origin, width, depth) {
        Actions.Creator.setDeviceCalibrationLayoutRectangle(device.uid, origin.x, origin.y, origin.z, width, depth)
    }
    function setWorldPosition(position, rotation) {
        Actions.Creator.setDeviceWorldPosition(device.uid, position.x, position.y, position.z,
                                               rotation.x, rotation.y, rotation.z)
    }
    function vector2(v) {
        return v.x.toFixed(3) + ", " + v.y.toFixed(3)
    }

    enabled: !!device

    C.LabelSubtitle1 {
        leftPadding: C.Style.largeSpacing
        text: qsTr("Layout Rectangle")
    }
    PF.Vector3DPropertyField {
        objectName: "layoutOrigin"
        width: root.width
        labelText: qsTr("Origin")
        unit: "m"
        stepSize: 0.01
        dragScale: 0.01
        value: root.layout ? root.layout.origin : Qt.vector3d(0, 0, 0)
        onValueAccepted: root.setRectangle(value, root.layout.width, root.layout.depth)
    }
    PF.NumberPropertyField {
        objectName: "layoutWidth"
        width: root.width
        labelText: qsTr("Width")
        unit: "m"
        from: 0.1
        to: 100
        stepSize: 0.1
        value: root.layout ? root.layout.width : 0
        onValueAccepted: root.setRectangle(root.layout.origin, value, root.layout.depth)
    }
    PF.NumberPropertyField {
        objectName: "layoutDepth"
        width: root.width
        labelText: qsTr("Depth")
        unit: "m"
        from: 0.1
        to: 100
        stepSize: 0.1
        value: root.layout ? root.layout.depth : 0
        onValueAccepted: root.setRectangle(root.layout.origin, root.layout.width, value)
    }

    C.LabelSubtitle1 {
        leftPadding: C.Style.largeSpacing
        text: qsTr("Points")
    }
    C.LabelCaption {
        width: root.width
        leftPadding: C.Style.largeSpacing
        rightPadding: C.Style.largeSpacing
        wrapMode: Text.WordWrap
        visible: !root.camera || root.camera.calibrationPoints.count === 0
        text: qsTr("Set the layout rectangle, then click each point where the camera sees its marker.")
    }
    Repeater {
        model: root.camera ? root.camera.calibrationPoints : null

        C.ItemDelegate {
            readonly property QtObject point: model.qtObject

            objectName: `pointRow${point ? point.uid : 0}`
            width: root.width
            highlighted: !!point && point.uid === root.currentPointUid
            text: point ? qsTr("Point %1 : %2").arg(point.uid).arg(root.vector2(point.position)) : ""
            onClicked: root.pointChosen(point.uid)
        }
    }
    PF.SwitchPropertyField {
        objectName: "linkedCalibration"
        width: root.width
        labelText: qsTr("Linked Calibration")
        value: !!root.camera && root.camera.linkedCalibration
        enabled: !!root.camera
        onValueAccepted: Actions.Creator.setCameraLinkedCalibration(root.device.uid, root.camera.uid, value)
    }

    C.LabelSubtitle1 {
        leftPadding: C.Style.largeSpacing
        text: qsTr("World Position")
    }
    PF.Vector3DPropertyField {
        objectName: "worldPosition"
        width: root.width
        labelText: qsTr("Position")
        unit: "m"
        stepSize: 0.01
        dragScale: 0.01
        value: root.device ? root.device.position : Qt.vector3d(0, 0, 0)
        onValueAccepted: root.setWorldPosition(value, root.device.rotation)
    }
    PF.Vector3DPropertyField {
        objectName: "worldRotation"
        width: root.width
        labelText: qsTr("Rotation")
        unit: "°"
        from: -360
        to: 360
        value: root.device ? root.device.rotation : Qt.vector3d(0, 0, 0)
        onValueAccepted: root.setWorldPosition(root.device.position, value)
    }

    Flow {
        width: root.width
        leftPadding: C.Style.largeSpacing
        spacing: C.Style.smallSpacing

        C.FlatButton {
            objectName: "projectButton"
            text: qsTr("Project Points")
            onClicked: Actions.Creator.projectCalibrationPoints(root.device.uid)
        }
        C.FlatButton {
            objectName: "computeButton"
            text: qsTr("Compute Position")
            onClicked: Actions.Creator.computeDevicePosition(root.device.uid)
        }
        C.FlatButton {
            objectName: "exportCalibrationButton"
            icon.source: C.Icons.export_
            text: qsTr("Export")
            onClicked: Actions.Creator.showDialogExportLumivexDeviceCalibration(root.device.path)
        }
        C.FlatButton {
            objectName: "importCalibrationButton"
            icon.source: C.Icons.import_
            text: qsTr("Import")
            onClicked: Actions.Creator.showDialogImportLumivexDeviceCalibration(root.device.path)
        }
    }
}
