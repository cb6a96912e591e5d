import QtQuick 2.15
import Corvalite 1.0 as C
import Psn 1.0 as Psn
import "Dialogs.js" as Dialogs

// The debug panel of a tracker list: append, insert at an id, clear, and one panel per tracker.
// The tracker of id n sits at local uid n + 1; refused list operations change nothing.
C.DebugObject {
    id: root

    property Psn.TrackerList object: null

    title: object ? object.toString() : "Trackers null"
    content: Column {
        id: column

        function append() {
            const name = "Tracker " + root.object.count
            const tracker = root.object.append()
            if (tracker)
                tracker.name = name
            console.log("append object " + tracker)
        }

        function insert(id) {
            const tracker = root.object.insert({ localId: id + 1 })
            if (tracker)
                tracker.name = "Tracker " + id
            console.log("append " + tracker)
        }

        enabled: root.object !== null

        Row {
            ValueButton {
                text: "Append"
                onClicked: column.append()
            }
            ValueButton {
                text: "Insert"
                onClicked: Dialogs.askTrackerId(column, id => column.insert(id))
            }
            ValueButton {
                text: "Clear"
                onClicked: root.object.clear()
            }
        }

        Repeater {
            model: root.object

            Tracker {
                width: column.width
                object: model.qtObject
                onRemove: {
                    console.log("remove " + localId)
                    root.object.erase(localId)
                }
                onMove: {
                    console.log("move tracker from " + from + ", to : " + to)
                    root.object.move({ from: from, to: to })
                }
            }
        }
    }
}
