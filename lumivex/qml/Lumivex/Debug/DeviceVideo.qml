import QtQuick 2.15
import Corvalite 1.0 as C
import Lumivex 1.0 as Lumivex

// The live pictures of every camera of a device side by side, each under its camera's name.
C.DebugObject {
    id: panel

    property Lumivex.Device object: null

    title: qsTr("Video")
    content: Row {
        id: row

        readonly property int count: Math.max(1, repeater.count)

        spacing: C.Style.smallSpacing

        Repeater {
            id: repeater
            model: panel.object ? panel.object.cameras : null

            Column {
                width: (row.width - (row.count - 1) * row.spacing) / row.count

                Caption {
                    width: parent.width
                    elide: Text.ElideRight
                    text: model.qtObject.name
                }
                DebugVideoOutput {
                    objectName: "deviceVideoOutput" + model.qtObject.cameraId
                    width: parent.width
                    camera: model.qtObject
                }
            }
        }
    }
}
