import QtQuick 2.15
import Corvalite 1.0 as C
import Psn 1.0 as Psn
import "Dialogs.js" as Dialogs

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
    Repeater {
        model: [["info", root.object ? root.object.infoCounter : null], ["data", root.object ? root.object.dataCounter : null]]

        Row {
            readonly property QtObject counter: modelData[1]
            spacing: 16
            visible: counter !== null
            C.LabelCaption { text: modelData[0] + " per sec : " + (counter ? counter.packetPerPeriod : "") }
            C.LabelCaption { text: modelData[0] + " total : " + (counter ? counter.packetTotal : "") }
        }
    }

    Row {
        ValueButton {
            text: "trackerId : " + (root.object ? root.object.trackerId : "")
            onClicked: Dialogs.askTrackerId(root, id => root.move(root.object.uid, id + 1))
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
        text: "name : " + (root.object ? root.object.name : "")
        onClicked: Dialogs.askChecked(root, {
            title: qsTr("Enter Tracker Name"),
            textTitle: qsTr("Tracker"),
            errorText: qsTr("At most 32 characters"),
            inputMethodHints: Qt.ImhNoPredictiveText,
            maximumLengthCount: 32,
            text: root.object.name
        }, " isn't a valid name", text => root.object.name = text)
    }

    Grid {
        columns: 3

        Repeater {
            model: ["posX", "posY", "posZ", "speedX", "speedY", "speedZ", "oriX", "oriY", "oriZ",
                "accelX", "accelY", "accelZ", "trgtPosX", "trgtPosY", "trgtPosZ", "validity"]

            ValueButton {
                readonly property string value: root.object ? root.object[modelData].toFixed(2) : ""
                text: modelData + " : " + value
                onClicked: Dialogs.askChecked(root, {
                    title: qsTr("Enter ") + modelData,
                    textTitle: modelData,
                    errorText: qsTr("From -1000000000 and 1000000000"),
                    validator: valueValidator,
                    text: value
                }, " isn't a valid float", text => root.object[modelData] = Dialogs.parseDecimal(text))
            }
        }
    }

    Grid {
        columns: 3

        Repeater {
            model: ["usePos", "useSpeed", "useAccel", "useOri", "useTrgtPos", "useStatus"]
            FlagSwitch { text: modelData; object: root.object }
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
