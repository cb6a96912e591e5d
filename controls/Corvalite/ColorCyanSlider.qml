import QtQuick 2.15

// Shows and edits the cyan of `color`, the complement of its red.
ColorChannelSlider {
    channel: "r"
    complement: true
}
