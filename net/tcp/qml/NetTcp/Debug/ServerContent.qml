import QtQuick 2.15
import QtQuick.Controls 2.15
import DebugView 1.0
import NetTcp 1.0 as NetTcp
import Stringify.Validator 1.0 as Validator

// A TCP server's settings, its start and stop, and one socket panel per client; nothing acts
// without a server.
Column {
    id: root

    property NetTcp.Server object: null

    function value(v) { return object ? String(v) : "" }

    enabled: object !== null
    spacing: 2

    Row {
        spacing: 8
        FlagCaption { text: "isRunning : " + root.value(flag); flag: root.object ? root.object.isRunning : false }
        FlagCaption { text: "isListening : " + root.value(flag); flag: root.object ? root.object.isListening : false }
    }

    ValueButton {
        label: "watchdogPeriod"
        value: root.value(root.object ? root.object.watchdogPeriod : "")
        onClicked: DebugDialogs.openChecked(this, {
            title: qsTr("Enter watchdogPeriod"),
            textTitle: qsTr("watchdogPeriod"),
            helperText: qsTr("In Ms"),
            validator: countValidator,
            inputMethodHints: Qt.ImhDigitsOnly,
            text: value,
            selectAllText: true
        }, " isn't a valid watchdogPeriod", function(text) { root.object.watchdogPeriod = parseInt(text) })
    }

    ValueButton {
        label: "address"
        value: root.value(root.object ? root.object.address : "")
        onClicked: DebugDialogs.openChecked(this, {
            title: qsTr("Enter Bind Ip Address"),
            textTitle: qsTr("Ip"),
            helperText: qsTr("Should be 0.0.0.0 for any iface"),
            validator: Validator.Ipv4,
            text: value,
            selectAllText: true
        }, " isn't an ipv4 address", function(text) { root.object.address = text })
    }

    ValueButton {
        label: "port"
        value: root.value(root.object ? root.object.port : "")
        onClicked: DebugDialogs.openChecked(this, {
            title: qsTr("Enter Bind Listening port"),
            textTitle: qsTr("Listening port"),
            helperText: qsTr("Between 0 and 65535"),
            validator: Validator.SocketPort,
            inputMethodHints: Qt.ImhDigitsOnly,
            text: value,
            selectAllText: true
        }, " isn't a valid port", function(text) { root.object.port = parseInt(text) })
    }

    Caption { text: "clients : " + root.value(root.object ? root.object.count : "") }

    ValueButton {
        label: "maxClientCount"
        value: root.value(root.object ? root.object.maxClientCount : "")
        onClicked: DebugDialogs.openChecked(this, {
            title: qsTr("Enter Max Client Count"),
            textTitle: qsTr("maxClientCount"),
            validator: countValidator,
            inputMethodHints: Qt.ImhDigitsOnly,
            text: value,
            selectAllText: true
        }, " isn't a valid maxClientCount", function(text) { root.object.maxClientCount = parseInt(text) })
    }

    Row {
        ValueButton {
            text: root.object && root.object.isRunning ? "Stop" : "Start"
            onClicked: {
                const stopping = root.object.isRunning
                if (!(stopping ? root.object.stop() : root.object.start()))
                    DebugDialogs.showMessage(this, stopping ? "Fail to stop server" : "Fail to start server")
            }
        }
        ValueButton {
            text: "Restart"
            enabled: root.object !== null && root.object.isRunning
            onClicked: root.object.restart()
        }
        FlagSwitch {
            text: "worker thread"
            value: root.object ? root.object.useWorkerThread : false
            onEdited: root.object.useWorkerThread = wanted
        }
    }

    Repeater {
        model: root.object

        Socket {
            width: root.width
            object: model.qtObject
        }
    }

    IntValidator { id: countValidator; bottom: 0 }
}
