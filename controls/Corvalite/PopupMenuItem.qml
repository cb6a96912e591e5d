import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as Corvalite

// A button of a PopupMenu: an accent icon over a small caption.
RoundButton {
    id: control

    property alias iconItem: label.iconItem

    spacing: 4
    topInset: Corvalite.Style.toolButton.padding
    bottomInset: Corvalite.Style.toolButton.padding
    leftInset: Corvalite.Style.toolButton.padding
    rightInset: Corvalite.Style.toolButton.padding
    topPadding: 2 * Corvalite.Style.toolButton.padding
    bottomPadding: 1.5 * Corvalite.Style.toolButton.padding
    leftPadding: 2 * Corvalite.Style.toolButton.padding
    rightPadding: 2 * Corvalite.Style.toolButton.padding
    display: T.AbstractButton.TextUnderIcon
    icon.width: Corvalite.Style.fab.iconWidth
    icon.height: Corvalite.Style.fab.iconWidth
    icon.color: Corvalite.Style.accentColor

    contentItem: IconLabel {
        id: label
        font: Corvalite.Style.textTheme.hint1
        spacing: control.spacing
        display: IconLabel.TextUnderIcon
        mirrored: control.mirrored
        icon.source: control.icon.source
        icon.width: control.icon.width
        icon.height: control.icon.height
        icon.color: control.icon.color
        text: control.text
        color: control.foregroundColor
    }
}
