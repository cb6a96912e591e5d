import QtQuick 2.15

// Shows and edits the magenta of `color`, the complement of its green.
ColorChannelSlider {
    channel: "g"
    complement: true
}
