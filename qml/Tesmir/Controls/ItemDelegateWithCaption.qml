import QtQuick 2.15

// An ItemDelegate with a caption under its text.
ItemDelegate {
    id: control

    property string caption
    property int horizontalAlignment: Qt.AlignLeft
    property int verticalAlignment: Qt.AlignVCenter
    property int maximumLineCount: 1

    contentItem: IconLabelWithCaption {
        text: control.text
        caption: control.caption
        display: control.display
        spacing: control.spacing
        mirrored: control.mirrored
        horizontalAlignment: control.horizontalAlignment
        verticalAlignment: control.verticalAlignment
        maximumLineCount: control.maximumLineCount
        icon.source: control.icon.source
        icon.width: control.icon.width
        icon.height: control.icon.height
        icon.color: control.icon.color
    }
}
