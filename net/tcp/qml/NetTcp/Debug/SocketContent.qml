import QtQuick 2.15
import Corvalite 1.0 as C
import NetTcp 1.0 as NetTcp
import Stringify.Formatter 1.0 as Formatter
import Stringify.Validator 1.0 as Validator
import "Edits.js" as Edits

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
        Repeater {
            model: ["isRunning", "isConnected"]
            C.LabelCaption {
                readonly property bool flag: root.object !== null && root.object[modelData]
                text: modelData + " : " + root.value(flag)
                color: flag ? C.Style.green : C.Style.red
            }
        }
    }

    C.LabelCaption {
        objectName: "socketError"
        width: root.width
        text: root.socketError
        color: C.Style.red
        elide: Text.ElideRight
        visible: text !== ""
    }

    C.FlatButton {
        text: "watchdogPeriod : " + root.value(root.object ? root.object.watchdogPeriod : "")
        onClicked: Edits.editWatchdogPeriod(root, periodValidator)

        IntValidator { id: periodValidator; bottom: 0 }
    }

    Row {
        C.FlatButton {
            text: "peerAddress : " + root.value(root.object ? root.object.peerAddress : "")
            onClicked: Edits.askChecked(root, {
                title: qsTr("Enter Bind Ip Address"),
                textTitle: qsTr("Ip"),
                errorText: qsTr("Not an ipv4 address"),
                validator: Validator.Ipv4,
                text: root.object.peerAddress
            }, " isn't an ipv4 peerAddress", text => root.object.peerAddress = text)
        }
        C.FlatButton {
            text: "peerPort : " + root.value(root.object ? root.object.peerPort : "")
            onClicked: Edits.askChecked(root, {
                title: qsTr("Enter Bind Listening peerPort"),
                textTitle: qsTr("Listening peerPort"),
                helperText: qsTr("Between 0 and 65535"),
                validator: Validator.SocketPort,
                inputMethodHints: Qt.ImhDigitsOnly,
                text: String(root.object.peerPort)
            }, " isn't a valid peerPort", text => root.object.peerPort = parseInt(text))
        }
    }

    C.LabelCaption {
        text: "local Address : " + (root.object ? root.object.localAddress + ":" + root.object.localPort : "")
    }

    Row {
        spacing: 16
        Repeater {
            model: [["rx/s", "rxBytesPerSeconds"], ["tx/s", "txBytesPerSeconds"], ["rx", "rxBytesTotal"],
                ["tx", "txBytesTotal"]]
            C.LabelCaption { text: modelData[0] + " : " + root.bytes(root.object ? root.object[modelData[1]] : 0) }
        }
    }

    Row {
        C.FlatButton {
            text: root.object && root.object.isRunning ? "Stop" : "Start"
            onClicked: Edits.toggleRunning(root.object, { start: "Fail to start socket", stop: "Fail to stop socket" })
        }
        C.FlatButton {
            text: "Restart"
            enabled: root.object !== null && root.object.isRunning
            onClicked: root.object.restart()
        }
        C.SwitchButton {
            text: "worker thread"
            checked: root.object !== null && root.object.useWorkerThread
            onToggled: Edits.writeFlag(this, root, "useWorkerThread")
        }
    }
}
