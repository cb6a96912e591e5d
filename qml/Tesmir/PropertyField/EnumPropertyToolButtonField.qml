import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C

// Picks one value of an enumeration from a row of tool buttons, one per element of `model`;
// the button of the current value is highlighted.
Column {
    id: field

    property int value
    property alias labelText: title.text
    // An EnumPropertyModel of EnumPropertyElements.
    property alias model: buttons.model

    signal valueAccepted(int value)

    C.LabelCaption {
        id: title
        leftPadding: C.Style.largeSpacing
    }

    Row {
        Repeater {
            id: buttons

            C.ToolButton {
                checkable: false
                icon.source: model.icon
                icon.color: model.iconColor
                highlighted: field.value === model.value
                T.ToolTip.text: model.description
                T.ToolTip.visible: model.description !== "" && (hovered || pressed)
                onClicked: field.valueAccepted(model.value)
            }
        }
    }
}
