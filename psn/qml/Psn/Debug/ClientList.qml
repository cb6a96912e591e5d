import QtQuick 2.15
import Corvalite 1.0 as C
import Psn 1.0 as Psn

// The debug panel of the remote sources heard: add, clear, and one panel per source.
C.DebugObject {
    id: root

    property Psn.ClientList object: null

    title: object ? object.toString() : "Clients null"
    content: Column {
        id: column

        enabled: root.object !== null

        Row {
            ValueButton {
                text: "Add"
                onClicked: root.object.append()
            }
            ValueButton {
                text: "Clear"
                onClicked: root.object.clear()
            }
        }

        Repeater {
            model: root.object

            Client {
                width: column.width
                object: model.qtObject
                onRemove: {
                    console.log("remove " + clientId)
                    root.object.erase(clientId)
                }
            }
        }
    }
}
