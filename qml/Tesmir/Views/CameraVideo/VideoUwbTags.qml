import QtQuick 2.15
import Tesmir 1.0 as Tesmir

// The show's UWB tags over a camera's picture (this item has the picture's size), drawn by the
// UWB views' tag marker; nothing in a build without those views.
Item {
    id: root

    property QtObject camera: null
    property bool undistort: false
    property real undistortAlpha: 0
    property real amountOutside: 0

    readonly property Component _marker: {
        const component = Qt.createComponent("qrc:/Tesmir/Views/UwbTags/VideoUwbTag.qml")
        if (component.status === Component.Ready)
            return component
        console.info(`No UWB tag marker in this build: ${component.errorString()}`)
        return null
    }

    Repeater {
        model: root._marker && root.visible && Tesmir.Show.uwb ? Tesmir.Show.uwb.tags : null

        Item {
            id: slot

            anchors.fill: parent

            Component.onCompleted: {
                const marker = root._marker.createObject(slot, { qtObject: model.qtObject, camera: root.camera })
                marker.undistort = Qt.binding(() => root.undistort)
                marker.undistortAlpha = Qt.binding(() => root.undistortAlpha)
                marker.amountOutside = Qt.binding(() => root.amountOutside)
                marker.camera = Qt.binding(() => root.camera)
            }
        }
    }
}
