import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.PropertyField.Private 1.0

// How a target picker looks: its title above the chosen target's name, beside its avatar; the
// list shows each target's name and avatar.
ComboBoxPropertyField {
    id: field

    property url displayIcon: "qrc:/Tesmir/Avatar/001-man.svg"

    labelText: qsTr("Target")
    topPadding: topInset
    bottomPadding: bottomInset
    leftPadding: (mirrored ? implicitIndicatorWidth + spacing : 0) + leftInset + C.Style.smallSpacing
    rightPadding: (mirrored ? 0 : implicitIndicatorWidth + spacing) + rightInset + C.Style.smallSpacing
    spacing: C.Style.smallSpacing

    contentItem: PickerContent {
        text: field.labelText
        caption: field.displayText
        icon.source: field.displayIcon.toString() !== "" ? field.displayIcon : Tesmir.Logos.noTargetMinimal
    }

    delegate: PickerEntry {
        text: model.name !== "" ? model.name : qsTr("Target")
        icon.source: model.avatarPath !== "" ? model.avatarPath : Tesmir.Logos.noTargetMinimal
        highlighted: field.pendingOpenOrOpened && field.currentIndex === index
    }
}
