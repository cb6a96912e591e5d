import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// A card's headline with a line of body text under it.
Item {
    id: root

    property alias headerText: header.text
    property alias subHeaderText: subHeader.text
    property alias spacing: column.spacing
    property bool mirrored: false
    property bool onPrimary: false
    property bool colorReversed: onPrimary && Corvalite.Style.shouldReverseForegroundOnPrimary
    property alias padding: column.padding
    property alias leftPadding: column.leftPadding
    property alias rightPadding: column.rightPadding
    property alias topPadding: column.topPadding
    property alias bottomPadding: column.bottomPadding

    implicitWidth: 200
    implicitHeight: column.implicitHeight

    Column {
        id: column

        readonly property real textWidth: width - leftPadding - rightPadding

        width: root.width

        LabelHeadline6 {
            id: header
            width: column.textWidth
            elide: Text.ElideRight
            horizontalAlignment: root.mirrored ? Text.AlignRight : Text.AlignLeft
        }

        LabelBody1 {
            id: subHeader
            width: column.textWidth
            elide: Text.ElideRight
            horizontalAlignment: root.mirrored ? Text.AlignRight : Text.AlignLeft
        }
    }

    DebugRectangle { anchors.fill: parent; visible: Corvalite.Style.debug.drawDebugIconLabel; border.color: "green" }
    DebugRectangle {
        x: column.x + header.x
        y: column.y + header.y
        width: header.width
        height: header.height
        visible: Corvalite.Style.debug.drawDebugIconLabel
        border.color: "pink"
    }
    DebugRectangle {
        x: column.x + subHeader.x
        y: column.y + subHeader.y
        width: subHeader.width
        height: subHeader.height
        visible: Corvalite.Style.debug.drawDebugIconLabel
        border.color: "pink"
    }
}
