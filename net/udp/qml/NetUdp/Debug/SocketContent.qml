import QtQuick 2.15
import QtQuick.Controls 2.15
import DebugView 1.0
import NetUdp 1.0 as NetUdp
import Stringify.Formatter 1.0 as Formatter
import Stringify.Validator 1.0 as Validator

// A UDP socket's settings, multicast sets, flags and traffic, each editable by hand; nothing acts
// without a socket.
Column {
    id: root

    property NetUdp.Socket object: null
    // The description of the last socket error, until the socket is bound again.
    property string socketError

    function value(v) { return object ? String(v) : "" }
    function list(v) { return object ? v.join(", ") : "" }
    function bytes(v) { return object ? Formatter.Data.formatBytes(v) : "" }

    function editPort(button, name) {
        DebugDialogs.openChecked(button, {
            title: qsTr("Enter Bind Listening port"),
            textTitle: qsTr("Listening port"),
            helperText: qsTr("Between 0 and 65535"),
            validator: Validator.SocketPort,
            inputMethodHints: Qt.ImhDigitsOnly,
            text: String(object[name]),
            selectAllText: true
        }, " isn't a valid port", function(text) { object[name] = parseInt(text) })
    }

    function editInterface(button, title, operation, failure) {
        DebugDialogs.openTextField(button, {
            title: title,
            textTitle: qsTr("Interface"),
            acceptedCallback: function(text) {
                if (!operation(text))
                    DebugDialogs.showMessage(button, failure + text)
            }
        })
    }

    function editGroup(button, title, operation, failure) {
        DebugDialogs.openChecked(button, {
            title: title,
            textTitle: qsTr("Ip"),
            validator: Validator.Ipv4
        }, " isn't an ipv4 address", function(text) {
            if (!operation(text))
                DebugDialogs.showMessage(button, failure + text)
        })
    }

    enabled: object !== null
    spacing: 2

    Connections {
        target: root.object
        function onSocketError(error, description) { root.socketError = description }
        function onIsBoundedChanged() {
            if (root.object.isBounded)
                root.socketError = ""
        }
    }

    Row {
        spacing: 8
        FlagCaption { text: "isRunning : " + root.value(flag); flag: root.object ? root.object.isRunning : false }
        FlagCaption { text: "isBounded : " + root.value(flag); flag: root.object ? root.object.isBounded : false }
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

    ValueButton {
        label: "rxAddress"
        value: root.value(root.object ? root.object.rxAddress : "")
        onClicked: DebugDialogs.openChecked(this, {
            title: qsTr("Enter Bind Ip Address"),
            textTitle: qsTr("Ip"),
            helperText: qsTr("Should be 0.0.0.0 for multicast input"),
            validator: Validator.Ipv4,
            text: value,
            selectAllText: true
        }, " isn't an ipv4 rxAddress", function(text) { root.object.rxAddress = text })
    }

    Row {
        ValueButton {
            label: "rxPort"
            value: root.value(root.object ? root.object.rxPort : "")
            onClicked: root.editPort(this, label)
        }
        ValueButton {
            label: "txPort"
            value: root.value(root.object ? root.object.txPort : "")
            onClicked: root.editPort(this, label)
        }
    }

    Caption { text: "multicastGroups : " + root.list(root.object ? root.object.multicastGroups : []) }
    Row {
        ValueButton {
            text: "Add Multicast address"
            onClicked: root.editGroup(this, qsTr("Enter New ip address to join"),
                function(group) { return root.object.joinMulticastGroup(group) }, "Fail to join ")
        }
        ValueButton {
            text: "Remove Multicast address"
            onClicked: root.editGroup(this, qsTr("Enter ip address to leave"),
                function(group) { return root.object.leaveMulticastGroup(group) }, "Fail to leave ")
        }
    }

    Caption {
        text: "multicastInterfaces : " + root.list(root.object ? root.object.multicastListeningInterfaces : [])
    }
    Row {
        ValueButton {
            text: "Add Multicast Listening interface"
            onClicked: root.editInterface(this, qsTr("Enter interface to join"),
                function(name) { return root.object.joinMulticastInterface(name) }, "Fail to join ")
        }
        ValueButton {
            text: "Remove Multicast Listening interface"
            onClicked: root.editInterface(this, qsTr("Enter interface to remove"),
                function(name) { return root.object.leaveMulticastInterface(name) }, "Fail to remove ")
        }
    }

    Caption {
        text: "multicastOutgoingInterfaces : " + root.list(root.object ? root.object.multicastOutgoingInterfaces : [])
    }
    Row {
        ValueButton {
            text: "Add Multicast Output interface"
            onClicked: root.editInterface(this, qsTr("Enter interface to output on"), function(name) {
                root.object.multicastOutgoingInterfaces = root.object.multicastOutgoingInterfaces.concat([name])
                return true
            }, "")
        }
        ValueButton {
            text: "Remove Multicast Output interface"
            onClicked: root.editInterface(this, qsTr("Enter interface to remove"), function(name) {
                root.object.multicastOutgoingInterfaces =
                    root.object.multicastOutgoingInterfaces.filter(function(entry) { return entry !== name })
                return true
            }, "")
        }
    }

    Grid {
        columns: 2
        FlagSwitch {
            text: "loopback"
            value: root.object ? root.object.multicastLoopback : false
            onEdited: root.object.multicastLoopback = wanted
        }
        FlagSwitch {
            text: "input"
            value: root.object ? root.object.inputEnabled : false
            onEdited: root.object.inputEnabled = wanted
        }
        FlagSwitch {
            text: "2 sockets"
            value: root.object ? root.object.separateRxTxSockets : false
            onEdited: root.object.separateRxTxSockets = wanted
        }
        FlagSwitch {
            text: "worker thread"
            value: root.object ? root.object.useWorkerThread : false
            onEdited: root.object.useWorkerThread = wanted
        }
    }

    Row {
        spacing: 16
        Column {
            Caption { objectName: "rxBytesPerSeconds"; text: "rxBytesPerSeconds : " + root.bytes(root.object ? root.object.rxBytesPerSeconds : 0) }
            Caption { objectName: "txBytesPerSeconds"; text: "txBytesPerSeconds : " + root.bytes(root.object ? root.object.txBytesPerSeconds : 0) }
            Caption { objectName: "rxBytesTotal"; text: "rxBytesTotal : " + root.bytes(root.object ? root.object.rxBytesTotal : 0) }
            Caption { objectName: "txBytesTotal"; text: "txBytesTotal : " + root.bytes(root.object ? root.object.txBytesTotal : 0) }
        }
        Column {
            Caption { objectName: "rxPacketsPerSeconds"; text: "rxPacketsPerSeconds : " + root.value(root.object ? root.object.rxPacketsPerSeconds : "") }
            Caption { objectName: "txPacketsPerSeconds"; text: "txPacketsPerSeconds : " + root.value(root.object ? root.object.txPacketsPerSeconds : "") }
            Caption { objectName: "rxPacketsTotal"; text: "rxPacketsTotal : " + root.value(root.object ? root.object.rxPacketsTotal : "") }
            Caption { objectName: "txPacketsTotal"; text: "txPacketsTotal : " + root.value(root.object ? root.object.txPacketsTotal : "") }
        }
    }

    Row {
        ValueButton {
            text: root.object && root.object.isRunning ? "Stop" : "Start"
            onClicked: root.object.isRunning ? root.object.stop() : root.object.start()
        }
        ValueButton {
            text: "Restart"
            enabled: root.object !== null && root.object.isRunning
            onClicked: root.object.restart()
        }
    }
}
