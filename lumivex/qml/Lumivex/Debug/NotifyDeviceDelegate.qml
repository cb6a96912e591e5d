import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C

// One announced device: its name with a dot red while it is silent, orange while it takes no more
// clients, else green; its serial and where it streams; with `extraInfo`, its library version,
// its clients and the time of its last announcement. Everything here comes from the network:
// plain text.
T.Control {
    id: card

    property string name
    property string serial
    property string address
    property int mask: 0
    property int port: 0
    property string version
    property real timestamp: 0
    property int clientCount: 0
    property int maxClientCount: 0
    property bool hasExclusiveClient: false
    property bool timeout: false
    property bool extraInfo: false
    readonly property color statusColor: timeout ? C.Style.red
        : clientCount === maxClientCount || hasExclusiveClient ? C.Style.orange : C.Style.green
    readonly property string where: (mask !== 0 ? address + "/" + mask : address) + ":" + port

    // Asks to connect to the device at that address; nothing here emits it yet.
    signal connectRequested(string address)

    leftPadding: C.Style.card.horizontalPadding
    rightPadding: C.Style.card.horizontalPadding
    topPadding: C.Style.card.verticalPadding
    bottomPadding: C.Style.card.verticalPadding
    implicitWidth: 240
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    background: Rectangle {
        radius: C.Style.card.radius
        color: C.Style.cardColor
    }

    contentItem: Column {
        Item {
            width: parent.width
            height: nameLabel.height

            C.LabelBody1 {
                id: nameLabel
                objectName: "name"
                width: parent.width - dot.width - C.Style.smallSpacing
                text: card.name
                textFormat: Text.PlainText
                elide: Text.ElideRight
            }
            Rectangle {
                id: dot
                objectName: "statusDot"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 8
                height: 8
                radius: 4
                color: card.statusColor
            }
        }
        Caption { objectName: "serial"; text: card.serial }
        Caption { objectName: "where"; text: card.where }
        Column {
            visible: card.extraInfo
            Caption { objectName: "version"; text: card.version }
            Caption { objectName: "clients"; text: "Clients : " + card.clientCount + "/" + card.maxClientCount }
            Caption {
                objectName: "timestamp"
                text: Qt.formatDateTime(new Date(card.timestamp), "yyyy-MM-dd hh:mm:ss.zzz")
            }
        }
    }
}
