import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C

// A row with a check box after its text.
T.CheckDelegate {
    id: control

    property string caption
    readonly property real indicatorImplicitPadding: (indicator ? indicator.width : 0) + spacing

    implicitWidth: implicitBackgroundWidth + leftInset + rightInset
    implicitHeight: implicitBackgroundHeight + topInset + bottomInset

    topPadding: C.Style.smallSpacing
    bottomPadding: C.Style.smallSpacing
    leftPadding: C.Style.largeSpacing + (mirrored ? indicatorImplicitPadding : 0)
    rightPadding: C.Style.largeSpacing + (mirrored ? 0 : indicatorImplicitPadding)
    spacing: C.Style.smallSpacing
    leftInset: C.Style.smallSpacing
    rightInset: C.Style.smallSpacing
    topInset: C.Style.smallSpacing / 2
    bottomInset: C.Style.smallSpacing / 2
    icon.width: 24
    icon.height: 24
    icon.color: C.Style.colorTheme.primaryText
    focusPolicy: Qt.StrongFocus

    palette.base: C.Style.colorTheme.background1
    palette.alternateBase: C.Style.colorTheme.secondaryText
    palette.highlight: C.Style.colorTheme.accent
    palette.buttonText: C.Style.colorTheme.primaryText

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

    indicator: C.CheckIndicator {
        x: control.mirrored ? control.leftInset + control.spacing
            : control.contentItem.x + control.contentItem.width + control.spacing
        y: control.topPadding + (control.availableHeight - height) / 2
        control: control
        indicatorColor: control.palette.buttonText
        borderColor: control.palette.alternateBase
    }

    background: Item {
        implicitWidth: 270
        implicitHeight: 48
    }
}
