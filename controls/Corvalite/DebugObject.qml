import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// A dark collapsible frame for development panels: a title bar with a toggle, then the content,
// loaded only while expanded.
Rectangle {
    id: root

    property string title
    property Component content
    property bool expanded: false

    implicitWidth: 200
    implicitHeight: header.height + body.height
    color: "#202020"
    border.width: 1
    border.color: "#101010"

    Rectangle {
        id: header
        width: root.width
        height: 30
        color: "#101010"

        AppBarButton {
            id: toggle
            objectName: "debugObjectToggle"
            anchors.verticalCenter: parent.verticalCenter
            icon.source: root.expanded ? Corvalite.Icons.menuDown : Corvalite.Icons.menuRight
            backgroundImplicitWidth: Corvalite.Style.dense ? 12 : 16
            backgroundImplicitHeight: Corvalite.Style.dense ? 12 : 16
            leftPadding: 0
            rightPadding: 0
            onClicked: root.expanded = !root.expanded
        }

        // A title may name an object from outside (a device on the network): plain text.
        LabelSubtitle1 {
            objectName: "debugObjectTitle"
            anchors.left: toggle.right
            anchors.leftMargin: 4
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
        }
    }

    Item {
        id: body
        y: header.height
        width: root.width
        height: root.expanded ? loader.height : 0
        clip: true

        Loader {
            id: loader
            x: 8
            width: body.width - x
            active: root.expanded
            sourceComponent: root.content
        }
    }
}
