import QtQuick 2.15
import DebugView 1.0
import NetIface 1.0 as NetIface

// The debug panel of one address of an interface.
DebugFrame {
    id: root

    property NetIface.Address object: null

    title: object ? object.toString() : "AddressEntry null"
    content: Component {
        Column {
            FlagCaption {
                text: "isPresent : " + (root.object ? flag : "")
                flag: root.object ? root.object.isPresent : false
            }
            Caption { text: "ip : " + (root.object ? root.object.ip + "/" + root.object.mask : "") }
        }
    }
}
