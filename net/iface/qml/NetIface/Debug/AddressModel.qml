import QtQuick 2.15
import DebugView 1.0
import NetIface 1.0 as NetIface
import SortFilterProxyModel 0.2

// The debug panel of the flat address model: one line per IPv4 address of an interface that is up.
DebugFrame {
    id: root

    property NetIface.AddressModelList object: null

    title: object ? object.toString() : "AddressModel null"
    content: Component {
        Column {
            FlagCaption {
                text: "model : " + (root.object && root.object.interfaces ? root.object.interfaces.toString() : "")
                flag: root.object !== null && root.object.interfaces !== null
            }
            Repeater {
                model: SortFilterProxyModel {
                    sourceModel: root.object
                    filters: [
                        ValueFilter { roleName: "isUp"; value: true },
                        ValueFilter { roleName: "isIpv4"; value: true }
                    ]
                }
                Caption { text: model.ip + " | " + model.humanReadableName + "(" + model.name + ") | " + model.hardwareAddress }
            }
        }
    }
}
