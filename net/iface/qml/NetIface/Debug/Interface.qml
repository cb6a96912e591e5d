import QtQuick 2.15
import Corvalite 1.0 as C
import NetIface 1.0 as NetIface

// The debug panel of one network interface: its description, its flags and its addresses.
C.DebugObject {
    id: root

    property NetIface.Interface object: null

    title: object ? object.toString() : "Interface null"
    content: Column {
        id: column

        C.LabelCaption {
            width: column.width
            text: "interfaceType : " + (root.object ? NetIface.Type.toString(root.object.type) : "")
            elide: Text.ElideRight
        }
        Repeater {
            model: ["name", "hardwareAddress", "humanReadableName", "maximumTransmissionUnit"]
            C.LabelCaption {
                width: column.width
                text: modelData + " : " + (root.object ? root.object[modelData] : "")
                elide: Text.ElideRight
            }
        }
        Repeater {
            model: ["isUp", "isRunning", "canBroadcast", "isLoopBack", "isPointToPoint", "canMulticast", "isPresent"]
            C.LabelCaption {
                readonly property bool flag: root.object !== null && root.object[modelData]
                width: column.width
                text: modelData + " : " + (root.object ? flag : "")
                color: flag ? C.Style.green : C.Style.red
                elide: Text.ElideRight
            }
        }
        Repeater {
            model: root.object ? root.object.addresses : null
            Address {
                width: column.width
                object: model.qtObject
            }
        }
    }
}
