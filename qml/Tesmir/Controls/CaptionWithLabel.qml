import QtQuick 2.15
import Corvalite 1.0 as C

// A caption over its text; a label whose text is empty takes no room.
Item {
    id: root

    property alias text: textLabel.text
    property alias caption: captionLabel.text
    property int horizontalAlignment: Text.AlignLeft
    property int elide: Text.ElideRight

    implicitWidth: Math.max(textLabel.implicitWidth, captionLabel.implicitWidth)
    implicitHeight: captionLabel.height + textLabel.height

    C.LabelCaption {
        id: captionLabel
        width: root.width
        height: text !== "" ? implicitHeight : 0
        visible: text !== ""
        elide: root.elide
        horizontalAlignment: root.horizontalAlignment
    }

    C.LabelBody1 {
        id: textLabel
        anchors.top: captionLabel.bottom
        width: root.width
        height: text !== "" ? implicitHeight : 0
        visible: text !== ""
        elide: root.elide
        horizontalAlignment: root.horizontalAlignment
    }
}
