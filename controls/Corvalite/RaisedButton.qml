import QtQuick 2.15

// A raised button in the accent colour.
RawMaterialButton {
    highlighted: true
    flat: false
}
