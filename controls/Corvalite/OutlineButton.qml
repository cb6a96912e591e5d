import QtQuick 2.15

// A flat accent button in a divider-coloured border.
RawMaterialButton {
    flat: true
    highlighted: true
    outlined: true
    accentRipple: checked || pressed
}
