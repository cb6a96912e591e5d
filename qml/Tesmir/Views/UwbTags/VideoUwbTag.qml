import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Stores 1.0 as Stores

// One UWB tag over a camera picture this item covers: an icon with a status dot (red: lost;
// orange: its position too noisy; green), its serial above, and its 3D cross. Shown only once the
// tag has been measured and while its position projects into the picture.
Item {
    id: root

    required property QtObject qtObject
    required property QtObject camera
    property bool undistort: false
    property real undistortAlpha: 0
    property real amountOutside: 0
    property bool showIcon: true
    property bool showSerial: true
    property bool show3d: true

    readonly property real noiseLimit: Stores.Show.show ? Stores.Show.show.elikoPositionStdTooNoisy : 0
    readonly property real largestDeviation: Math.max(qtObject.standardDeviation.x, qtObject.standardDeviation.y,
                                                      qtObject.standardDeviation.z)
    readonly property color statusColor: !qtObject.connected ? C.Colors.red
        : largestDeviation > noiseLimit || largestDeviation < 0 ? C.Colors.orange : C.Colors.green

    visible: qtObject.measureReceivedOnce && projection.isInSight

    Tesmir.WorldPositionToCameraPosition {
        id: projection
        camera: root.camera
        worldPosition: root.qtObject.position
        amountOutside: root.amountOutside
        undistort: root.undistort
        undistortAlpha: root.undistortAlpha
    }

    C.Icon {
        id: icon
        objectName: "uwbTagIcon"
        x: projection.cameraPosition.x * root.width - width / 2
        y: projection.cameraPosition.y * root.height - height / 2
        visible: root.showIcon
        icon: C.Icons.cellphoneNfc
        color: C.Colors.white

        Rectangle {
            objectName: "uwbTagStatus"
            x: parent.width - width / 2
            y: -height / 2
            width: 10
            height: 10
            radius: 5
            color: root.statusColor
            border.width: 2
            border.color: C.Colors.white
        }
    }

    C.Label {
        objectName: "uwbTagSerial"
        x: icon.x + (icon.width - width) / 2
        y: icon.y - height
        visible: root.showSerial
        font: C.Style.textTheme.monoCaption || C.Style.textTheme.caption
        color: C.Colors.white
        text: root.qtObject.serial
        textFormat: Text.PlainText
    }

    Tesmir.UwbTag3D {
        anchors.fill: parent
        visible: root.show3d
        camera: root.camera
        worldPosition: root.qtObject.position
        lineWidth: 2
        color: C.Colors.white
        undistort: root.undistort
        undistortAlpha: root.undistortAlpha
    }
}
