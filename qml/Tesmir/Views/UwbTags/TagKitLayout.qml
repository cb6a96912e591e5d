import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir.Controls 1.0 as TC

// The card of one beacon kit: its switch (on while it is the kit in use, which a green outline
// shows) and the grid of its tags.
TC.Card {
    id: root

    property string title
    property bool used: false
    property alias model: grid.model

    signal usedAccepted(bool used)

    padding: C.Style.smallSpacing

    Rectangle {
        parent: root.background
        anchors.fill: parent
        radius: 8
        color: "transparent"
        border.width: 2
        border.color: C.Colors.green
        visible: root.used
    }

    Column {
        anchors.fill: parent

        Item {
            width: parent.width
            height: kitSwitch.implicitHeight

            C.LabelHeadline6 {
                anchors.left: parent.left
                anchors.right: kitSwitch.left
                anchors.verticalCenter: parent.verticalCenter
                leftPadding: C.Style.smallSpacing
                elide: Text.ElideRight
                text: root.title
            }
            C.SwitchButton {
                id: kitSwitch
                objectName: "kitSwitch"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                checked: root.used
                onToggled: {
                    const state = checked
                    checked = Qt.binding(() => root.used)
                    root.usedAccepted(state)
                }
            }
        }

        GridView {
            id: grid
            objectName: "tagGrid"

            readonly property int columns: width > 600 ? 3 : width > 300 ? 2 : 1

            width: parent.width
            height: parent.height - y
            cellWidth: Math.floor(width / columns)
            cellHeight: 88
            clip: true
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds

            // A model of tags, or a count of empty cells.
            delegate: TagDelegate {
                readonly property QtObject tag: model.qtObject !== undefined ? model.qtObject : null

                objectName: "tag"
                width: GridView.view.cellWidth
                height: GridView.view.cellHeight
                tagName: tag ? tag.name : ""
                tagSerial: tag ? tag.serial : ""
                tagPosition: tag ? tag.position : Qt.vector3d(0, 0, 0)
                avatarPath: tag ? tag.avatarPath : ""
                avatarColor: tag ? tag.color : "transparent"
                connected: !!tag && tag.connected
                batteryLevel: tag ? Math.round(tag.battery * 100) : 0
                sequenceNumber: tag ? tag.sequenceNumber : 0
                information: tag ? tag.information : ""
                timecodeConnected: !!tag && tag.connectedTimecode
                timecodeSequenceNumber: tag ? tag.timecodeSequenceNumber : 0
            }
        }
    }
}
