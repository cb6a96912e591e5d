import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// A caption-styled text above a body text.
LabelWithCaption {
    textFont: Corvalite.Style.textTheme.caption
    textColor: Corvalite.Style.colorTheme.secondaryText
    captionFont: Corvalite.Style.textTheme.body1
    captionColor: Corvalite.Style.colorTheme.primaryText
}
