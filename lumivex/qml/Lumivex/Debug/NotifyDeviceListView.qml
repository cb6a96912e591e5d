import QtQuick 2.15
import Corvalite 1.0 as C

// The capture devices announcing themselves on the network, one card each.
Column {
    id: view

    // A NotifyDeviceList.
    property QtObject model: null

    spacing: C.Style.smallSpacing

    C.LabelSubtitle1 {
        text: qsTr("Available")
    }

    ListView {
        objectName: "notifyDevices"
        width: view.width
        height: contentHeight
        interactive: false
        spacing: C.Style.smallSpacing
        model: view.model

        delegate: NotifyDeviceDelegate {
            required property QtObject qtObject
            width: ListView.view.width
            name: qtObject.name
            serial: qtObject.serial
            address: qtObject.address
            mask: qtObject.mask
            port: qtObject.port
            version: qtObject.version
            timestamp: qtObject.timestamp
            clientCount: qtObject.clientCount
            maxClientCount: qtObject.maxClientCount
            hasExclusiveClient: qtObject.hasExclusiveClient
            timeout: qtObject.timeout
            extraInfo: true
        }
    }
}
