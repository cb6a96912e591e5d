import QtQuick 2.15
import DebugView 1.0
import Psn 1.0 as Psn
import Stringify.Validator 1.0 as Validator
import "TrackerId.js" as TrackerId

// The debug panel of a tracker list: append, insert at an id, clear, and one panel per tracker.
// The tracker of id n sits at local uid n + 1; refused list operations change nothing.
DebugFrame {
    id: root

    property Psn.TrackerList object: null

    title: object ? object.toString() : "Trackers null"
    content: Component {
        Column {
            id: content

            enabled: root.object !== null

            Row {
                ValueButton {
                    text: "Append"
                    onClicked: {
                        const name = "Tracker " + root.object.count
                        const tracker = root.object.append()
                        if (tracker)
                            tracker.name = name
                        console.log("append object " + tracker)
                    }
                }
                ValueButton {
                    text: "Insert"
                    onClicked: DebugDialogs.openChecked(this, TrackerId.settings(Validator.SocketPort), TrackerId.refusal(),
                        function(text) {
                            const id = parseInt(text)
                            const tracker = root.object.insert({ localId: id + 1 })
                            if (tracker)
                                tracker.name = "Tracker " + id
                            console.log("append " + tracker)
                        })
                }
                ValueButton {
                    text: "Clear"
                    onClicked: root.object.clear()
                }
            }

            Repeater {
                model: root.object

                Tracker {
                    width: content.width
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
}
