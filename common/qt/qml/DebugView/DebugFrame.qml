import QtQuick 2.15
import QtQuick.Controls 2.15

// The frame of a library's debug panel: a dark title bar with a toggle, then the content, made
// only while expanded.
Item {
    id: root

    property string title
    property Component content
    property bool expanded: false
    // The content while expanded, else null.
    readonly property alias body: loader.item

    implicitWidth: 320
    implicitHeight: header.height + (loader.item ? loader.height : 0)

    Rectangle {
        id: header
        width: root.width
        height: 30
        color: "#202020"

        ToolButton {
            id: toggle
            objectName: "debugFrameToggle"
            width: 30
            height: header.height
            text: root.expanded ? "\u25be" : "\u25b8"
            palette.buttonText: "white"
            onClicked: root.expanded = !root.expanded
        }

        Label {
            anchors.left: toggle.right
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: "white"
        }
    }

    Loader {
        id: loader
        x: 8
        y: header.height
        width: root.width - x
        active: root.expanded
        sourceComponent: root.content
    }
}
