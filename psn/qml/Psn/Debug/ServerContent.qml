import QtQuick 2.15
import Corvalite 1.0 as C
import Psn 1.0 as Psn
import Stringify.Validator 1.0 as Validator
import "Dialogs.js" as Dialogs

// A PosiStageNet server's protocol, endpoint, flags and rates, and its start and stop; the
// server's traffic, trackers and sources are not shown. Nothing acts without a server.
Column {
    id: root

    property Psn.Server object: null

    function value(v) { return object ? String(v) : "" }

    // A checking dialog over the number property `name`: `parse` reads the accepted text.
    function editNumber(settings, validator, refusal, name, parse) {
        settings.validator = validator
        settings.text = String(object[name])
        Dialogs.askChecked(root, settings, refusal, text => object[name] = parse(text))
    }
    function editByte(title, textTitle, name) {
        editNumber({ title: title, textTitle: textTitle, errorText: qsTr("From 0 to 255"),
            inputMethodHints: Qt.ImhDigitsOnly }, byteValidator, " isn't a valid number", name, parseInt)
    }
    function editFrequency(title, name) {
        editNumber({ title: title, textTitle: qsTr("Frequency"), errorText: qsTr("A positive decimal") },
            frequencyValidator, " isn't a valid frequency", name, Dialogs.parseDecimal)
    }

    enabled: object !== null
    spacing: 2

    Row {
        C.LabelCaption {
            readonly property bool flag: root.object !== null && root.object.isRunning
            anchors.verticalCenter: parent.verticalCenter
            text: "isRunning : " + root.value(flag) + "  "
            color: flag ? C.Style.green : C.Style.red
        }
        ValueButton {
            objectName: "protocolMajorVersion"
            text: root.value(root.object ? root.object.protocolMajorVersion : "")
            onClicked: root.editByte(qsTr("Major"), "", "protocolMajorVersion")
        }
        C.LabelCaption { anchors.verticalCenter: parent.verticalCenter; text: "." }
        ValueButton {
            objectName: "protocolMinorVersion"
            text: root.value(root.object ? root.object.protocolMinorVersion : "")
            onClicked: root.editByte(qsTr("Minor"), "", "protocolMinorVersion")
        }
    }

    Row {
        ValueButton {
            text: "name : " + root.value(root.object ? root.object.name : "")
            onClicked: Dialogs.askChecked(root, {
                title: qsTr("Enter Server Name"),
                textTitle: qsTr("Server"),
                errorText: qsTr("At most 32 characters"),
                inputMethodHints: Qt.ImhNoPredictiveText,
                maximumLengthCount: 32,
                text: root.object.name
            }, " isn't a valid server name", text => root.object.name = text)
        }
        // The library takes 120 to 1500 bytes and nothing else: the dialog offers only those.
        ValueButton {
            text: "mtu : " + root.value(root.object ? root.object.multicastMtu : "")
            onClicked: root.editNumber({
                title: qsTr("Enter multicast mtu"),
                textTitle: qsTr("Maximum Transmission Unit"),
                helperText: qsTr("Between 120 and 1500, default 1472"),
                inputMethodHints: Qt.ImhDigitsOnly
            }, mtuValidator, " isn't a valid mtu", "multicastMtu", parseInt)
        }
    }

    Row {
        ValueButton {
            text: "address : " + root.value(root.object ? root.object.multicastGroup : "")
            onClicked: Dialogs.askChecked(root, {
                title: qsTr("Enter Notify Ip Group"),
                textTitle: qsTr("Ip"),
                errorText: qsTr("Not an ipv4 address"),
                validator: Validator.Ipv4,
                text: root.object.multicastGroup
            }, " isn't an ipv4 address", text => root.object.multicastGroup = text)
        }
        Repeater {
            model: [["port", "multicastPort"], ["txPort", "multicastTxPort"]]

            ValueButton {
                text: modelData[0] + " : " + root.value(root.object ? root.object[modelData[1]] : "")
                onClicked: root.editNumber({
                    title: qsTr("Enter multicast port"),
                    textTitle: qsTr("Listening port"),
                    helperText: qsTr("Between 0 and 65535"),
                    inputMethodHints: Qt.ImhDigitsOnly
                }, Validator.SocketPort, " isn't a valid port", modelData[1], parseInt)
            }
        }
        ValueButton {
            text: "ttl : " + root.value(root.object ? root.object.multicastTtl : "")
            onClicked: root.editNumber({
                title: qsTr("Enter multicast ttl"),
                textTitle: qsTr("Time To Live"),
                helperText: qsTr("Between 1 and 255, default 8"),
                inputMethodHints: Qt.ImhDigitsOnly
            }, Validator.DatagramTtl, " isn't a valid ttl", "multicastTtl", parseInt)
        }
    }

    ValueButton {
        text: root.object && root.object.isRunning ? "Stop" : "Start"
        onClicked: {
            const stopping = root.object.isRunning
            if (!(stopping ? root.object.stop() : root.object.start()))
                C.SnackbarManager.show(stopping ? "Fail to stop server" : "Fail to start server")
        }
    }

    Grid {
        columns: 3

        Repeater {
            model: ["multicastLoopback", "inputEnabled", "outputEnabled", "optimizeDataPackets", "ignoreWrongPortPackets"]
            FlagSwitch { text: modelData; object: root.object }
        }
    }

    Row {
        Repeater {
            model: [["info", "infoPacketFrequency", qsTr("Enter info packet frequency")],
                ["data", "dataPacketFrequency", qsTr("Enter data packet frequency")],
                ["data min", "optimizedDataPacketFrequency", qsTr("Enter optimized packet frequency")]]

            ValueButton {
                text: modelData[0] + " : " + root.value(root.object ? root.object[modelData[1]] + " Hz" : "")
                onClicked: root.editFrequency(modelData[2], modelData[1])
            }
        }
    }

    Row {
        ValueButton {
            text: "optimizedMinimalSend : " + root.value(root.object ? root.object.optimizedMinimalSend : "")
            onClicked: root.editByte(qsTr("Min Data send on changed"), qsTr("Minimum"), "optimizedMinimalSend")
        }
        ValueButton {
            text: "stringMaxSize : " + root.value(root.object ? root.object.stringMaxSize : "")
            onClicked: root.editByte(qsTr("max string size in info"), qsTr("Minimum"), "stringMaxSize")
        }
    }

    IntValidator { id: byteValidator; bottom: 0; top: 255 }
    IntValidator { id: mtuValidator; bottom: 120; top: 1500 }
    DoubleValidator { id: frequencyValidator; bottom: 0; decimals: 2; notation: DoubleValidator.StandardNotation }
}
