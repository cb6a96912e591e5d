import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Controls 1.0 as TC
import Tesmir.Stores 1.0 as Stores

// A module's row: its picture and name, then what it is doing: switched off (red), its link, and
// a flicker for each packet received and sent.
TC.ItemDelegateImageWithCaption {
    id: control

    property bool connectionAvailable: false
    property bool rxAvailable: false
    property bool txAvailable: false
    property bool moduleEnabled: true
    property int connectionState: Tesmir.ConnectionState.Disconnected
    property int packetSentCount: 0
    property int packetReceivedCount: 0

    // Beside the name while it leaves them room, else on a caption line under it: a narrow list
    // still shows whole names.
    readonly property bool indicatorsUnderName: leftPadding + icon.width + spacing + name.advanceWidth + spacing
        + indicators.width + C.Style.largeSpacing > width

    icon.width: 44
    icon.height: 44
    caption: indicatorsUnderName ? " " : ""
    rightPadding: C.Style.largeSpacing + (indicatorsUnderName ? 0 : indicators.width + spacing)
    palette.base: Stores.Theme.propertyFieldColor
    palette.alternateBase: Stores.Theme.propertyFieldOutlineColor
    palette.highlight: Stores.Theme.propertyFieldOutlineHighlightedColor
    palette.text: C.Style.colorTheme.primaryText
    palette.toolTipText: C.Style.colorTheme.secondaryText

    onPacketReceivedCountChanged: rx.blink()
    onPacketSentCountChanged: tx.blink()

    // The name as the row's label writes it.
    TextMetrics {
        id: name
        font: C.Style.textTheme.body1
        text: control.text
    }

    background: TC.PropertyFieldBackgroundWithRipple {
        target: control
        highlighted: control.highlighted
    }

    Row {
        id: indicators

        // The name and its caption line, centred in their item: the caption's bottom is the block's.
        readonly property Item label: control.contentItem.labelItem

        x: control.indicatorsUnderName ? control.contentItem.x + label.x : control.width - C.Style.largeSpacing - width
        y: control.indicatorsUnderName
            ? control.contentItem.y + label.y + (label.height + label.implicitHeight) / 2 - height
            : (control.height - height) / 2
        spacing: 2

        TC.ColorIcon {
            objectName: "moduleDisabled"
            visible: !control.moduleEnabled
            color: control.enabled ? C.Colors.red : C.Style.colorTheme.background
            icon.icon: C.Icons.powerStandby
            iconColor: C.Colors.white
        }
        ConnectionState {
            objectName: "connectionState"
            visible: control.moduleEnabled && control.connectionAvailable
            connectionState: control.connectionState
        }
        RxState {
            id: rx
            objectName: "rxState"
            visible: control.moduleEnabled && control.rxAvailable
        }
        TxState {
            id: tx
            objectName: "txState"
            visible: control.moduleEnabled && control.txAvailable
        }
    }
}
