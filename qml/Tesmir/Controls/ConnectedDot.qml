import QtQuick 2.15
import Corvalite 1.0 as C

// A connection's state as a coloured dot: grey while off, green when connected, red on error,
// orange while connecting.
Rectangle {
    property bool enabled: true
    property bool connected: false
    property bool error: false

    width: 8
    height: 8
    radius: 4
    color: !enabled ? C.Style.hintTextColor() : connected ? C.Style.green : error ? C.Style.red : C.Style.orange
}
