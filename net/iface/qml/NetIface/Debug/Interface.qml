import QtQuick 2.15
import DebugView 1.0
import NetIface 1.0 as NetIface

// The debug panel of one network interface: its description, its flags and its addresses.
DebugFrame {
    id: root

    property NetIface.Interface object: null

    title: object ? object.toString() : "Interface null"
    content: Component {
        Column {
            id: content

            Caption { text: "interfaceType : " + (root.object ? NetIface.Type.toString(root.object.type) : "") }
            Repeater {
                model: ["name", "hardwareAddress", "humanReadableName", "maximumTransmissionUnit"]
                Caption { text: modelData + " : " + (root.object ? root.object[modelData] : "") }
            }
            Repeater {
                model: ["isUp", "isRunning", "canBroadcast", "isLoopBack", "isPointToPoint", "canMulticast", "isPresent"]
                FlagCaption {
                    text: modelData + " : " + (root.object ? flag : "")
                    flag: root.object ? root.object[modelData] : false
                }
            }
            Repeater {
                model: root.object ? root.object.addresses : null
                Address {
                    width: content.width
                    object: model.qtObject
                }
            }
        }
    }
}
