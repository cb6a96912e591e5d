import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir.Actions 1.0 as Actions
import Tesmir.PropertyField 1.0 as PF

// How `camera` makes its picture: its colour gains, its gain control (static between two bounds,
// dynamic, or calibrated once on the current picture) and its region of interest. Each edit is
// one command on the camera.
Column {
    id: root

    property QtObject device: null
    property QtObject camera: null
    readonly property bool ready: !!device && !!camera
    readonly property var gains: [
        { key: "redGain", label: qsTr("Red Gain"), action: "setCameraRedGain" },
        { key: "greenGain", label: qsTr("Green Gain"), action: "setCameraGreenGain" },
        { key: "blueGain", label: qsTr("Blue Gain"), action: "setCameraBlueGain" }
    ]

    function setStatic(lowerBound, upperBound) {
        Actions.Creator.setCameraAgcStatic(device.uid, camera.uid, lowerBound, upperBound)
    }

    enabled: ready

    Repeater {
        model: root.gains

        PF.NumberPropertyField {
            objectName: modelData.key
            width: root.width
            labelText: modelData.label
            from: 1
            to: 100
            stepSize: 1
            decimalCount: 2
            value: root.camera ? root.camera[modelData.key] : 1
            onValueAccepted: Actions.Creator[modelData.action](root.device.uid, root.camera.uid, value)
        }
    }

    PF.SwitchPropertyField {
        objectName: "agcStatic"
        width: root.width
        labelText: qsTr("Agc Static")
        value: !!root.camera && root.camera.agcStatic
        onValueAccepted: {
            if (value)
                root.setStatic(root.camera.agcLowerBound, root.camera.agcUpperBound)
            else
                Actions.Creator.setCameraAgcDynamic(root.device.uid, root.camera.uid)
        }
    }
    PF.NumberPropertyField {
        objectName: "agcLowerBound"
        width: root.width
        labelText: qsTr("Lower Bound")
        from: 0.3
        to: 0.4
        stepSize: 0.001
        decimalCount: 3
        value: root.camera ? root.camera.agcLowerBound : 0.3
        onValueAccepted: root.setStatic(value, Math.max(value, root.camera.agcUpperBound))
    }
    PF.NumberPropertyField {
        objectName: "agcUpperBound"
        width: root.width
        labelText: qsTr("Upper Bound")
        from: 0.3
        to: 0.4
        stepSize: 0.001
        decimalCount: 3
        value: root.camera ? root.camera.agcUpperBound : 0.4
        onValueAccepted: root.setStatic(Math.min(value, root.camera.agcLowerBound), value)
    }
    C.FlatButton {
        objectName: "agcAutoButton"
        x: C.Style.largeSpacing
        text: qsTr("Calibrate Agc On This Picture")
        onClicked: Actions.Creator.autoCalibrateCameraAgc(root.device.uid, root.camera.uid)
    }

    C.LabelSubtitle1 {
        leftPadding: C.Style.largeSpacing
        text: qsTr("Region of interest")
    }
    RoiEditor {
        objectName: "roiEditor"
        x: C.Style.largeSpacing
        width: root.width - 2 * C.Style.largeSpacing
        height: implicitHeight
        device: root.device
        camera: root.camera
    }
}
