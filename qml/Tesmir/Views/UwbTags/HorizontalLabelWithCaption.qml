import QtQuick 2.15
import Corvalite 1.0 as C

// A bold label and its value on one line; the label goes once the row is 100 px wide or less.
Item {
    id: root

    property string labelText
    property string captionText
    // The row is as wide as its label and value, which then does not fill it.
    property bool trailing: false
    property int spacing: 4
    // Where the value ends, for what follows it.
    readonly property real contentWidth: value.x + value.width

    implicitWidth: label.implicitWidth + spacing + value.implicitWidth
    implicitHeight: Math.max(label.implicitHeight, value.implicitHeight)

    C.LabelCaption {
        id: label
        visible: root.width > 100
        font.bold: true
        text: root.labelText
        textFormat: Text.PlainText
    }
    C.LabelCaption {
        id: value
        x: label.visible ? label.width + root.spacing : 0
        width: root.trailing ? Math.min(implicitWidth, root.width - x) : root.width - x
        elide: Text.ElideRight
        text: root.captionText
        textFormat: Text.PlainText
    }
}
