import QtQuick 2.15
import DebugView 1.0
import Psn 1.0 as Psn
import Stringify.Validator 1.0 as Validator
import "TrackerId.js" as TrackerId
import "Values.js" as Values

// A tracker's counters, id, name, values and use flags, each editable by hand. A new id and a
// removal are asked of the list through `move` and `remove`.
Column {
    id: root

    property Psn.Tracker object: null

    signal remove(int localId)
    signal move(int from, int to)

    enabled: object !== null
    spacing: 2

    // A tracker heard from a remote source counts its packets; a local one has no counters.
    readonly property var infoCounter: object ? object.infoCounter : null
    readonly property var dataCounter: object ? object.dataCounter : null

    Row {
        spacing: 16
        visible: root.infoCounter !== null
        Caption { text: "info per sec : " + (root.infoCounter ? root.infoCounter.packetPerPeriod : "") }
        Caption { text: "info total : " + (root.infoCounter ? root.infoCounter.packetTotal : "") }
    }
    Row {
        spacing: 16
        visible: root.dataCounter !== null
        Caption { text: "data per sec : " + (root.dataCounter ? root.dataCounter.packetPerPeriod : "") }
        Caption { text: "data total : " + (root.dataCounter ? root.dataCounter.packetTotal : "") }
    }

    Row {
        ValueButton {
            label: "trackerId"
            value: root.object ? root.object.trackerId : ""
            onClicked: DebugDialogs.openChecked(this, TrackerId.settings(Validator.SocketPort), TrackerId.refusal(),
                function(text) { root.move(root.object.uid, parseInt(text) + 1) })
        }
        ValueButton {
            text: "Delete"
            onClicked: {
                console.log("Request remove localId " + root.object.uid)
                root.remove(root.object.uid)
            }
        }
    }

    ValueButton {
        label: "name"
        value: root.object ? root.object.name : ""
        onClicked: DebugDialogs.openChecked(this, {
            title: qsTr("Enter Tracker Name"),
            textTitle: qsTr("Tracker"),
            inputMethodHints: Qt.ImhNoPredictiveText,
            maximumLengthCount: 32,
            text: value,
            selectAllText: true
        }, " isn't a valid name", function(text) { root.object.name = text })
    }

    Grid {
        columns: 3

        Repeater {
            model: ["posX", "posY", "posZ", "speedX", "speedY", "speedZ", "oriX", "oriY", "oriZ",
                "accelX", "accelY", "accelZ", "trgtPosX", "trgtPosY", "trgtPosZ", "validity"]

            ValueButton {
                label: modelData
                value: root.object ? root.object[modelData].toFixed(2) : ""
                onClicked: DebugDialogs.openChecked(this, {
                    title: qsTr("Enter ") + modelData,
                    textTitle: modelData,
                    errorText: qsTr("From -1000000000 and 1000000000"),
                    validator: valueValidator,
                    text: value,
                    selectAllText: true
                }, " isn't a valid float", function(text) { root.object[modelData] = Values.parseDecimal(text) })
            }
        }
    }

    Grid {
        columns: 3

        Repeater {
            model: ["usePos", "useSpeed", "useAccel", "useOri", "useTrgtPos", "useStatus"]

            FlagSwitch {
                text: modelData
                value: root.object ? root.object[modelData] : false
                onEdited: root.object[modelData] = wanted
            }
        }
    }

    DoubleValidator {
        id: valueValidator
        bottom: -1000000000
        top: 1000000000
        decimals: 2
        notation: DoubleValidator.StandardNotation
    }
}
