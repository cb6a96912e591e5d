import QtQuick 2.15

// A CheckDelegate with a caption under its text.
CheckDelegate {
    id: control

    contentItem: IconLabelWithCaption {
        text: control.text
        caption: control.caption
        display: control.display
        spacing: control.spacing
        mirrored: control.mirrored
        icon.source: control.icon.source
        icon.width: control.icon.width
        icon.height: control.icon.height
        icon.color: control.icon.color
    }
}
