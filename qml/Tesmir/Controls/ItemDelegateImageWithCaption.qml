import QtQuick 2.15
import Corvalite 1.0 as C

// An ItemDelegate with a picture in its own colours and a caption under the text.
ItemDelegate {
    id: control

    property string caption
    property int wrapMode: Text.WordWrap
    property int maximumLineCount: 1

    icon.width: C.Style.mediumIcon
    icon.height: C.Style.mediumIcon
    icon.color: "transparent"

    contentItem: IconLabelWithCaption {
        text: control.text
        caption: control.caption
        display: control.display
        spacing: control.spacing
        mirrored: control.mirrored
        wrapMode: control.wrapMode
        maximumLineCount: control.maximumLineCount
        icon.source: control.icon.source
        icon.width: control.icon.width
        icon.height: control.icon.height
        icon.color: control.icon.color
    }
}
