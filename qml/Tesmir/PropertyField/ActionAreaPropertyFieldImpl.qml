import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir.Controls 1.0 as TC
import Tesmir.Stores 1.0 as Stores

// How an action-area picker looks: its title above the chosen area's name, beside the icon of
// the area's kind in the kind's colour; the list shows each area the same way.
TargetPropertyFieldImpl {
    id: field

    // -1 for none.
    property int actionAreaType: -1

    function typeIcon(type) { return type < 0 ? C.Icons.selectOff : Stores.ActionAreaTypes.getIcon(type) }
    function typeColor(type) {
        return type < 0 ? C.Style.colorTheme.secondaryText : Stores.ActionAreaTypes.getIconColor(type)
    }

    displayIcon: typeIcon(actionAreaType)
    labelText: qsTr("ActionArea")

    contentItem: TC.IconCaptionWithLabel {
        text: field.labelText
        caption: field.displayText
        icon.source: field.displayIcon
        icon.width: C.Style.largeIcon
        icon.height: C.Style.smallIcon
        icon.color: field.typeColor(field.actionAreaType)
        horizontalAlignment: field.mirrored ? Qt.AlignRight : Qt.AlignLeft
    }

    delegate: TC.MenuItemWithIndicator {
        height: 48
        text: model.name !== "" ? model.name : qsTr("No ActionArea")
        icon.source: field.typeIcon(model.type)
        icon.width: C.Style.largeIcon
        icon.height: C.Style.smallIcon
        icon.color: field.typeColor(model.type)
        highlighted: field.pendingOpenOrOpened && field.currentIndex === index
    }
}
