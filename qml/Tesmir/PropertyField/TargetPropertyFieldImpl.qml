import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Controls 1.0 as TC

// How a target picker looks: its title above the chosen target's name, beside its avatar; the
// list shows each target's name and avatar. Pictures keep their own colours.
ComboBoxPropertyField {
    id: field

    property url displayIcon: "qrc:/Tesmir/Avatar/001-man.svg"

    labelText: qsTr("Target")
    topPadding: topInset
    bottomPadding: bottomInset
    leftPadding: (mirrored ? implicitIndicatorWidth + spacing : 0) + leftInset + C.Style.smallSpacing
    rightPadding: (mirrored ? 0 : implicitIndicatorWidth + spacing) + rightInset + C.Style.smallSpacing
    spacing: C.Style.smallSpacing

    contentItem: TC.IconCaptionWithLabel {
        text: field.labelText
        caption: field.displayText
        icon.source: field.displayIcon.toString() !== "" ? field.displayIcon : Tesmir.Logos.noTargetMinimal
        icon.width: C.Style.largeIcon
        icon.height: C.Style.largeIcon
        icon.color: "transparent"
    }

    delegate: TC.MenuItemWithIndicator {
        text: model.name !== "" ? model.name : qsTr("Target")
        icon.source: model.avatarPath !== "" ? model.avatarPath : Tesmir.Logos.noTargetMinimal
        icon.width: C.Style.largeIcon
        icon.height: C.Style.largeIcon
        icon.color: "transparent"
        highlighted: field.pendingOpenOrOpened && field.currentIndex === index
    }
}
