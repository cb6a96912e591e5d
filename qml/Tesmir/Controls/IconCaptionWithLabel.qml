import QtQuick 2.15
import Corvalite 1.0 as C

// A small name above a larger value, beside an icon.
C.IconLabelWithCaption {
    textFont: C.Style.textTheme.caption
    textColor: C.Style.colorTheme.secondaryText
    captionFont: C.Style.textTheme.body1
    captionColor: C.Style.colorTheme.primaryText
}
