import QtQuick 2.15
import QtQuick.Controls 2.15

// A compact flat button showing "label : value"; a click usually opens a text dialog.
Button {
    id: root

    property string label
    property string value

    flat: true
    topInset: 0
    bottomInset: 0
    topPadding: 2
    bottomPadding: 2
    font.pixelSize: 12
    text: label + " : " + value

    contentItem: Label {
        text: root.text
        font: root.font
        textFormat: Text.PlainText
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        implicitHeight: 20
        color: root.down ? "#40808080" : root.hovered ? "#20808080" : "transparent"
    }
}
