import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C

// A row with a switch after its text.
T.SwitchDelegate {
    id: control

    property string caption
    readonly property real indicatorImplicitPadding: (indicator ? indicator.width : 0) + spacing

    implicitWidth: implicitBackgroundWidth + leftInset + rightInset
    implicitHeight: implicitBackgroundHeight + topInset + bottomInset

    topPadding: 8
    bottomPadding: 8
    leftPadding: C.Style.largeSpacing + (mirrored ? indicatorImplicitPadding : 0)
    rightPadding: C.Style.largeSpacing + (mirrored ? 0 : indicatorImplicitPadding)
    spacing: 8
    leftInset: C.Style.smallSpacing
    rightInset: C.Style.smallSpacing
    topInset: 2
    bottomInset: 2
    icon.width: 24
    icon.height: 24
    icon.color: C.Style.colorTheme.primaryText
    focusPolicy: Qt.StrongFocus

    contentItem: C.IconLabel {
        text: control.text
        display: control.display
        spacing: control.spacing
        mirrored: control.mirrored
        horizontalAlignment: control.mirrored ? Qt.AlignRight : Qt.AlignLeft
        icon.source: control.icon.source
        icon.width: control.icon.width
        icon.height: control.icon.height
        icon.color: control.icon.color
    }

    indicator: C.SwitchIndicator {
        x: control.mirrored ? control.leftInset + control.spacing
            : control.contentItem.x + control.contentItem.width + control.spacing
        y: control.topPadding + (control.availableHeight - height) / 2
        control: control
    }

    background: Item {
        implicitWidth: 270
        implicitHeight: 48
    }
}
