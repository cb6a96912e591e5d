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

    icon.width: 44
    icon.height: 44
    rightPadding: C.Style.largeSpacing + indicators.width + spacing
    palette.base: Stores.Theme.propertyFieldColor
    palette.alternateBase: Stores.Theme.propertyFieldOutlineColor
    palette.highlight: Stores.Theme.propertyFieldOutlineHighlightedColor
    palette.text: C.Style.colorTheme.primaryText
    palette.toolTipText: C.Style.colorTheme.secondaryText

    onPacketReceivedCountChanged: rx.blink()
    onPacketSentCountChanged: tx.blink()

    background: TC.PropertyFieldBackgroundWithRipple {
        target: control
        highlighted: control.highlighted
    }

    Row {
        id: indicators
        anchors.right: parent.right
        anchors.rightMargin: C.Style.largeSpacing
        anchors.verticalCenter: parent.verticalCenter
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
