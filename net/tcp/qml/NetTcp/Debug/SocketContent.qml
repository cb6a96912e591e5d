import QtQuick 2.15
import QtQuick.Controls 2.15
import DebugView 1.0
import NetTcp 1.0 as NetTcp
import Stringify.Formatter 1.0 as Formatter
import Stringify.Validator 1.0 as Validator

// A TCP socket's connection, peer, traffic and start and stop; nothing acts without a socket.
Column {
    id: root

    property NetTcp.Socket object: null
    // The description of the last socket error, until the socket connects again.
    property string socketError

    function value(v) { return object ? String(v) : "" }
    function bytes(v) { return object ? Formatter.Data.formatBytes(v) : "" }

    enabled: object !== null
    spacing: 2

    Connections {
        target: root.object
        function onSocketError(error, description) { root.socketError = description }
        function onIsConnectedChanged() {
            if (root.object.isConnected)
                root.socketError = ""
        }
    }

    Row {
        spacing: 8
        FlagCaption { text: "isRunning : " + root.value(flag); flag: root.object ? root.object.isRunning : false }
        FlagCaption { text: "isConnected : " + root.value(flag); flag: root.object ? root.object.isConnected : false }
    }

    Caption {
        objectName: "socketError"
        width: root.width
        text: root.socketError
        color: "#f44336"
        visible: text !== ""
    }

    ValueButton {
        label: "watchdogPeriod"
        value: root.value(root.object ? root.object.watchdogPeriod : "")
        onClicked: DebugDialogs.openChecked(this, {
            title: qsTr("Enter watchdogPeriod"),
            textTitle: qsTr("watchdogPeriod"),
            helperText: qsTr("In Ms"),
            validator: periodValidator,
            inputMethodHints: Qt.ImhDigitsOnly,
            text: value,
            selectAllText: true
        }, " isn't a valid watchdogPeriod", function(text) { root.object.watchdogPeriod = parseInt(text) })

        IntValidator { id: periodValidator; bottom: 0 }
    }

    Row {
        ValueButton {
            label: "peerAddress"
            value: root.value(root.object ? root.object.peerAddress : "")
            onClicked: DebugDialogs.openChecked(this, {
                title: qsTr("Enter Bind Ip Address"),
                textTitle: qsTr("Ip"),
                validator: Validator.Ipv4,
                text: value,
                selectAllText: true
            }, " isn't an ipv4 peerAddress", function(text) { root.object.peerAddress = text })
        }
        ValueButton {
            label: "peerPort"
            value: root.value(root.object ? root.object.peerPort : "")
            onClicked: DebugDialogs.openChecked(this, {
                title: qsTr("Enter Bind Listening peerPort"),
                textTitle: qsTr("Listening peerPort"),
                helperText: qsTr("Between 0 and 65535"),
                validator: Validator.SocketPort,
                inputMethodHints: Qt.ImhDigitsOnly,
                text: value,
                selectAllText: true
            }, " isn't a valid peerPort", function(text) { root.object.peerPort = parseInt(text) })
        }
    }

    Caption {
        text: "local Address : " + (root.object ? root.object.localAddress + ":" + root.object.localPort : "")
    }

    Row {
        spacing: 16
        Caption { text: "rx/s : " + root.bytes(root.object ? root.object.rxBytesPerSeconds : 0) }
        Caption { text: "tx/s : " + root.bytes(root.object ? root.object.txBytesPerSeconds : 0) }
        Caption { text: "rx : " + root.bytes(root.object ? root.object.rxBytesTotal : 0) }
        Caption { text: "tx : " + root.bytes(root.object ? root.object.txBytesTotal : 0) }
    }

    Row {
        ValueButton {
            text: root.object && root.object.isRunning ? "Stop" : "Start"
            onClicked: {
                const stopping = root.object.isRunning
                if (!(stopping ? root.object.stop() : root.object.start()))
                    DebugDialogs.showMessage(this, stopping ? "Fail to stop socket" : "Fail to start socket")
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
}
