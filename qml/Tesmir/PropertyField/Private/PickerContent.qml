import QtQuick 2.15
import Corvalite 1.0 as C

// What a reference picker shows: its small title above the larger name of the chosen object,
// beside the object's picture (drawn in its own colours unless `icon.color` is set).
C.IconLabelWithCaption {
    textFont: C.Style.textTheme.caption
    textColor: C.Style.colorTheme.secondaryText
    captionFont: C.Style.textTheme.body1
    captionColor: C.Style.colorTheme.primaryText
    icon.width: C.Style.largeIcon
    icon.height: C.Style.largeIcon
    icon.color: "transparent"
}
