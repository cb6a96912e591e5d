import QtQuick 2.15
import QtQuick.Controls 2.15
import DebugView 1.0
import Psn 1.0 as Psn
import Stringify.Validator 1.0 as Validator
import "Values.js" as Values

// A PosiStageNet server's protocol, endpoint, flags and rates, and its start and stop; the
// server's traffic, trackers and sources are not shown. Nothing acts without a server.
Column {
    id: root

    property Psn.Server object: null

    function value(v) { return object ? String(v) : "" }

    // A checking dialog over the number property `name`: `parse` reads the accepted text.
    function editNumber(button, settings, validator, refusal, name, parse) {
        settings.validator = validator
        settings.text = String(object[name])
        settings.selectAllText = true
        DebugDialogs.openChecked(button, settings, refusal, function(text) { object[name] = parse(text) })
    }
    function editInteger(button, settings, validator, name) {
        editNumber(button, settings, validator, " isn't a valid number", name, parseInt)
    }
    function editFrequency(button, title, name) {
        editNumber(button, { title: title, textTitle: qsTr("Frequency") }, frequencyValidator,
            " isn't a valid frequency", name, Values.parseDecimal)
    }

    enabled: object !== null
    spacing: 2

    Row {
        FlagCaption {
            anchors.verticalCenter: parent.verticalCenter
            text: "isRunning : " + root.value(flag) + "  "
            flag: root.object ? root.object.isRunning : false
        }
        ValueButton {
            objectName: "protocolMajorVersion"
            text: root.value(root.object ? root.object.protocolMajorVersion : "")
            onClicked: root.editInteger(this, { title: qsTr("Major") }, byteValidator, "protocolMajorVersion")
        }
        Caption { anchors.verticalCenter: parent.verticalCenter; text: "." }
        ValueButton {
            objectName: "protocolMinorVersion"
            text: root.value(root.object ? root.object.protocolMinorVersion : "")
            onClicked: root.editInteger(this, { title: qsTr("Minor") }, byteValidator, "protocolMinorVersion")
        }
    }

    Row {
        ValueButton {
            label: "name"
            value: root.value(root.object ? root.object.name : "")
            onClicked: DebugDialogs.openChecked(this, {
                title: qsTr("Enter Server Name"),
                textTitle: qsTr("Server"),
                inputMethodHints: Qt.ImhNoPredictiveText,
                maximumLengthCount: 32,
                text: value,
                selectAllText: true
            }, " isn't a valid server name", function(text) { root.object.name = text })
        }
        // The library takes 120 to 1500 bytes and nothing else: the dialog offers only those.
        ValueButton {
            label: "mtu"
            value: root.value(root.object ? root.object.multicastMtu : "")
            onClicked: root.editNumber(this, {
                title: qsTr("Enter multicast mtu"),
                textTitle: qsTr("Maximum Transmission Unit"),
                helperText: qsTr("Between 120 and 1500, default 1472"),
                inputMethodHints: Qt.ImhDigitsOnly
            }, mtuValidator, " isn't a valid mtu", "multicastMtu", parseInt)
        }
    }

    Row {
        ValueButton {
            label: "address"
            value: root.value(root.object ? root.object.multicastGroup : "")
            onClicked: DebugDialogs.openChecked(this, {
                title: qsTr("Enter Notify Ip Group"),
                textTitle: qsTr("Ip"),
                validator: Validator.Ipv4,
                text: value,
                selectAllText: true
            }, " isn't an ipv4 address", function(text) { root.object.multicastGroup = text })
        }
        Repeater {
            model: [{ label: "port", name: "multicastPort" }, { label: "txPort", name: "multicastTxPort" }]

            ValueButton {
                label: modelData.label
                value: root.value(root.object ? root.object[modelData.name] : "")
                onClicked: root.editNumber(this, {
                    title: qsTr("Enter multicast port"),
                    textTitle: qsTr("Listening port"),
                    helperText: qsTr("Between 0 and 65535"),
                    inputMethodHints: Qt.ImhDigitsOnly
                }, Validator.SocketPort, " isn't a valid port", modelData.name, parseInt)
            }
        }
        ValueButton {
            label: "ttl"
            value: root.value(root.object ? root.object.multicastTtl : "")
            onClicked: root.editNumber(this, {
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
                DebugDialogs.showMessage(this, stopping ? "Fail to stop server" : "Fail to start server")
        }
    }

    Grid {
        columns: 3

        Repeater {
            model: ["multicastLoopback", "inputEnabled", "outputEnabled", "optimizeDataPackets", "ignoreWrongPortPackets"]

            FlagSwitch {
                text: modelData
                value: root.object ? root.object[modelData] : false
                onEdited: root.object[modelData] = wanted
            }
        }
    }

    Row {
        ValueButton {
            label: "info"
            value: root.value(root.object ? root.object.infoPacketFrequency + " Hz" : "")
            onClicked: root.editFrequency(this, qsTr("Enter info packet frequency"), "infoPacketFrequency")
        }
        ValueButton {
            label: "data"
            value: root.value(root.object ? root.object.dataPacketFrequency + " Hz" : "")
            onClicked: root.editFrequency(this, qsTr("Enter data packet frequency"), "dataPacketFrequency")
        }
        ValueButton {
            label: "data min"
            value: root.value(root.object ? root.object.optimizedDataPacketFrequency + " Hz" : "")
            onClicked: root.editFrequency(this, qsTr("Enter optimized packet frequency"), "optimizedDataPacketFrequency")
        }
    }

    Row {
        ValueButton {
            label: "optimizedMinimalSend"
            value: root.value(root.object ? root.object.optimizedMinimalSend : "")
            onClicked: root.editInteger(this, { title: qsTr("Min Data send on changed"), textTitle: qsTr("Minimum") },
                byteValidator, "optimizedMinimalSend")
        }
        ValueButton {
            label: "stringMaxSize"
            value: root.value(root.object ? root.object.stringMaxSize : "")
            onClicked: root.editInteger(this, { title: qsTr("max string size in info"), textTitle: qsTr("Minimum") },
                byteValidator, "stringMaxSize")
        }
    }

    IntValidator { id: byteValidator; bottom: 0; top: 255 }
    IntValidator { id: mtuValidator; bottom: 120; top: 1500 }
    DoubleValidator { id: frequencyValidator; bottom: 0; decimals: 2; notation: DoubleValidator.StandardNotation }
}
