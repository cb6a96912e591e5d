import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Controls 1.0 as TC

// A module's link at a glance: red after an error, orange while connecting, green once connected.
TC.ColorIcon {
    id: root

    property int connectionState: Tesmir.ConnectionState.Disconnected

    color: !enabled ? C.Style.colorTheme.background
        : connectionState === Tesmir.ConnectionState.ConnectionError ? C.Colors.red
        : connectionState === Tesmir.ConnectionState.PendingConnect ? C.Colors.orange
        : connectionState === Tesmir.ConnectionState.Connected ? C.Colors.green
        : C.Style.colorTheme.disabledText
    icon.icon: connectionState === Tesmir.ConnectionState.Connected ? C.Icons.link : C.Icons.linkOff
    iconColor: C.Colors.white
}
