import QtQuick 2.15
import Corvalite 1.0 as C

// A text over its caption; a label whose text is empty takes no room.
Item {
    id: root

    property alias text: textLabel.text
    property alias caption: captionLabel.text
    property int horizontalAlignment: Text.AlignLeft
    property int elide: Text.ElideRight
    // The caption's only.
    property int wrapMode: Text.WordWrap
    property int maximumLineCount: 1

    implicitWidth: Math.max(textLabel.implicitWidth, captionLabel.implicitWidth)
    implicitHeight: (text !== "" ? textLabel.implicitHeight : 0) + (caption !== "" ? captionLabel.implicitHeight : 0)

    C.LabelBody1 {
        id: textLabel
        // As wide as its text, at most the item's width, placed by the alignment.
        width: Math.min(implicitWidth, root.width)
        height: text !== "" ? implicitHeight : 0
        x: root.horizontalAlignment === Text.AlignRight ? root.width - width
            : root.horizontalAlignment === Text.AlignHCenter ? Math.floor((root.width - width) / 2) : 0
        visible: text !== ""
        elide: root.elide
        horizontalAlignment: root.horizontalAlignment
    }

    C.LabelCaption {
        id: captionLabel
        anchors.top: textLabel.bottom
        width: root.width
        height: text !== "" ? implicitHeight : 0
        visible: text !== ""
        elide: root.elide
        horizontalAlignment: root.horizontalAlignment
        wrapMode: root.wrapMode
        maximumLineCount: root.maximumLineCount
    }
}
