import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// A modal dialog with a message beside a round icon.
ModalDialog {
    id: control

    property string text
    property alias iconSource: icon.source
    property alias iconColor: icon.color
    property alias iconRoundColor: icon.roundColor
    property alias iconRoundBorderColor: icon.roundBorderColor
    property alias iconFill: icon.fill
    property alias iconOutlined: icon.outlined
    property alias iconhighlighted: icon.highlighted
    property alias iconReverseHighlight: icon.reverseHighlight

    contentItem: Item {
        id: content

        // Set once the sizes have settled, not on every step between.
        Binding {
            target: content
            property: "implicitHeight"
            value: Math.floor(Math.max(icon.height, label.height))
            delayed: true
        }

        RoundColorIcon {
            id: icon
            anchors.verticalCenter: parent.verticalCenter
            highlighted: true
            fill: true
            visible: source.toString() !== ""
        }

        Label {
            id: label
            x: icon.visible ? icon.width + control.horizontalPadding : 0
            width: content.width - x
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            font: control.font
            color: Corvalite.Style.secondaryTextColor()
            wrapMode: Text.Wrap
            maximumLineCount: 8
            elide: Text.ElideRight
        }
    }
}
