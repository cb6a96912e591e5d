import QtQuick 2.15
import Corvalite 1.0 as C
import Psn 1.0 as Psn

// The debug panel of one remote PosiStageNet source: what it announced, its counters and its
// trackers. What a source announced is read-only, so it is shown, not edited.
C.DebugObject {
    id: root

    property Psn.Client object: null

    signal remove(int clientId)

    title: object ? object.toString() : "Client null"
    content: Column {
        id: column

        function value(v) { return root.object ? String(v) : "" }

        enabled: root.object !== null

        Row {
            C.LabelCaption {
                anchors.verticalCenter: parent.verticalCenter
                text: "clientId : " + column.value(root.object ? root.object.uid : "")
            }
            ValueButton {
                text: "Delete"
                onClicked: {
                    console.log("Request remove clientId " + root.object.uid)
                    root.remove(root.object.uid)
                }
            }
            C.LabelCaption {
                anchors.verticalCenter: parent.verticalCenter
                text: "         Version: " + (root.object ? root.object.versionMajor + "." + root.object.versionMinor : "")
            }
        }
        Repeater {
            model: ["name", "address", "port"]
            C.LabelCaption {
                width: column.width
                text: modelData + " : " + column.value(root.object ? root.object[modelData] : "")
                elide: Text.ElideRight
            }
        }
        Row {
            spacing: 16
            Repeater {
                model: [["info per sec", "infoCounter", "packetPerPeriod"], ["info total", "infoCounter", "packetTotal"],
                    ["data per sec", "dataCounter", "packetPerPeriod"], ["data total", "dataCounter", "packetTotal"]]
                C.LabelCaption {
                    text: modelData[0] + " : " + column.value(root.object ? root.object[modelData[1]][modelData[2]] : "")
                }
            }
        }
        TrackerList {
            width: column.width
            object: root.object ? root.object.trackers : null
        }
    }
}
