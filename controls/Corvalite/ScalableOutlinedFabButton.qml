import QtQuick 2.15

// An outlined floating button that grows to full size while active.
OutlinedFabButton {
    readonly property bool isActive: hovered || down || visualFocus

    rippleClip: true
    scaleDuration: 100
    scale: isActive ? 1.0 : 0.9
}
