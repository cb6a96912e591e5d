import QtQuick 2.15

// Accent-coloured text without a fill.
RawMaterialButton {
    flat: true
    highlighted: true
}
