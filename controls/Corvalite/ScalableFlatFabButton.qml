import QtQuick 2.15

// A flat floating button whose disc grows to full size while active.
FlatFabButton {
    readonly property bool isActive: hovered || down || visualFocus

    rippleClip: true
    scaleDuration: 100
    backgroundScale: isActive ? 1.0 : 0.9
}
