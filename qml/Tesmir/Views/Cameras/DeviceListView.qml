import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C
import Tesmir.Controls 1.0 as TC

// The camera devices, each with its cameras under it; the current device and the selected
// camera are highlighted. Names come from the show and the LAN: plain text.
ListView {
    id: root

    property QtObject selectedCamera: null

    signal deviceClicked(QtObject device)
    signal cameraClicked(QtObject device, QtObject camera)

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    spacing: C.Style.smallSpacing
    T.ScrollIndicator.vertical: C.ScrollIndicator {}

    delegate: Column {
        id: entry

        readonly property QtObject device: model.qtObject

        width: ListView.view.width

        TC.ItemDelegate {
            objectName: `device${entry.device ? entry.device.uid : 0}`
            width: parent.width
            highlighted: entry.ListView.isCurrentItem
            icon.source: C.Icons.cameraOutline
            text: entry.device && entry.device.name !== "" ? entry.device.name : qsTr("Device %1").arg(index + 1)
            onClicked: root.deviceClicked(entry.device)
        }

        Repeater {
            model: entry.device ? entry.device.cameras : null

            TC.ItemDelegate {
                readonly property QtObject camera: model.qtObject

                objectName: `camera${camera ? camera.uid : 0}`
                width: entry.width
                leftPadding: C.Style.largeSpacing * 2
                highlighted: !!camera && camera === root.selectedCamera
                text: camera && camera.name !== "" ? camera.name : qsTr("Camera %1").arg(camera ? camera.uid : 0)
                onClicked: root.cameraClicked(entry.device, camera)
            }
        }
    }
}
