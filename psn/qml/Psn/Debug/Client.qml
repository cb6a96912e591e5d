import QtQuick 2.15
import DebugView 1.0
import Psn 1.0 as Psn

// The debug panel of one remote PosiStageNet source: what it announced, its counters and its
// trackers. What a source announced is read-only, so it is shown, not edited.
DebugFrame {
    id: root

    property Psn.Client object: null

    signal remove(int clientId)

    title: object ? object.toString() : "Client null"
    content: Component {
        Column {
            id: content

            function value(v) { return root.object ? String(v) : "" }

            enabled: root.object !== null

            Row {
                Caption {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "clientId : " + content.value(root.object ? root.object.uid : "")
                }
                ValueButton {
                    text: "Delete"
                    onClicked: {
                        console.log("Request remove clientId " + root.object.uid)
                        root.remove(root.object.uid)
                    }
                }
                Caption {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "         Version: "
                        + (root.object ? root.object.versionMajor + "." + root.object.versionMinor : "")
                }
            }
            Caption { width: content.width; text: "name : " + content.value(root.object ? root.object.name : "") }
            Caption { text: "address : " + content.value(root.object ? root.object.address : "") }
            Caption { text: "port : " + content.value(root.object ? root.object.port : "") }
            Row {
                spacing: 16
                Caption { text: "info per sec : " + content.value(root.object ? root.object.infoCounter.packetPerPeriod : "") }
                Caption { text: "info total : " + content.value(root.object ? root.object.infoCounter.packetTotal : "") }
                Caption { text: "data per sec : " + content.value(root.object ? root.object.dataCounter.packetPerPeriod : "") }
                Caption { text: "data total : " + content.value(root.object ? root.object.dataCounter.packetTotal : "") }
            }
            TrackerList {
                width: content.width
                object: root.object ? root.object.trackers : null
            }
        }
    }
}
