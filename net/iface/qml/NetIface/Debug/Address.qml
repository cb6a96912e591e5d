import QtQuick 2.15
import Corvalite 1.0 as C
import NetIface 1.0 as NetIface

// The debug panel of one address of an interface.
C.DebugObject {
    id: root

    property NetIface.Address object: null

    title: object ? object.toString() : "AddressEntry null"
    content: Column {
        C.LabelCaption {
            readonly property bool flag: root.object !== null && root.object.isPresent
            width: parent.width
            text: "isPresent : " + (root.object ? flag : "")
            color: flag ? C.Style.green : C.Style.red
            elide: Text.ElideRight
        }
        C.LabelCaption {
            width: parent.width
            text: "ip : " + (root.object ? root.object.ip + "/" + root.object.mask : "")
            elide: Text.ElideRight
        }
    }
}
