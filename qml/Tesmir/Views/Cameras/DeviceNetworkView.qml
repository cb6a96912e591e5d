import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0 as Actions
import Tesmir.PropertyField 1.0 as PF

// Where `device` is reached: its address (a dotted IPv4 address, checked before it is sent), its
// port, the connection the operator asks for and where it stands. Admin mode only.
Column {
    id: root

    property QtObject device: null
    property bool admin: false
    readonly property bool connected: !!device && device.connectRequested
    // The last address refused, shown until a valid one is typed.
    property string rejectedAddress

    // Where the connection stands, so that the button beside it reads true: connected, asked for
    // and tried again while the device is away (with the last error), asked for while the cameras
    // are stopped, or not asked for.
    function connectionText() {
        if (!device)
            return ""
        if (device.isConnected)
            return qsTr("Connected")
        if (!device.connectRequested)
            return qsTr("Not connected")
        if (!device.isRunning)
            return qsTr("Waiting for the cameras to start")
        return device.lastError === "" ? qsTr("Connecting ...") : qsTr("Connecting ... (%1)").arg(device.lastError)
    }

    enabled: !!device && admin

    PF.StringPropertyField {
        objectName: "deviceAddress"
        width: root.width
        labelText: qsTr("Address")
        value: root.device ? root.device.address : ""
        onValueAccepted: {
            const valid = value === "" || Tesmir.Utils.isIpv4Address(value)
            root.rejectedAddress = valid ? "" : value
            if (valid)
                Actions.Creator.setLumivexDeviceNetwork(root.device.uid, value, root.device.port)
        }
    }
    C.LabelCaption {
        objectName: "addressError"
        leftPadding: C.Style.largeSpacing
        visible: root.rejectedAddress !== ""
        color: C.Style.errorColor
        textFormat: Text.PlainText
        text: qsTr("%1 isn't an ipv4 address").arg(root.rejectedAddress)
    }
    PF.NumberPropertyField {
        objectName: "devicePort"
        width: root.width
        labelText: qsTr("Port")
        from: 0
        to: 65535
        stepSize: 1
        decimalCount: 0
        value: root.device ? root.device.port : 0
        onValueAccepted: Actions.Creator.setLumivexDeviceNetwork(root.device.uid, root.device.address, Math.round(value))
    }
    C.LabelCaption {
        objectName: "connectionState"
        width: root.width
        leftPadding: C.Style.largeSpacing
        rightPadding: C.Style.largeSpacing
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        text: root.connectionText()
    }
    C.FlatButton {
        objectName: root.connected ? "disconnectButton" : "connectButton"
        x: C.Style.largeSpacing
        icon.source: root.connected ? C.Icons.lanDisconnect : C.Icons.lanConnect
        text: root.connected ? qsTr("Disconnect") : qsTr("Connect")
        onClicked: {
            if (root.connected)
                Actions.Creator.setLumivexDeviceConnectRequested(root.device.path, false)
            else
                Actions.Creator.showDialogRequestConnectLumivexDevice(root.device.path)
        }
    }
}
