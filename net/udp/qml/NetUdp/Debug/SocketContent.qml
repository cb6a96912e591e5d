import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C
import NetUdp 1.0 as NetUdp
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
    function bytes(v) { return object ? C.DataFormat.formatBytes(v) : "" }

    // The one-line text dialog, its value selected and its hint standing for the error text unless
    // one is given; `accepted` gets the text and whether the validator takes it.
    function ask(settings, accepted) {
        C.DialogManager.openTextField(Object.assign({ context: root, selectAllText: true, errorText: settings.helperText,
            standardButtons: T.Dialog.Cancel | T.Dialog.Yes, onAccepted: accepted }, settings))
    }
    // Writes only an acceptable text; another is shown followed by `refusal`.
    function askChecked(settings, refusal, write) {
        ask(settings, (text, acceptable) => acceptable ? write(text) : C.SnackbarManager.show(text + refusal))
    }

    function editPort(name) {
        askChecked({
            title: qsTr("Enter Bind Listening port"),
            textTitle: qsTr("Listening port"),
            helperText: qsTr("Between 0 and 65535"),
            validator: Validator.SocketPort,
            inputMethodHints: Qt.ImhDigitsOnly,
            text: String(object[name])
        }, " isn't a valid port", text => object[name] = parseInt(text))
    }

    function editGroup(title, operation, failure) {
        askChecked({
            title: title,
            textTitle: qsTr("Ip"),
            errorText: qsTr("Not an ipv4 address"),
            validator: Validator.Ipv4
        }, " isn't an ipv4 address", text => {
            if (!operation(text))
                C.SnackbarManager.show(failure + text)
        })
    }

    function editInterface(title, operation, failure) {
        ask({ title: title, textTitle: qsTr("Interface") }, text => {
            if (!operation(text))
                C.SnackbarManager.show(failure + text)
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
        Repeater {
            model: ["isRunning", "isBounded"]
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
        onClicked: root.askChecked({
            title: qsTr("Enter watchdogPeriod"),
            textTitle: qsTr("watchdogPeriod"),
            helperText: qsTr("In Ms"),
            validator: periodValidator,
            inputMethodHints: Qt.ImhDigitsOnly,
            text: String(root.object.watchdogPeriod)
        }, " isn't a valid watchdogPeriod", text => root.object.watchdogPeriod = parseInt(text))

        IntValidator { id: periodValidator; bottom: 0 }
    }

    C.FlatButton {
        text: "rxAddress : " + root.value(root.object ? root.object.rxAddress : "")
        onClicked: root.askChecked({
            title: qsTr("Enter Bind Ip Address"),
            textTitle: qsTr("Ip"),
            helperText: qsTr("Should be 0.0.0.0 for multicast input"),
            validator: Validator.Ipv4,
            text: root.object.rxAddress
        }, " isn't an ipv4 rxAddress", text => root.object.rxAddress = text)
    }

    Row {
        Repeater {
            model: ["rxPort", "txPort"]
            C.FlatButton {
                text: modelData + " : " + root.value(root.object ? root.object[modelData] : "")
                onClicked: root.editPort(modelData)
            }
        }
    }

    C.LabelCaption { text: "multicastGroups : " + root.list(root.object ? root.object.multicastGroups : []) }
    Flow {
        width: root.width
        C.FlatButton {
            text: "Add Multicast address"
            onClicked: root.editGroup(qsTr("Enter New ip address to join"),
                group => root.object.joinMulticastGroup(group), "Fail to join ")
        }
        C.FlatButton {
            text: "Remove Multicast address"
            onClicked: root.editGroup(qsTr("Enter ip address to leave"),
                group => root.object.leaveMulticastGroup(group), "Fail to leave ")
        }
    }

    C.LabelCaption {
        text: "multicastInterfaces : " + root.list(root.object ? root.object.multicastListeningInterfaces : [])
    }
    Flow {
        width: root.width
        C.FlatButton {
            text: "Add Multicast Listening interface"
            onClicked: root.editInterface(qsTr("Enter interface to join"),
                name => root.object.joinMulticastInterface(name), "Fail to join ")
        }
        C.FlatButton {
            text: "Remove Multicast Listening interface"
            onClicked: root.editInterface(qsTr("Enter interface to remove"),
                name => root.object.leaveMulticastInterface(name), "Fail to remove ")
        }
    }

    C.LabelCaption {
        text: "multicastOutgoingInterfaces : " + root.list(root.object ? root.object.multicastOutgoingInterfaces : [])
    }
    Flow {
        width: root.width
        C.FlatButton {
            text: "Add Multicast Output interface"
            onClicked: root.editInterface(qsTr("Enter interface to output on"), name => {
                root.object.multicastOutgoingInterfaces = root.object.multicastOutgoingInterfaces.concat([name])
                return true
            }, "")
        }
        C.FlatButton {
            text: "Remove Multicast Output interface"
            onClicked: root.editInterface(qsTr("Enter interface to remove"), name => {
                root.object.multicastOutgoingInterfaces =
                    root.object.multicastOutgoingInterfaces.filter(entry => entry !== name)
                return true
            }, "")
        }
    }

    // A switch writes its flag when it differs, then shows the flag again: a refused write leaves
    // it showing the flag as it is.
    Grid {
        columns: 2
        Repeater {
            model: [["loopback", "multicastLoopback"], ["input", "inputEnabled"], ["2 sockets", "separateRxTxSockets"],
                ["worker thread", "useWorkerThread"]]
            C.SwitchButton {
                readonly property string key: modelData[1]
                text: modelData[0]
                checked: root.object !== null && root.object[key]
                onToggled: {
                    if (root.object[key] !== checked)
                        root.object[key] = checked
                    checked = Qt.binding(() => root.object !== null && root.object[key])
                }
            }
        }
    }

    Row {
        spacing: 16
        Column {
            Repeater {
                model: ["rxBytesPerSeconds", "txBytesPerSeconds", "rxBytesTotal", "txBytesTotal"]
                C.LabelCaption { text: modelData + " : " + root.bytes(root.object ? root.object[modelData] : 0) }
            }
        }
        Column {
            Repeater {
                model: ["rxPacketsPerSeconds", "txPacketsPerSeconds", "rxPacketsTotal", "txPacketsTotal"]
                C.LabelCaption { text: modelData + " : " + root.value(root.object ? root.object[modelData] : "") }
            }
        }
    }

    Row {
        C.FlatButton {
            text: root.object && root.object.isRunning ? "Stop" : "Start"
            onClicked: root.object.isRunning ? root.object.stop() : root.object.start()
        }
        C.FlatButton {
            text: "Restart"
            enabled: root.object !== null && root.object.isRunning
            onClicked: root.object.restart()
        }
    }
}
