import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// A checkable menu item shown with a radio box, with an optional extra icon at its trailing edge.
MenuItem {
    id: control

    property alias indicatorSource: extra.source

    checkable: true
    icon.source: radioIcon.source
    icon.width: radioIcon.width
    icon.height: radioIcon.height
    icon.color: radioIcon.color

    ColorIcon {
        id: extra
        x: control.width - width - Corvalite.Style.card.horizontalPadding
        y: (control.height - height) / 2
        visible: source.toString() !== ""
        color: control.enabled
            ? (control.colorReversed ? Corvalite.Style.primaryTextColorReversed() : Corvalite.Style.primaryTextColor())
            : (control.colorReversed ? Corvalite.Style.hintTextColorReversed() : Corvalite.Style.hintTextColor())
    }
}
