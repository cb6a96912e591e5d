import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// A floating button that shows its text beside the icon, at rest or only while hovered, pressed
// or focused with `extendedOnHovered`.
FabButton {
    id: control

    readonly property bool extended: text !== "" && (!extendedOnHovered || hovered || down || activeFocus)

    flat: false
    highlighted: true
    leftPadding: Corvalite.Style.fab.padding
    rightPadding: Corvalite.Style.fab.padding
    type: extended ? Corvalite.Style.FabType.Extended : Corvalite.Style.FabType.Default

    contentItem: FabIconLabel {
        spacing: control.spacing
        display: control.display
        icon: control.icon
        text: control.text
        font: control.font
        color: control.foregroundColor
    }
}
