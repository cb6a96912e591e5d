import QtQuick 2.15
import Corvalite 1.0 as C
import NetIface 1.0 as NetIface
import SortFilterProxyModel 0.2

// The debug panel of the flat address model: one line per IPv4 address of an interface that is up.
C.DebugObject {
    id: root

    property NetIface.AddressModelList object: null

    title: object ? object.toString() : "AddressModel null"
    content: Column {
        id: column

        C.LabelCaption {
            readonly property bool flag: root.object !== null && root.object.interfaces !== null
            width: column.width
            text: "model : " + (flag ? root.object.interfaces.toString() : "")
            color: flag ? C.Style.green : C.Style.red
            elide: Text.ElideRight
        }
        Repeater {
            model: SortFilterProxyModel {
                sourceModel: root.object
                filters: [
                    ValueFilter { roleName: "isUp"; value: true },
                    ValueFilter { roleName: "isIpv4"; value: true }
                ]
            }
            C.LabelCaption {
                width: column.width
                text: model.ip + " | " + model.humanReadableName + "(" + model.name + ") | " + model.hardwareAddress
                elide: Text.ElideRight
            }
        }
    }
}
