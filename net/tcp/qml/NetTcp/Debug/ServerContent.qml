import QtQuick 2.15
import Corvalite 1.0 as C
import NetTcp 1.0 as NetTcp
import Stringify.Validator 1.0 as Validator
import "Edits.js" as Edits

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
        Repeater {
            model: ["isRunning", "isListening"]
            C.LabelCaption {
                readonly property bool flag: root.object !== null && root.object[modelData]
                text: modelData + " : " + root.value(flag)
                color: flag ? C.Style.green : C.Style.red
            }
        }
    }

    C.FlatButton {
        text: "watchdogPeriod : " + root.value(root.object ? root.object.watchdogPeriod : "")
        onClicked: Edits.editWatchdogPeriod(root, countValidator)
    }

    C.FlatButton {
        text: "address : " + root.value(root.object ? root.object.address : "")
        onClicked: Edits.askChecked(root, {
            title: qsTr("Enter Bind Ip Address"),
            textTitle: qsTr("Ip"),
            helperText: qsTr("Should be 0.0.0.0 for any iface"),
            validator: Validator.Ipv4,
            text: root.object.address
        }, " isn't an ipv4 address", text => root.object.address = text)
    }

    C.FlatButton {
        text: "port : " + root.value(root.object ? root.object.port : "")
        onClicked: Edits.askChecked(root, {
            title: qsTr("Enter Bind Listening port"),
            textTitle: qsTr("Listening port"),
            helperText: qsTr("Between 0 and 65535"),
            validator: Validator.SocketPort,
            inputMethodHints: Qt.ImhDigitsOnly,
            text: String(root.object.port)
        }, " isn't a valid port", text => root.object.port = parseInt(text))
    }

    C.LabelCaption { text: "clients : " + root.value(root.object ? root.object.count : "") }

    C.FlatButton {
        text: "maxClientCount : " + root.value(root.object ? root.object.maxClientCount : "")
        onClicked: Edits.askChecked(root, {
            title: qsTr("Enter Max Client Count"),
            textTitle: qsTr("maxClientCount"),
            errorText: qsTr("Not a whole number"),
            validator: countValidator,
            inputMethodHints: Qt.ImhDigitsOnly,
            text: String(root.object.maxClientCount)
        }, " isn't a valid maxClientCount", text => root.object.maxClientCount = parseInt(text))
    }

    Row {
        C.FlatButton {
            text: root.object && root.object.isRunning ? "Stop" : "Start"
            onClicked: Edits.toggleRunning(root.object, { start: "Fail to start server", stop: "Fail to stop server" })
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

    Repeater {
        model: root.object

        Socket {
            width: root.width
            object: model.qtObject
        }
    }

    IntValidator { id: countValidator; bottom: 0 }
}
